      * Calls CHANGE again and again with twenty arguments of different
      * sizes, which both sides keep changing, and compares every byte.
      * With CRASH on its command line it also makes the server fail.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. remote-client.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "remote-client.cpy".
       01  ITEMS.
           05  FILLER OCCURS 20.
               10  ITEM-COUNTER    PIC 9(4).
               10  ITEM-TEXT       PIC X(2996).
      * The compiler takes a table's elements for one item in a CALL.
       01  FILLER REDEFINES ITEMS.
           05  ITEM-1              PIC X(3000).
           05  ITEM-2              PIC X(3000).
           05  ITEM-3              PIC X(3000).
           05  ITEM-4              PIC X(3000).
           05  ITEM-5              PIC X(3000).
           05  ITEM-6              PIC X(3000).
           05  ITEM-7              PIC X(3000).
           05  ITEM-8              PIC X(3000).
           05  ITEM-9              PIC X(3000).
           05  ITEM-10             PIC X(3000).
           05  ITEM-11             PIC X(3000).
           05  ITEM-12             PIC X(3000).
           05  ITEM-13             PIC X(3000).
           05  ITEM-14             PIC X(3000).
           05  ITEM-15             PIC X(3000).
           05  ITEM-16             PIC X(3000).
           05  ITEM-17             PIC X(3000).
           05  ITEM-18             PIC X(3000).
           05  ITEM-19             PIC X(3000).
           05  ITEM-20             PIC X(3000).
       01  EXPECTED.
           05  FILLER OCCURS 20.
               10  EXPECTED-COUNTER PIC 9(4).
               10  FILLER          PIC X(2996).
       01  EXPECTED-RESULT         PIC 999.
       01  WISH                    PIC X(10).
       01  I                       PIC 99.
       01  TURN                    PIC 999 VALUE 0.

       PROCEDURE DIVISION.
           ACCEPT WISH FROM COMMAND-LINE
           PERFORM FILL-ITEMS
           PERFORM CALL-CHANGE 10 TIMES

           MOVE "MISSING" TO RPC-PROGRAM-NAME
           MOVE 2 TO EXPECTED-RESULT
           PERFORM CALL-AND-COMPARE
           PERFORM CALL-CHANGE 10 TIMES

           IF WISH = "CRASH"
               MOVE "CRASH" TO RPC-PROGRAM-NAME
               MOVE 207 TO EXPECTED-RESULT
               PERFORM CALL-AND-COMPARE
           END-IF
           PERFORM CALL-CHANGE 10 TIMES
           CALL "ShutdownRPC"
           STOP RUN.

       FILL-ITEMS.
           MOVE 20 TO RPC-ARG-COUNT
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 20
               MOVE 0 TO ITEM-COUNTER (I)
               MOVE ALL "text without runs " TO ITEM-TEXT (I)
               COMPUTE RPC-ARG-SIZE (I) = I * 150
           END-PERFORM
           MOVE SPACES TO ITEM-TEXT (7)
           MOVE 4 TO RPC-ARG-SIZE (1)
           MOVE ITEMS TO EXPECTED.

       CALL-CHANGE.
           ADD 1 TO TURN
           PERFORM VARYING I FROM 2 BY 2 UNTIL I > 20
               MOVE TURN TO ITEM-TEXT (I) (TURN * 4:3)
           END-PERFORM
           MOVE ITEMS TO EXPECTED
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 20
               ADD I TO EXPECTED-COUNTER (I)
           END-PERFORM
           MOVE "CHANGE" TO RPC-PROGRAM-NAME
           MOVE 0 TO EXPECTED-RESULT
           PERFORM CALL-AND-COMPARE.

       CALL-AND-COMPARE.
           CALL "RemoteProgram" USING RPC-BLOCK
               ITEM-1 ITEM-2 ITEM-3 ITEM-4 ITEM-5
               ITEM-6 ITEM-7 ITEM-8 ITEM-9 ITEM-10
               ITEM-11 ITEM-12 ITEM-13 ITEM-14 ITEM-15
               ITEM-16 ITEM-17 ITEM-18 ITEM-19 ITEM-20
           IF RETURN-CODE NOT = EXPECTED-RESULT OR ITEMS NOT = EXPECTED
               DISPLAY "Turn " TURN " went wrong, result " RETURN-CODE
               STOP RUN RETURNING 1
           END-IF.
