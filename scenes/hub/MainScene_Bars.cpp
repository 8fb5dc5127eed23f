// The second hub's top bar (currencies, energy countdown, profile, name, guild, small buttons,
// chat window, gold ticket) and its bottom menu of fourteen buttons.
#include <climits>
#include <cstdio>

#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "scenes/hub/Episode_Scene.h"
#include "scenes/hub/MainScene.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"
#include "ui/C_TOAST_PARTS.h"
#include "ui/Custom_Pop.h"
#include "ui/PopupOpen.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// White text is the default here; callers that want another colour, such as the level and episode
// labels, set it on the returned label afterwards. The position is in the parent's own
// coordinates, and the caller still has to attach the label.
Label* barLabel(const std::string& text, int size, int scale, const Vec2& anchor, const Vec2& at, bool outline) {
    Label* l = C_TOAST_PARTS::makeLabel(text, size, 0, scale);
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    l->setTextColor(Color4B(255, 255, 255, 255));
    if (outline) l->enableOutline(Color4B(0, 0, 0, 255), 1);
    return l;
}

// Acts only when a touch on the button ends.
void onEnded(C_Button* b, std::function<void()> act) {
    // The action is copied into the listener, so a temporary lambda may be passed in and lives as
    // long as the listener does. Began, moved and cancelled touches fall through without effect.
    b->addTouchEventListener([act](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::ENDED) act();
    });
}

// The layer is asked from the store at each call and not kept, so a tap handler that calls this
// gets the layer registered at the time of the tap.
Node* mainLayer() { return store()->getMainSceneLayer(); }
}  // namespace

// The picture is looked up as a sprite frame by name, not as a loose file. When that yields no
// button, one without a picture takes its place, so callers go on to name, place and attach the
// result without a check of their own.
C_Button* MainScene::makeButton(const char* frame, const char* name) {
    C_Button* b = C_Button::create(frame, "", "", ui::TextureResType::PLIST);
    if (!b) b = C_Button::create();
    b->setName(name);
    return b;
}

// When the manager has no slot to give, the message is dropped silently. The toast goes onto the
// registered main layer rather than onto this object.
void MainScene::toast(const std::string& text) {
    if (C_SimplePop_Slot* slot = C_SIMPLEPOP_MGR::init()->createSlot()) slot->setSlot(mainLayer(), "", text, 0, 1, 0, 0);
}

// Callable at any time: before the label is built it does nothing. The room is measured from the
// label's left edge to one unit before the button's left edge, and both are children of the top
// layer, so the coordinates compare directly. With the label at x 83 and the button's edge at 127,
// the room is 127 - 1 - 83 = 43. A hidden or absent button gives a width no name will reach.
void MainScene::showUserName() {
    if (!userNameLabel) return;
    userNameLabel->setString(store()->getUserName());
    // A long name would run under the rename button beside it; without the button it has room.
    const float room = nameChangeButton && nameChangeButton->isVisible()
                           ? nameChangeButton->getBoundingBox().getMinX() - 1 - userNameLabel->getPositionX()
                           : 1e6f;
    // The scale recorded when the label was made is handed in, so a second fit need not start from
    // a width already narrowed for an earlier, longer name.
    C_SCREEN_PARTS::fitWidth(userNameLabel, room, userNameScaleX);
}

