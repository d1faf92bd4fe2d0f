// The end-to-end tests' hands inside Wine: finds windows, sends them messages, and reads and writes the registry.
// Each line of input is a command and its arguments, separated by blanks; texts and data come in hexadecimal
// (texts as UTF-16). Each command is answered by one line of JSON. tests/support/desktop.py is the other end.
#include "common/handles.h"

#include <sddl.h>

#include <shlobj.h>

#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The longest that send waits for a window, so that one that hangs does not block the driver for
// good.
constexpr UINT message_timeout_ms = 20000;
// Counts characters for window texts and registry names, and bytes for registry data.
constexpr std::size_t longest_text = 32768;

// Reads a command's words from left to right. Each call consumes one word, so the order of calls
// in a command is the order of its arguments on the line. C++ does not fix the order in which a
// call's arguments are evaluated, so commands read all but the last word into variables first.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_{line} {}

    // Past the end of the line this gives an empty string, from which number throws and data makes
    // no bytes.
    std::string word()
    {
        std::string word;
        words_ >> word;
        return word;
    }

    // Decimal and 64 bits wide, so that a handle printed by json can come back unchanged.
    std::int64_t number() { return std::stoll(word()); }
    HWND window() { return reinterpret_cast<HWND>(number()); }
    // Any word other than HKLM selects the current user's root.
    HKEY root() { return word() == "HKLM" ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

    // A leading "x" lets empty data be a word too.
    std::vector<BYTE> data()
    {
        const std::string digits = word();
        std::vector<BYTE> bytes;
        // Starts after the "x" and takes two digits at a time: "x0A1F" gives 0A and 1F, and "x"
        // alone gives nothing.
        for (std::size_t i = 1; i + 1 < digits.size(); i += 2)
            bytes.push_back(static_cast<BYTE>(std::stoi(digits.substr(i, 2), nullptr, 16)));
        return bytes;
    }

    std::wstring text()
    {
        const std::vector<BYTE> bytes = data();
        // Windows has two-byte characters, low byte first, so "x41004200" becomes "AB". The
        // explicit length keeps any NULs inside the text.
        return {reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)};
    }

private:
    std::istringstream words_;
};

// Escapes every character, so quotes, control characters and halves of surrogate pairs need no
// special case and the output is plain ASCII whatever the console's encoding.
std::string json(const std::wstring& text)
{
    std::string out = "\"";
    for (const wchar_t character : text) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", character);
        out += escape;
    }
    return out + '"';
}

std::string json(std::int64_t number)
{
    return std::to_string(number);
}

// A window travels as the number that Arguments::window reads back; 0 stands for none.
std::string json(HWND window)
{
    return json(reinterpret_cast<std::int64_t>(window));
}

template <typename Item>
std::string json(const std::vector<Item>& items)
{
    std::string out;
    // No item is written as an empty string, so the output is empty only before the first one,
    // which therefore gets no comma.
    for (const Item& item : items)
        out += (out.empty() ? "" : ",") + json(item);
    return '[' + out + ']';
}

std::string json(const RECT& rect)
{
    return json(std::vector<std::int64_t>{rect.left, rect.top, rect.right, rect.bottom});
}

LRESULT send(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Stays 0 when the call fails or times out, which the answer does not distinguish from a
    // window that returned 0.
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, wparam, lparam, SMTO_NORMAL, message_timeout_ms, &result);
    return static_cast<LRESULT>(result);
}

std::wstring fetch_text(HWND window, UINT message, WPARAM wparam)
{
    // Starts zeroed, so a window that writes nothing yields an empty text. The window writes
    // through a pointer into this process, which works for messages that the system carries
    // across, such as WM_GETTEXT. For that one wparam is the capacity and must not exceed
    // longest_text.
    std::vector<wchar_t> buffer(longest_text);
    send(window, message, wparam, reinterpret_cast<LPARAM>(buffer.data()));
    return buffer.data();
}

BOOL CALLBACK collect_window(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    // TRUE keeps the enumeration going.
    return TRUE;
}

