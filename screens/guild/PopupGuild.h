#pragma once
// The guild screen: the player's guild (name, master, level and experience, contribution,
// notice, mark, members of 20, join settings), five pages (members, applications and
// recommendations, bosses, ranking, shop) and the buttons that make, search, edit the notice,
// change the mark and sort the members. It shows what the guild server last answered and
// refreshes on every stored reply; the answers of its confirmation boxes come to popCallback_Ok.
#include <json/json.h>

#include <string>

#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class ProgressTimer; class Sprite; namespace ui { class ScrollView; } }
class C_Button;
class C_Boss_Guild_Slot;
class C_GUILD_SHOP_CELL;

class PopupGuild : public C_PLAIN_POP {
public:
    static constexpr int kPageCount = 5;
    static constexpr int kRankRows = 20;
    static constexpr int kBossCells = 3;
    // Cumulative guild experience per level: a level-L guild sits between entries L-1 and L.
    static constexpr int kExpTable[31] = {0,      1000,   3000,   5000,   7000,   10000,  15000,  20000,
                                          30000,  40000,  50000,  60000,  70000,  80000,  90000,  100000,
                                          120000, 140000, 160000, 180000, 210000, 240000, 300000, 400000,
                                          500000, 600000, 700000, 800000, 900000, 1000000, 9999999};

    static PopupGuild* create();
    ~PopupGuild() override;
    bool onInit() override;
    // Clears the list cells, the views handed over and the registration, then closes.
    void closePopup() override;
    void setTab(int tab) override;
    // Refreshes the own-guild values from the stored guild information.
    void setUpdate() override;
    void popCallback_Ok(eng::Ref* sender) override;
    // Rewrites the guild-coin amount every frame.
    void draw(eng::DrawContext& ctx) override;

    void setMyGuildInfo();
    using Custom_Pop::initList;
    void initList();
    void initTab();
    void setGuildExpGage();
    // Fills the ranking rows once the ranking reply is there, then stops looking.
    void updateRankListLevel(float dt);
    // Rewrites the entries left on the three boss cells.
    void updateTime(float dt);
    void setTutorial(int page);
    // A tab's touch: pages 0..4 as the tab table says (page 2 only with a mark).
    void pressTab(int tab);
    void pressSort();
    void pressMake();
    void pressJoinFree();
    void pressJoinOpen();

    // The experience line of a guild level and its experience (level held to 1..30, experience
    // to 0..needed) and the bar's per cent.
    struct ExpLine {
        std::string text;
        float percent;
    };
    static ExpLine expLine(int level, int exp);

