#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace game {

class FendraList;

// The world boss's cheer options ("spr_zhuzhenwinScreen" of the library "boss"): the VIP
// option or the three others, each with its effect, cost, reward and currency; a tap on a
// row raises gwSignal with its index and leaves no row selected.
class ZhuzhenScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "ZhuzhenScreen";
    static constexpr const char* kAssetGroup = "WorldBossScreen";
    static constexpr const char* kLayout = "boss";

    struct Option {
        const char* effect;
        const char* cost;
        const char* reward;
        int currency;
        std::int32_t type8001, type8002;
    };

    ZhuzhenScreen();

    std::shared_ptr<rt::Signal<int>> gwSignal;

    void setData(bool vip, std::int32_t bossId);
    bool hasData() const { return hasData_; }
    // The cheer type of a row of the options shown (0 for a boss other than 8001 and 8002).
    std::int32_t cheerType(int row) const;
    const std::vector<Option>& options() const { return options_; }
    FendraList* list() const { return list_; }

protected:
    void initialize() override;

private:
    void fill();
    std::shared_ptr<KiroSprite> rowSprite(std::size_t index, const std::string& symbol);

    FendraList* list_ = nullptr;
    std::vector<Option> options_;
    bool vip_ = false;
    bool hasData_ = false;
    std::int32_t bossId_ = 0;
};

}  // namespace game
