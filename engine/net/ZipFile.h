#pragma once
// Read-only access to a zip archive, from a file or from bytes in memory. Entries are only ever
// read into memory: their names are never turned into paths here. Every read is bounded, so an
// archive that expands far beyond its size (or lies about an entry's size) is refused.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"

namespace eng {

class ZipFile {
public:
    enum class Status { OK, MISSING, TOO_LARGE, CORRUPT };
    static constexpr uint64_t kDefaultEntryLimit = 64ull * 1024 * 1024;

    // Null, with `error` set, when the file is missing or not a readable zip archive.
    static std::unique_ptr<ZipFile> open(const std::string& path, std::string* error = nullptr);
    static std::unique_ptr<ZipFile> openBuffer(Bytes data, std::string* error = nullptr);
    ~ZipFile();
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    // The largest entry any read will return.
    void setEntryLimit(uint64_t bytes) { limit_ = bytes; }
    uint64_t entryLimit() const { return limit_; }

    std::vector<std::string> entryNames();
    // One entry by its exact name (case-sensitive). `out` is empty unless the status is OK.
    Status read(const std::string& name, Bytes& out, std::string* error = nullptr);

    // Walking the entries in archive order: first(), then next() until it returns false.
    bool first();
    bool next();
    std::string currentName();
    Status readCurrent(Bytes& out, std::string* error = nullptr);

    // True for a plain relative name: not empty, not absolute, no backslash, drive or ".." part.
    // For callers that do place entries in a folder.
    static bool isSafeEntryName(const std::string& name);

private:
    ZipFile() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    uint64_t limit_ = kDefaultEntryLimit;
};

// Reads entry `name` of the zip at `zipPath`. A missing entry gives empty bytes and no error;
// a corrupt or unreadable archive, or an entry over `limit`, gives empty bytes and an error.
Bytes readZipEntry(const std::string& zipPath, const std::string& name, std::string* error = nullptr,
                   uint64_t limit = ZipFile::kDefaultEntryLimit);

}  // namespace eng
