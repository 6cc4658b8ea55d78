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
