/*
 * Plays the server's side of a game connection on a loopback port, from a script of expected
 * frames and the actions each one sets off. Step's builder methods only collect actions; when a
 * client's bytes make up a whole frame, onFrame matches it against the front of the script and run
 * carries out that step's actions in order. Sends and closes, scripted or pushed by a test, share
 * the connection's one output queue, so a close waits for the bytes queued before it. Mismatches
 * are noted in problems_ and the connection goes on.
 */
#include "ScriptedPeer.h"

#include <asio/write.hpp>

#include "game/network/api/ByteWriter.h"
#include "devserver/LoginSync.h"

namespace testpeer {

using asio::ip::tcp;

// ---- Step -----------------------------------------------------------------------------

Step& Step::reply(game::GNetPacketPtr msg) {
    actions.push_back({Action::Bytes, ScriptedPeer::frameOf(*msg), 0, {}});
    return *this;
}

Step& Step::replyTwice(game::GNetPacketPtr msg) { return reply(msg).reply(msg); }

Step& Step::loginSync(const devserver::LoginSync& sync) {
    for (const auto& m : sync.messages()) reply(m);
    return *this;
}

Step& Step::delay(std::int64_t ms) {
    actions.push_back({Action::Delay, {}, ms, {}});
    return *this;
}

// Cuts are end offsets within the frame, and the frame's size is added as the last one. With a
// frame of 7 bytes and cuts {2, 2, 5}, the pieces are bytes 0-1, 2-4 and 5-6, with a delay before
// the second and the third; the repeated 2 is skipped, as is a cut of 0, one out of order or one
// past the end.
Step& Step::split(game::GNetPacketPtr msg, std::vector<std::size_t> cuts, std::int64_t gapMs) {
    const auto frame = ScriptedPeer::frameOf(*msg);
    std::size_t from = 0;
    cuts.push_back(frame.size());
    for (auto cut : cuts) {
        if (cut <= from || cut > frame.size()) continue;
        if (from > 0) delay(gapMs);
        actions.push_back({Action::Bytes, std::vector<std::uint8_t>(frame.begin() + from, frame.begin() + cut), 0, {}});
        from = cut;
    }
    return *this;
}

Step& Step::coalesce(std::vector<game::GNetPacketPtr> msgs) {
    std::vector<std::uint8_t> all;
    for (auto& m : msgs) {
        auto f = ScriptedPeer::frameOf(*m);
        all.insert(all.end(), f.begin(), f.end());
    }
    return raw(std::move(all));
}

Step& Step::raw(std::vector<std::uint8_t> bytes) {
    actions.push_back({Action::Bytes, std::move(bytes), 0, {}});
    return *this;
}

Step& Step::close() {
    actions.push_back({Action::Close, {}, 0, {}});
    return *this;
}

Step& Step::reset() {
    actions.push_back({Action::Reset, {}, 0, {}});
    return *this;
}

Step& Step::then(std::function<void()> fn) {
    actions.push_back({Action::Call, {}, 0, std::move(fn)});
    return *this;
}

// ---- connection ---------------------------------------------------------------------------

struct ScriptedPeer::Conn {
    struct Out {
        Step::Action::Kind kind;
        std::shared_ptr<std::vector<std::uint8_t>> bytes;
    };
    explicit Conn(asio::io_context& io) : socket(io) {}
    tcp::socket socket;
    int id = 0;
    bool open = true;
    bool writing = false;
    std::array<std::uint8_t, 64 * 1024> readBuf{};
    std::vector<std::uint8_t> in;
    std::deque<Out> out;
};

ScriptedPeer::ScriptedPeer(rt::NetContext& net, std::string name)
    : net_(net), name_(std::move(name)), acceptor_(net.io()), alive_(std::make_shared<bool>(true)) {
    tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), 0);
    acceptor_.open(ep.protocol());
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    acceptor_.bind(ep);
    acceptor_.listen();
    port_ = acceptor_.local_endpoint().port();
    accept();
}

ScriptedPeer::~ScriptedPeer() {
    *alive_ = false;
    // Closing makes pending operations finish with an error, but their handlers run on a later
    // turn, when alive_ is gone: their weak pointer has expired and they return before touching
    // the peer.
    asio::error_code ec;
    acceptor_.close(ec);
    for (auto& c : conns_) c->socket.close(ec);
}

