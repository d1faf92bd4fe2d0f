// The form in which saved passwords are stored. It keeps them from a casual glance only: there is no key, and so this
// is not encryption. The password of "anonymous" is an e-mail address, and is stored as it is.
#pragma once

#include <string>
#include <string_view>

namespace vorp {

constexpr std::wstring_view anonymous_user = L"anonymous";

/// Two hexadecimal digits for each byte.
std::string ScramblePassword(std::wstring_view user, std::string_view password);

/// A damaged form gives a meaningless password.
std::string UnscramblePassword(std::wstring_view user, std::string_view stored);

}  // namespace vorp
