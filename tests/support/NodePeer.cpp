/*
 * Runs a node script as a child process with pipes on its stdin and stdout, learns its port from
 * what it prints, and ends it again. start looks node up through findOnPath, spawns the script and
 * reads the child's stdout until a line is complete. The write end of the stdin pipe stays open
 * while the child is wanted, since closing it is how stop asks the child to exit. The destructor
 * calls stop too, which resets the pid and descriptors so that a second call does nothing.
 */
#include "tests/support/NodePeer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

std::string NodePeer::findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string all = path;
    size_t start = 0;
    // `<=` lets a trailing colon give one last empty entry, which, like any empty entry, means the
    // current directory: "/usr/bin::/bin" tries "./node" second.
    while (start <= all.size()) {
        size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        const std::string dir = all.substr(start, end - start);
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

bool NodePeer::start(const std::string& sourceDir, const std::string& scriptName, const std::vector<std::string>& args,
                     std::string& why, const std::vector<std::string>& env) {
    const std::string node = findOnPath("node");
    if (node.empty()) {
        why = "node is not on PATH";
        return false;
    }
    const std::string dir = sourceDir + "/server/chat";
    if (!std::filesystem::exists(dir + "/node_modules/socket.io")) {
        why = "server/chat/node_modules is missing (run npm ci in server/chat)";
        return false;
    }
    int in[2], out[2];
    // O_CLOEXEC keeps the child from inheriting the pipe ends themselves; only the dup2 copies on
    // 0 and 1 survive the exec. If the child held in[1], closing ours would never give it an end
    // of input.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        why = "pipe failed";
        return false;
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    if (!logFile_.empty()) posix_spawn_file_actions_addopen(&fa, 2, logFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const std::string script = dir + "/" + scriptName;
    std::vector<std::string> words{node, script};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of `words`, so `words` must not change before the
    // spawn.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> envWords;
    for (char** e = environ; *e; ++e) envWords.emplace_back(*e);
    envWords.insert(envWords.end(), env.begin(), env.end());
    std::vector<char*> envp;
    for (std::string& w : envWords) envp.push_back(w.data());
    envp.push_back(nullptr);
    const int rc = posix_spawn(&pid_, node.c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    // The child's ends are closed here, or a child that died would never show as end of file on
    // stdoutFd_.
    close(in[0]);
    close(out[1]);
    stdinFd_ = in[1];
    stdoutFd_ = out[0];
    if (rc != 0) {
        pid_ = -1;
        why = "cannot start node";
        return false;
    }
    // Wait (bounded) for the one line that names the port.
    std::string line;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);  // node starts slowly on a loaded machine
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
        pollfd p{stdoutFd_, POLLIN, 0};
        // Waiting in 100 ms slices lets the loop check its deadline while the child prints
        // nothing.
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[256];
        const ssize_t n = read(stdoutFd_, buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<size_t>(n));
    }
    const std::string marker = "listening 127.0.0.1:";
    const size_t at = line.find(marker);
    if (at == std::string::npos) {
        why = scriptName + " did not start: " + line;
        return false;
    }
    port_ = std::atoi(line.c_str() + at + marker.size());
    return port_ > 0;
}

NodePeer::~NodePeer() { stop(); }

void NodePeer::stop() {
    if (pid_ > 0) kill(pid_, SIGCONT);  // a test may have frozen it
    if (stdinFd_ >= 0) close(stdinFd_);  // the peers exit when their stdin closes
    if (pid_ > 0) {
        int status = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        // waitpid gives 0 while the child still runs. After 3 s it is killed, and the blocking
        // wait then reaps it.
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    if (stdoutFd_ >= 0) close(stdoutFd_);
    pid_ = -1;
    stdinFd_ = stdoutFd_ = -1;
}

}  // namespace testing_support
