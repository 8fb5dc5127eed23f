#pragma once
// One server per data folder: an advisory lock on a file in the folder, held for the process's
// life. The OS drops it when the process ends however it ends, so a crash never leaves it stale.
#include <string>

namespace srv {

class DataFolderLock {
public:
    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // Creates the folder (0700) when missing and takes dir/server.lock, writing our process id.
    // False with the reason when another server holds it or the file cannot be opened.
    bool acquire(const std::string& dir, std::string& error);

private:
    int fd_ = -1;
};

}  // namespace srv
