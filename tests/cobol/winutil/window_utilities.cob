      * Calls the window utility library by its "ex" names, and fills
      * the records of its copybook.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. window-utilities.

       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           CALL-CONVENTION 66 IS WINAPI.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "window-utilities.cpy".
       01  INI-FILE            PIC X(20) VALUE Z".\orders.ini".
       01  ANSWER              PIC S9(9) COMP-5.
       01  NUMBER-IN           PIC S9(9) COMP-5 VALUE -1234.
       01  NUMBER-DEFAULT      PIC S9(9) COMP-5 VALUE 42.
       01  NUMBER-OUT          PIC S9(9) COMP-5.
       01  FILE-SIZE           PIC 9(9) COMP-5.
       01  TEXT-OUT            PIC X(262).
       01  TEXT-LENGTH         PIC S9(9) COMP-5.
       01  ACTUAL-SIZE         PIC 9(4) COMP-5.
       01  EXPECTED-SIZE       PIC 9(4) COMP-5.
       01  FAILURES            PIC 99 VALUE 0.

       PROCEDURE DIVISION.
           PERFORM NUMBERS-IN-AN-INI-FILE
           PERFORM RECORD-SIZES
           PERFORM FILE-RECORDS
           PERFORM OUTLINE-RECORD
           PERFORM TREE-RECORD
           MOVE FAILURES TO RETURN-CODE
           STOP RUN.

       NUMBERS-IN-AN-INI-FILE.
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

           CALL WINAPI "exzlIntToHex"
               USING BY VALUE 255 BY REFERENCE TEXT-OUT
               RETURNING ANSWER
           IF TEXT-OUT (1:ANSWER) NOT = "0xff"
               DISPLAY "exzlIntToHex: " TEXT-OUT (1:10)
               ADD 1 TO FAILURES
           END-IF.

      * The sizes that the library's records have.
       RECORD-SIZES.
           MOVE LENGTH OF BITMAP-FILE TO ACTUAL-SIZE
           MOVE 64 TO EXPECTED-SIZE
           PERFORM CHECK-SIZE
           MOVE LENGTH OF OUTLINE TO ACTUAL-SIZE
           MOVE 32 TO EXPECTED-SIZE
           PERFORM CHECK-SIZE
           MOVE LENGTH OF TREE-STATE TO ACTUAL-SIZE
           MOVE 36 TO EXPECTED-SIZE
           PERFORM CHECK-SIZE
           MOVE LENGTH OF FILE-DIALOG TO ACTUAL-SIZE
           MOVE 1073 TO EXPECTED-SIZE
           PERFORM CHECK-SIZE
           MOVE LENGTH OF FILE-INFO TO ACTUAL-SIZE
           MOVE 24 TO EXPECTED-SIZE
           PERFORM CHECK-SIZE
           MOVE LENGTH OF FILE-STAMP TO ACTUAL-SIZE
           MOVE 12 TO EXPECTED-SIZE
           PERFORM CHECK-SIZE
           MOVE LENGTH OF FIND-DATA TO ACTUAL-SIZE
           MOVE 320 TO EXPECTED-SIZE
           PERFORM CHECK-SIZE.

       CHECK-SIZE.
           IF ACTUAL-SIZE NOT = EXPECTED-SIZE
               DISPLAY "A record has " ACTUAL-SIZE " bytes, not "
                   EXPECTED-SIZE
               ADD 1 TO FAILURES
           END-IF.

      * The INI file above has 22 bytes and was written just now.
       FILE-RECORDS.
           CALL WINAPI "exvfVerifyFile"
               USING BY VALUE 16
                     BY REFERENCE INI-FILE OMITTED TEXT-OUT OMITTED
                     OMITTED TEXT-LENGTH OMITTED FILE-INFO
               RETURNING ANSWER
           IF ANSWER NOT = 0 OR FI-SIZE NOT = 22 OR FI-YEAR < 2000
                   OR FI-MONTH > 12 OR FI-DAY = 0 OR FI-SECOND > 59
                   OR TEXT-OUT (1:TEXT-LENGTH) NOT = "orders.ini"
               DISPLAY "exvfVerifyFile: " ANSWER " " FI-SIZE " "
                   FI-YEAR "-" FI-MONTH "-" FI-DAY
               ADD 1 TO FAILURES
           END-IF

           CALL WINAPI "exGetZlFileInfo"
               USING INI-FILE FILE-SIZE FILE-STAMP
               RETURNING ANSWER
           IF ANSWER NOT = 1 OR FILE-SIZE NOT = 22 OR FS-YEAR < 2000
                   OR FS-MONTH > 12 OR FS-DAY = 0 OR FS-SECOND > 59
               DISPLAY "exGetZlFileInfo: " ANSWER " " FILE-SIZE " "
                   FS-YEAR "-" FS-MONTH "-" FS-DAY
               ADD 1 TO FAILURES
           END-IF

           CALL WINAPI "exWinFindFirst" USING INI-FILE FIND-DATA
           IF FND-SIZE-LOW NOT = 22 OR FND-SIZE-HIGH NOT = 0
                   OR FND-WRITTEN = 0
                   OR FND-NAME (1:11) NOT = "orders.ini" & X"00"
               DISPLAY "exWinFindFirst: " FND-SIZE-LOW " "
                   FND-NAME (1:20)
               ADD 1 TO FAILURES
           END-IF.

      * A thin sunken bevel takes two pixels on each side and draws no
      * fill; with a fill, the light grey asked for by 0 is filled in.
       OUTLINE-RECORD.
           INITIALIZE OUTLINE
           MOVE 10 TO OL-RIGHT OL-BOTTOM
           MOVE 32 TO OL-FLAGS
           CALL STATIC "DrawOutline" USING BY VALUE 0
               BY REFERENCE OUTLINE
           IF OL-LEFT NOT = 2 OR OL-TOP NOT = 2 OR OL-RIGHT NOT = 8
                   OR OL-BOTTOM NOT = 8 OR OL-FILL NOT = 0
               DISPLAY "DrawOutline: " OL-LEFT " " OL-TOP " "
                   OL-RIGHT " " OL-BOTTOM " " OL-FILL
               ADD 1 TO FAILURES
           END-IF
           MOVE 33 TO OL-FLAGS
           CALL STATIC "DrawOutline" USING BY VALUE 0
               BY REFERENCE OUTLINE
           IF OL-FILL NOT = 13158600 OR OL-LEFT NOT = 5
               DISPLAY "DrawOutline with a fill: " OL-FILL
               ADD 1 TO FAILURES
           END-IF.

       TREE-RECORD.
           MOVE LOW-VALUES TO TREE-STATE
           CALL STATIC "zlTreeOpenItem"
               USING TREE-STATE BY VALUE 7
           CALL STATIC "zlTreeOpenItem"
               USING TREE-STATE BY VALUE 9
           CALL STATIC "zlTreeIsOpened"
               USING TREE-STATE BY VALUE 9
               RETURNING ANSWER
           IF ANSWER NOT = 1 OR TS-OPENED-COUNT NOT = 2
                   OR TS-OPENED-MEMORY = 0 OR TS-OPENED-IDS = 0
               DISPLAY "zlTreeOpenItem: " ANSWER " " TS-OPENED-COUNT
               ADD 1 TO FAILURES
           END-IF
           CALL STATIC "zlTreeDrawCloseAll" USING TREE-STATE
           IF TS-OPENED-COUNT NOT = 0 OR TS-OPENED-IDS NOT = 0
               DISPLAY "zlTreeDrawCloseAll: " TS-OPENED-COUNT
               ADD 1 TO FAILURES
           END-IF.
