#pragma once
// The full-screen character screen: one page per hero (warrior, archer) with the hero's preview
// in its equipment or skin, a button that makes that hero the one played, and a framed box of
// three tabs: stat points with the 27 secondary stats they move, the 18 skills with their detail
// cells and five presets, and the hero's skins. Currency counters with shop shortcuts, a title
// and two close buttons run along the top.
//
// Stat points added here stay pending in the store until the page's confirm saves them; closing
// the screen, by any road, drops what was not confirmed. The cells report through two store
// flags that the screen polls every frame: skills changed (refresh markers and cells) and
// costume changed here (rebuild both previews).
//
// Its code is split by concern: PopupCharacter.cpp (frame, pages, tabs, previews, played hero,
// closing, tutorial), PopupCharacter_Stats.cpp (stat allocation and secondary stats),
// PopupCharacter_Skills.cpp (skills and presets) and PopupCharacter_Skins.cpp.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

#include "engine/ui/Widget.h"
#include "screens/growth/C_Skin_Warrior_Slot.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_DETAIL_STATS.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

namespace eng {
class Label;
class Layer;
class SkeletonNode;
class Sprite;
namespace ui { class ScrollView; }
}  // namespace eng
class C_Button;
class C_SkillBox_Slot;

class PopupCharacter : public Custom_Pop, public C_POPUP_OWNER {
public:
    static constexpr int kHeroes = 2;
    static constexpr int kTabs = 3;     // stats, skills, skins
    static constexpr int kStats = 6;    // STR, CON, DEX, INT, WIZ, LUC
    static constexpr int kSkills = 18;
    static constexpr int kPresets = 5;
    static constexpr int kMarkers = 4;  // skills a preset holds at most
    static constexpr int kSkins = 3;
    static constexpr int kResetPrice = 100;  // diamonds for a stat reset

    static PopupCharacter* create();

    // --- Custom_Pop hooks
    bool onInit() override;
    // Selects page tab `tab` on the shown page (the skills tab shows the detail box, presets and
    // preset reset).
    void setTab(int tab) override;
    // Both heroes' detail cells, preset markers, skin cells and skill levels from the store.
    void setUpdate() override;
    // Drops unconfirmed stat points of both heroes, recalculates both (the played one last) and
    // tells the hub, empties the skin manager and shows the hub again.
    void closePopup() override;
    // The frame hook: the two store flags the cells raise.
    void draw(eng::DrawContext& ctx) override;
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    // Results of the reset question (11 warrior, 13 archer, 12 cancel) and of the tutorial box.
    void popCallback_Ok(eng::Ref* popup) override;

    // --- Frame, pages and previews (PopupCharacter.cpp)
    void initCharacterSpine();
    // The hero's preview again from its base skeleton in its equipment.
    void resetCharacterSpine(int hero);
    // The two select buttons' looks, then only `hero`'s button and preview shown.
    void setCharacterChange(int hero);
    // The page of `hero` shown, the other hidden; lands on the stats tab.
    void setLeftTab(int hero);
    using Custom_Pop::initList;
    void initList();
    void updateText(float dt);
    int initTab(int n) { return n; }
    int setSkillButton(int n) { return n; }
    // Opens the tutorial box of step 0..2 once (nothing in the screen calls it).
    void setTutorial(int step);

    // --- Stats (PopupCharacter_Stats.cpp)
    void setCharacterStat01();
    void setCharacterStat02();
    // The points line, stat values, secondary stats and combat power of `hero` after a step.
    void setStatsText(int hero);
    void autoAddStat01(float) { autoAddStat(0); }
    void autoAddStat02(float) { autoAddStat(1); }
    void autoAddStat03(float) { autoAddStat(2); }
    void autoAddStat04(float) { autoAddStat(3); }
    void autoAddStat05(float) { autoAddStat(4); }
    void autoAddStat06(float) { autoAddStat(5); }
    void autoMinStat01(float) { autoMinStat(0); }
    void autoMinStat02(float) { autoMinStat(1); }
    void autoMinStat03(float) { autoMinStat(2); }
    void autoMinStat04(float) { autoMinStat(3); }
    void autoMinStat05(float) { autoMinStat(4); }
    void autoMinStat06(float) { autoMinStat(5); }
    void set2ndStats(int hero);
    void update2ndStats(int hero);
    void setStatEffect();
    // The rows a stat moves flash green (gain) or red (loss) and turn white a second later.
    void set2ndStatsAddColor(int hero, int stat);
    void set2ndStatsMinColor(int hero, int stat);
    void set2ndStatsOrignal(int hero, int stat);
    // The secondary-stat rows stat 0..5 moves.
    static const std::vector<int>& rowsOfStat(int stat);
    // Schedule keys of the repeating steps ("autoAddStat01" ...).
    static std::string addStepKey(int stat);
    static std::string minStepKey(int stat);

