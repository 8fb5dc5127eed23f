#include "server/handlers/HandlerUtil.h"

#include <memory>
#include <sstream>

namespace srv {

std::string toJson(const Json::Value& v) {
    // Every reply is written through this: the writer and its stream are made once per thread
    // (building the writer's settings cost as much as writing a small reply).
    struct Writer {
        std::unique_ptr<Json::StreamWriter> writer;
        std::ostringstream out;
        Writer() {
            Json::StreamWriterBuilder w;
            w["indentation"] = "";
            w["emitUTF8"] = true;
            writer.reset(w.newStreamWriter());
        }
    };
    thread_local Writer t;
    t.out.str(std::string());
    t.out.clear();
    t.writer->write(v, &t.out);
    return t.out.str();
}

std::string listReply(const char* key, const Json::Value& rows) {
    Json::Value v;
    v[key] = rows;
    return toJson(v);
}

ScriptReply listLater(const char* key, Json::Value rows) {
    Json::Value v;
    v[key] = std::move(rows);
    return ScriptReply::of(std::move(v));
}

bool lacksColumn(Database& db, const char* table, const char* column) {
    bool found = false, has = false;
    auto st = db.prepare("SELECT name FROM pragma_table_info(?)");
    st.bind(1, table);
    while (st.step()) {
        found = true;
        has = has || st.text(0) == column;
    }
    return found && !has;
}

void markActive(ScriptCall& call, int64_t userNum) {
    Accounts::touch(*call.ctx.db, userNum, call.ctx.clock.now(), call.ctx.settings.offlineMinSeconds);
}

void writeIfRoom(ScriptCall& call, const std::function<void()>& f) {
    try {
        call.ctx.db->write(f);
    } catch (const DbError&) {
        // Lost with the storage that could not take it; the answer stands.
    }
}

IdCheck checkPair(ScriptCall& call, int64_t& userNum) {
    IdCheck r = Accounts::pair(*call.ctx.db, call.form, userNum);
    if (r == IdCheck::Ok) markActive(call, userNum);
    return r;
}

IdCheck checkTriple(ScriptCall& call, int64_t& userNum) {
    IdCheck r = Accounts::triple(*call.ctx.db, call.form, userNum);
    if (r == IdCheck::Ok) markActive(call, userNum);
    return r;
}

}  // namespace srv
