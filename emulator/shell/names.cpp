#include "emulator/shell/names.h"

#include "emulator/engine/session/host_charset.h"
#include "emulator/engine/session/text_scan.h"
#include "emulator/engine/session/trace.h"

namespace {

struct ModelAlias {
    std::string_view name;
    Model model;
};

constexpr ModelAlias model_aliases[] = {
    {"3278", Model::Ibm3278_2},
    {"3279", Model::Ibm3279_2},
    {"3179g", Model::Ibm3179G},
    {"3192g", Model::Ibm3192G},
};

constexpr int fallback_model = static_cast<int>(Model::Ibm3179G);

}  // namespace

int model_number(std::string_view name)
{
    const std::string wanted = lower_case(name);
    for (const ModelTraits& traits : models) {
        if (lower_case(traits.name) == wanted)
            return static_cast<int>(traits.model);
    }
    for (const ModelAlias& alias : model_aliases) {
        if (alias.name == wanted)
            return static_cast<int>(alias.model);
    }
    return unknown_name;
}

const char* model_name(int number)
{
    for (const ModelTraits& traits : models) {
        if (static_cast<int>(traits.model) == number)
            return traits.name;
    }
    return "Invalid Model";
}

std::vector<std::string> offered_model_names()
{
    std::vector<std::string> names;
    for (const ModelTraits& traits : models) {
        if (traits.model != Model::Ibm3178)
            names.emplace_back(traits.name);
    }
    return names;
}

int charset_number(std::string_view name)
{
    const std::string wanted = lower_case(name);
    const auto found = std::ranges::find_if(host_charsets, [&](const HostCharset& set) { return set.name == wanted; });
    return found == host_charsets.end() ? unknown_name : static_cast<int>(found - host_charsets.begin());
}

bool IbmModel_to_int(const char* name, int& number)
{
    number = model_number(name);
    if (number != unknown_name)
        return true;
    diagnostic("IbmModel_to_int: invalid model: %s, %s used\n", name, model_name(fallback_model));
    number = fallback_model;
    return false;
}

bool IbmCharSet_to_int(const char* name, std::uint8_t& number)
{
    if (const int found = charset_number(name); found != unknown_name) {
        number = static_cast<std::uint8_t>(found);
        return true;
    }
    diagnostic("IbmCharSet_to_int: invalid character set: %s, U.S. English used\n", name);
    number = charset_us;
    return false;
}
