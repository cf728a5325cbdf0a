#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/loop/Loop.h"
#include "runtime/signal/Connection.h"

namespace rt {

// HTTP GETs on the main loop: libcurl's multi interface, advanced by a loop poller, so no
// thread and no blocking call. A reply is handed over on a later loop turn, never inside
// get(). A transfer fails when it stalls, on the loop's clock (a manual clock in tests ends
// it when advanced): no byte for the time-out, or fewer bytes over a whole time-out than
// the low speed asks; a slow link that keeps moving finishes whatever the transfer takes.
// Each has a cap on the bytes it accepts; only http and https addresses are fetched, and
// redirects are not followed.
class HttpClient {
public:
    struct Options {
        std::int64_t timeoutMs = 15000;  // a stall this long fails the transfer
        std::size_t maxBytes = 8u * 1024 * 1024;
        std::uint64_t lowSpeedBytesPerSecond = 1024;
    };
    struct Reply {
        bool ok = false;         // a 2xx status with the whole body
        long status = 0;         // the HTTP status (0: none came)
        std::string error;       // why it failed, for a log line
        std::shared_ptr<std::vector<std::uint8_t>> body;  // set when ok
        // After a failure with a body under way: the bytes received (the resumed ones
        // included), for a later request to resume from.
        std::shared_ptr<std::vector<std::uint8_t>> partial;
    };
    using Done = std::function<void(const Reply&)>;
    // Bytes received so far and the size the server announced (0 when it named none).
    using Progress = std::function<void(std::uint64_t loaded, std::uint64_t total)>;
    // One transfer's own cap and progress listener, beside the client's options.
    struct Request {
        std::size_t maxBytes = 0;  // 0: the client's cap
        Progress progress;         // called on loop turns in which bytes arrived
        // The first bytes of the body, received before: only the rest is asked for (a
        // range request). A server that answers anything but that range fails the transfer.
        std::shared_ptr<const std::vector<std::uint8_t>> resume;
    };

    explicit HttpClient(Loop& loop);
    HttpClient(Loop& loop, Options options);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET. `done` runs once, on a later turn, unless the returned connection is
    // disconnected first (the transfer then stops and nothing is called).
    [[nodiscard]] Connection get(const std::string& url, Done done);
    [[nodiscard]] Connection get(const std::string& url, Request request, Done done);
    // The form the image loader's fetcher takes: the body, or null after a failure, which
    // is logged once on the "Wrong" channel with the address and the reason. The transfer
    // runs to its end or its time-out.
    void fetchBytes(const std::string& url, std::function<void(std::shared_ptr<std::vector<std::uint8_t>>)> done);
    // Transfers under way.
    std::size_t active() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace rt
