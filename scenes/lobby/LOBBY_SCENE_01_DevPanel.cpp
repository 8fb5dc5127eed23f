// The developer panel of game mode 2: one button opens a dark panel of 24 buttons that give
// currencies, reset or complete progress and try the cloud save. Its changes take effect at once
// and are not confirmed.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "core/C_JSON_MGR.h"
#include "core/ClipboardHelper.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "platform/PlayServices.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "ui/C_Button.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
C_JSON_MGR* save() { return C_JSON_MGR::getInstance(); }

// The index is the button number, so the order here must match the cases in onDevButton. The
// source puts four labels on a line but the panel shows eight in a row: the first label of the
// third line is number 8, starts the panel's second row and goes with case 8, which gives 1000000
// gold. A label moved without its case would leave a button doing something other than it says.
const char* kDevLabels[LOBBY_SCENE_01::kDevButtonCount] = {
    "인트로\n리셋",          "경험치\n+",          "경험치\n-",          "경험치\n리셋",
    "컬렉션\n전체\n오픈",    "컬렉션\n리셋",       "구글\n클라우드\n세이브", "구글\n클라우드\n로드",
    "골드\n+100만",          "다이아\n+1만",       "강화석\n+1만",       "마석\n+1만",
    "에너지\n+1천",          "재료\n+1만",         "레이드\n입장권\n리셋", "던전\n입장권\n리셋",
    "타워\n입장권\n리셋",    "월드보스\n입장권\n리셋", "아레나\n입장권\n리셋", "모험\n전체\n오픈",
    "모험\n전체\n잠금",      "미션\n전체\n완료",   "미션\n리셋",         "NPC\nTEXT\n리셋",
};

// The backup id keeps at most its first 9 bytes in the cloud, never reading past its end.
constexpr size_t kCloudKeyBytes = 9;

// The bulk edits pass false to the setters for nearly all their keys and call this once after the
// loop, which spares a file write per key. It comes before the store's init calls, so that they
// run when the new values are already in the save.
void writeAndReread() {
    save()->saveAndKeep();
}

// Every story stage with the given stars, time, combo and missions; every map's latest cleared
// stage set to `latest` (each map's last write goes to the file).
void setAllStages(int stars, int timeAndCombo, bool missions, int latest) {
    // Maps run from 0 to 22 and stages from 0 to 40, both ends included: 23 x 41 stages with six
    // keys each, plus one latest number per map, make 5681 keys in one press.
    C_JSON_MGR* j = save();
    for (int m = 0; m <= 22; ++m) {
        for (int s = 0; s <= 40; ++s) {
            j->setIntegerForKey(eng::stringFormat("stage_%02d_clear_star_%03d", m, s).c_str(), stars, false);
            j->setIntegerForKey(eng::stringFormat("stage_%02d_clear_time_%03d", m, s).c_str(), timeAndCombo, false);
            j->setIntegerForKey(eng::stringFormat("stage_%02d_clear_combo_%03d", m, s).c_str(), timeAndCombo, false);
            // The mission number stands before the stage number in this key, unlike the order of
            // the loops: map 3, stage 7, mission 2 gives "stage_03_star_mission_02_007".
            for (int mission = 1; mission <= 3; ++mission)
                j->setBoolForKey(eng::stringFormat("stage_%02d_star_mission_%02d_%03d", m, mission, s).c_str(), missions,
                                 false);
        }
        j->setIntegerForKey(eng::stringFormat("stage_%02d_stage_clear_latest_num", m).c_str(), latest, true);
    }
    writeAndReread();
    store()->initStageDataAll();
    store()->initStageClearLatestNum();
}
}  // namespace

// Must run before showDevPanel, which uses the panel and both buttons without a null check. The
// open button is a child of the scene, so it stays visible while the panel is hidden; the close
// button is a child of the panel and sits at the same spot, so the two trade places.
void LOBBY_SCENE_01::setDevPanel() {
    devPanel = LayerColor::create(Color4B(0, 0, 0, 200), winSize.width, winSize.height);
    devPanel->setName("devPanel");
    addChild(devPanel, INT_MAX);
    devPanel->setVisible(false);
    const float W = devPanel->getContentSize().width, H = devPanel->getContentSize().height;

    devOpenButton = makeButton("03_town_slot.png", "devOpenButton");
    devOpenButton->setPosition(Vec2(W - 20, H - 70));
    devOpenButton->addTouchEventListener([this](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::ENDED) showDevPanel(true);
    });
    addChild(devOpenButton);

    devCloseButton = makeButton("03_town_exit_03.png", "devCloseButton");
    devCloseButton->setPosition(Vec2(W - 20, H - 70));
    devCloseButton->addTouchEventListener([this](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::ENDED) showDevPanel(false);
    });
    devPanel->addChild(devCloseButton);

    C_DATA_MANAGER* dm = store();
    // Three rows of eight must add up to kDevButtonCount, because the next loop walks the arrays
    // by that count. Row 1, column 2 gives n = 10, placed at W / 2 - 60, H / 2; a higher row
    // number sits lower on the panel.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 8; ++c) {
            const int n = 8 * r + c;
            C_Button* b = makeButton("03_town_box_02.png", ("devButton_" + std::to_string(n)).c_str());
            b->setPosition(Vec2(W / 2 - 120 + 30 * c, H / 2 + 30 - 30 * r));
            devPanel->addChild(b);
            Label* l = Label::createWithTTF("", dm->getFontList(), dm->getFontSize()[0]);
            l->setAnchorPoint(Vec2(0.5f, 0.5f));
            l->setAlignment(TextHAlignment::CENTER);
            l->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
            b->addChild(l);
            devButtons[static_cast<size_t>(n)] = b;
            devLabels[static_cast<size_t>(n)] = l;
        }
    }
    for (int n = 0; n < kDevButtonCount; ++n) {
        devLabels[static_cast<size_t>(n)]->setString(kDevLabels[n]);
        // The number is captured by value because the loop variable is gone when a touch arrives.
        // Acting on ENDED alone makes one press run its action once, not again for the touch's
        // other events.
        devButtons[static_cast<size_t>(n)]->addTouchEventListener([n](Ref*, ui::TouchEventType type) {
            if (type == ui::TouchEventType::ENDED) onDevButton(n);
        });
    }
}

