// Orvanta's main window, which has neither a toolbar nor a status bar.
#pragma once

#include "placeholder/framework/frame.h"

class CMainFrame : public framework::Frame {
public:
    static const framework::RuntimeClass runtime_class;

    const framework::RuntimeClass& GetRuntimeClass() const override { return runtime_class; }
    const framework::MessageMap& GetMessageMap() const override { return message_map; }
    void AssertValid() const override { Frame::AssertValid(); }
    void Dump(std::FILE* stream) const override { Frame::Dump(stream); }

private:
    static const framework::MessageMap message_map;
};
