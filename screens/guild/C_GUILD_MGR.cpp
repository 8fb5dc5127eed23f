/*
 * Turns the guild-server client's replies into the cells of five lists, and handles the selection,
 * the sort orders and the role confirmations that go with them. A setter takes the client's latest
 * copy and passes it to the list's group, which drops the old cells, has each new cell filled
 * through readInt and readText, and only then lets it build its row. The scroll views therefore
 * have to be set before the setters run. Sorting reorders the group's cell handles alone, so rows
 * move on screen only with the matching position reset.
 */
#include "screens/guild/C_GUILD_MGR.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "screens/shop/C_SHOP_CONFIRM.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_PLAIN_POP.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

// Null before init() and again after release(), so getInstance() can return null.
C_GUILD_MGR* C_GUILD_MGR::m_pInstance = nullptr;

C_GUILD_MGR* C_GUILD_MGR::init() {
    if (!m_pInstance) m_pInstance = new C_GUILD_MGR();
    return m_pInstance;
}

// The groups hold weak handles, so destroying the manager removes no row from a scroll view;
// clearAll() has to come first if the rows are to go too.
void C_GUILD_MGR::release() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

int C_GUILD_MGR::readInt(const Json::Value& entry, const char* key) {
    if (!entry.isObject() || !entry.isMember(key)) return 0;
    const Json::Value& v = entry[key];
    double d = 0;
    // A bool is turned away here and ends as 0, so true does not count as 1.
    if (v.isNumeric() && !v.isBool()) {
        d = v.asDouble();
    } else if (v.isString()) {
        const std::string s = v.asString();
        char* end = nullptr;
        // The whole text has to be a decimal integer: "120" gives 120, while "12.5" stops at the
        // point and gives 0. Text beyond the long long range comes back at that type's limit and
        // is held to the int limit further down.
        const long long n = std::strtoll(s.c_str(), &end, 10);
        // Empty text needs its own test, because strtoll then leaves end on the terminator just as
        // it does after a complete number.
        if (s.empty() || *end != '\0') return 0;
        d = static_cast<double>(n);
    } else {
        return 0;
    }
    // NaN would pass both range tests below unnoticed, and casting it to int is undefined.
    if (std::isnan(d)) return 0;
    d = std::trunc(d);
    // Tested before the cast, which is undefined for values outside int: 3000000000 becomes
    // 2147483647. A number such as -3.7 is already -3 here.
    if (d > INT_MAX) return INT_MAX;
    if (d < INT_MIN) return INT_MIN;
    return static_cast<int>(d);
}

std::string C_GUILD_MGR::readText(const Json::Value& entry, const char* key, const char* fallback) {
    // A missing key reads as a null value and so gives the fallback, as a number does, while an
    // empty string is returned as it is. The object test comes first because jsoncpp does not
    // permit a key lookup on an array or a number.
    if (entry.isObject() && entry[key].isString()) return entry[key].asString();
    return fallback;
}

namespace {

// Looked up at each call, so a rebuild gets the layer of that moment, or null while there is no
// data manager.
eng::Node* hubLayer() { return C_DATA_MANAGER::getInstance() ? C_DATA_MANAGER::getInstance()->getMainSceneLayer() : nullptr; }

C_SERVER_GUILD_MANAGER* client() { return C_SERVER_GUILD_MANAGER::getInstance(); }

// The person members the member, application and applicant lists share.
void fillPerson(C_GUILD_CELL* c, const Json::Value& e, const char* fallback) {
    // A number that is missing or unreadable is stored as 0, and the sorts and the Achieves tests
    // then treat it like a real 0.
    c->m_nListNo = C_GUILD_MGR::readInt(e, "list_no");
    c->m_nIsMaster = C_GUILD_MGR::readInt(e, "is_master");
    c->m_nLevel = C_GUILD_MGR::readInt(e, "user_level");
    c->m_nCostumeType = C_GUILD_MGR::readInt(e, "costume_type");
    c->m_nCostumeNum = C_GUILD_MGR::readInt(e, "costume_num");
    c->m_nContribution = C_GUILD_MGR::readInt(e, "contribution_point");
    c->m_nAttackPowerMax = C_GUILD_MGR::readInt(e, "user_attack_power_max");
    c->m_nAttackPowerNow = C_GUILD_MGR::readInt(e, "user_attack_power_now");
    c->m_strUserName = C_GUILD_MGR::readText(e, "user_name", fallback);
    // The key takes the same fallback as the name, so a reader of m_strUserKey can meet "no_data"
    // in place of a key.
    c->m_strUserKey = C_GUILD_MGR::readText(e, "user_uuid", fallback);
    c->m_strComment = C_GUILD_MGR::readText(e, "user_comment", fallback);
}

// Higher first, key by key; equal on every key keeps the order.
template <class Cell>
bool higher(const Cell& a, const Cell& b, std::initializer_list<int Cell::*> keys) {
    // The first differing key decides: with the keys master, power and level, a master of power
    // 500 goes before a non-master of power 900.
    for (int Cell::*k : keys)
        if (a.*k != b.*k) return a.*k > b.*k;
    // A full tie must give false, since std::stable_sort requires a strict ordering.
    return false;
}

}  // namespace

