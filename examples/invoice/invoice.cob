      * Prints an invoice on the default printer, or on the printer that
      * the command line names. The form is the panel INVOICE of
      * invoice.pan; the figures come from INVOICE-VALUES.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. invoice.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "printer-blocks.cpy".

      * The panel's fields follow the head of the page block, in the
      * order in which the panel names them.
       01  PAGE-BLOCK.
           COPY "print-page.cpy".
           05  INVOICE-VALUES.
               10  INVOICE-NUMBER      PIC 9(6).
               10  CUSTOMER            PIC X(30).
               10  STREET              PIC X(30).
               10  TOWN                PIC X(30).
      *        In the order of the picture DD.MM.YYYY.
               10  ISSUED.
                   15  ISSUED-DAY      PIC 99.
                   15  ISSUED-MONTH    PIC 99.
                   15  ISSUED-YEAR     PIC 9(4).
               10  INVOICE-LINE        OCCURS 3 INDEXED BY L.
                   15  ARTICLE         PIC X(30).
                   15  QUANTITY        PIC 9(3).
                   15  PRICE           PIC 9(5)V99.
                   15  AMOUNT          PIC 9(7)V99.
               10  TOTAL               PIC S9(7)V99.
               10  PAID                PIC X VALUE "N".

       01  PRINTER-NAME            PIC X(256).
       01  TODAY.
           05  TODAY-YEAR          PIC 9(4).
           05  TODAY-MONTH         PIC 99.
           05  TODAY-DAY           PIC 99.

       PROCEDURE DIVISION.
           PERFORM FILL-IN
           PERFORM PRINT-INVOICE
           STOP RUN RETURNING RETURN-CODE.

       FILL-IN.
           MOVE 4711 TO INVOICE-NUMBER
           MOVE "Hardware Company Ltd" TO CUSTOMER
           MOVE "12 Mill Lane" TO STREET
           MOVE "Oakham" TO TOWN
           ACCEPT TODAY FROM DATE YYYYMMDD
           MOVE TODAY-DAY TO ISSUED-DAY
           MOVE TODAY-MONTH TO ISSUED-MONTH
           MOVE TODAY-YEAR TO ISSUED-YEAR
           MOVE "Hinges, brass" TO ARTICLE (1)
           MOVE 12 TO QUANTITY (1)
           MOVE 3.75 TO PRICE (1)
           MOVE "Door handle" TO ARTICLE (2)
           MOVE 4 TO QUANTITY (2)
           MOVE 18.20 TO PRICE (2)
           MOVE "Lock, five lever" TO ARTICLE (3)
           MOVE 1 TO QUANTITY (3)
           MOVE 1249.99 TO PRICE (3)
           MOVE 0 TO TOTAL
           PERFORM VARYING L FROM 1 BY 1 UNTIL L > 3
               COMPUTE AMOUNT (L) = QUANTITY (L) * PRICE (L)
               ADD AMOUNT (L) TO TOTAL
           END-PERFORM.

       PRINT-INVOICE.
      *    The printer's own runtime, with the form's panel file.
           MOVE "b" TO PI-RUNTIME
           MOVE "invoice.pan" TO PI-PANEL-FILE
           CALL "VMT" USING PR-INITIALISE PI-BLOCK
           IF PI-RESULT NOT = 0
               DISPLAY "The panel file could not be opened."
               MOVE 1 TO RETURN-CODE
               EXIT PARAGRAPH
           END-IF
           ACCEPT PRINTER-NAME FROM COMMAND-LINE
           IF PRINTER-NAME = SPACES
               SET PP-DEFAULT-PRINTER TO TRUE
           ELSE
               SET PP-PRINTER-BY-NAME TO TRUE
               MOVE -10 TO PP-RESULT
               MOVE PRINTER-NAME TO PP-DEVICE
           END-IF
           MOVE "Invoice" TO PP-DOCUMENT
           MOVE 1 TO PP-COPIES
           CALL "VMT" USING PR-OPEN-PRINTER PP-BLOCK
           IF PP-RESULT NOT = 0
               DISPLAY "No printer: " PP-RESULT
               MOVE 2 TO RETURN-CODE
               EXIT PARAGRAPH
           END-IF
           MOVE "INVOICE" TO PG-PANEL
           MOVE LENGTH OF INVOICE-VALUES TO PG-VALUES-LENGTH
           CALL "VMT" USING PR-PRINT-PAGE PAGE-BLOCK
           IF PG-RETURN-CODE NOT = 0
               DISPLAY "The page was not printed: " PG-RETURN-CODE
               MOVE 3 TO RETURN-CODE
           END-IF
           CALL "VMT" USING PR-END-JOB PP-BLOCK.
