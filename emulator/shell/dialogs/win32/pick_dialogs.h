// The Model and Profile dialogs, in which the operator picks what the next sessions are to be. Both fill
// `profile_names`.
#pragma once

#include "common/handles.h"

void run_model_dialog(HWND owner);
void run_profile_dialog(HWND owner);
