#pragma once
// The connections being served, with their peers, and the choice of which to end when room is
// wanted. Two kinds of room are made:
// - A connection in all, or one more of a peer address, past the bound: a new connection is let in
//   at once or not at all, ending first the oldest of those being closed or that have sent
//   nothing for longer than a grace, then those whose request has been under way past the grace
//   while its client sends no more or reads no reply (slow), then a request still arriving within
//   its grace, then those that have sent nothing within the grace (a client just connected, whose
//   request is still crossing the network), then a new one whose first bytes came but are not
//   read yet, and last those answered and waiting for their client's next request: a client
//   keeping its connection has done all that was asked of it, and a crowd that connects faster
//   than the grace must not end it.
// - A thread, for clients whose bytes wait for one: only a connection holding a thread can give
//   one, so the oldest of those being closed and the slow ones go, as many as there are clients
//   waiting. A connection waiting for its client with no thread (sent nothing yet, answered and
//   kept, a head still arriving) costs no thread, so it is never ended for one; nor is a request
//   within its grace (its thread is back in a moment), nor one running a handler.
// A kept connection whose next request already waits unread on its socket is never ended, nor is
// one whose client's bytes came meanwhile: a connection is ended only in the very wait on its
// client it was chosen in, and it reads nothing more, so no request it had not read is run, and
// one it runs is answered.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/http/ConnectionStream.h"

namespace srv {

class ConnectionTable {
public:
    ConnectionTable(size_t most, size_t perPeer) : most_(most), perPeer_(perPeer) {}

    void setBounds(size_t most, size_t perPeer, std::chrono::milliseconds grace);
    // Enters a connection from its peer. When that peer, or the server, is at its bound, the first
    // to end of that peer (or of all) is ended to make room; false when none can be (every one in
    // the way runs a handler, or has sent what it has not read yet), and the caller closes the new
    // connection.
    bool enter(ConnectionStream& stream);
    void leave(ConnectionStream& stream);
    // Clients wait for a thread: ends the oldest connections holding a thread only to wait on a
    // client that is slow (or being closed) until `wanted` such threads are on their way back.
    void makeRoom(size_t wanted);
    // The server is stopping: ends every wait for a client's bytes at once, and no request
    // begins after it. A request already read when the stop came is run and answered, and a
    // reply being written is left to go out; one not yet read (bytes still on the socket
    // included) is never run: every write a stop leaves committed was answered, and a request it
    // does not answer stored nothing. Each connection then ends by itself (a reply's write within
    // a moment).
    void endAll();
    size_t size() const;
    // Of them, those blocked on their peers now (what room-making may end).
    size_t waiting() const;

private:
    struct Entry {
        ConnectionStream* stream;
        bool ending;
        bool freesThread;  // ended while it held a thread, which it gives back as it leaves
        // The look of the wait it was last found in with its client's bytes on its socket, unread:
        // while it stands so, it is not asked again.
        uint64_t sentIn;
    };
    struct Peer {
        std::vector<Entry> entries;
        size_t live = 0;  // of them, those not being ended
    };
    // A connection to end, its peer's, and how it stood when it was chosen.
    struct Victim {
        Entry* entry;
        Peer* of;
        ConnectionStream::Look look;
    };
    // The connection to end first among those of `peer` (all when null), for a new connection
    // (`forThread` false) or for a thread; none when none can be ended. One that looks idle or
    // kept while its next request waits unread on its socket is not one.
    std::optional<Victim> firstToEnd(const std::string* peer, bool forThread);
    // Ends the first of those of `peer` (all when null) for a connection let in at once; false
    // when none can be.
    bool endFirst(const std::string* peer);
    // Ends the connection if it still stands as it was seen; false when it has moved on since.
    bool end(Entry& e, Peer& of, const ConnectionStream::Look& seen);

    mutable std::mutex mutex_;
    std::unordered_map<std::string, Peer> peers_;
    size_t count_ = 0;  // entries in all
    size_t most_, perPeer_;
    std::chrono::milliseconds grace_{1000};
    size_t ending_ = 0;         // entries ended that have not left yet
    size_t endingThreads_ = 0;  // of them, those giving a thread back
};

}  // namespace srv
