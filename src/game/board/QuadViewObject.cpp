/*
 * Runs a clear from one tile: auto_ collects the group, counts it per column, lets the tiles above
 * fall and sends the cleared tiles back in at the top as new ones. Tiles are reused, so the grid
 * only has its cells reassigned. Search marks issued by the board tell group members from the rest
 * without clearing flags between searches. Births pick a kind from the guide table, at random or
 * from a neighbour, and animate the sprite through the board's tweens.
 */
#include "game/board/QuadViewObject.h"

#include <algorithm>

#include "game/board/FightModel.h"
#include "game/board/ModelData.h"
#include "game/board/QuadView.h"
#include "game/skill/FightRandom.h"
#include "runtime/display/Touch.h"
#include "runtime/tween/TweenManager.h"

namespace game {

void QuadViewObject::initData(ModelData* board, rt::AssetManager* assets) {
    board_ = board;
    assets_ = assets;
    if (!quad_) {
        quad_ = std::make_shared<QuadView>(assets, board ? &board->tweens() : nullptr);
        quad_->changeColor(std::string(colorType[0]));
        view = quad_;
        touch_ = quad_->onTouch().add([this](rt::TouchEvent& e) {
            if (board_ && e.getTouch(quad_.get(), rt::TouchPhase::Began)) board_->touchTile(*this);
        });
    }
    setAlpha(1);
}

void QuadViewObject::destoryData() {
    touch_.disconnect();
    // Dropping the sprite makes the next initData build a new one and listen to its touches again.
    quad_.reset();
    ViewObject::destoryData();
}

void QuadViewObject::setMineColorType(std::int32_t kind) {
    kind_ = std::clamp(kind, 0, 4);
    if (quad_) quad_->changeColor(std::string(colorType[std::size_t(kind_)]));
}

// The order matters: the group is complete before any fall is counted, masks are taken while all
// tiles still hold their old cells, and survivors land before the cleared tiles fill the rows left
// on top.
void QuadViewObject::auto_() {
    if (!board_ || !board_->gameConfig) return;
    ModelData& b = *board_;
    const int cols = b.gameConfig->col, rows = b.gameConfig->row;
    group.clear();
    moveList.clear();
    columnCounts.assign(std::size_t(cols), 0);
    searchMark = b.nextSearchMark();
    // This tile must be first and already marked, because findeNearer and eliminate take the
    // search's mark from the front of the list.
    group.push_back(this);
    columnCounts[std::size_t(col)] = 1;
    findeNearer(group, &columnCounts);
    if (group.size() < 3) {
        b.ifRightClear(false);
        for (auto* t : group)
            if (t->quad_) t->quad_->setGray();
        return;
    }
    if (b.comboFight) {
        // The border of the group: every existing neighbour of any kind, collected first.
        std::vector<QuadViewObject*> border;
        // Appending to the group while looping over it would invalidate the iterators and spread
        // the border further, so neighbours are gathered apart.
        for (auto* t : group) {
            const int dc[4] = {1, -1, 0, 0}, dr[4] = {0, 0, 1, -1};
            for (int k = 0; k < 4; ++k)
                if (auto* n = b.getMatrixVectoryData(t->col + dc[k], t->row + dr[k])) border.push_back(n);
        }
        for (auto* n : border) {
            // Skips group members as well as a border tile reached from two sides, so columnCounts
            // gets each tile once.
            if (n->searchMark == searchMark) continue;
            n->searchMark = searchMark;
            group.push_back(n);
            ++columnCounts[std::size_t(n->col)];
        }
    }
    b.ifRightClear(true);
    for (auto* t : group) {
        t->bomb = true;
        ++*b.fightData.total(t->kind_);
        ++*b.fightData.once(t->kind_);
        t->eliminate(moveList, group);
    }
    // A separate pass, since a mask needs the bomb flags of the whole group. A tile with cleared
    // neighbours above and to the right gets 4 + 2 = 6.
    for (auto* t : group) {
        int mask = 0;
        auto bombAt = [&](int c, int r) {
            auto* n = b.getMatrixVectoryData(c, r);
            return n && n->bomb;
        };
        if (bombAt(t->col, t->row - 1)) mask += 1;
        if (bombAt(t->col, t->row + 1)) mask += 4;
        if (bombAt(t->col - 1, t->row)) mask += 8;
        if (bombAt(t->col + 1, t->row)) mask += 2;
        b.setSkillPlay(*t, mask);
    }
    for (auto* t : group) t->bomb = false;
    for (auto* t : moveList) t->startMove();
    // The group still has its old cells and kinds here; drop replaces both.
    b.dropList(group);
    for (auto* t : group) t->drop(columnCounts);
    (void)rows;
    b.nextDrop();
}

// Recurses depth first; the marks stop it from visiting a tile twice, so the depth is bounded by
// the board's cells. At an edge the clamped index leads back to this tile, which its own mark
// excludes when the search began with it.
std::vector<QuadViewObject*>& QuadViewObject::findeNearer(std::vector<QuadViewObject*>& list, std::vector<int>* counts) {
    if (!board_ || !board_->gameConfig) return list;
    ModelData& b = *board_;
    const int last = b.gameConfig->col - 1, top = b.gameConfig->row - 1;
    const int cs[4] = {std::min(col + 1, last), std::max(col - 1, 0), col, col};
    const int rs[4] = {row, row, std::min(row + 1, top), std::max(row - 1, 0)};
    const std::uint32_t mark = list.empty() ? b.nextSearchMark() : list.front()->searchMark;
    for (int k = 0; k < 4; ++k) {
        QuadViewObject* n = b.getMatrixVectoryData(cs[k], rs[k]);
        if (!n || n->kind_ != kind_ || n->searchMark == mark) continue;
        n->searchMark = mark;
        list.push_back(n);
        if (counts) ++(*counts)[std::size_t(n->col)];
        n->findeNearer(list, counts);
    }
    return list;
}

// Called once per group member, so falls add up: with rows 1 and 2 of a column cleared, the tile
// at row 3 is counted twice and lands on row 1. The zero test keeps it from entering the list
// twice.
void QuadViewObject::eliminate(std::vector<QuadViewObject*>& moves, const std::vector<QuadViewObject*>& groupList) {
    if (!board_ || !board_->gameConfig) return;
    const std::uint32_t mark = groupList.empty() ? 0 : groupList.front()->searchMark;
    for (int r = row + 1; r < board_->gameConfig->row; ++r) {
        QuadViewObject* above = board_->getMatrixVectoryData(col, r);
        if (!above || above->searchMark == mark) continue;
        if (above->moveDownCount == 0) moves.push_back(above);
        above->moveDown();
    }
}

void QuadViewObject::startMove() {
    if (!board_ || !board_->gameConfig) return;
    // Cell and grid change at once; only the sprite takes time to arrive.
    row -= moveDownCount;
    board_->setMatrixVectoryData(col, row, this);
    moveDownCount = 0;
    if (view) {
        auto& tw = board_->tweens();
        tw.to(*view, 0.1 * tw.timeScale(), {{rt::Prop::Y, board_->gameConfig->centreY(row)}},
              rt::TweenOptions().transition("easeinquad"));
    }
}

// Uses up the column's count from the lowest free row upward: with 5 rows and a count of 2, the
// first tile gets row 3 and the second row 4.
void QuadViewObject::drop(std::vector<int>& counts) {
    if (!board_ || !board_->gameConfig) return;
    int& n = counts[std::size_t(col)];
    const int r = board_->gameConfig->row - n;
    setBorn(col, r, false);
    board_->setMatrixVectoryData(col, r, this);
    --n;
}

// Needs board_, its config and the cell set, which setBorn ensures. At difficulty 20, draws of a
// below 0.2 give a random kind; the others copy the tile below, left or right, in roughly equal
// shares. A missing neighbour gives kind 0.
void QuadViewObject::chooseKind() {
    ModelData& b = *board_;
    if (b.onGuideMap()) {
        setMineColorType(ModelData::guideColorType[std::size_t(row)][std::size_t(col)]);
        return;
    }
    const double a = b.random().next();
    const double bb = b.random().next();
    if (a < b.difficulty / 100.0) {
        setMineColorType(int(b.random().next() * 5));
        return;
    }
    const int last = b.gameConfig->col - 1;
    QuadViewObject* from = nullptr;
    if (bb > 0.66)
        from = b.getMatrixVectoryData(col, std::max(0, row - 1));
    else if (bb > 0.33)
        from = b.getMatrixVectoryData(std::max(0, col - 1), row);
    else
        from = b.getMatrixVectoryData(std::min(col + 1, last), row);
    setMineColorType(from ? from->kind_ : 0);
}

void QuadViewObject::setBorn(int c, int r, bool delayed) {
    col = c;
    row = r;
    // Written directly because setSkillEffect ignores "NONE".
    skillEffect_ = std::string(kNone);
    if (!board_ || !board_->gameConfig) return;
    const GameConfig& g = *board_->gameConfig;
    auto& tw = board_->tweens();
    bornX = g.centreX(c);
    bornY = g.centreY(r);
    setX(bornX);
    // A fall still running would otherwise compete with the birth tween for the same properties.
    if (view) tw.cancel(*view);
    if (delayed) {
        chooseKind();
        setY(bornY - g.height);
        setAlpha(1);
        setScaleX(1);
        setScaleY(1);
        // Births are staggered by column and row: column 3, row 2 waits 19 / 50 = 0.38 s at time
        // scale 1.
        if (view)
            tw.to(*view, 0.3, {{rt::Prop::Y, bornY}},
                  rt::TweenOptions().delay((c + 8 * r) / 50.0 * tw.timeScale()).transition("easeoutquint"));
    } else {
        setY(0);
        setAlpha(0);
        chooseKind();
        if (view)
            tw.to(*view, 0.5 * tw.timeScale(), {{rt::Prop::Y, bornY}, {rt::Prop::Alpha, 1}},
                  rt::TweenOptions().transition("easeoutelastic"));
    }
}

// Places the tile at once, without a tween, keeping its kind and skill effect; the grid is not
// updated.
void QuadViewObject::setBornNow(int c, int r) {
    col = c;
    row = r;
    if (!board_ || !board_->gameConfig) return;
    if (view) board_->tweens().cancel(*view);
    setX(board_->gameConfig->centreX(c));
    setY(board_->gameConfig->centreY(r));
    setAlpha(1);
    setScaleX(1);
    setScaleY(1);
}

void QuadViewObject::removeFromParent() {
    if (view) view->removeFromParent();
}

}  // namespace game
