// The second hub's two on-demand layers: the middle menus (mail, ranking, leaderboards, quests,
// event, community, the rewarded-ad offer, attendance, help, secret shop, guild, package) and
// the ability panel (boss and arena buttons, fifteen stat cells, MP gauge, endless start).
#include <climits>
#include <cstdio>
#include <functional>
#include <string>

#include "screens/arena/C_COMPETITION_ENTRY.h"
#include "core/C_STATIC_CLASS.h"
#include "engine/actions/Actions.h"
#include "engine/device/Device.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "platform/PlatformRecorder.h"
#include "platform/PlayServices.h"
#include "scenes/hub/MainScene.h"
#include "screens/boss/PopupBoss.h"
#include "screens/guild/GuildOpener.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_TOAST_PARTS.h"
#include "ui/Custom_Pop.h"
#include "ui/PopupOpen.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
C_SERVER_DATA_MANAGER* server() { return C_SERVER_DATA_MANAGER::init(); }

// The community's page: a setting of the game, not of the screen.
constexpr const char* kCommunityPage = "https://community.thornwick.example/";

// Centred on the given point and always outlined. The point is in the coordinates of the node the
// label is added to, usually the middle of a button plus a small offset.
Label* caption(const std::string& text, int size, int scale, const Vec2& at) {
    Label* l = C_TOAST_PARTS::makeLabel(text, size, 0, scale);
    l->setAnchorPoint(Vec2(0.5f, 0.5f));
    l->setPosition(at);
    l->setTextColor(Color4B(255, 255, 255, 255));
    l->enableOutline(Color4B(0, 0, 0, 255), 1);
    return l;
}

// The menus act when a touch ends, while the stat cells react as soon as it begins; the kind is
// stored in the listener with a copy of the action.
void onKind(C_Button* b, ui::TouchEventType kind, std::function<void()> act) {
    b->addTouchEventListener([kind, act](Ref*, ui::TouchEventType type) {
        if (type == kind) act();
    });
}

}  // namespace

// ------------------------------------------------------------------------------------ middle menus

