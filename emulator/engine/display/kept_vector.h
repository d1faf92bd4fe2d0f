// A vector whose memory is kept for the next one of its kind on the same thread. The painters take memory for each
// redraw in proportion to the picture: its pieces, the stretches of a wide line, the rows of an area. Wine's heap takes
// each block of 128 KB or more from the system afresh and gives it back when it is freed, so every 4 KB of such a block
// that is written costs a page fault, some 0.35 us for each KB on every redraw; memory kept costs that once.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

template <typename T>
class KeptVector : public std::vector<T> {
public:
    KeptVector() = default;
    KeptVector(const KeptVector&) = delete;
    KeptVector& operator=(const KeptVector&) = delete;
    KeptVector(KeptVector&& other) noexcept : std::vector<T>{std::move(static_cast<std::vector<T>&>(other))}
    {
        other.clear();
        other.shrink_to_fit();
    }
    KeptVector& operator=(KeptVector&& other) noexcept
    {
        std::vector<T>::swap(other);
        return *this;
    }
    ~KeptVector() { give_back(std::move(static_cast<std::vector<T>&>(*this))); }

    /// Takes memory kept from before, if this holds none yet: one that stays empty costs nothing.
    void take_kept()
    {
        if (this->capacity() == 0)
            std::vector<T>::operator=(take());
    }

private:
    /// At most so many are kept for each kind, and none that holds more than so many bytes.
    static constexpr std::size_t most_kept = 4;
    static constexpr std::size_t largest_kept = std::size_t{16} << 20;

    static std::vector<std::vector<T>>& kept()
    {
        thread_local std::vector<std::vector<T>> vectors;
        return vectors;
    }

    static std::vector<T> take()
    {
        std::vector<std::vector<T>>& vectors = kept();
        if (vectors.empty())
            return {};
        std::vector<T> taken = std::move(vectors.back());
        vectors.pop_back();
        return taken;
    }

    static void give_back(std::vector<T>&& items)
    {
        if (items.capacity() == 0 || items.capacity() > largest_kept / sizeof(T))
            return;
        items.clear();
        std::vector<std::vector<T>>& vectors = kept();
        if (vectors.size() < most_kept)
            vectors.push_back(std::move(items));
    }
};
