// A load of players on the development server's gateway: each client logs in (creating
// its character the first time), enters the game and reports a won fight (28_1) once a
// second; the time from each report to its result (28_2) is measured.
//   devload [--host 127.0.0.1] [--port 29001] [--clients 200] [--seconds 120] [--account 900]
// Accounts are <account>-0 .. <account>-(clients-1). Prints the reports answered, the
// errors (refused reports, closed connections, reports still unanswered at the end) and
// the reply times: p50, p99 and the slowest.
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/network/impl/FrameReader.h"
#include "game/network/impl/FrameWriter.h"
#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/packets/NetworkFamilies.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"

using namespace game;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
using Create = GatewayClienAndGatewayLogin_Client2GatewayCreatePlayer;
using CreateReply = GatewayClienAndGatewayLogin_Gateway2ClientCreatePlayer;
using EnterGame = GatewayClienAndGatewayLogin_Client2GatewayEnterGame;
using DataFinished = GatewayClienAndGameData_Game2ClienDataFinished;
using PveAward = GatewayClienAndGameBattle_Clien2GameBattlePveAward;
using PveResult = GatewayClienAndGameBattle_Game2ClienBattleResult;
constexpr std::int32_t kMap = 10101;  // the first map of the development tables

// One instance is shared by reference among all players. It needs no lock because every handler
// runs on the single thread that calls io.run() in main.
struct Totals {
    std::vector<double> replyMs;
    int refused = 0;
    int closed = 0;
    int unanswered = 0;
    int inGame = 0;
};

// One simulated client, driven by the messages it receives: login, then character creation if
// asked, then fights on a timer. Each pending handler holds a shared_ptr to the player, so it must
// be owned by a shared_ptr before start() is called.
class Player : public std::enable_shared_from_this<Player> {
public:
    Player(asio::io_context& io, const GNetPacketCreator& creator, Totals& totals, Uint64 account, Clock::time_point end)
        : socket_(io), timer_(io), creator_(creator), totals_(totals), account_(account), end_(end) {}

    // firstFight is only stored here; the delay starts counting once DataFinished arrives.
    void start(const tcp::endpoint& at, std::chrono::milliseconds firstFight) {
        firstFight_ = firstFight;
        auto self = shared_from_this();
        socket_.async_connect(at, [self](const asio::error_code& ec) {
            if (ec) return self->fail("cannot connect: " + ec.message());
            asio::error_code ignored;
            // Small frames held back to be merged would add to the measured reply times. Failing
            // to set the option does not end the run.
            self->socket_.set_option(tcp::no_delay(true), ignored);
            self->send(*GwLogin::SNew(self->account_));
            self->read();
        });
    }
    // Reports still awaited when the run ends.
    std::size_t awaited() const { return sent_.size(); }
    // Closing the socket makes the pending read and write complete with an error. done_ is set
    // first so that those completions return quietly instead of counting as closed connections.
    void stop() {
        done_ = true;
        asio::error_code ignored;
        timer_.cancel();
        socket_.close(ignored);
    }

private:
    // Counts a player at most once: the first failure sets done_, and later ones, including those
    // caused by stop(), return at the check.
    void fail(const std::string& why) {
        if (done_) return;
        done_ = true;
        ++totals_.closed;
        std::cerr << "devload: " << account_.high << "-" << account_.low << ": " << why << "\n";
        stop();
    }
    void send(const GNetPacket& msg) {
        auto bytes = std::make_shared<std::vector<std::uint8_t>>();
        if (!FrameWriter::encode(msg, *bytes)) return fail("cannot encode " + msg.ClassName());
        // The queue owns the bytes until their write completes. A write is started only when this
        // message is alone in the queue; otherwise the running write's handler picks it up, so two
        // writes never interleave on the socket.
        out_.push_back(std::move(bytes));
        if (out_.size() == 1) write();
    }
    void write() {
        auto self = shared_from_this();
        asio::async_write(socket_, asio::buffer(*out_.front()), [self](const asio::error_code& ec, std::size_t) {
            self->out_.pop_front();
            if (ec) return self->fail("write: " + ec.message());
            if (!self->out_.empty()) self->write();
        });
    }
    void read() {
        auto self = shared_from_this();
        socket_.async_read_some(asio::buffer(buf_), [self](const asio::error_code& ec, std::size_t n) {
            if (self->done_) return;
            if (ec) return self->fail("closed by the server: " + ec.message());
            self->reader_.append(self->buf_.data(), n);
            DataPacket frame;
            // One read may bring several frames or only part of one, so frames are taken until the
            // reader asks for more bytes.
            for (;;) {
                const auto r = self->reader_.next(frame);
                if (r == FrameReader::Result::NeedMore) break;
                if (r == FrameReader::Result::BadHeader) return self->fail("broken frame");
                auto got = self->creator_.GetNetPacket(frame);
                // A frame whose status is not Ok is passed over, and the loop goes on to the next.
                if (got.status == GNetPacketCreator::Status::Ok) self->onMessage(*got.packet);
                // onMessage may have ended the player, for instance on a refused character, and
                // then no further read may start.
                if (self->done_) return;
            }
            self->read();
        });
    }
    void onMessage(const GNetPacket& m) {
        if (auto* info = dynamic_cast<const PlayerInfo*>(&m)) {
            if (info->NeedCreate == 1)
                send(*Create::SNew(account_, std::int32_t(0), "压" + std::to_string(account_.high) + "-" + std::to_string(account_.low)));
            else
                send(*EnterGame::SNew());
        } else if (auto* made = dynamic_cast<const CreateReply*>(&m); made && made->Res != 0) {
            fail("character refused: " + std::to_string(made->Res));
        } else if (dynamic_cast<const DataFinished*>(&m)) {
            ++totals_.inGame;
            fightIn(firstFight_);
        } else if (auto* result = dynamic_cast<const PveResult*>(&m)) {
            if (sent_.empty()) return;
            // Results are matched to reports purely by order: each one is taken to answer the
            // oldest report still waiting.
            const auto ms = std::chrono::duration<double, std::milli>(Clock::now() - sent_.front()).count();
            sent_.pop_front();
            totals_.replyMs.push_back(ms);
            // A refused report is still an answered one, so its time stays in replyMs as well.
            if (result->dwResult != 0) ++totals_.refused;
        }
    }
    // Re-arms itself after each report without waiting for the result, so a slow server can leave
    // several reports in sent_ at once. The chain stops at end_, on cancellation or when the
    // player is done.
    void fightIn(std::chrono::milliseconds wait) {
        auto self = shared_from_this();
        timer_.expires_after(wait);
        timer_.async_wait([self](const asio::error_code& ec) {
            if (ec || self->done_ || Clock::now() >= self->end_) return;
            // Stamped before sending, so the measured time includes encoding and any wait in the
            // write queue.
            self->sent_.push_back(Clock::now());
            self->send(*PveAward::SNew(self->account_, kMap, std::int32_t(3), std::int32_t(1001), std::int32_t(50)));
            self->fightIn(std::chrono::seconds(1));
        });
    }

