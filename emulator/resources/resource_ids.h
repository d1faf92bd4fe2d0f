// The names and numbers under which Quelby.dll holds its resources. Every translation of the library keeps them.
// Only macros, because the resource compiler reads this file too.
#pragma once

// Windows ignores letter case in the names of resources.
#define IDI_QUELBY "QuelbyResource"
#define IDR_SESSION_MENU "QuelbyResource"

// Commands of the session window's menu.
#define IDM_NEW 101
#define IDM_PRINT 102
#define IDM_TRANSFER 103
#define IDM_EXIT 104
#define IDM_HELP_CONTENTS 111
#define IDM_HELP_SEARCH 112
#define IDM_HELP_ON_HELP 113
#define IDM_ABOUT 114

// Controls that many dialogs have, beside IDOK and IDCANCEL.
#define IDC_HELP_BUTTON 2000
#define IDC_UNNAMED (-1)

#define IDD_NEW "New"
#define IDC_NEW_SESSIONS_GROUP 1301
#define IDC_NEW_CHOOSE_MODELS 1302
#define IDC_NEW_CHOOSE_PROFILES 1306
#define IDC_NEW_NAME 1310
#define IDC_NEW_ICON 1311
#define IDC_NEW_MODEL_LIST 1312
#define IDC_NEW_CURSOR 1313
#define IDC_NEW_WINDOW 1314
#define IDC_NEW_COLOR 1315
#define IDC_NEW_MAPPING 1316
#define IDC_NEW_COMM 1317
#define IDC_NEW_FONT 1318
#define IDC_NEW_KEYBOARD 1319
#define IDC_NEW_EXTENDED 1320
#define IDC_NEW_SAVE 1322
#define IDC_NEW_RECALL 1323
#define IDC_NEW_MONOCHROME 1324
#define IDC_NEW_PROFILE_GROUP 1325
#define IDC_NEW_CARET 1326
#define IDC_NEW_DELETE 1327

// These two pick the models or profiles of the sessions to create, with the same controls.
#define IDD_MODEL "Model"
#define IDD_PROFILE "Profile"
#define IDC_PICK_CHOSEN 901
#define IDC_PICK_AVAILABLE 905
#define IDC_PICK_ADD 906
#define IDC_PICK_REMOVE 907

// These three name a stored profile or session set, with the same controls. Recall offers no session sets.
#define IDD_SAVE "Save"
#define IDD_RECALL "Recall"
#define IDD_DELETE "Deleteprof"
#define IDC_STORED_SYSTEM_PROFILE 801
#define IDC_STORED_USER_PROFILE 802
#define IDC_STORED_USER_SESSION 803
#define IDC_STORED_NAME 804
#define IDC_STORED_LIST 805

#define IDD_ICON "Icon"
#define IDC_ICON_NAME 1104
#define IDC_ICON_FILE 1105
#define IDC_ICON_X 1106
#define IDC_ICON_Y 1107
#define IDC_ICON_MINIMIZED 1110

#define IDD_WINDOW "Window"
#define IDC_WINDOW_X 504
#define IDC_WINDOW_TITLE 505
#define IDC_WINDOW_Y 506

#define IDD_CURSOR "Cursor"
#define IDC_CURSOR_NAME 404
#define IDC_CURSOR_COLOR 405

#define IDD_MAPPING "Mapping"
#define IDC_MAPPING_FTGETMAP 202
#define IDC_MAPPING_FTPUTMAP 203
#define IDC_MAPPING_KEYBOARD 204
#define IDC_MAPPING_IEMAP 205
#define IDC_MAPPING_PRINTERMAP 206
#define IDC_MAPPING_EIMAP 208
#define IDC_MAPPING_CHARMAP 213
#define IDC_MAPPING_SHOW 219

#define IDD_COMM "Comm"
#define IDC_COMM_PORT 602
#define IDC_COMM_HOST 609

