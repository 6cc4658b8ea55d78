      * A program written for a character screen shows its screens
      * through the form printer, in redirect mode, while a person
      * types at them: levels saved and restored, control and cancel
      * keys, a list scrolled past the rows that its two buffers hold,
      * and a message read from the message file.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. screens-with-typist.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "function-codes.cpy".
       COPY "printer-blocks.cpy".
       01  REDIRECT-BLOCK          PIC X(2) VALUE LOW-VALUES.
      * Fifty 32-bit addresses; LOW-VALUES is a parameter not given.
      * An address is moved in through ITEM-ADDRESS, since the host's
      * translator may give a pointer more bytes.
       01  SCREEN-PARAMETERS       VALUE LOW-VALUES.
           05  SCREEN-PARAMETER    PIC X(4) OCCURS 50.
       01  ITEM-POINTER            USAGE POINTER.
       01  ITEM-ADDRESS            REDEFINES ITEM-POINTER PIC X(4).
       01  COMMAND-TEXT            PIC X(3).
       01  EXPECTED                PIC X(3).
       01  SCREEN-NAME             PIC X(4).
       01  PANEL-FILE              PIC X(80) VALUE "screens.pan".
       01  MAIN-VALUES             PIC X(40) VALUE "old".
       01  DETAIL-VALUES           PIC X(40) VALUE SPACES.
       01  RETURN-KEY              PIC S9(4) COMP-5.
       01  CONTROL-KEYS.
           05  FILLER              PIC S9(4) COMP-5 VALUE 316.
           05  FILLER              PIC S9(4) COMP-5 VALUE 0.
       01  CANCEL-KEYS.
           05  FILLER              PIC S9(4) COMP-5 VALUE 316.
           05  FILLER              PIC S9(4) COMP-5 VALUE 0.
       01  EVERY-KEY.
           05  FILLER              PIC S9(4) COMP-5 VALUE 513.
           05  FILLER              PIC S9(4) COMP-5 VALUE 0.
       01  FIRST-ROWS              PIC X(12) VALUE "r000r001r002".
       01  SECOND-ROWS             PIC X(12) VALUE "r003r004r005".
       01  SCROLL-BLOCK.
           05  FILLER              PIC X(4) VALUE LOW-VALUES.
           05  SCROLLED-GROUP      PIC S9(4) COMP-5 VALUE 0.
           05  SCROLL-MARK         PIC X VALUE SPACE.
           05  FILLER              PIC X VALUE LOW-VALUE.
           05  LIST-LENGTH         PIC S9(9) COMP-5 VALUE 80.
           05  BUFFERED-OFFSET     PIC S9(9) COMP-5 VALUE 0.
           05  SHOWN-OFFSET        PIC S9(9) COMP-5 VALUE 0.
           05  FIRST-BUFFER        PIC X(4).
           05  FIRST-LENGTH        PIC S9(9) COMP-5 VALUE 12.
           05  SECOND-BUFFER       PIC X(4).
           05  SECOND-LENGTH       PIC S9(9) COMP-5 VALUE 12.
       01  MESSAGE-REQUEST.
           05  FILLER              PIC X(4) VALUE "zzzm".
           05  MESSAGE-NUMBER      PIC S9(4) COMP-5.
           05  MESSAGE-LENGTH      PIC S9(4) COMP-5.
           05  MESSAGE-TEXT        PIC X(80).
       01  MESSAGE-CHOICE          PIC S9(4) COMP-5.
       01  BOX-TEXT                PIC X(80).
       01  WINDOW-TITLE            PIC X(20).
       01  SEEN                    PIC S9(9) COMP-5.
       01  WANTED                  PIC S9(9) COMP-5.
       01  FAILURES                PIC 9(2) VALUE 0.

       PROCEDURE DIVISION.
           CALL STATIC "userarrives"
           CALL "VMT" USING PR-INITIALISE PI-BLOCK
           CALL "VMT" USING PR-REDIRECT REDIRECT-BLOCK
           IF PI-RESULT NOT = 0
               DISPLAY "The printer's runtime is not bound"
               ADD 1 TO FAILURES
           END-IF

           PERFORM LEVELS
           PERFORM KEY-LISTS
           PERFORM SCROLLED-LIST
           PERFORM MESSAGES

           MOVE "end" TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER
           MOVE Z"Main screen" TO WINDOW-TITLE
           MOVE 0 TO WANTED
           PERFORM CHECK-WINDOW
           CALL "VMT" USING PR-END-REDIRECT REDIRECT-BLOCK
           CALL STATIC "userleaves"

           MOVE FAILURES TO RETURN-CODE
           STOP RUN.

      * "beg", "co", "sav", "co", "res", "end": each level a window.
       LEVELS.
           SET ITEM-POINTER TO ADDRESS OF PANEL-FILE
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(15)
           MOVE "beg" TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER
           MOVE LOW-VALUES TO SCREEN-PARAMETER(15)

           MOVE "MAIN" TO SCREEN-NAME
           PERFORM GIVE-SCREEN
           SET ITEM-POINTER TO ADDRESS OF MAIN-VALUES
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(3)
           CALL STATIC "usertypes" USING
               BY CONTENT Z"{Backspace}{Backspace}{Backspace}abc{Enter}"
           MOVE "co " TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER
           IF RETURN-KEY NOT = 13 OR MAIN-VALUES NOT = "abc"
               DISPLAY "The first screen left " RETURN-KEY " and "
                   MAIN-VALUES
               ADD 1 TO FAILURES
           END-IF
           MOVE Z"Main screen" TO WINDOW-TITLE
           MOVE 1 TO WANTED
           PERFORM CHECK-WINDOW

      *    The first level came without "sav": this is ignored.
           MOVE "res" TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER
           PERFORM CHECK-WINDOW

           MOVE "sav" TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER
           MOVE "DTL " TO SCREEN-NAME
           SET ITEM-POINTER TO ADDRESS OF DETAIL-VALUES
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(3)
           CALL STATIC "usertypes" USING BY CONTENT Z"xy{Enter}"
           MOVE "co " TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER
           IF RETURN-KEY NOT = 13 OR DETAIL-VALUES NOT = "xy"
               DISPLAY "The second screen left " RETURN-KEY " and "
                   DETAIL-VALUES
               ADD 1 TO FAILURES
           END-IF
           MOVE Z"Detail" TO WINDOW-TITLE
           PERFORM CHECK-WINDOW
           MOVE Z"Main screen" TO WINDOW-TITLE
           PERFORM CHECK-WINDOW

           MOVE "res" TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER
           MOVE Z"Detail" TO WINDOW-TITLE
           MOVE 0 TO WANTED
           PERFORM CHECK-WINDOW
           MOVE Z"Main screen" TO WINDOW-TITLE
           MOVE 1 TO WANTED
           PERFORM CHECK-WINDOW
           IF MAIN-VALUES NOT = "abc"
               DISPLAY "The lower level's values became " MAIN-VALUES
               ADD 1 TO FAILURES
           END-IF.

      * A cancel key returns without the input; the lists hold for
      * their call only; 513 stands for every key.
       KEY-LISTS.
           MOVE "MAIN" TO SCREEN-NAME
           MOVE "old" TO MAIN-VALUES
           SET ITEM-POINTER TO ADDRESS OF MAIN-VALUES
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(3)
           SET ITEM-POINTER TO ADDRESS OF CONTROL-KEYS
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(9)
           SET ITEM-POINTER TO ADDRESS OF CANCEL-KEYS
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(37)
           CALL STATIC "usertypes" USING BY CONTENT Z"new{Enter}{F2}"
           MOVE "co " TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER
           IF RETURN-KEY NOT = 316 OR MAIN-VALUES NOT = "old"
               DISPLAY "The cancel key left " RETURN-KEY " and "
                   MAIN-VALUES
               ADD 1 TO FAILURES
           END-IF

           MOVE LOW-VALUES TO SCREEN-PARAMETER(9)
           MOVE LOW-VALUES TO SCREEN-PARAMETER(37)
           CALL STATIC "usertypes" USING BY CONTENT Z"{Enter}"
           PERFORM CALL-ADAPTER
           IF RETURN-KEY NOT = 13
               DISPLAY "Without the lists Enter gave " RETURN-KEY
               ADD 1 TO FAILURES
           END-IF

           SET ITEM-POINTER TO ADDRESS OF EVERY-KEY
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(9)
           CALL STATIC "usertypes" USING BY CONTENT Z"{F5}"
           PERFORM CALL-ADAPTER
           IF RETURN-KEY NOT = 319
               DISPLAY "With every key F5 gave " RETURN-KEY
               ADD 1 TO FAILURES
           END-IF
           MOVE LOW-VALUES TO SCREEN-PARAMETER(9).

      * Six rows are held, three shown: going down past the sixth asks
      * the program for rows from the fifth on.
       SCROLLED-LIST.
           MOVE "sav" TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER
           MOVE "LIST" TO SCREEN-NAME
           MOVE LOW-VALUES TO SCREEN-PARAMETER(3)
           SET ITEM-POINTER TO ADDRESS OF FIRST-ROWS
           MOVE ITEM-ADDRESS TO FIRST-BUFFER
           SET ITEM-POINTER TO ADDRESS OF SECOND-ROWS
           MOVE ITEM-ADDRESS TO SECOND-BUFFER
           SET ITEM-POINTER TO ADDRESS OF SCROLL-BLOCK
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(44)
           CALL STATIC "usertypes" USING BY CONTENT
               Z"{Down}{Down}{Down}{Down}{Down}{Down}"
           MOVE "co " TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER
           IF RETURN-KEY NOT = 0 OR SCROLL-MARK NOT = "D"
              OR BUFFERED-OFFSET + SHOWN-OFFSET NOT = 16
               DISPLAY "The list ended with " RETURN-KEY " "
                   SCROLL-MARK " at " BUFFERED-OFFSET "+" SHOWN-OFFSET
               ADD 1 TO FAILURES
           END-IF
           MOVE LOW-VALUES TO SCREEN-PARAMETER(44)
           MOVE "res" TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER.

      * Without a screen, the message request is answered from the
      * message file; with one, its message is shown over it.
       MESSAGES.
           MOVE "MAIN" TO SCREEN-NAME
           PERFORM GIVE-SCREEN
           SET ITEM-POINTER TO ADDRESS OF MAIN-VALUES
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(3)
           MOVE 12 TO MESSAGE-CHOICE
           SET ITEM-POINTER TO ADDRESS OF MESSAGE-CHOICE
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(24)
           CALL STATIC "usertypes" USING BY CONTENT Z"{Message}{Enter}"
           MOVE "co " TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER
           CALL STATIC "userread" USING BOX-TEXT
           IF BOX-TEXT NOT = "Customer not known"
               DISPLAY "The message box said " BOX-TEXT
               ADD 1 TO FAILURES
           END-IF
           MOVE LOW-VALUES TO SCREEN-PARAMETER(24)

           MOVE LOW-VALUES TO SCREEN-PARAMETER(2)
           SET ITEM-POINTER TO ADDRESS OF MESSAGE-REQUEST
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(27)
           MOVE 12 TO MESSAGE-NUMBER
           MOVE "co " TO COMMAND-TEXT EXPECTED
           PERFORM CALL-ADAPTER
           IF MESSAGE-LENGTH NOT = 18
              OR MESSAGE-TEXT NOT = "Customer not known"
               DISPLAY "Message 12 is " MESSAGE-LENGTH " " MESSAGE-TEXT
               ADD 1 TO FAILURES
           END-IF
           MOVE 7 TO MESSAGE-NUMBER
           PERFORM CALL-ADAPTER
           IF MESSAGE-TEXT NOT = "message 007 not found"
               DISPLAY "Message 7 is " MESSAGE-TEXT
               ADD 1 TO FAILURES
           END-IF
           MOVE LOW-VALUES TO SCREEN-PARAMETER(27).

       GIVE-SCREEN.
           SET ITEM-POINTER TO ADDRESS OF SCREEN-NAME
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(2)
           SET ITEM-POINTER TO ADDRESS OF RETURN-KEY
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(10).

       CALL-ADAPTER.
           MOVE -1 TO RETURN-KEY
           SET ITEM-POINTER TO ADDRESS OF COMMAND-TEXT
           MOVE ITEM-ADDRESS TO SCREEN-PARAMETER(1)
           CALL "VMT" USING FC-CALL-SCREEN-ADAPTER SCREEN-PARAMETERS
           IF COMMAND-TEXT NOT = EXPECTED
               DISPLAY "Expected " EXPECTED " but found " COMMAND-TEXT
               ADD 1 TO FAILURES
           END-IF.

       CHECK-WINDOW.
           CALL STATIC "usersees" USING WINDOW-TITLE SEEN
           IF SEEN NOT = WANTED
               DISPLAY "The window " WINDOW-TITLE " is shown: " SEEN
               ADD 1 TO FAILURES
           END-IF.
