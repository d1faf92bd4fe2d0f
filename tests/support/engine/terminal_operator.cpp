// The operator's side of a Terminal: the messages that Windows sends for each key, in their order.
#include "emulator/engine/keyboard/keyboard.h"
#include "emulator/engine/platform.h"
#include "tests/support/engine/terminal.h"

#include <cctype>

namespace {

using enum VirtualKey;

constexpr std::uint32_t pressed_once = 1;
constexpr std::uint32_t released = 0xC0000000;
constexpr std::uint32_t break_scan_code = 0x46 << key_data::scan_code_shift;

/// The character that follows a key press, or 0.
std::uint32_t translate(VirtualKey key)
{
    static const std::map<VirtualKey, char> control_characters{{Return, '\n'}, {Backspace, '\x7F'}, {Break, '\x03'}};
    static const std::map<VirtualKey, char> plain_characters{
        {Return, '\r'},  {Backspace, '\b'}, {Tab, '\t'},   {Escape, '\x1B'},
        {Multiply, '*'}, {Decimal, '.'},    {Divide, '/'},
    };
    if (is_key_held(Alt))
        return 0;

    const auto code = static_cast<std::uint32_t>(key);
    const auto& characters = is_key_held(Ctrl) ? control_characters : plain_characters;
    if (const auto found = characters.find(key); found != characters.end())
        return found->second;
    if (code >= 'A' && code <= 'Z')
        return is_key_held(Ctrl) ? code - 'A' + 1 : is_key_held(Shift) ? code : std::tolower(code);
    if (is_key_held(Ctrl))
        return 0;
    if (key >= Keypad0 && key <= Keypad9)
        return '0' + code - static_cast<std::uint32_t>(Keypad0);
    return key >= Digit0 && key <= Digit9 ? code : 0;
}

enum class Stroke : bool { Down, Up };

key_event message_for(Key key, Stroke stroke)
{
    using namespace input_message;
    const bool system = key.code == F10 || (is_key_held(Alt) && !is_key_held(Ctrl));
    const bool is_break = is_key_held(Ctrl) && (key.code == Pause || key.code == ScrollLock);

    key_event event{system ? system_key_down : key_down, static_cast<std::uint32_t>(key.code), pressed_once};
    if (stroke == Stroke::Up)
        event = {system ? system_key_up : key_up, event.wparam, pressed_once | released};
    if (is_break)
        event = {event.message, static_cast<std::uint32_t>(Break), event.lparam | break_scan_code};
    if (key.extended || (is_break && key.code == Pause))
        event.lparam |= key_data::extended;
    return event;
}

bool needs_shift(char character)
{
    return (character >= 'A' && character <= 'Z') ||
           std::string_view{"~!@#$%^&*()_+{}|:\"<>?"}.find(character) != std::string_view::npos;
}

}  // namespace

bool Terminal::post(const key_event& event)
{
    bool handled = false;
    run([&] { handled = !session->closed && route_input(session, event); });
    return handled;
}

void Terminal::hold(Key key)
{
    platform.held_keys.insert(key.code);
    if (platform.toggled_keys.erase(key.code) == 0)
        platform.toggled_keys.insert(key.code);
    if (key.code == PrintScreen)
        return;  // Windows reports only its release.

    const key_event event = message_for(key, Stroke::Down);
    post(event);
    if (const std::uint32_t character = translate(key_of(event)))
        post({input_message::character, character, event.lparam});
}

void Terminal::release(Key key)
{
    platform.held_keys.erase(key.code);
    post(message_for(key, Stroke::Up));
}

void Terminal::press(Key key, Modifiers modifiers)
{
    std::vector<Key> keys;
    for (const auto& [wanted, modifier] :
         {std::pair{modifiers.ctrl, Ctrl}, {modifiers.alt, Alt}, {modifiers.shift, Shift}}) {
        if (wanted)
            keys.push_back(modifier);
    }
    keys.push_back(key);

    for (const Key next : keys)
        hold(next);
    std::for_each(keys.rbegin(), keys.rend(), [this](Key next) { release(next); });
}

void Terminal::type(std::string_view text)
{
    for (const char character : text) {
        if (needs_shift(character))
            hold(Shift);
        post({input_message::character, static_cast<std::uint8_t>(character), pressed_once});
        if (needs_shift(character))
            release(Shift);
    }
}

void Terminal::click(Button button)
{
    post({static_cast<std::uint32_t>(button), 0, 0});
}