// The visible top-level windows, or all the descendants of a parent.
std::string list_windows(Arguments& arguments)
{
    const HWND parent = arguments.window();
    std::vector<HWND> windows;
    // Only the top-level list is filtered by visibility; hidden descendants of a parent are kept,
    // so that a test can find them too.
    if (parent) {
        EnumChildWindows(parent, collect_window, reinterpret_cast<LPARAM>(&windows));
    }
    else {
        EnumWindows(collect_window, reinterpret_cast<LPARAM>(&windows));
        std::erase_if(windows, [](HWND window) { return !IsWindowVisible(window); });
    }
    return json(windows);
}

std::string describe_window(Arguments& arguments)
{
    const HWND window = arguments.window();
    wchar_t class_name[256]{};
    wchar_t title[1024]{};
    RECT frame{};
    RECT client{};
    DWORD process = 0;
    // Fails when the window no longer exists, so this also tells a closed window from an open one.
    if (!GetClassNameW(window, class_name, ARRAYSIZE(class_name)))
        return "null";
    // Reads the title that the system stores without sending the window a message, so a window
    // that is busy or hangs cannot hold this up.
    InternalGetWindowText(window, title, ARRAYSIZE(title));
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    // The client rectangle starts at 0, 0 of its own window. Mapping its two corners puts it in
    // screen coordinates like the frame: a client area of 640 by 400 whose corner is at 104, 130
    // becomes 104, 130, 744, 530.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    GetWindowThreadProcessId(window, &process);
    // The style is made unsigned first, so that WS_POPUP, the top bit, comes out as 2147483648 and
    // not as a negative number.
    return "{\"class_name\":" + json(class_name) + ",\"title\":" + json(title) + ",\"rect\":" + json(frame) +
           ",\"client\":" + json(client) + ",\"id\":" + json(GetDlgCtrlID(window)) +
           ",\"style\":" + json(static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE))) +
           ",\"parent\":" + json(GetParent(window)) + ",\"process\":" + json(process) + '}';
}

std::string find_control(Arguments& arguments)
{
    const HWND parent = arguments.window();
    return json(GetDlgItem(parent, static_cast<int>(arguments.number())));
}

// The words that the message commands share: window, message number and wparam. Members are
// initialized in the order of their declaration, not of the initializer list, so reordering the
// fields would change which word goes where.
struct Message {
    explicit Message(Arguments& arguments)
        : window{arguments.window()}, number{static_cast<UINT>(arguments.number())}, wparam{static_cast<WPARAM>(
                                                                                         arguments.number())}
    {
    }

    HWND window;
    UINT number;
    WPARAM wparam;
};

std::string send_message(Arguments& arguments)
{
    const Message message{arguments};
    return json(send(message.window, message.number, message.wparam, arguments.number()));
}

std::string post_message(Arguments& arguments)
{
    const Message message{arguments};
    // Tells only whether the message was queued; the window may not have handled it yet.
    return json(PostMessageW(message.window, message.number, message.wparam, arguments.number()));
}

std::string send_text(Arguments& arguments)
{
    const Message message{arguments};
    const std::wstring text = arguments.text();
    // The text must outlive the handling of the message, so it is sent and not posted. The pointer
    // belongs to this process, so the message must be one whose text the system copies across,
    // such as WM_SETTEXT.
    return json(send(message.window, message.number, message.wparam, reinterpret_cast<LPARAM>(text.c_str())));
}

std::string receive_text(Arguments& arguments)
{
    const Message message{arguments};
    return json(fetch_text(message.window, message.number, message.wparam));
}

// A drop handle is memory of the receiving process, so it is written there. The paths are separated by NULs.
std::string drop_files(Arguments& arguments)
{
    const HWND window = arguments.window();
    const std::wstring paths = arguments.text();
    // The paths begin right after the header, at the offset in its first field, and the last field
    // marks them as UTF-16.
    const DROPFILES header{sizeof header, {}, FALSE, TRUE};
    const std::size_t size = paths.size() * sizeof(wchar_t);

    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    const UniqueHandle process{OpenProcess(PROCESS_ALL_ACCESS, FALSE, process_id)};
    // New pages are zeroed, which supplies the two NULs that end the list.
    auto* drop = static_cast<char*>(
        VirtualAllocEx(process.get(), nullptr, sizeof header + size + 2 * sizeof(wchar_t), MEM_COMMIT, PAGE_READWRITE));
    // The address is valid in the other process only; here it serves for arithmetic and must not
    // be dereferenced.
    WriteProcessMemory(process.get(), drop, &header, sizeof header, nullptr);
    WriteProcessMemory(process.get(), drop + sizeof header, paths.data(), size, nullptr);
    // Sent and not posted, so the answer normally comes after the window has handled the drop.
    return json(send(window, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0));
}

