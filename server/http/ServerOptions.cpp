/*
 * Reads the command line from left to right into a ServerOptions and stops at the first bad
 * argument with its message in `error`, so the caller gets a full set of options or none.
 */
#include "server/http/ServerOptions.h"

#include "server/core/FormBody.h"

namespace srv {

const char* ServerOptions::usage() {
    return "usage: thornwick-server --data DIR [--port 18080|0] [--listen ADDR] [--settings F] [--seed F] "
           "[--reset] [--test-mode] [--parent PID]";
}

std::optional<ServerOptions> ServerOptions::parse(int argc, char** argv, std::string& error) {
    ServerOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as it stands, even one that begins with dashes, and moves `i`
        // past it so that the loop does not read it as an option. An option given twice keeps its
        // last value.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // A whole number from lo to hi into `out`, else the error naming `what`.
        auto ranged = [&](const std::string& text, long long lo, long long hi, const char* what, int& out) {
            auto n = parseInteger(text);
            // Compared before the cast below, so the int cannot overflow: "--port 70000" ends in
            // "bad port 70000".
            if (!n || *n < lo || *n > hi) {
                error = std::string("bad ") + what + " " + text;
                return false;
            }
            out = static_cast<int>(*n);
            return true;
        };
        std::string v;
        if (a == "--data") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--port") {
            if (!value(v) || !ranged(v, 0, 65535, "port", o.port)) return std::nullopt;
        } else if (a == "--listen") {
            if (!value(o.listen)) return std::nullopt;
        } else if (a == "--settings") {
            if (!value(o.settingsFile)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(o.seedFile)) return std::nullopt;
        } else if (a == "--reset") {
            o.reset = true;
        } else if (a == "--test-mode") {
            o.testMode = true;
        } else if (a == "--parent") {
            // 0 is refused here because it is the default that means no parent.
            if (!value(v) || !ranged(v, 1, 0x7fffffff, "parent", o.parentPid)) return std::nullopt;
        } else {
            error = "unknown argument " + a;
            return std::nullopt;
        }
    }
    // Checked after the loop, so --data may stand anywhere; an empty value counts as missing.
    if (o.dataDir.empty()) {
        error = "--data DIR is required";
        return std::nullopt;
    }
    return o;
}

}  // namespace srv
