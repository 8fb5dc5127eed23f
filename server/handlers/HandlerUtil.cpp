#include "server/handlers/HandlerUtil.h"

namespace srv {

std::string toJson(const Json::Value& v) {
    Json::StreamWriterBuilder w;
    w["indentation"] = "";
    w["emitUTF8"] = true;
    return Json::writeString(w, v);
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

void markActive(ScriptCall& call, int64_t userNum) {
    Accounts::touch(*call.ctx.db, userNum, call.ctx.clock.now(), call.ctx.settings.offlineMinSeconds);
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