#define IDD_CARET "Caret"
#define IDC_CARET_BLINK 1701
#define IDC_CARET_BLOCK 1702
#define IDC_CARET_ROWCOL 1703

// Black to Highlight are numbered in the order of a profile's colours.
#define IDD_COLOR "Color"
#define IDC_COLOR_NOMIX 121
#define IDC_COLOR_SELECT 122
#define IDC_COLOR_BLACK 123
#define IDC_COLOR_BLUE 124
#define IDC_COLOR_RED 125
#define IDC_COLOR_PINK 126
#define IDC_COLOR_GREEN 127
#define IDC_COLOR_TURQUOISE 128
#define IDC_COLOR_YELLOW 129
#define IDC_COLOR_WHITE 130
#define IDC_COLOR_HIGHLIGHT 131

#define IDD_FONT "Font"
#define IDC_FONT_SELECT 1002
#define IDC_FONT_DISPLAY 1004
#define IDC_FONT_ALTERNATE 1005
#define IDC_FONT_STATUS 1006
#define IDC_FONT_SYMBOL_FILE 1007

#define IDD_KEYBOARD "Keyboard"
#define IDC_KEYBOARD_IGNORE 304
#define IDC_KEYBOARD_NUMLOCK 305
#define IDC_KEYBOARD_BELL 306
#define IDC_KEYBOARD_ALTMODMASK 307
#define IDC_KEYBOARD_CTRLMODMASK 308
#define IDC_KEYBOARD_CHARSET 309

#define IDD_PRINT "Print"
#define IDC_PRINT_TO_FILE 701
#define IDC_PRINT_TO_COMMAND 702
#define IDC_PRINT_COMMAND 706
#define IDC_PRINT_FILE 707

#define IDD_TRANSFER "Transfer"
#define IDC_TRANSFER_ABORT 3
#define IDC_TRANSFER_FILE_TYPE_LABEL 1401
#define IDC_TRANSFER_FILE_TYPE 1402
#define IDC_TRANSFER_DIRECTION_LABEL 1403
#define IDC_TRANSFER_DIRECTION 1404
#define IDC_TRANSFER_POSITION_LABEL 1405
#define IDC_TRANSFER_POSITION 1406
#define IDC_TRANSFER_LINE_CONTROL_LABEL 1407
#define IDC_TRANSFER_LINE_CONTROL 1408
#define IDC_TRANSFER_RECORD_FORMAT_LABEL 1409
#define IDC_TRANSFER_RECORD_FORMAT 1410
#define IDC_TRANSFER_DISK_UNITS_LABEL 1411
#define IDC_TRANSFER_DISK_UNITS 1412
#define IDC_TRANSFER_HOST_APP 1416
#define IDC_TRANSFER_HOST_APP_LABEL 1417
#define IDC_TRANSFER_RECORD_LENGTH 1418
#define IDC_TRANSFER_RECORD_LENGTH_LABEL 1419
#define IDC_TRANSFER_BLOCK_SIZE 1420
#define IDC_TRANSFER_BLOCK_SIZE_LABEL 1421
#define IDC_TRANSFER_DATA_SET_SIZE 1422
#define IDC_TRANSFER_DATA_SET_SIZE_LABEL 1423
#define IDC_TRANSFER_DATA_SET_INCREMENT 1424
#define IDC_TRANSFER_DATA_SET_INCREMENT_LABEL 1425
#define IDC_TRANSFER_STATUS 1427
#define IDC_TRANSFER_LOCAL_FILE 1428
#define IDC_TRANSFER_LOCAL_FILE_LABEL 1429
#define IDC_TRANSFER_HOST_DATA_SET 1430
#define IDC_TRANSFER_HOST_DATA_SET_LABEL 1431
#define IDC_TRANSFER_PASSWORD 1432
#define IDC_TRANSFER_PASSWORD_LABEL 1433
#define IDC_TRANSFER_MAP_FILE 1434
#define IDC_TRANSFER_MAP_FILE_LABEL 1435
#define IDC_TRANSFER_HOST_PARAMETERS 1436
#define IDC_TRANSFER_HOST_PARAMETERS_LABEL 1437

