      * The block of the field codes (7, 8, 36, 58, 67, 84, 89), which
      * is explained in docs/panel-items.md. The texts follow one
      * another in FLD-TEXTS, each as long as its length says; a text
      * of length 0 takes no room. A letter that is LOW-VALUE means
      * "none", or "as the panel says".
       01  FIELD-DEF-BLOCK.
           05  FLD-RETURN-CODE      PIC S9(4) COMP-5 VALUE 0.
           05  FLD-AREA-HEADER.
               10  FLD-HEADER-LENGTH
                                    PIC S9(4) COMP-5 VALUE 26.
               10  FLD-LAYOUT-LENGTH
                                    PIC S9(4) COMP-5 VALUE 44.
               10  FLD-ATTRIBUTES-LENGTH
                                    PIC S9(4) COMP-5 VALUE 74.
      *        The room of FLD-TEXTS. In a get, with all nine lengths
      *        0, you receive every text and its length.
               10  FLD-TEXTS-LENGTH PIC S9(4) COMP-5 VALUE 1000.
               10  FLD-FORMAT-LENGTH
                                    PIC S9(4) COMP-5 VALUE 0.
               10  FLD-CAPTION-LENGTH
                                    PIC S9(4) COMP-5 VALUE 0.
               10  FLD-VALUE-LENGTH PIC S9(4) COMP-5 VALUE 0.
               10  FLD-TEXT-4-LENGTH
                                    PIC S9(4) COMP-5 VALUE 0.
               10  FLD-RANGE-LENGTH PIC S9(4) COMP-5 VALUE 0.
               10  FLD-DISCRETE-LENGTH
                                    PIC S9(4) COMP-5 VALUE 0.
               10  FLD-MESSAGE-LENGTH
                                    PIC S9(4) COMP-5 VALUE 0.
               10  FLD-TEXT-8-LENGTH
                                    PIC S9(4) COMP-5 VALUE 0.
               10  FLD-HELP-KEYWORD-LENGTH
                                    PIC S9(4) COMP-5 VALUE 0.
           05  FLD-LAYOUT.
               10  FLD-HEAD.
                   15  FLD-ID       PIC S9(4) COMP-5 VALUE 0.
                   15  FILLER       PIC S9(9) COMP-5 VALUE 0.
                   15  FLD-OCCURRENCE
                                    PIC S9(4) COMP-5 VALUE 0.
                   15  FLD-BASE-ID  PIC S9(4) COMP-5 VALUE 0.
                   15  FLD-ROW      PIC S9(4) COMP-5 VALUE 0.
                   15  FLD-COLUMN   PIC S9(4) COMP-5 VALUE 0.
      *            With code 84: where the mark starts, from 0.
                   15  FLD-PROGRAM-OFFSET
                                    PIC 9(4) COMP-5 VALUE 0.
                   15  FLD-FIELD-NUMBER
                                    PIC S9(4) COMP-5 VALUE 0.
                   15  FLD-TAB-NUMBER
                                    PIC S9(4) COMP-5 VALUE 0.
               10  FLD-PROGRAM-NUMBER
                                    PIC S9(4) COMP-5 VALUE 0.
      *        In tenths of a cell. A height of 0 is one line.
               10  FLD-WIDTH        PIC S9(4) COMP-5 VALUE 0.
               10  FLD-HEIGHT       PIC S9(4) COMP-5 VALUE 0.
               10  FLD-MAXIMUM-LENGTH
                                    PIC S9(4) COMP-5 VALUE 0.
      *        With code 84: how many characters are marked.
               10  FLD-PROGRAM-LENGTH
                                    PIC S9(4) COMP-5 VALUE 0.
               10  FLD-ITEM-LENGTH  PIC S9(4) COMP-5 VALUE 0.
               10  FILLER           PIC S9(4) COMP-5 VALUE 0.
               10  FLD-HELP-KEY     PIC S9(4) COMP-5 VALUE 0.
               10  FILLER           PIC S9(4) COMP-5 VALUE 0.
               10  FLD-GROUP-ID     PIC S9(4) COMP-5 VALUE 0.
               10  FLD-REPEAT-ID    PIC S9(4) COMP-5 VALUE 0.
               10  FLD-FONT-ID      PIC S9(4) COMP-5 VALUE 0.
           05  FLD-ATTRIBUTES.
               10  FLD-NAME         PIC X(30) VALUE SPACES.
               10  FLD-TYPE         PIC X VALUE LOW-VALUE.
                   88  FLD-NUMERIC          VALUE "n".
                   88  FLD-DATE             VALUE "d".
      *        With code 58 on an image: "r" reads its picture again.
               10  FLD-PROTECTION   PIC X VALUE LOW-VALUE.
                   88  FLD-PROTECTED        VALUE "p".
                   88  FLD-DISPLAY-ONLY     VALUE "y".
                   88  FLD-GREYED           VALUE "g".
                   88  FLD-SECURE           VALUE "s".
                   88  FLD-HIDDEN           VALUE "h".
                   88  FLD-RELOAD-IMAGE     VALUE "r".
               10  FLD-DECIMALS     BINARY-CHAR UNSIGNED VALUE 0.
               10  FILLER           PIC X(4) VALUE LOW-VALUES.
               10  FLD-INITIALIZE-IF-NUMERIC
                                    PIC X VALUE LOW-VALUE.
               10  FLD-MISCELLANEOUS
                                    BINARY-CHAR UNSIGNED VALUE 0.
               10  FILLER           PIC X VALUE LOW-VALUE.
               10  FLD-HELP-PANEL   PIC X(8) VALUE SPACES.
               10  FILLER           PIC X(8) VALUE LOW-VALUES.
               10  FLD-REQUIRED     PIC X VALUE LOW-VALUE.
               10  FLD-PROGRAM-CONTROL
                                    PIC X VALUE LOW-VALUE.
                   88  FLD-RETURN-ON-EXIT   VALUE "a".
                   88  FLD-RETURN-IF-MODIFIED
                                            VALUE "m".
                   88  FLD-RETURN-IF-SELECTED
                                            VALUE "s".
                   88  FLD-RETURN-ON-EXIT-OR-SELECT
                                            VALUE "o".
               10  FLD-JUSTIFY      PIC X VALUE LOW-VALUE.
               10  FLD-FILL-CHARACTER
                                    PIC X VALUE LOW-VALUE.
               10  FILLER           PIC X VALUE LOW-VALUE.
               10  FLD-SPECIAL-FORMAT
                                    PIC X VALUE LOW-VALUE.
               10  FLD-CASE         PIC X VALUE LOW-VALUE.
               10  FLD-EMBEDDED-BLANKS
                                    PIC X VALUE LOW-VALUE.
               10  FLD-FOCUS-COLOR  BINARY-CHAR UNSIGNED VALUE 0.
               10  FLD-USAGE        PIC X VALUE LOW-VALUE.
               10  FLD-CURSOR       PIC X VALUE LOW-VALUE.
               10  FLD-BLANK-FIRST  PIC X VALUE LOW-VALUE.
               10  FLD-BLANK-IF-ZERO
                                    PIC X VALUE LOW-VALUE.
               10  FLD-CONTROL-TYPE PIC X VALUE LOW-VALUE.
                   88  FLD-ENTRY            VALUE LOW-VALUE.
                   88  FLD-EDIT             VALUE "e".
                   88  FLD-PUSH-BUTTON      VALUE "p".
                   88  FLD-RADIO-BUTTON     VALUE "r".
                   88  FLD-CHECK-BOX        VALUE "c".
                   88  FLD-COMBO-BOX        VALUE "o".
                   88  FLD-LIST-BOX         VALUE "l".
                   88  FLD-IMAGE            VALUE "i".
                   88  FLD-VERTICAL-SCROLL-BAR
                                            VALUE "v".
                   88  FLD-HORIZONTAL-SCROLL-BAR
                                            VALUE "h".
      *        With codes 58 and 84: the colour to show; with 84, 0
      *        takes the mark away.
               10  FLD-COLOR        BINARY-CHAR UNSIGNED VALUE 0.
               10  FLD-MNEMONIC     PIC X VALUE LOW-VALUE.
               10  FLD-BORDER       PIC X VALUE LOW-VALUE.
               10  FLD-PROGRAM-DATA BINARY-CHAR UNSIGNED VALUE 0.
           05  FLD-TEXTS            PIC X(1000) VALUE SPACES.
