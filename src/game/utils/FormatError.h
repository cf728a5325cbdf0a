#pragma once
#include <stdexcept>

namespace game {

// Thrown by Format for a malformed pattern.
class FormatError : public std::runtime_error {
public:
    FormatError() : std::runtime_error("Pattern format error.") {}
};

}  // namespace game
