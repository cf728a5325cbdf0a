#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <span>
#include <string>
#include <vector>

namespace game {

// List and byte-array helpers. An absent list is a null pointer where a function
// accepts one.
class ArrayUtils {
public:
    // A uniform number in [0, 1).
    using Random = std::function<double()>;
    static double defaultRandom();

    // A new list with the same elements in uniformly random order; `list` is unchanged.
    // n times, the remaining position at index floor(r * remaining) is taken next.
    template <class T>
    static std::vector<T> RandomOrder(const std::vector<T>& list, const Random& random = defaultRandom) {
        std::vector<std::size_t> positions(list.size());
        std::iota(positions.begin(), positions.end(), std::size_t{0});
        std::vector<T> out;
        out.reserve(list.size());
        while (!positions.empty()) {
            const double r = random();
            auto k = static_cast<std::size_t>(std::max(0.0, std::floor(r * static_cast<double>(positions.size()))));
            k = std::min(k, positions.size() - 1);  // guards a source that returns 1 or more
            out.push_back(list[positions[k]]);
            positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(k));
        }
        return out;
    }

    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>& list) {
        return list.empty();
    }

    // A copy (shared elements stay shared, e.g. shared_ptr). Taking a reference, an
    // absent list cannot be passed.
    template <class T>
    static std::vector<T> CloneArray(const std::vector<T>& list) {
        return list;
    }

    // The elements of a, then those of b; an absent list adds nothing.
    template <class T>
    static std::vector<T> Merge(const std::vector<T>* a, const std::vector<T>* b) {
        std::vector<T> out;
        if (a) out.insert(out.end(), a->begin(), a->end());
        if (b) out.insert(out.end(), b->begin(), b->end());
        return out;
    }
    template <class T>
    static std::vector<T> Merge(const std::vector<T>& a, const std::vector<T>& b) {
        return Merge(&a, &b);
    }

    template <class T, class V>
    static std::int32_t IndexOf(const std::vector<T>& list, const V& value) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == value) return static_cast<std::int32_t>(i);
        return -1;
    }
    template <class T, class V>
    static std::int32_t LastIndexOf(const std::vector<T>& list, const V& value) {
        for (std::size_t i = list.size(); i-- > 0;)
            if (list[i] == value) return static_cast<std::int32_t>(i);
        return -1;
    }

    // Each byte's unsigned decimal value followed by one blank.
    static std::string GetBytesString(std::span<const std::uint8_t> bytes);
    static bool ByteArrayEqual(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
    // Length of the longest run of zero bytes.
    static std::int32_t ZeroInARow(std::span<const std::uint8_t> bytes);
};

}  // namespace game
