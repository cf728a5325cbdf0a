#include "runtime/console/Console.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <system_error>

namespace rt {
namespace {

constexpr const char* kIndent = "    ";

void appendHex(std::string& out, unsigned char c) {
    static const char* digits = "0123456789ABCDEF";
    out += "\\x";
    out += digits[c >> 4];
    out += digits[c & 15];
}

// Control characters escaped; newlines become indented continuation lines when
// `multiline`, else "\n". UTF-8 text passes unchanged.
std::string safeText(std::string_view text, bool multiline) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n') {
            if (multiline) {
                out += '\n';
                out += kIndent;
            } else {
                out += "\\n";
            }
        } else if (c == '\t' && multiline) {
            out += '\t';
        } else if (c < 0x20 || c == 0x7f) {
            appendHex(out, c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto t = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03d", buf, static_cast<int>(ms));
    return out;
}

}  // namespace

Console::Console(const std::filesystem::path& logDir, ConsoleOptions options) : options_(std::move(options)) {
    openFile(logDir);
    instance_ = this;
}

Console::~Console() {
    if (instance_ == this) instance_ = nullptr;
    uninstall();
    if (file_) std::fclose(file_);
}

void Console::openFile(const std::filesystem::path& logDir) {
    if (logDir.empty()) return;  // no storage directory: stderr only
    std::error_code ec;
    std::filesystem::create_directories(logDir, ec);
    path_ = logDir / options_.fileName;
    fileBytes_ = std::filesystem::file_size(path_, ec);
    if (ec) fileBytes_ = 0;
    if (fileBytes_ > options_.rotateBytes) {
        rotate();
        return;
    }
    file_ = std::fopen(path_.c_str(), "ab");
    if (!file_) std::fprintf(stderr, "[console:10] cannot open the log file %s\n", path_.c_str());
}

void Console::rotate() {
    if (file_) std::fclose(file_);
    std::error_code ec;
    auto old = path_;
    old += ".old";
    std::filesystem::rename(path_, old, ec);  // replaces the older one
    file_ = std::fopen(path_.c_str(), ec ? "wb" : "ab");
    fileBytes_ = 0;
    if (!file_) std::fprintf(stderr, "[console:10] cannot open the log file %s\n", path_.c_str());
}

void Console::writeFile(const std::string& text) {
    if (!file_) return;
    const std::string stamp = timestamp();
    std::fprintf(file_, "%s %s\n", stamp.c_str(), text.c_str());
    std::fflush(file_);  // a crash keeps every line written before it
    fileBytes_ += stamp.size() + text.size() + 2;
    if (fileBytes_ > options_.rotateBytes) rotate();
}

void Console::install() {
    if (installed_) return;
    previous_ = setLogTarget({[this](const LogLine& l) { write(l); }, {}});
    installed_ = true;
    // They reached stderr when they were logged; the file and the on-screen list lack them.
    auto early = takeEarlyLines();
    if (early.dropped)
        early.lines.push_back({"console", std::to_string(early.dropped) + " more lines logged before the console were not kept", 5});
    for (const auto& l : early.lines) record(l, formatLine(l));
}

void Console::uninstall() {
    if (!installed_) return;
    setLogTarget(std::move(previous_));
    previous_ = {};
    installed_ = false;
}

std::string Console::formatLine(const LogLine& line) {
    std::string out = "[";
    out += safeText(line.channel, false);
    out += ':';
    out += std::to_string(line.priority);
    out += "] ";
    out += safeText(line.text, true);
    return out;
}

void Console::write(const LogLine& line) {
    if (line.text.size() <= options_.maxTextBytes) return emit(line);
    LogLine cut = line;
    cutLogText(cut.text, options_.maxTextBytes);
    emit(cut);
}

void Console::emit(const LogLine& line) {
    const std::string text = formatLine(line);
    if (options_.toStderr) std::fprintf(stderr, "%s\n", text.c_str());
    record(line, text);
}

void Console::record(const LogLine& line, const std::string& text) {
    writeFile(text);
#ifdef DEV_CONSOLE
    if (std::find(channels_.begin(), channels_.end(), line.channel) == channels_.end()) channels_.push_back(line.channel);
    recent_.push_back(line);
    while (recent_.size() > options_.keepLines) recent_.pop_front();
    if (!dispatching_) {  // a listener that logs must not loop
        dispatching_ = true;
        guarded([&] { lineAdded.dispatch(line); });
        dispatching_ = false;
    }
#endif
}

#ifdef DEV_CONSOLE

void Console::addCommand(std::string name, CommandFn fn) { commands_[std::move(name)] = std::move(fn); }

void Console::removeCommand(std::string_view name) {
    if (auto it = commands_.find(name); it != commands_.end()) commands_.erase(it);
}

bool Console::hasCommand(std::string_view name) const { return commands_.find(name) != commands_.end(); }

std::vector<LogLine> Console::lines(std::string_view channel, int minPriority) const {
    std::vector<LogLine> out;
    for (const auto& l : recent_)
        if ((channel.empty() || l.channel == channel) && l.priority >= minPriority) out.push_back(l);
    return out;
}

bool Console::execute(std::string_view typed) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!typed.empty() && isSpace(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && isSpace(typed.back())) typed.remove_suffix(1);
    if (typed.empty()) return false;
    write({"console", "> " + std::string(typed), 0});
    if (typed.front() != '/') {
        write({"console", "commands begin with \"/\"", 5});
        return false;
    }
    typed.remove_prefix(1);

    ConsoleCall call;
    std::size_t i = 0;
    while (i < typed.size() && !isSpace(typed[i])) ++i;
    call.name = std::string(typed.substr(0, i));
    while (i < typed.size() && isSpace(typed[i])) ++i;
    call.rest = std::string(typed.substr(i));
    while (i < typed.size()) {
        std::string arg;
        if (typed[i] == '"') {
            const auto close = typed.find('"', i + 1);
            const auto end = close == std::string_view::npos ? typed.size() : close;
            arg = std::string(typed.substr(i + 1, end - i - 1));
            i = close == std::string_view::npos ? typed.size() : close + 1;
        } else {
            const auto start = i;
            while (i < typed.size() && !isSpace(typed[i])) ++i;
            arg = std::string(typed.substr(start, i - start));
        }
        call.args.push_back(std::move(arg));
        while (i < typed.size() && isSpace(typed[i])) ++i;
    }

    auto it = commands_.find(call.name);
    if (it == commands_.end()) {
        std::string known;
        for (const auto& [name, _] : commands_) known += (known.empty() ? "" : ", ") + name;
        write({"console", "unknown command \"/" + call.name + "\"" + (known.empty() ? "" : "; known: " + known), 5});
        return false;
    }
    auto fn = it->second;  // the command may remove itself
    return guarded([&] { fn(call); });
}

#endif  // DEV_CONSOLE

}  // namespace rt