// Each call adds a new top layer, so this is a build step and not a refresh. The order inside
// matters: the currency bar must be built before its energy box is used, the name and rename
// button must both exist before the name is fitted, and the indicators come last because they hang
// on this layer.
void MainScene::setUiTop() {
    C_DATA_MANAGER* dm = store();
    topLayer = Layer::create();
    topLayer->setName("topLayer");
    addChild(topLayer);
    // Most places below are written as a distance down from the top edge, H minus a number, so the
    // bar keeps to the top whatever the layer's height.
    const float W = topLayer->getContentSize().width, H = topLayer->getContentSize().height;

    // The shared currency boxes: their "+" buttons open the shop's gold, energy and diamond pages.
    currencyBar.build(topLayer, C_CURRENCY_BAR::Third::ENERGY, C_CURRENCY_BAR::kSecondHubThirdInset);
    Sprite* energyBox = currencyBar.energyBox;
    // The label is a child of the energy box, so its place is local: centred across the box and 4
    // units below its bottom edge.
    energyTimerLabel = barLabel(C_STATIC_CLASS::init()->intToTimeFormat(energyClock.timeLeft()), 1, 1, Vec2(0.5f, 0.5f),
                                Vec2(energyBox->getContentSize().width / 2, -4), true);
    energyTimerLabel->setName("energyTimerLabel");
    energyBox->addChild(energyTimerLabel);
    currencyBar.refreshGold();

    settingsButton = makeButton("03_Lobby_setting.png", "settingsButton");
    settingsButton->setPosition(Vec2(W - 20, H - 15));
    topLayer->addChild(settingsButton);
    onEnded(settingsButton, [this] { openPopupOn(C_POPUP_MGR::POPUP_OPTION, this); });

    // Only type 1 has a frame of its own here; every other type shares the second picture. The
    // same type number selects whose experience and level are shown further down.
    const int type = dm->getCharacterType();
    profileFrame = Sprite::createWithSpriteFrameName(type == 1 ? "character_archer_profile_lobby.png"
                                                               : "character_profile_lobby.png");
    profileFrame->setName("profileFrame");
    profileFrame->setPosition(33, H - 27);
    // The highest order keeps the portrait in front of the experience bar and labels, which are
    // added later with the default order.
    topLayer->addChild(profileFrame, INT_MAX);
    headImage = Sprite::createWithSpriteFrameName(headFrame("warrior_%02d.png"));
    headImage->setName("headImage");
    headImage->setScale(1.0f);
    headImage->setPosition(profileFrame->getContentSize().width / 2, profileFrame->getContentSize().height / 2);
    profileFrame->addChild(headImage, INT_MAX);

    Sprite* expFrame = Sprite::createWithSpriteFrameName("character_profile_exp.png");
    expFrame->setPosition(91, H - 24);
    topLayer->addChild(expFrame);
    expBar = ProgressTimer::create(Sprite::createWithSpriteFrameName("03_Lobby_expbar_up.png"));
    expBar->setName("expBar");
    expBar->setType(ProgressTimer::Type::BAR);
    // A midpoint at the left edge together with a change rate of 1 across and 0 up makes the bar
    // grow from left to right at full height.
    expBar->setMidpoint(Vec2(0, 0.5f));
    expBar->setBarChangeRate(Vec2(1, 0));
    expBar->setPercentage(100);
    expBar->setPosition(92, H - 24);
    topLayer->addChild(expBar);
    char text[64];
    // The doubled percent sign prints a single one: 12.5 becomes "12.50%". The same buffer is used
    // again for the level, which works because the label has already been made from the text.
    std::snprintf(text, sizeof text, "%.2f%%", dm->getExpPercent(type));
    expLabel = barLabel(text, 2, 0, Vec2(0.5f, 0.5f), Vec2(94, H - 24.5f), false);
    topLayer->addChild(expLabel);

    std::snprintf(text, sizeof text, "Lv.%d", dm->getLevel(type));
    levelLabel = barLabel(text, 3, 3, Vec2(0, 0.5f), Vec2(58, H - 13), true);
    levelLabel->setTextColor(Color4B(255, 200, 0, 255));
    topLayer->addChild(levelLabel);
    userNameLabel = barLabel(dm->getUserName(), 3, 3, Vec2(0, 0.5f), Vec2(83, H - 13), true);
    userNameLabel->setName("userNameLabel");
    // Must be read before the first showUserName, which may narrow the label; taken later, the
    // stored scale would be the narrowed one.
    userNameScaleX = userNameLabel->getScaleX();
    topLayer->addChild(userNameLabel);

    nameChangeButton = makeButton("12_map_step_box02.png", "nameChangeButton");
    nameChangeButton->setPosition(Vec2(137, H - 13));
    nameChangeButton->setScale(0.5f);
    const Size nb = nameChangeButton->getContentSize();
    // The caption is placed in the button's unscaled size and, as a child, is halved along with it
    // by the 0.5 scale.
    nameChangeButton->addChild(
        barLabel(dm->getTextData("TEXT_MAIN_333"), 3, 3, Vec2(0.5f, 0.5f), Vec2(nb.width / 2, nb.height / 2), true));
    topLayer->addChild(nameChangeButton, INT_MAX);
    onEnded(nameChangeButton, [this] { openPopupOn(C_POPUP_MGR::POPUP_CHANGE_NICK_NAME, this); });
    // Visibility has to be settled before showUserName runs, because a visible button is what
    // limits the width of the name.
    nameChangeButton->setVisible(dm->getIsExchangePossibleUserName());
    showUserName();

    const std::string guild = dm->getGuildName();
    guildNameLabel = barLabel(guild, 2, 2, Vec2(0, 0.5f), Vec2(90, H - 8), true);
    guildNameLabel->setName("guildNameLabel");
    // A player outside any guild holds the save's "Default" as its name, shown by no top bar.
    guildNameLabel->setVisible(!guild.empty() && guild != "Default");
    topLayer->addChild(guildNameLabel);
    if (const int mark = dm->getGuildMarkNum()) {
        char frame[40];
        std::snprintf(frame, sizeof frame, "guildmark_%03d.png", mark);
        guildMark = Sprite::createWithSpriteFrameName(frame);
    } else {
        guildMark = Sprite::createWithSpriteFrameName("03_Lobby_attend.png");
        guildMark->setVisible(false);
    }
    guildMark->setName("guildMark");
    guildMark->setScale(0.4f);
    guildMark->setPosition(-7, guildNameLabel->getContentSize().height / 2);
    // As a child of the guild name, the mark moves with it and disappears whenever the name is
    // hidden, whatever its own visibility. Its x of -7 puts it just left of the text.
    guildNameLabel->addChild(guildMark);

    // The table holds the addresses of the button members, so the loop fills in the members
    // themselves. The listeners are attached after the loop because until then those pointers are
    // not set.
    const std::tuple<C_Button**, const char*, const char*, float> small[] = {
        {&vipButton, "03_Lobby_VIP.png", "vipButton", 65},
        {&attendanceButton, "03_Lobby_attend.png", "attendanceButton", 85},
        {&mailButton, "03_Lobby_mail.png", "mailButton", 105},
    };
    for (const auto& [slot, frame, name, x] : small) {
        *slot = makeButton(frame, name);
        (*slot)->setPosition(Vec2(x, H - 38));
        topLayer->addChild(*slot, INT_MAX);
    }
    onEnded(vipButton, [this] { toast(store()->getTextData("TEXT_READY_UPDATE")); });
    onEnded(attendanceButton, [this] { toast("출석보상 준비중"); });
    onEnded(mailButton, [this] { openPopupOn(C_POPUP_MGR::POPUP_POST, this, 0); });

    // The chat window is made once, up front, and kept hidden. The manager may return none, and
    // then the chat button simply does nothing.
    chatWindow = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_CHATTING);
    if (chatWindow) {
        chatWindow->showPopup(this);
        // These three come after showPopup so that they have the last word. Hiding alone is not
        // enough: touch and keyboard are switched off too, so that the unseen window does not take
        // input meant for the hub.
        chatWindow->setVisible(false);
        chatWindow->setTouchEnabled(false);
        chatWindow->setKeyboardEnabled(false);
    }
    chatButton = makeButton("03_Lobby_chat.png", "chatButton");
    chatButton->setPosition(Vec2(125, H - 38));
    topLayer->addChild(chatButton, INT_MAX);
    onEnded(chatButton, [this] {
        // A closing of every popup frees the window: it is trusted only while the manager
        // still names it.
        if (!chatWindow || chatWindow != C_POPUP_MGR::init()->getChattingPopup()) return;
        // The content is updated before the window becomes visible, then the three switches turned
        // off at build time are turned on again.
        chatWindow->setUpdate();
        chatWindow->setVisible(true);
        chatWindow->setTouchEnabled(true);
        chatWindow->setKeyboardEnabled(true);
    });

    ticketButton = makeButton("03_Lobby_VIP.png", "ticketButton");
    ticketButton->setPosition(Vec2(W / 2 - 50, -26));
    topLayer->addChild(ticketButton);
    const int days = dm->getGoldticketRemainingDays();
    const Size tb = ticketButton->getContentSize();
    ticketLabel = barLabel(C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_TICKET_10"), {days}), 1, 1,
                           Vec2(0.5f, 0.5f), Vec2(tb.width / 2, tb.height / 2 - 5), true);
    ticketLabel->setAlignment(TextHAlignment::CENTER);
    ticketButton->addChild(ticketLabel);
    // The button and its label are built even without a ticket, and only shown from one remaining
    // day upwards. The day count is read once, here, so the text does not follow later changes by
    // itself.
    ticketButton->setVisible(days > 0);
    onEnded(ticketButton, [this] { openPopupOn(C_POPUP_MGR::POPUP_TICKET, this); });
    setUiIndicators();
}

