      * Writes what COBOL's own MOVE makes of some amounts, a line for
      * each: the amount with its sign in its last digit, then with a
      * separate sign, then pairs of a field's picture and the text.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. edited-moves.

       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT MOVES ASSIGN "moves.txt" LINE SEQUENTIAL.

       DATA DIVISION.
       FILE SECTION.
       FD  MOVES.
       01  MOVES-LINE PIC X(500).

       WORKING-STORAGE SECTION.
       01  AMOUNTS.
           05  FILLER PIC S9(5)V99 VALUE 0.
           05  FILLER PIC S9(5)V99 VALUE 0.05.
           05  FILLER PIC S9(5)V99 VALUE 0.5.
           05  FILLER PIC S9(5)V99 VALUE 1.
           05  FILLER PIC S9(5)V99 VALUE -1.
           05  FILLER PIC S9(5)V99 VALUE -10.
           05  FILLER PIC S9(5)V99 VALUE 99.99.
           05  FILLER PIC S9(5)V99 VALUE 100.
           05  FILLER PIC S9(5)V99 VALUE -1234.5.
           05  FILLER PIC S9(5)V99 VALUE 1000.01.
           05  FILLER PIC S9(5)V99 VALUE -9876.54.
           05  FILLER PIC S9(5)V99 VALUE 50060.7.
           05  FILLER PIC S9(5)V99 VALUE -99999.99.
       01  FILLER REDEFINES AMOUNTS.
           05  AMOUNT PIC S9(5)V99 OCCURS 13 INDEXED BY N.
       01  SHEET.
           05  PUNCHED PIC S9(5)V99.
           05  FILLER PIC X VALUE "|".
           05  APART PIC S9(5)V99 SIGN TRAILING SEPARATE.
           05  FILLER PIC X(11) VALUE "|Z,ZZ9.99-|".
           05  E1 PIC Z,ZZ9.99-.
           05  FILLER PIC X(9) VALUE "|Z(5).ZZ|".
           05  E2 PIC Z(5).ZZ.
           05  FILLER PIC X(13) VALUE "|ZZ,ZZZ.99CR|".
           05  E3 PIC ZZ,ZZZ.99CR.
           05  FILLER PIC X(11) VALUE "|ZZZZ9.9DB|".
           05  E4 PIC ZZZZ9.9DB.
           05  FILLER PIC X(10) VALUE "|9(5).99+|".
           05  E5 PIC 9(5).99+.
           05  FILLER PIC X(11) VALUE "|-9(5).999|".
           05  E6 PIC -9(5).999.
           05  FILLER PIC X(9) VALUE "|+99,999|".
           05  E7 PIC +99,999.
           05  FILLER PIC X(7) VALUE "|ZZZZ9|".
           05  E8 PIC ZZZZ9.
           05  FILLER PIC X(7) VALUE "|Z9.99|".
           05  E9 PIC Z9.99.
           05  FILLER PIC X(13) VALUE "|$$$,$$9.99-|".
           05  E10 PIC $$$,$$9.99-.
           05  FILLER PIC X(11) VALUE "|$99999.99|".
           05  E11 PIC $99999.99.
           05  FILLER PIC X(9) VALUE "|99/99/9|".
           05  E12 PIC 99/99/9.
      * In a field's picture, a leading sign or dollar always floats.
           05  FILLER PIC X(11) VALUE "|-ZZZZ9.99|".
           05  E13 PIC -----9.99.
           05  FILLER PIC X(12) VALUE "|+ZZ,ZZ9.99|".
           05  E14 PIC +++,++9.99.
           05  FILLER PIC X(9) VALUE "|$ZZ,ZZ9|".
           05  E15 PIC $$$,$$9.
           05  FILLER PIC X VALUE "|".

       PROCEDURE DIVISION.
           OPEN OUTPUT MOVES
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 13
               MOVE AMOUNT (N) TO PUNCHED APART
                   E1 E2 E3 E4 E5 E6 E7 E8 E9 E10 E11 E12 E13 E14 E15
               WRITE MOVES-LINE FROM SHEET
           END-PERFORM
           CLOSE MOVES
           STOP RUN.
