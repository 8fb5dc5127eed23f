/*
 * Gives a test a small tmpfs of its own that it can fill up and empty again through one filler
 * file. The constructor either mounts it, records why it may not, or throws; the destructor undoes
 * only a mount that succeeded.
 */
#include "tests/support/SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace testing_support {
namespace {

constexpr const char* kFiller = "/.filler";

}  // namespace

SmallDisk::SmallDisk(int64_t bytes) {
    std::string pattern = "/tmp/thornwick-disk-XXXXXX";
    // mkdtemp writes the chosen name over the X's in pattern itself.
    if (!mkdtemp(pattern.data())) throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    path_ = pattern;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
        mounted_ = true;
        return;
    }
    // Kept before rmdir, which may overwrite errno. The folder goes here because the destructor
    // skips an unmounted disk and does not run after a throw.
    const int error = errno;
    rmdir(path_.c_str());
    if (error != EPERM) throw std::runtime_error("mounting a tmpfs at " + path_ + ": " + std::strerror(error));
    whyNot_ = "mounting a small filesystem needs root (" + std::string(std::strerror(error)) + ")";
}

SmallDisk::~SmallDisk() {
    if (!mounted_) return;
    umount2(path_.c_str(), MNT_DETACH);
    rmdir(path_.c_str());
}

void SmallDisk::fill() {
    // Appending lets a second fill() carry on after the first one's bytes.
    const int fd = open((path_ + kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) throw std::runtime_error(std::string("the filler: ") + std::strerror(errno));
    // Sizes halve from 1 MiB: with 3 KiB left, the 2 KiB and 1 KiB writes can still land.
    std::vector<char> block(1 << 20, 'f');
    // Ever smaller writes, down to one byte, until that one no longer fits.
    for (size_t size = block.size(); size > 0; size /= 2)
        while (write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    close(fd);
}

void SmallDisk::free() { unlink((path_ + kFiller).c_str()); }

int64_t SmallDisk::freeBytes() const {
    struct statvfs st {};
    if (statvfs(path_.c_str(), &st) != 0) return -1;
    // f_bavail counts blocks of f_frsize bytes, so 256 blocks of 4096 give 1048576.
    return static_cast<int64_t>(st.f_bavail) * static_cast<int64_t>(st.f_frsize);
}

}  // namespace testing_support
