      * Changes a field's record with the display-less library's own
      * form of set-property, as the reference declares its block.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. local-property.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "function-codes.cpy".
       01  FAILURES                PIC 99 VALUE 0.
       COPY "customer-panel.cpy".
       01  LOCAL-PROPERTY.
           05  LP-RETURN-CODE      PIC S9(4) COMP-5.
           05  FILLER              PIC 9(4) COMP-5 VALUE 8.
           05  FILLER              PIC 9(4) COMP-5 VALUE 4.
           05  FILLER              PIC 9(4) COMP-5 VALUE 5.
           05  LP-VALUE-LENGTH     PIC 9(4) COMP-5.
           05  LP-OFFSET           PIC 9(4) COMP-5.
           05  LP-ID               PIC S9(4) COMP-5.
           05  LP-OBJECT           PIC X.
           05  LP-PART             PIC X.
           05  LP-TEXT             PIC X.
           05  FILLER              PIC X.
           05  LP-REFRESH          PIC X.
           05  LP-VALUE            PIC X(80).
           05  LP-NUMBER           REDEFINES LP-VALUE
                                   PIC S9(4) COMP-5.

       PROCEDURE DIVISION.
           CALL "kv3local" USING FC-SET-PANEL-DEF PANEL-BLOCK
           CALL "kv3local" USING FC-SET-FIELD-DEF FIELD-BLOCK
           ADD PANEL-RESULT FIELD-RESULT TO FAILURES

      *    The field's row, a word at 10 of its numbers.
           MOVE 10 TO LP-OFFSET
           MOVE 7 TO LP-ID
           MOVE "F" TO LP-OBJECT
           MOVE "N" TO LP-PART
           MOVE 2 TO LP-VALUE-LENGTH
           MOVE 9 TO LP-NUMBER
           CALL "kv3local" USING FC-SET-PROPERTY LOCAL-PROPERTY
           ADD LP-RETURN-CODE TO FAILURES

      *    A longer picture: its first text grows.
           MOVE 0 TO LP-OFFSET
           MOVE "V" TO LP-PART
           MOVE "A" TO LP-TEXT
           MOVE "ZZ,ZZ9.99" TO LP-VALUE
           MOVE 9 TO LP-VALUE-LENGTH
           CALL "kv3local" USING FC-SET-PROPERTY LOCAL-PROPERTY
           ADD LP-RETURN-CODE TO FAILURES

      *    No field 8: nothing is changed, and the answer is 1.
           MOVE 8 TO LP-ID
           CALL "kv3local" USING FC-SET-PROPERTY LOCAL-PROPERTY
           IF LP-RETURN-CODE NOT = 1
               DISPLAY "Field 8 answered " LP-RETURN-CODE
               ADD 1 TO FAILURES
           END-IF

           MOVE 0 TO FIELD-ROW
           MOVE SPACES TO FIELD-PICTURE
           CALL "kv3local" USING FC-GET-FIELD-DEF FIELD-BLOCK
           ADD FIELD-RESULT TO FAILURES
           IF FIELD-ROW NOT = 9 OR FIELD-PICTURE NOT = "ZZ,ZZ9.9"
               DISPLAY "Read back: " FIELD-ROW " " FIELD-PICTURE
               ADD 1 TO FAILURES
           END-IF
           MOVE FAILURES TO RETURN-CODE
           STOP RUN.
