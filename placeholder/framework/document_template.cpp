#include "placeholder/framework/document_template.h"

#include "placeholder/framework/resource_ids.h"
#include "placeholder/framework/texts.h"

namespace framework {
namespace {

enum class TypeField { WindowTitle = 0, DocumentName = 1 };

std::wstring type_field(UINT resource_id, TypeField field)
{
    std::wstring lines = load_text(resource_id);
    for (int skipped = 0; skipped < static_cast<int>(field); ++skipped) {
        const std::size_t end = lines.find(L'\n');
        lines.erase(0, end == std::wstring::npos ? end : end + 1);
    }
    return lines.substr(0, lines.find(L'\n'));
}

}  // namespace

Document* SingleDocumentTemplate::ensure_document()
{
    if (document_)
        return document_.get();

    auto document = create_object<Document>(type_.document_class);
    auto frame = create_object<Frame>(type_.frame_class);
    auto view = create_object<View>(type_.view_class);
    if (!document || !frame || !view || !frame->create(type_.resource_id, std::move(view), *document))
        return nullptr;
    document_ = std::move(document);
    frame_ = std::move(frame);
    return document_.get();
}

std::wstring SingleDocumentTemplate::document_title() const
{
    std::wstring title = document_->file_name();
    if (title.empty())
        title = type_field(type_.resource_id, TypeField::DocumentName);
    return title.empty() ? load_text(IDS_UNTITLED) : title;
}

void SingleDocumentTemplate::present() const
{
    frame_->present(document_title() + L" - " + type_field(type_.resource_id, TypeField::WindowTitle));
}

}  // namespace framework
