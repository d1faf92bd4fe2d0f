// Loads the delivered Quelby.dll and uses its resources as the emulator does.
#include "common/handles.h"
#include "emulator/resources/resource_ids.h"
#include "tests/support/resource_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using Text = std::array<char, MAX_PATH>;

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF white = RGB(255, 255, 255);

// Loads the library anew for each test and reads its resources through that one handle. Windows
// opened in a test body are local to it, so they are gone before the library is released.
class ResourceLibrary : public testing::Test {
protected:
    // A fatal failure here skips the test body, so the helpers can use the handle unchecked.
    void SetUp() override { ASSERT_NE(library(), nullptr); }

    HMODULE library() const { return library_.get(); }

    // There is no dialog procedure, so each control stays as the template describes it. The result
    // is null if the template is missing or the dialog cannot be created.
    UniqueWindow open_dialog(const char* name) const
    {
        return UniqueWindow{CreateDialogParamA(library(), name, nullptr, nullptr, 0)};
    }

    // The buffer starts zeroed, so a missing id gives an empty string. Texts are cut after 259
    // characters.
    std::string load_string(UINT id) const
    {
        Text text{};
        LoadStringA(library(), id, text.data(), text.size());
        return text.data();
    }

    // Reads the header as it is stored, whereas a loaded bitmap takes on the display's format. The
    // pointer leads into the library: it needs no freeing and is valid only while the library is
    // loaded.
    const BITMAPINFOHEADER* bitmap_header(const char* name) const
    {
        const HRSRC found = FindResourceA(library(), name, RT_BITMAP);
        return found ? static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(library(), found))) : nullptr;
    }

    /// The rows of a bitmap from the top: '#' for white, '.' for black and '?' for any other colour.
    std::vector<std::string> picture(const char* name) const
    {
        const UniqueBitmap bitmap{LoadBitmapA(library(), name)};
        BITMAP size{};
        GetObjectA(bitmap.get(), sizeof size, &size);
        // Pixels can be read only while the bitmap is selected into a device context. Locals are
        // destroyed in reverse order, so the selection goes first, then the context and the
        // bitmap; a bitmap that is still selected cannot be deleted.
        const UniqueMemoryDC dc{CreateCompatibleDC(nullptr)};
        const SelectedObject selected{dc.get(), bitmap.get()};
        std::vector<std::string> rows(size.bmHeight);
        for (int y = 0; y < size.bmHeight; ++y) {
            for (int x = 0; x < size.bmWidth; ++x) {
                // Here y counts from the top, whichever way up the rows are stored.
                const COLORREF pixel = GetPixel(dc.get(), x, y);
                rows[y] += pixel == white ? '#' : pixel == black ? '.' : '?';
            }
        }
        return rows;
    }

private:
    UniqueResource<HMODULE, FreeLibrary> library_{LoadLibraryW(resource_library_path().c_str())};
};

std::string window_text(HWND window)
{
    Text text{};
    GetWindowTextA(window, text.data(), text.size());
    return text.data();
}

/// The ids of a dialog's controls, as often as each occurs, without the unnamed ones.
std::multiset<int> control_ids(HWND dialog)
{
    std::multiset<int> ids;
    // Walks only the direct children, so the edit field inside a combo box is not listed.
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
        ids.insert(GetDlgCtrlID(control));
    // Erasing by value removes every copy of the id.
    ids.erase(IDC_UNNAMED);
    return ids;
}

TEST_F(ResourceLibrary, ExportsOneFunctionByNameAndOrdinal)
{
    const FARPROC abcproc = GetProcAddress(library(), "abcproc");
    ASSERT_NE(abcproc, nullptr);
    EXPECT_EQ(GetProcAddress(library(), MAKEINTRESOURCEA(1)), abcproc);
    // FARPROC is declared with a pointer-sized result. Where that is 64 bits, a function that
    // returns 32 leaves the upper half undefined, so it is cut off before the comparison.
    EXPECT_EQ(static_cast<std::int32_t>(abcproc()), 1);
}

