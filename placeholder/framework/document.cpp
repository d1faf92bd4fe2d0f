#include "placeholder/framework/document.h"

#include "placeholder/framework/application.h"
#include "placeholder/framework/file_dialogs.h"
#include "placeholder/framework/resource_ids.h"
#include "placeholder/framework/texts.h"

namespace framework {
namespace {

// Asks the file itself, because a folder's entry for a link, or for a file that is being written, may say 0 bytes.
bool may_hold_data(const std::wstring& path)
{
    constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const UniqueHandle file{
        null_if_invalid(CreateFile(path.c_str(), FILE_READ_ATTRIBUTES, share_all, nullptr, OPEN_EXISTING, 0, nullptr))};
    if (!file)
        return GetLastError() != ERROR_FILE_NOT_FOUND && GetLastError() != ERROR_PATH_NOT_FOUND;
    LARGE_INTEGER size{};
    return !GetFileSizeEx(file.get(), &size) || size.QuadPart > 0;
}

bool user_allows_replacing(const std::wstring& path)
{
    constexpr UINT no_by_default = MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2;
    return application().show_message(text_about_file(IDS_CONFIRM_REPLACE, path), no_by_default) == IDYES;
}

}  // namespace

const MessageMap Document::message_map{
    &CommandTarget::message_map,
    {
        on_command(CMD_SAVE, &Document::save),
        on_command(CMD_SAVE_AS, &Document::save_as),
    },
};

std::wstring Document::file_name() const
{
    const std::size_t separator = path_.find_last_of(L"\\/");
    return separator == std::wstring::npos ? path_ : path_.substr(separator + 1);
}

bool Document::load(const std::wstring& path)
{
    return transfer(path, Archive::Mode::Load);
}

void Document::AssertValid() const
{
    require(path_.empty() || !file_name().empty());
}

void Document::Dump(std::FILE* stream) const
{
    Object::Dump(stream);
    std::fprintf(stream, "  path: %ls\n", path_.c_str());
}

bool Document::OnNewDocument()
{
    path_.clear();
    return true;
}

// Any file can be opened, and the document keeps none of it: saving unasked would destroy what the file holds.
void Document::save()
{
    if (path_.empty())
        save_as();
    else if (!may_hold_data(path_) || user_allows_replacing(path_))
        transfer(path_, Archive::Mode::Store);
}

void Document::save_as()
{
    const std::wstring suggestion = path_.empty() ? application().document_title() : path_;
    if (const std::optional<std::wstring> path = ask_file_to_save(application().main_window(), suggestion))
        transfer(*path, Archive::Mode::Store);
}

bool Document::transfer(const std::wstring& path, Archive::Mode mode)
{
    std::optional<Archive> archive = Archive::open(path, mode);
    if (!archive) {
        const UINT complaint = mode == Archive::Mode::Store ? IDS_CANNOT_SAVE : IDS_CANNOT_OPEN;
        application().show_message(text_about_file(complaint, path), MB_ICONERROR);
        return false;
    }
    Serialize(*archive);
    archive.reset();
    path_ = path;
    application().note_file_used(path_);
    return true;
}

}  // namespace framework
