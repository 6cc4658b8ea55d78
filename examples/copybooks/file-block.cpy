      * The block of open-file and create-file, which is explained in
      * docs/panel-files.md. Move the file's name to FILE-NAME first.
      * FILE-ACCESS "w" opens it for writing, and FILE-LOCKING "y"
      * shares it with other writers; LOW-VALUE means "no".
       01  FILE-BLOCK.
           05  FILE-RESULT         PIC S9(4) COMP-5.
           05  FILLER              PIC S9(4) COMP-5 VALUE 10.
           05  FILLER              PIC S9(4) COMP-5 VALUE 0.
           05  FILLER              PIC S9(4) COMP-5 VALUE 2.
           05  FILLER              PIC S9(4) COMP-5 VALUE 80.
           05  FILLER              PIC S9(4) COMP-5 VALUE 80.
           05  FILE-ACCESS         PIC X VALUE LOW-VALUE.
           05  FILE-LOCKING        PIC X VALUE LOW-VALUE.
           05  FILE-NAME           PIC X(80) VALUE SPACES.
