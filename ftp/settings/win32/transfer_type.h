// The representation types of RFC 959 that Vorp offers, each with the letter that TYPE takes.
#pragma once

namespace vorp {

enum class TransferType : wchar_t { Ascii = L'A', Binary = L'I', Local8 = L'L' };

}  // namespace vorp
