/*
 * Builds byte vectors for tests from hand-written hex, runs of zeros, joined pieces and raw text.
 */
#pragma once
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

// "0E 00 0b" -> bytes; blanks and line breaks are ignored. Golden bytes are written by hand.
inline std::vector<std::uint8_t> hex(const std::string& s) {
    std::vector<std::uint8_t> out;
    int nib = -1;
    for (char c : s) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        // nib holds the high digit until its partner arrives, -1 meaning none is waiting: "0E"
        // stores 0, then pushes 0 << 4 | 14 = 14. Blanks may even split a pair; a final unpaired
        // digit adds no byte.
        if (nib < 0) {
            nib = v;
        } else {
            out.push_back(static_cast<std::uint8_t>(nib << 4 | v));
            nib = -1;
        }
    }
    return out;
}

inline std::vector<std::uint8_t> zeros(std::size_t n) { return std::vector<std::uint8_t>(n, 0); }

inline std::vector<std::uint8_t> cat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline std::vector<std::uint8_t> textBytes(const std::string& s) { return {s.begin(), s.end()}; }
