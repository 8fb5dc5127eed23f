#pragma once
// The battle-set screen: the artifact rows of the artifact screen under a soul-stone and a
// diamond bar, with five captioned tabs of which only the first responds and holds rows.
// Nothing in the game opens it but the popup factory; its exit hides it in place (no write)
// and leaves it on the popup stack.
#include <array>
#include <string>

#include "screens/growth/C_ARTIFACT_FRAME.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; struct DrawContext; }
class C_Button;

class PopupBattleSet : public C_PLAIN_POP {
public:
    static constexpr int kArtifacts = 20;
    static constexpr float kListHeight = 978.5f;

    static PopupBattleSet* create();

    // Every frame: the soul-stone amount.
    void draw(eng::DrawContext& ctx) override;
    bool onInit() override;
    // Nothing below one responding tab; else the images and lists of the responding tabs follow `tab`.
    void setTab(int tab) override;

    using Custom_Pop::initList;
    void initList();
    // The five tabs, the first `count` of them responding.
    void initTab(int count);
    // The exit: hidden in place and the stats marked changed; nothing written.
    void exit();

    int getTabCount() const { return m_nTabCount; }
    const std::string& getNameString() const { return m_strName; }
    const C_ARTIFACT_FRAME& getFrame() const { return m_frame; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getSoulStonePlus() const { return m_pPlus; }
    eng::Label* getSoulStoneLabel() const { return m_pSoulStone; }
    eng::Sprite* getDiamondBar() const { return m_pDiamondBar; }
    eng::Label* getTabCaption(int i) const { return m_frame.getTabCaption(i); }

private:
    void refreshAmount();

    std::array<int, C_ARTIFACT_FRAME::kTabs> m_tabIndex{0, 1, 2, 3, 4};
    int m_nTabCount = 0;
    C_ARTIFACT_FRAME m_frame;
    eng::Label* m_pSoulStone = nullptr;
    eng::Sprite* m_pDiamondBar = nullptr;
    C_Button* m_pExit = nullptr;
    C_Button* m_pPlus = nullptr;
    std::string m_strName;
};
