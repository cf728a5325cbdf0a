/*
 * Accepts text that inet_pton reads as an address, and otherwise checks it label by label as a DNS
 * name, without any lookup.
 */
#include "runtime/net/HostName.h"

#include <arpa/inet.h>

#include <string>

namespace rt {

namespace {
bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
}  // namespace

bool isHostName(std::string_view text) {
    if (text.empty() || text.size() > 253) return false;
    // inet_pton needs a terminated string, which a string_view need not be.
    const std::string s(text);
    unsigned char buf[16];
    if (inet_pton(AF_INET, s.c_str(), buf) == 1 || inet_pton(AF_INET6, s.c_str(), buf) == 1) return true;
    std::string_view rest = text;
    // Only one dot is dropped: "a." passes as "a", while "a.." leaves an empty last label and
    // fails.
    if (rest.back() == '.') rest.remove_suffix(1);  // a fully qualified name
    bool lastAllDigits = false;
    while (true) {
        const auto dot = rest.find('.');
        const std::string_view label = rest.substr(0, dot);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        lastAllDigits = true;
        for (char c : label) {
            if (!isAlnum(c) && c != '-') return false;
            if (c < '0' || c > '9') lastAllDigits = false;
        }
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    return !lastAllDigits;
}

}  // namespace rt
