#pragma once
#include <cstdint>
#include <string>

namespace launcher {

// What the launcher shows around its progress dialog: the pack message and bar value, and
// where the background picture (drawn for 640 by 960) sits on the stage.
class UpdateDisplay {
public:
    UpdateDisplay() = delete;

    struct Rect {
        double x, y, width, height;
    };

    // "正在更新(k/n):a Mb/b Mb" with the byte counts in MiB truncated to one decimal, in
    // their shortest form ("3", not "3.0").
    static std::string progressText(int pack, int packs, std::uint64_t loaded, std::uint64_t total);
    // The bar value: whole packs before this one, then this one's share, 100 per pack.
    static double progressValue(int pack, std::uint64_t loaded, std::uint64_t total);
    // Wider than the picture: full height, centred horizontally; otherwise full width,
    // centred vertically.
    static Rect fit(double stageWidth, double stageHeight, double pictureWidth = 640, double pictureHeight = 960);
    // Bytes in MiB, truncated to one decimal, shortest form.
    static std::string megabytes(std::uint64_t bytes);
};

}  // namespace launcher
