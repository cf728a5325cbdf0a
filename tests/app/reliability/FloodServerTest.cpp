// An account server that floods the client with small frames of a kind it does not know,
// faster than it can read them: the client keeps taking input and drawing meanwhile.
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include "RealClient.h"
#include "game/network/impl/FrameReader.h"
#include "game/network/impl/FrameWriter.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "support/LoopbackSocket.h"

using namespace game;
using Login = AccountClientAndAccountLogin_Client2AccountLogin;

namespace {

// On a thread of its own, so its writing never waits for the client's loop turns: once
// started it sends `total` bytes of 4-byte frames as fast as the socket takes them.
class FloodPeer {
public:
    explicit FloodPeer(std::size_t total) : total_(total) {
        listen_ = testsupport::listenOnLoopback(port_);
        thread_ = std::thread([this] { serve(); });
    }
    ~FloodPeer() {
        stop_ = true;
        ::shutdown(listen_, SHUT_RDWR);
        if (const int c = client_.load(); c >= 0) ::shutdown(c, SHUT_RDWR);
        thread_.join();
        if (client_ >= 0) ::close(client_);
        ::close(listen_);
    }
    std::uint16_t port() const { return port_; }
    bool connected() const { return client_ >= 0; }
    void startFlood() { flooding_ = true; }
    bool floodDone() const { return done_; }
    std::size_t sent() const { return sent_; }

    // Frames the client sent of that class so far (reads what has come, never waits).
    std::size_t count(int family, int packet) {
        std::uint8_t buf[4096];
        for (;;) {
            const ssize_t n = client_ >= 0 ? ::recv(client_, buf, sizeof buf, MSG_DONTWAIT) : -1;
            if (n <= 0) break;
            reader_.append(buf, std::size_t(n));
        }
        DataPacket f;
        while (reader_.next(f) == FrameReader::Result::Frame)
            if (f.PrimaryCode == family && f.SecondaryCode == packet) ++seen_;
        return seen_;
    }

private:
    void serve() {
        const int c = ::accept(listen_, nullptr, nullptr);
        if (c < 0) return;
        client_ = c;
        while (!flooding_ && !stop_) std::this_thread::yield();
        std::vector<std::uint8_t> chunk;
        const auto frame = FrameWriter::frame(250, 250, {});
        while (chunk.size() < 64 * 1024) chunk.insert(chunk.end(), frame.begin(), frame.end());
        while (!stop_ && sent_ < total_) {
            const ssize_t n = ::send(c, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            if (n <= 0) break;
            sent_ += std::size_t(n);
            // Whole frames only on the wire: finish a chunk cut short.
            for (std::size_t off = std::size_t(n); off < chunk.size() && !stop_;) {
                const ssize_t m = ::send(c, chunk.data() + off, chunk.size() - off, MSG_NOSIGNAL);
                if (m <= 0) break;
                off += std::size_t(m);
                sent_ += std::size_t(m);
            }
        }
        done_ = true;
    }

    std::size_t total_;
    int listen_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<int> client_{-1};
    std::atomic<bool> flooding_{false}, stop_{false}, done_{false};
    std::atomic<std::size_t> sent_{0};
    std::thread thread_;
    FrameReader reader_;
    std::size_t seen_ = 0;
};

class FloodServer : public reliability::RealClient {
protected:
    FloodServer() { config->set("port", std::int64_t(flood.port())); }
    ~FloodServer() override { stop(); }
    // 32 MB: far more than the socket buffers hold, so the flood is still under way for
    // as long as the client reads at a bounded pace.
    FloodPeer flood{32u << 20};
};

TEST_F(FloodServer, ATapOnTheLoginButtonIsHandledAndTheWindowRedrawsWhileTheFloodGoesOn) {
    rt::HeadlessRenderBackend screen;
    runFrames();
    engine.setBackend(&screen);
    startReal();
    loop.advance(3000);
    ASSERT_TRUE(until([&] { return flood.connected(); }));
    ASSERT_TRUE(within(2000, [&] { return login() && login()->isInitialized(); }));
    login()->userName->setText("player");
    login()->userPassword->setText("pw");
    settle();

    flood.startFlood();
    ASSERT_TRUE(until([&] { return flood.sent() > (1u << 20); }));
    ASSERT_TRUE(within(100, [&] { return logs.contains("network", "没有找到协议250_250"); }));
    const int drawn = engine.picturesDrawn();
    rt::DisplayObject* button = find("Btn_login");
    ASSERT_NE(button, nullptr);
    tap(*button);
    EXPECT_TRUE(within(1000, [&] { return flood.count(Login::SFamilyID, Login::SPacketID) == 1; }))
        << "the tap was not handled within a second";
    EXPECT_GT(engine.picturesDrawn(), drawn);
    EXPECT_FALSE(flood.floodDone()) << "the client read the whole flood before it took the tap";
    engine.setBackend(nullptr);
}

}  // namespace
