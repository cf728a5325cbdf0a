#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

// What a text was parsed into, kept by the place the text lies: table cells and literals
// stay where they are, so a cast finds the parse of its row's text by address, checked
// against a copy of the text (a place may come to hold other text). A value must not point
// into the text: it holds offsets, which the user lays over the text it has.
template <class T>
class TextPlaceCache {
public:
    // The value of `text`, made by make(text) on its first use at that place. Valid until
    // the next get.
    template <class Make>
    const T& get(std::string_view text, Make&& make) {
        const Place place{text.data(), text.size()};
        if (auto it = entries_.find(place); it != entries_.end() && it->second.text == text) return it->second.value;
        // More distinct places than the tables have come only from texts made on the fly
        // (typed commands): start afresh then.
        if (entries_.size() >= kMaxPlaces) entries_.clear();
        Entry& e = entries_[place];
        e.text.assign(text);
        e.value = make(text);
        return e.value;
    }

private:
    static constexpr std::size_t kMaxPlaces = 1024;
    struct Place {
        const char* data;
        std::size_t size;
        bool operator==(const Place&) const = default;
    };
    struct PlaceHash {
        std::size_t operator()(const Place& p) const noexcept {
            return std::hash<const void*>()(p.data) ^ (p.size * 0x9E3779B97F4A7C15ull);
        }
    };
    struct Entry {
        std::string text;
        T value{};
    };
    std::unordered_map<Place, Entry, PlaceHash> entries_;
};

}  // namespace game
