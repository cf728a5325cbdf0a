#pragma once
#include <cstdint>
#include <vector>

#include "game/network/impl/DataPacket.h"

namespace game {

// Cuts a byte stream into frames. Bytes are appended as they arrive; next() hands out
// whole frames in arrival order and keeps a partial header or body for later. A header
// whose DataSize is below 2 describes no frame: the stream is broken from there on.
class FrameReader {
public:
    enum class Result { NeedMore, Frame, BadHeader };

    void append(const std::uint8_t* data, std::size_t n);
    Result next(DataPacket& out);
    // A new connection starts with a header, whatever an earlier one left behind.
    void reset();
    std::size_t buffered() const { return buf_.size() - pos_; }
    // DataSize of the last header refused (for the log line).
    int badDataSize() const { return badSize_; }

private:
    std::vector<std::uint8_t> buf_;
    std::size_t pos_ = 0;
    int badSize_ = 0;
    bool broken_ = false;
};

}  // namespace game
