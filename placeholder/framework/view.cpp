#include "placeholder/framework/view.h"

#include "common/handles.h"

namespace framework {

bool View::create(HWND frame, Document& document, bool sunken)
{
    document_ = &document;
    return create_window(
        {.basic = WS_CHILD | WS_VISIBLE, .extended = sunken ? WS_EX_CLIENTEDGE : DWORD{0}, .parent = frame});
}

void View::AssertValid() const
{
    Window::AssertValid();
    require(document_ != nullptr);
}

LRESULT View::on_message(UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message != WM_PAINT)
        return Window::on_message(message, wparam, lparam);
    const PaintScope paint{handle()};
    OnDraw(paint.dc());
    return 0;
}

}  // namespace framework
