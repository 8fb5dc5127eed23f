#include "engine/harness/CommandChannel.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/core/Director.h"

namespace eng {

CommandChannel& CommandChannel::instance() {
    static CommandChannel c;
    return c;
}

void CommandChannel::registerCommand(const std::string& name, const std::string& usage, Handler fn) {
    commands_[name] = {usage, std::move(fn)};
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
    if (have) out.push_back(cur);
    return out;
}

bool CommandChannel::parseInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(s.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

bool CommandChannel::parseFloat(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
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
            if (!error.empty()) error = words[0] + ": " + error + " (usage: " + words[0] + " " + it->second.usage + ")";
        }
    }
    Json::Value out(Json::objectValue);
    if (!error.empty()) {
        out["ok"] = false;
        out["error"] = error;
    } else {
        out = reply;
        out["ok"] = true;
    }
    out["frame"] = static_cast<Json::UInt64>(Director::getInstance()->getTotalFrames());
    Json::StreamWriterBuilder w;
    w["indentation"] = "";
    return Json::writeString(w, out);
}

void CommandChannel::run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!quit_ && !Director::getInstance()->isEnded() && std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        out << execute(line) << "\n";
        out.flush();
    }
}

}  // namespace eng
