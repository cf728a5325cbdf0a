/*
 * Runs GETs through curl's multi interface without blocking the loop. get() files a Transfer under
 * a new id and makes sure a loop poller runs; on each of its turns poll() lets curl move bytes,
 * notes what arrived, and hands progress and replies to the callers. A loop timer beside it ends
 * transfers that stall or crawl. Replies decided without curl are parked in the transfer, so they
 * leave through the same pass as the others. Poller, timers and returned connections hold the
 * shared Impl weakly, so none of them keeps it alive after the client.
 */
#include "runtime/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "runtime/log/Log.h"

namespace rt {

namespace {
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

struct HttpClient::Impl : Disconnectable {
    // Held by unique_ptr because curl keeps a raw pointer to it for onBytes(), so its address must
    // not change. easy is null once the handle is dropped, or when none was made.
    struct Transfer {
        CURL* easy = nullptr;
        Done done;
        std::vector<std::uint8_t> body;
        std::size_t maxBytes = 0;
        bool overCap = false;
        Progress progress;
        // reported is the body size last told to the progress listener; resumeAt is how many bytes
        // came from an earlier request, 0 for a fresh one.
        std::size_t reported = 0;
        std::size_t resumeAt = 0;
        // The pace on the loop's clock: the last byte and the bytes of the current window.
        std::size_t seen = 0;
        std::int64_t lastByteAt = 0, windowStart = 0;
        std::uint64_t windowBytes = 0;
        Connection timeout;
        // A reply decided outside curl (refused address, time-out), handed over next turn.
        std::optional<Reply> early;
    };

    Loop& loop;
    Options options;
    CURLM* multi = nullptr;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
    std::uint64_t nextId = 1;
    Connection poller;

    Impl(Loop& l, Options o) : loop(l), options(o) {
        globalInit();
        multi = curl_multi_init();
    }
    ~Impl() override {
        for (auto& [id, t] : transfers) drop(*t);
        curl_multi_cleanup(multi);
    }

    // Nulling the handle makes a second call do nothing and keeps poll() from matching a freed
    // one.
    void drop(Transfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
    }

    // Erases the transfer with its callbacks, so nothing is called for it later; an unknown or
    // finished id is ignored.
    void disconnect(std::uint64_t id) override {
        auto it = transfers.find(id);
        if (it == transfers.end()) return;
        drop(*it->second);
        transfers.erase(it);
    }
    bool isConnected(std::uint64_t id) const override { return transfers.count(id) != 0; }

    // What a failed transfer leaves to resume from: the body so far, unless it was over
    // the cap or the server answered with an error.
    static std::shared_ptr<std::vector<std::uint8_t>> partialOf(Transfer& t, long status) {
        // Status 0 is let through: a resumed request that never got an answer still gives back the
        // bytes it started with.
        if (t.overCap || t.body.empty() || (status != 0 && (status < 200 || status > 299))) return nullptr;
        return std::make_shared<std::vector<std::uint8_t>>(std::move(t.body));
    }

    // Ends a transfer from the timer; the reply waits in early until poll() hands it over. The
    // status is read first, since drop() frees the handle.
    void fail(Transfer& t, std::string why) {
        long status = 0;
        if (t.easy) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        drop(t);
        Reply r;
        r.status = status;
        r.error = std::move(why);
        r.partial = partialOf(t, status);
        t.early = std::move(r);
    }

    // Runs when the transfer may have stalled: no byte for the time-out, or fewer over a
    // whole window than the low speed; else it looks again when the next of the two is due.
    void checkPace(const std::shared_ptr<Impl>& self, std::uint64_t id) {
        auto it = transfers.find(id);
        if (it == transfers.end() || !it->second->easy) return;
        Transfer& t = *it->second;
        const std::int64_t now = loop.now(), limit = options.timeoutMs;
        if (now - t.lastByteAt >= limit)
            return fail(t, "timed out: no byte for " + std::to_string(limit) + " ms");
        if (now - t.windowStart >= limit) {
            // With the default options a 15000 ms window needs 1024 * 15000 / 1000 = 15360 bytes;
            // multiplying first keeps the fraction of a second.
            const std::uint64_t need = options.lowSpeedBytesPerSecond * std::uint64_t(now - t.windowStart) / 1000;
            if (t.windowBytes < need)
                return fail(t, "timed out: below " + std::to_string(options.lowSpeedBytesPerSecond) + " bytes/s for " +
                                       std::to_string(now - t.windowStart) + " ms");
            t.windowStart = now;
            t.windowBytes = 0;
        }
        armPace(self, id, t);
    }

