#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/utils/FormatArg.h"
#include "game/utils/FormatError.h"

namespace game {

// The strict placeholder formatter (unlike StringUtils::Format): "{n}" inserts argument
// n, "{}" argument 0; the index between the braces is read as a number (blanks around
// it ignored, a fraction cut off, anything that is not a number reads 0). A "}" outside
// a placeholder, a "{" inside one, or a placeholder still open at the end throws
// FormatError ("Pattern format error."). An empty pattern gives "". An index with no
// matching argument inserts nothing.
std::string FormatList(std::string_view pattern, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

}  // namespace game
