/*
 * Loads skeletons group by group and hands them out by id. The loaders take atlas and JSON paths
 * from fixed strings or table cells and pass them to add(), which reads the pair and stores an
 * entry holding its own reference. The getSkeletonData calls search one group through find(), and
 * deleteAll() gives the references back. The entries live in one vector per group on a single
 * instance, which exists from init() to release(); getInstance() answers null outside that span.
 */
#include "core/C_SPINE_MGR.h"

#include "core/C_XML_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

C_SPINE_MGR* C_SPINE_MGR::m_pSpineMgr = nullptr;

namespace {
int selectedStageType() {
    // Without a data manager the stage type is 1, so the loader takes rows 1 to 12.
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    return dm ? dm->getSelectStageType() : 1;
}
const char* kWarriorAtlas = "character/character_01/character.atlas";
const char* kWarriorJson = "character/character_01/character.json";
const char* kArcherAtlas = "character/character_02/character_archer.atlas";
const char* kArcherJson = "character/character_02/character_archer.json";
}  // namespace

C_SPINE_MGR* C_SPINE_MGR::init() {
    if (!m_pSpineMgr) m_pSpineMgr = new C_SPINE_MGR();
    return m_pSpineMgr;
}

C_SPINE_MGR* C_SPINE_MGR::getInstance() { return m_pSpineMgr; }

void C_SPINE_MGR::release() {
    delete m_pSpineMgr;
    m_pSpineMgr = nullptr;
}

C_SPINE_MGR::~C_SPINE_MGR() {
    // Groups are numbered from 0 up to GROUP_COUNT without gaps, so a new one placed before
    // GROUP_COUNT is freed here too.
    for (int g = 0; g < GROUP_COUNT; ++g) deleteAll(static_cast<Group>(g));
}

// Text of one table cell, from the data manager if there is one and otherwise from the XML
// manager. A null text, or having neither manager, gives an empty string, which the loaders pass
// on as a file name.
std::string C_SPINE_MGR::cell(const std::string& table, int row, int column) {
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) {
        const char* text = dm->getXmlGameData(table, row, column);
        return text ? text : "";
    }
    C_XML_MGR* xml = C_XML_MGR::getInstance();
    return xml ? xml->getXmlGameData(table, row, column) : std::string();
}

// A file that cannot be read leaves a null skeleton in the entry: the lookup then answers null
// and the caller builds no animation. An entry already held under the same hero index and id
// stays as it is: lookups answer the first match anyway, so a second copy would only be parsed
// and kept for nothing each time a scene loads its group again.
void C_SPINE_MGR::add(Group g, int heroIndex, int id, const std::string& atlasFile, const std::string& jsonFile) {
    // File names are not compared: loading other files under a held id and hero index changes
    // nothing until the group is deleted.
    for (const costomSpineData* e : m_groups[g])
        if (e->nId == id && e->nHeroIndex == heroIndex) return;
    auto* entry = new costomSpineData();
    entry->nHeroIndex = heroIndex;
    entry->nId = id;
    entry->pSkeletonData = eng::SkeletonData::create(jsonFile, atlasFile, 1.0f);
    // The entry's own reference, given back in deleteAll(); the two calls must stay paired.
    if (entry->pSkeletonData) entry->pSkeletonData->retain();
    // Stored even when the skeleton is null, so a file that failed is not tried again until its
    // group is deleted.
    m_groups[g].push_back(entry);
}

// For files that share one base name; the hero index is 0.
void C_SPINE_MGR::addPair(Group g, int id, const std::string& base) { add(g, 0, id, base + ".atlas", base + ".json"); }

void C_SPINE_MGR::loadSpineDataByStage() { loadSpineDataByStage(selectedStageType()); }

void C_SPINE_MGR::loadSpineDataByStage(int stageType) {
    // Twelve rows per stage type: type 1 takes rows 1 to 12, type 2 takes 13 to 24. The row is
    // also the id, so the monsters of two stage types can be held together without clashing.
    for (int row = 12 * stageType - 11; row <= 12 * stageType; ++row) {
        eng::log("spine loading start = %d", row);
        add(MON, 0, row, cell("monster_list_dark", row, 5), cell("monster_list_dark", row, 4));
        eng::log("spine loading end = %d", row);
    }
    eng::log("spine loading finished");
}

void C_SPINE_MGR::loadSpineDataByCharacter() {
    if (!m_groups[CHARACTER].empty()) return;
    add(CHARACTER, 0, 0, kWarriorAtlas, kWarriorJson);
    add(CHARACTER, 0, 1, kArcherAtlas, kArcherJson);
}

void C_SPINE_MGR::loadSpineDataBySkin() {
    // add() would drop the duplicates anyway, but only after its arguments were built; leaving
    // here also saves the twelve table reads.
    if (!m_groups[SKIN].empty()) return;
    for (int i = 1; i <= 3; ++i) {
        // Both heroes use ids 1 to 3, so only the hero index, 0 for "skin_warrior" and 1 for
        // "skin_archer", keeps their entries apart. That is why getSkeletonData_Skin() is the one
        // lookup that matches it. Column 12 holds the atlas and column 11 the JSON, in the order
        // add() expects.
        add(SKIN, 0, i, cell("skin_warrior", i, 12), cell("skin_warrior", i, 11));
        add(SKIN, 1, i, cell("skin_archer", i, 12), cell("skin_archer", i, 11));
    }
}

void C_SPINE_MGR::loadSpineDataByPet() {
    for (int i = 1; i <= 5; ++i) {
        char base[64];
        std::snprintf(base, sizeof base, "pet/pet_%02d/pet_%02d", i, i);
        // File numbers start at 1 but ids at 0: "pet/pet_01/pet_01" is held under id 0 and
        // "pet/pet_05/pet_05" under id 4.
        addPair(PET, i - 1, base);
    }
}