    void armPace(const std::shared_ptr<Impl>& self, std::uint64_t id, Transfer& t) {
        // Due at the earlier of the two limits. With a 15000 ms time-out, a window from 0 and a
        // last byte at 9000, it looks at 15000, opens a new window there, and looks again at
        // 24000.
        const std::int64_t due = std::min(t.lastByteAt, t.windowStart) + options.timeoutMs;
        std::weak_ptr<Impl> weak = self;
        t.timeout = loop.setTimeout(std::max<std::int64_t>(1, due - loop.now()), [weak, id] {
            if (auto s = weak.lock()) s->checkPace(s, id);
        });
    }

    static std::size_t onBytes(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        // Resumed bytes count towards the cap. A refused chunk is not stored at all: with a cap of
        // 1000 and 900 held, 200 more leave the body at 900, and poll() reports the cap instead of
        // curl's write error.
        if (t->body.size() + n > t->maxBytes) {
            t->overCap = true;
            return 0;  // stops the transfer
        }
        t->body.insert(t->body.end(), data, data + n);
        return n;
    }

    void poll() {
        if (transfers.empty()) return;
        int running = 0;
        curl_multi_perform(multi, &running);
        const std::int64_t now = loop.now();
        for (auto& [id, t] : transfers) {
            if (t->body.size() <= t->seen) continue;
            t->windowBytes += t->body.size() - t->seen;
            t->seen = t->body.size();
            t->lastByteAt = now;
        }
        // Measured before a finished transfer hands its body to its reply.
        std::vector<std::pair<std::uint64_t, std::uint64_t>> moved;  // id, announced size
        for (auto& [id, t] : transfers) {
            if (!t->progress || !t->easy || t->body.size() == t->reported) continue;
            t->reported = t->body.size();
            curl_off_t total = 0;
            // curl gives -1 when no length was announced, which is passed on as 0. With 400 bytes
            // resumed and 600 announced the total is 1000.
            curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            // For a resumed body the server announces the rest only.
            moved.emplace_back(id, total > 0 ? std::uint64_t(total) + t->resumeAt : 0);
        }
        std::vector<std::pair<std::uint64_t, Reply>> finished;
        for (auto& [id, t] : transfers)
            if (t->early) finished.emplace_back(id, std::move(*t->early));
        int left = 0;
        // No handle is removed inside this loop, since that would invalidate the message curl
        // returned.
        while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            for (auto& [id, t] : transfers) {
                if (t->easy != m->easy_handle) continue;
                Reply r;
                curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &r.status);
                if (t->overCap || m->data.result == CURLE_FILESIZE_EXCEEDED)
                    r.error = "more than " + std::to_string(t->maxBytes) + " bytes";
                else if (m->data.result != CURLE_OK)
                    r.error = curl_easy_strerror(m->data.result);
                else if (r.status < 200 || r.status > 299)
                    r.error = "status " + std::to_string(r.status);
                else if (t->resumeAt && r.status != 206)
                    r.error = "the rest from byte " + std::to_string(t->resumeAt) + " was not sent";
                else {
                    // The body already starts with the resumed bytes, so it is whole here.
                    r.ok = true;
                    r.body = std::make_shared<std::vector<std::uint8_t>>(std::move(t->body));
                }
                // A range the server does not serve leaves nothing worth resuming from.
                if (!r.ok && m->data.result != CURLE_RANGE_ERROR && !(t->resumeAt && r.status == 200))
                    r.partial = partialOf(*t, r.status);
                finished.emplace_back(id, std::move(r));
                break;
            }
        }
        // Handed over after the bookkeeping, so a callback may start or stop transfers.
        for (auto& [id, total] : moved) {
            // An earlier callback may have disconnected this one, so the id is looked up anew.
            auto it = transfers.find(id);
            if (it == transfers.end()) continue;
            // Copied, so a listener that disconnects its own transfer does not destroy the
            // function while it runs.
            Progress progress = it->second->progress;
            progress(it->second->reported, total);
        }
        for (auto& [id, reply] : finished) {
            auto it = transfers.find(id);
            if (it == transfers.end()) continue;
            // Taken out and the transfer erased before the call, so active() no longer counts it
            // and disconnecting it inside done does nothing.
            Done done = std::move(it->second->done);
            drop(*it->second);
            transfers.erase(it);
            if (done) done(reply);
        }
        if (transfers.empty()) poller.disconnect();
    }