// The ids are numbers here because translated libraries are built against them: they may not drift with the header.
TEST_F(ResourceLibrary, EveryDialogOpensWithExactlyItsControls)
{
    const struct {
        const char* name;
        const char* caption;
        std::multiset<int> controls;
    } dialogs[] = {
        {IDD_NEW, "New", {1301, 1302, 1306, 1310, 1311, 1312, 1313, 1314, 1315, 1316,
                          1317, 1318, 1319, 1320, 1322, 1323, 1324, 1325, 1326, 1327}},
        {IDD_MODEL, "Model", {901, 905, 906, 907}},
        {IDD_PROFILE, "Profile", {901, 905, 906, 907}},
        {IDD_SAVE, "Save", {801, 802, 803, 804, 805}},
        {IDD_RECALL, "Recall", {801, 802, 804, 805}},
        {IDD_DELETE, "Delete", {801, 802, 803, 804, 805}},
        {IDD_ICON, "Icon", {1104, 1105, 1106, 1107, 1110}},
        {IDD_WINDOW, "Window", {504, 505, 506}},
        {IDD_CURSOR, "Cursor", {404, 405}},
        {IDD_MAPPING, "Mapping", {202, 203, 204, 205, 206, 208, 213, 219}},
        {IDD_COMM, "Communication", {602, 609}},
        {IDD_CARET, "Caret", {1701, 1702, 1703}},
        {IDD_COLOR, "Color", {121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131}},
        {IDD_FONT, "Font", {1002, 1004, 1005, 1006, 1007}},
        {IDD_KEYBOARD, "Keyboard", {304, 305, 306, 307, 308, 309}},
        {IDD_PRINT, "Print", {701, 702, 706, 707}},
        {IDD_TRANSFER, "Transfer", {3,    1401, 1402, 1403, 1404, 1405, 1406, 1407, 1408, 1409, 1410, 1411,
                                    1412, 1416, 1417, 1418, 1419, 1420, 1421, 1422, 1423, 1424, 1425, 1427,
                                    1428, 1429, 1430, 1431, 1432, 1433, 1434, 1435, 1436, 1437}},
    };
    // Takes each entry by value, since the common ids are inserted into its set below.
    for (auto [name, caption, controls] : dialogs) {
        SCOPED_TRACE(name);
        const UniqueWindow dialog = open_dialog(name);
        ASSERT_NE(dialog, nullptr);
        // These three occur in each dialog of the table, so they are added here instead of in
        // every row. As the sets keep duplicates, a control that occurs twice fails the comparison
        // too.
        controls.insert({IDOK, IDCANCEL, 2000});
        EXPECT_EQ(control_ids(dialog.get()), controls);
        EXPECT_EQ(window_text(dialog.get()), caption);
        // Nothing here shows the window, so the template itself has to make it visible.
        EXPECT_TRUE(IsWindowVisible(dialog.get()));
    }
}

TEST_F(ResourceLibrary, AboutBoxShowsTheIcon)
{
    const UniqueWindow dialog = open_dialog(IDD_ABOUT);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(control_ids(dialog.get()), (std::multiset<int>{IDOK, 501, 1800, 1801, 1802, 1803, 1804}));
    EXPECT_EQ(GetWindowLongA(dialog.get(), GWL_STYLE) & WS_POPUP, 0u);
    // The icon sits in a control with the unnamed id, which the list of ids above leaves out. The
    // message returns 0 if no icon was loaded into it.
    EXPECT_NE(SendDlgItemMessageA(dialog.get(), IDC_UNNAMED, STM_GETICON, 0, 0), 0);
    EXPECT_NE(LoadIconA(library(), IDI_QUELBY), nullptr);
}

