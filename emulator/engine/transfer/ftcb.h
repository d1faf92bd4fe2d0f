// The file-transfer block: the operator's choices, and where the transfer stands.
#pragma once

#include <string>

struct ftcb {
    std::string put_map;
    std::string get_map;
};
