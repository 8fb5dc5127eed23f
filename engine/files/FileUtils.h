#pragma once
// Files: resource search paths, the writable folder, whole-file reads and safe writes.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

using Bytes = std::vector<uint8_t>;

class FileUtils {
public:
    static FileUtils* getInstance();

    // Resource root and search paths (relative paths resolve against each, in order).
    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return root_; }
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // Absolute paths pass through when they exist; a missing file gives "".
    std::string fullPathForFilename(const std::string& name) const;

    // The folder `dir` names as the system finds it: absolute (a relative name against the working
    // folder), its symlinks and ".." resolved through the folders that exist (the rest, not made
    // yet, as named), ending with a separator. A start resolves its save folder once and uses that
    // path for everything it does there.
    static std::string resolveFolder(const std::string& dir);
    // Kept resolved (resolveFolder) and made when missing.
    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const { return writable_; }

    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& dir) const;
    bool createDirectory(const std::string& dir) const;
    bool removeFile(const std::string& path) const;
    bool renameFile(const std::string& from, const std::string& to) const;
    long getFileSize(const std::string& name) const;

    // Missing or unreadable = empty.
    Bytes getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;

    // Creates or truncates. False when the file cannot be written.
    bool writeDataToFile(const Bytes& data, const std::string& path) const;
    bool writeStringToFile(const std::string& data, const std::string& path) const;
    // Writes a temporary file in the same folder (mode 0600), flushes it, renames it over `path`
    // and syncs the folder so the new name survives a power cut: a crash or failure at any point
    // leaves the old file whole.
    bool writeStringAtomically(const std::string& data, const std::string& path) const;
    // The same, keeping the file it replaces as `backup` (by rename, so a whole file stands under
    // one of the two names at every moment); a missing `path` leaves `backup` as it is.
    bool writeStringKeepingBackup(const std::string& data, const std::string& path, const std::string& backup) const;

    // Test hook: makes the next atomic write fail after the temporary write, before the rename.
    void failNextRenameForTest() { failNextRename_ = true; }
    // Test hook: every atomic write runs `gate` first, on the writing thread, so a test can hold
    // the disk still while it looks at the caller's side; an empty gate lets writes run.
    void setWriteGateForTest(std::function<void()> gate);
    // How many times an atomic write synced its folder after the rename.
    int folderSyncCount() const { return folderSyncs_; }

private:
    // Writes and flushes path + ".tmp"; false (and no temporary left) when that fails.
    bool writeTemporary(const std::string& data, const std::string& path) const;
    // Flushes the folder holding `path`, so a rename in it is on the disk.
    void syncFolderOf(const std::string& path) const;

    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writable_ = "/tmp/thornwick/";
    mutable std::atomic<bool> failNextRename_{false};  // set by a test, taken by the writer thread
    mutable std::atomic<int> folderSyncs_{0};  // a writer thread may count too
    mutable std::mutex gateMutex_;
    std::function<void()> writeGate_;
};

}  // namespace eng
