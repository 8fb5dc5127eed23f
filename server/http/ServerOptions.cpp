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
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--data") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--port") {
            if (!value(v)) return std::nullopt;
            auto p = parseInteger(v);
            if (!p || *p < 0 || *p > 65535) {
                error = "bad port " + v;
                return std::nullopt;
            }
            o.port = static_cast<int>(*p);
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
            if (!value(v)) return std::nullopt;
            auto p = parseInteger(v);
            if (!p || *p < 1 || *p > 0x7fffffff) {
                error = "bad parent " + v;
                return std::nullopt;
            }
            o.parentPid = static_cast<int>(*p);
        } else {
            error = "unknown argument " + a;
            return std::nullopt;
        }
    }
    if (o.dataDir.empty()) {
        error = "--data DIR is required";
        return std::nullopt;
    }
    return o;
}

}  // namespace srv
