// The data that the program works on, with the file that it belongs to and the commands Save and Save As.
#pragma once

#include "placeholder/framework/archive.h"
#include "placeholder/framework/commands.h"
#include "placeholder/framework/object.h"

namespace framework {

class Document : public Object, public CommandTarget {
public:
    /// The name of the document's file without its folder; empty while it has none.
    std::wstring file_name() const;

    /// Tells the user of a failure, after which the document is as it was.
    bool load(const std::wstring& path);

    void AssertValid() const override;
    void Dump(std::FILE* stream) const override;
    virtual bool OnNewDocument();
    virtual void Serialize(Archive& archive) = 0;

protected:
    static const MessageMap message_map;

private:
    void save();
    void save_as();
    bool transfer(const std::wstring& path, Archive::Mode mode);

    std::wstring path_;
};

}  // namespace framework
