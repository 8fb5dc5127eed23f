#pragma once
// Small helpers the handler files share: JSON replies and the common identity preamble.
#include <json/json.h>

#include <string>

#include "server/core/Accounts.h"
#include "server/http/ScriptTable.h"
#include "server/http/ServerContext.h"

namespace srv {

// Compact JSON, no trailing newline.
std::string toJson(const Json::Value& v);

// Checks user_num + user_uuid and marks the account active; Ok leaves the number in userNum.
IdCheck checkPair(ScriptCall& call, int64_t& userNum);
// The same with backup_id.
IdCheck checkTriple(ScriptCall& call, int64_t& userNum);

}  // namespace srv
