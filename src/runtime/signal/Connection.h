#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

// Anything a Connection can detach itself from: a signal, a loop's timer list.
class Disconnectable {
public:
    virtual ~Disconnectable() = default;
    virtual void disconnect(std::uint64_t id) = 0;
    virtual bool isConnected(std::uint64_t id) const = 0;
};

// Scoped handle of one listener, timer or poller. Destroying or resetting it removes
// the listener, so an owner that goes away takes its callbacks with it. Move-only.
// `release()` gives up the handle and leaves the listener in place for the source's lifetime.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<Disconnectable> source, std::uint64_t id) : source_(std::move(source)), id_(id) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& o) noexcept : source_(std::move(o.source_)), id_(o.id_) { o.id_ = 0; }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            disconnect();
            source_ = std::move(o.source_);
            id_ = o.id_;
            o.id_ = 0;
        }
        return *this;
    }
    ~Connection() { disconnect(); }

    void disconnect() {
        if (id_ != 0) {
            if (auto s = source_.lock()) s->disconnect(id_);
            id_ = 0;
            source_.reset();
        }
    }
    bool connected() const {
        if (id_ == 0) return false;
        auto s = source_.lock();
        return s && s->isConnected(id_);
    }
    void release() {
        id_ = 0;
        source_.reset();
    }

private:
    std::weak_ptr<Disconnectable> source_;
    std::uint64_t id_ = 0;
};

// A bag of connections owned together (a screen's or mediator's listeners).
class ConnectionBag {
public:
    void add(Connection c) { items_.push_back(std::move(c)); }
    ConnectionBag& operator+=(Connection c) {
        add(std::move(c));
        return *this;
    }
    void clear() { items_.clear(); }
    std::size_t size() const { return items_.size(); }

private:
    std::vector<Connection> items_;
};

}  // namespace rt
