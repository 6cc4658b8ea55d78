      * Compares the lengths of the field block's parts with those that
      * its command line gives, in the order of LENGTHS below; then
      * defines a check box through the block, reads it back by name
      * and reads its text. The return code tells which step failed.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. field-block.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "function-codes.cpy".
       COPY "customer-panel.cpy".
       COPY "field-block.cpy".
       01  EXPECTED.
           05  EXPECTED-LENGTH     PIC 9(5) OCCURS 7.
       01  LENGTHS.
           05  ACTUAL-LENGTH       PIC 9(5) OCCURS 7.
       01  WANTED                  PIC X(200).
       01  I                       PIC 99.

       PROCEDURE DIVISION.
           ACCEPT WANTED FROM COMMAND-LINE
           UNSTRING WANTED DELIMITED BY ALL SPACE
               INTO EXPECTED-LENGTH (1) EXPECTED-LENGTH (2)
                    EXPECTED-LENGTH (3) EXPECTED-LENGTH (4)
                    EXPECTED-LENGTH (5) EXPECTED-LENGTH (6)
                    EXPECTED-LENGTH (7)
           MOVE LENGTH OF FLD-AREA-HEADER TO ACTUAL-LENGTH (1)
           MOVE LENGTH OF FLD-HEAD TO ACTUAL-LENGTH (2)
           MOVE LENGTH OF FLD-LAYOUT TO ACTUAL-LENGTH (3)
           MOVE LENGTH OF FLD-NAME TO ACTUAL-LENGTH (4)
           MOVE LENGTH OF FLD-HELP-PANEL TO ACTUAL-LENGTH (5)
           MOVE LENGTH OF FLD-ATTRIBUTES TO ACTUAL-LENGTH (6)
           COMPUTE ACTUAL-LENGTH (7) =
               LENGTH OF FIELD-DEF-BLOCK - LENGTH OF FLD-TEXTS
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 7
               IF ACTUAL-LENGTH (I) NOT = EXPECTED-LENGTH (I)
                   DISPLAY "Item " I " has " ACTUAL-LENGTH (I)
                           " bytes, not " EXPECTED-LENGTH (I)
                   MOVE I TO RETURN-CODE
                   STOP RUN
               END-IF
           END-PERFORM

      *    Check box 5, "Paid", whose value is Y when set, N when not.
           CALL "kv3local" USING FC-SET-PANEL-DEF PANEL-BLOCK
           MOVE 5 TO FLD-ID
           MOVE 4 TO FLD-ROW
           MOVE 2 TO FLD-COLUMN
           MOVE 1 TO FLD-MAXIMUM-LENGTH FLD-PROGRAM-LENGTH
           MOVE "PAID" TO FLD-NAME
           SET FLD-CHECK-BOX TO TRUE
           MOVE 4 TO FLD-CAPTION-LENGTH
           MOVE 2 TO FLD-DISCRETE-LENGTH
           MOVE 6 TO FLD-TEXTS-LENGTH
           MOVE "PaidYN" TO FLD-TEXTS
           CALL "kv3local" USING FC-SET-FIELD-DEF FIELD-DEF-BLOCK
           IF PANEL-RESULT NOT = 0 OR FLD-RETURN-CODE NOT = 0
               MOVE 10 TO RETURN-CODE
               STOP RUN
           END-IF

      *    By its name, with every text and its length.
           INITIALIZE FLD-AREA-HEADER FLD-LAYOUT
           MOVE 26 TO FLD-HEADER-LENGTH
           MOVE 44 TO FLD-LAYOUT-LENGTH
           MOVE 74 TO FLD-ATTRIBUTES-LENGTH
           MOVE LENGTH OF FLD-TEXTS TO FLD-TEXTS-LENGTH
           MOVE SPACES TO FLD-TEXTS
           MOVE LOW-VALUE TO FLD-CONTROL-TYPE
           CALL "kv3local" USING FC-GET-FIELD-DEF FIELD-DEF-BLOCK
           IF FLD-RETURN-CODE NOT = 0 OR FLD-ID NOT = 5
              OR FLD-ROW NOT = 4 OR FLD-COLUMN NOT = 2
              OR FLD-PROGRAM-LENGTH NOT = 1 OR NOT FLD-CHECK-BOX
              OR FLD-CAPTION-LENGTH NOT = 4
              OR FLD-DISCRETE-LENGTH NOT = 2
              OR FLD-TEXTS (1:6) NOT = "PaidYN"
               DISPLAY "Read back: " FLD-ID " " FLD-ROW " "
                       FLD-COLUMN " " FLD-TEXTS (1:6)
               MOVE 11 TO RETURN-CODE
               STOP RUN
           END-IF

      *    Not set, it reads as its second value, padded to the room.
      *    The get left the length of the texts it gave.
           MOVE LENGTH OF FLD-TEXTS TO FLD-TEXTS-LENGTH
           MOVE 0 TO FLD-CAPTION-LENGTH FLD-DISCRETE-LENGTH
           MOVE 8 TO FLD-VALUE-LENGTH
           MOVE ALL "?" TO FLD-TEXTS (1:8)
           CALL "kv3local" USING FC-READ-FIELD-TEXT FIELD-DEF-BLOCK
           IF FLD-RETURN-CODE NOT = 0 OR FLD-VALUE-LENGTH NOT = 1
              OR FLD-TEXTS (1:8) NOT = "N"
               DISPLAY "Read: " FLD-VALUE-LENGTH " " FLD-TEXTS (1:8)
               MOVE 12 TO RETURN-CODE
               STOP RUN
           END-IF

           CALL "kv3local" USING FC-DELETE-FIELD FIELD-DEF-BLOCK
           CALL "kv3local" USING FC-READ-FIELD-TEXT FIELD-DEF-BLOCK
           IF FLD-RETURN-CODE NOT = 1
               MOVE 13 TO RETURN-CODE
               STOP RUN
           END-IF
           MOVE 0 TO RETURN-CODE
           STOP RUN.