void MainScene::setUiMiddle1() {
    // Builds the whole layer and leaves it hidden at the end, so showing it is a separate step.
    // What is read here from the store, such as level, language and game mode, is fixed into the
    // layer until it is built again.
    C_DATA_MANAGER* dm = store();
    middleLayer = Layer::create();
    middleLayer->setName("middleLayer");
    addChild(middleLayer);
    // The list holds pointers to the buttons of the layer built before, so it is emptied before
    // the new ones go in.
    middleButtons.clear();
    // The two columns stand 114 units either side of the visible centre. An entry's row is its
    // distance below the top edge, in steps of 32 from 82 to 242.
    const float left = visibleOrigin.x + visibleSize.width / 2 - 114;
    const float right = visibleOrigin.x + visibleSize.width / 2 + 114;
    const float top = visibleOrigin.y + visibleSize.height;
    const int hero = dm->getCharacterType();

    struct Entry {
        const char* frame;
        const char* name;
        const char* captionKey;
        bool rightColumn;
        float row;
        std::function<void()> act;
    };
    // The handlers are written before the buttons they mention exist. They reach them through
    // members or the store at the time of the tap, so the members need only be set by then.
    const Entry entries[] = {
        {"main_middle_post.png", "mailButton", "TEXT_MAIN_001", false, 82,
         [this] {
             // Opened by hand rather than through openPopupOn, because the rotation has to be set
             // before the popup is shown; the tab is chosen after that.
             if (Custom_Pop* p = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_POST)) {
                 p->setRotation(-90);
                 p->showPopup(this);
                 p->setTab(0);
             }
             // The store keeps the mail button under a more general type. If nothing is stored, or
             // it is not a C_Button, the cast gives null and the notice mark is left alone.
             if (auto* b = dynamic_cast<C_Button*>(store()->getPostBtnPointer())) b->setIsNotify(false);
         }},
        {"main_middle_rank.png", "rankingButton", "TEXT_MAIN_2", false, 114,
         [this] {
             C_COMPETITION_ENTRY::openRanking(this, 0);
         }},
        {"main_middle_google.png", "leaderboardButton", "TEXT_MAIN_3", false, 146,
         [this] {
             C_DATA_MANAGER* d = store();
             // The score derives from the total experience of the current character type and is
             // kept in a member as well as submitted, so the last value sent can be read back.
             lastSubmittedScore = leaderboardScore(d->getTotalExp(d->getCharacterType()));
             platform::PlayServices::instance().submitScore("expRanking", lastSubmittedScore);
             // The system's page of every leaderboard (the desktop stand-in only records it).
             platform::PlatformRecorder::instance().record("play_services", "showAllLeaderboards");
         }},
        {"main_middle_quest.png", "questMiddleButton", "TEXT_MAIN_4", false, 178,
         [this] {
             openPopupOn(C_POPUP_MGR::POPUP_MISSION, this, 0);
             // Opening the quests counts as having seen them, so the notice mark goes out whether
             // or not the popup could be made.
             if (questMiddleButton) questMiddleButton->setIsNotify(false);
         }},
        {"main_top_event.png", "eventButton", "TEXT_MAIN_319", false, 210,
         [this] { openPopupOn(C_POPUP_MGR::POPUP_ROULETTE, this); }},
        {"main_top_cafe.png", "communityButton", "TEXT_MAIN_241", false, 242, [] { Device::openURL(kCommunityPage); }},
        {"main_top_ad.png", "adButton", "TEXT_MAIN_6", true, 82,
         [this] {
             // Below the daily limit the tap leads to the offer and ends there. At the limit it
             // shows a message for 1.5 seconds and asks the server for the week and attendance
             // data instead.
             if (store()->getAdsDailyCount() < kDailyAdLimit) {
                 showAdOffer();
                 return;
             }
             showMessage("TEXT_MAIN_228", 1.5f);
             server()->onPostWeekInfo();
             server()->onPostAttendance(this);
         }},
        {"main_top_Attendance.png", "attendanceMiddleButton", "TEXT_MAIN_160", true, 114,
         [this] { openPopupOn(C_POPUP_MGR::POPUP_ATTENDANCE, this); }},
        {"main_middle_help.png", "helpButton", "TEXT_MAIN_8", true, 146,
         [this] {
             if (Custom_Pop* p = openPopupOn(C_POPUP_MGR::POPUP_HELP, this)) p->initList(static_cast<NAMEINFO::E_HELP_TYPE>(0));
         }},
        {"main_top_shop.png", "secretShopButton", "TEXT_POP_SECRET_SHOP_1", true, 178,
         [this] {
             // The reset date is requested before the shop is opened; the opening does not wait
             // for the answer here.
             server()->onPostPvpResetDate(this);
             openPopupOn(C_POPUP_MGR::POPUP_SECRET_SHOP, this);
         }},
        {"main_middle_guild.png", "guildButton", "TEXT_MAIN_9", true, 210, [] { GuildOpener::openGuildScreen(); }},
        {"main_middle_package.png", "packageButton", "TEXT_MAIN_7", true, 242, [this] { onPackageButton(); }},
    };
    for (const Entry& e : entries) {
        C_Button* b = makeButton(e.frame, e.name);
        b->setPosition(Vec2(e.rightColumn ? right : left, top - e.row));
        middleLayer->addChild(b);
        middleButtons.emplace_back(e.name, b);
        // Held as a string so that the comparisons below compare text; two plain character
        // pointers would compare addresses.
        const std::string name = e.name;
        // The ad button starts without touch and at 150 of 255 opacity. Nothing in this method
        // enables it, so it stays that way until other code changes it through the member.
        if (name == "adButton") {
            adButton = b;
            b->setTouchEnabled(false);
            b->setOpacity(150);
        }
        const Size s = b->getContentSize();
        Label* l = caption(dm->getTextData(e.captionKey), 3, 3, Vec2(s.width / 2, s.height / 2 - 10));
        // Under language type 3 these two captions are squeezed in width only, to 0.6 and 0.5, so
        // their height still matches the other buttons.
        if (dm->getLangType() == 3 && name == "mailButton") l->setScaleX(0.6f);
        if (dm->getLangType() == 3 && name == "secretShopButton") l->setScaleX(0.5f);
        b->addChild(l);
        onKind(b, ui::TouchEventType::ENDED, e.act);
        // Registers the button with the store, from where the mail handler above fetches it to
        // clear the notice mark. The quest button is registered likewise but is also kept in a
        // member.
        if (name == "mailButton") dm->setPostBtnPointer(b);
        if (name == "questMiddleButton") {
            questMiddleButton = b;
            dm->setQuestBtnPointer(b);
        }
        // Shown from level 15 upwards. A hidden button is still listed in middleButtons.
        if (name == "communityButton") b->setVisible(dm->getLevel(hero) > 14);
        if (name == "adButton") {
            // Starts with the current cool-down value as a time; keeping the label in a member
            // lets the countdown change its text without searching for it.
            adCountLabel = caption(C_STATIC_CLASS::init()->intToTimeFormat(adCoolDown), 2, 2,
                                   Vec2(s.width / 2, s.height / 2));
            adCountLabel->setName("adCountLabel");
            b->addChild(adCountLabel);
        }
        if (name == "packageButton") {
            packageButton = b;
            // One pulse takes 0.05 seconds up to 1.1 and 0.05 back, then rests for 3 seconds, so
            // it repeats every 3.1 seconds for as long as the button exists.
            b->runAction(RepeatForever::create(
                Sequence::create(ScaleTo::create(0.05f, 1.1f), ScaleTo::create(0.05f, 1.0f), DelayTime::create(3.0f))));
            if (!dm->getIsBatterySaving()) {
                if (ParticleSystem* p = ParticleSystem::create("images/effects/particle/particle_white.plist")) {
                    p->setScale(0.1f);
                    // A duration of -1 means emission without end, so the automatic removal set
                    // next does not happen while the emitter runs. In battery saving mode no
                    // emitter is made at all.
                    p->setDuration(-1);
                    p->setAutoRemoveOnFinish(true);
                    p->setPosition(s.width / 2, s.height / 2);
                    b->addChild(p, INT_MAX);
                }
            }
            // Starts hidden although its pulse is already running; it appears only when other code
            // makes it visible through the packageButton member.
            b->setVisible(false);
        }
    }
    // Mode 2 adds one more button under the right column: the last row is 242, and one step of 32
    // gives 274. It stands outside the table because it has no caption.
    if (dm->getGameMode() == 2) {
        C_Button* upload = makeButton("main_middle_help.png", "uploadButton");
        upload->setPosition(Vec2(right, top - 274));
        middleLayer->addChild(upload);
        middleButtons.emplace_back("uploadButton", upload);
        onKind(upload, ui::TouchEventType::ENDED, [this] { server()->onPostUserDataUpdate(this); });
    }
    middleLayer->setVisible(false);
}

