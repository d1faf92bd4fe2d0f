#include "placeholder/framework/object.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace framework {
namespace {

// Built on first use, because the classes register from other files' static initialisers.
std::vector<const RuntimeClass*>& registered_classes()
{
    static std::vector<const RuntimeClass*> classes;
    return classes;
}

}  // namespace

RuntimeClass::RuntimeClass(const char* name, Factory factory) : name_{name}, factory_{factory}
{
    registered_classes().push_back(this);
}

const RuntimeClass* RuntimeClass::find(std::string_view name)
{
    const auto found = std::ranges::find(registered_classes(), name, &RuntimeClass::name);
    return found == registered_classes().end() ? nullptr : *found;
}

void Object::Dump(std::FILE* stream) const
{
    std::fprintf(stream, "%s at %p\n", GetRuntimeClass().name(), static_cast<const void*>(this));
}

void Object::require(bool condition) const
{
    if (condition)
        return;
    std::fputs("invalid object: ", stderr);
    Dump(stderr);
    std::abort();
}

}  // namespace framework
