// The topics that the dialogs ask the help file for.
#pragma once

#include "common/handles.h"

/// Apart from the first, these are the help file's context numbers.
enum class HelpContext : DWORD {
    Contents = 0,
    New = 2,
    Print = 22,
    Transfer = 23,
    Caret = 24,
    Colors = 25,
    Comm = 26,
    Models = 27,
    Profiles = 28,
    Fonts = 29,
    Icon = 30,
    Keyboard = 31,
    Recall = 32,
    Save = 33,
    Mapping = 34,
    Window = 35,
    Cursor = 36,
    Delete = 37,
    ColorChooser = 38,
    FontChooser = 41,
};
