#pragma once
// A scripted server on 127.0.0.1 (account server or gateway) for loopback tests. It runs
// on the client's own NetContext, so everything happens on the test's thread in loop turns.
// Tests program it message by message and read back every frame it received, raw bytes
// included. It reads and writes messages with the client's own declarations, while its
// frame handling is its own.
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/network/impl/GNetPacket.h"
#include "runtime/net/NetContext.h"

namespace devserver {
struct LoginSync;
}

namespace testpeer {

struct ReceivedFrame {
    int family = 0;
    int packet = 0;
    std::vector<std::uint8_t> body;
    std::vector<std::uint8_t> raw;  // the whole frame as it came
    int connection = 0;             // 1 for the first accepted connection, and so on
};

class ScriptedPeer;

// What the peer does when one expected frame arrives; actions run in order.
class Step {
public:
    Step& reply(game::GNetPacketPtr msg);
    Step& replyTwice(game::GNetPacketPtr msg);
    // Every message of a recorded login sync, one frame each, in the server's order.
    Step& loginSync(const devserver::LoginSync& sync);
    // Waits this many milliseconds of the loop's clock before the next action.
    Step& delay(std::int64_t ms);
    // Sends nothing (the default; for readability).
    Step& noReply() { return *this; }
    // Sends the frame of `msg` in pieces cut at the given offsets, `gapMs` apart.
    Step& split(game::GNetPacketPtr msg, std::vector<std::size_t> cuts, std::int64_t gapMs = 10);
    // Sends the frames of all messages in one write.
    Step& coalesce(std::vector<game::GNetPacketPtr> msgs);
    Step& raw(std::vector<std::uint8_t> bytes);
    // Closes the connection after what was queued is written (the client sees end of stream).
    Step& close();
    // Aborts the connection (the client sees a reset).
    Step& reset();
    Step& then(std::function<void()> fn);

private:
    friend class ScriptedPeer;
    struct Action {
        enum Kind { Bytes, Delay, Close, Reset, Call } kind;
        std::vector<std::uint8_t> bytes;
        std::int64_t ms = 0;
        std::function<void()> fn;
    };
    int family = -1;
    int packet = -1;
    std::vector<Action> actions;
};

class ScriptedPeer {
public:
    explicit ScriptedPeer(rt::NetContext& net, std::string name = "peer");
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    std::uint16_t port() const { return port_; }
    const std::string& name() const { return name_; }

    // The next frame the client sends must be of this class.
    template <class T>
    Step& expect() {
        return expectFrame(T::SFamilyID, T::SPacketID);
    }
    Step& expectFrame(int family, int packet);

    // Immediate actions on the current connection.
    void push(const game::GNetPacketPtr& msg);
    void pushRaw(std::vector<std::uint8_t> bytes);
    void pushCoalesced(const std::vector<game::GNetPacketPtr>& msgs);
    void closeConnection();
    void resetConnection();
    // Stops accepting: later connects are refused.
    void stopListening();

    static std::vector<std::uint8_t> frameOf(const game::GNetPacket& msg);

    const std::vector<ReceivedFrame>& received() const { return received_; }
    std::size_t countReceived(int family, int packet) const;
    template <class T>
    std::size_t count() const {
        return countReceived(T::SFamilyID, T::SPacketID);
    }
    // The i-th received frame of class T, decoded (nullptr when there is none).
    template <class T>
    std::shared_ptr<T> received(std::size_t i = 0) const {
        std::size_t n = 0;
        for (const auto& f : received_) {
            if (f.family != T::SFamilyID || f.packet != T::SPacketID) continue;
            if (n++ != i) continue;
            auto m = std::make_shared<T>();
            game::ByteReader r(f.body.data(), f.body.size());
            if (!m->Read(r)) return nullptr;
            return m;
        }
        return nullptr;
    }
    // Frames that came with no step expecting them, or not the expected class.
    const std::vector<std::string>& problems() const { return problems_; }
    bool scriptDone() const { return script_.empty() && busy_ == 0; }
    int connections() const { return accepted_; }
    bool clientConnected() const;

private:
    struct Conn;
    void accept();
    void startRead(const std::shared_ptr<Conn>& conn);
    void onFrame(Conn& c, ReceivedFrame f);
    void run(std::shared_ptr<Conn> c, std::shared_ptr<std::vector<Step::Action>> actions, std::size_t i);
    void write(Conn& c, std::vector<std::uint8_t> bytes);

    rt::NetContext& net_;
    std::string name_;
    asio::ip::tcp::acceptor acceptor_;
    std::uint16_t port_ = 0;
    std::deque<Step> script_;
    std::vector<ReceivedFrame> received_;
    std::vector<std::string> problems_;
    std::vector<std::shared_ptr<Conn>> conns_;
    std::vector<rt::Connection> timers_;  // delays between actions, cancelled with the peer
    std::shared_ptr<bool> alive_;
    int accepted_ = 0;
    int busy_ = 0;
};

// A port where connects neither succeed nor fail: the listen queue is full, so the client's
// connection request goes unanswered (for connect time-outs).
class SilentPort {
public:
    explicit SilentPort(rt::NetContext& net);
    std::uint16_t port() const { return port_; }

private:
    asio::ip::tcp::acceptor acceptor_;
    asio::ip::tcp::socket filler_;
    std::uint16_t port_ = 0;
};

}  // namespace testpeer
