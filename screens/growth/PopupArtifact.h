#pragma once
// The artifact screen: five tabbed lists of level rows (artifacts, princesses, kingdom
// management, devil and angel artifacts) under the soul-stone, gold and soul-coin amounts, and
// the soul-coin exchange and purchase. Three tabs and both soul-coin buttons open only from a
// hero level; the first two tabs show a tutorial once. Nothing in the game opens it but the
// popup factory; its exit hides it in place, writes the save and leaves it on the popup stack.
#include <array>
#include <string>

#include "screens/growth/C_ARTIFACT_FRAME.h"
#include "ui/C_PLAIN_POP.h"
#include "ui/C_POPUP_OWNER.h"

namespace eng { class Label; struct DrawContext; }
class C_Button;
class C_Artifact_Slot;
class C_Princess_Slot;
class C_Manage_Slot;
class C_Devil_Slot;
class C_Angel_Slot;

class PopupArtifact : public C_PLAIN_POP, public C_POPUP_OWNER {
public:
    static constexpr int kArtifacts = 20;
    static constexpr int kRows = 22;

    static PopupArtifact* create();

    // Every frame: the three amounts.
    void draw(eng::DrawContext& ctx) override;
    bool onInit() override;
    // Tab 0 or 1 first offers its tutorial; then every tab's image and list follow `tab`.
    void setTab(int tab) override;
    // Every row re-applies its unlock rule.
    void setUpdate() override;

    using Custom_Pop::initList;
    void initList();
    void initTab();
    void setTutorial1();
    void setTutorial2();
    void setTutorial3() {}
    void setTutorial4() {}
    void setTutorial5() {}
    // A child's result: logged and the child closed.
    void popCallback_Ok(eng::Ref* popup) override { C_POPUP_OWNER::closeChild(popup); }

    // The hero level a tab needs (0: none) and the message shown below it.
    static int tabGate(int tab);
    static const char* tabGateKey(int tab);
    // The exit: hidden in place, stats marked changed, the save written and read back.
    void exit();

    const std::string& getNameString() const { return m_strName; }
    const C_ARTIFACT_FRAME& getFrame() const { return m_frame; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getHelpButton() const { return m_pHelp; }
    C_Button* getGoldPlus() const { return m_pGoldPlus; }
    C_Button* getExchangeButton() const { return m_pExchange; }
    C_Button* getPurchaseButton() const { return m_pPurchase; }
    eng::Label* getSoulStoneLabel() const { return m_pSoulStone; }
    eng::Label* getGoldLabel() const { return m_pGold; }
    eng::Label* getSoulCoinLabel() const { return m_pSoulCoin; }
    C_Artifact_Slot* getArtifactCell(int i) const { return i >= 0 && i < kArtifacts ? m_artifacts[i] : nullptr; }
    C_Princess_Slot* getPrincessCell(int i) const { return i >= 0 && i < kRows ? m_princesses[i] : nullptr; }
    C_Manage_Slot* getManageCell(int i) const { return i >= 0 && i < kRows ? m_manages[i] : nullptr; }
    C_Devil_Slot* getDevilCell(int i) const { return i >= 0 && i < kRows ? m_devils[i] : nullptr; }
    C_Angel_Slot* getAngelCell(int i) const { return i >= 0 && i < kRows ? m_angels[i] : nullptr; }

private:
    // A touch on tab `tab`: refused below its gate, else shown (the frame puts its list at the top).
    void onTab(int tab);
    // A soul-coin button: refused below level 149, else popup `value` over this screen.
    void onSoulCoin(int value);
    void levelMessage(const char* key);
    void refreshAmounts();

    std::array<int, C_ARTIFACT_FRAME::kTabs> m_tabIndex{0, 1, 2, 3, 4};
    int m_nTabCount = C_ARTIFACT_FRAME::kTabs;
    C_ARTIFACT_FRAME m_frame;
    eng::Label* m_pSoulStone = nullptr;
    eng::Label* m_pGold = nullptr;
    eng::Label* m_pSoulCoin = nullptr;
    float m_amountScale = 1;  // the amounts' own x-scale, before a long amount is narrowed
    C_Button* m_pExchange = nullptr;
    C_Button* m_pPurchase = nullptr;
    C_Button* m_pHelp = nullptr;
    C_Button* m_pExit = nullptr;
    C_Button* m_pGoldPlus = nullptr;
    std::array<C_Artifact_Slot*, kRows> m_artifacts{};
    std::array<C_Princess_Slot*, kRows> m_princesses{};
    std::array<C_Manage_Slot*, kRows> m_manages{};
    std::array<C_Devil_Slot*, kRows> m_devils{};
    std::array<C_Angel_Slot*, kRows> m_angels{};
    std::string m_strName;
};