void C_SPINE_MGR::loadSpineDataByLobbyObject() {
    if (!m_groups[LOBBY_OBJECT].empty()) return;
    for (int row = 1; row <= 5; ++row)
        add(LOBBY_OBJECT, 0, row, cell("lobby_object_list", row, 5), cell("lobby_object_list", row, 4));
}

void C_SPINE_MGR::loadSpineDataByLobbyNpc() {
    // The same files as the CHARACTER group, but in entries with their own references, so either
    // group can be deleted without emptying the other.
    add(LOBBY_NPC, 0, 0, kWarriorAtlas, kWarriorJson);
    add(LOBBY_NPC, 0, 1, kArcherAtlas, kArcherJson);
}

void C_SPINE_MGR::loadSpineDataByEffect() {
    addPair(EFFECT, 1, "effect/game_start");
    addPair(EFFECT, 2, "effect/game_start_basic");
}

void C_SPINE_MGR::loadSpineDataByGacha() {
    // Every draw asks for them; one copy serves them all.
    if (!m_groups[GACHA].empty()) return;
    addPair(GACHA, 1, "ui/spine/gacha01/gacha_card");
    addPair(GACHA, 2, "ui/spine/gacha01/gacha_ef");
    addPair(GACHA, 3, "ui/spine/gacha01/gacha_scene");
}

void C_SPINE_MGR::loadSpineDataByRaid() {
    static const char* kFiles[] = {"ruvir_doll", "ruvir_stone_soul", "ruvir", "ruvir_stone_soul_bullet",
                                   "ruvir_seal_01", "ruvir_sealing_stone"};
    // Ids follow the array order from 1: "ruvir_doll" is 1 and "ruvir_sealing_stone" is 6.
    // Reordering the names changes what getSkeletonData_Raid() returns, and the loop bound has to
    // match their count.
    for (int i = 0; i < 6; ++i) addPair(RAID, i + 1, std::string("monster/raid/raid_01/") + kFiles[i]);
}

void C_SPINE_MGR::loadSpineDataByWeekDungeon() {
    // The ids are not consecutive: asking for 2, 3 or 4 gives null.
    addPair(WEEK_DUNGEON, 1, "monster/week_boss/weekdungeon");
    addPair(WEEK_DUNGEON, 5, "monster/week_boss/weekdungeon_skill_02");
}

// With matchHero false the heroIndex argument is ignored, which suits the groups whose entries all
// carry hero index 0.
eng::SkeletonData* C_SPINE_MGR::find(Group g, int heroIndex, int id, bool matchHero) const {
    for (const costomSpineData* e : m_groups[g])
        if (e->nId == id && (!matchHero || e->nHeroIndex == heroIndex)) return e->pSkeletonData;
    return nullptr;
}

eng::SkeletonData* C_SPINE_MGR::getSkeletonData_Mon(int id) const { return find(MON, 0, id, false); }
eng::SkeletonData* C_SPINE_MGR::getSkeletonData_Character(int id) const { return find(CHARACTER, 0, id, false); }
eng::SkeletonData* C_SPINE_MGR::getSkeletonData_Skin(int heroIndex, int id) const { return find(SKIN, heroIndex, id, true); }
eng::SkeletonData* C_SPINE_MGR::getSkeletonData_Pet(int id) const { return find(PET, 0, id, false); }
eng::SkeletonData* C_SPINE_MGR::getSkeletonData_LobbyObject(int id) const { return find(LOBBY_OBJECT, 0, id, false); }
eng::SkeletonData* C_SPINE_MGR::getSkeletonData_LobbyNpc(int id) const { return find(LOBBY_NPC, 0, id, false); }
eng::SkeletonData* C_SPINE_MGR::getSkeletonData_Effect(int id) const { return find(EFFECT, 0, id, false); }
eng::SkeletonData* C_SPINE_MGR::getSkeletonData_Gacha(int id) const { return find(GACHA, 0, id, false); }
eng::SkeletonData* C_SPINE_MGR::getSkeletonData_Raid(int id) const { return find(RAID, 0, id, false); }
eng::SkeletonData* C_SPINE_MGR::getSkeletonData_WeekDungeon(int id) const { return find(WEEK_DUNGEON, 0, id, false); }

// Nodes built from an entry keep their own reference, so releasing a group never pulls data out
// from under an animation that still plays.
void C_SPINE_MGR::deleteAll(Group g) {
    for (costomSpineData* e : m_groups[g]) {
        e->nId = 0;
        e->nHeroIndex = 0;
        if (e->pSkeletonData) e->pSkeletonData->release();
        delete e;
    }
    // Drops the pointers just deleted, and also reopens the loaders that return early on a
    // non-empty group, so their next call reads the files again.
    m_groups[g].clear();
}

void C_SPINE_MGR::deleteAll_Mon() { deleteAll(MON); }
void C_SPINE_MGR::deleteAll_Character() { deleteAll(CHARACTER); }
void C_SPINE_MGR::deleteAll_Skin() { deleteAll(SKIN); }
void C_SPINE_MGR::deleteAll_Pet() { deleteAll(PET); }
void C_SPINE_MGR::deleteAll_LobbyObject() { deleteAll(LOBBY_OBJECT); }
void C_SPINE_MGR::deleteAll_LobbyNpc() { deleteAll(LOBBY_NPC); }
void C_SPINE_MGR::deleteAll_Effect() { deleteAll(EFFECT); }
void C_SPINE_MGR::deleteAll_Gacha() { deleteAll(GACHA); }
void C_SPINE_MGR::deleteAll_Raid() { deleteAll(RAID); }
void C_SPINE_MGR::deleteAll_WeekDungeon() { deleteAll(WEEK_DUNGEON); }
