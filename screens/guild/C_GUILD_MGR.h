#pragma once
// Keeps the guild screen's list cells: members, recommended guilds, the player's applications,
// the applicants waiting for the master, and the guild ranking. The guild-server client's
// replies rebuild a list from its latest copy into the scroll view the guild screen handed over;
// without a view only the copy is taken. The member list sorts four ways.
#include <json/json.h>

#include <string>
#include <vector>

#include "screens/guild/C_GUILD_CELL_GROUP.h"
#include "screens/guild/C_Guild_Join_Confirm_Slot.h"
#include "screens/guild/C_Guild_Join_Slot.h"
#include "screens/guild/C_Guild_Member_Slot.h"
#include "screens/guild/C_Guild_Rank_Slot.h"
#include "screens/guild/C_Guild_Recommend_Slot.h"

#define C_GUILD_MGR_GROUP(Name, Cell)                                                                  \
    void set##Name##ScrollView(eng::ui::ScrollView* view) { m_##Name.setScrollView(view); }           \
    void set##Name##Slot();                                                                            \
    void delete##Name##Slot(Cell* cell) { m_##Name.deleteSlot(cell); }                                 \
    void delete##Name##All() { m_##Name.deleteAll(); }                                                 \
    int get##Name##ListSize() const { return m_##Name.getListSize(); }                                 \
    Cell* get##Name##Slot(int n) const { return m_##Name.getSlot(n); }                                 \
    Cell* create##Name##Slot() { return m_##Name.createSlot(); }                                       \
    std::vector<Cell*> get##Name##SlotArrary() const { return m_##Name.getSlotArrary(); }              \
    Cell* getSelect##Name##Slot() const { return m_##Name.getSelectSlot(); }                           \
    void reset##Name##Position() { m_##Name.resetPosition(); }                                         \
    bool is##Name##SlotAchieves() const;                                                               \
    const C_GUILD_CELL_GROUP<Cell>& get##Name##Group() const { return m_##Name; }

class C_GUILD_MGR {
public:
    static C_GUILD_MGR* init();
    static C_GUILD_MGR* getInstance() { return m_pInstance; }
    static void release();
    int update1(float) { return 1; }

    C_GUILD_MGR_GROUP(GuildMember, C_Guild_Member_Slot)
    C_GUILD_MGR_GROUP(GuildRecommend, C_Guild_Recommend_Slot)
    C_GUILD_MGR_GROUP(GuildJoin, C_Guild_Join_Slot)
    C_GUILD_MGR_GROUP(GuildJoinConfirm, C_Guild_Join_Confirm_Slot)
    C_GUILD_MGR_GROUP(GuildRank, C_Guild_Rank_Slot)

    // The selected member: the cell (null once it is gone) and the name and key it had, which
    // the guild screen's confirmations send even when a list reply rebuilt the rows meanwhile.
    void setSelectGuildMemberSlot(C_Guild_Member_Slot* cell);
    void setSelectGuildRecommendSlot(C_Guild_Recommend_Slot* cell) { m_GuildRecommend.setSelectSlot(cell); }
    void setSelectGuildJoinSlot(C_Guild_Join_Slot* cell) { m_GuildJoin.setSelectSlot(cell); }
    void setSelectGuildJoinConfirmSlot(C_Guild_Join_Confirm_Slot* cell) { m_GuildJoinConfirm.setSelectSlot(cell); }
    void setSelectGuildRankSlot(C_Guild_Rank_Slot* cell) { m_GuildRank.setSelectSlot(cell); }
    const std::string& getSelectGuildMemberName() const { return m_strSelectName; }
    const std::string& getSelectGuildMemberKey() const { return m_strSelectKey; }

    // Sorts: members by type 0 basic, 1 power, 2 level, 3 contribution (others leave the order);
    // deleted entries go last. The caller lays the cells out again.
    void sortGuildMemberSlot(int type);
    void sortGuildRecommendSlot();
    void sortGuildJoinSlot();
    void sortGuildJoinConfirmSlot();
    void sortGuildRankSlot();

    void resetAllGuildScrollView();
    // Deletes every cell of the five lists and forgets the views (the guild screen goes).
    void clearAll();

    // The box a member row's role button opens; its answer goes to the open guild screen's
    // popCallback_Ok (200 disband, 201 release, 202 leave, 501 hand over).
    static void openConfirmation(int okTag);

    // Typed reads of a reply entry: integers from a number (truncated, held to 32 bits) or
    // decimal text, texts from a string; anything else the default.
    static int readInt(const Json::Value& entry, const char* key);
    static std::string readText(const Json::Value& entry, const char* key, const char* fallback);

private:
    C_GUILD_MGR() = default;
    static C_GUILD_MGR* m_pInstance;

    C_GUILD_CELL_GROUP<C_Guild_Member_Slot> m_GuildMember;
    C_GUILD_CELL_GROUP<C_Guild_Recommend_Slot> m_GuildRecommend;
    C_GUILD_CELL_GROUP<C_Guild_Join_Slot> m_GuildJoin;
    C_GUILD_CELL_GROUP<C_Guild_Join_Confirm_Slot> m_GuildJoinConfirm;
    C_GUILD_CELL_GROUP<C_Guild_Rank_Slot> m_GuildRank;
    std::string m_strSelectName, m_strSelectKey;
};

#undef C_GUILD_MGR_GROUP
