#pragma once
// The scripts one base path answers: name -> body cap and handler. Each request family adds its
// scripts from its own handler file (handlers/*Handlers.cpp), so new families drop in.
#include <json/json.h>

#include <functional>
#include <memory>
#include <map>
#include <string>

#include "server/core/FormBody.h"

namespace srv {

class DbError;
struct ServerContext;

// One request as a handler sees it. The reply body is returned exactly as the client compares it.
struct ScriptCall {
    ServerContext& ctx;
    const FormBody& form;
    std::string source;  // the peer's address, for per-source limits
};

struct ScriptReply {
    int status = 200;
    std::string body;
    // A JSON reply not yet written out: the HTTP layer renders it into the body once the handler
    // has returned, outside any transaction.
    std::shared_ptr<const Json::Value> json;
    ScriptReply(std::string b = {}) : body(std::move(b)) {}
    ScriptReply(const char* b) : body(b) {}
    static ScriptReply of(Json::Value v) {
        ScriptReply r;
        r.json = std::make_shared<const Json::Value>(std::move(v));
        return r;
    }
    static ScriptReply withStatus(int status, std::string b = {}) {
        ScriptReply r(std::move(b));
        r.status = status;
        return r;
    }
    // A request the storage refused, which changed nothing: 507 with why on a full disk, 503 with
    // why while another program holds the log at its bound, else a bare 500. The client takes any
    // of them as a failed request and keeps its own copy.
    static ScriptReply refusal(const DbError& error);
};

using ScriptHandler = std::function<ScriptReply(ScriptCall&)>;

class ScriptTable {
public:
    struct Entry {
        size_t capBytes = 0;       // 0: the settings' default cap
        std::string rawLastField;  // a field that takes the rest of the body (the save upload)
        ScriptHandler handler;
    };

    void add(const std::string& script, ScriptHandler handler, size_t capBytes = 0, std::string rawLastField = {});
    const Entry* find(const std::string& script) const;
    size_t size() const { return entries_.size(); }

private:
    std::map<std::string, Entry> entries_;
};

}  // namespace srv
