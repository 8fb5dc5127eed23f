// thornwick-server: the local game server. Prints "listening <addr>:<port>" once the socket is
// bound, serves until SIGINT or SIGTERM (or, with --parent, until its parent ends). Exit codes:
// 0 stopped, 1 failed, 2 refused to start.
#include <malloc.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "server/core/DataFolderLock.h"
#include "server/http/GameServer.h"

namespace {

// Whether pid names a process still running: one that has ended but is not yet reaped (a parent
// that died just before the server looked) counts as gone.
bool running(pid_t pid) {
    if (kill(pid, 0) != 0 && errno != EPERM) return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto name = line.rfind(')');  // "pid (name) state ...": the name may hold anything
    if (name == std::string::npos || name + 2 >= line.size()) return true;
    const char state = line[name + 2];
    return state != 'Z' && state != 'X';
}

}  // namespace

int main(int argc, char** argv) {
    // Request bodies and saves run to most of a megabyte: keep such blocks in the heap for reuse
    // instead of mapping and unmapping them (and faulting their pages in again) on every request.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    std::string error;
    auto options = srv::ServerOptions::parse(argc, argv, error);
    if (!options) {
        std::cerr << "thornwick-server: " << error << "\n" << srv::ServerOptions::usage() << "\n";
        return 2;
    }
    // Two servers on one folder would overwrite each other's database: the second one refuses.
    srv::DataFolderLock lock;
    if (!lock.acquire(options->dataDir, error)) {
        std::cerr << "thornwick-server: " << error << "\n";
        return 2;
    }
    // Signals are taken by a waiting thread, so stopping the server never runs inside a handler.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    signal(SIGPIPE, SIG_IGN);
    // A parent killed outright (kill -9 skips a start script's traps) still takes the server
    // with it: the kernel sends the SIGTERM the waiter below takes. The signal follows the thread
    // that forked the server, which for a shell script is the script itself. A parent already
    // gone before the request stops the server at once; a running process that is not the
    // server's parent would never stop it, so naming one is a bad option.
    if (options->parentPid > 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != options->parentPid) {
            if (running(options->parentPid)) {
                std::cerr << "thornwick-server: --parent " << options->parentPid
                          << " is a running process that is not this server's parent\n"
                          << srv::ServerOptions::usage() << "\n";
                return 2;
            }
            kill(getpid(), SIGTERM);
        }
    }
    try {
        srv::GameServer server(*options);
        int port = server.bind();
        if (port < 0) {
            std::cerr << "thornwick-server: cannot listen on " << options->listen << ":" << options->port << "\n";
            return 1;
        }
        std::printf("listening %s:%d\n", server.listenAddress().c_str(), port);
        std::fflush(stdout);
        std::thread waiter([&] {
            int sig = 0;
            sigwait(&set, &sig);
            server.stop();
        });
        server.serve();
        // serve() also ends when the listening socket fails: wake the waiter so it can finish.
        pthread_kill(waiter.native_handle(), SIGTERM);
        waiter.join();
    } catch (const std::exception& e) {
        std::cerr << "thornwick-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