// Needs topLayer to exist, since it is used without a check. Both boosts get their icon and label
// even when they are not running, so starting one later takes only a change of visibility and
// text.
void MainScene::setUiIndicators() {
    C_DATA_MANAGER* dm = store();
    const float W = topLayer->getContentSize().width, H = topLayer->getContentSize().height;

    // The boosts beside the small buttons: the potion and its time left, while it runs. The
    // times come from the store first, or the first tick would take a running boost for spent.
    setVipTimeCheck();
    setExpTimeCheck();
    // Carries the addresses of the two members to fill, but plain copies of the running flag and
    // the time left. The table must therefore be made after the two time checks above it, or it
    // would hold old times.
    struct Boost {
        Sprite** icon;
        Label** label;
        const char* frame;
        const char* name;
        float x, scale;
        bool on;
        int left;
    };
    const Boost boosts[] = {
        {&vipIcon, &vipTimeLabel, "vip_potion_01.png", "vip", 150, 0.4f, dm->getIsVip(), vipTimeLeft},
        {&expIcon, &expTimeLabel, "exp_potion_01.png", "exp", 195, 0.3f, dm->getIsExp(), expTimeLeft},
    };
    for (const Boost& b : boosts) {
        Sprite* icon = Sprite::createWithSpriteFrameName(b.frame);
        icon->setName(std::string(b.name) + "Icon");
        icon->setScale(b.scale);
        icon->setPosition(b.x, H - 38);
        icon->setVisible(b.on);
        topLayer->addChild(icon, INT_MAX);
        // The label starts 8 units right of the icon's centre: the icon at 150 has its time at
        // 158, the one at 195 at 203.
        Label* label = barLabel(C_STATIC_CLASS::init()->intToTimeFormat1(b.left), 1, 1, Vec2(0, 0.5f), Vec2(b.x + 8, H - 38), true);
        label->setName(std::string(b.name) + "TimeLabel");
        label->setVisible(b.on);
        topLayer->addChild(label, INT_MAX);
        *b.icon = icon;
        *b.label = label;
    }

    // The soul stones under the top bar, where the reset payout's stones fly to.
    soulStoneIcon = Sprite::createWithSpriteFrameName("stone.png");
    soulStoneIcon->setName("soulStoneIcon");
    soulStoneIcon->setScale(0.6f);
    soulStoneIcon->setPosition(W / 2 + 30, H - 60);
    topLayer->addChild(soulStoneIcon);
    const Size ss = soulStoneIcon->getContentSize();
    soulStoneLabel = barLabel("", 2, 2, Vec2(0, 0.5f), Vec2(ss.width + 3, ss.height / 2), true);
    soulStoneLabel->setName("soulStoneLabel");
    // The icon's 0.6 scale also applies to its children; 1 / 0.6 times 0.6 is 1, so the number is
    // drawn at its normal size. The label's offset of 3 is still in the icon's units and comes out
    // as 1.8 on the layer.
    soulStoneLabel->setScale(1 / 0.6f);
    soulStoneIcon->addChild(soulStoneLabel);
    showSoulStones();

    // The title of the last episode told, under the gold box.
    episodeLabel = barLabel(Episode_Scene::clearedTitle(dm->getEpisodeNum()), 1, 1, Vec2(0.5f, 0.5f),
                            Vec2(W - 84, H - 38), true);
    episodeLabel->setName("episodeLabel");
    episodeLabel->setTextColor(Color4B(255, 180, 0, 255));
    topLayer->addChild(episodeLabel);
}

