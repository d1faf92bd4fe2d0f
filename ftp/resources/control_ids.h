// The numbers of Vorp's controls. Only macros, because the resource compiler reads this file too.
#pragma once

#define IDC_LABEL (-1)

// The local pane
#define IDC_LOCAL_PATH 2110
#define IDC_LOCAL_DIRS 2120
#define IDC_LOCAL_FILES 2130
#define IDC_LOCAL_GOTO 2140
#define IDC_LOCAL_CREATE 2150
#define IDC_LOCAL_REMOVE 2160
#define IDC_LOCAL_VIEW 2170
#define IDC_LOCAL_RENAME 2180
#define IDC_LOCAL_DELETE 2190
#define IDC_LOCAL_MASK 2191

// The remote pane
#define IDC_REMOTE_MASK 2192
#define IDC_REMOTE_HOST 2200
#define IDC_REMOTE_PATH 2210
#define IDC_REMOTE_DIRS 2220
#define IDC_REMOTE_FILES 2230
#define IDC_REMOTE_GOTO 2240
#define IDC_REMOTE_CREATE 2250
#define IDC_REMOTE_REMOVE 2260
#define IDC_REMOTE_VIEW 2270
#define IDC_REMOTE_RENAME 2280
#define IDC_REMOTE_DELETE 2290

// The rest of the main window. The options dialog uses the three transfer modes too.
#define IDC_SEND 2310
#define IDC_RECEIVE 2320
#define IDC_MODE_ASCII 2410
#define IDC_MODE_BINARY 2411
#define IDC_MODE_L8 2412
#define IDC_STATUS 2510
#define IDC_CONNECT 2610
#define IDC_DISCONNECT 2620
#define IDC_ABORT 2625
#define IDC_LONG_DIR 2630
#define IDC_OPTIONS 2635
#define IDC_SHOW_HELP 2640
#define IDC_EXIT 2650
#define IDC_STATUS_SCROLL 7531
#define IDM_SHOW_MODE 8100

// DLG_HOST. DLG_GATEWAY has a host, a user, a password and "Save Password" too.
#define IDC_SAVE_PROFILE 101
#define IDC_DELETE_PROFILE 102
#define IDC_PROFILE 105
#define IDC_HOST 106
#define IDC_HOST_TYPE 107
#define IDC_USER 108
#define IDC_PASSWORD 109
#define IDC_INITIAL_DIR 110
#define IDC_ANONYMOUS 111
#define IDC_SAVE_PASSWORD 113
#define IDC_USE_GATEWAY 114
#define IDC_RETRIES 115
#define IDC_PORT 116
#define IDC_TIMEOUT 4040

// DLG_STATUS
#define IDC_SESSION_GROUP 116
#define IDC_VIEWER 3020
#define IDC_BELL 5010
#define IDC_PROMPT 5050
#define IDC_RECEIVE_UNIQUE 5090
#define IDC_VERBOSE 5110
#define IDC_AUTO_CONNECT 5120
#define IDC_MAIL_ADDRESS 5250

// DLG_INPUT and DLG_INPUT_PASSWORD
#define IDC_QUESTION 3010
#define IDC_ANSWER 3020
