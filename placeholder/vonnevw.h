// Orvanta's view, which has nothing to draw yet.
#pragma once

#include "placeholder/framework/view.h"
#include "placeholder/vonnedoc.h"

class CVonnelView : public framework::View {
public:
    static const framework::RuntimeClass runtime_class;

    const framework::RuntimeClass& GetRuntimeClass() const override { return runtime_class; }
    const framework::MessageMap& GetMessageMap() const override { return message_map; }
    void AssertValid() const override { View::AssertValid(); }
    void Dump(std::FILE* stream) const override { View::Dump(stream); }

    void OnDraw(HDC dc) override;
    // The runtime class of the attached document is compared by address before the cast, so a
    // class derived from CVonnelDoc that reports a runtime class of its own does not pass.
    CVonnelDoc& GetDocument() const;

private:
    static const framework::MessageMap message_map;
};
