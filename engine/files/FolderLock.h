#pragma once
// One process per folder: an advisory lock on a file inside it, held while this object lives.
// The OS drops the lock when the process ends however it ends, so a crash never leaves it stale.
#include <string>

namespace eng {

class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Takes the lock on dir/fileName (created when missing) and writes our process id into it.
    // False when another process holds it (`holder` gets its id, 0 when unknown) or the file
    // cannot be opened; `error` says which.
    bool acquire(const std::string& dir, const std::string& fileName, std::string& error, long* holder = nullptr);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace eng
