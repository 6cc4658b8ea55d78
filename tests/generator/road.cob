      * Converses the panel ROAD with the copybook that the generator
      * wrote for it, and checks what the user typed where it arrived.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. road.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "function-codes.cpy".
       COPY "ROAD.cpy".
       COPY "file-block.cpy".
       01  SESSION-RESULT          PIC S9(4) COMP-5.
       01  SHOWN-AMOUNT            PIC -ZZ9.99.
       01  RESULT                  PIC 9 VALUE 0.

       PROCEDURE DIVISION.
           MOVE LOW-VALUES TO ROAD-VALUES
           MOVE "road.pan" TO FILE-NAME
           CALL "pld" USING FC-OPEN-FILE FILE-BLOCK
           SET ROAD-OPEN-WINDOW TO TRUE
           CALL "pld" USING FC-CONVERSE-PANEL ROAD-BLOCK
           MOVE AMOUNT TO SHOWN-AMOUNT
           DISPLAY "key " ROAD-KEY " customer " CUSTOMER
               " amount " SHOWN-AMOUNT " delivery " DELIVERY
               " ship by " SHIP-BY
           DISPLAY "rows " ARTICLE (1) QUANTITY (1) ARTICLE (2)
               QUANTITY (2) ARTICLE (3) QUANTITY (3)
           IF ROAD-RETURN-CODE NOT = 0 OR NOT ROAD-KEY-ENTER
              OR CUSTOMER NOT = "Harbour Joinery"
              OR AMOUNT NOT = -12.5 OR DELIVERY NOT = 20270115
              OR SHIP-BY NOT = "A"
              OR ARTICLE (1) NOT = "Nut" OR QUANTITY (1) NOT = 3
              OR ARTICLE (2) NOT = "Bolt" OR QUANTITY (2) NOT = 17
              OR ARTICLE (3) NOT = SPACES OR QUANTITY (3) NOT = 0
              OR ROAD-VALUES-LENGTH NOT = LENGTH OF ROAD-VALUES
              OR ROAD-STATES-LENGTH NOT = LENGTH OF ROAD-STATES
               MOVE 1 TO RESULT
           END-IF
           CALL "pld" USING FC-END-SESSION SESSION-RESULT
           STOP RUN RETURNING RESULT.
