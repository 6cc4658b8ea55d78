      * The items of a server of tslsrv32.dll: docs/remote-calls.md.
       01  SVR-START-ARGUMENT          PIC X(80).
       01  SVR-CLIENT-ADDRESS          PIC X(15).
       01  SVR-PROGRAM-NAME            PIC X(80).
       01  SVR-DATA                    PIC X(60000).
       01  SVR-ARG-INFO.
           05  SVR-ARG-COUNT           PIC 9(8).
           05  FILLER OCCURS 20.
               10  SVR-ARG-NUMBER      PIC 9(8).
               10  SVR-ARG-SIZE        PIC 9(8).
