      * Has an order priced by the program PRICE of price_server.cob.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. price-client.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "remote-client.cpy".
       01  QUANTITY            PIC 9(4) VALUE 12.
       01  TOTAL               PIC 9(6)V99 VALUE 0.
       01  SHOWN-TOTAL         PIC Z(5)9.99.

       PROCEDURE DIVISION.
           MOVE "PRICE" TO RPC-PROGRAM-NAME
           MOVE 2 TO RPC-ARG-COUNT
           MOVE LENGTH OF QUANTITY TO RPC-ARG-SIZE (1)
           MOVE LENGTH OF TOTAL TO RPC-ARG-SIZE (2)
           CALL "RemoteProgram" USING RPC-BLOCK QUANTITY TOTAL
           IF RETURN-CODE NOT = 0
               DISPLAY "The call failed with result " RETURN-CODE
               STOP RUN
           END-IF

           MOVE TOTAL TO SHOWN-TOTAL
           DISPLAY QUANTITY " pieces cost" SHOWN-TOTAL
           CALL "ShutdownRPC"
           STOP RUN.
