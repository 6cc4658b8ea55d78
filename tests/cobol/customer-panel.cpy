      * The definition blocks of a panel CUSTOMER with one field, 7,
      * CREDIT-LIMIT on row 3, as set-panel-def and set-field-def take
      * them.
       01  PANEL-BLOCK.
           05  PANEL-RESULT        PIC S9(4) COMP-5.
           05  FILLER              PIC S9(4) COMP-5 VALUE 24.
           05  FILLER              PIC S9(4) COMP-5 VALUE 40.
           05  FILLER              PIC S9(4) COMP-5 VALUE 76.
           05  FILLER              PIC S9(4) COMP-5 VALUE 12.
           05  FILLER              PIC S9(4) COMP-5 VALUE 0.
           05  FILLER              PIC S9(4) COMP-5 VALUE 12.
           05  FILLER              PIC X(12) VALUE LOW-VALUES.
           05  PANEL-WIDTH         PIC S9(4) COMP-5 VALUE 60.
           05  FILLER              PIC X(6) VALUE LOW-VALUES.
           05  PANEL-FIELD-COUNT   PIC S9(4) COMP-5 VALUE 0.
           05  FILLER              PIC X(30) VALUE LOW-VALUES.
           05  FILLER              PIC X(8) VALUE "CUSTOMER".
           05  FILLER              PIC X(68) VALUE LOW-VALUES.
           05  PANEL-TITLE         PIC X(12) VALUE "New customer".
       01  FIELD-BLOCK.
           05  FIELD-RESULT        PIC S9(4) COMP-5.
           05  FILLER              PIC S9(4) COMP-5 VALUE 26.
           05  FILLER              PIC S9(4) COMP-5 VALUE 44.
           05  FILLER              PIC S9(4) COMP-5 VALUE 74.
           05  FILLER              PIC S9(4) COMP-5 VALUE 8.
           05  FILLER              PIC S9(4) COMP-5 VALUE 8.
           05  FILLER              PIC X(16) VALUE LOW-VALUES.
           05  FIELD-ID            PIC S9(4) COMP-5 VALUE 7.
           05  FILLER              PIC X(8) VALUE LOW-VALUES.
           05  FIELD-ROW           PIC S9(4) COMP-5 VALUE 3.
           05  FILLER              PIC X(32) VALUE LOW-VALUES.
           05  FILLER              PIC X(30) VALUE "CREDIT-LIMIT".
           05  FILLER              PIC X(44) VALUE LOW-VALUES.
           05  FIELD-PICTURE       PIC X(8) VALUE "Z,ZZ9.99".