    void ensurePolling(const std::shared_ptr<Impl>& self) {
        if (poller.connected()) return;
        std::weak_ptr<Impl> weak = self;
        // The locked pointer holds the Impl for the whole turn, even when a callback destroys the
        // client.
        poller = loop.addPoller([weak] {
            if (auto s = weak.lock()) s->poll();
        });
    }
};

HttpClient::HttpClient(Loop& loop) : HttpClient(loop, Options{}) {}
HttpClient::HttpClient(Loop& loop, Options options) : impl_(std::make_shared<Impl>(loop, options)) {}
HttpClient::~HttpClient() = default;

std::size_t HttpClient::active() const { return impl_->transfers.size(); }

Connection HttpClient::get(const std::string& url, Done done) { return get(url, Request{}, std::move(done)); }

Connection HttpClient::get(const std::string& url, Request request, Done done) {
    auto& impl = *impl_;
    const std::uint64_t id = impl.nextId++;
    auto t = std::make_unique<Impl::Transfer>();
    t->done = std::move(done);
    t->maxBytes = request.maxBytes ? request.maxBytes : impl.options.maxBytes;
    t->progress = std::move(request.progress);
    // A held body that already fills the cap is ignored, and the whole is asked for again.
    if (request.resume && !request.resume->empty() && request.resume->size() < t->maxBytes) {
        t->body = *request.resume;
        // Starting seen and reported here keeps the old bytes out of the pace and from being
        // reported as new.
        t->resumeAt = t->seen = t->reported = t->body.size();
    }
    t->lastByteAt = t->windowStart = impl.loop.now();
    const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    CURL* easy = web ? curl_easy_init() : nullptr;
    if (!easy) {
        Reply r;
        r.error = web ? "cannot start a transfer" : "not an http or https address";
        t->early = std::move(r);
    } else {
        t->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect therefore ends as a failure such as "status 302".
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Stops a transfer whose announced size is over the cap; onBytes() catches one that
        // announces none.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t->maxBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::onBytes);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        if (t->resumeAt) curl_easy_setopt(easy, CURLOPT_RESUME_FROM_LARGE, curl_off_t(t->resumeAt));
        curl_multi_add_handle(impl.multi, easy);
        // The pace is watched on the loop's clock, not curl's, so it is the same clock as
        // everything else (and a manual one in tests).
        impl.armPace(impl_, id, *t);
    }
    impl.transfers.emplace(id, std::move(t));
    impl.ensurePolling(impl_);
    return Connection(std::weak_ptr<Disconnectable>(impl_), id);
}

void HttpClient::fetchBytes(const std::string& url,
                            std::function<void(std::shared_ptr<std::vector<std::uint8_t>>)> done) {
    get(url, [url, done = std::move(done)](const Reply& r) {
        if (!r.ok) log("Wrong", "cannot load " + url + ": " + r.error, 5);
        if (done) done(r.ok ? r.body : nullptr);
    }).release();
}

}  // namespace rt
