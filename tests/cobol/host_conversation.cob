      * Connects, sends and receives through zlwsoc32.dll, and reads
      * its connection entry. The program plays the host as well, with
      * the socket calls.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. host-conversation.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  RESULT              PIC S9(9) COMP-5.
       01  STEP-NAME           PIC X(20).
       01  POINT-FLAGS         PIC X(4).
           88  POINT-IS-TELNET VALUE "0".
           88  POINT-IS-ETX    VALUE "1".
       01  HOST-TEXT           PIC X(256) VALUE Z"127.0.0.1".
       01  PORT-TEXT.
           05  PORT-DIGITS     PIC 9(5).
           05  FILLER          PIC X VALUE LOW-VALUE.
       01  PORT-NUMBER         PIC S9(9) COMP-5 VALUE 21000.
       01  LISTENER            PIC S9(9) COMP-5 VALUE 0.
       01  CLIENT              PIC S9(9) COMP-5.
       01  REQUEST             PIC X(7) VALUE "BALANCE".
       01  ETX-REPLY           PIC X(6) VALUE "42.50" & X"03".
       01  HEADED-REPLY        PIC X(6) VALUE X"0600" & "DONE".
       01  BUFFER              PIC X(80).
       01  MESSAGE-SIZE        PIC S9(9) COMP-5.
       01  TASK-KEY            PIC S9(9) COMP-5 VALUE -2.
       01  ENTRY-ADDRESS       USAGE POINTER.
       01  ENTRY-NUMBER        REDEFINES ENTRY-ADDRESS PIC 9(9) COMP-5.
       01  ENTRY-SIZE          PIC 9(4) COMP-5.

       LINKAGE SECTION.
       COPY "socket-messaging.cpy".

       PROCEDURE DIVISION.
           PERFORM LISTEN-ON-A-FREE-PORT
           PERFORM CONNECT-TO-HOST
           PERFORM READ-THE-ENTRY
           PERFORM SEND-REQUEST
           PERFORM RECEIVE-ETX-REPLY
           PERFORM RECEIVE-HEADED-REPLY
           CALL STATIC "TERM_DATACOMM" USING OMITTED
           CALL STATIC "TERM_POINT"
           CALL STATIC "GetCWICount" RETURNING RESULT
           IF RESULT NOT = 0 PERFORM FAIL END-IF
           STOP RUN.

       LISTEN-ON-A-FREE-PORT.
           CALL STATIC "InitWinsock" RETURNING RESULT
           PERFORM UNTIL LISTENER NOT = 0 OR PORT-NUMBER > 22000
               ADD 1 TO PORT-NUMBER
               CALL STATIC "InitServer" USING BY VALUE PORT-NUMBER
                   RETURNING LISTENER
           END-PERFORM.

       CONNECT-TO-HOST.
           MOVE "connect" TO STEP-NAME
           MOVE PORT-NUMBER TO PORT-DIGITS
           SET POINT-IS-ETX TO TRUE
           CALL STATIC "INIT_POINT"
               USING OMITTED OMITTED POINT-FLAGS PORT-TEXT HOST-TEXT
           CALL STATIC "INIT_DATACOMM" USING PORT-TEXT HOST-TEXT
               RETURNING RESULT
           IF RESULT NOT = 0 PERFORM FAIL END-IF
           CALL STATIC "AcceptSocketConnection" USING BY VALUE LISTENER
               RETURNING CLIENT.

      * An ETX point keeps the port first and the host second.
       READ-THE-ENTRY.
           MOVE "read the entry" TO STEP-NAME
           MOVE 0 TO ENTRY-NUMBER
           CALL STATIC "LockCWIEntryByTask" USING BY VALUE TASK-KEY
               RETURNING ENTRY-NUMBER
           IF ENTRY-NUMBER = 0 PERFORM FAIL END-IF
           SET ADDRESS OF CWI-ENTRY TO ENTRY-ADDRESS
           MOVE LENGTH OF CWI-ENTRY TO ENTRY-SIZE
           IF ENTRY-SIZE NOT = 1144 OR NOT CWI-ETX
                   OR CWI-TASK NOT = 4294967294 OR CWI-SOCKET = 0
                   OR CWI-PORT (1:6) NOT = PORT-TEXT
                   OR CWI-HOST (1:10) NOT = HOST-TEXT (1:10)
                   OR CWI-STATION-IDENT (1:1) NOT = LOW-VALUE
                   OR CWI-MESSAGE-MEMORY (1) NOT = 0
               PERFORM FAIL
           END-IF
           CALL STATIC "ReleaseCWIEntry".

       SEND-REQUEST.
           MOVE "send" TO STEP-NAME
           MOVE LENGTH OF REQUEST TO MESSAGE-SIZE
           CALL STATIC "SEND_MESSAGE" USING OMITTED REQUEST MESSAGE-SIZE
               RETURNING RESULT
           IF RESULT NOT = 0 PERFORM FAIL END-IF
           CALL STATIC "PeekSocketMessage" USING BY VALUE CLIENT
               BY REFERENCE BUFFER BY VALUE MESSAGE-SIZE
               RETURNING RESULT
           IF BUFFER NOT = REQUEST PERFORM FAIL END-IF.

       RECEIVE-ETX-REPLY.
           MOVE "receive up to ETX" TO STEP-NAME
           CALL STATIC "SendSocketMessage" USING BY VALUE CLIENT
               BY REFERENCE ETX-REPLY BY VALUE 6
           MOVE LENGTH OF BUFFER TO MESSAGE-SIZE
           PERFORM WITH TEST AFTER UNTIL RESULT NOT = 1
               CALL STATIC "NEXT_MESSAGE"
                   USING OMITTED BUFFER MESSAGE-SIZE RETURNING RESULT
           END-PERFORM
           IF RESULT NOT = 0 OR BUFFER (1:MESSAGE-SIZE) NOT = ETX-REPLY
               PERFORM FAIL
           END-IF.

       RECEIVE-HEADED-REPLY.
           MOVE "receive by length" TO STEP-NAME
           CALL STATIC "SendSocketMessage" USING BY VALUE CLIENT
               BY REFERENCE HEADED-REPLY BY VALUE 6
           MOVE LENGTH OF BUFFER TO MESSAGE-SIZE
           PERFORM WITH TEST AFTER UNTIL RESULT NOT = 1
               CALL STATIC "NextMsgByHdrLength"
                   USING OMITTED BUFFER MESSAGE-SIZE BY VALUE 0 2
                   RETURNING RESULT
           END-PERFORM
           IF RESULT NOT = 0
                   OR BUFFER (1:MESSAGE-SIZE) NOT = HEADED-REPLY
               PERFORM FAIL
           END-IF.

       FAIL.
           DISPLAY "Could not " FUNCTION TRIM (STEP-NAME) ": " RESULT
           STOP RUN RETURNING 1.
