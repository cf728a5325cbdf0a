#pragma once
#include <string>
#include <utility>
#include <vector>

namespace game {

// The store channel SDK's extended-data call (name, JSON text). No channel SDK runs in the
// desktop build: this stand-in records the calls, which a test or the console reads.
class ChannelExtData {
public:
    virtual ~ChannelExtData() = default;
    virtual void setExtData(const std::string& name, const std::string& json) { calls.emplace_back(name, json); }
    std::vector<std::pair<std::string, std::string>> calls;
};

}  // namespace game
