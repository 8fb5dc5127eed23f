/*
 * Builds the raid lobby on the layout that buildLobby makes, then adds the portraits, the
 * difficulty selector with its options, and the enter and ranking buttons to it. The selector's
 * option buttons are made hidden, and opening or closing the list only toggles their visibility.
 * Picking an option writes it to the data manager and renames the selector, while enter asks the
 * notices object to push the raid scene. Buttons that could not be made stay null in their
 * members, so the handlers test each pointer.
 */
#include "screens/boss/PopupRaid.h"

#include "engine/core/Log.h"

#include <climits>

#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

PopupRaid* PopupRaid::create() { return eng::createWithInit<PopupRaid>(); }

bool PopupRaid::onInit() {
    setName("PopupRaid");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = winSize();
    const float W = win.width, H = win.height;
    Look look{"bg/main/18_raid_background.png", 2.4f, text("TEXT_RAID"), text("TEXT_POP_RAID_01_TITLE"),
              text("TEXT_POP_RAID_01_TOP_EX"), text("TEXT_POP_RAID_INFO"), text("TEXT_POP_RAID_REWARD"),
              text("TEXT_POP_RAID_01_DESC"),
              {"03_Lobby_exp.png", "03_Lobby_gold.png", "upgrade_stone.png", "03_Lobby_mana_stone.png", "grocery_18.png"}};
    // Must come before the controls below, which are placed on m_pPanel.
    buildLobby(look);
    float ph = 0;
    for (int k = 1; k <= kPortraits; ++k) {
        C_Button* p = C_Button::create("18_raid_portrait.png", "", "", eng::ui::TextureResType::PLIST);
        if (!p) continue;
        const eng::Size s = p->getContentSize();
        if (k == 1) ph = s.height;
        p->setName(eng::stringFormat("portrait_%d", k - 1));
        // The first portrait's height sets the spacing for all three. With a height of 60 the
        // centres lie at H / 2 + 47, H / 2 - 18 and H / 2 - 83, which is 65 apart.
        p->setPosition({5 + s.width / 2, 112 + H / 2 - (ph + 5) * static_cast<float>(k)});
        addSprite(p, "18_raid_profile_ruvir.png", {s.width / 2, s.height / 2});
        onEnded(p, [this, k] { setTab(k - 1); });
        addChild(p, INT_MAX);
        m_pPortraits[k - 1] = p;
    }
    m_pRecommend = addLabel(m_pPanel,
                            eng::stringFormat("%s : %s", text("TEXT_ATTACK_POWER_RECOMMEND").c_str(), "999,999"), 4,
                            {W - 220, H / 2 - 115});
    m_pRecommend->setAnchorPoint({1, 0.5f});
    m_pRecommend->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    for (int i = 0; i < 4; ++i) m_names[i] = text(eng::stringFormat("TEXT_DIFFICULTY_%02d", i + 1));
    m_pDifficultyButton = addButton(m_pPanel, "box_select_01.png", {W - 142, H / 2 - 115}, [this] { openDifficultyList(); });
    if (m_pDifficultyButton) {
        m_pDifficultyButton->setName("difficulty");
        const eng::Size b = m_pDifficultyButton->getContentSize();
        // A stored difficulty outside the four names shows the first.
        int d = dm->getStageDifficulty(1);
        // Index 3 is valid here because m_names holds four names, although the option buttons only
        // offer 0 to 2.
        if (d < 0 || d > 3) d = 0;
        m_pDifficultyLabel = addLabel(m_pDifficultyButton, m_names[d], 2, {b.width / 2, b.height / 2 - 1});
        m_pDifficultyLabel->setName("difficulty_name");
    }
    for (int i = 0; i < 3; ++i) {
        // The options stack upwards from the selector in steps of 21: their centres are at H / 2 -
        // 94, H / 2 - 73 and H / 2 - 52. INT_MAX keeps them over the panel's other controls.
        C_Button* o = addButton(m_pPanel, "box_select_01.png", {W - 142, H / 2 - 115 + 21.0f * static_cast<float>(i + 1)},
                                [this, i] { pressDifficultyOption(i); }, -1, INT_MAX);
        if (!o) continue;
        o->setName(eng::stringFormat("option_%d", i));
        const eng::Size b = o->getContentSize();
        addLabel(o, m_names[i], 2, {b.width / 2, b.height / 2 - 1});
        o->setVisible(false);
        m_pOptions[i] = o;
    }
    m_pEnter = addButton(m_pPanel, "box_select_02.png", {W - 73, H / 2 - 115}, [this] { pressEnter(); });
    if (m_pEnter) {
        m_pEnter->setName("enter");
        const eng::Size b = m_pEnter->getContentSize();
        // The count is formatted into the caption once, as the lobby is built.
        m_pEnterCaption = addLabel(m_pEnter,
                                   eng::stringFormat("(%d/2)%s", dm->getRaidCount(0), text("TEXT_POP_RAID_ENTER").c_str()), 2,
                                   {b.width / 2, b.height / 2 - 0.5f});
    }
    m_pRankingButton = addButton(m_pPanel, "18_raid_ranking.png", {W - 40, H / 2 + 83}, [] {});
    if (m_pRankingButton) {
        m_pRankingButton->setName("ranking");
        m_pRankingButton->setScale(0.8f);
    }
    setTab(0);
    return true;
}

// The tab number is ignored, so a touch on any portrait gives the same result.
void PopupRaid::setTab(int) {
    for (C_Button* p : m_pPortraits)
        if (p) p->loadTextureNormal("18_raid_portrait.png", eng::ui::TextureResType::PLIST);
}

void PopupRaid::pressEnter() { C_SERVER_DATA_MANAGER::init()->getNotices()->pushScene(kRaidScene); }

void PopupRaid::openDifficultyList() {
    for (C_Button* o : m_pOptions)
        if (o) o->setVisible(true);
}

void PopupRaid::closeDifficultyList() {
    for (C_Button* o : m_pOptions)
        if (o) o->setVisible(false);
}

// `i` indexes m_names without a check, so it must be 0 to 3; the option buttons pass 0 to 2. The
// choice is stored under the stage type selected at the moment of the press.
void PopupRaid::pressDifficultyOption(int i) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setStageDifficulty(dm->getSelectStageType(), i);
    closeDifficultyList();
    if (m_pDifficultyLabel) m_pDifficultyLabel->setString(m_names[i]);
}
