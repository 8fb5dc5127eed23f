#pragma once
// Replies and look-ups the ranking screens' tests share: a ranking reply of n rows, the text
// of a label, the timed boxes showing a text.
#include <json/json.h>

#include <functional>
#include <string>

#include "engine/visuals/Label.h"

namespace screens_test {

// {"<member>": [row(0), row(1), ...]} as the server writes it.
inline std::string rankingReply(const char* member, int rows, const std::function<void(int, Json::Value&)>& row) {
    Json::Value v;
    v[member] = Json::arrayValue;
    for (int i = 0; i < rows; ++i) {
        Json::Value r;
        r["user_name"] = "Bot_" + std::to_string(i + 1);
        if (row) row(i, r);
        v[member].append(r);
    }
    return Json::writeString(Json::StreamWriterBuilder(), v);
}

inline std::string textOf(const eng::Label* l) { return l ? l->getString() : std::string("<none>"); }

}  // namespace screens_test
