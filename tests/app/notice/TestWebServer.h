#pragma once
// A web server on 127.0.0.1 for the HTTP tests: each path's first part picks an answer
// (a body with a status), and "/silent/..." is a port that takes the connection and never
// answers. It runs on a thread of its own and shares only its fixed answers.
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <string>
#include <thread>

#include "support/LoopbackSocket.h"

namespace notetest {

class TestWebServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string type = "image/png";
    };
    explicit TestWebServer(std::map<std::string, Answer> answers) : answers_(std::move(answers)) {
        server_.Get(R"(/(\w+)/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            auto it = answers_.find(req.matches[1]);
            if (it == answers_.end()) {
                res.status = 404;
                return;
            }
            res.status = it->second.status;
            res.set_content(it->second.body, it->second.type.c_str());
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the accept loop runs is lost and the join would wait for ever.
        while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
    }
    ~TestWebServer() {
        server_.stop();
        thread_.join();
    }
    int port() const { return port_; }

private:
    std::map<std::string, Answer> answers_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// A listening socket that never accepts: a connection to it waits for an answer forever.
class SilentPort {
public:
    SilentPort() {
        std::uint16_t p = 0;
        fd_ = testsupport::listenOnLoopback(p);
        port_ = p;
    }
    ~SilentPort() { ::close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A port nothing listens on.
inline int refusedPort() {
    SilentPort taken;
    return taken.port();  // closed again when `taken` goes
}

}  // namespace notetest
