#pragma once
// What a competitive mode pays: the endless and mirror arenas by ranking bracket (texts only),
// the raids, towers and the world boss by damage step (from the reward tables). One screen
// driven by a row of the kinds table, picked by the kind it is made with. Nothing is
// asked of a server and nothing is saved.
#include <string>

#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; namespace ui { class ScrollView; } }

class PopupRewardTable : public C_PLAIN_POP {
public:
    enum class Kind { PVP_INFINITY, MIRROR, RAID, TOWER, WORLD_BOSS };
    static constexpr int kRowRoom = 50;
    static constexpr int kTutorial = 22;
    static constexpr int kHelpTopic = 11;

    explicit PopupRewardTable(Kind kind) : m_kind(kind) {}
    // The table of one kind (popup values 99, 100, 33, 105 and 122); the layer carries the
    // kind's own popup name.
    static PopupRewardTable* create(Kind kind);
    bool onInit() override;
    // The help list's form stays reachable beside this screen's own.
    using Custom_Pop::initList;
    void initList();
    // The player's own level standing under the table (nothing on the screen opens it).
    void initMyInfo();
    // Asks for the ranked-arena and level lists.
    void getList(eng::Ref* sender);
    void setTutorial(int step);
    void popCallback_Ok(eng::Ref* sender) override { closeChild(sender); }

    Kind getKind() const { return m_kind; }
    // The kind's own popup name (the dump and the popup table know each kind by it).
    std::string className() const override;
    int rowCount() const;
    // The selected raid or tower (0 for the others).
    int getNumber() const { return m_nNumber; }
    // The reward text of row i (from 0) as the table builds it.
    std::string rewardText(int i) const;
    std::string bracketText(int i) const;
    eng::Label* getTitle() const { return m_pTitle; }
    eng::Label* getSubtitle() const { return m_pSubtitle; }
    eng::Label* getNote() const { return m_pNote; }
    eng::Sprite* getHeader() const { return m_pHeader; }
    eng::Sprite* getRow(int i) const { return i >= 0 && i < kRowRoom ? m_pRow[i] : nullptr; }
    eng::Label* getReward(int i) const { return i >= 0 && i < kRowRoom ? m_pReward[i] : nullptr; }
    eng::Label* getBracket(int i) const { return i >= 0 && i < kRowRoom ? m_pBracket[i] : nullptr; }
    eng::ui::ScrollView* getView() const { return m_pList; }
    eng::Sprite* getOwnPanel() const { return m_pOwn; }

private:
    Kind m_kind;
    int m_nNumber = 0;
    eng::Sprite* m_pHeader = nullptr;
    eng::Sprite* m_pOwn = nullptr;
    eng::Sprite* m_pRow[kRowRoom] = {};
    eng::Label* m_pNumberLabel[kRowRoom] = {};
    eng::Label* m_pBracket[kRowRoom] = {};
    eng::Label* m_pReward[kRowRoom] = {};
    eng::Sprite* m_pFrame = nullptr;
    eng::Sprite* m_pPanel = nullptr;
    eng::Label* m_pTitle = nullptr;
    eng::Label* m_pSubtitle = nullptr;
    eng::Label* m_pNote = nullptr;
    eng::ui::ScrollView* m_pList = nullptr;
};
