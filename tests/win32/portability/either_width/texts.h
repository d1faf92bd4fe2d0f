// The resources of the test programs.
#pragma once

#define IDS_GREETING 1
#define IDS_EMPTY 2
#define IDS_259_CHARACTERS 3
#define IDS_600_CHARACTERS 4
#define IDS_MISSING 99

#define MSG_COUNT 7
#define MSG_MISSING 8
