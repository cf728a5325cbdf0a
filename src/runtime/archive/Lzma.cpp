/*
 * Turns whole in-memory buffers into alone-format LZMA and back by driving liblzma's streaming
 * coder. Both directions hand over the complete input with LZMA_FINISH and call lzma_code
 * repeatedly, enlarging the output vector when it fills up. Compression reports failure by
 * throwing, decompression by returning nullopt with a message in error.
 */
#include "runtime/archive/Lzma.h"

#include <lzma.h>

#include <stdexcept>

namespace rt {
namespace {

// Owns the coder state, so lzma_end frees it on every way out, including the throws and early
// returns below.
struct Stream {
    lzma_stream s = LZMA_STREAM_INIT;
    ~Stream() { lzma_end(&s); }
};

constexpr std::size_t kHeaderSize = 13;

}  // namespace

std::vector<std::uint8_t> Lzma::compressAlone(std::span<const std::uint8_t> data, int preset) {
    lzma_options_lzma opt;
    if (lzma_lzma_preset(&opt, static_cast<std::uint32_t>(preset)))
        throw std::invalid_argument("lzma: bad preset");
    Stream st;
    if (lzma_alone_encoder(&st.s, &opt) != LZMA_OK) throw std::runtime_error("lzma: encoder init failed");
    // A first guess with room to spare: 1000 input bytes reserve 13 + 1000 + 500 + 4096 = 5609.
    // The loop doubles it if that is still too small.
    std::vector<std::uint8_t> out(kHeaderSize + data.size() + data.size() / 2 + 4096);
    st.s.next_in = data.data();
    st.s.avail_in = data.size();
    st.s.next_out = out.data();
    st.s.avail_out = out.size();
    for (;;) {
        lzma_ret r = lzma_code(&st.s, LZMA_FINISH);
        if (r == LZMA_STREAM_END) break;
        if (r != LZMA_OK) throw std::runtime_error("lzma: compression failed");
        if (st.s.avail_out == 0) {
            std::size_t used = out.size();
            out.resize(used * 2);
            // The resize may have moved the buffer, so next_out is rebuilt from the new address
            // instead of carried over.
            st.s.next_out = out.data() + used;
            st.s.avail_out = out.size() - used;
        }
    }
    out.resize(st.s.total_out);
    // liblzma writes "size unknown"; the size is known here, and a decoder that reads it
    // allocates once instead of guessing and growing.
    const std::uint64_t size = data.size();
    // The size field follows one properties byte and four dictionary bytes, low byte first: 300
    // (0x12C) stores 0x2C in out[5] and 0x01 in out[6].
    for (int i = 0; i < 8; ++i) out[5 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    return out;
}

std::optional<std::vector<std::uint8_t>> Lzma::decompressAlone(std::span<const std::uint8_t> data,
                                                                std::string& error,
                                                                std::size_t maxOutput) {
    if (data.size() < kHeaderSize) {
        error = "lzma: truncated header";
        return std::nullopt;
    }
    // A declared size lets us refuse early and allocate once.
    std::uint64_t declared = 0;
    for (int i = 0; i < 8; ++i) declared |= std::uint64_t(data[5 + i]) << (8 * i);
    const bool known = declared != UINT64_MAX;
    if (known && declared > maxOutput) {
        error = "lzma: declared size above the limit";
        return std::nullopt;
    }

    Stream st;
    if (lzma_alone_decoder(&st.s, kDecoderMemLimit) != LZMA_OK) {
        error = "lzma: decoder init failed";
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    // With no declared size, 100 input bytes start with room for 800.
    std::size_t guess = known ? static_cast<std::size_t>(declared) : data.size() * 8;
    if (guess > maxOutput) guess = maxOutput;
    // One spare byte so that a stream producing more than maxOutput is noticed.
    out.resize(guess + 1);
    st.s.next_in = data.data();
    st.s.avail_in = data.size();
    st.s.next_out = out.data();
    st.s.avail_out = out.size();
    for (;;) {
        lzma_ret r = lzma_code(&st.s, LZMA_FINISH);
        if (st.s.total_out > maxOutput) {
            error = "lzma: decompressed size above the limit";
            return std::nullopt;
        }
        if (r == LZMA_STREAM_END) break;
        if (r == LZMA_OK) {
            // liblzma answers LZMA_BUF_ERROR when no progress is possible, so looping is safe.
            if (st.s.avail_out == 0) {
                std::size_t used = out.size();
                std::size_t grown = used * 2;
                // Growth stops at the spare byte: with maxOutput 1000, a full 800-byte buffer
                // grows to 1001, not 1600. A full 1001-byte buffer never gets here, because the
                // total_out check has already returned.
                if (grown > maxOutput + 1) grown = maxOutput + 1;
                out.resize(grown);
                st.s.next_out = out.data() + used;
                st.s.avail_out = out.size() - used;
            }
            continue;
        }
        switch (r) {
            case LZMA_BUF_ERROR: error = "lzma: truncated stream"; break;
            case LZMA_MEMLIMIT_ERROR:
            case LZMA_MEM_ERROR: error = "lzma: dictionary too large"; break;
            case LZMA_FORMAT_ERROR: error = "lzma: not an lzma stream"; break;
            default: error = "lzma: corrupt stream"; break;
        }
        return std::nullopt;
    }
    // The decoder stops at the end of its stream, so unread input means something was appended.
    if (st.s.avail_in != 0) {
        error = "lzma: trailing bytes after the stream";
        return std::nullopt;
    }
    out.resize(st.s.total_out);
    return out;
}

}  // namespace rt