    tcp::socket socket_;
    asio::steady_timer timer_;
    const GNetPacketCreator& creator_;
    Totals& totals_;
    Uint64 account_;
    Clock::time_point end_;
    std::chrono::milliseconds firstFight_{0};
    std::array<std::uint8_t, 16 * 1024> buf_{};
    FrameReader reader_;
    std::deque<std::shared_ptr<std::vector<std::uint8_t>>> out_;
    // Send times of the reports not yet answered, oldest first.
    std::deque<Clock::time_point> sent_;
    bool done_ = false;
};

// Picks the value at index p/100 of the count, capped at the last one: with 200 values, p50 takes
// index 100 and p99 index 198 of the sorted order. Only a partial sort is done, which reorders the
// caller's vector. An empty vector gives 0.
double percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    const auto i = std::min(v.size() - 1, std::size_t(p / 100.0 * double(v.size())));
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(i), v.end());
    return v[i];
}

}  // namespace

int main(int argc, char** argv) {
    std::string host = "127.0.0.1";
    long port = 29001, clients = 200, seconds = 120, account = 900;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        // Points at the variable that the option fills, or null if the option is not a numeric
        // one.
        long* number = a == "--port" ? &port : a == "--clients" ? &clients : a == "--seconds" ? &seconds
                     : a == "--account" ? &account : nullptr;
        if (a == "--host" && v) {
            host = v;
        } else if (number && v) {
            char* end = nullptr;
            *number = std::strtol(v, &end, 10);
            // Trailing characters, as in "12x", or a negative value clear the pointer, which leads
            // to the usage message below.
            if (*end != '\0' || *number < 0) number = nullptr;
        }
        if ((a != "--host" && !number) || !v) {
            std::cerr << "usage: devload [--host 127.0.0.1] [--port 29001] [--clients 200] [--seconds 120] [--account 900]\n";
            return 2;
        }
        ++i;
    }
    asio::io_context io;
    GNetPacketCreator creator;
    NetworkFamilies::RegisterAll(creator);
    Totals totals;
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    // The host must be a numeric address; no name lookup is done, and make_address throws on
    // anything else.
    const tcp::endpoint at(asio::ip::make_address(host), static_cast<std::uint16_t>(port));
    // Seeding with the account number gives the same spread of first fights on every run with that
    // number.
    std::mt19937 rng(static_cast<std::uint32_t>(account));
    std::vector<std::shared_ptr<Player>> players;
    for (long i = 0; i < clients; ++i) {
        auto p = std::make_shared<Player>(io, creator, totals, Uint64(std::int32_t(account), std::int32_t(i)), end);
        // Spread over the second, as players' fights are.
        p->start(at, std::chrono::milliseconds(rng() % 1000));
        players.push_back(p);
    }
    asio::steady_timer stopAt(io);
    stopAt.expires_at(end + std::chrono::seconds(2));  // the last reports' replies
    stopAt.async_wait([&](const asio::error_code&) {
        for (auto& p : players) {
            // Players that failed earlier are included, so a lost connection can add to both
            // closed and unanswered.
            totals.unanswered += int(p->awaited());
            p->stop();
        }
    });
    // Returns once no work is left. The stopAt timer keeps it running until two seconds past the
    // end, even if every player has failed before.
    io.run();
    const std::size_t answered = totals.replyMs.size();
    const double p50 = percentile(totals.replyMs, 50), p99 = percentile(totals.replyMs, 99);
    const double slowest = totals.replyMs.empty() ? 0 : *std::max_element(totals.replyMs.begin(), totals.replyMs.end());
    const int errors = totals.refused + totals.closed + totals.unanswered;
    std::cout << "devload: " << clients << " clients (" << totals.inGame << " in the game), " << seconds << " s: "
              << answered << " reports answered; p50 " << p50 << " ms, p99 " << p99 << " ms, slowest " << slowest
              << " ms; errors " << errors << " (refused " << totals.refused << ", closed " << totals.closed
              << ", unanswered " << totals.unanswered << ")\n";
    // Success also requires as many game entries as clients, so a player stuck in login fails the
    // run even without a counted error.
    return errors == 0 && totals.inGame == clients ? 0 : 1;
}
