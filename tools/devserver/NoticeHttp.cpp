/*
 * Answers HTTP requests for the notice with one fixed PNG, and draws that PNG off screen. The two
 * halves meet only in the caller, which passes the bytes from drawNoticePicture to the
 * constructor. The constructor registers the handlers, binds, then starts the listening thread and
 * waits until it runs; the destructor stops the loop and joins the thread. Drawing builds a
 * display tree, renders a single frame into a headless backend and takes the PNG through a
 * temporary file.
 */
#include "devserver/NoticeHttp.h"

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "runtime/assets/AtomicFile.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/FontProvider.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "runtime/log/Log.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/render/TtfFontProvider.h"

namespace devserver {

namespace {
// Shared by every NoticeHttp in the process, and atomic because request handlers raise it off the
// thread that reads it.
std::atomic<int> servedCount{0};

// The picture is drawn with fonts of its own; whatever provider the process had (a client
// running in the same process) is back afterwards, however the drawing ends.
class FontsWhileDrawing {
public:
    explicit FontsWhileDrawing(rt::FontProvider& fonts) : before_(rt::setFontProvider(&fonts)) {}
    ~FontsWhileDrawing() { rt::setFontProvider(before_); }
    FontsWhileDrawing(const FontsWhileDrawing&) = delete;
    FontsWhileDrawing& operator=(const FontsWhileDrawing&) = delete;

private:
    // Not owned: the previous provider must outlive this object.
    rt::FontProvider* before_;
};
}  // namespace

// The pattern needs a numeric server id and a channel of letters, digits or underscores:
// "/lunor/client/7/dev_1/gg.png" gets the picture, "/lunor/client/x/dev/gg.png" does not.
NoticeHttp::NoticeHttp(const std::string& host, std::uint16_t port, std::vector<std::uint8_t> picture,
                       const std::function<void(httplib::Server&)>& routes)
    : server_(std::make_unique<httplib::Server>()), picture_(std::move(picture)) {
    const std::string pattern = std::string(kBasePath) + R"(\d+/[A-Za-z0-9_]+/gg\.png)";
    server_->Get(pattern, [this](const httplib::Request&, httplib::Response& res) {
        ++servedCount;
        // No lock is needed, because picture_ does not change after construction.
        res.set_content(reinterpret_cast<const char*>(picture_.data()), picture_.size(), "image/png");
    });
    if (routes) routes(*server_);
    // The library's default lets a second server share a port it already holds, and requests
    // then go to either of them; one development server per port.
    server_->set_socket_options([](int sock) {
        // SO_REUSEADDR lets a restarted server bind again while old connections linger in
        // TIME_WAIT.
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    // The two bind calls report differently: one returns the port it chose, the other only
    // success. Both are brought to a port number or a value below 1; for 8080 the result is 8080
    // or -1.
    const int bound = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
    if (bound <= 0) {
        rt::log("devserver", "notice web service cannot listen on " + host + ":" + std::to_string(port), 10);
        return;
    }
    port_ = static_cast<std::uint16_t>(bound);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the thread runs its loop would be lost and the join would never return.
    while (!server_->is_running()) std::this_thread::yield();
    rt::log("devserver", "notice picture on http://" + host + ":" + std::to_string(port_) + kBasePath);
}

// The join must come before the members go, since a running handler still reads picture_ through
// this. After a failed bind there is no thread to join.
NoticeHttp::~NoticeHttp() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

int NoticeHttp::served() const { return servedCount.load(); }

std::vector<std::uint8_t> drawNoticePicture(const std::vector<std::string>& lines) {
    constexpr int kWidth = 600, kHeight = 1100;
    rt::TtfFontProvider fonts;
    // Declared after fonts, so it is destroyed first and the old provider is back before fonts
    // goes away.
    const FontsWhileDrawing drawing(fonts);
    rt::DisplayEngine engine{float(kWidth), float(kHeight)};
    engine.start(rt::StageFit::compute(float(kWidth), float(kHeight), float(kWidth), float(kHeight)), 0x000000);
    rt::HeadlessRenderBackend backend(true);
    engine.setBackend(&backend);
    auto add = [&](std::shared_ptr<rt::DisplayObject> o, float x, float y) {
        o->setPosition(x, y);
        engine.stage()->addChild(std::move(o));
    };
    // Children added later lie on top: the brown sheet, then a cream one inset by 8 on each side
    // (600 - 16 = 584), then the red title band.
    add(std::make_shared<rt::Quad>(float(kWidth), float(kHeight), 0x6a4a2a), 0, 0);
    add(std::make_shared<rt::Quad>(float(kWidth - 16), float(kHeight - 16), 0xf3e3c3), 8, 8);
    add(std::make_shared<rt::Quad>(float(kWidth - 16), 90.f, 0xb03a2e), 8, 8);
    auto title = std::make_shared<rt::TextField>(float(kWidth), 90.f, "开发服公告", rt::TtfFontProvider::kGameFontName,
                                                 44, 0xffffff);
    title->setHAlign(rt::HAlign::Center);
    title->setVAlign(rt::VAlign::Center);
    add(title, 0, 8);
    // Line n, counted from 0, starts at 130 + 70n. Twelve lines fit: the last spans 900 to 960,
    // and the closing line starts at 1010.
    float y = 130;
    for (const auto& line : lines) {
        auto t = std::make_shared<rt::TextField>(float(kWidth - 80), 60.f, line, rt::TtfFontProvider::kGameFontName, 28,
                                                 0x3a2a1a);
        add(t, 40, y);
        y += 70;
    }
    auto end = std::make_shared<rt::TextField>(float(kWidth), 60.f, "—— 公告到此为止 ——",
                                               rt::TtfFontProvider::kGameFontName, 26, 0x8a6a4a);
    end->setHAlign(rt::HAlign::Center);
    add(end, 0, float(kHeight - 90));
    // Everything must be on the stage by now, as the pixels saved below come from this one frame.
    engine.frame(0);

    // The process id keeps servers running side by side from sharing a file.
    const auto tmp = std::filesystem::temp_directory_path() / ("devserver-notice-" + std::to_string(::getpid()) + ".png");
    std::vector<std::uint8_t> bytes;
    if (rt::ImageCodec::savePng(backend.width(), backend.height(), backend.pixels(), tmp.string())) {
        std::string error;
        if (auto read = rt::AtomicFile::read(tmp, 16u * 1024 * 1024, error)) bytes = std::move(*read);
    }
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    // A failed save and a failed read both end here with no bytes, which is how the caller learns
    // of it.
    if (bytes.empty()) rt::log("devserver", "the notice picture could not be drawn", 10);
    return bytes;
}

}  // namespace devserver