void C_GUILD_MGR::setGuildMemberSlot() {
    // Without a client the copy is a null value, which rebuild() takes as an empty list, so the
    // old rows are removed all the same.
    Json::Value copy = client() ? client()->getJsonGuildMemberListRootCopy() : Json::Value();
    // The new rows stand in reply order; an earlier sort is not applied again. 980 is the least
    // inner height: nine rows of height 100 need 9 * 102 = 918 and leave it, ten need 1020 and
    // raise it.
    m_GuildMember.rebuild(copy, "guild_member_list", 980, hubLayer(), [](C_Guild_Member_Slot* c, const Json::Value& e) {
        eng::log("guild member list_no = %d", C_GUILD_MGR::readInt(e, "list_no"));
        fillPerson(c, e, "no_data");
        c->m_strLastConnect = readText(e, "latest_connect_time", "no_data");
        c->m_strAttendanceTime = readText(e, "guild_attendance_time", "no_data");
    });
}

void C_GUILD_MGR::setGuildRecommendSlot() {
    Json::Value copy = client() ? client()->getJsonGuildRecommendListCopy() : Json::Value();
    m_GuildRecommend.rebuild(copy, "guild_recommend_list", 490, hubLayer(),
                             [](C_Guild_Recommend_Slot* c, const Json::Value& e) {
                                 eng::log("guild member list_no = %d", C_GUILD_MGR::readInt(e, "list_no"));
                                 // One read fills both numbers, so they agree after each fill;
                                 // sortGuildRecommendSlot() uses only m_nListNo.
                                 c->m_nListNo = c->m_nListNo2 = readInt(e, "list_no");
                                 c->m_nGuildMarkNo = readInt(e, "guild_mark_no");
                                 c->m_nGuildMemberCount = readInt(e, "guild_mem_cnt_now");
                                 c->m_nGuildLevel = readInt(e, "guild_level");
                                 c->m_nGuildContribution = readInt(e, "guild_contribution_point");
                                 c->m_nJoinFree = readInt(e, "join_free");
                                 c->m_strGuildName = readText(e, "guild_name", "no_desc");
                                 c->m_strGuildId = readText(e, "guild_id", "no_desc");
                                 c->m_strLastConnect = readText(e, "last_connect_time", "no_desc");
                             });
}

void C_GUILD_MGR::setGuildJoinSlot() {
    // The applications share their page with the recommended guilds.
    m_GuildRecommend.deleteAll();
    // The recommended cells are gone by now even if this reply proves empty;
    // setGuildRecommendSlot() has to run to bring them back.
    Json::Value copy = client() ? client()->getJsonGuildJoinListRootCopy() : Json::Value();
    m_GuildJoin.rebuild(copy, "guild_join_list", 980, hubLayer(), [](C_Guild_Join_Slot* c, const Json::Value& e) {
        eng::log("guild member list_no = %d", C_GUILD_MGR::readInt(e, "list_no"));
        fillPerson(c, e, "no_data");
        c->m_strJoinTime = readText(e, "join_time", "no_data");
        c->m_strGuildName = readText(e, "guild_name", "no_data");
        c->m_strGuildId = readText(e, "guild_id", "no_data");
    });
}

void C_GUILD_MGR::setGuildJoinConfirmSlot() {
    Json::Value copy = client() ? client()->getJsonGuildJoinConfirmListRootCopy() : Json::Value();
    m_GuildJoinConfirm.rebuild(copy, "guild_join_confirm_list", 980, hubLayer(),
                               [](C_Guild_Join_Confirm_Slot* c, const Json::Value& e) {
                                   eng::log("guild member list_no = %d", C_GUILD_MGR::readInt(e, "list_no"));
                                   fillPerson(c, e, "no_data");
                                   c->m_strJoinTime = readText(e, "join_time", "no_data");
                               });
}

