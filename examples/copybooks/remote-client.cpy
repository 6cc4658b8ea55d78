      * The records of a client of tslsrv32.dll: docs/remote-calls.md.
      * CALL "RemoteProgram" USING RPC-BLOCK item-1 item-2 ...
       01  RPC-BLOCK.
           05  RPC-PROGRAM-NAME        PIC X(80).
           05  FILLER                  PIC X(4).
           05  RPC-ARG-COUNT           PIC 9(4).
           05  RPC-ARG-SIZE            PIC 9(8) OCCURS 20.

      * CALL "RemoteCopy" USING RPC-COPY
       01  RPC-COPY.
           05  RPC-COPY-RESULT         PIC 9(4).
           05  RPC-COPY-SERVER         PIC X(80).
           05  RPC-COPY-LOCAL-FILE     PIC X(128).
           05  RPC-COPY-SERVER-FILE    PIC X(128).
           05  RPC-COPY-DIRECTION      PIC X.
               88  RPC-COPY-GET        VALUE "I".
               88  RPC-COPY-SEND       VALUE "O".
           05  RPC-COPY-IS-TEXT        PIC X.

      * CALL "VersionCheck" USING RPC-CHECK
       01  RPC-CHECK.
           05  RPC-CHECK-RESULT        PIC 9(4).
           05  RPC-CHECK-SERVER        PIC X(80).
           05  RPC-CHECK-FILE          PIC X(128).
           05  RPC-CHECK-NEEDS-UPDATE  PIC X.
           05  RPC-CHECK-LOCAL-PATH    PIC X(128).
           05  RPC-CHECK-SERVER-PATH   PIC X(128).

      * The descriptor form, which RemoteCommand, IntSetPrgServer and
      * the CGI entries of a server require:
      * CALL "RemoteCommand" USING BY CONTENT "RMTCMD"
      *     BY VALUE RPC-DESC-COUNT BY REFERENCE RPC-DESCRIPTORS
      * Each descriptor holds an item's 32-bit address and its length:
      * SET RPC-ITEM-POINTER TO ADDRESS OF item
      * MOVE RPC-ITEM-ADDRESS TO RPC-DESC-ADDRESS (n)
      * MOVE LENGTH OF item TO RPC-DESC-LENGTH (n)
       01  RPC-ITEM-POINTER            USAGE POINTER.
       01  RPC-ITEM-ADDRESS            REDEFINES RPC-ITEM-POINTER
                                       PIC X(4).
       01  RPC-DESC-COUNT              USAGE BINARY-SHORT UNSIGNED.
       01  RPC-DESCRIPTORS.
           05  RPC-DESCRIPTOR          OCCURS 30.
               10  RPC-DESC-ADDRESS    PIC X(4).
               10  RPC-DESC-LENGTH     USAGE BINARY-LONG UNSIGNED.
               10  FILLER              PIC X(8).

      * The five items of RemoteCommand, each with a descriptor.
       01  RPC-COMMAND.
           05  RPC-CMD-RESULT          PIC 9(4).
           05  RPC-CMD-SERVER          PIC X(80).
           05  RPC-CMD-DIRECTORY       PIC X(249).
           05  RPC-CMD-LINE            PIC X(249).
           05  RPC-CMD-WAIT            PIC X.
               88  RPC-CMD-WAITS       VALUE "Y".