std::vector<std::uint8_t> ScriptedPeer::frameOf(const game::GNetPacket& msg) {
    std::vector<std::uint8_t> body;
    game::ByteWriter w(body);
    msg.Write(w);
    // The size counts the family and packet bytes but not itself, low byte first: a body of 3
    // bytes gives 5, so the frame starts 05 00 and is 7 bytes long. Sixteen bits leave room for a
    // body of 65533 bytes at most.
    const auto size = static_cast<std::uint16_t>(body.size() + 2);
    std::vector<std::uint8_t> f = {static_cast<std::uint8_t>(size & 0xFF), static_cast<std::uint8_t>(size >> 8),
                                   static_cast<std::uint8_t>(msg.FamilyID()), static_cast<std::uint8_t>(msg.PacketID())};
    f.insert(f.end(), body.begin(), body.end());
    return f;
}

void ScriptedPeer::accept() {
    auto conn = std::make_shared<Conn>(net_.io());
    std::weak_ptr<bool> alive = alive_;
    acceptor_.async_accept(conn->socket, [this, alive, conn](const asio::error_code& ec) {
        // After an error, such as the one from closing the acceptor, accept is not called again
        // and no more clients are taken.
        if (alive.expired() || ec) return;
        conn->id = ++accepted_;
        asio::error_code ignored;
        conn->socket.set_option(tcp::no_delay(true), ignored);
        conns_.push_back(conn);
        startRead(conn);
        accept();
    });
}

void ScriptedPeer::startRead(const std::shared_ptr<Conn>& conn) {
    std::weak_ptr<bool> alive = alive_;
    conn->socket.async_read_some(asio::buffer(conn->readBuf), [this, alive, conn](const asio::error_code& ec,
                                                                                 std::size_t n) {
        if (alive.expired()) return;
        if (ec) {
            conn->open = false;  // the client went away
            return;
        }
        conn->in.insert(conn->in.end(), conn->readBuf.begin(), conn->readBuf.begin() + static_cast<long>(n));
        // A read may end inside a frame or hold several, so whole frames are taken off the front
        // and the rest waits in `in` for the next read.
        while (conn->in.size() >= 4) {
            const int size = conn->in[0] | (conn->in[1] << 8);
            // A size below 2 cannot cover the family and packet bytes, so the next frame's start
            // is unknown and the buffered bytes are dropped; the connection stays open.
            if (size < 2) {
                problems_.push_back(name_ + ": client sent a frame header with DataSize " + std::to_string(size));
                conn->in.clear();
                break;
            }
            const std::size_t total = static_cast<std::size_t>(size) + 2;
            if (conn->in.size() < total) break;
            ReceivedFrame f;
            f.family = conn->in[2];
            f.packet = conn->in[3];
            f.raw.assign(conn->in.begin(), conn->in.begin() + static_cast<long>(total));
            f.body.assign(f.raw.begin() + 4, f.raw.end());
            f.connection = conn->id;
            conn->in.erase(conn->in.begin(), conn->in.begin() + static_cast<long>(total));
            onFrame(*conn, std::move(f));
            if (alive.expired()) return;
        }
        if (conn->open) startRead(conn);
    });
}

bool ScriptedPeer::clientConnected() const { return !conns_.empty() && conns_.back()->open; }

std::size_t ScriptedPeer::countReceived(int family, int packet) const {
    std::size_t n = 0;
    for (const auto& f : received_)
        if (f.family == family && f.packet == packet) ++n;
    return n;
}

// The reference is to the step in the queue, so its actions must be added before the loop handles
// the matching frame, which moves the step out.
Step& ScriptedPeer::expectFrame(int family, int packet) {
    script_.emplace_back();
    script_.back().family = family;
    script_.back().packet = packet;
    return script_.back();
}

void ScriptedPeer::onFrame(Conn& c, ReceivedFrame f) {
    const std::string got = std::to_string(f.family) + "_" + std::to_string(f.packet);
    // Recorded before the script is consulted, so countReceived also counts unexpected and
    // mismatched frames.
    received_.push_back(std::move(f));
    const auto& rf = received_.back();
    if (script_.empty()) {
        problems_.push_back(name_ + ": unexpected " + got);
        return;
    }
    // The step is used up even when the frame does not match, so after one wrong frame the next is
    // compared with the following step.
    Step step = std::move(script_.front());
    script_.pop_front();
    if (step.family != rf.family || step.packet != rf.packet) {
        problems_.push_back(name_ + ": expected " + std::to_string(step.family) + "_" + std::to_string(step.packet) +
                            ", got " + got);
        return;
    }
    std::shared_ptr<Conn> conn;
    for (auto& p : conns_)
        if (p.get() == &c) conn = p;
    // Stays raised through a step's delays and drops once run has passed the last action; bytes
    // may still be queued then.
    ++busy_;
    run(conn, std::make_shared<std::vector<Step::Action>>(std::move(step.actions)), 0);
}

