// An object that owns a window and receives its messages: the base of frames and views.
#pragma once

#include "placeholder/framework/commands.h"
#include "placeholder/framework/object.h"

namespace framework {

class Window : public Object, public CommandTarget {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    /// Null before the window is created and after it is destroyed.
    HWND handle() const { return handle_; }

    void AssertValid() const override;
    void Dump(std::FILE* stream) const override;

protected:
    struct Style {
        DWORD basic = 0;
        DWORD extended = 0;
        HWND parent = nullptr;
        /// The resource that holds the window's menu and icon, or 0.
        UINT resource_id = 0;
    };

    /// The window's class is named after the object's runtime class.
    bool create_window(const Style& style);
    virtual LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam);

private:
    static LRESULT CALLBACK window_procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam);

    HWND handle_ = nullptr;
};

}  // namespace framework