// ------------------------------------------------------------------------------------ ability panel

std::string MainScene::statText(int cell, double value, double second) {
    // Power is grouped in threes; attack shows its range; the chances and resistances one decimal.
    static const char* kFormats[15] = {"",     "%.0f",   "%.0f",   "%.0f", "", "%.0f", "%.0f",  "%.1f%%",
                                       "%.1f%%", "%.0f", "%.0f", "%.1f", "%.1f", "%.1f%%", "%.1f%%"};
    // Cell 0 never reaches the format table, and neither does cell 4, the only one that uses the
    // second value.
    if (cell == 0) return C_STATIC_CLASS::grouped(value);
    char text[64];
    // Examples: cell 4 with 120 and 180 gives "120 ~ 180", cell 7 with 12.34 gives "12.3%", cell 1
    // with 350 gives "350". A cell outside 0 to 14 gives an empty string, and the bounds test
    // keeps it from indexing past the table.
    if (cell == 4) std::snprintf(text, sizeof text, "%.0f ~ %.0f", value, second);
    else if (cell > 0 && cell < 15) std::snprintf(text, sizeof text, kFormats[cell], value);
    else return {};
    return text;
}

// Pads to two digits and no further: stage 7 becomes "- 07 -", stage 123 becomes "- 123 -".
std::string MainScene::endlessText(int stage) {
    char text[32];
    std::snprintf(text, sizeof text, "- %02d -", stage);
    return text;
}