std::string bring_to_front(Arguments& arguments)
{
    return json(SetForegroundWindow(arguments.window()));
}

// Where key presses go now: the foreground thread's active window and the window in it that has the keyboard focus.
std::string keyboard_focus(Arguments&)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // Thread 0 means the foreground thread. On failure the structure is cleared, and the answer is
    // two zeros.
    if (!GetGUIThreadInfo(0, &info))
        info = {};
    return json(std::vector<HWND>{info.hwndActive, info.hwndFocus});
}

std::string resize_window(Arguments& arguments)
{
    const HWND window = arguments.window();
    const auto width = static_cast<int>(arguments.number());
    const auto height = static_cast<int>(arguments.number());
    // The flags make the call ignore the null window and the two zeros, so position and stacking
    // stay as they are. The size is that of the whole window with its frame.
    return json(SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
}

// The X window behind a top-level window, which xdotool needs.
std::string find_x_window(Arguments& arguments)
{
    return json(reinterpret_cast<std::int64_t>(GetPropW(arguments.window(), L"__wine_x11_whole_window")));
}

// Reads the root and then the path, so a command that uses it takes these two words first.
// Creating opens the key if it exists and otherwise makes it with any parents it lacks. On failure
// the handle stays null.
UniqueKey open_key(Arguments& arguments, bool create)
{
    const HKEY root = arguments.root();
    const std::wstring path = arguments.text();
    HKEY key = nullptr;
    if (create)
        RegCreateKeyW(root, path.c_str(), &key);
    else
        RegOpenKeyW(root, path.c_str(), &key);
    return UniqueKey{key};
}

std::string create_key(Arguments& arguments)
{
    return json(open_key(arguments, true) != nullptr);
}

// Removes the key with everything below it. Like the other commands that change the registry,
// except create_key, it answers with the Windows error code, so 0 means success, whereas the
// window commands that answer with a BOOL give 0 for failure.
std::string delete_key(Arguments& arguments)
{
    const HKEY root = arguments.root();
    return json(RegDeleteTreeW(root, arguments.text().c_str()));
}

std::string set_value(Arguments& arguments)
{
    const UniqueKey key = open_key(arguments, true);
    const std::wstring name = arguments.text();
    const auto type = static_cast<DWORD>(arguments.number());
    const std::vector<BYTE> data = arguments.data();
    // The bytes are stored as they came, so the sender supplies the NUL that ends a string value.
    return json(RegSetValueExW(key.get(), name.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size())));
}

std::string delete_value(Arguments& arguments)
{
    const UniqueKey key = open_key(arguments, false);
    return json(RegDeleteValueW(key.get(), arguments.text().c_str()));
}

// Replaces a key's access list by one given in the security descriptor definition language.
std::string set_rights(Arguments& arguments)
{
    const UniqueKey key = open_key(arguments, false);
    PSECURITY_DESCRIPTOR parsed = nullptr;
    ConvertStringSecurityDescriptorToSecurityDescriptorW(arguments.text().c_str(), SDDL_REVISION_1, &parsed, nullptr);
    // The conversion allocates the descriptor with LocalAlloc, so it is this function's to free.
    const UniqueLocal<void> descriptor{parsed};
    // Only the access list is replaced; the flag leaves the key's owner and group alone.
    return json(RegSetKeySecurity(key.get(), DACL_SECURITY_INFORMATION, descriptor.get()));
}

