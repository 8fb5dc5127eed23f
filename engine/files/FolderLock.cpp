/*
 * Keeps other processes out of a folder through flock on an open descriptor. acquire opens the
 * file, tries the lock without waiting and then leaves its process id for a rival to read. fd_
 * stands for the lock, so closing it in release gives the lock back.
 */
#include "engine/files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace eng {

FolderLock::~FolderLock() { release(); }

void FolderLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool FolderLock::acquire(const std::string& dir, const std::string& fileName, std::string& error, long* holder) {
    // A second call gives up the old lock first, even when the new one then fails.
    release();
    if (holder) *holder = 0;
    std::string path = dir;
    if (!path.empty() && path.back() != '/') path += '/';
    path += fileName;
    // Opened without O_TRUNC, since a caller that then loses the lock would have wiped the
    // holder's id.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because pread and close below may change errno.
        const int why = errno;
        if (holder) {
            char buf[32] = {};
            ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
            if (n > 0) *holder = std::strtol(buf, nullptr, 10);
        }
        ::close(fd);
        error = why == EWOULDBLOCK ? "locked by another process" : std::string("cannot lock ") + path + ": " + std::strerror(why);
        return false;
    }
    // The id is only a hint for the message a second process prints; the lock is what counts.
    const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(fd, 0) == 0) [[maybe_unused]] ssize_t n = ::pwrite(fd, pid.data(), pid.size(), 0);
    fd_ = fd;
    return true;
}

}  // namespace eng
