#pragma once
// The development server's web service: the notice picture at the address the client
// builds (its "apache" base, then "<server id>/<channel>/gg.png"). cpp-httplib serves on a
// thread of its own; it only hands out bytes fixed before it starts, so it shares nothing
// with the game loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace devserver {

class NoticeHttp {
public:
    // The base path the client's default "apache" address ends in.
    static constexpr const char* kBasePath = "/lunor/client/";

    // Listens on host:port (0: any free port); `picture` is the PNG served for every
    // server and channel. port() is 0 when it could not listen (logged).
    // `routes` adds further services (the update packs) before it listens.
    NoticeHttp(const std::string& host, std::uint16_t port, std::vector<std::uint8_t> picture,
               const std::function<void(httplib::Server&)>& routes = {});
    ~NoticeHttp();
    NoticeHttp(const NoticeHttp&) = delete;
    NoticeHttp& operator=(const NoticeHttp&) = delete;

    std::uint16_t port() const { return port_; }
    int served() const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::vector<std::uint8_t> picture_;
    std::thread thread_;
    std::uint16_t port_ = 0;
};

// The development notice: a 600-point-wide PNG taller than the notice panel, so that it
// scrolls, with a title and a few lines in the game font. Empty when it cannot be drawn.
std::vector<std::uint8_t> drawNoticePicture(const std::vector<std::string>& lines);

}  // namespace devserver