TEST_F(ResourceLibrary, NoLabelIsCutOff)
{
    for (const char* name :
         {IDD_NEW, IDD_ICON, IDD_WINDOW, IDD_CURSOR, IDD_MAPPING, IDD_COMM, IDD_FONT, IDD_TRANSFER}) {
        const UniqueWindow dialog = open_dialog(name);
        const WindowDC dc{dialog.get()};
        // A device context starts with a default font, so measuring without the dialog's own font
        // would give wrong sizes.
        const SelectedObject font{dc.get(), reinterpret_cast<HFONT>(SendMessageA(dialog.get(), WM_GETFONT, 0, 0))};
        // Each search resumes after the label found last and ends when it returns null.
        for (HWND label = nullptr; (label = FindWindowExA(dialog.get(), label, "Static", nullptr));) {
            RECT room{};
            GetClientRect(label, &room);
            // Measuring keeps the given width, wraps the text and moves the lower edge. Only a
            // word wider than the room pushes the right edge out, so both edges are compared.
            RECT needed = room;
            DrawTextA(dc.get(), window_text(label).c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK);
            EXPECT_TRUE(needed.right <= room.right && needed.bottom <= room.bottom) << window_text(label);
        }
    }
}

TEST_F(ResourceLibrary, AnOpenListHasRoomForAllNineModels)
{
    for (const char* name : {IDD_NEW, IDD_SAVE, IDD_RECALL, IDD_DELETE, IDD_TRANSFER}) {
        const UniqueWindow dialog = open_dialog(name);
        for (HWND list = nullptr; (list = FindWindowExA(dialog.get(), list, "ComboBox", nullptr));) {
            RECT open{};
            SendMessageA(list, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&open));
            // The division rounds down, so an entry that would show only in part does not count:
            // with entries 16 pixels high, nine need at least 144.
            const LRESULT entries = (open.bottom - open.top) / SendMessageA(list, CB_GETITEMHEIGHT, 0, 0);
            EXPECT_GE(entries, 9) << name << ' ' << GetDlgCtrlID(list);
        }
    }
}

// Names of 29 characters, the longest that a listing of stored names keeps, as operators name their hosts.
constexpr std::array<const char*, 3> longest_names = {"MVS Production LPAR Wiesbaden", "Production host Frankfurt 001",
                                                      "CICS PRODUCTION REGION BERLIN"};

// Lists and closed boxes draw a name a pixel or two in from the edge of the room that they report.
constexpr int text_inset = 2;

/// The width of the widest of those names in the font that a control draws with.
int widest_name(HWND control)
{
    // The control may use another font than a new device context, so its own is selected before
    // the names are measured.
    const WindowDC dc{control};
    const SelectedObject font{dc.get(), reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0))};
    int widest = 0;
    for (const std::string name : longest_names) {
        SIZE needed{};
        GetTextExtentPoint32A(dc.get(), name.c_str(), static_cast<int>(name.size()), &needed);
        widest = std::max(widest, static_cast<int>(needed.cx));
    }
    return widest;
}

/// Fills a list with more names than it can show at once, so that its scroll bar takes its share of the room.
void fill_beyond_view(HWND control, UINT add_message)
{
    // Four rounds of the three names make 12 entries.
    for (int copy = 0; copy < 4; ++copy) {
        for (const char* name : longest_names)
            SendMessageA(control, add_message, 0, reinterpret_cast<LPARAM>(name));
    }
}

// A client area starts at 0, so its right edge is its width. Borders and scroll bars are not part
// of it.
int client_width(HWND window)
{
    RECT room{};
    GetClientRect(window, &room);
    return room.right;
}

