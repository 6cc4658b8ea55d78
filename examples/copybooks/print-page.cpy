      * The head of a page block: the block of converse-panel, which
      * the printer reads whole. Copy it into an 01 level of your own
      * and put the panel's values right behind it, as
      *     01  PAGE-BLOCK.
      *         COPY "print-page.cpy".
      *         05  MY-VALUES. ...
      * and give PG-VALUES-LENGTH their length. A colour area and a
      * state area (one letter a field, "s" secure) may follow them,
      * with their lengths in PG-COLORS-LENGTH and PG-STATES-LENGTH.
           05  PG-RETURN-CODE           PIC S9(4) COMP-5 VALUE 0.
           05  PG-LENGTHS.
               10  FILLER               PIC 9(4) COMP-5 VALUE 20.
               10  FILLER               PIC 9(4) COMP-5 VALUE 40.
               10  FILLER               PIC 9(4) COMP-5 VALUE 106.
               10  FILLER               PIC 9(4) COMP-5 VALUE 6.
               10  FILLER               PIC 9(4) COMP-5 VALUE 2.
               10  PG-VALUES-LENGTH     PIC 9(4) COMP-5 VALUE 0.
               10  PG-COLORS-LENGTH     PIC 9(4) COMP-5 VALUE 0.
               10  PG-STATES-LENGTH     PIC 9(4) COMP-5 VALUE 0.
               10  FILLER               PIC 9(4) COMP-5 VALUE 0.
               10  FILLER               PIC 9(4) COMP-5 VALUE 0.
           05  PG-RECORD.
               10  PG-STATE             PIC S9(4) COMP-5 VALUE 0.
                   88  PG-CANCELLED         VALUE -17.
                   88  PG-NOT-PRINTED       VALUE -18.
                   88  PG-AFTER-RANGE       VALUE -21.
               10  FILLER               PIC X(38) VALUE LOW-VALUES.
           05  PG-CONTROL.
               10  PG-PANEL             PIC X(8) VALUE SPACES.
               10  FILLER               PIC X(94) VALUE LOW-VALUES.
      *        "n" prints the panel on the page without ending it.
               10  PG-SHARE-PAGE        PIC X VALUE LOW-VALUE.
                   88  PG-SHARES-PAGE       VALUE "n".
               10  FILLER               PIC X(3) VALUE LOW-VALUES.
           05  PG-POSITION.
               10  PG-POSITION-MODE     PIC S9(4) COMP-5 VALUE 0.
               10  PG-ROW               PIC S9(4) COMP-5 VALUE 0.
               10  PG-COLUMN            PIC S9(4) COMP-5 VALUE 0.
           05  PG-OPTIONS               PIC X(2) VALUE LOW-VALUES.
