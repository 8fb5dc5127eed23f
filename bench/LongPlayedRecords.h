#pragma once
// The item and rune records of a long-played account, as the save store holds them: the save
// benchmarks fill their saves with these.
#include <json/json.h>

#include <string>

namespace bench {

inline Json::Value longPlayedItem(int i) {
    Json::Value item(Json::objectValue);
    item["nUniqueNum"] = 100000 + i;
    item["nItemType"] = i % 8;
    item["nLv"] = 1 + i % 52;
    item["nGrade"] = i % 8;
    item["nEnhance"] = i % 21;
    item["bLock"] = i % 5 == 0;
    item["bEquip"] = i < 8;
    item["strName"] = "ITEM_WARRIOR_WEAPON_" + std::to_string(i % 25);
    for (int o = 0; o < 4; ++o) {
        item["option"][o]["kind"] = 1 + (i + o) % 27;
        item["option"][o]["value"] = 0.1 * (i % 97) + o;
    }
    for (int s = 0; s < 4; ++s) item["basic"][s] = 10.5 * (i + s);
    for (int s = 0; s < 20; ++s) item["stat_" + std::to_string(s)] = (i * 31 + s) % 1000 + 0.5;
    return item;
}

inline Json::Value longPlayedRune(int r) {
    Json::Value rune(Json::objectValue);
    rune["nStoneUniqueNum"] = 500000 + r;
    rune["nType"] = 1 + r % 5;
    rune["nGrade"] = r % 5;
    rune["nLv"] = r % 30;
    for (int o = 0; o < 4; ++o) {
        rune["basic"][o] = 1.5 * (r + o);
        rune["option"][o] = 0.25 * (r + o);
    }
    return rune;
}

}  // namespace bench
