// The heart of a small framework for single-document programs. A program defines one static object of a class derived
// from Application; the framework's WinMain starts it, and runs the message loop until the frame is closed.
#pragma once

#include "placeholder/framework/document_template.h"
#include "placeholder/framework/recent_files.h"

namespace framework {

class Application : public CommandTarget {
public:
    /// Returns the program's exit status.
    int run();

    /// Null while there is no frame.
    HWND main_window() const;
    bool has_3d_look() const { return has_3d_look_; }
    RecentFiles& recent_files() { return recent_files_; }
    std::wstring document_title() const { return template_->document_title(); }

    /// A message box over the main window, under the application's title. Returns the button pressed.
    int show_message(const std::wstring& text, UINT type) const;

    /// The document has just been loaded from this file or stored to it.
    void note_file_used(const std::wstring& path);

protected:
    static const MessageMap message_map;

    /// The settings are kept in that key below HKEY_CURRENT_USER.
    explicit Application(std::wstring settings_key);

    /// Sets the program up and opens its window. False ends the program.
    virtual bool InitInstance() = 0;

    /// Gives the view a sunken edge. Dialogs and controls get that look from the system.
    void enable_3d_look() { has_3d_look_ = true; }
    void load_settings(std::size_t recent_file_count);
    void set_document_template(const DocumentType& type) { template_.emplace(type); }

    // Handlers for New and Open, for the message map of a program that offers them.
    void new_file();
    void open_file();

private:
    bool load_document(const std::wstring& path);
    void open_recent_file(std::size_t index);
    void close_main_window();

    std::wstring settings_key_;
    bool has_3d_look_ = false;
    RecentFiles recent_files_;
    std::optional<SingleDocumentTemplate> template_;
};

/// The program's one application object.
Application& application();

}  // namespace framework
