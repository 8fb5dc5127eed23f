#pragma once
// Small helpers the handler files share: JSON replies and the common identity preamble.
#include <json/json.h>

#include <functional>
#include <string>
#include <utility>

#include "server/core/Accounts.h"
#include "server/core/Database.h"
#include "server/http/ScriptTable.h"
#include "server/http/ServerContext.h"

namespace srv {

// Compact JSON, no trailing newline.
std::string toJson(const Json::Value& v);
// {"<key>": rows}: the reply shape of every list script.
std::string listReply(const char* key, const Json::Value& rows);
// The same, rendered by the HTTP layer after the handler returned (never inside a transaction).
ScriptReply listLater(const char* key, Json::Value rows);

// Runs one statement of fixed text with the values bound in order (1, 2, ...); returns the rows
// it changed, so a caller can tell "nothing matched" from a hit.
template <class... Values>
int exec(Database& db, const char* sql, const Values&... values) {
    auto st = db.prepare(sql);
    int index = 0;
    (st.bind(++index, values), ...);
    st.run();
    return db.changes();
}

// True when `table` exists without `column`: a layout an older server left, which the family's
// migration brings up to date. Runs inside write().
bool lacksColumn(Database& db, const char* table, const char* column);

// Marks the account active now (its offline time is counted from here).
void markActive(ScriptCall& call, int64_t userNum);
// Runs f as a write of its own that the request's answer does not hang on: a storage that cannot
// take it (a full disk, the log held at its bound) loses the write, never the answer.
void writeIfRoom(ScriptCall& call, const std::function<void()>& f);
// Answers a request that only reads: f(userNum) runs inside one read, beside the writer (so a
// full disk still answers it), and leaves in userNum the account it named, if any, which is then
// marked active where the storage can take it. A request that leaves more marks than the
// account's own (a guild's activity, a copy kept for the record) adds them in alsoMark(userNum),
// which runs inside the mark's write and is lost with it.
template <class F, class AlsoMark>
ScriptReply answerFromRead(ScriptCall& call, F&& f, AlsoMark&& alsoMark) {
    int64_t userNum = 0;
    ScriptReply reply = call.ctx.db->read([&]() -> ScriptReply { return f(userNum); });
    // The marks only count activity; the next request that writes sets the account's again.
    if (userNum) {
        writeIfRoom(call, [&] {
            markActive(call, userNum);
            alsoMark(userNum);
        });
    }
    return reply;
}
template <class F>
ScriptReply answerFromRead(ScriptCall& call, F&& f) {
    return answerFromRead(call, std::forward<F>(f), [](int64_t) {});
}
// Checks user_num + user_uuid and marks the account active; Ok leaves the number in userNum.
IdCheck checkPair(ScriptCall& call, int64_t& userNum);
// The same with backup_id.
IdCheck checkTriple(ScriptCall& call, int64_t& userNum);

}  // namespace srv
