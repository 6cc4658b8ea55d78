      * Calls the window utility library by its "ex" names.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. window-utilities.

       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           CALL-CONVENTION 66 IS WINAPI.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  INI-FILE            PIC X(20) VALUE Z".\orders.ini".
       01  ANSWER              PIC S9(9) COMP-5.
       01  NUMBER-IN           PIC S9(9) COMP-5 VALUE -1234.
       01  NUMBER-DEFAULT      PIC S9(9) COMP-5 VALUE 42.
       01  NUMBER-OUT          PIC S9(9) COMP-5.
       01  TEXT-OUT            PIC X(262).
       01  TEXT-LENGTH         PIC S9(9) COMP-5.
       01  FILE-INFO.
           05  FILE-SIZE       PIC 9(9) COMP-5.
           05  FILLER          PIC X(20).
       01  FAILURES            PIC 9 VALUE 0.

       PROCEDURE DIVISION.
           CALL WINAPI "exSetNumValue"
               USING Z"Stock" Z"Count" NUMBER-IN INI-FILE
           CALL WINAPI "exGetNumValue"
               USING Z"Stock" Z"Count" NUMBER-DEFAULT NUMBER-OUT
                     INI-FILE
               RETURNING ANSWER
           IF ANSWER NOT = 5 OR NUMBER-OUT NOT = -1234
               DISPLAY "exGetNumValue: " ANSWER " " NUMBER-OUT
               ADD 1 TO FAILURES
           END-IF

           CALL WINAPI "exvfVerifyFile"
               USING BY VALUE 16
                     BY REFERENCE INI-FILE OMITTED TEXT-OUT OMITTED
                     OMITTED TEXT-LENGTH OMITTED FILE-INFO
               RETURNING ANSWER
           IF ANSWER NOT = 0 OR FILE-SIZE NOT = 22
                   OR TEXT-OUT (1:TEXT-LENGTH) NOT = "orders.ini"
               DISPLAY "exvfVerifyFile: " ANSWER " " FILE-SIZE
               ADD 1 TO FAILURES
           END-IF

           CALL WINAPI "exzlIntToHex"
               USING BY VALUE 255 BY REFERENCE TEXT-OUT
               RETURNING ANSWER
           IF TEXT-OUT (1:ANSWER) NOT = "0xff"
               DISPLAY "exzlIntToHex: " TEXT-OUT (1:10)
               ADD 1 TO FAILURES
           END-IF

           MOVE FAILURES TO RETURN-CODE
           STOP RUN.
