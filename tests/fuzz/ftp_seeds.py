"""Replies, listings and names from which the FTP fuzzer starts, in the form that ftp_fuzzer.cpp describes."""

(AUTO_DETECT, CHAMELEON, PC_TCP, IBM_PC, IBM_VM, KA9Q, NCSA, SI_NT, SUPER_TCP, EXOS, UNIX, VMS_MULTINET, VMS_UCX,
 WIN_QVT, WINDOWS_NT, SOLARIS, SOFTWARE_INNOVATIONS, OS2, IBM_MVS, ON_NET, CORVALENTA_VMS) = range(21)

LISTINGS = {
    (AUTO_DETECT, SI_NT, EXOS, UNIX, SOLARIS, WINDOWS_NT):
        "drwxr-xr-x 2 ann staff 512 Jan  2 10:00 ../up/\r\nlrwxrwxrwx 1 ann staff 7 Jan 2 1995  bin -> usr/bin\r\n"
        " 4711 -rw-r--r-- 1 ann staff 9 1995-01-02 10:00 C:\\boot.ini\r\n",
    (CHAMELEON, NCSA, SUPER_TCP, ON_NET, IBM_PC, WIN_QVT):
        ".. <DIR>\nold\\ <dir>\n 0  DIR  PUB\nNUL.TXT  12  01-02-95\n",
    (PC_TCP,): "<dir>                     pub   Mon Jan 02\n      1200         readme.txt   Mon Jan 02\n",
    (IBM_VM,): "PROFILE  EXEC      V  17  3\nA B\n",
    (KA9Q,): "pub/                    10:00  1/02/95   readme.txt      1,200\n3 files. Disk size 2,000 bytes.\n",
    (VMS_MULTINET, VMS_UCX, CORVALENTA_VMS): "LOGIN.COM;3    2  1-JAN-1995\n SUB.DIR;1\t1\nSUB.DIR;1\n",
    (WINDOWS_NT,): "01-02-95  10:00AM       <DIR>          my docs\r\n01-02-1995  10:00PM     1,200 read  me.txt\r\n",
    (SOFTWARE_INNOVATIONS,): "d".ljust(51) + "pub\n" + "-".ljust(52) + "readme.txt\n",
    (OS2,): "README   TXT   1200  01-02-95\nPUB          <DIR>\n",
    (IBM_MVS,): "Volume Unit Dsorg Dsname\nVOL001 3390  PO  SOURCE.LIB\nVOL001 3390  PS  NOTES\n",
}

REPLIES = {
    AUTO_DETECT: "214-PC FTP server\r\n  MKD RMD RNFR DELE\r\n999 inside\r\n214 End\r\0\n215 UNIX\r\n550 %s\r\n",
    EXOS: "220 (EXOS server)\r\0" + "331 long".ljust(80) + "\r\n",
    UNIX: '257 "/usr/local/share/a ""quoted"" name" is current\r\n257 "D:\\Program Files\\Long Directory\\Sub"\r\n',
    VMS_UCX: '257 "DISK:[USERS.ENGINEERING.SMITH.MAIL]"\r\n',
}

# With the number of local names that are taken.
NAMES = (("..\\..\\x.exe", 0), ("com1 .txt;3", 1), (".. ", 0), ("a long name.tar.gz", 120), ("n" * 254 + ".ext", 2))


def seeds():
    for number, (host_types, listing) in enumerate(LISTINGS.items()):
        for host_type in host_types:
            yield f"listing-{number}-{host_type}", bytes([host_type, 0]) + listing.encode()
    for host_type, replies in REPLIES.items():
        yield f"replies-{host_type}", bytes([host_type, 0]) + replies.encode()
    for number, (name, taken) in enumerate(NAMES):
        yield f"name-{number}", bytes([UNIX, taken]) + name.encode()
