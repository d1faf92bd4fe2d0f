// How the portability library allocates its results and reports a failure: a member that fails returns null or FALSE,
// and leaves the reason in the last-error value of the thread.
#pragma once

#include "common/handles.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

/// Owns a block of the general heap. Whoever takes it with release() gives it back with free().
template <typename T>
using UniqueHeap = UniqueResource<T*, std::free>;

/// The number of characters by which a buffer grows when a text did not fit.
constexpr DWORD growth_step = MAX_PATH;

/// Records the reason for a failure, for a member that returns a string.
inline std::nullptr_t null_because(DWORD error)
{
    SetLastError(error);
    return nullptr;
}

/// Records the reason for a failure, for a member that returns a flag.
inline BOOL false_because(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

template <typename T>
UniqueHeap<T> allocate_zeroed(std::size_t count)
{
    UniqueHeap<T> block{static_cast<T*>(std::calloc(count, sizeof(T)))};
    if (!block)
        return null_because(ERROR_NOT_ENOUGH_MEMORY);
    return block;
}

/// A terminated copy of the text.
template <typename Char>
UniqueHeap<Char> allocate_copy(std::basic_string_view<Char> text)
{
    UniqueHeap<Char> copy = allocate_zeroed<Char>(text.size() + 1);
    if (copy)
        std::ranges::copy(text, copy.get());
    return copy;
}

/// Fills in a result that the caller may have declined by passing null.
template <typename T>
void store_if_wanted(T* destination, std::type_identity_t<T> value)
{
    if (destination)
        *destination = value;
}
