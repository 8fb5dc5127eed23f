/*
 * One table pairs each stat name with the store getter that yields it, and both the member list
 * and the JSON object are read from that table, so a row added there appears in both. The key test
 * stands apart from the table: it sorts save member names by prefix, exact name or record format,
 * and has to be extended by hand when a total starts to depend on another kind of save member.
 */
#include "state/C_HERO_TOTALS.h"

#include <string_view>

#include "items/RecordFormat.h"
#include "state/C_DATA_MANAGER.h"

namespace {
const C_HERO_TOTALS::Member kMembers[] = {
    {"hp", &C_DATA_MANAGER::getHp},
    {"mp", &C_DATA_MANAGER::getMp},
    {"atk_min", &C_DATA_MANAGER::getATK_Min},
    {"atk_max", &C_DATA_MANAGER::getATK_Max},
    {"atk_magic", &C_DATA_MANAGER::getMAGIC},
    {"def", &C_DATA_MANAGER::getDEF},
    {"def_magic", &C_DATA_MANAGER::getMagicDEF},
    {"crt", &C_DATA_MANAGER::getCRTP},
    {"crt_dmg", &C_DATA_MANAGER::getCrtDmg},
    {"pen", &C_DATA_MANAGER::getPEN},
    {"acc", &C_DATA_MANAGER::getACC},
    {"dod", &C_DATA_MANAGER::getDOD},
    {"die", &C_DATA_MANAGER::getDIE},
    {"hp_res", &C_DATA_MANAGER::getHP_RES},
    {"mp_res", &C_DATA_MANAGER::getMP_RES},
    {"die_def", &C_DATA_MANAGER::getDIE_DEF},
    {"crt_def", &C_DATA_MANAGER::getCRTP_DEF},
    {"crt_dmg_def", &C_DATA_MANAGER::getCrtDmg_DEF},
    {"weight", &C_DATA_MANAGER::getWeight},
    {"pen_magic", &C_DATA_MANAGER::getPEN_Magic},
};
}  // namespace

std::span<const C_HERO_TOTALS::Member> C_HERO_TOTALS::members() { return kMembers; }

Json::Value C_HERO_TOTALS::of(const C_DATA_MANAGER& dm, int c) {
    Json::Value v(Json::objectValue);
    for (const Member& m : kMembers) v[m.name] = (dm.*m.get)(c);
    return v;
}

bool C_HERO_TOTALS::readsKey(const std::string& name) {
    const std::string_view key = name;
    static constexpr std::string_view kFamilies[] = {"pet_level_", "pet_select_btn_", "skin_",
                                                     "achieve_collection_stage"};
    for (std::string_view f : kFamilies)
        if (key.starts_with(f)) return true;
    if (key == "guild_level") return true;
    // "character_NN_level", "character_NN_stat_NN", "character_NN_equip_NN"
    static constexpr std::string_view kHero = "character_";
    // The size test comes first, so the index behind it is in range and at least one character is
    // left for the rest. In "character_03_level" the prefix takes 10 characters, the underscore
    // stands at index 12 and the rest from 13 is "level".
    if (key.starts_with(kHero) && key.size() > kHero.size() + 3 && key[kHero.size() + 2] == '_') {
        const std::string_view rest = key.substr(kHero.size() + 3);
        return rest == "level" || rest.starts_with("stat_") || rest.starts_with("equip_");
    }
    return RecordFormat::isItemKey(name) || RecordFormat::isRuneKey(name);
}
