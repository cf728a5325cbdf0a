/*
 * Joins the arguments of a native call into one readable, comma-separated text.
 */
#include "runtime/platform/NativeExtension.h"

namespace rt {

std::string describeArgs(const NativeArgs& args) {
    std::string out;
    for (const auto& a : args) {
        // Testing the text is enough: even an empty string argument has already added its two
        // quotes.
        if (!out.empty()) out += ", ";
        if (const auto* s = std::get_if<std::string>(&a))
            out += "\"" + *s + "\"";
        else if (const auto* i = std::get_if<std::int32_t>(&a))
            out += std::to_string(*i);
        else
            out += std::get<bool>(a) ? "true" : "false";
    }
    return out;
}

}  // namespace rt
