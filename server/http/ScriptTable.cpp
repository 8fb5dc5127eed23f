/*
 * Turns a storage error into the reply the client gets, and keeps the scripts by name: add() fills
 * the map and find() looks a request's script up in it.
 */
#include "server/http/ScriptTable.h"

#include <stdexcept>

#include "server/core/DbError.h"

namespace srv {

ScriptReply ScriptReply::refusal(const DbError& error) {
    switch (error.cause()) {
        case DbError::Cause::DiskFull:
            return withStatus(507, "The server's disk is full: nothing of this request was stored.");
        case DbError::Cause::LogHeld:
            return withStatus(503, "The server's database is held by another program reading it: nothing of this "
                                   "request was stored.");
        case DbError::Cause::Failure:
            break;
    }
    return withStatus(500);
}

void ScriptTable::add(const std::string& script, ScriptHandler handler, size_t capBytes, std::string rawLastField) {
    // emplace leaves an entry already there untouched and reports false, so a name registered
    // twice throws instead of replacing the first handler.
    if (!entries_.emplace(script, Entry{capBytes, std::move(rawLastField), std::move(handler)}).second)
        throw std::logic_error("script registered twice: " + script);
}

// Null for an unknown script; the pointer stays valid while more scripts are added.
const ScriptTable::Entry* ScriptTable::find(const std::string& script) const {
    auto it = entries_.find(script);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace srv
