/*
 * Turns lines of text into calls of registered handlers and each result into one line of JSON. The
 * three readers (a stream, a descriptor that may block, a descriptor polled without waiting) cut
 * their input into lines and hand them to feed, which runs them through execute and says whether
 * to go on. They share one stop condition: a requested quit, an ended Director or an exit signal.
 */
#include "engine/harness/CommandChannel.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include <poll.h>
#include <unistd.h>

#include "engine/core/Director.h"
#include "engine/harness/ExitSignals.h"

namespace eng {

CommandChannel& CommandChannel::instance() {
    static CommandChannel c;
    return c;
}

void CommandChannel::registerCommand(const std::string& name, const std::string& usage, Handler fn) {
    // Registering a name again replaces its usage and handler.
    commands_[name] = {usage, std::move(fn)};
}

std::vector<std::pair<std::string, std::string>> CommandChannel::usages() const {
    std::vector<std::pair<std::string, std::string>> out;
    out.reserve(commands_.size());
    for (const auto& [name, c] : commands_) out.emplace_back(name, c.usage);
    return out;
}

std::vector<std::string> CommandChannel::split(const std::string& line) {
    // Words split on spaces; a double-quoted word may hold spaces (\" and \\ escape).
    std::vector<std::string> out;
    std::string cur;
    bool inQuote = false, have = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char ch = line[i];
        if (inQuote) {
            // Only \" and \\ are taken here; other escapes (\n, \b) reach the command as written.
            if (ch == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) cur += line[++i];
            else if (ch == '"') inQuote = false;
            else cur += ch;
        } else if (ch == '"') {
            inQuote = true;
            // An opening quote alone makes a word, so "" gives an empty argument. Quotes also join
            // with their neighbours: a"b c"d is the one word ab cd.
            have = true;
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (have) out.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += ch;
            have = true;
        }
    }
    // Takes the last word, and also one whose closing quote never came: it runs to the end of the
    // line.
    if (have) out.push_back(cur);
    return out;
}

bool CommandChannel::parseInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtoll shows an overflow only through errno, so an older value there must be cleared first.
    errno = 0;
    out = std::strtoll(s.c_str(), &end, 10);
    // The whole text must be used up: 12x stops at the x and is refused.
    return errno == 0 && end && *end == '\0';
}

bool CommandChannel::parseFloat(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    // strtod accepts inf and nan; isfinite keeps them away from the handlers.
    return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

std::string CommandChannel::execute(const std::string& line) {
    Json::Value reply(Json::objectValue);
    auto words = split(line);
    std::string error;
    if (words.empty()) {
        error = "empty command";
    } else {
        auto it = commands_.find(words[0]);
        if (it == commands_.end()) {
            error = "unknown command: " + words[0];
        } else {
            std::vector<std::string> args(words.begin() + 1, words.end());
            error = it->second.fn(args, reply);
            // The usage is added here, once, so a handler's error says only what was wrong.
            if (!error.empty()) {
                error = words[0] + ": " + error;
                if (error.find("usage:") == std::string::npos)
                    error += " (usage: " + words[0] + (it->second.usage.empty() ? "" : " " + it->second.usage) + ")";
            }
        }
    }
    // Also runs after a refused or empty command, so every reply waits for it.
    if (beforeReply_) beforeReply_();
    Json::Value out(Json::objectValue);
    if (!error.empty()) {
        out["ok"] = false;
        out["error"] = error;
    } else {
        // A refusal drops whatever the handler had filled in. On success ok and frame are set last
        // and win over fields of the same name.
        out = reply;
        out["ok"] = true;
    }
    out["frame"] = static_cast<Json::UInt64>(Director::getInstance()->getTotalFrames());
    Json::StreamWriterBuilder w;
    w["indentation"] = "";
    return Json::writeString(w, out);
}

bool CommandChannel::feed(const std::string& line, std::ostream& out) {
    // A line of spaces is not empty here: it reaches execute and is answered with an error.
    if (!line.empty() && line[0] != '#') {
        out << execute(line) << "\n";
        out.flush();
    }
    return !quit_ && !Director::getInstance()->isEnded() && !ExitSignals::requested();
}

void CommandChannel::run(std::istream& in, std::ostream& out) {
    std::string line;
    if (quit_ || Director::getInstance()->isEnded() || ExitSignals::requested()) return;
    while (std::getline(in, line))
        if (!feed(line, out)) return;
}

bool CommandChannel::runAvailable(int fd, std::string& pending, std::ostream& out) {
    if (quit_ || Director::getInstance()->isEnded() || ExitSignals::requested()) return false;
    char buf[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        // A timeout of zero only asks what is there now, so the caller's frame is not held up.
        const int r = ::poll(&p, 1, 0);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR))) return true;
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A last line without a newline still counts.
            if (!pending.empty()) feed(pending, out);
            pending.clear();
            return false;
        }
        // A read may end inside a line: after "step 1\nst" the first command runs and "st" waits
        // in pending for the next bytes.
        pending.append(buf, static_cast<size_t>(n));
        size_t start = 0;
        for (size_t nl; (nl = pending.find('\n', start)) != std::string::npos; start = nl + 1)
            if (!feed(pending.substr(start, nl - start), out)) return false;
        pending.erase(0, start);
    }
}

void CommandChannel::runFd(int fd, std::ostream& out) {
    if (quit_ || Director::getInstance()->isEnded() || ExitSignals::requested()) return;
    std::string pending;
    char buf[4096];
    for (;;) {
        pollfd p[2] = {{fd, POLLIN, 0}, {ExitSignals::wakeFd(), POLLIN, 0}};
        // Without a wake pipe its descriptor is -1 and only the input is polled. The wait has no
        // time limit.
        const int r = ::poll(p, p[1].fd >= 0 ? 2 : 1, -1);
        // Looked at before the poll result, because a signal can show up either as EINTR or as a
        // readable wake pipe.
        if (ExitSignals::requested()) return;
        if (r < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (!(p[0].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        pending.append(buf, static_cast<size_t>(n));
        size_t start = 0;
        for (size_t nl; (nl = pending.find('\n', start)) != std::string::npos; start = nl + 1)
            if (!feed(pending.substr(start, nl - start), out)) return;
        pending.erase(0, start);
    }
    // A last line without a newline still counts, as it does for a file.
    if (!pending.empty()) feed(pending, out);
}

}  // namespace eng