void C_GUILD_MGR::setGuildRankSlot() {
    Json::Value copy = client() ? client()->getJsonGuildRankListRootCopy() : Json::Value();
    // Ranking entries are not read through fillPerson(), so power, contribution, costume and user
    // key keep their defaults in these cells.
    m_GuildRank.rebuild(copy, "guild_rank", 490, hubLayer(), [](C_Guild_Rank_Slot* c, const Json::Value& e) {
        eng::log("guild member list_no = %d", C_GUILD_MGR::readInt(e, "list_no"));
        c->m_nListNo = readInt(e, "list_no");
        c->m_nIsMaster = readInt(e, "is_master");
        c->m_nLevel = readInt(e, "user_level");
        c->m_strComment = readText(e, "user_comment", "no_title");
        c->m_strUserName = readText(e, "user_name", "no_desc");
    });
}

void C_GUILD_MGR::setSelectGuildMemberSlot(C_Guild_Member_Slot* cell) {
    m_GuildMember.setSelectSlot(cell);
    // Passing null clears both texts. Deleting the selected cell does not, because the group then
    // resets only its own handle.
    m_strSelectName = cell ? cell->m_strUserName : std::string();
    m_strSelectKey = cell ? cell->m_strUserKey : std::string();
}

void C_GUILD_MGR::sortGuildMemberSlot(int type) {
    using M = C_Guild_Member_Slot;
    // Each type leads with another value and breaks ties with two more. By type 2, level 30 with
    // power 800 goes before level 30 with power 500, and level 29 follows both whatever its power.
    // Full ties keep their previous order, so the result can depend on the sort before.
    switch (type) {
    // Contribution is no key here: members equal in role, power and level stay as they stood.
    case 0:
        return m_GuildMember.sortSlots(
            [](const M& a, const M& b) { return higher<M>(a, b, {&M::m_nIsMaster, &M::m_nAttackPowerMax, &M::m_nLevel}); });
    case 1:
        return m_GuildMember.sortSlots([](const M& a, const M& b) {
            return higher<M>(a, b, {&M::m_nAttackPowerMax, &M::m_nLevel, &M::m_nContribution});
        });
    case 2:
        return m_GuildMember.sortSlots([](const M& a, const M& b) {
            return higher<M>(a, b, {&M::m_nLevel, &M::m_nAttackPowerMax, &M::m_nContribution});
        });
    case 3:
        return m_GuildMember.sortSlots([](const M& a, const M& b) {
            return higher<M>(a, b, {&M::m_nContribution, &M::m_nAttackPowerMax, &M::m_nLevel});
        });
    default:
        return;
    }
}

// The other lists: higher key first, then the lower cell index, then the higher list number.
void C_GUILD_MGR::sortGuildRecommendSlot() {
    m_GuildRecommend.sortSlots([](const C_Guild_Recommend_Slot& a, const C_Guild_Recommend_Slot& b) {
        // Contributions 900, 900 and 400 at cell indexes 4, 1 and 0 come out in the index order 1,
        // 4, 0.
        if (a.m_nGuildContribution != b.m_nGuildContribution) return a.m_nGuildContribution > b.m_nGuildContribution;
        if (a.getIndex() != b.getIndex()) return a.getIndex() < b.getIndex();
        return a.m_nListNo > b.m_nListNo;
    });
}

void C_GUILD_MGR::sortGuildJoinSlot() {
    m_GuildJoin.sortSlots([](const C_Guild_Join_Slot& a, const C_Guild_Join_Slot& b) {
        // The list number is already the main key, so the third test of the other sorts would have
        // nothing left to decide.
        if (a.m_nListNo != b.m_nListNo) return a.m_nListNo > b.m_nListNo;
        return a.getIndex() < b.getIndex();
    });
}

void C_GUILD_MGR::sortGuildJoinConfirmSlot() {
    m_GuildJoinConfirm.sortSlots([](const C_Guild_Join_Confirm_Slot& a, const C_Guild_Join_Confirm_Slot& b) {
        if (a.m_nListNo != b.m_nListNo) return a.m_nListNo > b.m_nListNo;
        return a.getIndex() < b.getIndex();
    });
}

