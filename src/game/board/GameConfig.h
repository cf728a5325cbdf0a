#pragma once

namespace game {

// The board's geometry. The cell size is fixed at construction: setting the size or the
// grid later leaves it as it was.
class GameConfig {
public:
    GameConfig(double width, double height, int col, int row)
        : width(width), height(height), col(col), row(row), oneWidth(width / col), oneHeight(height / row) {}

    double width;
    double height;
    int col;
    int row;
    double oneWidth;
    double oneHeight;

    // The centre of a cell in the board container (row 0 at the bottom).
    double centreX(int c) const { return c * oneWidth + oneWidth / 2; }
    double centreY(int r) const { return height - (r + 1) * oneHeight + oneHeight / 2; }
};

}  // namespace game
