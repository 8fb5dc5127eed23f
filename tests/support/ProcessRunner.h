// Running the built executables from tests: a whole run read with a time limit, or a child
// process that is started, waited on for its first line, and killed when the test ends. Either
// way a sanitizer report the child (or any process it starts) writes fails the running test.
// The limits are fail-safes, stretched for the slower sanitizer build.
#pragma once

#include <json/json.h>
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/BuildSpeed.h"
#include "tests/support/SanitizerReports.h"

namespace testing_support {

// What a finished shell command wrote and how it ended (a wait status, as from waitpid).
struct ShellRun {
    std::string out;
    int status = -1;
    bool timedOut = false;
};

// Runs cmd with /bin/sh; a command that writes nothing for the limit is taken as hung and killed
// with its whole group, so a hung child fails one test instead of stalling the suite, while a
// long script on a loaded machine goes on as long as it answers. The shell dies with the test.
ShellRun runShell(const std::string& cmd, std::chrono::seconds limit = scaledLimit(std::chrono::seconds(100)));

// The text cut at newlines; a last line without a newline still counts.
std::vector<std::string> splitLines(const std::string& text);

// The lines that read as JSON objects: the command channel's replies among other output.
std::vector<Json::Value> jsonObjectLines(const std::string& text);

// Paths of the built game and server executables.
std::string gameExecutable();
std::string serverExecutable();

// A child with stdout on a pipe and stderr kept in a file, in a process group of its own and
// killed when the test process dies; killed (with its group) and reaped on destruction.
struct ChildProcess {
    pid_t pid = -1;
    int outFd = -1;
    int inFd = -1;                 // the child's stdin when started with spawn(..., true)
    std::vector<std::string> env;  // "NAME=VALUE" set in the child ("NAME=" removes NAME)
    std::string workDir;           // the child's working folder (ours when empty)

    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Starts exe with args and returns the first line it printed, newline included; empty when it
    // printed nothing within the limit or closed its output first.
    std::string start(const std::string& exe, const std::vector<std::string>& args,
                      std::chrono::milliseconds limit = scaledLimit(std::chrono::milliseconds(30000)));
    // Starts exe without waiting for output; with `pipeInput` its stdin is a pipe fed by
    // writeLine (else it inherits ours). False when it could not be started. A child started
    // before is left behind with its pipes and whatever of its output was not read.
    bool spawn(const std::string& exe, const std::vector<std::string>& args, bool pipeInput = false);
    // The next line the child prints (newline included); empty at the limit or end of output.
    // What arrived of a line not finished by the limit is kept for the next call.
    std::string readLine(std::chrono::milliseconds limit = scaledLimit(std::chrono::milliseconds(30000)));
    // Writes `line` and a newline to the child's stdin.
    bool writeLine(const std::string& line);
    // Waits for the child to end; its wait status, or -1 (and it is killed) past the limit.
    int waitExit(std::chrono::milliseconds limit = scaledLimit(std::chrono::milliseconds(30000)));
    // Stops reading: later output then fails in the child instead of filling a pipe nobody reads.
    void closeOutput();
    // Asks the child to stop (SIGTERM) and kills it if it is still running after grace.
    void stop(std::chrono::milliseconds grace = scaledLimit(std::chrono::milliseconds(10000)));
    // What the child wrote on its standard error so far.
    std::string errorOutput() const;

private:
    void ended();  // the child is reaped: its sanitizer reports fail the test

    std::unique_ptr<SanitizerReports> reports_;
    std::string exe_;
    std::string errPath_;
    std::string pending_;  // read from the child but not yet returned as a line
};

}  // namespace testing_support
