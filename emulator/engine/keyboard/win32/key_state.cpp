// The state of the keys, as Windows had it when it sent the message being handled.
#include "emulator/engine/platform.h"

#include <windows.h>

static_assert(input_message::key_down == WM_KEYDOWN && input_message::key_up == WM_KEYUP);
static_assert(input_message::system_key_down == WM_SYSKEYDOWN && input_message::system_key_up == WM_SYSKEYUP);
static_assert(input_message::character == WM_CHAR && input_message::left_button_down == WM_LBUTTONDOWN);
static_assert(input_message::right_button_down == WM_RBUTTONDOWN);
static_assert(input_message::middle_button_down == WM_MBUTTONDOWN);

bool is_key_held(VirtualKey key)
{
    return GetKeyState(static_cast<int>(key)) < 0;
}

bool is_key_toggled(VirtualKey key)
{
    constexpr int toggle_bit = 0x01;
    return (GetKeyState(static_cast<int>(key)) & toggle_bit) != 0;
}
