#pragma once
// A filesystem of a set size that the test makes (a tmpfs, which only root may mount), so that the
// storage meets a full disk for real: fill() takes every byte left, free() gives them back.
#include <cstdint>
#include <string>

namespace testing_support {

class SmallDisk {
public:
    // Mounts `bytes` of tmpfs at a fresh folder. Where mounting is not permitted (not root),
    // mounted() is false and whyNot() says so; any other failure throws.
    explicit SmallDisk(int64_t bytes);
    // Unmounts it (at once for the caller; a file still open there keeps it until closed) and
    // removes the folder.
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& whyNot() const { return whyNot_; }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // Writes a file of its own until not one byte more fits; free() removes it.
    void fill();
    void free();
    int64_t freeBytes() const;

private:
    std::string path_, whyNot_;
    bool mounted_ = false;
};

}  // namespace testing_support
