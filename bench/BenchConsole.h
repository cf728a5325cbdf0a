#pragma once
// The client's console as it ships: made as the desktop kit makes it (default options, a log
// file in a storage folder) and started by the client's own start-up code, so every line
// it keeps is formatted, stamped and written to the file and to stderr. stderr goes to a
// file in the same folder for the bench's run, so the terminal keeps the results.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "game/shell/GameMain.h"
#include "runtime/console/Console.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "support/ScopedTempDir.h"

namespace benchconsole {

class ShippedConsole {
public:
    explicit ShippedConsole(rt::Loop& loop) : loop_(loop) {
        std::fflush(stderr);
        savedStderr_ = ::dup(STDERR_FILENO);
        const int fd = ::open((storage_.path() / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            ::dup2(fd, STDERR_FILENO);
            ::close(fd);
        }
        previous_ = rt::setLogTarget({});
        console_.emplace(storage_.path());
        game::GameMain::startConsole(*console_, loop);
    }
    ~ShippedConsole() {
        console_.reset();
        rt::setLogTarget(std::move(previous_));
        std::fflush(stderr);
        if (savedStderr_ >= 0) {
            ::dup2(savedStderr_, STDERR_FILENO);
            ::close(savedStderr_);
        }
    }
    ShippedConsole(const ShippedConsole&) = delete;
    ShippedConsole& operator=(const ShippedConsole&) = delete;

    // The client turns its loop many times a second; a flood of frames arrives within a
    // turn. One turn per this many frames.
    static constexpr int kFramesPerTurn = 1000;
    void frameDone() {
        if (++frames_ % kFramesPerTurn == 0) loop_.turn();
    }

private:
    rt::Loop& loop_;
    testsupport::ScopedTempDir storage_;
    int savedStderr_ = -1;
    rt::LogTarget previous_;
    std::optional<rt::Console> console_;
    long frames_ = 0;
};

}  // namespace benchconsole
