/*
 * Keeps one process-wide list of "kind:name" strings behind a mutex, filled by add and queried by
 * contains and list.
 */
#include "engine/files/MissingAssets.h"

#include <algorithm>

namespace eng {

MissingAssets& MissingAssets::instance() {
    static MissingAssets m;
    return m;
}

void MissingAssets::add(const std::string& kind, const std::string& name) {
    std::string entry = kind + ":" + name;
    std::lock_guard<std::mutex> lock(mutex_);
    // The search and the append share one lock, so two threads cannot both add the same pair.
    if (std::find(entries_.begin(), entries_.end(), entry) == entries_.end()) entries_.push_back(std::move(entry));
}

bool MissingAssets::contains(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& e : entries_) {
        // The first colon ends the kind, so in "sound:a:b" the name compared is "a:b".
        auto colon = e.find(':');
        if (e.compare(colon + 1, std::string::npos, name) == 0) return true;
    }
    return false;
}

std::vector<std::string> MissingAssets::list() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
}

void MissingAssets::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
}

}  // namespace eng
