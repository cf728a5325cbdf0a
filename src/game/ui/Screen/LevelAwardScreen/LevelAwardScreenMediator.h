#pragma once
#include <cstdint>
#include <vector>

#include "game/ui/Screen/LevelAwardScreen/LevelAwardScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class CsvManager;

// Builds the level gifts from the avatar's claim bits on every showing and after every
// claim (38_11); the server's push of the bits comes before the claim's reply.
class LevelAwardScreenMediator : public BaseScreenMediatorOf<LevelAwardScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

    // The bits cover this many Upgrade rows; later rows take no part.
    static constexpr std::size_t kBits = 32;
    struct Gifts {
        std::vector<LevelAwardData> list;  // the top gift first, the others in table order
        bool isNoAward = false;            // every gift claimed: the last one on top
    };
    static Gifts gifts(const CsvManager& tables, std::uint32_t claimed);

private:
    void subscribe() override;
    void rebuild();
    void claim();
};

}  // namespace game
