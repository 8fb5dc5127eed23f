// The hub's top bar: currencies with their shop buttons, the energy recharge and its countdown,
// the hero's profile, the side buttons, the hidden chat window and the guide-quest box.
#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/C_JSON_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/actions/Actions.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "screens/quests/C_Quest_Tutorial_Slot.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_TOAST_PARTS.h"
#include "ui/Custom_Pop.h"
#include "ui/PopupOpen.h"

using namespace eng;

namespace {
// Builds the hub's top bar once on topLayer and then keeps it running. setTopUI places each part
// relative to the layer's width and height and stores it in a field, so that later updates can
// reach it. Energy is handled by energyClock, which is given its label during the setup and is
// then ticked once a second through updateTime. The chat window and the guide-quest box are built
// along with the bar; afterwards their buttons only show or move them, except that a freed chat
// window is built anew.
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// White text with a thin black outline, centred on its position. The slot is handed to makeLabel
// twice, as its second and its last argument. Labels that should grow to the right, such as the
// names, get a left anchor from the caller.
Label* barLabel(const std::string& text, int slot, const Vec2& at) {
    Label* l = C_TOAST_PARTS::makeLabel(text, slot, 0, slot);
    l->setAnchorPoint(Vec2(0.5f, 0.5f));
    l->setPosition(at);
    l->setTextColor(Color4B(255, 255, 255, 255));
    l->enableOutline(Color4B(0, 0, 0, 255), 1);
    return l;
}

// The frame has to be loaded beforehand, since the sprite is positioned at once.
Sprite* frameSprite(const std::string& frame, const Vec2& at) {
    Sprite* s = Sprite::createWithSpriteFrameName(frame);
    s->setPosition(at);
    return s;
}
}  // namespace

// When the frame yields no button, an empty one takes its place, so callers can attach listeners
// and labels without a check of their own.
C_Button* LOBBY_SCENE_01::makeButton(const char* frame, const char* name) {
    C_Button* b = C_Button::create(frame, "", "", ui::TextureResType::PLIST);
    if (!b) b = C_Button::create();
    b->setName(name);
    return b;
}

