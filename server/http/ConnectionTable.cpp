#include "server/http/ConnectionTable.h"

#include <sys/socket.h>

#include <algorithm>
#include <tuple>

namespace srv {

void ConnectionTable::setBounds(size_t most, size_t perPeer, std::chrono::milliseconds grace) {
    std::lock_guard<std::mutex> lock(mutex_);
    most_ = std::max<size_t>(1, most);
    perPeer_ = std::max<size_t>(1, perPeer);
    grace_ = std::max(std::chrono::milliseconds(0), grace);
}

std::optional<ConnectionTable::Victim> ConnectionTable::firstToEnd(const std::string* peer, bool forThread) {
    using Phase = ConnectionStream::Phase;
    const auto graceStart = ConnectionStream::Clock::now() - grace_;
    // The kind a connection ranks in (lower goes first), none when it is not to be ended. A
    // connection that looks idle or kept while its client's bytes already wait on its socket has
    // sent what was asked of it, unread only because it has not been read yet: a kept one is
    // passed over (its next request runs in a moment), a new one goes only after every new one
    // that has sent nothing. Whether the bytes came is asked of the first in line only, once for
    // each of its waits, so a look for room stays one pass in the common case.
    enum Kind { kDone, kSlow, kArriving, kSilent, kSent, kKept, kNone };
    auto kindOf = [&](const Entry& e, const ConnectionStream::Look& look, ConnectionStream::Clock::time_point since) {
        const bool pastGrace = since <= graceStart;
        if (forThread) {
            // Only a connection holding a thread frees one; a request within its grace gives its
            // thread back in a moment by itself.
            if (look.parked) return kNone;
            if (look.phase == Phase::Closing) return kDone;
            return look.phase == Phase::Request && pastGrace ? kSlow : kNone;
        }
        const bool sent = e.sentIn == look.word;
        switch (look.phase) {
            case Phase::Closing: return kDone;
            case Phase::Idle: return sent ? kSent : pastGrace ? kDone : kSilent;
            case Phase::Request: return pastGrace ? kSlow : kArriving;
            case Phase::Answered: return sent ? kNone : kKept;
        }
        return kNone;
    };
    for (;;) {
        // The first in line: by kind, then the one that has waited longest.
        std::optional<Victim> best;
        std::pair<Kind, ConnectionStream::Clock::time_point> bestRank{kNone, {}};
        auto consider = [&](Peer& of) {
            for (Entry& e : of.entries) {
                if (e.ending) continue;
                // Each is looked at once: its rank and its end go by that one look.
                const ConnectionStream::Look look = e.stream->look();
                if (!look.waiting) continue;
                const auto since = e.stream->phaseSince();
                const auto rank = std::make_pair(kindOf(e, look, since), since);
                if (rank.first != kNone && (!best || rank < bestRank)) {
                    best = Victim{&e, &of, look};
                    bestRank = rank;
                }
            }
        };
        if (peer) {
            if (const auto it = peers_.find(*peer); it != peers_.end()) consider(it->second);
        } else {
            for (auto& [address, of] : peers_) consider(of);
        }
        if (!best) return std::nullopt;
        if ((bestRank.first != kSilent && bestRank.first != kKept) || forThread || !best->entry->stream->bytesUnread())
            return best;
        best->entry->sentIn = best->look.word;
    }
}

bool ConnectionTable::endFirst(const std::string* peer) {
    // A victim that moved on since it was looked at (its client's bytes came) is left to it, and
    // the next one is looked for.
    while (const auto victim = firstToEnd(peer, false))
        if (end(*victim->entry, *victim->of, victim->look)) return true;
    return false;
}

bool ConnectionTable::end(Entry& e, Peer& of, const ConnectionStream::Look& seen) {
    // Wakes whoever waits for it at once, unless it has left the wait it was seen in: then it
    // has found its client's bytes, and is left to answer them.
    if (!e.stream->endIfStill(seen)) return false;
    e.ending = true;
    e.freesThread = !seen.parked;
    ++ending_;
    if (e.freesThread) ++endingThreads_;
    --of.live;
    return true;
}

bool ConnectionTable::enter(ConnectionStream& stream) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string& peer = stream.peer();
    // Let in at once or not at all: a crowd connecting faster than the grace must not take the
    // kept ones, and a new client has no thread to wait on before it is in.
    if (const auto it = peers_.find(peer); it != peers_.end() && it->second.live >= perPeer_ && !endFirst(&peer))
        return false;
    if (count_ - ending_ >= most_ && !endFirst(nullptr)) return false;
    Peer& of = peers_[peer];
    of.entries.push_back({&stream, false, false, 0});
    ++of.live;
    ++count_;
    return true;
}

void ConnectionTable::leave(ConnectionStream& stream) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = peers_.find(stream.peer());
    if (it == peers_.end()) return;
    std::vector<Entry>& entries = it->second.entries;
    const auto e = std::find_if(entries.begin(), entries.end(), [&](const Entry& x) { return x.stream == &stream; });
    if (e == entries.end()) return;
    if (e->ending) {
        --ending_;
        if (e->freesThread) --endingThreads_;
    } else {
        --it->second.live;
    }
    --count_;
    *e = entries.back();
    entries.pop_back();
    if (entries.empty()) peers_.erase(it);
}

void ConnectionTable::makeRoom(size_t wanted) {
    std::lock_guard<std::mutex> lock(mutex_);
    while (endingThreads_ < wanted) {
        const auto victim = firstToEnd(nullptr, true);
        if (!victim) return;
        // One that has moved on since it was looked at is left to it, and the next is looked for.
        end(*victim->entry, *victim->of, victim->look);
    }
}

void ConnectionTable::endAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the reading side closes: a wait for the client's bytes ends at once, and a request
    // already read is run and answered, while its reply still has somewhere to go. Asked of
    // every connection, whatever it is doing at this moment, so no thread that just woke is cut
    // between a look at it and its shutdown.
    for (auto& [address, of] : peers_)
        for (Entry& e : of.entries)
            if (!e.ending) ::shutdown(e.stream->socket(), SHUT_RD);
}

size_t ConnectionTable::waiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    for (const auto& [address, of] : peers_)
        for (const Entry& e : of.entries)
            if (!e.ending && e.stream->look().waiting) ++n;
    return n;
}

size_t ConnectionTable::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_ - ending_;
}

}  // namespace srv
