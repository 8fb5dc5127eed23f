#pragma once
// The head of one server ranking as a scrolling list: the raid, tower and world-boss damage
// boards (50 rows: rank, name, level, damage) and the endless and mirror arenas (100 rows: rank,
// name, wins, losses, points, with the player's own arena figures under them). One screen
// driven by a row of the kinds table, picked by the kind it is made with. Opening sends
// the list's request; every second the screen looks into the client's copy of that list and the
// first time it is there fills every row and stops looking.
#include <string>

#include <json/json.h>

#include "screens/ranking/C_RANK_LIST.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Node; class Sprite; }

class PopupRankingList : public C_PLAIN_POP {
public:
    enum class Kind { RAID, TOWER, WORLD_BOSS, PVP_INFINITY, PVP_MIRROR };
    static constexpr int kTutorial = 22;

    explicit PopupRankingList(Kind kind) : m_kind(kind) {}
    // The list of one kind (popup values 32, 104, 121, 101 and 102); the layer carries the
    // kind's own popup name.
    static PopupRankingList* create(Kind kind);
    bool onInit() override;
    // The help list's form stays reachable beside this screen's own.
    using Custom_Pop::initList;
    // The header strip and the placeholder rows.
    void initList();
    // The fill tick, every second until the list is there.
    void updateRank(float);
    // The own strip: the arena figures for the arena lists, the level standing for the others
    // (which nothing on the screen opens).
    void initMyInfo();
    // Sends the list's request again.
    void getList(eng::Ref* sender);
    void setTutorial(int step);
    void popCallback_Ok(eng::Ref* sender) override { closeChild(sender); }

    Kind getKind() const { return m_kind; }
    // The kind's own popup name (the dump and the popup table know each kind by it).
    std::string className() const override;
    int rowCount() const;
    // The number sent with the request (raid or tower type; 0 for the others).
    int requestNumber() const;
    // Whether the client's copy holds this screen's list (for the raid and tower boards: one that
    // answers this raid or tower).
    bool listReady(Json::Value& copy) const;
    const C_RANK_LIST& getList() const { return m_list; }
    eng::Sprite* getFrame() const { return m_pFrame; }
    eng::Sprite* getHeader() const { return m_pHeader; }
    eng::Sprite* getOwnPanel() const { return m_pOwn; }
    eng::Label* getSubtitle() const { return m_pSubtitle; }
    bool isFilled() const { return m_bFilled; }

private:
    Kind m_kind;
    bool m_bFilled = false;
    C_RANK_LIST m_list;
    eng::Sprite* m_pFrame = nullptr;
    eng::Node* m_pBase = nullptr;
    eng::Sprite* m_pHeader = nullptr;
    eng::Sprite* m_pOwn = nullptr;
    eng::Label* m_pSubtitle = nullptr;
};