void MainScene::showSoulStones() {
    // The check lets this be called before the indicators are built. The label is created empty
    // and filled through here, so the text has one format at the start and at each refresh.
    if (soulStoneLabel) soulStoneLabel->setString("x " + C_STATIC_CLASS::grouped(store()->getSoulStone()));
}

// The menu is built from one table, and the position of an entry in it has meaning: the last three
// are drawn as large buttons by index. Inserting or removing an entry means adjusting the
// threshold in the loop as well.
void MainScene::setUiBottom() {
    bottomLayer = Layer::create();
    bottomLayer->setName("bottomLayer");
    addChild(bottomLayer);
    const float W = bottomLayer->getContentSize().width, H = bottomLayer->getContentSize().height;
    // The three large buttons keep to the right edge of the visible area, while the right-hand
    // column is placed by the layer's own width.
    const float right = visibleOrigin.x + visibleSize.width;
    const std::string soon = "정식 출시 이후 이용 가능합니다.";
    const std::string later = "정식 서비스시 오픈예정!";

    struct Entry {
        const char* frame;
        const char* name;
        const char* caption;
        Vec2 at;
        std::function<void()> act;
    };
    // Makes a handler that stores only the popup number and tab. The main layer is looked up when
    // the button is tapped, not while the menu is being built. An entry that names no tab passes
    // -1.
    auto popupOnMain = [](int value, int tab = -1) { return [value, tab] { openPopupOn(value, mainLayer(), tab); }; };
    const Entry entries[] = {
        {"03_Lobby_market.png", "gachaButton", "뽑기", {25, H / 2 + 60}, popupOnMain(C_POPUP_MGR::POPUP_ITEM_GACHA)},
        {"03_Lobby_shop.png", "shopButton", "상점", {25, H / 2 + 20}, popupOnMain(C_POPUP_MGR::POPUP_SHOP, 2)},
        {"03_Lobby_pet.png", "petButton", "팻", {25, H / 2 - 20}, popupOnMain(C_POPUP_MGR::POPUP_PET)},
        {"03_Lobby_ad.png", "adsButton", "광고시청", {W - 25, H / 2 + 60}, [this, soon] { toast(soon); }},
        {"03_Lobby_package.png", "packageShopButton", "패키지", {W - 25, H / 2 + 20}, [this, soon] { toast(soon); }},
        {"03_Lobby_character.png", "characterButton", "캐릭터", {25, 30}, popupOnMain(C_POPUP_MGR::POPUP_CHARACTER)},
        {"03_Lobby_inventory.png", "inventoryButton", "인벤토리", {60, 30}, popupOnMain(C_POPUP_MGR::POPUP_EQUIP)},
        {"03_Lobby_rune.png", "runeButton", "룬", {95, 30}, popupOnMain(C_POPUP_MGR::POPUP_RUNE)},
        {"03_Lobby_card.png", "cardButton", "카드", {130, 30}, popupOnMain(C_POPUP_MGR::POPUP_CARD)},
        {"03_Lobby_workshop.png", "workshopButton", "제작", {165, 30}, popupOnMain(C_POPUP_MGR::POPUP_CRAFT)},
        // The row's next 35-unit step: the workshop keeps its own place.
        {"03_Lobby_quest.png", "questButton", "퀘스트", {200, 30}, popupOnMain(C_POPUP_MGR::POPUP_MISSION)},
        {"03_Lobby_TOWER.png", "towerButton", "타워", {right - 150, 40}, [this, later] { toast(later); }},
        {"03_Lobby_ARENA.png", "arenaButton", "경쟁", {right - 100, 40}, [this, later] { toast(later); }},
        {"03_Lobby_ADVENTURE.png", "adventureButton", "모험", {right - 40, 40}, popupOnMain(C_POPUP_MGR::POPUP_MAP_SELECT)},
    };
    int i = 0;
    for (const Entry& e : entries) {
        C_Button* b = makeButton(e.frame, e.name);
        b->setPosition(e.at);
        bottomLayer->addChild(b);
        // Indexes 0 to 10 are the side columns and the lower row; 11 to 13 are tower, arena and
        // adventure. Large buttons get a bigger caption 25 units below their centre, the others a
        // caption at their bottom edge.
        const bool big = i >= 11;
        if (big) b->setScale(1.0f);
        const Size s = b->getContentSize();
        b->addChild(barLabel(e.caption, big ? 3 : 2, 3, Vec2(0.5f, 0.5f), Vec2(s.width / 2, big ? s.height / 2 - 25 : -1), true),
                    INT_MAX);
        onEnded(b, e.act);
        // The name is stored beside the pointer so that a button can be found again by name.
        bottomButtons.emplace_back(e.name, b);
        if (i == 1) C_SIMPLEPOP_MGR::init();
        ++i;
    }
}
