#include "placeholder/vonnel.h"

#include "placeholder/about_dialog.h"
#include "placeholder/framework/resource_ids.h"
#include "placeholder/resource_ids.h"

using framework::on_command;

namespace {

constexpr const wchar_t* settings_key = LR"(SOFTWARE\Corvalenta\Orvanta)";
constexpr std::size_t recent_file_count = 4;

CVonnelApp the_application;

}  // namespace

const framework::MessageMap CVonnelApp::message_map{
    &Application::message_map,
    {
        on_command(CMD_ABOUT, &CVonnelApp::OnAppAbout),
        on_command(CMD_NEW, &CVonnelApp::new_file),
        on_command(CMD_OPEN, &CVonnelApp::open_file),
    },
};

CVonnelApp::CVonnelApp() : Application{settings_key} {}

bool CVonnelApp::InitInstance()
{
    enable_3d_look();
    load_settings(recent_file_count);
    set_document_template({
        .resource_id = IDR_MAIN_FRAME,
        .document_class = "CVonnelDoc",
        .frame_class = "CMainFrame",
        .view_class = "CVonnelView",
    });
    new_file();
    show_message(L"This feature is implemented in the release version of the product.", MB_ICONINFORMATION);
    return true;
}

void CVonnelApp::OnAppAbout()
{
    CAboutDlg{}.show_modal(main_window());
}