TEST_F(ResourceLibrary, StoredNamesAreShownWholeWhereTheyAreChosen)
{
    const UniqueWindow profile = open_dialog(IDD_PROFILE);
    for (const int id : {IDC_PICK_AVAILABLE, IDC_PICK_CHOSEN}) {
        const HWND list = GetDlgItem(profile.get(), id);
        fill_beyond_view(list, LB_ADDSTRING);
        // Measured after filling, because the scroll bar narrows the room once the names no longer
        // fit.
        EXPECT_LE(widest_name(list) + text_inset, client_width(list)) << IDD_PROFILE << ' ' << id;
    }

    for (const char* name : {IDD_SAVE, IDD_RECALL, IDD_DELETE}) {
        const UniqueWindow dialog = open_dialog(name);
        const HWND box = GetDlgItem(dialog.get(), IDC_STORED_NAME);
        COMBOBOXINFO parts{};
        // The size has to be set before the call, which fails otherwise.
        parts.cbSize = sizeof parts;
        ASSERT_TRUE(GetComboBoxInfo(box, &parts)) << name;
        // Only a box that can be typed into has a separate window for its text.
        const bool has_edit_field = parts.hwndItem && parts.hwndItem != box;
        // An edit field reports exactly where it puts its text; a drop-down list only its whole face.
        RECT closed = parts.rcItem;
        // This rectangle is relative to the edit field and not to the box, which does no harm
        // because only its width is used.
        if (has_edit_field)
            SendMessageA(parts.hwndItem, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&closed));
        // Of 180 pixels, a drop-down list leaves 178 for the name, while an edit field offers all
        // 180.
        const int closed_room = closed.right - closed.left - (has_edit_field ? 0 : text_inset);
        EXPECT_LE(widest_name(box), closed_room) << name << " closed";

        fill_beyond_view(box, CB_ADDSTRING);
        // The list is filled and opened before it is measured, so that its scroll bar is accounted
        // for.
        SendMessageA(box, CB_SHOWDROPDOWN, TRUE, 0);
        EXPECT_LE(widest_name(box) + text_inset, client_width(parts.hwndList)) << name << " open";
        SendMessageA(box, CB_SHOWDROPDOWN, FALSE, 0);
    }
}

TEST_F(ResourceLibrary, RadioButtonsExcludeEachOther)
{
    const struct {
        const char* dialog;
        int first;
        int second;
    } pairs[] = {
        {IDD_SAVE, IDC_STORED_SYSTEM_PROFILE, IDC_STORED_USER_SESSION},
        {IDD_RECALL, IDC_STORED_USER_PROFILE, IDC_STORED_SYSTEM_PROFILE},
        {IDD_DELETE, IDC_STORED_USER_SESSION, IDC_STORED_USER_PROFILE},
        {IDD_PRINT, IDC_PRINT_TO_FILE, IDC_PRINT_TO_COMMAND},
    };
    for (const auto& [name, first, second] : pairs) {
        SCOPED_TRACE(name);
        const UniqueWindow dialog = open_dialog(name);
        // This checks the first button without touching the others. The click then acts like a
        // user's, and only automatic radio buttons of the same group clear each other in response.
        CheckDlgButton(dialog.get(), first, BST_CHECKED);
        SendDlgItemMessageA(dialog.get(), second, BM_CLICK, 0, 0);
        EXPECT_FALSE(IsDlgButtonChecked(dialog.get(), first));
        EXPECT_TRUE(IsDlgButtonChecked(dialog.get(), second));
    }
}

