// The child window that fills the frame and draws the document.
#pragma once

#include "placeholder/framework/document.h"
#include "placeholder/framework/window.h"

namespace framework {

class View : public Window {
public:
    /// The document must outlive the view.
    bool create(HWND frame, Document& document, bool sunken);

    Document& document() const { return *document_; }

    void AssertValid() const override;
    virtual void OnDraw(HDC dc) = 0;

private:
    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;

    Document* document_ = nullptr;
};

}  // namespace framework
