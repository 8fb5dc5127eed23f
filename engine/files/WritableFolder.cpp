/*
 * Finds the default save folder and proves at start-up that a folder can hold a save. defaultFor
 * only builds a path from the environment and touches no disk. prepare makes the folder, clears
 * old probe files, writes and syncs a probe of its own, and last checks that the files there open
 * for reading. The first step that fails ends it with a message in error.
 */
#include "engine/files/WritableFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

const char kProbePrefix[] = ".write-test-";

// A probe whose process is gone was cut off between its write and its removal (killed, or out of
// disk quota); one of a live process is that process's own and stays.
void removeDeadProbes(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kProbePrefix, 0) != 0) continue;
        char* rest = nullptr;
        // Parses the process id after the 12-character prefix: ".write-test-123" gives 123 with
        // rest at the end, while ".write-test-12a" leaves rest on the a and counts as dead.
        const long pid = std::strtol(name.c_str() + sizeof kProbePrefix - 1, &rest, 10);
        // Signal 0 sends nothing and only asks whether the process exists; EPERM means it does but
        // belongs to another user. pid must be above 0, because kill treats 0 and negative numbers
        // as process groups.
        const bool alive = pid > 0 && *rest == '\0' && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
        if (!alive && ::unlink(it->path().c_str()) == 0) log("save folder: removed %s, left by an earlier start", name.c_str());
    }
}

// Every file at the top of the folder must open for reading: one that does not is a permission
// (or ownership) mistake to mend, not damage to set aside and roll back from.
bool everyFileReads(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        error = "cannot list " + folder.string() + ": " + ec.message();
        return false;
    }
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        // Subfolders and other special entries are passed over; their contents are not checked.
        if (!it->is_regular_file(kind)) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            error = "cannot read " + it->path().string() + ": " + std::strerror(errno);
            return false;
        }
        ::close(fd);
    }
    // A failed increment also ends the loop, so ec tells a listing cut short from a complete one.
    if (ec) {
        error = "cannot list " + folder.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

std::string WritableFolder::defaultFor(const std::string& app) {
    std::string base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and HOME is tried instead, so the result does not hang
    // on the working folder.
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
    // "save/" has an empty last part; its parent_path is "save", which mkdir and the messages can
    // use.
    if (path.has_filename() == false) path = path.parent_path();  // a trailing separator
    if (fs::exists(path, ec)) {
        if (!fs::is_directory(path, ec)) {
            error = path.string() + " is not a folder";
            return false;
        }
    } else {
        // The error code is not looked at here, because mkdir fails in its turn when the parent is
        // missing. Parents get the default mode.
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
        // EEXIST is accepted since another process may have made the folder after the check above.
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create " + path.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    removeDeadProbes(path);
    const std::string probe = (path / (kProbePrefix + std::to_string(static_cast<long>(::getpid())))).string();
    // O_TRUNC reuses a probe that an earlier process with the same id left; removeDeadProbes keeps
    // it, as that id is now alive.
    int fd = ::open(probe.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot write in " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    static const char kProbe[] = "thornwick write test\n";
    int writeErr = 0;
    // A short write need not set errno, so EIO stands in when it is zero.
    if (::write(fd, kProbe, sizeof kProbe - 1) != static_cast<ssize_t>(sizeof kProbe - 1)) writeErr = errno ? errno : EIO;
    // Forces the data to disk, where an error that write did not see can still show up.
    if (!writeErr && ::fsync(fd) != 0) writeErr = errno;
    // The descriptor is closed whatever happened before, but the first error is the one reported.
    if (::close(fd) != 0 && !writeErr) writeErr = errno;
    const bool ok = writeErr == 0;
    ::unlink(probe.c_str());
    if (!ok) {
        error = "cannot write in " + path.string() + ": " + std::strerror(writeErr);
        return false;
    }
    return everyFileReads(path, error);
}

}  // namespace eng
