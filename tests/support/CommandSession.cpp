/*
 * Drives the game as a child process over its standard streams. start launches the play script
 * with commands read from the input, send writes one line and waits for the JSON answer, and quit
 * asks for the end and collects the wait status.
 */
#include "tests/support/CommandSession.h"
#include "tests/support/BuildPaths.h"

namespace testing_support {

bool CommandSession::start(const std::string& gameFolder, const std::string& serverFolder,
                           const std::vector<std::string>& extra) {
    m_child.env = {"THORNWICK_SERVER_DATA=" + serverFolder};
    const std::string script = testing_support::sourceDir() + "/scripts/play.sh";
    std::vector<std::string> args{testing_support::binaryDir(), "--headless", "--writable", gameFolder, "--commands", "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    return m_child.spawn(script, args, true);
}

Json::Value CommandSession::send(const std::string& command, std::chrono::seconds limit) {
    if (!m_child.writeLine(command)) return Json::Value();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        // Each read gets only the time still left, so lines without a JSON object, which are
        // skipped, cannot stretch the limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const std::string line = m_child.readLine(left);
        // An empty read ends the wait early with a null reply.
        if (line.empty()) break;
        const std::vector<Json::Value> replies = jsonObjectLines(line);
        if (!replies.empty()) return replies.front();
    }
    return Json::Value();
}

int CommandSession::quit() {
    send("quit", std::chrono::seconds(30));
    return m_child.waitExit(std::chrono::seconds(30));
}

}  // namespace testing_support
