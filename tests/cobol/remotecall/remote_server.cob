      * A server with two programs. CHANGE adds its number to the four
      * digits that each argument begins with. CRASH ends the process.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. remote-server.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "remote-server.cpy".
       01  I                   PIC 99.
       01  PLACE               PIC 9(5).
       01  COUNTER             PIC 9(4).

       PROCEDURE DIVISION.
           ACCEPT SVR-START-ARGUMENT FROM COMMAND-LINE
           CALL "StartServer" USING SVR-START-ARGUMENT
           PERFORM UNTIL RETURN-CODE NOT = 0
               CALL "GetRequest" USING SVR-PROGRAM-NAME SVR-DATA
                                       SVR-ARG-INFO
               IF RETURN-CODE NOT = 0
                   STOP RUN
               END-IF
               EVALUATE SVR-PROGRAM-NAME
                   WHEN SPACES
                   WHEN "CRASH"
                       STOP RUN
                   WHEN "CHANGE"
                       PERFORM CHANGE-ARGUMENTS
                       CALL "ReturnDataToClient" USING SVR-DATA
                   WHEN OTHER
                       CALL "ReturnCallError"
               END-EVALUATE
           END-PERFORM
           STOP RUN.

       CHANGE-ARGUMENTS.
           MOVE 1 TO PLACE
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > SVR-ARG-COUNT
               MOVE SVR-DATA (PLACE:4) TO COUNTER
               ADD SVR-ARG-NUMBER (I) TO COUNTER
               MOVE COUNTER TO SVR-DATA (PLACE:4)
               ADD SVR-ARG-SIZE (I) TO PLACE
           END-PERFORM.
