#include "engine/files/WritableFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace eng {

namespace fs = std::filesystem;

std::string WritableFolder::defaultFor(const std::string& app) {
    std::string base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') return {};
        base = std::string(home) + "/.local/share";
    }
    if (base.back() != '/') base += '/';
    return base + app + "/";
}

bool WritableFolder::prepare(const std::string& dir, std::string& error) {
    std::error_code ec;
    fs::path path(dir);
    if (path.has_filename() == false) path = path.parent_path();  // a trailing separator
    if (fs::exists(path, ec)) {
        if (!fs::is_directory(path, ec)) {
            error = path.string() + " is not a folder";
            return false;
        }
    } else {
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create " + path.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    const std::string probe = (path / (".write-test-" + std::to_string(static_cast<long>(::getpid())))).string();
    int fd = ::open(probe.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot write in " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    static const char kProbe[] = "thornwick write test\n";
    int writeErr = 0;
    if (::write(fd, kProbe, sizeof kProbe - 1) != static_cast<ssize_t>(sizeof kProbe - 1)) writeErr = errno ? errno : EIO;
    if (!writeErr && ::fsync(fd) != 0) writeErr = errno;
    if (::close(fd) != 0 && !writeErr) writeErr = errno;
    const bool ok = writeErr == 0;
    ::unlink(probe.c_str());
    if (!ok) {
        error = "cannot write in " + path.string() + ": " + std::strerror(writeErr);
        return false;
    }
    return true;
}

}  // namespace eng
