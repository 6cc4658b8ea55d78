      * The connection entry of zlwsoc32.dll: docs/socket-messaging.md.
      * COPY it into the LINKAGE SECTION, and SET ITS ADDRESS to what
      * LockCWIEntryByTask answers. The address holds until the next
      * add or delete. Handles are 32-bit numbers, whatever size the
      * compiler gives a POINTER.
       01  CWI-ENTRY.
           05  CWI-TASK                PIC 9(9) COMP-5.
           05  CWI-SOCKET              PIC 9(9) COMP-5.
           05  FILLER                  PIC 9(9) COMP-5.
           05  CWI-HOST                PIC X(256).
           05  CWI-STATION-IDENT       PIC X(256).
           05  CWI-PORT                PIC X(256).
           05  CWI-MODE                PIC 9(9) COMP-5.
               88  CWI-TELNET          VALUE 1.
               88  CWI-ETX             VALUE 2.
           05  CWI-QUEUE.
               10  CWI-MESSAGE-MEMORY  PIC 9(9) COMP-5 OCCURS 30.
               10  CWI-MESSAGE-SIZE    PIC 9(9) COMP-5 OCCURS 30.
               10  CWI-MESSAGE-IS-FULL PIC 9(9) COMP-5 OCCURS 30.