// Any number outside 0 to 23 gives an empty text instead of reading past the table, so callers may
// probe with 24 or -1.
const char* LOBBY_SCENE_01::devLabel(int n) { return n >= 0 && n < kDevButtonCount ? kDevLabels[n] : ""; }

void LOBBY_SCENE_01::showDevPanel(bool shown) {
    devOpenButton->setVisible(!shown);
    devCloseButton->setVisible(shown);
    devPanel->setVisible(shown);
}

void LOBBY_SCENE_01::onDevButton(int n) {
    C_DATA_MANAGER* dm = store();
    platform::PlayServices& cloud = platform::PlayServices::instance();
    switch (n) {
        case 0: dm->setIsIntroTutorial(false); break;
        case 1: dm->AddExp(dm->getCharacterType(), 10000); break;
        case 2: dm->AddExp(dm->getCharacterType(), -10000); break;
        case 3: dm->resetExp(0); break;
        case 4:
            // Stages 1 to 22 with five entries each make 110 flags, such as
            // "achieve_collection_stage03_05". Counting starts at 1 here, while the stage keys of
            // setAllStages start at 0.
            for (int s = 1; s <= 22; ++s)
                for (int p = 1; p <= 5; ++p)
                    save()->setBoolForKey(eng::stringFormat("achieve_collection_stage%02d_%02d", s, p).c_str(), true, false);
            writeAndReread();
            dm->initAchieveCollection();
            break;
        case 5:
            dm->resetCollection();
            dm->initAchieveCollection();
            break;
        case 6:
            if (cloud.isSignedIn()) {
                const std::string id = dm->getBackupId();
                // std::min needs both arguments of one type, which is why kCloudKeyBytes is a
                // size_t. A 12-byte id is cut to 9 bytes and a 4-byte id goes whole.
                cloud.saveGameData("key1", id.substr(0, std::min(id.size(), kCloudKeyBytes)));
                ClipboardHelper::setToastMessage("google play cloud save binary");
            } else {
                ClipboardHelper::setToastMessage("google play sign error");
            }
            break;
        case 7:
            if (cloud.isSignedIn()) {
                // Every saved game the cloud holds; each arrives at the store's saved-game listener.
                for (const auto& entry : cloud.cloudContents()) cloud.loadGameData(entry.first);
                ClipboardHelper::setToastMessage("google play cloud save load all");
            } else {
                ClipboardHelper::setToastMessage("google play sign error");
            }
            break;
        case 8: dm->addGold(1000000, false); break;
        case 9: dm->addDia(10000, false); break;
        case 10: dm->addEnhanceRoll(10000, false); break;
        case 11: dm->addManaStone(10000, false); break;
        case 12: dm->addPowerRoll(1000); break;
        case 13:
            for (int i = 1; i <= 20; ++i) dm->setGroceryValue(i, 10000);
            break;
        case 14:
            for (int i = 0; i < 3; ++i) dm->resetRaidCount(i);
            break;
        case 15:
            for (int i = 0; i < 5; ++i) dm->resetBossWeekCount(i);
            break;
        case 19: setAllStages(3, 1, true, 30); break;
        // The opposite of case 19: stars, time, combo and missions go back to zero or false, but
        // the latest stage becomes 1 and not 0.
        case 20: setAllStages(0, 0, false, 1); break;
        case 21:
            for (int q = 1; q <= 40; ++q) {
                save()->setIntegerForKey(eng::stringFormat("quest_tutorial_now_value_%02d", q).c_str(), 100, false);
                save()->setIntegerForKey("quest_tutorial_achieve_num", 40, false);
                save()->setBoolForKey(eng::stringFormat("quest_tutorial_reward_%02d", q).c_str(), true, false);
            }
            // The save is written first and the two init calls follow, the same order as in
            // setAllStages and case 4.
            writeAndReread();
            dm->initQuestTutorialNowValue();
            dm->initQuestTutorialAchieveNum();
            break;
        case 22: dm->resetQuest_Tutorial(); break;
        case 23:
            // Clears the twenty flags numbered 00 to 19. No init call of the store follows, unlike
            // the other cases that write keys directly.
            for (int i = 0; i <= 19; ++i) save()->setBoolForKey(eng::stringFormat("tutorial_poptype_%02d", i).c_str(), false, false);
            writeAndReread();
            break;
        default: break;  // 16 to 18: the tower, world-boss and arena tickets have nothing to reset here
    }
}