void LOBBY_SCENE_01::setTopUI() {
    C_DATA_MANAGER* dm = store();
    if (dm->getGameMode() == 2) setDevPanel();

    // Created before everything else on the bar, because the parts below are its children and take
    // their places from its size. With W = 480 and H = 320 the settings button lands at (460,
    // 305).
    topLayer = Layer::create();
    topLayer->setName("topLayer");
    addChild(topLayer);
    const float W = topLayer->getContentSize().width, H = topLayer->getContentSize().height;

    currencyBar.build(topLayer);
    goldLabel = currencyBar.goldLabel;
    diaLabel = currencyBar.diaLabel;
    // The bar must be built by now: the countdown label becomes a child of its energy box and is
    // placed by that box's width.
    Sprite* energyBox = currencyBar.energyBox;
    // The second slot: the countdown reads on the window beside the energy count.
    energyTimeLabel = barLabel("", 2, Vec2(energyBox->getContentSize().width / 2 - 22, 5));
    energyTimeLabel->setName("energyTimeLabel");
    energyBox->addChild(energyTimeLabel, INT_MAX);
    // The clock needs both the bar and the label before the first check and tick that follow.
    energyClock.attach(&currencyBar, energyTimeLabel);
    checkChargeTime();
    // Fills the countdown at once; the scheduled call would leave it empty for the first second.
    updateTime(0);
    schedule(&LOBBY_SCENE_01::updateTime, 1.0f);
    currencyBar.refreshGold();

    settingsButton = makeButton("03_Lobby_setting.png", "settingsButton");
    settingsButton->setPosition(Vec2(W - 20, H - 15));
    topLayer->addChild(settingsButton);
    settingsButton->addTouchEventListener([this](Ref*, ui::TouchEventType type) {
        // The listener hears every phase of a touch; acting on ENDED alone opens the popup once
        // per tap, on release.
        if (type == ui::TouchEventType::ENDED) openPopupOn(C_POPUP_MGR::POPUP_OPTION, this);
    });

    // Profile block, by the hero in use.
    const int hero = dm->getCharacterType();
    // Hero 1 gets the archer pictures, any other number the warrior's.
    const bool archer = hero == 1;
    profileImage = frameSprite(archer ? "character_archer_profile_lobby.png" : "character_profile_lobby.png",
                               Vec2(73, H - 29));
    topLayer->addChild(profileImage);
    char frame[40];
    // The number is padded to two digits: archer with item 7 gives archer_07.png, warrior with
    // item 12 gives warrior_12.png.
    std::snprintf(frame, sizeof frame, archer ? "archer_%02d.png" : "warrior_%02d.png", dm->getEquipItemNum(hero, 1));
    profileWeaponImage = frameSprite(frame, Vec2(35, H - 29));
    profileWeaponImage->setScale(1.0f);
    topLayer->addChild(profileWeaponImage);
    expBar = ProgressTimer::create(Sprite::createWithSpriteFrameName("character_profile_exp.png"));
    expBar->setName("expBar");
    expBar->setType(ProgressTimer::Type::BAR);
    // The midpoint at the left edge and a change rate of (1, 0) make the bar grow from left to
    // right at full height: at 25 percent its left quarter shows.
    expBar->setMidpoint(Vec2(0, 0.5f));
    expBar->setBarChangeRate(Vec2(1, 0));
    expBar->setPercentage(0);
    expBar->setPosition(98, H - 28);
    topLayer->addChild(expBar);
    char text[64];
    // Two decimals and a percent sign: 12.346 reads 12.35%.
    std::snprintf(text, sizeof text, "%.2f%%", dm->getExpPercent(hero));
    expLabel = barLabel(text, 1, Vec2(100, H - 29));
    topLayer->addChild(expLabel);
    profileLevelFrame = frameSprite("character_profile_level.png", Vec2(73, H - 29));
    topLayer->addChild(profileLevelFrame);
    // Added after the weapon and the bar, so that it is drawn over them.
    profileOverlayImage = frameSprite(archer ? "character_archer_profile_acc_.png" : "character_profile_acc.png",
                                      Vec2(73, H - 29));
    topLayer->addChild(profileOverlayImage);
    // The buffer can be used again because barLabel took the earlier text as a string of its own.
    std::snprintf(text, sizeof text, "Lv.%d", dm->getLevel(hero));
    levelLabel = barLabel(text, 1, Vec2(15, H - 10));
    levelLabel->setTextColor(Color4B(255, 200, 0, 255));
    levelLabel->setAlignment(TextHAlignment::CENTER);
    topLayer->addChild(levelLabel);
    nameLabel = barLabel(dm->getUserName(), 2, Vec2(76, H - 15));
    nameLabel->setName("nameLabel");
    nameLabel->setAnchorPoint(Vec2(0, 0.5f));
    topLayer->addChild(nameLabel);
    const std::string guild = dm->getGuildName();
    guildLabel = barLabel(guild, 1, Vec2(87, H - 8));
    guildLabel->setAnchorPoint(Vec2(0, 0.5f));
    // An empty name or the name Default counts as no guild. The label is still created, only
    // hidden, because the guild mark hangs on it.
    guildLabel->setVisible(!guild.empty() && guild != "Default");
    topLayer->addChild(guildLabel);
    if (dm->getGuildMarkNum() == 0) {
        // With mark 0 a hidden sprite is made from a frame the bar uses anyway, so guildMarkImage
        // is set in both cases and the lines below need no check.
        guildMarkImage = Sprite::createWithSpriteFrameName("03_Lobby_attend.png");
        guildMarkImage->setVisible(false);
    } else {
        // Padded to three digits: mark 7 gives guildmark_007.png.
        std::snprintf(frame, sizeof frame, "guildmark_%03d.png", dm->getGuildMarkNum());
        guildMarkImage = Sprite::createWithSpriteFrameName(frame);
    }
    guildMarkImage->setScale(0.4f);
    guildMarkImage->setPosition(-7, guildLabel->getContentSize().height / 2);
    // As a child of the label the mark moves and hides with it; its x of -7 puts it just left of
    // the name.
    guildLabel->addChild(guildMarkImage);

    passButton = makeButton("03_town_pass.png", "passButton");
    passButton->setPosition(Vec2(66, H - 43));
    // Captures nothing: the shop opens on the main scene layer, looked up at the moment of the
    // tap, while the other popup buttons here open theirs on the hub.
    passButton->addTouchEventListener([](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::ENDED)
            openPopupOn(C_POPUP_MGR::POPUP_SHOP, store()->getMainSceneLayer(), 0);
    });
    topLayer->addChild(passButton, INT_MAX);
    passLabel = barLabel(dm->getTextData("TEXT_PASS"), 1,
                         Vec2(passButton->getContentSize().width / 2, passButton->getContentSize().height / 2 - 5));
    passButton->addChild(passLabel);
    attendanceButton = makeButton("03_Lobby_attend.png", "attendanceButton");
    attendanceButton->setPosition(Vec2(86, H - 43));
    attendanceButton->addTouchEventListener([this](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::ENDED) openPopupOn(C_POPUP_MGR::POPUP_ATTENDANCE, this);
    });
    topLayer->addChild(attendanceButton, INT_MAX);
    mailButton = makeButton("03_Lobby_mail.png", "mailButton");
    mailButton->setPosition(Vec2(106, H - 43));
    mailButton->addTouchEventListener([this](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::ENDED) openPopupOn(C_POPUP_MGR::POPUP_POST, this, 0);
    });
    topLayer->addChild(mailButton, INT_MAX);

    buildChatPopup();
    chatButton = makeButton("03_Lobby_chat.png", "chatButton");
    chatButton->setPosition(Vec2(126, H - 43));
    chatButton->addTouchEventListener([this](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::ENDED) onChatButton();
    });
    topLayer->addChild(chatButton, INT_MAX);

    vipButton = makeButton("03_Lobby_VIP.png", "vipButton");
    vipButton->setPosition(Vec2(W / 2 - 50, -26));
    vipButton->addTouchEventListener([this](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::ENDED) openPopupOn(C_POPUP_MGR::POPUP_TICKET, this);
    });
    topLayer->addChild(vipButton);
    const int days = dm->getGoldticketRemainingDays();
    vipLabel = barLabel(C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_TICKET_10"), {days}), 1,
                        Vec2(vipButton->getContentSize().width / 2, vipButton->getContentSize().height / 2 - 5));
    vipLabel->setAlignment(TextHAlignment::CENTER);
    vipButton->addChild(vipLabel);
    // Shown only while at least one day remains. At 0 the button and its label exist but stay
    // hidden.
    vipButton->setVisible(days > 0);

    questGuideSlot = C_Quest_Tutorial_Slot::create();
    questGuideSlot->setSlot(dm->getQuest_Tutorial_AchieveNum());
    // The resting place of the box. slideGuide moves it back to the same W - 50, H - 90, so a
    // change here must be made there too.
    questGuideSlot->setPosition(W - 50, H - 90);
    topLayer->addChild(questGuideSlot, INT_MAX);
    Node* panel = questGuideSlot->getSlot();
    const float ph = panel->getContentSize().height;
    // Both arrows use one picture at one spot on the panel, so they move along with the box.
    questSlideOutButton = makeButton("12_map_right.png", "questSlideOutButton");
    questSlideOutButton->setScale(0.5f);
    questSlideOutButton->setPosition(Vec2(-48, ph / 2));
    questSlideOutButton->addTouchEventListener([this](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::ENDED) onGuideSlideOut();
    });
    panel->addChild(questSlideOutButton);
    questSlideInButton = makeButton("12_map_right.png", "questSlideInButton");
    questSlideInButton->setScale(0.5f);
    // Half a turn makes the same picture point the other way.
    questSlideInButton->setRotation(180);
    questSlideInButton->setPosition(Vec2(-48, ph / 2));
    questSlideInButton->addTouchEventListener([this](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::ENDED) onGuideSlideIn();
    });
    // The box starts in view, so only the arrow that sends it out is active. slideGuide swaps the
    // two from here on.
    questSlideInButton->setVisible(false);
    questSlideInButton->setTouchEnabled(false);
    panel->addChild(questSlideInButton);
}

