#pragma once
// The game as a player drives it through the command channel, one command at a time: the start
// script runs it headless with its local servers on given folders, and each command's JSON reply
// is read back before the next is sent, so a test can steer by what the game answers.
#include <json/json.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/ProcessRunner.h"

namespace testing_support {

class CommandSession {
public:
    // Starts scripts/play.sh headless with the save in `gameFolder` and the server's data in
    // `serverFolder`, and `extra` arguments for the game; false when the script could not start.
    bool start(const std::string& gameFolder, const std::string& serverFolder,
               const std::vector<std::string>& extra = {});
    // The folder the next start runs in, which relative folders given to it are named from
    // (the test's own working folder when empty).
    void setWorkingFolder(const std::string& dir) { m_child.workDir = dir; }
    // Sends one command and returns its reply (null when none came within the limit).
    Json::Value send(const std::string& command, std::chrono::seconds limit = std::chrono::seconds(120));
    // Whether a reply says ok, and the reply's text for failure messages.
    static bool ok(const Json::Value& reply) { return reply.isObject() && reply["ok"].asBool(); }
    static std::string text(const Json::Value& reply) { return Json::FastWriter().write(reply); }
    // Sends quit and waits for the end; the wait status.
    int quit();

private:
    ChildProcess m_child;
};

}  // namespace testing_support
