// The system's colour and font choosers. Their library brings much of the Windows shell with it, which would make every
// start of Quelby half as long again, so it is loaded only when a chooser is wanted.
#pragma once

#include <windows.h>

#include <commdlg.h>

/// False when the operator cancels, or the chooser can't be shown.
bool run_chooser(CHOOSECOLORA& request);
bool run_chooser(CHOOSEFONTA& request);
