      * Serves the program PRICE to one client. Started by a listener,
      * it finds the connection on its command line; started by hand,
      * it waits for a client on the port that tessalin.ini names.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. price-server.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "remote-server.cpy".
       01  PRICE-ARGUMENTS.
           05  QUANTITY        PIC 9(4).
           05  TOTAL           PIC 9(6)V99.

       PROCEDURE DIVISION.
           ACCEPT SVR-START-ARGUMENT FROM COMMAND-LINE
           CALL "StartServer" USING SVR-START-ARGUMENT
           PERFORM UNTIL RETURN-CODE NOT = 0
               CALL "GetRequest" USING SVR-PROGRAM-NAME SVR-DATA
                                       SVR-ARG-INFO
      *        A blank name means that the client has quit.
               IF RETURN-CODE NOT = 0 OR SVR-PROGRAM-NAME = SPACES
                   STOP RUN
               END-IF
               IF SVR-PROGRAM-NAME = "PRICE" AND SVR-ARG-COUNT = 2
                   PERFORM PRICE-THE-ORDER
                   CALL "ReturnDataToClient" USING SVR-DATA
               ELSE
                   CALL "ReturnCallError"
               END-IF
           END-PERFORM
           STOP RUN.

      * The arguments lie one after the other in the data area.
       PRICE-THE-ORDER.
           MOVE SVR-DATA TO PRICE-ARGUMENTS
           COMPUTE TOTAL = QUANTITY * 2.45
           MOVE PRICE-ARGUMENTS TO SVR-DATA.