// A key's subkeys, and its values as [name, type, bytes].
std::string read_key(Arguments& arguments)
{
    const UniqueKey key = open_key(arguments, false);
    // A key that cannot be opened answers null, which differs from an empty key with its two empty
    // lists.
    if (!key)
        return "null";
    std::vector<wchar_t> name(longest_text);
    std::vector<std::wstring> subkeys;
    for (DWORD index = 0; RegEnumKeyW(key.get(), index, name.data(), longest_text) == ERROR_SUCCESS; ++index)
        subkeys.emplace_back(name.data());
    std::string values;
    for (DWORD index = 0;; ++index) {
        std::vector<BYTE> data(longest_text);
        // RegEnumValueW replaces both sizes by the lengths it found, so the full capacities must
        // be set again for each value.
        DWORD name_size = longest_text;
        DWORD data_size = longest_text;
        DWORD type = 0;
        // Any result but 0 ends the list, which is how the end of the values shows.
        if (RegEnumValueW(key.get(), index, name.data(), &name_size, nullptr, &type, data.data(), &data_size))
            break;
        data.resize(data_size);
        // A REG_DWORD of 1 ends up as its name, the type 4 and the bytes [1,0,0,0].
        values += (index ? ",[" : "[") + json(name.data()) + ',' + json(type) + ',' + json(data) + ']';
    }
    return "{\"subkeys\":" + json(subkeys) + ",\"values\":[" + values + "]}";
}

// Holds a file open as a log viewer does, sharing reading and writing but not its removal, until it is released.
std::string hold_file(Arguments& arguments)
{
    const HANDLE file = CreateFileW(arguments.text().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    // The handle has no owner here, since it must stay open after the command ends; the caller
    // keeps the number for release_file. A failure is answered with 0 in place of
    // INVALID_HANDLE_VALUE, which would be -1.
    return json(file == INVALID_HANDLE_VALUE ? 0 : reinterpret_cast<std::int64_t>(file));
}

std::string release_file(Arguments& arguments)
{
    return json(CloseHandle(reinterpret_cast<HANDLE>(arguments.number())));
}

std::string set_attributes(Arguments& arguments)
{
    const std::wstring name = arguments.text();
    return json(SetFileAttributesW(name.c_str(), static_cast<DWORD>(arguments.number())));
}

// What Windows knows of a file beyond its data: [attributes, creation time, links].
std::string file_facts(Arguments& arguments)
{
    const std::wstring name = arguments.text();
    // Asking for the attributes alone does not conflict with how others share the file, so this
    // also works while a program has it open for itself.
    const UniqueHandle file{null_if_invalid(CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                        OPEN_EXISTING, 0, nullptr))};
    BY_HANDLE_FILE_INFORMATION facts{};
    if (!file || !GetFileInformationByHandle(file.get(), &facts))
        return "null";
    // A file time comes as two 32-bit halves. The high one is widened before the shift, since
    // shifting a 32-bit value by 32 is undefined.
    const std::int64_t created =
        (static_cast<std::int64_t>(facts.ftCreationTime.dwHighDateTime) << 32) | facts.ftCreationTime.dwLowDateTime;
    return json(std::vector<std::int64_t>{facts.dwFileAttributes, created, facts.nNumberOfLinks});
}

// The first word of a line is looked up here, so a new command needs an entry. An unknown name
// makes at throw.
const std::map<std::string, std::function<std::string(Arguments&)>> commands{
    {"list_windows", list_windows},     {"describe_window", describe_window},
    {"find_control", find_control},     {"send_message", send_message},
    {"post_message", post_message},     {"send_text", send_text},
    {"receive_text", receive_text},     {"bring_to_front", bring_to_front},
    {"find_x_window", find_x_window},   {"create_key", create_key},
    {"delete_key", delete_key},         {"set_value", set_value},
    {"delete_value", delete_value},     {"read_key", read_key},
    {"resize_window", resize_window},   {"set_rights", set_rights},
    {"drop_files", drop_files},         {"keyboard_focus", keyboard_focus},
    {"hold_file", hold_file},           {"release_file", release_file},
    {"set_attributes", set_attributes}, {"file_facts", file_facts},
};

}  // namespace

int main()
{
    for (std::string line; std::getline(std::cin, line);) {
        Arguments arguments{line};
        // The command's name is consumed before the function runs, which then finds its own
        // arguments next. The flush by endl matters, since the other end waits for this line
        // before it goes on.
        std::cout << commands.at(arguments.word())(arguments) << std::endl;
    }
}