TEST_F(ResourceLibrary, ControlsHaveTheStylesThatTheProgramCountsOn)
{
    // The bits in "present" must be set and those in "absent" clear; other style bits are ignored.
    const struct {
        const char* dialog;
        int control;
        LONG present;
        LONG absent;
    } controls[] = {
        {IDD_TRANSFER, IDC_TRANSFER_PASSWORD, ES_PASSWORD, 0},
        {IDD_TRANSFER, IDC_TRANSFER_STATUS, ES_READONLY, 0},
        {IDD_TRANSFER, IDC_TRANSFER_HOST_APP, CBS_DROPDOWNLIST, CBS_SORT},
        {IDD_NEW, IDC_NEW_MODEL_LIST, CBS_DROPDOWNLIST, CBS_SORT},
        {IDD_MODEL, IDC_PICK_AVAILABLE, LBS_MULTIPLESEL, LBS_SORT},
        {IDD_PROFILE, IDC_PICK_AVAILABLE, LBS_MULTIPLESEL | LBS_SORT, 0},
        {IDD_PROFILE, IDC_PICK_CHOSEN, LBS_MULTIPLESEL, LBS_SORT},
        {IDD_SAVE, IDC_STORED_NAME, CBS_DROPDOWN | CBS_SORT, CBS_SIMPLE},
        {IDD_RECALL, IDC_STORED_NAME, CBS_DROPDOWNLIST | CBS_SORT, 0},
        {IDD_COMM, IDC_COMM_HOST, ES_AUTOHSCROLL | WS_TABSTOP, WS_DISABLED},
    };
    for (const auto& [name, control, present, absent] : controls) {
        const UniqueWindow dialog = open_dialog(name);
        const LONG style = GetWindowLongA(GetDlgItem(dialog.get(), control), GWL_STYLE);
        // Both sets of bits are masked in, but only the wanted ones may remain. CBS_DROPDOWN is 2,
        // CBS_SIMPLE 1 and CBS_SORT 0x100, so the Save box must give 0x102; a drop-down list,
        // whose style is 3, would give 0x103 and fail.
        EXPECT_EQ(style & (present | absent), present) << name << ' ' << control;
    }
}

TEST_F(ResourceLibrary, MenuSendsTheSessionCommands)
{
    const UniqueResource<HMENU, DestroyMenu> menu{LoadMenuA(library(), IDR_SESSION_MENU)};
    std::vector<UINT> commands;
    // Goes one level below the menu bar. A nested submenu would show up as an id of -1 and fail
    // the comparison.
    for (int position = 0; position < GetMenuItemCount(menu.get()); ++position) {
        const HMENU popup = GetSubMenu(menu.get(), position);
        for (int item = 0; item < GetMenuItemCount(popup); ++item)
            commands.push_back(GetMenuItemID(popup, item));
    }
    // The order counts as well, and each 0 is a separator.
    EXPECT_EQ(commands, (std::vector<UINT>{101, 102, 103, 0, 104, 111, 112, 113, 0, 114}));
}

TEST_F(ResourceLibrary, StringsKeepInsertsBackslashesAndTrailingBlanks)
{
    EXPECT_EQ(load_string(IDS_ERROR_CAPTION), "Error from Quelby application");
    // Loading does not format, so the insert must arrive as it was written.
    EXPECT_EQ(load_string(IDS_NO_LOCALE_INFORMATION), "Error acquiring LOCALE Information%1!s!");
    EXPECT_EQ(load_string(IDS_PARAMETERS_KEY), R"(SOFTWARE\Corvalenta\Quelby\01.00.01.01\Parameters\)");
    EXPECT_EQ(load_string(IDS_MAPPING_FILE_FAILED), "Error accessing mapping file: ");
}

TEST_F(ResourceLibrary, StatusSymbolsAreDistinctWhiteOnBlackMasks)
{
    const struct {
        LONG width;
        LONG height;
        std::vector<const char*> names;
    } sizes[] = {
        {16,
         16,
         {IDB_COMM_CHECK, IDB_DO_NOT_ENTER, IDB_ELSEWHERE_LEFT, IDB_ELSEWHERE_RIGHT, IDB_KATAKANA, IDB_MY_JOB,
          IDB_PRINTING, IDB_PRINTER_FAILED, IDB_WAIT}},
        {9,
         16,
         {IDB_EXTENDED, IDB_FIELD_INHERIT, IDB_INSERT, IDB_ONLINE_NONSNA, IDB_ONLINE_SNA, IDB_OPERATOR, IDB_3274_READY,
          IDB_SYSTEM_OPERATOR, IDB_UNOWNED, IDB_UPSHIFT, IDB_WORD_WRAP}},
        {8, 8, {IDB_MACHINE_CHECK}},
        {16, 8, {IDB_PRINTER}},
    };
    // Shared by all sizes, so that no two symbols in the whole table may look alike.
    std::set<std::vector<std::string>> seen;
    for (const auto& [width, height, names] : sizes) {
        for (const char* name : names) {
            SCOPED_TRACE(name);
            const BITMAPINFOHEADER* header = bitmap_header(name);
            ASSERT_NE(header, nullptr);
            // The depth comes from the stored header, because the loaded bitmap no longer shows
            // it.
            EXPECT_EQ(std::tuple(header->biWidth, header->biHeight, header->biBitCount), std::tuple(width, height, 4));
            const std::vector<std::string> rows = picture(name);
            std::set<char> colours;
            for (const std::string& row : rows)
                colours.insert(row.begin(), row.end());
            // Both colours have to occur: a blank mask fails, and so does any third colour, which
            // appears as '?'.
            EXPECT_EQ(colours, (std::set{'#', '.'}));
            EXPECT_TRUE(seen.insert(rows).second);
        }
    }
}

