#include "common/separators.h"

#include "common/conversion.h"
#include "common/text_copies.h"

namespace {

constexpr wchar_t fold_case(wchar_t character)
{
    return character >= L'A' && character <= L'Z' ? static_cast<wchar_t>(character - L'A' + L'a') : character;
}

bool same_item(std::wstring_view one, std::wstring_view other, bool match_case)
{
    return match_case ? one == other : std::ranges::equal(one, other, {}, fold_case, fold_case);
}

// Visits the empty elements too; an empty list is one empty element.
template <typename Visit>
void for_each_element(std::wstring_view list, wchar_t separator, Visit visit)
{
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(separator, start), list.size());
        visit(list.substr(start, end - start));
        start = end + 1;
    }
}

// Calls a wide member with wide copies of the texts, and converts its result back.
template <typename WideMember, typename... Texts>
UniqueHeap<char> through_wide(WideMember member, const Texts*... texts)
{
    const auto call = [&](const auto&... copies) { return (copies && ...) ? member(copies.get()...) : nullptr; };
    const UniqueHeap<wchar_t> result = call(AnsiToWideAlloc(texts)...);
    return result ? WideToAnsiAlloc(result.get()) : nullptr;
}

}  // namespace

UniqueHeap<wchar_t> AppendTrailingCharW(const wchar_t* text, wchar_t character)
{
    const std::wstring_view view{text};
    if (view.empty() || view.ends_with(character))
        return allocate_copy(view);
    const wchar_t ending[] = {character, L'\0'};
    return ConcatStringsAllocW({text, ending});
}

UniqueHeap<wchar_t> StripTrailingCharW(const wchar_t* text, wchar_t character)
{
    std::wstring_view view{text};
    if (view.ends_with(character))
        view.remove_suffix(1);
    return allocate_copy(view);
}

UniqueHeap<wchar_t> RemoveCharW(const wchar_t* text, wchar_t character, int& removed_count)
{
    removed_count = 0;
    const std::wstring_view view{text};
    UniqueHeap<wchar_t> result = allocate_zeroed<wchar_t>(view.size() + 1);
    if (!result)
        return nullptr;
    std::ranges::remove_copy(view, result.get(), character);
    removed_count = static_cast<int>(std::ranges::count(view, character));
    return result;
}

UniqueHeap<wchar_t> AddListItemW(bool& added, const wchar_t* list, const wchar_t* item, wchar_t separator,
                                 bool match_case)
{
    added = false;
    bool present = false;
    for_each_element(list, separator,
                     [&](std::wstring_view element) { present = present || same_item(element, item, match_case); });
    if (present)
        return DuplicateStringAllocW(list);

    const UniqueHeap<wchar_t> head = AppendTrailingCharW(list, separator);
    UniqueHeap<wchar_t> result = head ? ConcatStringsAllocW({head.get(), item}) : nullptr;
    added = result != nullptr;
    return result;
}

UniqueHeap<wchar_t> RemoveListItemW(bool& removed, const wchar_t* list, const wchar_t* item, wchar_t separator,
                                    bool match_case)
{
    removed = false;
    const std::wstring_view view{list};
    UniqueHeap<wchar_t> result = allocate_zeroed<wchar_t>(view.size() + 1);
    if (!result)
        return nullptr;

    wchar_t* end = result.get();
    for_each_element(view, separator, [&](std::wstring_view element) {
        if (element.empty())
            return;
        if (same_item(element, item, match_case)) {
            removed = true;
            return;
        }
        if (end != result.get())
            *end++ = separator;
        end = std::ranges::copy(element, end).out;
    });
    return result;
}

UniqueHeap<char> AppendTrailingCharA(const char* text, wchar_t character)
{
    return through_wide([&](const wchar_t* wide) { return AppendTrailingCharW(wide, character); }, text);
}

UniqueHeap<char> StripTrailingCharA(const char* text, wchar_t character)
{
    return through_wide([&](const wchar_t* wide) { return StripTrailingCharW(wide, character); }, text);
}

UniqueHeap<char> RemoveCharA(const char* text, wchar_t character, int& removed_count)
{
    removed_count = 0;
    return through_wide([&](const wchar_t* wide) { return RemoveCharW(wide, character, removed_count); }, text);
}

UniqueHeap<char> AddListItemA(bool& added, const char* list, const char* item, wchar_t separator, bool match_case)
{
    added = false;
    const auto add = [&](const wchar_t* wide_list, const wchar_t* wide_item) {
        return AddListItemW(added, wide_list, wide_item, separator, match_case);
    };
    return through_wide(add, list, item);
}

UniqueHeap<char> RemoveListItemA(bool& removed, const char* list, const char* item, wchar_t separator, bool match_case)
{
    removed = false;
    const auto remove = [&](const wchar_t* wide_list, const wchar_t* wide_item) {
        return RemoveListItemW(removed, wide_list, wide_item, separator, match_case);
    };
    return through_wide(remove, list, item);
}
