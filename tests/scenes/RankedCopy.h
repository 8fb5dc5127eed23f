#pragma once
// A stored ranked-arena opponent the client accepts: three skills, three pets, a costume and a
// potion of each kind.
namespace scenes_test {

inline constexpr const char* kRankedCopy =
    R"({"user_name":"Rival","user_level":30,"rank_point":1100,"attack_power":1234.9,"select_skill":[0,7,15],)"
    R"("select_skill_level":[1,2,3],"select_pet_count":3,"pet_type":[0,1,2],"pet_level":[3,4,5],)"
    R"("costume_type":21,"costume_payment":0,"guild_mark_no":100,"potion_ea":[1,1,1,1,1,1],)"
    R"("potion_level":[0,0,0,0,0,0]})";

}  // namespace scenes_test
