#pragma once
#include <cstdint>
#include <memory>

#include "game/ui/base/BaseUI.h"

namespace rt {
class Button;
class TextField;
}  // namespace rt

namespace game {

// The arena's best-rank pop-up: the previous and the new best rank, the places gained and
// the diamond award. One kept instance, refilled on each show; it sends nothing.
class RecordUpScreen : public BaseUI {
public:
    static constexpr const char* NAME = "RecordUpScreen";
    static constexpr std::int32_t kMaxAward = 50;

    // Previous best rank p, new best rank n.
    void setDate(std::int32_t previous, std::int32_t now);
    // The award for climbing from p to n: half a diamond a place down to 100, five a place
    // above it, at most 50.
    static std::int32_t award(std::int32_t previous, std::int32_t now);

    rt::TextField* text(const char* name) const;
    rt::Button* closeButton() const { return close_; }

protected:
    void initialize() override;

private:
    rt::Button* close_ = nullptr;
};

}  // namespace game
