// Converts between the names of terminal models and host character sets, in any letter case, and their numbers.
#pragma once

#include "emulator/engine/session/model.h"

#include <string>
#include <string_view>
#include <vector>

/// What an unknown name gives.
constexpr int unknown_name = -1;

int model_number(std::string_view name);

/// The name that a profile holds for that model.
const char* model_name(int number);

/// The models that the dialogs offer. The 3178 is not among them, being a 3278-2 in all but name.
std::vector<std::string> offered_model_names();

constexpr const char* default_charset_name = "US";

int charset_number(std::string_view name);

// These two report an unknown name, store a default and give false.
bool IbmModel_to_int(const char* name, int& number);
bool IbmCharSet_to_int(const char* name, std::uint8_t& number);