void C_GUILD_MGR::sortGuildRankSlot() {
    m_GuildRank.sortSlots([](const C_Guild_Rank_Slot& a, const C_Guild_Rank_Slot& b) {
        // An entry that came without a level holds 0 and sinks below those with a positive one.
        if (a.m_nLevel != b.m_nLevel) return a.m_nLevel > b.m_nLevel;
        if (a.getIndex() != b.getIndex()) return a.getIndex() < b.getIndex();
        return a.m_nListNo > b.m_nListNo;
    });
}

bool C_GUILD_MGR::isGuildMemberSlotAchieves() const {
    // One present cell with a non-zero level is enough. An empty list, freed cells and entries
    // without the value all give false, so this is not a test for a non-empty list.
    return m_GuildMember.anyAchieves([](const C_GUILD_CELL& c) { return c.m_nLevel; });
}
bool C_GUILD_MGR::isGuildRecommendSlotAchieves() const {
    return m_GuildRecommend.anyAchieves([](const C_GUILD_CELL& c) { return c.m_nGuildContribution; });
}
bool C_GUILD_MGR::isGuildJoinSlotAchieves() const {
    return m_GuildJoin.anyAchieves([](const C_GUILD_CELL& c) { return c.m_nListNo; });
}
bool C_GUILD_MGR::isGuildJoinConfirmSlotAchieves() const {
    return m_GuildJoinConfirm.anyAchieves([](const C_GUILD_CELL& c) { return c.m_nListNo; });
}
bool C_GUILD_MGR::isGuildRankSlotAchieves() const {
    return m_GuildRank.anyAchieves([](const C_GUILD_CELL& c) { return c.m_nLevel; });
}

// Cells and reply copies stay. A setter called after this removes its old cells, stores the reply
// and creates no new ones.
void C_GUILD_MGR::resetAllGuildScrollView() {
    m_GuildMember.setScrollView(nullptr);
    m_GuildRecommend.setScrollView(nullptr);
    m_GuildJoin.setScrollView(nullptr);
    m_GuildJoinConfirm.setScrollView(nullptr);
    m_GuildRank.setScrollView(nullptr);
}

// The groups keep their reply copies and lists, and the selected member's name and key stay as
// well, so all of these can still be read afterwards.
void C_GUILD_MGR::clearAll() {
    m_GuildMember.deleteAll();
    m_GuildRecommend.deleteAll();
    m_GuildJoin.deleteAll();
    m_GuildJoinConfirm.deleteAll();
    m_GuildRank.deleteAll();
    resetAllGuildScrollView();
}

void C_GUILD_MGR::openConfirmation(int okTag) {
    struct Box {
        int tag;
        const char *title, *message, *message1, *ok;
    };
    static const Box boxes[] = {
        {202, "TEXT_POP_GUILD_62", "TEXT_POP_GUILD_63", "TEXT_POP_GUILD_64", "TEXT_POP_GUILD_20"},
        {200, "TEXT_POP_GUILD_58", "TEXT_POP_GUILD_59", "TEXT_POP_GUILD_60", "TEXT_POP_GUILD_20"},
        {201, "TEXT_POP_GUILD_66", "TEXT_POP_GUILD_67", "TEXT_POP_GUILD_68", "TEXT_POP_GUILD_20"},
        {501, "TEXT_POP_GUILD_140", "TEXT_POP_GUILD_141", "TEXT_POP_GUILD_142", "TEXT_POP_GUILD_143"},
    };
    using C_SCREEN_PARTS::text;
    for (const Box& b : boxes) {
        // A tag that matches no row of the table falls through the loop and opens nothing.
        if (b.tag != okTag) continue;
        const eng::Color3B caption(166, 161, 139);
        C_SHOP_CONFIRM::open(hubLayer(), {"button_short_enhance.png", text(b.ok), b.tag},
                             {"button_short_off.png", text("TEXT_POP_GUILD_21"), 0}, {text(b.title), caption},
                             {text(b.message), caption}, {text(b.message1), {255, 187, 44}}, [](eng::Ref* box) {
                                 // The owner is looked up when the answer arrives instead of being
                                 // captured at opening, so a screen closed in between leaves no
                                 // dangling pointer behind.
                                 C_POPUP_MGR* pm = C_POPUP_MGR::getInstance();
                                 auto* owner = pm ? dynamic_cast<C_PLAIN_POP*>(pm->getCheckPopup()) : nullptr;
                                 // Returns here, so with an owner the closing of the box is left
                                 // to it; deletePopup() runs only when none is found.
                                 if (owner) return owner->popCallback_Ok(box);
                                 if (pm) pm->deletePopup(dynamic_cast<Custom_Pop*>(box));
                             },
                             3);
        return;
    }
}