    // --- Skills (PopupCharacter_Skills.cpp)
    void setCharacterSkill01();
    void setCharacterSkill02();
    void setQuick(int hero, int preset);
    void setSkillSelectReset();
    void selectSkill(int hero, int skill);

    // --- Skins (PopupCharacter_Skins.cpp)
    void setCharacterSkin01();
    void setCharacterSkin02();

    // --- State, for tests and the command channel
    int getShownHero() const { return shownHero; }
    eng::Layer* getHeroPage(int h) const { return heroPage[h]; }
    C_Button* getHeroTabButton(int h) const { return heroTabButton[h]; }
    eng::Label* getHeroTabLabel(int h) const { return heroTabLabel[h]; }
    C_Button* getPageTabButton(int h, int t) const { return pageTabButton[h][t]; }
    eng::Label* getPageTabLabel(int h, int t) const { return pageTabLabel[h][t]; }
    eng::Node* getStatBox(int h) const { return statBox[h]; }
    eng::ui::ScrollView* getTabScroll(int h, int t) const { return tabScroll[h][t]; }
    eng::SkeletonNode* getHeroSkeleton(int h) const { return heroSkeleton[h]; }
    eng::SkeletonNode* getHeroEffect(int h) const { return heroEffect[h]; }
    C_Button* getSelectButton(int h) const { return selectButton[h]; }
    eng::Label* getSelectLabel(int h) const { return selectLabel[h]; }
    const C_CURRENCY_BAR& getCurrencyBar() const { return m_currency; }
    C_Button* getExitButton() const { return m_pExitButton; }
    C_Button* getBackButton() const { return m_pBackButton; }
    eng::SkeletonNode* getClickEffect() const { return clickEffect; }
    // stats
    eng::Label* getStatValueLabel(int h, int s) const { return statValueLabel[h][s]; }
    eng::Label* getStatPointLabel(int h) const { return statPointLabel[h]; }
    eng::Node* getSecondStatBox(int h) const { return secondStatBox[h]; }
    eng::Label* getCombatPowerLabel(int h) const { return combatPowerLabel[h]; }
    C_Button* getConfirmButton(int h) const { return confirmButton[h]; }
    C_Button* getAddButton(int h, int s) const { return m_addButton[h][s]; }
    C_Button* getRemoveButton(int h, int s) const { return m_removeButton[h][s]; }
    C_Button* getResetButton(int h) const { return m_resetButton[h]; }
    eng::SkeletonNode* getStatTutorialMark(int k) const { return statTutorialMark[k]; }
    eng::Label* getSecondStatValue(int h, int row) const { return secondStatValue[h][row]; }
    eng::SkeletonNode* getSecondStatEffect(int h, int row) const { return secondStatEffect[h][row]; }
    // skills
    C_Button* getSkillButton(int h, int n) const { return skillButton[h][n]; }
    eng::Label* getSkillLevelLabel(int h, int n) const { return skillLevelLabel[h][n]; }
    C_SkillBox_Slot* getSkillCell(int h, int n) const { return skillCell[h][n]; }
    eng::Sprite* getSkillSelectMark(int h, int k) const { return skillSelectMark[h][k]; }
    eng::Node* getSkillDetailBox(int h) const { return skillDetailBox[h]; }
    C_Button* getPresetButton(int h, int q) const { return presetButton[h][q]; }
    C_Button* getSkillResetButton() const { return skillResetButton; }
    C_Button* getSkillTutorialButton() const { return skillTutorialButton; }
    // skins
    C_Skin_Warrior_Slot* getSkinCell(int h, int i) const { return skinCell[h][i].get(); }

private:
    // --- frame
    void buildFrame();
    void buildHeroTabs();
    void buildPageTabs();
    void buildPresets();
    eng::SkeletonNode* makeBasePreview(int hero, const char* animation);
    eng::SkeletonNode* makeSkinPreview(int hero, float timeScale);
    void placePreview(int hero, eng::SkeletonNode* preview);
    void onSelectHero(int hero);
    void closeScreen();
    void rebuildPreviews();
    // The popup's one pointing mark (tutorial steps 9 to 12).
    eng::SkeletonNode* makeTutorialMark(const eng::Vec2& at, float scale, bool loop);
    // --- stats
    void buildStatTab(int hero);
    void onAddDown(int hero, int stat);
    void onMinDown(int hero, int stat);
    void autoAddStat(int stat);
    void autoMinStat(int stat);
    void flashRows(int hero, int stat, const eng::Color4B& colour);
    void onConfirm(int hero);
    void onReset(int hero);
    void resetStats(int hero);
    // --- skills
    void buildSkillTab(int hero);
    void onSkillIcon(int hero, int skill);
    void placeMarkers(int hero);
    void showSkillControls(bool show);
    // --- skins
    void buildSkinTab(int hero);