TEST_F(ResourceLibrary, FillPatternsAreMonochromeAndUpright)
{
    for (int number = 0; number <= 16; ++number) {
        const std::string name = IDB_PATTERN_PREFIX + std::to_string(number);
        // A header of 40 bytes, two palette entries of 4 and eight rows padded to 4 make 80. With
        // more bits per pixel the palette alone would exceed that.
        EXPECT_EQ(SizeofResource(library(), FindResourceA(library(), name.c_str(), RT_BITMAP)), 80u) << name;
    }
    // This pattern differs from its mirror image, so rows stored upside down would be noticed.
    EXPECT_EQ(picture(IDB_PATTERN_PREFIX "2"),
              (std::vector<std::string>{"#...#...", "...#...#", "........", "........", "...#...#", "..#...#.",
                                        "........", "........"}));
}

TEST_F(ResourceLibrary, VersionBlockIsUsEnglish)
{
    std::vector<std::byte> block(GetFileVersionInfoSizeW(resource_library_path().c_str(), nullptr));
    ASSERT_TRUE(GetFileVersionInfoW(resource_library_path().c_str(), 0, block.size(), block.data()));
    // Gives null for a missing entry. What it finds lies inside the block, so the block has to
    // outlive each pointer.
    const auto query = [&](const std::wstring& path) {
        void* found = nullptr;
        UINT length = 0;
        return VerQueryValueW(block.data(), path.c_str(), &found, &length) ? found : nullptr;
    };
    const auto value = [&](const std::wstring& key) {
        // The key joins the language 0409, US English, and the code page 04E4, which is 1252, both
        // in hexadecimal.
        const auto* text = static_cast<const wchar_t*>(query(L"\\StringFileInfo\\040904E4\\" + key));
        return std::wstring{text ? text : L""};
    };

    // These texts only have to be there; their wording is left open.
    for (const wchar_t* key :
         {L"CompanyName", L"FileDescription", L"LegalCopyright", L"LegalTrademarks", L"ProductName"})
        EXPECT_NE(value(key), L"") << key;
    EXPECT_EQ(value(L"FileVersion"), L"01.00.01.01");
    EXPECT_EQ(value(L"ProductVersion"), L"01.00.01.01");
    EXPECT_EQ(value(L"InternalName"), L"Quelby");
    const auto* translation = static_cast<const DWORD*>(query(L"\\VarFileInfo\\Translation"));
    ASSERT_NE(translation, nullptr);
    // The language is in the low word and the code page in the high one, so the halves appear in
    // the opposite order to the key above.
    EXPECT_EQ(*translation, 0x04E40409u);
    // The numeric version holds the major number in its high word and the minor in its low word,
    // here 3 and 2. It is separate from the version texts checked above.
    EXPECT_EQ(static_cast<const VS_FIXEDFILEINFO*>(query(L"\\"))->dwFileVersionMS, 0x00030002u);
}

}  // namespace
