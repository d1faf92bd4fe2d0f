// The names of Orvanta's own resources. Those of the standard commands are the framework's.
#pragma once

#define IDD_ABOUT 100
#define IDC_UNNAMED -1

// Shared by the main frame's menu, accelerators and icon, and by the string that describes the document type.
#define IDR_MAIN_FRAME 128
#define IDI_DOCUMENT 129