    // frame
    int shownHero = 0;
    std::array<int, kHeroes> pageTabCount{{kTabs, kTabs}};
    int heroCount = kHeroes;
    std::array<eng::Layer*, kHeroes> heroPage{};
    std::array<C_Button*, kHeroes> heroTabButton{};
    std::array<eng::Label*, kHeroes> heroTabLabel{};
    std::array<std::array<C_Button*, kTabs>, kHeroes> pageTabButton{};
    std::array<std::array<eng::Label*, kTabs>, kHeroes> pageTabLabel{};
    std::array<eng::Node*, kHeroes> statBox{};
    std::array<std::array<eng::ui::ScrollView*, kTabs>, kHeroes> tabScroll{};
    std::array<eng::SkeletonNode*, kHeroes> heroSkeleton{};
    std::array<eng::SkeletonNode*, kHeroes> heroEffect{};
    std::array<C_Button*, kHeroes> selectButton{};
    std::array<eng::Label*, kHeroes> selectLabel{};
    C_CURRENCY_BAR m_currency;
    C_Button* m_pExitButton = nullptr;
    C_Button* m_pBackButton = nullptr;
    eng::SkeletonNode* clickEffect = nullptr;
    // stats
    std::array<std::array<eng::Label*, kStats>, kHeroes> statValueLabel{};
    std::array<eng::Label*, kHeroes> statPointLabel{};
    std::array<eng::Label*, kHeroes> combatPowerLabel{};
    std::array<C_Button*, kHeroes> confirmButton{};
    std::array<std::array<C_Button*, kStats>, kHeroes> m_addButton{};
    std::array<std::array<C_Button*, kStats>, kHeroes> m_removeButton{};
    std::array<C_Button*, kHeroes> m_resetButton{};
    std::array<eng::SkeletonNode*, kStats> statTutorialMark{};
    std::array<eng::Node*, kHeroes> secondStatBox{};
    std::array<C_DETAIL_STATS::Values, kHeroes> secondStatValue{};
    std::array<std::array<eng::SkeletonNode*, C_DETAIL_STATS::kRows>, kHeroes> secondStatEffect{};
    // skills
    std::array<std::array<C_Button*, kSkills>, kHeroes> skillButton{};
    std::array<std::array<eng::Sprite*, kSkills>, kHeroes> skillLevelBox{};
    std::array<std::array<eng::Label*, kSkills>, kHeroes> skillLevelLabel{};
    std::array<eng::Node*, kHeroes> skillDetailBox{};
    std::array<std::array<C_SkillBox_Slot*, kSkills>, kHeroes> skillCell{};
    std::array<std::array<eng::Sprite*, kMarkers>, kHeroes> skillSelectMark{};
    std::array<std::array<C_Button*, kPresets>, kHeroes> presetButton{};
    std::array<std::array<eng::Label*, kPresets>, kHeroes> presetLabel{};
    C_Button* skillResetButton = nullptr;
    C_Button* skillTutorialButton = nullptr;
    // skins
    // Weak: the skin manager may take a cell down while the screen stays.
    std::array<std::array<eng::WeakHandle<C_Skin_Warrior_Slot>, kSkins>, kHeroes> skinCell{};
};
