      * Drives screens through the screen adapter of the display-less
      * library. Nothing is shown or typed there, so every screen call
      * comes back at once, and only a failure changes the command.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. screen-commands-without-display.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "function-codes.cpy".
      * Fifty 32-bit addresses; LOW-VALUES is a parameter not given.
       01  SCREEN-PARAMETERS       VALUE LOW-VALUES.
           05  SCREEN-PARAMETER    PIC X(4) OCCURS 50.
       01  ITEM-POINTER            USAGE POINTER.
       01  ITEM-ADDRESS            REDEFINES ITEM-POINTER PIC X(4).
       01  COMMAND-TEXT            PIC X(3).
       01  SCREEN-NAME             PIC X(4).
       01  SCREEN-VALUES           PIC X(40) VALUE "ORDER 17".
       01  CURSOR-FIELD            PIC S9(4) COMP-5 VALUE 2.
       01  RETURN-KEY              PIC S9(4) COMP-5 VALUE -1.
       01  PANEL-FILE              PIC X(80) VALUE "orders.pan".
       01  EXPECTED                PIC X(3).
       01  FAILURES                PIC 9(2) VALUE 0.

       PROCEDURE DIVISION.
           MOVE "beg" TO COMMAND-TEXT
           SET ITEM-POINTER TO ADDRESS OF PANEL-FILE
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(15)
           MOVE "beg" TO EXPECTED
           PERFORM CALL-ADAPTER
           MOVE LOW-VALUES TO SCREEN-PARAMETER(15)

           MOVE "MAIN" TO SCREEN-NAME
           SET ITEM-POINTER TO ADDRESS OF SCREEN-NAME
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(2)
           SET ITEM-POINTER TO ADDRESS OF SCREEN-VALUES
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(3)
           SET ITEM-POINTER TO ADDRESS OF CURSOR-FIELD
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(6)
           SET ITEM-POINTER TO ADDRESS OF RETURN-KEY
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(10)
           MOVE "co " TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER
           IF RETURN-KEY NOT = 0 OR CURSOR-FIELD NOT = 2
              OR SCREEN-VALUES NOT = "ORDER 17"
               DISPLAY "co left " RETURN-KEY " " CURSOR-FIELD
               ADD 1 TO FAILURES
           END-IF

           MOVE "sav" TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER
           MOVE "DTL " TO SCREEN-NAME
           MOVE -1 TO RETURN-KEY
           MOVE "co " TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER
           IF RETURN-KEY NOT = 0
               DISPLAY "second co left " RETURN-KEY
               ADD 1 TO FAILURES
           END-IF
           MOVE "res" TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER
           MOVE "end" TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER

      *    Failures turn the command into a status word.
           MOVE LOW-VALUES TO SCREEN-PARAMETER(2)
           MOVE "co " TO COMMAND-TEXT
           MOVE "PAR" TO EXPECTED
           PERFORM CALL-ADAPTER
           MOVE "xyz" TO COMMAND-TEXT
           MOVE "FUN" TO EXPECTED
           PERFORM CALL-ADAPTER
           MOVE "res" TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER

           MOVE FAILURES TO RETURN-CODE
           STOP RUN.

       CALL-ADAPTER.
           SET ITEM-POINTER TO ADDRESS OF COMMAND-TEXT
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(1)
           CALL "kv3local" USING FC-CALL-SCREEN-ADAPTER
                                 SCREEN-PARAMETERS
           IF COMMAND-TEXT NOT = EXPECTED
               DISPLAY "Expected " EXPECTED " but found " COMMAND-TEXT
               ADD 1 TO FAILURES
           END-IF.
