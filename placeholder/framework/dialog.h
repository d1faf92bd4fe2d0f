// A modal dialog made from a template resource, which closes on OK and Cancel.
#pragma once

#include "placeholder/framework/commands.h"

namespace framework {

class Dialog : public CommandTarget {
public:
    /// Returns when the dialog has closed: IDOK, IDCANCEL, or -1 when it could not be shown.
    INT_PTR show_modal(HWND owner);

protected:
    enum class Exchange { ToControls, FromControls };

    static const MessageMap message_map;

    explicit Dialog(UINT template_id) : template_id_{template_id} {}

    /// Called when the dialog opens and on OK, for a derived class to move its data.
    virtual void DoDataExchange(Exchange) {}

private:
    static INT_PTR CALLBACK dialog_procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam);
    void attach(HWND handle);
    void accept();
    void cancel();

    UINT template_id_;
    HWND handle_ = nullptr;
};

}  // namespace framework