// The chat window is built once and kept open but hidden: it counts on the popup stack. A closing
// of every popup (a battle's start, the back road) frees it, and the popup manager forgets it
// then: the hub's pointer is only trusted while the manager still names the same window, and the
// next chat button builds it again.
void LOBBY_SCENE_01::buildChatPopup() {
    // Stays null when the manager makes no window, and onChatButton then does nothing.
    chatPopup = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_CHATTING);
    if (!chatPopup) return;
    chatPopup->showPopup(this);
    // Hiding alone is not enough: touches and keys are switched off as well, so that the unseen
    // window cannot take them from the hub. onChatButton turns all three back on.
    chatPopup->setVisible(false);
    chatPopup->setTouchEnabled(false);
    chatPopup->setKeyboardEnabled(false);
}

void LOBBY_SCENE_01::onChatButton() {
    // The stored pointer is only compared here, not followed, because the window it names may
    // already be freed.
    if (chatPopup != C_POPUP_MGR::init()->getChattingPopup()) buildChatPopup();
    if (!chatPopup) return;
    // Updated before it is shown, so the window does not appear with its old content.
    chatPopup->setUpdate();
    chatPopup->setVisible(true);
    chatPopup->setTouchEnabled(true);
    chatPopup->setKeyboardEnabled(true);
}

void LOBBY_SCENE_01::onGuideSlideOut() { slideGuide(true); }

void LOBBY_SCENE_01::onGuideSlideIn() { slideGuide(false); }

// Moves the guide box out past the right edge or back to its resting place, and swaps the arrows
// at the start of the move rather than at its end.
void LOBBY_SCENE_01::slideGuide(bool out) {
    const float W = topLayer->getContentSize().width, H = topLayer->getContentSize().height;
    // Only the arrow that moves the box back is shown and takes touches.
    questSlideInButton->setTouchEnabled(out);
    questSlideInButton->setVisible(out);
    questSlideOutButton->setTouchEnabled(!out);
    questSlideOutButton->setVisible(!out);
    // EaseIn with rate 3 starts slowly and speeds up. The way is 98 wide, from W - 50 to W + 48;
    // after half of the 0.3 seconds only 0.5 cubed, or 12.5 percent, is covered, about 12.
    questGuideSlot->runAction(EaseIn::create(MoveTo::create(0.3f, Vec2(out ? W + 48 : W - 50, H - 90)), 3.0f));
}

// ------------------------------------------------------------------------------------ energy

void LOBBY_SCENE_01::checkChargeTime() { energyClock.check(); }

// The elapsed time is ignored, so the direct call with 0 from setTopUI does the same as a
// scheduled one.
void LOBBY_SCENE_01::updateTime(float) { energyClock.tick(); }
