      * The program of the first-panel walk-through: it shows panel
      * GREET, and greets whoever types a name, as often as asked.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. first.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "function-codes.cpy".
       COPY "GREET.cpy".
       COPY "file-block.cpy".
       01  SESSION-RESULT          PIC S9(4) COMP-5.
       01  SAID                    PIC 99.

       PROCEDURE DIVISION.
           MOVE "first.pan" TO FILE-NAME
           CALL "pld" USING FC-OPEN-FILE FILE-BLOCK
           IF FILE-RESULT NOT = 0
               DISPLAY "first.pan cannot be opened." UPON SYSERR
               STOP RUN RETURNING 1
           END-IF
           MOVE LOW-VALUES TO GREET-VALUES
           SET GREET-OPEN-WINDOW TO TRUE
           PERFORM UNTIL GREET-KEY-ESCAPE OR GREET-CLOSE-REQUEST
               CALL "pld" USING FC-CONVERSE-PANEL GREET-BLOCK
               IF GREET-RETURN-CODE NOT = 0
                   DISPLAY "The panel cannot be shown." UPON SYSERR
                   STOP RUN RETURNING 1
               END-IF
               MOVE LOW-VALUE TO GREET-OPEN
               IF GREET-KEY-ENTER
                   PERFORM GREET-THE-PERSON
               END-IF
           END-PERFORM
           CALL "pld" USING FC-END-SESSION SESSION-RESULT
           STOP RUN RETURNING 0.

       GREET-THE-PERSON.
           MOVE SPACES TO GREETING
           MOVE 1 TO SAID
           PERFORM HOW-OFTEN TIMES
               STRING "Hello, " DELIMITED BY SIZE
                      PERSON DELIMITED BY "  "
                      "! " DELIMITED BY SIZE
                   INTO GREETING WITH POINTER SAID
               END-STRING
           END-PERFORM.
