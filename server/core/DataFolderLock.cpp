/*
 * Takes a non-blocking exclusive flock on a file in the data folder and keeps its descriptor open,
 * since the lock lasts only while that stays open.
 */
#include "server/core/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace srv {

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool DataFolderLock::acquire(const std::string& dir, std::string& error) {
    std::error_code ec;
    // An error here is not checked: a folder that is still missing makes the open below fail,
    // which reports the reason.
    std::filesystem::create_directories(dir, ec);
    ::chmod(dir.c_str(), 0700);
    const std::string path = (std::filesystem::path(dir) / "server.lock").string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, as pread and close may overwrite errno.
        const int why = errno;
        char buf[32] = {};
        // The last byte stays zero, so strtol finds an end: "4242\n" gives 4242, an empty file 0,
        // which leaves the process out of the message.
        const long holder = ::pread(fd, buf, sizeof buf - 1, 0) > 0 ? std::strtol(buf, nullptr, 10) : 0;
        ::close(fd);
        if (why != EWOULDBLOCK) {
            error = "cannot lock " + path + ": " + std::strerror(why);
        } else {
            error = "another server" + (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string()) +
                    " is already running on the data folder " + dir;
        }
        return false;
    }
    const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    // A failed write is ignored: the lock decides, the id only serves the message.
    if (::ftruncate(fd, 0) == 0) [[maybe_unused]] ssize_t n = ::pwrite(fd, pid.data(), pid.size(), 0);
    fd_ = fd;
    return true;
}

}  // namespace srv
