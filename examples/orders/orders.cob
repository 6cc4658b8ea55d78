      * Takes orders on the panel of orders.panels. It works out the
      * amounts as the user types, and prints each order that is saved.
      * Its menu and its toolbar save, put the amount to pay on the
      * clipboard, or end.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. orders.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "function-codes.cpy".
       COPY "ORDER.cpy".
       COPY "file-block.cpy".
       01  SESSION-RESULT          PIC S9(4) COMP-5.
       01  CLIPBOARD-BLOCK.
           05  CLIPBOARD-RESULT    PIC S9(4) COMP-5.
           05  FILLER              PIC 9(4) COMP-5 VALUE 10.
           05  FILLER              PIC 9(4) COMP-5 VALUE 0.
           05  FILLER              PIC 9(4) COMP-5 VALUE 0.
           05  FILLER              PIC 9(4) COMP-5 VALUE 15.
           05  CLIPBOARD-LENGTH    PIC 9(4) COMP-5 VALUE 15.
           05  CLIPBOARD-TEXT      PIC X(15).
       01  MENU-ITEMS.
           05  MENU-ITEM           PIC S9(4) COMP-5.
               88  MENU-SAVE            VALUE 10.
               88  MENU-COPY-TO-PAY     VALUE 11.
               88  MENU-CLOSE           VALUE 12.
      * The toolbar's buttons come back as the keys F2, F3 and F4.
       01  TOOLBAR-KEYS.
           05  TOOLBAR-KEY         PIC S9(4) COMP-5.
               88  TOOLBAR-SAVE         VALUE 316.
               88  TOOLBAR-COPY-TO-PAY  VALUE 317.
       01  FINISHED                PIC X VALUE "N".
           88  USER-IS-DONE             VALUE "Y".

       01  L                       PIC 99.

       01  ORDER-NUMBER            PIC 9(4) VALUE 1000.
       01  SHOWN-QUANTITY          PIC ZZ9.
       01  SHOWN-PRICE             PIC Z,ZZ9.99.
       01  SHOWN-AMOUNT            PIC ----,---,--9.99.

       PROCEDURE DIVISION.
           PERFORM OPEN-PANEL
           PERFORM UNTIL USER-IS-DONE
               PERFORM CONVERSE
               PERFORM ADD-UP
               EVALUATE TRUE
                   WHEN ORDER-KEY-ENTER
                       PERFORM SAVE-ORDER
                   WHEN ORDER-KEY-ESCAPE OR ORDER-CLOSE-REQUEST
                       SET USER-IS-DONE TO TRUE
                   WHEN ORDER-MENU-SELECTED
                       PERFORM MENU-CHOICE
                   WHEN ORDER-TOOLBAR-KEY
                       PERFORM TOOLBAR-CHOICE
               END-EVALUATE
           END-PERFORM
           CALL "pld" USING FC-END-SESSION SESSION-RESULT
           STOP RUN RETURNING 0.

      * Low values let the panel give the fields their own first values.
       OPEN-PANEL.
           MOVE LOW-VALUES TO ORDER-VALUES
           ACCEPT DELIVERY FROM DATE YYYYMMDD
           MOVE "orders.pan" TO FILE-NAME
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

       MENU-CHOICE.
           MOVE ORDER-EVENT-VALUE TO MENU-ITEM
           EVALUATE TRUE
               WHEN MENU-SAVE
                   PERFORM SAVE-ORDER
               WHEN MENU-COPY-TO-PAY
                   MOVE TO-PAY TO SHOWN-AMOUNT
                   MOVE FUNCTION TRIM (SHOWN-AMOUNT) TO CLIPBOARD-TEXT
                   MOVE FUNCTION LENGTH (FUNCTION TRIM (SHOWN-AMOUNT))
                       TO CLIPBOARD-LENGTH
                   CALL "pld" USING FC-COPY-TO-CLIPBOARD CLIPBOARD-BLOCK
                   MOVE "The amount to pay is on the clipboard."
                       TO STATUS-TEXT
               WHEN MENU-CLOSE
                   SET USER-IS-DONE TO TRUE
           END-EVALUATE.

       TOOLBAR-CHOICE.
           MOVE ORDER-EVENT-VALUE TO TOOLBAR-KEY
           EVALUATE TRUE
               WHEN TOOLBAR-SAVE
                   SET MENU-SAVE TO TRUE
               WHEN TOOLBAR-COPY-TO-PAY
                   SET MENU-COPY-TO-PAY TO TRUE
               WHEN OTHER
                   SET MENU-CLOSE TO TRUE
           END-EVALUATE
           MOVE MENU-ITEM TO ORDER-EVENT-VALUE
           PERFORM MENU-CHOICE.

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
