#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/signal/Signal.h"

namespace rt {

// One positional argument of a native call.
using NativeArg = std::variant<std::string, std::int32_t, bool>;
using NativeArgs = std::vector<NativeArg>;

// The text form of an argument list: texts quoted, numbers and flags bare,
// `"a", 3, true`. The recordings of the stand-ins and the tests read calls in this form.
std::string describeArgs(const NativeArgs& args);

// One context of a native extension of a phone build: calls by function name, and status
// reports (a code and a level text) that arrive on a later loop turn, never inside the
// call that caused them.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;
    // Some functions answer at once with a text (a JSON record, a flag); most answer nothing.
    virtual std::optional<std::string> call(const std::string& name, const NativeArgs& args) = 0;
    // The status sink: (code, level).
    Signal<const std::string&, const std::string&> status;
};

// Makes extension contexts. `create` gives null when the extension is missing on the device.
class NativeExtensions {
public:
    virtual ~NativeExtensions() = default;
    virtual std::shared_ptr<ExtensionContext> create(const std::string& extensionId, const std::string& contextType) = 0;
};

}  // namespace rt
