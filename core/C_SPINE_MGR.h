#pragma once
// Parsed skeletons shared by every animation node of a scene, in named groups handed out by a
// small id. Parsing is slow, so each entry is read once: a loader that runs again (its scene
// starting again) finds its entries held and adds none, and lookups return the first match.
#include <string>
#include <vector>

#include "core/costomSpineData.h"

class C_SPINE_MGR {
public:
    static C_SPINE_MGR* init();
    static C_SPINE_MGR* getInstance();
    static void release();

    // Stage monsters of the store's selected stage type (rows 12t-11 .. 12t of
    // "monster_list_dark"); another stage type adds its own rows beside them.
    void loadSpineDataByStage();
    void loadSpineDataByStage(int stageType);
    // Loaded once; later calls do nothing.
    void loadSpineDataByCharacter();
    void loadSpineDataBySkin();
    void loadSpineDataByLobbyObject();
    void loadSpineDataByGacha();
    // Add what the group does not hold yet on every call.
    void loadSpineDataByPet();
    void loadSpineDataByLobbyNpc();
    void loadSpineDataByEffect();
    void loadSpineDataByRaid();
    void loadSpineDataByWeekDungeon();

    // The first entry's data with that id (and hero index); null when none or unreadable.
    eng::SkeletonData* getSkeletonData_Mon(int id) const;
    eng::SkeletonData* getSkeletonData_Character(int id) const;
    eng::SkeletonData* getSkeletonData_Skin(int heroIndex, int id) const;
    eng::SkeletonData* getSkeletonData_Pet(int id) const;
    eng::SkeletonData* getSkeletonData_LobbyObject(int id) const;
    eng::SkeletonData* getSkeletonData_LobbyNpc(int id) const;
    eng::SkeletonData* getSkeletonData_Effect(int id) const;
    eng::SkeletonData* getSkeletonData_Gacha(int id) const;
    eng::SkeletonData* getSkeletonData_Raid(int id) const;
    eng::SkeletonData* getSkeletonData_WeekDungeon(int id) const;

    void deleteAll_Mon();
    void deleteAll_Character();
    void deleteAll_Skin();
    void deleteAll_Pet();
    void deleteAll_LobbyObject();
    void deleteAll_LobbyNpc();
    void deleteAll_Effect();
    void deleteAll_Gacha();
    void deleteAll_Raid();
    void deleteAll_WeekDungeon();

    enum Group { MON, CHARACTER, SKIN, PET, LOBBY_OBJECT, LOBBY_NPC, EFFECT, GACHA, RAID, WEEK_DUNGEON, GROUP_COUNT };
    size_t groupSize(Group g) const { return m_groups[g].size(); }
    const std::vector<costomSpineData*>& group(Group g) const { return m_groups[g]; }

private:
    C_SPINE_MGR() = default;
    ~C_SPINE_MGR();
    static C_SPINE_MGR* m_pSpineMgr;

    void add(Group g, int heroIndex, int id, const std::string& atlasFile, const std::string& jsonFile);
    void addPair(Group g, int id, const std::string& base);
    eng::SkeletonData* find(Group g, int heroIndex, int id, bool matchHero) const;
    void deleteAll(Group g);
    static std::string cell(const std::string& table, int row, int column);

    std::vector<costomSpineData*> m_groups[GROUP_COUNT];
};
