/*
 * Buffers stream bytes and cuts them into frames by moving a read offset, so handing out a frame
 * does not shift the bytes behind it. append adds at the end, and next is called repeatedly until
 * it returns something other than Frame. A size below 2 latches a broken state that only reset
 * clears.
 */
#include "game/network/impl/FrameReader.h"

namespace game {

void FrameReader::append(const std::uint8_t* data, std::size_t n) {
    if (broken_) return;
    // Drop consumed bytes before growing, so the buffer stays near one frame in size.
    if (pos_ > 0 && (pos_ == buf_.size() || pos_ > 64 * 1024)) {
        buf_.erase(buf_.begin(), buf_.begin() + static_cast<std::ptrdiff_t>(pos_));
        pos_ = 0;
    }
    buf_.insert(buf_.end(), data, data + n);
}

FrameReader::Result FrameReader::next(DataPacket& out) {
    if (broken_) return Result::BadHeader;
    const std::size_t avail = buf_.size() - pos_;
    if (avail < DataPacket::HeaderLen) return Result::NeedMore;
    const std::uint8_t* p = buf_.data() + pos_;
    // Little-endian, counting the two code bytes plus the body: bytes 05 00 give 5, so the body is
    // 3 bytes and the whole frame 7.
    const int size = p[0] | (p[1] << 8);
    if (size < 2) {
        badSize_ = size;
        broken_ = true;
        return Result::BadHeader;
    }
    const std::size_t bodyLen = static_cast<std::size_t>(size - 2);
    if (avail < DataPacket::HeaderLen + bodyLen) return Result::NeedMore;
    out.Flags = DataPacket::FlagNone;
    out.DataSize = size;
    out.PrimaryCode = p[2];
    out.SecondaryCode = p[3];
    out.Data.assign(p + DataPacket::HeaderLen, p + DataPacket::HeaderLen + bodyLen);
    pos_ += DataPacket::HeaderLen + bodyLen;
    if (pos_ == buf_.size()) {
        buf_.clear();
        pos_ = 0;
    }
    return Result::Frame;
}

void FrameReader::reset() {
    buf_.clear();
    pos_ = 0;
    badSize_ = 0;
    broken_ = false;
}

}  // namespace game
