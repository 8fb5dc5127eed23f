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

std::chrono::milliseconds ConnectionTable::grace() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return grace_;
}

void ConnectionTable::setThreads(std::function<size_t()> waiting, std::function<size_t()> busy) {
    std::lock_guard<std::mutex> lock(mutex_);
    waitingClients_ = std::move(waiting);
    busyThreads_ = std::move(busy);
}

std::optional<ConnectionTable::Victim> ConnectionTable::firstToEnd(const std::string* peer, bool freshLast) {
    // Those being closed or that have sent nothing past the grace, then the slow ones, then
    // those answered and waiting for their next request (a client keeping its connection, which
    // did all that was asked of it) and those that have sent nothing within the grace (a client
    // just connected, whose request is still crossing the network), these two in the order the
    // caller asks; within each, the one that has waited longest.
    using Phase = ConnectionStream::Phase;
    const auto graceStart = ConnectionStream::Clock::now() - grace_;
    const int keptKind = freshLast ? 2 : 3, freshKind = freshLast ? 3 : 2;
    auto rank = [&](Phase phase, ConnectionStream::Clock::time_point since) {
        int kind = 0;
        switch (phase) {
            case Phase::Idle: kind = since <= graceStart ? 0 : freshKind; break;
            case Phase::Request: kind = 1; break;
            case Phase::Answered: kind = keptKind; break;
            case Phase::Closing: kind = 0; break;
        }
        return std::make_pair(kind, since);
    };
    // One whose next request already waits on its socket, unread only because its thread has not
    // run yet, has sent what was asked of it: it is passed over (it runs in a moment). Asked of
    // the first in line only, so the scan stays one pass in the common case.
    std::vector<const Entry*> passedOver;
    for (;;) {
        std::optional<Victim> best;
        std::pair<int, ConnectionStream::Clock::time_point> bestRank;
        for (Entry& e : entries_) {
            if (e.ending || (peer && e.peer != *peer)) continue;
            // Each is looked at once: its rank and its end go by that one look.
            const ConnectionStream::Look look = e.stream->look();
            if (!look.waiting) continue;
            if (std::find(passedOver.begin(), passedOver.end(), &e) != passedOver.end()) continue;
            const auto r = rank(look.phase, e.stream->phaseSince());
            if (!best || r < bestRank) {
                best = Victim{&e, look, r.first == freshKind};
                bestRank = r;
            }
        }
        if (!best) return std::nullopt;
        const Phase phase = best->look.phase;
        if (phase == Phase::Request || phase == Phase::Closing || !best->entry->stream->bytesUnread()) return best;
        passedOver.push_back(best->entry);
    }
}

bool ConnectionTable::endFirst(const std::string* peer) {
    for (;;) {
        const auto victim = firstToEnd(peer, false);
        if (!victim) return false;
        if (end(*victim->entry, victim->look)) return true;
    }
}

bool ConnectionTable::anyFresh() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) {
        return !e.ending && e.stream->phase() == ConnectionStream::Phase::Idle;
    });
}

bool ConnectionTable::anyKeptOrServed() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) {
        const ConnectionStream::Look look = e.stream->look();
        return !e.ending && (look.phase == ConnectionStream::Phase::Answered ||
                             (look.phase == ConnectionStream::Phase::Request && !look.waiting));
    });
}

bool ConnectionTable::threadBetweenConnections() const {
    // Asked under the table's lock, so no thread enters or leaves while it is counted.
    return busyThreads_ && busyThreads_() > entries_.size();
}

bool ConnectionTable::end(Entry& e, const ConnectionStream::Look& seen) {
    // Wakes its thread at once, unless it has left the wait it was seen in: then it has found its
    // client's bytes, and is left to answer them.
    if (!e.stream->endIfStill(seen)) return false;
    e.ending = true;
    e.endedKept = seen.phase == ConnectionStream::Phase::Answered;
    ++ending_;
    if (!e.endedKept) ++endingUnkept_;
    return true;
}

bool ConnectionTable::enter(ConnectionStream& stream, const std::string& peer) {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t ofPeer = 0;
    for (const Entry& e : entries_)
        if (!e.ending && e.peer == peer) ++ofPeer;
    // Let in at once or not at all: no time to wait for a fresh connection to send, and a crowd
    // connecting faster than the grace must not take the kept ones.
    if (ofPeer >= perPeer_ && !endFirst(&peer)) return false;
    if (entries_.size() - ending_ >= most_ && !endFirst(nullptr)) return false;
    entries_.push_back({&stream, peer, false, false});
    return true;
}

void ConnectionTable::leave(ConnectionStream& stream) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.stream == &stream; });
    if (it == entries_.end()) return;
    if (it->ending) {
        --ending_;
        if (!it->endedKept) --endingUnkept_;
    }
    *it = entries_.back();
    entries_.pop_back();
}

void ConnectionTable::makeRoom(size_t wanted) {
    std::lock_guard<std::mutex> lock(mutex_);
    makeRoomLocked(wanted);
}

void ConnectionTable::noLongerFresh() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Whatever stopped the last room-making short (this connection while fresh, or others on
    // their way out), the clients still waiting are seen to now.
    if (waitingClients_) makeRoomLocked(waitingClients_());
}

void ConnectionTable::makeRoomLocked(size_t wanted) {
    while (ending_ < wanted) {
        // The clients waiting for a thread can wait the moment a fresh connection takes to send.
        const auto victim = firstToEnd(nullptr, true);
        if (!victim) return;
        const ConnectionStream::Phase phase = victim->look.phase;
        if (phase == ConnectionStream::Phase::Answered) {
            // A crowd that sends nothing, or trickles, wants as many as it holds: it waits for the
            // threads its own ended connections free (which its next ones take), and for the
            // connections just taken in (to be ended once their grace has passed with nothing
            // sent, or answered once they send) rather than take a client kept between its
            // requests; and a fresh client is not ended for a kept one either. Kept connections
            // ended for the clients waiting free threads for them alone: as many go as there are
            // clients waiting.
            if (endingUnkept_ > 0) return;
            if (anyFresh() || threadBetweenConnections()) return;
        } else if (victim->fresh && anyKeptOrServed()) {
            // Only fresh ones are left to end, and clients that send hold the rest: a kept one
            // busy for a moment answering its ping is not a reason to end a client whose first
            // request is on its way. The clients waiting wait for it to send, or its grace to pass.
            return;
        }
        // One that has moved on since it was looked at is left to it, and the next is looked for.
        end(*victim->entry, victim->look);
    }
}

void ConnectionTable::endAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the reading side closes: a wait for the client's bytes ends at once, and a request
    // already read is run and answered, while its reply still has somewhere to go. Asked of
    // every connection, whatever it is doing at this moment, so no thread that just woke is cut
    // between a look at it and its shutdown.
    for (Entry& e : entries_)
        if (!e.ending) ::shutdown(e.stream->socket(), SHUT_RD);
}

size_t ConnectionTable::waiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    for (const Entry& e : entries_)
        if (!e.ending && e.stream->look().waiting) ++n;
    return n;
}

size_t ConnectionTable::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.size() - ending_;
}

}  // namespace srv
