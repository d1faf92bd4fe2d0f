#include "emulator/shell/dialogs/win32/choosers.h"

namespace {

/// Null when it is missing. The library stays loaded.
template <typename Function>
Function* common_dialog(const char* name)
{
    const HMODULE library = LoadLibraryA("comdlg32.dll");
    return library ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

}  // namespace

bool run_chooser(CHOOSECOLORA& request)
{
    static const auto choose = common_dialog<decltype(ChooseColorA)>("ChooseColorA");
    return choose && choose(&request);
}

bool run_chooser(CHOOSEFONTA& request)
{
    static const auto choose = common_dialog<decltype(ChooseFontA)>("ChooseFontA");
    return choose && choose(&request);
}