// A long number is squeezed to stay inside its short bar. The limit is exclusive: exactly
// 10,000,000 keeps 0.9, and 10,000,001 gets 0.75.
float MainScene::powerScaleX(double attackPower) { return attackPower > 10000000 ? 0.75f : 0.9f; }

void MainScene::onArenaButton() { C_COMPETITION_ENTRY::openArena(this); }

// Builds the stat layer and, unlike the middle menus, leaves the layer itself visible. The boss
// and arena buttons, the panel and the gauge are each hidden instead, so they can be revealed one
// by one.
void MainScene::setUiMiddle2() {
    C_DATA_MANAGER* dm = store();
    const int hero = dm->getCharacterType();
    const C_FONT_SIX scales = dm->getFontScaleX();
    statLayer = Layer::create();
    statLayer->setName("statLayer");
    addChild(statLayer);
    // The pointers in this list belong to the layer built before, so they are dropped before new
    // buttons are added.
    statButtons.clear();
    const float cx = visibleOrigin.x + visibleSize.width / 2;

    C_Button* boss = makeButton("main_middle_tower.png", "bossButton");
    C_Button* arena = makeButton("main_middle_pvp.png", "arenaMiddleButton");
    // Both buttons share one set-up and differ by the side of the centre they stand on, their
    // caption key, and the dimmer caption of the arena button.
    for (auto [b, dx, key] : {std::tuple{boss, -88.0f, "TEXT_MAIN_11"}, std::tuple{arena, 88.0f, "TEXT_MAIN_12"}}) {
        b->setVisible(false);
        b->setPosition(Vec2(cx + dx, visibleOrigin.y + 180));
        statLayer->addChild(b);
        const Size s = b->getContentSize();
        Label* l = caption(dm->getTextData(key), 3, 3, Vec2(s.width / 2, s.height / 2 - 2));
        if (b == arena) l->setOpacity(180);
        b->addChild(l);
        statButtons.emplace_back(b->getName(), b);
    }
    onKind(boss, ui::TouchEventType::ENDED, [this] {
        // The boss list's own opener sends the week and reset-date requests and registers it as
        // the popup waiting for a server check; its results come back here.
        if (PopupBoss* list = PopupBoss::open(this, 0))
            list->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    });
    onKind(arena, ui::TouchEventType::ENDED, [this] { onArenaButton(); });

    statPanel = Sprite::createWithSpriteFrameName("main_ab_bg.png");
    statPanel->setName("statPanel");
    statPanel->setVisible(false);
    statPanel->setPosition(cx, visibleOrigin.y + 94);
    statLayer->addChild(statPanel);
    const Size ps = statPanel->getContentSize();

    char buf[64];
    // Takes a getter by member pointer and calls it for the current character type, so no line of
    // the list below can read another character's value.
    auto v = [hero, dm](double (C_DATA_MANAGER::*get)(int) const) { return (dm->*get)(hero); };
    // The order is a contract: index i here, in the cell table and in statText must mean the same
    // stat. Cell 4 holds the minimum attack, and its maximum is fetched in the loop. A new or
    // moved stat has to change in all three places.
    const double values[15] = {v(&C_DATA_MANAGER::getAttackPower), v(&C_DATA_MANAGER::getWeight), v(&C_DATA_MANAGER::getACC),
                               v(&C_DATA_MANAGER::getDOD),         v(&C_DATA_MANAGER::getATK_Min), v(&C_DATA_MANAGER::getMAGIC),
                               v(&C_DATA_MANAGER::getMagicDEF),    v(&C_DATA_MANAGER::getDIE),    v(&C_DATA_MANAGER::getDIE_DEF),
                               v(&C_DATA_MANAGER::getCRTP),        v(&C_DATA_MANAGER::getCrtDmg), v(&C_DATA_MANAGER::getDEF),
                               v(&C_DATA_MANAGER::getPEN),         v(&C_DATA_MANAGER::getCRTP_DEF),
                               v(&C_DATA_MANAGER::getCrtDmg_DEF)};
    // dx and dy are measured from the centre of the panel; nameKey is the text on the plate and
    // infoKey the explanation shown on touch.
    struct Cell {
        float dx, dy;
        const char* icon;
        const char* nameKey;
        const char* infoKey;
    };
    // Four rows at 25, 8, -9 and -26. Cell 4 sits at -59, midway between the columns at -88 and
    // -30, because its long bar covers both. Index order is not always screen order: 11 stands to
    // the right of 12. Cell 0 has no icon, and the loop must not try to make one for it.
    static const Cell cells[15] = {
        {-88, 25, nullptr, "TEXT_MAIN_288", "TEXT_MAIN_292"},
        {-30, 25, "main_ab_weight.png", "TEXT_MAIN_22", "TEXT_MAIN_33"},
        {34, 25, "main_ab_accuracy.png", "TEXT_MAIN_20", "TEXT_MAIN_31"},
        {92, 25, "main_ab_evasion.png", "TEXT_MAIN_21", "TEXT_MAIN_32"},
        {-59, 8, "main_ab_atk.png", "TEXT_MAIN_19", "TEXT_MAIN_30"},
        {34, 8, "main_ab_magic.png", "TEXT_MAIN_24", "TEXT_MAIN_35"},
        {92, 8, "main_ab_resistance.png", "TEXT_MAIN_25", "TEXT_MAIN_36"},
        {-88, -9, "main_ab_death.png", "TEXT_MAIN_23", "TEXT_MAIN_34"},
        {-30, -9, "main_ab_die_def.png", "TEXT_MAIN_285", "TEXT_MAIN_289"},
        {34, -9, "main_ab_critical.png", "TEXT_MAIN_28", "TEXT_MAIN_39"},
        {92, -9, "main_ab_critical_damage.png", "TEXT_MAIN_29", "TEXT_MAIN_40"},
        {-30, -26, "main_ab_def.png", "TEXT_MAIN_26", "TEXT_MAIN_37"},
        {-88, -26, "main_ab_penetration.png", "TEXT_MAIN_27", "TEXT_MAIN_38"},
        {34, -26, "main_ab_crt_def.png", "TEXT_MAIN_286", "TEXT_MAIN_290"},
        {92, -26, "main_ab_crtdmg_def.png", "TEXT_MAIN_287", "TEXT_MAIN_291"},
    };
    // Shows the explanation 150 units below the centre of the scene, whichever cell was touched.
    // The text is looked up at the time of the touch.
    auto info = [this](const char* key) {
        C_DATA_MANAGER* d = store();
        d->setSimplePopup(this, Vec2(getContentSize().width / 2, getContentSize().height / 2 - 150), 200, 40,
                          d->getTextData(key), 1.0f, 8, 0);
    };
    for (int i = 0; i < 15; ++i) {
        const Cell& c = cells[i];
        const bool power = i == 0, longBar = i == 4;
        Sprite* bar = Sprite::createWithSpriteFrameName(longBar ? "main_ab_long.png" : "main_ab_short.png");
        bar->setPosition(ps.width / 2 + c.dx, ps.height / 2 + c.dy);
        statPanel->addChild(bar);
        const Size bs = bar->getContentSize();
        C_Button* plate = makeButton("main_ab_state_bg.png", "statPlate");
        plate->setScale(0.8f);
        plate->setPosition(Vec2(8, bs.height / 2));
        // Plate and icon occupy the same spot on the bar, so only one of them is shown at a time:
        // at first the icon, except in cell 0, where the plate is all there is.
        plate->setVisible(power);
        bar->addChild(plate);
        const Size pls = plate->getContentSize();
        Label* name = caption(dm->getTextData(c.nameKey), 1, 1, Vec2(pls.width / 2, pls.height / 2));
        plate->addChild(name);
        statPlates[static_cast<size_t>(i)] = plate;
        C_Button* icon = nullptr;
        if (!power) {
            icon = makeButton(c.icon, "statIcon");
            icon->setScale(0.8f);
            icon->setPosition(Vec2(8, bs.height / 2));
            bar->addChild(icon);
            // Entry 0 is not written here, as the power cell has no icon; code that walks
            // statIcons has to allow for that.
            statIcons[static_cast<size_t>(i)] = icon;
        }
        // Only the long bar passes a second number, the maximum attack; for the other cells the 0
        // is ignored by statText.
        Label* value = C_TOAST_PARTS::makeLabel(statText(i, values[i], longBar ? dm->getATK_Max(hero) : 0), 2, 0, 0);
        value->setTextColor(Color4B(255, 255, 255, 255));
        value->setScaleX(1.0f);
        if (power) {
            value->setAnchorPoint(Vec2(0.5f, 0.5f));
            value->setPosition(bs.width / 2 + 5, bs.height / 2 - 1);
            value->setScaleX(scales[2]);
            value->setScaleX(powerScaleX(values[0]));
        } else if (longBar) {
            value->setPosition(bs.width / 2 + 8, bs.height / 2 - 1);
        } else {
            // Anchored at the right edge, so numbers of different length end at the same point and
            // grow to the left.
            value->setAnchorPoint(Vec2(1, 0.5f));
            value->setPosition(bs.width / 2 + 20, bs.height / 2 - 1);
        }
        bar->addChild(value);
        statValues[static_cast<size_t>(i)] = value;
        const std::string infoKey = c.infoKey;
        if (power) {
            onKind(plate, ui::TouchEventType::BEGAN, [info, infoKey] { info(infoKey.c_str()); });
            // Leaves before the two listeners below, which use the icon without a check and would
            // have none in this cell.
            continue;
        }
        // A touch swaps icon for plate and the listener below swaps them back; both show the
        // explanation. The visibility tests ignore a touch that arrives at the one currently
        // hidden. The captured pointers are children of the same bar, so they go away together
        // with their listeners.
        onKind(icon, ui::TouchEventType::BEGAN, [icon, plate, info, infoKey] {
            if (!icon->isVisible()) return;
            icon->setVisible(false);
            plate->setVisible(true);
            info(infoKey.c_str());
        });
        onKind(plate, ui::TouchEventType::BEGAN, [icon, plate, info, infoKey] {
            if (!plate->isVisible()) return;
            icon->setVisible(true);
            plate->setVisible(false);
            info(infoKey.c_str());
        });
    }

    Sprite* gauge = Sprite::createWithSpriteFrameName("main_gage_bg.png");
    gauge->setName("mpGauge");
    // The MP bar, its label and the start button are all children of this sprite, so hiding or
    // showing it takes them all along.
    gauge->setVisible(false);
    gauge->setPosition(cx, visibleOrigin.y + 148);
    statLayer->addChild(gauge);
    const Size gs = gauge->getContentSize();
    Sprite* mpBack = Sprite::createWithSpriteFrameName("main_gage_mp_bg.png");
    mpBack->setPosition(gs.width / 2 + 70, gs.height / 2);
    gauge->addChild(mpBack);
    const Size ms = mpBack->getContentSize();
    mpBar = ProgressTimer::create(Sprite::createWithSpriteFrameName("main_gage_mp.png"));
    mpBar->setType(ProgressTimer::Type::BAR);
    // The midpoint is at the right edge here, so a lower percentage leaves the right part standing
    // and empties the bar from the left.
    mpBar->setMidpoint(Vec2(1, 0.5f));
    mpBar->setBarChangeRate(Vec2(1, 0));
    mpBar->setPercentage(100);
    mpBar->setPosition(ms.width / 2, ms.height / 2);
    mpBack->addChild(mpBar);
    // Current and full amount come from the same getter, so the gauge is built full: 350 reads
    // "350/350", matching the 100 percent above.
    std::snprintf(buf, sizeof buf, "%.0f/%.0f", dm->getMp(hero), dm->getMp(hero));
    mpLabel = C_TOAST_PARTS::makeLabel(buf, 2, 0, 0);
    mpLabel->setTextColor(Color4B(255, 255, 255, 255));
    mpLabel->setAnchorPoint(Vec2(1, 0.5f));
    mpLabel->setPosition(ms.width - 14, ms.height / 2 - 1);
    mpBack->addChild(mpLabel);

    Sprite* decor = Sprite::createWithSpriteFrameName("main_start_decor.png");
    decor->setPosition(gs.width / 2, gs.height / 2);
    decor->setVisible(false);
    decor->setScale(0.6f);
    decor->setOpacity(155);
    gauge->addChild(decor);

    C_Button* start = makeButton("main_start_btn.png", "startButton");
    start->setScale(0.5f);
    // Placed in the gauge's coordinates. The 0.5 scale also halves the captions and particles
    // added to the button below, so their offsets are in unscaled button units.
    start->setPosition(Vec2(gs.width / 2, gs.height / 2 + 6));
    gauge->addChild(start);
    statButtons.emplace_back("startButton", start);
    const Size ss = start->getContentSize();
    start->addChild(caption(dm->getTextData("TEXT_MAIN_94"), 4, 4, Vec2(ss.width / 2, ss.height / 2 - 20)));
    endlessLabel = caption(endlessText(dm->getStageInfinityNum()), 5, 5, Vec2(ss.width / 2, ss.height / 2 - 38));
    // Kept in a member and named, so the stage number can be changed later with endlessText
    // without rebuilding the button.
    endlessLabel->setName("endlessLabel");
    start->addChild(endlessLabel);
    // The endless effect on the start button is decoration only and is left out in battery saving
    // mode; the button works the same without it.
    if (!dm->getIsBatterySaving()) {
        if (ParticleSystem* p = ParticleSystem::create("images/effects/level_up.plist")) {
            p->setScale(0.4f);
            p->setDuration(-1);
            p->setSpeed(0.1f);
            p->setAutoRemoveOnFinish(true);
            p->setPosition(ss.width / 2, ss.height / 2);
            start->addChild(p);
        }
    }
    onKind(start, ui::TouchEventType::ENDED, [this] {
        // A refusal ends the tap with a one second message, before any request is sent and before
        // the popup is opened.
        if (!store()->isBattleOk()) {
            showMessage("TEXT_MAIN_41", 1.0f);
            return;
        }
        server()->onHttpPost();
        // The popup may not be created, and then no callback is set. When it is, its result comes
        // back to popCallback_Ok, the same place the boss list reports to.
        if (Custom_Pop* popup = openPopupOn(C_POPUP_MGR::POPUP_INFINITY, this))
            popup->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    });

    // In mode 2 a half-transparent red mark is put 25 units in from the right edge and 35 down
    // from the top. It hangs on the stat layer, so it moves and fades with it.
    if (dm->getGameMode() == 2) {
        Label* mark = caption("TEST_MODE", 2, 2,
                              Vec2(visibleOrigin.x + visibleSize.width - 25, visibleOrigin.y + visibleSize.height - 35));
        mark->setTextColor(Color4B(255, 0, 0, 255));
        mark->setOpacity(150);
        mark->setName("testModeMark");
        statLayer->addChild(mark);
    }
}
