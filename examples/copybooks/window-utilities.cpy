      * The records of zlwind32.dll: docs/window-utilities.md. Each
      * goes BY REFERENCE. Texts end with X"00", or fill their item.
      * Handles and addresses are 32-bit numbers, whatever size the
      * compiler gives a POINTER.

      * ReadBitmapFile (window, path, BITMAP-FILE): 1 read, 0 not.
      * Delete the bitmap and the palette when done.
       01  BITMAP-FILE.
           05  BF-BITMAP               PIC 9(9) COMP-5.
           05  BF-PALETTE              PIC 9(9) COMP-5.
           05  BF-FILE-HEADER          PIC X(14).
           05  FILLER                  PIC X(2).
           05  BF-INFO-HEADER.
               10  BF-INFO-SIZE        PIC 9(9) COMP-5.
               10  BF-WIDTH            PIC S9(9) COMP-5.
               10  BF-HEIGHT           PIC S9(9) COMP-5.
               10  FILLER              PIC X(28).

      * DrawOutline (context, OUTLINE), GetOutlineSize (context, flags).
       01  OUTLINE.
           05  OL-LEFT                 PIC S9(9) COMP-5.
           05  OL-TOP                  PIC S9(9) COMP-5.
           05  OL-RIGHT                PIC S9(9) COMP-5.
           05  OL-BOTTOM               PIC S9(9) COMP-5.
           05  OL-FILL                 PIC 9(9) COMP-5.
           05  OL-COLOR-1              PIC 9(9) COMP-5.
           05  OL-COLOR-2              PIC 9(9) COMP-5.
           05  OL-FLAGS                PIC 9(9) COMP-5.

      * The state of one tree list. Start it as LOW-VALUES; the
      * library keeps it.
       01  TREE-STATE.
           05  TS-CELL-CONTEXT         PIC 9(9) COMP-5.
           05  TS-CELL-BITMAP          PIC 9(9) COMP-5.
           05  TS-PREVIOUS-BITMAP      PIC 9(9) COMP-5.
           05  TS-CELL-HEIGHT          PIC 9(4) COMP-5.
           05  TS-CELL-WIDTH           PIC 9(4) COMP-5.
           05  TS-TEXT-HEIGHT          PIC 9(4) COMP-5.
           05  TS-ITEM-HEIGHT          PIC 9(4) COMP-5.
           05  TS-DRAW-LINES           PIC S9(9) COMP-5.
           05  TS-OPENED-COUNT         PIC 9(4) COMP-5.
           05  FILLER                  PIC 9(4) COMP-5.
           05  TS-OPENED-MEMORY        PIC 9(9) COMP-5.
           05  TS-OPENED-IDS           PIC 9(9) COMP-5.

      * ofnGetFileName (FILE-DIALOG).
       01  FILE-DIALOG.
           05  FD-RESULT               PIC S9(9) COMP-5.
           05  FD-MODE                 PIC X.
               88  FD-OPEN             VALUE "o".
               88  FD-SAVE             VALUE "s".
               88  FD-CREATE           VALUE "c".
           05  FD-TITLE                PIC X(40).
           05  FD-DIRECTORY            PIC X(256).
           05  FD-FILTER               PIC X(256).
           05  FD-EXTENSION            PIC X(4).
           05  FD-FILE                 PIC X(256).
           05  FD-FILE-TITLE           PIC X(256).

      * vfVerifyFile (..., FILE-INFO): the last write in local time.
       01  FILE-INFO.
           05  FI-SIZE                 PIC 9(9) COMP-5.
           05  FI-ATTRIBUTES           PIC 9(9) COMP-5.
           05  FI-YEAR                 PIC 9(4) COMP-5.
           05  FI-MONTH                PIC 9(4) COMP-5.
           05  FI-DAY                  PIC 9(4) COMP-5.
           05  FI-HOUR                 PIC 9(4) COMP-5.
           05  FI-MINUTE               PIC 9(4) COMP-5.
           05  FI-SECOND               PIC 9(4) COMP-5.
           05  FI-HUNDREDTHS           PIC 9(4) COMP-5.
           05  FILLER                  PIC 9(4) COMP-5.

      * GetZlFileInfo (file, size, FILE-STAMP): the last write in UTC.
       01  FILE-STAMP.
           05  FS-YEAR                 PIC 9(4) COMP-5.
           05  FS-MONTH                PIC 9(4) COMP-5.
           05  FS-DAY                  PIC 9(4) COMP-5.
           05  FS-HOUR                 PIC 9(4) COMP-5.
           05  FS-MINUTE               PIC 9(4) COMP-5.
           05  FS-SECOND               PIC 9(4) COMP-5.

      * WinFindFirst (pattern, FIND-DATA), WinFindNext (search,
      * FIND-DATA). Times are the system's: 100 ns since 1601, UTC.
       01  FIND-DATA.
           05  FND-ATTRIBUTES          PIC 9(9) COMP-5.
           05  FND-CREATED             PIC 9(18) COMP-5.
           05  FND-ACCESSED            PIC 9(18) COMP-5.
           05  FND-WRITTEN             PIC 9(18) COMP-5.
           05  FND-SIZE-HIGH           PIC 9(9) COMP-5.
           05  FND-SIZE-LOW            PIC 9(9) COMP-5.
           05  FILLER                  PIC X(8).
           05  FND-NAME                PIC X(260).
           05  FND-SHORT-NAME          PIC X(14).
           05  FILLER                  PIC X(2).
