      * Takes orders on the panel of orders.panels. It works out the
      * amounts as the user types, and prints each order that is saved.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. orders.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "function-codes.cpy".
       COPY "ORDER.cpy".
       01  FILE-BLOCK.
           05  FILE-RESULT         PIC S9(4) COMP-5.
           05  FILLER              PIC S9(4) COMP-5 VALUE 10.
           05  FILLER              PIC S9(4) COMP-5 VALUE 0.
           05  FILLER              PIC S9(4) COMP-5 VALUE 2.
           05  FILLER              PIC S9(4) COMP-5 VALUE 80.
           05  FILLER              PIC S9(4) COMP-5 VALUE 80.
           05  FILE-ACCESS         PIC X VALUE LOW-VALUE.
           05  FILE-LOCKING        PIC X VALUE LOW-VALUE.
           05  FILE-NAME           PIC X(80) VALUE "orders.pan".
       01  SESSION-RESULT          PIC S9(4) COMP-5.
       01  L                       PIC 99.

       01  ORDER-NUMBER            PIC 9(4) VALUE 1000.
       01  SHOWN-QUANTITY          PIC ZZ9.
       01  SHOWN-PRICE             PIC Z,ZZ9.99.
       01  SHOWN-AMOUNT            PIC ----,---,--9.99.

       PROCEDURE DIVISION.
           PERFORM OPEN-PANEL
           PERFORM UNTIL ORDER-KEY-ESCAPE OR ORDER-CLOSE-REQUEST
               PERFORM CONVERSE
               PERFORM ADD-UP
               IF ORDER-KEY-ENTER
                   PERFORM SAVE-ORDER
               END-IF
           END-PERFORM
           CALL "pld" USING FC-END-SESSION SESSION-RESULT
           STOP RUN RETURNING 0.

      * Low values let the panel give the fields their own first values.
       OPEN-PANEL.
           MOVE LOW-VALUES TO ORDER-VALUES
           ACCEPT DELIVERY FROM DATE YYYYMMDD
           CALL "pld" USING FC-OPEN-FILE FILE-BLOCK
           SET ORDER-OPEN-WINDOW ORDER-OPEN-ONLY TO TRUE
           PERFORM CONVERSE
           MOVE LOW-VALUES TO ORDER-OPTIONS.

       CONVERSE.
           CALL "pld" USING FC-CONVERSE-PANEL ORDER-BLOCK
           IF ORDER-RETURN-CODE NOT = 0
               DISPLAY "The panel cannot be shown." UPON SYSERR
               STOP RUN RETURNING 1
           END-IF.

       ADD-UP.
           COMPUTE TO-PAY = 0 - DEPOSIT
           PERFORM VARYING L FROM 1 BY 1 UNTIL L > 20
               COMPUTE AMOUNT (L) = QUANTITY (L) * PRICE (L)
               ADD AMOUNT (L) TO TO-PAY
           END-PERFORM.

       SAVE-ORDER.
           ADD 1 TO ORDER-NUMBER
           DISPLAY "Order " ORDER-NUMBER " for "
               FUNCTION TRIM (CUSTOMER)
           DISPLAY "  delivery " DELIVERY ", ship by " SHIP-BY
               ", insured " INSURED ", payment " FUNCTION TRIM (PAYMENT)
           PERFORM VARYING L FROM 1 BY 1 UNTIL L > 20
               IF QUANTITY (L) > 0
                   PERFORM PRINT-LINE
               END-IF
           END-PERFORM
           MOVE DEPOSIT TO SHOWN-AMOUNT
           DISPLAY "  deposit                              "
               SHOWN-AMOUNT
           MOVE TO-PAY TO SHOWN-AMOUNT
           DISPLAY "  to pay                               "
               SHOWN-AMOUNT
           STRING "Order " ORDER-NUMBER " is saved."
               DELIMITED BY SIZE INTO STATUS-TEXT.

       PRINT-LINE.
           MOVE QUANTITY (L) TO SHOWN-QUANTITY
           MOVE PRICE (L) TO SHOWN-PRICE
           MOVE AMOUNT (L) TO SHOWN-AMOUNT
           DISPLAY "  " ARTICLE (L) SHOWN-QUANTITY " x" SHOWN-PRICE
               SHOWN-AMOUNT.
