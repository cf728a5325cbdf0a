#pragma once
#include <functional>
#include <string>

namespace game {

// What every dialog opened by key offers its caller.
class IBaseDialog {
public:
    virtual ~IBaseDialog() = default;
    virtual void noFunction(std::function<void()> fn) = 0;
    virtual void yesFunction(std::function<void()> fn) = 0;
    virtual void containText(const std::string& text) = 0;
    virtual void headText(const std::string& text) = 0;
};

}  // namespace game
