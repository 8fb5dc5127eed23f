#include "engine/files/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace eng {

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

namespace {
// A folder named relative to the working folder, made absolute (as given when that fails).
std::string absoluteFolder(const std::string& dir) {
    if (dir.empty() || dir[0] == '/') return dir;
    std::error_code ec;
    const fs::path abs = fs::absolute(dir, ec);
    return ec ? dir : abs.lexically_normal().string();
}
}  // namespace

// Kept absolute: a full path handed back by fullPathForFilename reads as it stands, so a root given
// relative to the working folder ("--resources data") does not get resolved twice.
void FileUtils::setResourceRoot(const std::string& dir) { root_ = absoluteFolder(dir); }

std::string FileUtils::resolveFolder(const std::string& dir) {
    if (dir.empty()) return dir;
    // Never folded as text: "link/../saves" is the folder beside the link's target, as every
    // open, lock and rename under that name finds it, not the one beside the link.
    std::error_code ec;
    const fs::path named = dir[0] == '/' ? fs::path(dir) : fs::absolute(dir, ec);
    if (ec) return dir;
    const fs::path real = fs::weakly_canonical(named, ec);
    std::string out = ec ? named.string() : real.string();
    if (out.back() != '/') out += '/';
    return out;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (front) searchPaths_.insert(searchPaths_.begin(), path);
    else searchPaths_.push_back(path);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    std::error_code ec;
    if (name[0] == '/') return fs::is_regular_file(name, ec) ? name : std::string();
    auto tryPath = [&](const fs::path& p) -> std::string {
        return fs::is_regular_file(p, ec) ? p.string() : std::string();
    };
    for (const auto& sp : searchPaths_) {
        fs::path base = sp.empty() || sp[0] == '/' ? fs::path(sp) : fs::path(root_) / sp;
        if (auto found = tryPath(base / name); !found.empty()) return found;
    }
    if (!root_.empty())
        if (auto found = tryPath(fs::path(root_) / name); !found.empty()) return found;
    return {};
}

// Kept resolved: a relative name reads against the resource root but writes against the working
// folder, so a save folder given relative ("--writable ../saves") would take writes its reads
// never find, and a start that sees no save writes a new game over the player's.
void FileUtils::setWritablePath(const std::string& dir) {
    writable_ = resolveFolder(dir);
    std::error_code ec;
    if (!writable_.empty()) fs::create_directories(writable_, ec);
}

bool FileUtils::isFileExist(const std::string& name) const {
    std::error_code ec;
    if (!name.empty() && name[0] == '/') return fs::is_regular_file(name, ec);
    return !fullPathForFilename(name).empty();
}

bool FileUtils::isDirectoryExist(const std::string& dir) const {
    std::error_code ec;
    return fs::is_directory(dir, ec);
}

bool FileUtils::createDirectory(const std::string& dir) const {
    std::error_code ec;
    fs::create_directories(dir, ec);
    return fs::is_directory(dir, ec);
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

long FileUtils::getFileSize(const std::string& name) const {
    std::string p = name.empty() || name[0] != '/' ? fullPathForFilename(name) : name;
    std::error_code ec;
    auto n = p.empty() ? 0 : fs::file_size(p, ec);
    return ec || p.empty() ? -1 : static_cast<long>(n);
}

namespace {
// The whole file in blocks (a save file is most of a megabyte: never a byte at a time); false
// when it does not open as a regular file or a read fails.
template <class Out>
bool readWhole(const std::string& p, Out& out) {
    // A folder (or a device) under a file's name opens but fails on the first read.
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return false;
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    const auto expected = fs::file_size(p, ec);
    if (!ec) out.reserve(static_cast<size_t>(expected));
    char block[1 << 16];
    try {
        while (in.read(block, sizeof block) || in.gcount() > 0)
            out.insert(out.end(), block, block + in.gcount());
    } catch (const std::ios_base::failure&) {
        return false;
    }
    return !in.bad();
}
}  // namespace

Bytes FileUtils::getDataFromFile(const std::string& name) const {
    std::string p = !name.empty() && name[0] == '/' ? name : fullPathForFilename(name);
    Bytes out;
    if (p.empty() || !readWhole(p, out)) return {};
    return out;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string p = !name.empty() && name[0] == '/' ? name : fullPathForFilename(name);
    std::string out;
    if (p.empty() || !readWhole(p, out)) return {};
    return out;
}

bool FileUtils::writeDataToFile(const Bytes& data, const std::string& path) const {
    return writeStringToFile(std::string(data.begin(), data.end()), path);
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out.flush());
}

void FileUtils::setWriteGateForTest(std::function<void()> gate) {
    std::lock_guard<std::mutex> lock(gateMutex_);
    writeGate_ = std::move(gate);
}

bool FileUtils::writeTemporary(const std::string& data, const std::string& path) const {
    std::function<void()> gate;
    {
        std::lock_guard<std::mutex> lock(gateMutex_);
        gate = writeGate_;
    }
    if (gate) gate();
    const std::string tmp = path + ".tmp";
    // One player's progress: readable by its owner alone, like the folder it lives in.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        log("files: cannot open %s for writing", tmp.c_str());
        return false;
    }
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            log("files: write to %s failed", tmp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (failNextRename_.exchange(false) || !ok) {
        ::unlink(tmp.c_str());
        log("files: could not finish %s; the old file is kept", path.c_str());
        return false;
    }
    return true;
}

void FileUtils::syncFolderOf(const std::string& path) const {
    const fs::path folder = fs::path(path).parent_path();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The file is whole either way; only its new name may not have reached the disk.
    if (::fsync(fd) != 0) log("files: could not sync the folder of %s", path.c_str());
    ::close(fd);
    ++folderSyncs_;
}

bool FileUtils::writeStringAtomically(const std::string& data, const std::string& path) const {
    if (!writeTemporary(data, path)) return false;
    const std::string tmp = path + ".tmp";
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        log("files: rename to %s failed; the old file is kept", path.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool FileUtils::writeStringKeepingBackup(const std::string& data, const std::string& path,
                                         const std::string& backup) const {
    if (!writeTemporary(data, path)) return false;
    const std::string tmp = path + ".tmp";
    std::error_code ec;
    const bool hadFile = fs::is_regular_file(path, ec);
    if (hadFile && ::rename(path.c_str(), backup.c_str()) != 0) {
        ::unlink(tmp.c_str());
        log("files: cannot keep %s as %s; the old file is kept", path.c_str(), backup.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        // Put the previous file back under its own name.
        if (hadFile) ::rename(backup.c_str(), path.c_str());
        log("files: rename to %s failed; the old file is kept", path.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

}  // namespace eng
