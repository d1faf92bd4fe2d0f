#include "placeholder/vonnedoc.h"

const framework::RuntimeClass CVonnelDoc::runtime_class{"CVonnelDoc", framework::construct<CVonnelDoc>};
const framework::MessageMap CVonnelDoc::message_map{&Document::message_map, {}};

void CVonnelDoc::Serialize(framework::Archive& archive)
{
    if (archive.is_storing()) {
        // There is nothing to write, so a saved file is empty.
    }
    else {
        // Nothing is read, so any file opens as the empty document.
    }
}
