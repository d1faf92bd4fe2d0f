// The main window: it carries the menu and the accelerators, and sends each command to whoever handles it.
#pragma once

#include "placeholder/framework/view.h"

namespace framework {

class Frame : public Window {
public:
    /// Creates the window, still hidden, with the menu, accelerators and icon of that id and with the view inside.
    bool create(UINT resource_id, std::unique_ptr<View> view, Document& document);

    /// Shows the frame under that title, with its view drawn afresh.
    void present(const std::wstring& title);

    /// True when the message was a key of the accelerator table, and has been dealt with.
    bool translate_accelerator(MSG& message) const;

    void AssertValid() const override;

private:
    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;
    CommandTarget* target_of(UINT command);
    void route_command(UINT command);
    void prepare_menu(HMENU menu);
    void fit_view() const;

    std::unique_ptr<View> view_;
    HACCEL accelerators_ = nullptr;
};

}  // namespace framework
