      * The form printer's function codes and blocks, which are
      * explained in docs/form-printer.md. Call "VMT" with a code and
      * a block; the result is also in the block's first word.
       01  PR-OPEN-PRINTER          PIC S9(4) COMP-5 VALUE 0.
       01  PR-PRINT-PAGE            PIC S9(4) COMP-5 VALUE 1.
       01  PR-END-JOB               PIC S9(4) COMP-5 VALUE 2.
       01  PR-ABOUT                 PIC S9(4) COMP-5 VALUE 3.
       01  PR-INITIALISE            PIC S9(4) COMP-5 VALUE 4.
       01  PR-REDIRECT              PIC S9(4) COMP-5 VALUE 5.
       01  PR-OPEN-PRINTER-EX       PIC S9(4) COMP-5 VALUE 6.
       01  PR-END-REDIRECT          PIC S9(4) COMP-5 VALUE 87.

       01  PI-BLOCK.
           05  PI-RESULT            PIC S9(4) COMP-5 VALUE 0.
      *        "k" kv3.dll, "p" pld.dll, any other letter the printer's
      *        own runtime.
           05  PI-RUNTIME           PIC X VALUE "b".
      *        "n" has the runtime paint each panel itself.
           05  PI-METHOD            PIC X VALUE SPACE.
           05  PI-PANEL-FILE        PIC X(80) VALUE LOW-VALUES.

      * Codes 0 and 6. Code 0 uses the block up to PP-PORT only.
       01  PP-BLOCK.
           05  PP-RESULT            PIC S9(4) COMP-5 VALUE 0.
           05  PP-MODE              PIC X VALUE "d".
               88  PP-DEFAULT-PRINTER   VALUE "d".
               88  PP-PRINT-DIALOG      VALUE "y".
               88  PP-DIALOG-AFTER-PREVIEW VALUE "a".
               88  PP-PRINTER-BY-NAME   VALUE "s".
               88  PP-OWN-CONTEXT       VALUE "h".
           05  PP-DOCUMENT          PIC X(30) VALUE SPACES.
           05  PP-ORIENTATION       PIC X VALUE "p".
               88  PP-LANDSCAPE         VALUE "l".
           05  PP-COPIES            PIC S9(4) COMP-5 VALUE 1.
           05  PP-BITMAP-SIZE       PIC X VALUE SPACE.
               88  PP-NATURAL-SIZE      VALUE "n".
           05  PP-DEVICE            PIC X(256) VALUE SPACES.
           05  PP-OUTPUT-FILE       PIC X(256) VALUE SPACES.
           05  FILLER               PIC X(288) VALUE SPACES.
           05  PP-DRIVER            PIC X(32) VALUE SPACES.
           05  PP-PORT              PIC X(32) VALUE SPACES.
           05  PP-PAPER-SIZE        BINARY-CHAR UNSIGNED VALUE 0.
           05  PP-PAPER-SOURCE      BINARY-CHAR UNSIGNED VALUE 0.
           05  PP-PREVIEW           PIC X VALUE LOW-VALUE.
           05  PP-LEFT-MARGIN       PIC S9(4) COMP-5 VALUE 0.
           05  PP-TOP-MARGIN        PIC S9(4) COMP-5 VALUE 0.
           05  PP-OWN-COPIES        PIC X VALUE LOW-VALUE.
           05  PP-DUPLEX            BINARY-CHAR UNSIGNED VALUE 0.
           05  PP-CONTEXT           PIC S9(9) COMP-5 VALUE 0.
           05  FILLER               PIC X(4) VALUE LOW-VALUES.
           05  PP-PAPER-LENGTH      PIC S9(4) COMP-5 VALUE 0.
           05  PP-PAPER-WIDTH       PIC S9(4) COMP-5 VALUE 0.
           05  PP-TO-FILE           PIC X VALUE LOW-VALUE.
           05  PP-PAGE-RANGE        PIC X VALUE LOW-VALUE.
           05  PP-FIRST-PAGE        PIC S9(4) COMP-5 VALUE 0.
           05  PP-LAST-PAGE         PIC S9(4) COMP-5 VALUE 0.
