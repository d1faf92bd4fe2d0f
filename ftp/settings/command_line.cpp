/*
 * Splits Vorp's own command line into the debug switch and a file to fetch, and composes the
 * command that shows a file in the viewer.
 */
#include "ftp/settings/command_line.h"

#include "ftp/text.h"

#include <algorithm>

namespace vorp {
namespace {

constexpr std::wstring_view debug_option = L"-d";

std::optional<FetchRequest> ParseFetchRequest(std::wstring_view text)
{
    text = TrimEnd(TrimStart(text, blanks_and_tabs), blanks_and_tabs);

    // A path with blanks needs no quotes, but shells and shortcuts add them.
    if (text.size() >= 2 && text.starts_with(L'"') && text.ends_with(L'"'))
        text = text.substr(1, text.size() - 2);

    // Only the first colon divides, so "host:a:b" gives the host "host" and the path "a:b". Either
    // part may be empty.
    const std::size_t colon = text.find(L':');
    if (colon == not_found)
        return std::nullopt;
    return FetchRequest{std::wstring{text.substr(0, colon)}, std::wstring{text.substr(colon + 1)}};
}

}  // namespace

CommandLine ParseCommandLine(std::wstring_view text)
{
    const std::vector<std::wstring_view> words = Words(text);
    const auto option = std::ranges::find(words, debug_option);
    if (option == words.end())
        return {false, ParseFetchRequest(text)};
    // The request is what follows the option; it is cut from the text itself, not joined from the
    // words, so blanks inside a path survive.
    return {true, ParseFetchRequest(text.substr(EndOfWord(text, *option)))};
}

std::optional<std::wstring> ViewerCommand(std::wstring_view viewer, std::wstring_view file)
{
    if (Words(viewer).empty())
        return std::nullopt;

    // The dot keeps an editor from adding its own default extension.
    std::wstring argument{file};
    if (!Contains(file, L"."))
        argument += L'.';
    // The quotes go on after the dot, which so stays inside them: my file becomes "my file.".
    if (Contains(file, L" "))
        argument = L'"' + argument + L'"';
    return std::wstring{viewer} + L' ' + argument;
}

}  // namespace vorp
