// Ties together the one document of a single-document program, its frame and its view.
#pragma once

#include "placeholder/framework/frame.h"

namespace framework {

/// The classes are named as their runtime classes are. `resource_id` is that of the frame's menu, accelerators and
/// icon, and of a string whose lines are: window title, name of a new document, name of the type in a list of types,
/// filter name, filter extension, registry file type, registry type name.
struct DocumentType {
    UINT resource_id;
    std::string_view document_class;
    std::string_view frame_class;
    std::string_view view_class;
};

class SingleDocumentTemplate {
public:
    explicit SingleDocumentTemplate(const DocumentType& type) : type_{type} {}

    /// The document, which the first call creates along with its frame and view. Null when that fails.
    Document* ensure_document();
    /// Null until there is a document.
    Frame* frame() const { return frame_.get(); }

    std::wstring document_title() const;
    /// Shows the frame, titled after the document.
    void present() const;

private:
    DocumentType type_;
    // In this order, so that the view goes before its document.
    std::unique_ptr<Document> document_;
    std::unique_ptr<Frame> frame_;
};

}  // namespace framework
