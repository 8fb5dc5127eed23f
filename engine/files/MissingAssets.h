#pragma once
// Assets asked for but not found (sounds, skeletons, images ...). Loaders record them here and
// carry on with an empty stand-in; the harness lists them so a checker sees what the data lacks.
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class MissingAssets {
public:
    static MissingAssets& instance();
    // Thread-safe; a (kind, name) pair is listed once.
    void add(const std::string& kind, const std::string& name);
    bool contains(const std::string& name) const;
    // "kind:name" entries in the order first reported.
    std::vector<std::string> list() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
};

}  // namespace eng
