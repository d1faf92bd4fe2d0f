#include "placeholder/framework/application.h"

#include "placeholder/framework/file_dialogs.h"
#include "placeholder/framework/resource_ids.h"
#include "placeholder/framework/texts.h"

#include <cstdlib>

namespace framework {
namespace {

Application* current_application = nullptr;

}  // namespace

const MessageMap Application::message_map{
    &CommandTarget::message_map,
    {
        on_commands(CMD_RECENT_1, CMD_RECENT_4, &Application::open_recent_file),
        on_command(CMD_EXIT, &Application::close_main_window),
    },
};

Application& application()
{
    return *current_application;
}

Application::Application(std::wstring settings_key) : settings_key_{std::move(settings_key)}
{
    current_application = this;
}

int Application::run()
{
    // Without a window, nothing could ever end the loop.
    if (!InitInstance() || !main_window())
        return EXIT_FAILURE;

    MSG message{};
    while (GetMessage(&message, nullptr, 0, 0) > 0) {
        if (template_->frame()->translate_accelerator(message))
            continue;
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    return static_cast<int>(message.wParam);
}

HWND Application::main_window() const
{
    return template_ && template_->frame() ? template_->frame()->handle() : nullptr;
}

int Application::show_message(const std::wstring& text, UINT type) const
{
    return MessageBox(main_window(), text.c_str(), load_text(IDS_APPLICATION_TITLE).c_str(), type);
}

void Application::note_file_used(const std::wstring& path)
{
    recent_files_.add(path);
    template_->present();
}

void Application::load_settings(std::size_t recent_file_count)
{
    recent_files_.load(settings_key_ + LR"(\Recent Files)", recent_file_count);
}

void Application::new_file()
{
    Document* document = template_->ensure_document();
    if (document && document->OnNewDocument())
        template_->present();
    else
        show_message(load_text(IDS_CANNOT_CREATE), MB_ICONERROR);
}

void Application::open_file()
{
    if (const std::optional<std::wstring> path = ask_file_to_open(main_window()))
        load_document(*path);
}

bool Application::load_document(const std::wstring& path)
{
    Document* document = template_->ensure_document();
    return document && document->load(path);
}

void Application::open_recent_file(std::size_t index)
{
    if (index >= recent_files_.paths().size())
        return;
    // A copy, because loading reorders the list.
    const std::wstring path = recent_files_.paths()[index];
    if (!load_document(path))
        recent_files_.remove(path);
}

void Application::close_main_window()
{
    SendMessage(main_window(), WM_CLOSE, 0, 0);
}

}  // namespace framework
