      * The block of converse-panel and get-input, which is explained in
      * docs/conversations.md. A letter that is LOW-VALUE means "no".
       01  CONVERSE-BLOCK.
           05  CV-RETURN-CODE           PIC S9(4) COMP-5 VALUE 0.
           05  CV-LENGTHS.
               10  FILLER               PIC 9(4) COMP-5 VALUE 20.
               10  FILLER               PIC 9(4) COMP-5 VALUE 40.
               10  FILLER               PIC 9(4) COMP-5 VALUE 106.
               10  FILLER               PIC 9(4) COMP-5 VALUE 6.
               10  FILLER               PIC 9(4) COMP-5 VALUE 2.
      *        Of the areas that you declare behind CV-OPTIONS, if any.
               10  CV-VALUES-LENGTH     PIC 9(4) COMP-5 VALUE 0.
               10  CV-COLORS-LENGTH     PIC 9(4) COMP-5 VALUE 0.
               10  CV-STATES-LENGTH     PIC 9(4) COMP-5 VALUE 0.
               10  FILLER               PIC 9(4) COMP-5 VALUE 0.
               10  CV-SELECTIONS-LENGTH PIC 9(4) COMP-5 VALUE 0.
           05  CV-RECORD.
               10  CV-KEY               PIC S9(4) COMP-5 VALUE 0.
                   88  CV-KEY-ENTER         VALUE 13.
                   88  CV-KEY-ESCAPE        VALUE 27.
                   88  CV-TIMED-OUT         VALUE -1.
                   88  CV-SELECTION-CHANGED VALUE -2.
                   88  CV-WINDOW-SWITCHED   VALUE -3.
                   88  CV-FIELD-LEFT        VALUE -4.
                   88  CV-CLOSE-REQUEST     VALUE -5 -23.
                   88  CV-MENU-SELECTED     VALUE -6.
                   88  CV-ROWS-NEEDED       VALUE -7.
                   88  CV-WINDOW-RESIZED    VALUE -9.
                   88  CV-TOOLBAR-KEY       VALUE -15.
                   88  CV-INPUT-ERROR       VALUE -19.
               10  CV-NEXT.
                   15  CV-NEXT-ID       PIC S9(4) COMP-5 VALUE 0.
                   15  CV-NEXT-NUMBER   PIC S9(4) COMP-5 VALUE 0.
                   15  CV-NEXT-TAB      PIC S9(4) COMP-5 VALUE 0.
                   15  CV-NEXT-OCCURRENCE
                                        PIC S9(4) COMP-5 VALUE 0.
               10  CV-ENDED.
                   15  CV-ENDED-ID      PIC S9(4) COMP-5 VALUE 0.
                   15  CV-ENDED-NUMBER  PIC S9(4) COMP-5 VALUE 0.
                   15  CV-ENDED-TAB     PIC S9(4) COMP-5 VALUE 0.
                   15  CV-ENDED-OCCURRENCE
                                        PIC S9(4) COMP-5 VALUE 0.
               10  CV-EVENT-VALUE       PIC S9(4) COMP-5 VALUE 0.
               10  CV-CURSOR-MODE       PIC S9(4) COMP-5 VALUE 0.
                   88  CV-START-AT-CURSOR   VALUE 1.
                   88  CV-CURSOR-IN-FIELD   VALUE 2.
               10  CV-CURSOR-ROW        PIC S9(4) COMP-5 VALUE 0.
               10  CV-CURSOR-COLUMN     PIC S9(4) COMP-5 VALUE 0.
               10  CV-ENDED-ROW         PIC S9(4) COMP-5 VALUE 0.
               10  CV-ENDED-COLUMN      PIC S9(4) COMP-5 VALUE 0.
      *        The use of CV-NEXT-TOP and CV-NEXT-OFFSET at the start.
               10  CV-POSITIONING       PIC S9(4) COMP-5 VALUE 0.
                   88  CV-SCROLL-GROUP      VALUE 1.
                   88  CV-SELECT-TEXT       VALUE 2.
               10  CV-NEXT-TOP          PIC S9(4) COMP-5 VALUE 0.
               10  CV-ENDED-TOP         PIC S9(4) COMP-5 VALUE 0.
               10  CV-NEXT-OFFSET       PIC S9(4) COMP-5 VALUE 0.
               10  CV-ENDED-OFFSET      PIC S9(4) COMP-5 VALUE 0.
           05  CV-CONTROL.
               10  CV-PANEL             PIC X(8)  VALUE SPACES.
               10  CV-NEXT-NAME         PIC X(30) VALUE SPACES.
               10  CV-ENDED-NAME        PIC X(30) VALUE SPACES.
               10  CV-CONTROL-DATA      PIC X(30) VALUE LOW-VALUES.
      *        "y" asks for the event.
               10  CV-ON-SWITCH         PIC X VALUE LOW-VALUE.
               10  CV-ON-RESIZE         PIC X VALUE LOW-VALUE.
               10  CV-ON-MOUSE          PIC X VALUE LOW-VALUE.
               10  CV-CAPTURE           PIC X VALUE LOW-VALUE.
                   88  CV-CAPTURE-MOUSE     VALUE "y".
                   88  CV-RELEASE-MOUSE     VALUE "n".
                   88  CV-ALL-DISPLAY-ONLY  VALUE "o".
               10  CV-WAIT              PIC X VALUE LOW-VALUE.
                   88  CV-NO-INPUT          VALUE "n".
                   88  CV-EVERY-KEY-RETURNS VALUE "1".
                   88  CV-POLL              VALUE "k".
                   88  CV-TIMEOUT-IF-IDLE   VALUE "a".
                   88  CV-TIMEOUT-PERIODIC  VALUE "t".
               10  CV-CURSOR-SHAPE      PIC X VALUE LOW-VALUE.
               10  CV-MODIFIED-FLAG     PIC X VALUE LOW-VALUE.
                   88  CV-MODIFIED          VALUE "y".
               10  CV-TIMEOUT-SECONDS   BINARY-CHAR UNSIGNED VALUE 0.
           05  CV-POSITION.
               10  CV-POSITION-MODE     PIC S9(4) COMP-5 VALUE 0.
                   88  CV-PLACE-AT          VALUE 1.
                   88  CV-MOVE-BY           VALUE 2.
               10  CV-ROW               PIC S9(4) COMP-5 VALUE 0.
               10  CV-COLUMN            PIC S9(4) COMP-5 VALUE 0.
           05  CV-OPTIONS.
               10  CV-OPEN              PIC X VALUE LOW-VALUE.
                   88  CV-OPEN-WINDOW       VALUE "y".
                   88  CV-TAKE-OVER-WINDOW  VALUE "x".
               10  CV-DISPLAY           PIC X VALUE LOW-VALUE.
                   88  CV-OPEN-ONLY         VALUE "o".
                   88  CV-WITH-TOOLBAR      VALUE "t".
                   88  CV-NO-DISPLAY        VALUE "n".