#define IDD_ABOUT "AboutBox"
#define IDC_ABOUT_RULE 501
#define IDC_ABOUT_COMPANY 1800
#define IDC_ABOUT_DESCRIPTION 1801
#define IDC_ABOUT_VERSION 1802
#define IDC_ABOUT_COPYRIGHT 1803
#define IDC_ABOUT_TRADEMARKS 1804

// Strings. The menu commands from IDM_HELP_CONTENTS on also have one each, under the command's number.
#define IDS_ERROR_CAPTION 0
#define IDS_NO_LOCALE_INFORMATION 1
#define IDS_REGISTRY_FAILED 2
#define IDS_RESOURCE_LIBRARY_FAILED 3
#define IDS_SET_LOCALE_FAILED 4
#define IDS_SESSION_KEY_QUERY_FAILED 7
#define IDS_SESSION_KEY_OPEN_FAILED 8
#define IDS_NO_SESSION_KEY 9
#define IDS_PROFILE_QUERY_FAILED 10
#define IDS_PARAMETERS_KEY 11
#define IDS_PROFILES_KEY 12
#define IDS_SESSION_KEY 13
#define IDS_SOCKETS_FAILED 14
#define IDS_BUFFER_POOL_FAILED 16
#define IDS_INITIAL_SESSION_FAILED 17
#define IDS_NETWORK_FAILED 18
#define IDS_NETWORK_DISCONNECTED 19
#define IDS_ADDITIONAL_SESSIONS_FAILED 20
#define IDS_PRINTER_MAP_FAILED 21
#define IDS_DEFAULT_PROFILE_FAILED 22
#define IDS_NO_LOCAL_ADDRESS 23
#define IDS_DEFINE_SYSTEM_COMM 27
#define IDS_DEFINE_SYSTEM_FONTS 28
#define IDS_HOST_REQUIRED 29
#define IDS_INDICATE_COLOR 30
#define IDS_INDICATE_FONTS 31
#define IDS_DEFINE_CURRENT_COMM 32
#define IDS_UNKNOWN_TELNET_HOST 33
#define IDS_UNKNOWN_SNA_HOST 34
#define IDS_SNA_CONNECT_FAILED 35
#define IDS_TELNET_CONNECT_FAILED 36
#define IDS_MAPPING_FILE_FAILED 37
#define IDS_SAVE_FAILED 38
#define IDS_DELETE_FAILED 39

// Status line symbols, named as in an slSymbols file.
#define IDB_3274_READY "r3274"
#define IDB_COMM_CHECK "comchk"
#define IDB_DO_NOT_ENTER "dne"
#define IDB_ELSEWHERE_LEFT "elsel"
#define IDB_ELSEWHERE_RIGHT "elser"
#define IDB_EXTENDED "ext"
#define IDB_FIELD_INHERIT "fldinh"
#define IDB_INSERT "insert"
#define IDB_KATAKANA "kata"
#define IDB_MACHINE_CHECK "mchchk"
#define IDB_MY_JOB "myjob"
#define IDB_ONLINE_NONSNA "online"
#define IDB_ONLINE_SNA "onlsna"
#define IDB_OPERATOR "oper"
#define IDB_PRINTER "print"
#define IDB_PRINTER_FAILED "prtfld"
#define IDB_PRINTING "printg"
#define IDB_SYSTEM_OPERATOR "sysopr"
#define IDB_UNOWNED "unown"
#define IDB_UPSHIFT "upshft"
#define IDB_WAIT "wait"
#define IDB_WORD_WRAP "wrdwrp"

// The library has no bitmaps of these names: the two symbols show only when an slSymbols file supplies them.
#define IDB_3179_READY "3179r"
#define IDB_PRINTER_BUSY "prtbsy"

// A fill pattern is named by this prefix and its number, from "patt0" to "patt16".
#define IDB_PATTERN_PREFIX "patt"
