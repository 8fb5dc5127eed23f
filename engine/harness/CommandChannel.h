#pragma once
// The line-based command channel: one command a line in, one JSON line out.
// Commands run between frames, never inside one. Modules register their own commands.
#include <json/json.h>

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace eng {

class CommandChannel {
public:
    // Arguments after the command word. Fill `reply` (ok/frame are added); return an error text
    // to refuse the command (nothing must have changed then), or "" on success.
    using Handler = std::function<std::string(const std::vector<std::string>& args, Json::Value& reply)>;

    static CommandChannel& instance();
    void registerCommand(const std::string& name, const std::string& usage, Handler fn);
    bool hasCommand(const std::string& name) const { return commands_.count(name) > 0; }

    // Runs one line and returns its one-line JSON reply.
    std::string execute(const std::string& line);
    // Reads commands until end of input or quit; returns when the game should exit.
    void run(std::istream& in, std::ostream& out);
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }

    static std::vector<std::string> split(const std::string& line);
    static bool parseInt(const std::string& s, long long& out);
    static bool parseFloat(const std::string& s, double& out);

private:
    struct Command {
        std::string usage;
        Handler fn;
    };
    std::map<std::string, Command> commands_;
    bool quit_ = false;
};

}  // namespace eng
