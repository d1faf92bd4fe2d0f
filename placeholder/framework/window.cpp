#include "placeholder/framework/window.h"

#include "common/conversion.h"

namespace framework {

Window::~Window()
{
    if (handle_)
        DestroyWindow(handle_);
}

void Window::AssertValid() const
{
    require(IsWindow(handle_));
}

void Window::Dump(std::FILE* stream) const
{
    Object::Dump(stream);
    std::fprintf(stream, "  window: %p\n", static_cast<void*>(handle_));
}

bool Window::create_window(const Style& style)
{
    const UniqueHeap<wchar_t> class_name = AnsiToWideAlloc(GetRuntimeClass().name());
    WNDCLASS window_class{};
    window_class.style = CS_HREDRAW | CS_VREDRAW;
    window_class.lpfnWndProc = window_procedure;
    window_class.hInstance = GetModuleHandle(nullptr);
    window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    window_class.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    window_class.lpszClassName = class_name.get();
    if (style.resource_id != 0) {
        window_class.hIcon = LoadIcon(window_class.hInstance, MAKEINTRESOURCE(style.resource_id));
        window_class.lpszMenuName = MAKEINTRESOURCE(style.resource_id);
    }
    if (!class_name || (!RegisterClass(&window_class) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS))
        return false;
    return CreateWindowEx(style.extended, class_name.get(), L"", style.basic, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, style.parent, nullptr, window_class.hInstance, this) != nullptr;
}

LRESULT Window::on_message(UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(handle_, message, wparam, lparam);
}

LRESULT CALLBACK Window::window_procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_NCCREATE) {
        auto* created = static_cast<Window*>(reinterpret_cast<CREATESTRUCT*>(lparam)->lpCreateParams);
        created->handle_ = handle;
        SetWindowLongPtr(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* window = reinterpret_cast<Window*>(GetWindowLongPtr(handle, GWLP_USERDATA));
    if (!window)
        return DefWindowProc(handle, message, wparam, lparam);

    const LRESULT result = window->on_message(message, wparam, lparam);
    if (message == WM_NCDESTROY)
        window->handle_ = nullptr;
    return result;
}

}  // namespace framework
