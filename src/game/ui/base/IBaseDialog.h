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

// The words on a dialog's buttons, for a question that names its own answers; an empty
// one keeps the dialog's own.
struct DialogLabels {
    std::string yes, no;
    // A switch's question: on or off.
    static DialogLabels onOff() { return {"开启", "关闭"}; }
};

}  // namespace game
