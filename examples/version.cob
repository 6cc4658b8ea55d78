      * The smallest client of the runtime: asks it for its version.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. version.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "function-codes.cpy".
       01  TEXT-BLOCK.
           05  TEXT-RESULT     PIC S9(4) COMP-5.
           05  TEXT-LENGTH     PIC S9(4) COMP-5 VALUE 20.
           05  TEXT-VALUE      PIC X(20) VALUE SPACES.

       PROCEDURE DIVISION.
           CALL "pld" USING FC-GET-VERSION TEXT-BLOCK
           DISPLAY "Panel runtime " FUNCTION TRIM (TEXT-VALUE)
           MOVE TEXT-RESULT TO RETURN-CODE
           STOP RUN.
