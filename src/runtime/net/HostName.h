#pragma once
#include <string_view>

namespace rt {

// Whether text can name a host to connect to: an IPv4 or IPv6 literal, or a DNS name
// (dot-separated labels of letters, digits and inner hyphens, at most 253 characters,
// the last label not all digits, so "300.1.1.1" is not taken for a name).
bool isHostName(std::string_view text);

// Whether a number is a TCP port one can connect to.
constexpr bool isPort(long long port) { return port > 0 && port <= 65535; }

}  // namespace rt
