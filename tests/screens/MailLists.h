#pragma once
// The server's gift-mail list as the mailbox tests script it.
#include <json/json.h>

#include <string>
#include <vector>

namespace screens_test {

struct Gift {
    int listNo, type, value;
};

// A gift-list reply: one entry per gift, titled "Gift <list number>", text "for you".
inline std::string giftList(const std::vector<Gift>& gifts) {
    Json::Value v;
    v["post"] = Json::Value(Json::arrayValue);
    for (const Gift& g : gifts) {
        Json::Value e;
        e["list_no"] = g.listNo;
        e["post_title"] = "Gift " + std::to_string(g.listNo);
        e["post_desc"] = "for you";
        e["gift_type"] = g.type;
        e["gift_value"] = g.value;
        v["post"].append(e);
    }
    return Json::FastWriter().write(v);
}

}  // namespace screens_test
