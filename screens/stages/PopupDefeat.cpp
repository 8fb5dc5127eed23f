/*
 * Builds the failure popup in one pass from onInit, with a layout chosen by the store's current
 * position. The builders create the buttons and tag them; onInit then gives them one shared
 * listener, and a finished touch goes to reportTagOf, which works from the button's tag. A title
 * or button that the layout lacks stays null, so users of the getters must test for it.
 */
#include "screens/stages/PopupDefeat.h"

#include <cstdio>

#include "core/C_SOUND_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

using namespace C_STAGE_PARTS;

namespace {
// These are compared with getNowPosition(), so they must equal the numbers the store uses. A
// position without a case gets the sound and the banner, but no title or button.
enum Place { kTutorial = 1, kStory = 2, kDayDungeon = 3, kActionRaid = 4 };
}  // namespace

PopupDefeat* PopupDefeat::create() { return eng::createWithInit<PopupDefeat>(); }

bool PopupDefeat::onInit() {
    setName("PopupDefeat");
    m_winSize = winSize();
    C_SOUND_MGR::getInstance()->playEffect("sounds/InfinityStageFailed.mp3", false, 1.0f, nullptr);
    m_pBanner = addSprite(this, "deafeat.png", eng::Vec2(m_winSize.width / 2, m_winSize.height / 2));
    m_pBanner->setName("defeat_banner");
    m_pBanner->setScale(1.5f);
    switch (C_DATA_MANAGER::init()->getNowPosition()) {
        // The joystick raid ends as a stage does: home or another try.
        case kStory:
        case kActionRaid: buildStory(); break;
        case kDayDungeon: buildDayDungeon(); break;
        // The tutorial has no stage to name or retry, but the player must be able to leave it.
        case kTutorial: buildCentredHome(); break;
        default: break;
    }
    // This has to follow the switch, because the builders create the buttons with a null callback.
    // Layouts without a retry button leave m_pRetry null, hence the test.
    for (C_Button* b : {m_pHome, m_pRetry})
        if (b)
            b->addTouchEventListener(
                [this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); });
    return true;
}

// Relies on m_winSize, which onInit sets before it calls a builder.
void PopupDefeat::addTitle(const std::string& title) {
    m_pTitle = addLabel(this, title, 3, eng::Vec2(m_winSize.width / 2, m_winSize.height / 2 - 5),
                        eng::Color3B(226, 221, 199), 0, 3);
    m_pTitle->setName("defeat_title");
    m_pTitle->setAlignment(eng::TextHAlignment::RIGHT);
}

void PopupDefeat::buildStory() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const std::string names[4] = {text("TEXT_DIFFICULTY_01"), text("TEXT_DIFFICULTY_02"), text("TEXT_DIFFICULTY_03"),
                                  text("TEXT_DIFFICULTY_04")};
    const int type = dm->getSelectStageType();
    const int d = dm->getStageDifficulty(type);
    char title[256];
    // The stage number shown starts again after every ten: stage 10 gives 9 % 10 + 1 = 10, stage
    // 11 gives 01 and stage 23 gives 03. A difficulty outside 0..3 leaves the brackets empty
    // instead of reading past the end of names.
    std::snprintf(title, sizeof title, "%s - %02d (%s)", text(numbered("MAP_TITLE_%02d", type)).c_str(),
                  (dm->getSelectStageNum() - 1) % 10 + 1, d >= 0 && d < 4 ? names[d].c_str() : "");
    addTitle(title);

    const eng::Vec2 mid(m_winSize.width / 2, m_winSize.height / 2);
    m_pHome = addButton(this, "06_inventory_btn_upgrade.png", mid + eng::Vec2(-42, -50), "defeat_home", nullptr);
    m_pHome->setTag(kHomeTag);
    const eng::Size h = m_pHome->getContentSize();
    // The label sits 6 left of the centre to make room for the icon on its right; buildCentredHome
    // has no icon and centres it.
    m_pHomeLabel = addLabel(m_pHome, text("TEXT_GOTO_MAIN"), 2, eng::Vec2(h.width / 2 - 6, h.height / 2));
    addSprite(m_pHome, "home.png", eng::Vec2(h.width / 2 + 20, h.height / 2))->setScale(0.5f);

    m_pRetry = addButton(this, "06_inventory_btn_sell.png", mid + eng::Vec2(42, -50), "defeat_retry", nullptr);
    m_pRetry->setTag(kRetryTag);
    const eng::Size r = m_pRetry->getContentSize();
    m_pRetryLabel = addLabel(m_pRetry, text("TEXT_GOTO_RETRY"), 2, eng::Vec2(r.width / 2 - 10, r.height / 2));
    addSprite(m_pRetry, "03_Lobby_energy.png", eng::Vec2(r.width / 2 + 10, r.height / 2))->setScale(0.6f);
    // The price is fixed text. Nothing is spent in this class, which only reports the retry tag.
    addLabel(m_pRetry, "x5", 2, eng::Vec2(r.width / 2 + 21, r.height / 2));
}

void PopupDefeat::buildDayDungeon() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int n = dm->getBossWeekNum();
    const std::string level =
        C_TEXT_FORMAT::format(text("TEXT_DIFFICULTY_WEEK"), {dm->getBossWeekDifficulty(n)});
    // The boss week number counts from 0 and the title keys from 01, so dungeon 2 is named by the
    // 03 key, while its difficulty is looked up with the plain 2.
    addTitle(text(numbered("TEXT_POP_DAYDUNGEON_%02d_TITLE", n + 1)) + "(" + level + ")");
    buildCentredHome();
}

// For the tutorial this is the whole layout, so m_pTitle and m_pRetry both stay null there.
void PopupDefeat::buildCentredHome() {
    const eng::Vec2 mid(m_winSize.width / 2, m_winSize.height / 2);
    m_pHome = addButton(this, "06_inventory_btn_upgrade.png", mid + eng::Vec2(0, -50), "defeat_home", nullptr);
    m_pHome->setTag(kHomeTag);
    const eng::Size h = m_pHome->getContentSize();
    m_pHomeLabel = addLabel(m_pHome, text("TEXT_GOTO_MAIN"), 2, eng::Vec2(h.width / 2, h.height / 2));
}

void PopupDefeat::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    // Only a touch that ends on the button counts; one that begins, moves or is cancelled reports
    // nothing.
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupDefeat::popCallback_Ok(eng::Ref* sender) { closeChild(sender, this, 14); }
