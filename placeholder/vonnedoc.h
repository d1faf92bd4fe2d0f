// Orvanta's document, which holds no data yet.
#pragma once

#include "placeholder/framework/document.h"

class CVonnelDoc : public framework::Document {
public:
    static const framework::RuntimeClass runtime_class;

    const framework::RuntimeClass& GetRuntimeClass() const override { return runtime_class; }
    const framework::MessageMap& GetMessageMap() const override { return message_map; }
    void AssertValid() const override { Document::AssertValid(); }
    void Dump(std::FILE* stream) const override { Document::Dump(stream); }

    bool OnNewDocument() override { return Document::OnNewDocument(); }
    void Serialize(framework::Archive& archive) override;

private:
    static const framework::MessageMap message_map;
};
