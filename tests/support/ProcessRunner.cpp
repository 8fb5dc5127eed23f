#include "tests/support/ProcessRunner.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SanitizerReports.h"

#include <fcntl.h>
#include <poll.h>
#include <cerrno>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

namespace testing_support {

namespace {

using Clock = std::chrono::steady_clock;

int msLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// A failure message names the command, not all of a long one.
std::string shortName(const std::string& cmd) { return cmd.size() > 300 ? cmd.substr(0, 300) + "..." : cmd; }

// In a fresh child: a group of its own (so the whole group can be killed) and a kill when the
// test process dies, so no server outlives a test that crashed or was killed.
void tieToParent(pid_t parent) {
    signal(SIGPIPE, SIG_DFL);  // the child meets a closed pipe as it would outside the tests
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);  // the parent died before the signal was set up
}

// A test machine can be loaded far beyond a player's: the chat server's look-up of an identity
// with the game server gets more time than its 2-s default, so a slow answer does not drop a
// line a test waits for. Every script and child the tests start inherits it.
[[maybe_unused]] const bool kChatLookUpTime = [] { return setenv("THORNWICK_CHAT_VERIFY_TIMEOUT_MS", "20000", 0) == 0; }();

// Writing to a child that has died must fail that write, not kill the whole test executable
// (which hides the child's own report): the tests take a broken pipe as an error.
void ignoreBrokenPipes() {
    static std::once_flag once;
    std::call_once(once, [] { signal(SIGPIPE, SIG_IGN); });
}

}  // namespace

ShellRun runShell(const std::string& cmd, std::chrono::seconds limit) {
    ShellRun run;
    ignoreBrokenPipes();
    SanitizerReports reports;
    int fds[2];
    if (pipe(fds) != 0) return run;
    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return run;
    }
    if (pid == 0) {
        tieToParent(parent);
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        reports.applyInChild();
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(pid, pid);
    close(fds[1]);
    auto deadline = Clock::now() + limit;
    char buf[4096];
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        int r = poll(&p, 1, msLeft(deadline));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            run.timedOut = true;
            kill(-pid, SIGKILL);
            break;
        }
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        run.out.append(buf, static_cast<size_t>(n));
        deadline = Clock::now() + limit;
    }
    close(fds[0]);
    while (waitpid(pid, &run.status, 0) < 0 && errno == EINTR) {
    }
    reports.check(shortName(cmd));
    return run;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<Json::Value> jsonObjectLines(const std::string& text) {
    std::vector<Json::Value> out;
    Json::CharReaderBuilder builder;
    for (const std::string& line : splitLines(text)) {
        Json::Value v;
        std::istringstream in(line);
        if (Json::parseFromStream(builder, in, &v, nullptr) && v.isObject()) out.push_back(v);
    }
    return out;
}

std::string gameExecutable() { return testing_support::binaryDir() + "/thornwick"; }
std::string serverExecutable() { return testing_support::binaryDir() + "/server/thornwick-server"; }

ChildProcess::~ChildProcess() {
    if (pid > 0) {
        // The whole group: a script's own children (a server it started) go with it.
        kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
        ended();
    }
    if (outFd >= 0) close(outFd);
    if (inFd >= 0) close(inFd);
    if (!errPath_.empty()) unlink(errPath_.c_str());
}

void ChildProcess::ended() {
    if (reports_) reports_->check(shortName(exe_));
}

std::string ChildProcess::errorOutput() const {
    if (errPath_.empty()) return "";
    std::ifstream in(errPath_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool ChildProcess::spawn(const std::string& exe, const std::vector<std::string>& args, bool pipeInput) {
    ignoreBrokenPipes();
    // A new child starts with nothing read: what the last one printed and nobody read (a quit's
    // exit line, which can come in the same read as its reply) would stand before the new child's
    // first reply, and its pipes go with it.
    pending_.clear();
    closeOutput();
    if (inFd >= 0) close(inFd);
    inFd = -1;
    int fds[2];
    if (pipe(fds) != 0) return false;
    int in[2] = {-1, -1};
    if (pipeInput && pipe(in) != 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (!reports_) reports_ = std::make_unique<SanitizerReports>();
    exe_ = exe;
    if (!errPath_.empty()) unlink(errPath_.c_str());
    char errTmpl[] = "/tmp/thornwick-stderr-XXXXXX";
    const int errFd = mkstemp(errTmpl);
    errPath_ = errFd >= 0 ? errTmpl : "";
    if (errFd >= 0) fcntl(errFd, F_SETFD, FD_CLOEXEC);  // the child's dup of it as stderr stays open
    const pid_t parent = getpid();
    pid = fork();
    if (pid == 0) {
        tieToParent(parent);
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        if (pipeInput) {
            dup2(in[0], 0);
            close(in[0]);
            close(in[1]);
        }
        reports_->applyInChild();
        for (const std::string& e : env) {
            const size_t eq = e.find('=');
            if (eq == std::string::npos) continue;
            if (eq + 1 == e.size()) unsetenv(e.substr(0, eq).c_str());
            else setenv(e.substr(0, eq).c_str(), e.c_str() + eq + 1, 1);
        }
        if (errFd >= 0) {
            dup2(errFd, 2);
            close(errFd);
        }
        if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(127);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    if (errFd >= 0) close(errFd);
    close(fds[1]);
    if (pipeInput) close(in[0]);
    if (pid < 0) {
        close(fds[0]);
        if (pipeInput) close(in[1]);
        return false;
    }
    setpgid(pid, pid);  // also from this side, so the group exists before anyone signals it
    // The read end stays open for the child's lifetime so later output never hits a closed pipe.
    outFd = fds[0];
    if (pipeInput) {
        inFd = in[1];
        fcntl(inFd, F_SETFD, FD_CLOEXEC);
    }
    fcntl(outFd, F_SETFD, FD_CLOEXEC);
    return true;
}

std::string ChildProcess::readLine(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        const size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end + 1);
            pending_.erase(0, end + 1);
            return line;
        }
        if (outFd < 0) break;
        pollfd p{outFd, POLLIN, 0};
        int r = poll(&p, 1, msLeft(deadline));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return "";  // the limit: a part line waits in pending_ for the next call
        char chunk[65536];
        ssize_t n = read(outFd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        pending_.append(chunk, static_cast<size_t>(n));
    }
    // End of output: whatever is left is the last, unfinished line.
    return std::exchange(pending_, std::string());
}

bool ChildProcess::writeLine(const std::string& line) {
    if (inFd < 0) return false;
    const std::string text = line + "\n";
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(inFd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

int ChildProcess::waitExit(std::chrono::milliseconds limit) {
    if (pid <= 0) return -1;
    const auto deadline = Clock::now() + limit;
    int status = 0;
    for (;;) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) return -1;
        if (Clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
            ended();
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid = -1;
    ended();
    return status;
}

std::string ChildProcess::start(const std::string& exe, const std::vector<std::string>& args,
                                std::chrono::milliseconds limit) {
    if (!spawn(exe, args)) return "";
    return readLine(limit);
}

void ChildProcess::closeOutput() {
    if (outFd >= 0) close(outFd);
    outFd = -1;
}

void ChildProcess::stop(std::chrono::milliseconds grace) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + grace;
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid = -1;
    ended();
}

}  // namespace testing_support