    int getSortMode() const { return m_nSortMode; }
    eng::ui::ScrollView* getPage(int i) const { return i >= 0 && i < kPageCount ? m_pPage[i] : nullptr; }
    C_Button* getTabButton(int i) const { return i >= 0 && i < kPageCount ? m_pTab[i] : nullptr; }
    C_Button* getMarkButton() const { return m_pMarkButton; }
    C_Button* getMakeButton() const { return m_pMakeButton; }
    C_Button* getSearchButton() const { return m_pSearchButton; }
    C_Button* getNoticeButton() const { return m_pNoticeButton; }
    C_Button* getJoinFreeBox() const { return m_pJoinFreeBox; }
    C_Button* getJoinOpenBox() const { return m_pJoinOpenBox; }
    C_Button* getSortButton() const { return m_pSortButton; }
    eng::Label* getSortLabel() const { return m_pSortLabel; }
    eng::Label* getNameLabel() const { return m_pNameLabel; }
    eng::Label* getLevelLabel() const { return m_pLevelLabel; }
    eng::Label* getNoticeLabel() const { return m_pNoticeLabel; }
    eng::Label* getMemberCountLabel() const { return m_pMemberCountLabel; }
    eng::Label* getExpLabel() const { return m_pExpLabel; }
    eng::ProgressTimer* getExpBar() const { return m_pExpBar; }
    eng::Sprite* getPanel() const { return m_pPanel; }
    eng::Label* getRankName(int r) const { return r >= 0 && r < kRankRows ? m_rank[r].name : nullptr; }
    eng::Label* getRankLevel(int r) const { return r >= 0 && r < kRankRows ? m_rank[r].level : nullptr; }
    eng::Label* getRankContribution(int r) const { return r >= 0 && r < kRankRows ? m_rank[r].contribution : nullptr; }
    eng::Sprite* getRankMark(int r) const { return r >= 0 && r < kRankRows ? m_rank[r].mark : nullptr; }
    bool isRankFilled() const { return m_bRankFilled; }
    C_Boss_Guild_Slot* getBossCell(int k) const { return k >= 0 && k < kBossCells ? m_pBossCell[k] : nullptr; }
    static constexpr int kShopCells = 4;
    // Shop cell k (0, 1: the guild offers; 2, 3: the rune offers).
    C_GUILD_SHOP_CELL* getShopCell(int k) const { return k >= 0 && k < kShopCells ? m_pShop[k] : nullptr; }

private:
    const Json::Value& info() const;
    int infoInt(const char* key, int fallback) const;
    std::string infoText(const char* key, const std::string& fallback) const;
    void toast(const char* key, float seconds = 1.5f);
    void clearLists();
    // The shop page's four offers, stacked from the top of its 300-high list.
    void initShopPage();
    // A confirmed shop purchase: the coins go, the offer's runes come, both saved.
    void buyShopOffer(int tag);

    std::string m_strName = "pop_guild";
    int m_nSortMode = 0;
    bool m_bRankFilled = false;
    bool m_bCleared = false;
    eng::Node* m_pBg = nullptr;    // the board's frame, stretched to the window's height
    eng::Node* m_pBase = nullptr;  // the list plate, stretched to the room below the tabs
    eng::Sprite* m_pPanel = nullptr;
    eng::Node* m_pPanelNode = nullptr;  // the panel's drawn area, parent of its contents
    eng::Sprite* m_pRankHeader = nullptr;
    eng::Sprite* m_pCoinBox = nullptr;
    eng::Label* m_pCoinLabel = nullptr;
    eng::Label* m_pLevelLabel = nullptr;
    eng::Label* m_pNameLabel = nullptr;
    eng::Label* m_pMasterLabel = nullptr;
    eng::Label* m_pContributionLabel = nullptr;
    eng::Label* m_pNoticeLabel = nullptr;
    eng::Label* m_pMemberCountLabel = nullptr;
    eng::Label* m_pSortLabel = nullptr;
    eng::Label* m_pJoinFreeLabel = nullptr;
    eng::Label* m_pJoinOpenLabel = nullptr;
    eng::Label* m_pExpLabel = nullptr;
    eng::ProgressTimer* m_pExpBar = nullptr;
    C_Button* m_pMarkButton = nullptr;
    C_Button* m_pMakeButton = nullptr;
    C_Button* m_pSearchButton = nullptr;
    C_Button* m_pNoticeButton = nullptr;
    C_Button* m_pJoinFreeBox = nullptr;
    C_Button* m_pJoinOpenBox = nullptr;
    C_Button* m_pSortButton = nullptr;
    C_Button* m_pClose = nullptr;
    C_Button* m_pTab[kPageCount] = {};
    eng::Label* m_pTabLabel[kPageCount] = {};
    eng::ui::ScrollView* m_pPage[kPageCount] = {};
    struct RankRow {
        eng::Sprite* row = nullptr;
        eng::Label* rank = nullptr;
        eng::Sprite* mark = nullptr;
        eng::Label* name = nullptr;
        eng::Label* level = nullptr;
        eng::Label* contribution = nullptr;
    };
    RankRow m_rank[kRankRows];
    C_Boss_Guild_Slot* m_pBossCell[kBossCells] = {};
    C_GUILD_SHOP_CELL* m_pShop[kShopCells] = {};
};
