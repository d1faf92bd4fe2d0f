// The strings of Quelby.exe itself: the registry names that it needs before it has found its resource library.
// Only macros, because the resource compiler reads this file too.
#pragma once

#define IDS_PROGRAM_PRODUCT_KEY 5
#define IDS_PROGRAM_RESOURCES_VALUE 6
#define IDS_PROGRAM_PARAMETERS_KEY 11
#define IDS_PROGRAM_PROFILES_KEY 12
#define IDS_PROGRAM_SESSION_KEY 13
