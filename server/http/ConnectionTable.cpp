#include "server/http/ConnectionTable.h"

#include <sys/socket.h>

#include <algorithm>

namespace srv {

void ConnectionTable::setBounds(size_t most, size_t perPeer, std::chrono::milliseconds grace) {
    std::lock_guard<std::mutex> lock(mutex_);
    most_ = std::max<size_t>(1, most);
    perPeer_ = std::max<size_t>(1, perPeer);
    grace_ = std::max(std::chrono::milliseconds(0), grace);
}

ConnectionTable::Entry* ConnectionTable::firstToEnd(const std::string* peer) {
    // Idle past the grace before slow, slow before idle within it; within each, the one that
    // has waited longest.
    const auto graceStart = ConnectionStream::Clock::now() - grace_;
    auto rank = [&](const Entry& x) {
        const auto since = x.stream->phaseSince();
        const int kind = x.stream->phase() == ConnectionStream::Phase::Request ? 1 : since <= graceStart ? 0 : 2;
        return std::make_pair(kind, since);
    };
    Entry* best = nullptr;
    for (Entry& e : entries_) {
        if (e.ending || !e.stream->waitingOnPeer() || (peer && e.peer != *peer)) continue;
        if (!best || rank(e) < rank(*best)) best = &e;
    }
    return best;
}

void ConnectionTable::end(Entry& e) {
    e.ending = true;
    ++ending_;
    // Wakes its thread at once: its wait sees the end of the stream and the connection closes.
    ::shutdown(e.stream->socket(), SHUT_RDWR);
}

bool ConnectionTable::enter(ConnectionStream& stream, const std::string& peer) {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t ofPeer = 0;
    for (const Entry& e : entries_)
        if (!e.ending && e.peer == peer) ++ofPeer;
    if (ofPeer >= perPeer_) {
        Entry* victim = firstToEnd(&peer);
        if (!victim) return false;
        end(*victim);
    }
    if (entries_.size() - ending_ >= most_) {
        Entry* victim = firstToEnd(nullptr);
        if (!victim) return false;
        end(*victim);
    }
    entries_.push_back({&stream, peer, false});
    return true;
}

void ConnectionTable::leave(ConnectionStream& stream) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.stream == &stream; });
    if (it == entries_.end()) return;
    if (it->ending) --ending_;
    *it = entries_.back();
    entries_.pop_back();
}

void ConnectionTable::makeRoom(size_t wanted) {
    std::lock_guard<std::mutex> lock(mutex_);
    while (ending_ < wanted) {
        Entry* victim = firstToEnd(nullptr);
        if (!victim) return;
        end(*victim);
    }
}

void ConnectionTable::endAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Entry& e : entries_)
        if (!e.ending && e.stream->waitingOnPeer()) end(e);
}

size_t ConnectionTable::waiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    for (const Entry& e : entries_)
        if (!e.ending && e.stream->waitingOnPeer()) ++n;
    return n;
}

size_t ConnectionTable::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.size() - ending_;
}

}  // namespace srv
