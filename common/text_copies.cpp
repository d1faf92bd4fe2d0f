/*
 * Builds new heap strings out of terminated ones and hands their ownership to the caller.
 */
#include "common/text_copies.h"

#include "common/either_width.h"

UniqueHeap<TCHAR> AW(ConcatStringsAlloc)(std::initializer_list<const TCHAR*> texts)
{
    std::size_t length = 0;
    for (const TextView text : texts)
        length += text.size();
    // The extra element has to stay zero, as the copying below never writes the terminator.
    UniqueHeap<TCHAR> joined = allocate_zeroed<TCHAR>(length + 1);
    if (!joined)
        return nullptr;

    TCHAR* end = joined.get();
    for (const TextView text : texts)
        end = std::ranges::copy(text, end).out;
    return joined;
}

UniqueHeap<TCHAR> AW(DuplicateStringAlloc)(const TCHAR* text)
{
    return allocate_copy<TCHAR>(text);
}
