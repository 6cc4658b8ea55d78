      * Defines a panel with one field, writes it, and reads it back
      * in a new session, with no display.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. define-panel.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "function-codes.cpy".
       01  FAILURES                PIC 99 VALUE 0.
       01  SHORT-BLOCK             PIC S9(4) COMP-5.
       01  NAME-BLOCK.
           05  NAME-RESULT         PIC S9(4) COMP-5.
           05  FILLER              PIC X(8) VALUE "CUSTOMER".
       01  FILE-BLOCK.
           05  FILE-RESULT         PIC S9(4) COMP-5.
           05  FILLER              PIC S9(4) COMP-5 VALUE 10.
           05  FILLER              PIC S9(4) COMP-5 VALUE 0.
           05  FILLER              PIC S9(4) COMP-5 VALUE 2.
           05  FILLER              PIC S9(4) COMP-5 VALUE 20.
           05  FILLER              PIC S9(4) COMP-5 VALUE 20.
           05  FILLER              PIC XX VALUE "wn".
           05  FILLER              PIC X(20) VALUE "cobol.pan".
       COPY "customer-panel.cpy".

       PROCEDURE DIVISION.
           CALL "kv3local" USING FC-CREATE-FILE FILE-BLOCK
           CALL "kv3local" USING FC-SET-PANEL-DEF PANEL-BLOCK
           CALL "kv3local" USING FC-SET-FIELD-DEF FIELD-BLOCK
           CALL "kv3local" USING FC-WRITE-PANEL SHORT-BLOCK
           ADD FILE-RESULT PANEL-RESULT FIELD-RESULT SHORT-BLOCK
               TO FAILURES
           CALL "kv3local" USING FC-END-SESSION SHORT-BLOCK

           MOVE 0 TO PANEL-WIDTH FIELD-ID FIELD-ROW
           MOVE SPACES TO PANEL-TITLE FIELD-PICTURE
           CALL "kv3local" USING FC-OPEN-FILE FILE-BLOCK
           CALL "kv3local" USING FC-LOAD-PANEL NAME-BLOCK
           CALL "kv3local" USING FC-GET-PANEL-DEF PANEL-BLOCK
           CALL "kv3local" USING FC-GET-FIELD-DEF FIELD-BLOCK
           ADD FILE-RESULT NAME-RESULT PANEL-RESULT FIELD-RESULT
               TO FAILURES

           IF PANEL-WIDTH NOT = 60 OR PANEL-FIELD-COUNT NOT = 1
              OR PANEL-TITLE NOT = "New customer"
              OR FIELD-ID NOT = 7 OR FIELD-ROW NOT = 3
              OR FIELD-PICTURE NOT = "Z,ZZ9.99"
               DISPLAY "Read back: " PANEL-TITLE " " FIELD-PICTURE
               ADD 1 TO FAILURES
           END-IF
           MOVE FAILURES TO RETURN-CODE
           STOP RUN.
