// Converts between the names of terminal models and host character sets, in any letter case, and their numbers.
#pragma once

#include "emulator/engine/session/model.h"

#include <string_view>

/// What an unknown name gives.
constexpr int unknown_name = -1;

int model_number(std::string_view name);

/// The name that a profile holds for that model.
const char* model_name(int number);

int charset_number(std::string_view name);

// These two report an unknown name, store a default and give false.
bool IbmModel_to_int(const char* name, int& number);
bool IbmCharSet_to_int(const char* name, std::uint8_t& number);
