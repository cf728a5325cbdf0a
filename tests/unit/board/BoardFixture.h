#pragma once
// The board on a manual clock with a scripted source of chance, filled from pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../skill/FightFixture.h"
#include "game/board/FightModel.h"
#include "game/board/GameConfig.h"
#include "game/board/ModelData.h"
#include "game/board/QuadViewObject.h"
#include "game/board/QuickSprite.h"
#include "game/manager/CsvManager.h"
#include "game/model/csvData/Map.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"

namespace boardtest {

using Cell = std::pair<int, int>;  // (col, row)

// No two neighbours alike and no SOIL (4): painting SOIL on it makes exactly the groups painted.
inline constexpr const char* kPlain[5] = {
    "01230123",  // row 4 (top)
    "23012301",
    "01230123",
    "23012301",
    "01230123",  // row 0 (bottom)
};

class BoardFixture : public ::testing::Test {
protected:
    BoardFixture() : loop(clock), tweens(loop), board(model, loop, tweens, random) {
        board.initData(std::make_shared<game::GameConfig>(400, 250, 8, 5), nullptr);
        board.startPushInView(container, nullptr);
    }

    // Rows top first, one digit per column (a kind index).
    void paint(const char* const rows[5]) {
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 8; ++c) tile(c, r)->setMineColorType(rows[4 - r][c] - '0');
    }
    void paint(std::initializer_list<Cell> cells, int kind) {
        for (auto [c, r] : cells) tile(c, r)->setMineColorType(kind);
    }
    game::QuadViewObject* tile(int c, int r) { return board.getMatrixVectoryData(c, r); }

    static std::vector<Cell> cells(const std::vector<game::QuadViewObject*>& list) {
        std::vector<Cell> out;
        for (auto* t : list) out.emplace_back(t->col, t->row);
        return out;
    }

    // A battle map of that checkpoint type.
    const game::Map* mapOfType(int type) {
        csv.analysisCsv("Map", "c\r\nt\r\nMapID,CheckpointType,CheckpointName,CheckpointLevel,Reset,DrainFatigue,"
                               "CheckpointNpc,ExpRewards,SilverAward,CheckpointDrop,SceneBackGroundImage,"
                               "CheckpointIcon,BackgroundMusic,SpecialDrop,Dif\r\n"
                               "1,1,a,1,0,0,1$2,0,0,,,,0,,0\r\n"
                               "2,8,b,1,0,0,1$2,0,0,,,,0,,0\r\n");
        return csv.getAppointData<game::Map, "MapID">(game::CsvValue(type == 8 ? 2 : 1));
    }

    rt::ManualClock clock{1000};
    rt::Loop loop;
    rt::TweenManager tweens;
    fighttest::ScriptedRandom random;
    game::CsvManager csv;
    game::FightModel model;
    game::ModelData board;
    game::QuickSprite container;
};

}  // namespace boardtest
