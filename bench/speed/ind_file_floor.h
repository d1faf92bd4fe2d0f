// The numbers of the floor's dialog, which its resources share with its code.
#pragma once

#define IDD_FLOOR 1
#define IDC_FLOOR_STATUS 1427
