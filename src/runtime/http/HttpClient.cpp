#include "runtime/http/HttpClient.h"

#include <curl/curl.h>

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
    struct Transfer {
        CURL* easy = nullptr;
        Done done;
        std::vector<std::uint8_t> body;
        std::size_t maxBytes = 0;
        bool overCap = false;
        Progress progress;
        std::size_t reported = 0;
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

    void drop(Transfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
    }

    void disconnect(std::uint64_t id) override {
        auto it = transfers.find(id);
        if (it == transfers.end()) return;
        drop(*it->second);
        transfers.erase(it);
    }
    bool isConnected(std::uint64_t id) const override { return transfers.count(id) != 0; }

    static std::size_t onBytes(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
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
        // Measured before a finished transfer hands its body to its reply.
        std::vector<std::pair<std::uint64_t, std::uint64_t>> moved;  // id, announced size
        for (auto& [id, t] : transfers) {
            if (!t->progress || !t->easy || t->body.size() == t->reported) continue;
            t->reported = t->body.size();
            curl_off_t total = 0;
            curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            moved.emplace_back(id, total > 0 ? std::uint64_t(total) : 0);
        }
        std::vector<std::pair<std::uint64_t, Reply>> finished;
        for (auto& [id, t] : transfers)
            if (t->early) finished.emplace_back(id, std::move(*t->early));
        int left = 0;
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
                else {
                    r.ok = true;
                    r.body = std::make_shared<std::vector<std::uint8_t>>(std::move(t->body));
                }
                finished.emplace_back(id, std::move(r));
                break;
            }
        }
        // Handed over after the bookkeeping, so a callback may start or stop transfers.
        for (auto& [id, total] : moved) {
            auto it = transfers.find(id);
            if (it == transfers.end()) continue;
            Progress progress = it->second->progress;
            progress(it->second->reported, total);
        }
        for (auto& [id, reply] : finished) {
            auto it = transfers.find(id);
            if (it == transfers.end()) continue;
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
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t->maxBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::onBytes);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        curl_multi_add_handle(impl.multi, easy);
        // The time-out runs on the loop's clock, not curl's, so it is the same clock as
        // everything else (and a manual one in tests).
        std::weak_ptr<Impl> weak = impl_;
        t->timeout = impl.loop.setTimeout(impl.options.timeoutMs, [weak, id] {
            auto s = weak.lock();
            if (!s) return;
            auto it = s->transfers.find(id);
            if (it == s->transfers.end()) return;
            s->drop(*it->second);
            Reply r;
            r.error = "timed out";
            it->second->early = std::move(r);
        });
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
