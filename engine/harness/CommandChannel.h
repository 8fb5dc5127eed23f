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
    // (name, usage) of every command in name order: the table the parser dispatches on, so help
    // can never list a command that does not run or miss one that does.
    std::vector<std::pair<std::string, std::string>> usages() const;

    // Runs one line and returns its one-line JSON reply.
    std::string execute(const std::string& line);
    // Reads commands until end of input, quit, or SIGINT/SIGTERM; returns when the game should exit.
    void run(std::istream& in, std::ostream& out);
    // The same from a file descriptor (stdin): a signal ends the wait for the next line at once.
    void runFd(int fd, std::ostream& out);
    // Runs the whole lines that `fd` holds now without waiting for more (`pending` keeps a part
    // line between calls): the window loop's way. False once the input ended or a command quit.
    bool runAvailable(int fd, std::string& pending, std::ostream& out);
    // Runs after every command, before its reply is written: a module finishes there what the
    // command started in the background (the game's save writes), so a reply means it is done.
    void setBeforeReply(std::function<void()> fn) { beforeReply_ = std::move(fn); }
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }

    // The longest wait a command takes (run_until's timeout, server settle): longer is a typing
    // slip (minutes for seconds), not a plan, and is refused.
    static constexpr double kMostWaitSeconds = 3600;

    static std::vector<std::string> split(const std::string& line);
    static bool parseInt(const std::string& s, long long& out);
    static bool parseFloat(const std::string& s, double& out);

private:
    // Runs one line (comments and blank lines get no reply); false once the run should end.
    bool feed(const std::string& line, std::ostream& out);

    struct Command {
        std::string usage;
        Handler fn;
    };
    std::map<std::string, Command> commands_;
    std::function<void()> beforeReply_;
    bool quit_ = false;
};

}  // namespace eng