void ScriptedPeer::run(std::shared_ptr<Conn> c, std::shared_ptr<std::vector<Step::Action>> actions, std::size_t i) {
    for (; i < actions->size(); ++i) {
        auto& a = (*actions)[i];
        switch (a.kind) {
            case Step::Action::Bytes:
                write(*c, a.bytes);
                break;
            case Step::Action::Close:
            case Step::Action::Reset:
                c->out.push_back({a.kind, nullptr});
                write(*c, {});
                break;
            case Step::Action::Call:
                a.fn();
                break;
            case Step::Action::Delay: {
                std::weak_ptr<bool> alive = alive_;
                // The rest of the step resumes from the timer at the next action; the action list
                // is shared so that it outlives onFrame.
                timers_.push_back(net_.loop().setTimeout(a.ms, [this, alive, c, actions, i] {
                    if (!alive.expired()) run(c, actions, i + 1);
                }));
                return;
            }
        }
    }
    --busy_;
}

void ScriptedPeer::write(Conn& c, std::vector<std::uint8_t> bytes) {
    if (!bytes.empty()) c.out.push_back({Step::Action::Bytes, std::make_shared<std::vector<std::uint8_t>>(std::move(bytes))});
    // One write at a time: an async_write must finish before the next starts on the same socket,
    // or their bytes could mix. The completion handler calls write again with no bytes to go on
    // with the queue.
    if (c.writing) return;
    while (!c.out.empty()) {
        auto item = c.out.front();
        if (item.kind == Step::Action::Bytes) {
            if (!c.open) {
                c.out.pop_front();
                continue;
            }
            c.writing = true;
            std::shared_ptr<Conn> keep;
            for (auto& p : conns_)
                if (p.get() == &c) keep = p;
            std::weak_ptr<bool> alive = alive_;
            asio::async_write(c.socket, asio::buffer(*item.bytes),
                              [this, alive, keep, item](const asio::error_code& ec, std::size_t) {
                                  if (alive.expired()) return;
                                  keep->writing = false;
                                  keep->out.pop_front();
                                  if (ec) keep->open = false;
                                  write(*keep, {});
                              });
            return;
        }
        c.out.pop_front();
        asio::error_code ec;
        // Lingering for zero seconds makes close drop the connection with a TCP reset, so the
        // client sees an error rather than an orderly end.
        if (item.kind == Step::Action::Reset) c.socket.set_option(asio::socket_base::linger(true, 0), ec);
        if (item.kind == Step::Action::Close) c.socket.shutdown(tcp::socket::shutdown_both, ec);
        c.socket.close(ec);
        c.open = false;
    }
}

void ScriptedPeer::push(const game::GNetPacketPtr& msg) {
    if (!conns_.empty()) write(*conns_.back(), frameOf(*msg));
}

void ScriptedPeer::pushRaw(std::vector<std::uint8_t> bytes) {
    if (!conns_.empty()) write(*conns_.back(), std::move(bytes));
}

void ScriptedPeer::pushCoalesced(const std::vector<game::GNetPacketPtr>& msgs) {
    std::vector<std::uint8_t> all;
    for (auto& m : msgs) {
        auto f = frameOf(*m);
        all.insert(all.end(), f.begin(), f.end());
    }
    pushRaw(std::move(all));
}

void ScriptedPeer::closeConnection() {
    if (conns_.empty()) return;
    conns_.back()->out.push_back({Step::Action::Close, nullptr});
    write(*conns_.back(), {});
}

void ScriptedPeer::resetConnection() {
    if (conns_.empty()) return;
    conns_.back()->out.push_back({Step::Action::Reset, nullptr});
    write(*conns_.back(), {});
}

void ScriptedPeer::stopListening() {
    asio::error_code ec;
    // Connections already accepted stay open; only new ones are turned away.
    acceptor_.close(ec);
}

// ---- SilentPort -----------------------------------------------------------------------------

SilentPort::SilentPort(rt::NetContext& net) : acceptor_(net.io()), filler_(net.io()) {
    tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), 0);
    acceptor_.open(ep.protocol());
    acceptor_.bind(ep);
    acceptor_.listen(0);  // room for one waiting connection, which the filler takes
    port_ = acceptor_.local_endpoint().port();
    // Connects without an accept: the system completes the handshake and keeps the connection in
    // the queue. While filler_ holds that place, on Linux a further connect gets no answer,
    // neither accepted nor refused.
    filler_.connect(acceptor_.local_endpoint());
}

}  // namespace testpeer
