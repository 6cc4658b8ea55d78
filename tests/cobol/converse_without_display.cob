      * Converses a panel with the copybook's block. Nobody can type in
      * the display-less library, so the call must come back at once.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. converse-without-display.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "function-codes.cpy".
       COPY "converse-block.cpy".
       01  PANEL-BLOCK.
           05  FILLER              PIC S9(4) COMP-5.
           05  FILLER              PIC S9(4) COMP-5 VALUE 16.
           05  FILLER              PIC S9(4) COMP-5 VALUE 0.
           05  FILLER              PIC S9(4) COMP-5 VALUE 8.
           05  FILLER              PIC S9(4) COMP-5 VALUE 2.
           05  FILLER              PIC X(6) VALUE LOW-VALUES.
           05  RETURN-KEYS-LENGTH  PIC S9(4) COMP-5 VALUE 2.
           05  FILLER              PIC X(8) VALUE "ORDER".
           05  RETURN-KEY          PIC S9(4) COMP-5 VALUE 13.
       01  FIELD-BLOCK.
           05  FILLER              PIC S9(4) COMP-5.
           05  FILLER              PIC S9(4) COMP-5 VALUE 8.
           05  FILLER              PIC S9(4) COMP-5 VALUE 28.
           05  FILLER              PIC S9(4) COMP-5 VALUE 30.
           05  FILLER              PIC S9(4) COMP-5 VALUE 0.
           05  FIELD-ID            PIC S9(4) COMP-5 VALUE 7.
           05  FILLER              PIC X(8) VALUE LOW-VALUES.
           05  FIELD-ROW           PIC S9(4) COMP-5 VALUE 3.
           05  FILLER              PIC X(14) VALUE LOW-VALUES.
           05  FIELD-LENGTH        PIC S9(4) COMP-5 VALUE 5.
           05  FILLER              PIC X(30) VALUE "AMOUNT".

       PROCEDURE DIVISION.
           CALL "kv3local" USING FC-SET-PANEL-DEF PANEL-BLOCK
           CALL "kv3local" USING FC-SET-FIELD-DEF FIELD-BLOCK
           MOVE "ORDER" TO CV-PANEL
           SET CV-KEY-ENTER CV-MODIFIED TO TRUE
           CALL "kv3local" USING FC-CONVERSE-PANEL CONVERSE-BLOCK

           MOVE 0 TO RETURN-CODE
           IF CV-RETURN-CODE NOT = 0 OR CV-KEY NOT = 0 OR CV-MODIFIED
              OR CV-NEXT-ID NOT = 7 OR CV-ENDED-ROW NOT = 3
              OR CV-ENDED-NAME NOT = "AMOUNT"
               DISPLAY "Came back with " CV-KEY " in " CV-ENDED-NAME
               MOVE 1 TO RETURN-CODE
           END-IF
           STOP RUN.
