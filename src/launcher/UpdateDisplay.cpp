/*
 * Computes progress text, bar values and picture placement from the arguments alone, keeping no
 * state.
 */
#include "launcher/UpdateDisplay.h"

namespace launcher {

std::string UpdateDisplay::megabytes(std::uint64_t bytes) {
    // Integer division truncates: 1572864 bytes give 15 tenths, "1.5", and 3145728 give 30, "3".
    std::uint64_t tenths = bytes * 10 / 1048576;
    std::string out = std::to_string(tenths / 10);
    if (tenths % 10) out += "." + std::to_string(tenths % 10);
    return out;
}

std::string UpdateDisplay::progressText(int pack, int packs, std::uint64_t loaded, std::uint64_t total) {
    return "正在更新(" + std::to_string(pack) + "/" + std::to_string(packs) + "):" + megabytes(loaded) + "Mb" + "/" +
           megabytes(total) + "Mb";
}

double UpdateDisplay::progressValue(int pack, std::uint64_t loaded, std::uint64_t total) {
    // An unknown total of zero counts as no progress. Pack 2 with 50 of 200 bytes gives 100 + 25 =
    // 125.
    double share = total ? static_cast<double>(loaded) / static_cast<double>(total) : 0.0;
    return 100.0 * (pack - 1) + share * 100.0;
}

UpdateDisplay::Rect UpdateDisplay::fit(double stageWidth, double stageHeight, double pictureWidth, double pictureHeight) {
    if (stageWidth / stageHeight > pictureWidth / pictureHeight) {
        // A 1920 by 1080 stage with the default picture gives width 720 and x 600.
        double w = stageHeight * pictureWidth / pictureHeight;
        return {(stageWidth - w) / 2, 0, w, stageHeight};
    }
    double h = stageWidth * pictureHeight / pictureWidth;
    return {0, (stageHeight - h) / 2, stageWidth, h};
}

}  // namespace launcher
