// The town's top bar: the three currency boxes with their shop shortcuts (the hub's pages) and
// the energy countdown, the settings button, the hero's profile with level, experience, name and
// guild, the pass, attendance, mail and chat buttons, the gold ticket, the guide-quest cell, the
// badges and the tutorial's hand pointers; its amounts are written again every half second.
#include <climits>

#include "core/C_TEXT_FORMAT.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "engine/core/Scene.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "scenes/town/LOBBY_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/quests/C_Quest_Tutorial_Slot.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"
#include "ui/PopupOpen.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// A label in the language's font at size entry `size`, with scale entry `scale` (-1: none).
Label* textLabel(const std::string& text, int size, int scale, const Vec2& at) {
    C_DATA_MANAGER* dm = store();
    Label* l = Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[size]);
    // Squeezes the width alone. The test keeps -1 from being used as an array index; `size` has no
    // such test and must be a valid entry.
    if (scale >= 0) l->setScaleX(dm->getFontScaleX()[scale]);
    l->setAnchorPoint(Vec2(0.5f, 0.5f));
    l->setPosition(at);
    return l;
}

// Falls back to a plain button when the frame gives none, so callers can use the result without a
// null test. The high z-order keeps the button above the ordinary children of its parent.
C_Button* topButton(Node* parent, const char* frame, const Vec2& at, const char* name) {
    C_Button* b = C_Button::create(frame, "", "", ui::TextureResType::PLIST);
    if (!b) b = C_Button::create();
    b->setPosition(at);
    b->setName(name);
    parent->addChild(b, INT_MAX);
    return b;
}
}  // namespace

// Called once from init, after the window size is known and the field exists. It creates the
// widgets that the timers and refresh methods of this file update later, and ends by filling them
// with current values.
void LOBBY_SCENE::setTopUI() {
    C_DATA_MANAGER* dm = store();
    m_pTopLayer = Layer::create();
    m_pTopLayer->setName("top_layer");
    addChild(m_pTopLayer);
    setDevPanel();
    const Size s = m_pTopLayer->getContentSize();
    const float W = s.width, H = s.height;
    // Has to come before the energy box is read, since that is one of the parts it builds.
    m_currencyBar.build(m_pTopLayer);
    Sprite* energyBox = m_currencyBar.energyBox;
    // Centred in the box and then moved 22 units left: in a box 100 wide the label sits at x = 28.
    // The text is empty until the clock writes it.
    m_pEnergyTimeLabel = textLabel("", 1, 1, Vec2(energyBox->getContentSize().width / 2 - 22, 5));
    m_pEnergyTimeLabel->setName("energy_time_label");
    m_pEnergyTimeLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    energyBox->addChild(m_pEnergyTimeLabel, INT_MAX);
    // The clock needs the bar and the label before its first use in the two calls below.
    m_energyClock.attach(&m_currencyBar, m_pEnergyTimeLabel);
    checkChargeTime();
    // Writes the countdown at once, so the label doesn't stay blank for the first second.
    updateTime(0);
    schedule(&LOBBY_SCENE::updateTime, 1.0f);
    m_currencyBar.refreshGold();

    using Phase = ui::TouchEventType;
    // Runs `fn` when a touch ends on the button and ignores the other phases. The listener keeps
    // its own copy of `fn`, so it stays valid after this method returns, and handing back the
    // button lets the call wrap its creation.
    auto onEnded = [](C_Button* b, std::function<void()> fn) {
        b->addTouchEventListener([fn](Ref*, Phase t) {
            if (t == Phase::ENDED) fn();
        });
        return b;
    };
    onEnded(topButton(m_pTopLayer, "03_Lobby_setting.png", Vec2(W - 20, H - 15), "settings_button"),
            [this] { openPopupOn(C_POPUP_MGR::POPUP_OPTION, this); });

    // The profile block of the character in use.
    const int c = dm->getCharacterType();
    // The frame, level and accessory pictures share one position because they are laid over each
    // other to form a single profile block.
    auto picture = [this, H](const std::string& frame) {
        Sprite* p = Sprite::createWithSpriteFrameName(frame);
        p->setPosition(73, H - 29);
        m_pTopLayer->addChild(p);
        return p;
    };
    m_pProfileFrame = picture(c == 1 ? "character_archer_profile_lobby.png" : "character_profile_lobby.png");
    m_pProfileFrame->setName("profile_frame");
    // The equipped item's number picks the face: number 7 gives archer_07.png or warrior_07.png.
    m_pProfileFace = Sprite::createWithSpriteFrameName(
        stringFormat(c == 1 ? "archer_%02d.png" : "warrior_%02d.png", dm->getEquipItemNum(c == 1 ? 1 : 0, 1)));
    m_pProfileFace->setPosition(35, H - 29);
    m_pTopLayer->addChild(m_pProfileFace);
    m_pExpBar = ProgressTimer::create(Sprite::createWithSpriteFrameName("character_profile_exp.png"));
    m_pExpBar->setType(ProgressTimer::Type::BAR);
    // With the midpoint at the left edge and change along x alone, the bar grows from left to
    // right; at 50 its left half shows.
    m_pExpBar->setMidpoint(Vec2(0, 0.5f));
    m_pExpBar->setBarChangeRate(Vec2(1, 0));
    m_pExpBar->setPercentage(0);
    m_pExpBar->setPosition(98, H - 28);
    m_pTopLayer->addChild(m_pExpBar);
    m_pExpLabel = textLabel("", 2, 0, Vec2(100, H - 29));
    m_pExpLabel->setName("exp_label");
    m_pTopLayer->addChild(m_pExpLabel);
    picture("character_profile_level.png");
    m_pProfileAccFrame = picture(c == 1 ? "character_archer_profile_acc_.png" : "character_profile_acc.png");
    m_pLevelLabel = textLabel("", 2, 2, Vec2(15, H - 10));
    m_pLevelLabel->setName("level_label");
    m_pLevelLabel->setAlignment(TextHAlignment::CENTER);
    m_pLevelLabel->setColor(Color3B(255, 200, 0));
    m_pLevelLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    m_pTopLayer->addChild(m_pLevelLabel);
    m_pNameLabel = textLabel(dm->getUserName(), 3, 3, Vec2(76, H - 15));
    // Anchored at its left edge, so a longer name grows to the right and not over the face.
    m_pNameLabel->setAnchorPoint(Vec2(0, 0.5f));
    m_pNameLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    m_pTopLayer->addChild(m_pNameLabel);
    const std::string guild = dm->getGuildName();
    m_pGuildLabel = textLabel(guild, 2, -1, Vec2(87, H - 8));
    m_pGuildLabel->setName("guild_label");
    m_pGuildLabel->setAnchorPoint(Vec2(0, 0.5f));
    m_pGuildLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    // Hidden for players without a guild, whose name is either empty or the word "Default". The
    // mark is a child of this label and disappears with it.
    m_pGuildLabel->setVisible(!guild.empty() && guild != "Default");
    m_pTopLayer->addChild(m_pGuildLabel);
    const int mark = dm->getGuildMarkNum();
    // Mark 0 has no guild picture, so another icon's frame is borrowed to have a valid sprite,
    // which is then hidden. Mark 7 gives guildmark_007.png.
    Sprite* guildMark = Sprite::createWithSpriteFrameName(mark != 0 ? stringFormat("guildmark_%03d.png", mark) : "03_Lobby_attend.png");
    guildMark->setName("guild_mark");
    guildMark->setVisible(mark != 0);
    guildMark->setScale(0.4f);
    // Measured from the label's lower left corner, so the mark sits just left of the guild name.
    guildMark->setPosition(-7, m_pGuildLabel->getContentSize().height / 2);
    m_pGuildLabel->addChild(guildMark);

    // The icon row.
    m_pPassButton = onEnded(topButton(m_pTopLayer, "03_town_pass.png", Vec2(66, H - 43), "pass_button"),
                            [] { openPopupOn(C_POPUP_MGR::POPUP_SHOP, store()->getMainSceneLayer(), 0); });
    const Size ps = m_pPassButton->getContentSize();
    // This text is a first value; updateText writes it again from the store.
    m_pPassLabel = textLabel(dm->getTextData("TEXT_PASS"), 0, 0, Vec2(ps.width / 2, ps.height / 2 - 5));
    m_pPassLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    m_pPassButton->addChild(m_pPassLabel);
    onEnded(topButton(m_pTopLayer, "03_Lobby_attend.png", Vec2(86, H - 43), "attend_button"),
            [this] { openPopupOn(C_POPUP_MGR::POPUP_ATTENDANCE, this); });
    m_pMailButton = onEnded(topButton(m_pTopLayer, "03_Lobby_mail.png", Vec2(106, H - 43), "mail_button"),
                            [this] { openPopupOn(C_POPUP_MGR::POPUP_POST, this, 0); });
    // One chat window on the stack: the hub's, when the town stands over it (the back key
    // counts it as the one resting popup).
    if (!C_POPUP_MGR::init()->getChattingPopup()) buildChatPopup();
    onEnded(topButton(m_pTopLayer, "03_Lobby_chat.png", Vec2(126, H - 43), "chat_button"), [this] { onChatButton(); });

    // The gold ticket, below the bar's lower edge, while days remain.
    const int days = dm->getGoldticketRemainingDays();
    m_pTicketButton = onEnded(topButton(m_pTopLayer, "03_Lobby_VIP.png", Vec2(W / 2 - 50, -26), "ticket_button"),
                              [this] { openPopupOn(C_POPUP_MGR::POPUP_TICKET, this); });
    // Lowers it from topButton's top z-order, so the other buttons of the bar lie above it where
    // they overlap.
    m_pTicketButton->setLocalZOrder(0);
    const Size ts = m_pTicketButton->getContentSize();
    Label* ticket = textLabel(C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_TICKET_10"), {days}), 1, 1,
                              Vec2(ts.width / 2, ts.height / 2 - 5));
    ticket->setName("ticket_label");
    ticket->setAlignment(TextHAlignment::CENTER);
    ticket->enableOutline(Color4B(0, 0, 0, 255), 1);
    m_pTicketButton->addChild(ticket);
    // The button is built even with no days left and merely hidden, so getTicketButton has one to
    // return after setup.
    m_pTicketButton->setVisible(days > 0);

    // The guide quest, with the arrows that slide it out and back.
    m_pQuestSlot = C_Quest_Tutorial_Slot::create();
    m_pQuestSlot->setSlot(dm->getQuest_Tutorial_AchieveNum());
    m_pQuestSlot->setPosition(45, H - 90);
    m_pTopLayer->addChild(m_pQuestSlot, INT_MAX);
    // The arrows hang on the inner cell when there is one, else on the slot itself. Either way
    // they travel with the quest when it slides.
    Node* cell = m_pQuestSlot->getSlot() ? static_cast<Node*>(m_pQuestSlot->getSlot()) : m_pQuestSlot;
    const Size cs = cell->getContentSize();
    // Both arrows use one picture at one spot, 48 units past the cell's right edge; a turn of 180
    // degrees makes the hiding one. They can share the place because slideQuest shows just one at
    // a time.
    auto arrow = [&](const char* name, float rotation) {
        C_Button* b = C_Button::create("12_map_right.png", "", "", ui::TextureResType::PLIST);
        if (!b) b = C_Button::create();
        b->setName(name);
        b->setScale(0.5f);
        b->setRotation(rotation);
        b->setPosition(Vec2(cs.width + 48, cs.height / 2));
        cell->addChild(b);
        return b;
    };
    m_pQuestShowButton = onEnded(arrow("quest_show_button", 0), [this] { slideQuest(false); });
    // The quest starts slid out, so the arrow that brings it back begins hidden and deaf to
    // touches.
    m_pQuestShowButton->setVisible(false);
    m_pQuestShowButton->setTouchEnabled(false);
    m_pQuestHideButton = onEnded(arrow("quest_hide_button", 180), [this] { slideQuest(true); });

    // Fills level, experience and name now; the timer's first call comes later.
    updateText(0);
    schedule(&LOBBY_SCENE::updateText, 0.5f, kRepeatForever, 0.5f);
}

// Called during setup and again by the field's battleFlag hook, while updateTime drives the
// countdown each second.
void LOBBY_SCENE::checkChargeTime() { m_energyClock.check(); }

void LOBBY_SCENE::updateTime(float) { m_energyClock.tick(); }

// The chat window counts on the popup stack; a closing of every popup frees it, so it is only
// trusted while the popup manager still names it, and the chat button builds it again (the hub's
// window below the town gives way to the town's own).
void LOBBY_SCENE::buildChatPopup() {
    C_POPUP_MGR* popups = C_POPUP_MGR::init();
    // The old window goes before the new one is made, so the popup manager has a single chat
    // window to name.
    if (Custom_Pop* other = popups->getChattingPopup()) popups->deletePopup(other);
    Custom_Pop* chat = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_CHATTING);
    // Stored before the null test: when creation fails, the handle is emptied and doesn't keep
    // pointing at an earlier window.
    m_pChatPopup = chat;
    if (!chat) return;
    chat->showPopup(this);
    // Shown first to put it on the popup stack, then hidden. Touch and keyboard are switched off
    // as well, otherwise an unseen window could take input; onChatButton turns all three on again.
    chat->setVisible(false);
    chat->setTouchEnabled(false);
    chat->setKeyboardEnabled(false);
}

void LOBBY_SCENE::onChatButton() {
    // Two cases lead to a rebuild: the window was freed, or the manager names a different one,
    // such as the hub's that was there at start-up.
    if (!m_pChatPopup || m_pChatPopup.get() != C_POPUP_MGR::init()->getChattingPopup()) buildChatPopup();
    Custom_Pop* chat = m_pChatPopup.get();
    // The rebuild can fail; the button then does nothing, and the next press tries again.
    if (!chat) return;
    chat->setUpdate();
    chat->setVisible(true);
    chat->setTouchEnabled(true);
    chat->setKeyboardEnabled(true);
}

// `hide` true moves the cell from x 45 to -43, 88 units left, and offers the arrow that brings it
// back; false reverses both. The arrows swap at once, before the 0.3-s slide has finished.
void LOBBY_SCENE::slideQuest(bool hide) {
    // One test covers the arrows and the top layer too, since setTopUI creates them along with the
    // slot.
    if (!m_pQuestSlot) return;
    m_pQuestShowButton->setTouchEnabled(hide);
    m_pQuestShowButton->setVisible(hide);
    m_pQuestHideButton->setTouchEnabled(!hide);
    m_pQuestHideButton->setVisible(!hide);
    const float H = m_pTopLayer->getContentSize().height;
    m_pQuestSlot->runAction(EaseIn::create(MoveTo::create(0.3f, Vec2(hide ? -43 : 45, H - 90)), 3.0f));
}

// The field gets its skillsChanged hook before setTopUI has built the profile, so each picture is
// tested for null.
void LOBBY_SCENE::refreshProfile() {
    C_DATA_MANAGER* dm = store();
    const bool archer = dm->getCharacterType() == 1;
    if (m_pProfileFrame)
        m_pProfileFrame->setSpriteFrame(archer ? "character_archer_profile_lobby.png" : "character_profile_lobby.png");
    if (m_pProfileFace)
        m_pProfileFace->setSpriteFrame(
            stringFormat(archer ? "archer_%02d.png" : "warrior_%02d.png", dm->getEquipItemNum(archer ? 1 : 0, 1)));
    if (m_pProfileAccFrame)
        m_pProfileAccFrame->setSpriteFrame(archer ? "character_archer_profile_acc_.png" : "character_profile_acc.png");
}

void LOBBY_SCENE::checkRedDot1(float) {
    C_DATA_MANAGER* dm = store();
    if (m_pMailButton) m_pMailButton->setIsNotify(dm->getIsPost());
    if (m_pPassButton) {
        const bool pass = dm->checkIsPass1() || dm->checkIsPass2();
        m_pPassButton->setIsNotify(pass);
        // The position matters while the badge shows, so it is set just in that case.
        if (pass) m_pPassButton->setNotifyPosition(Vec2(-1, -3));
    }
    m_quickMenu.checkRedDot1();
}

// Without a server connection the badges keep their last state and aren't cleared. One free draw
// or a single key lights the badge: no silver key and one gold key is enough.
void LOBBY_SCENE::checkRedDot2(float) {
    C_DATA_MANAGER* dm = store();
    if (!dm->getIsServerConnect()) return;
    m_quickMenu.checkRedDot2(dm->checkIsFreeDia() || dm->checkIsFreeGold() || dm->checkIsFreeAds() ||
                             dm->getKeySilver() >= 1 || dm->getKeyGold() >= 1);
}

void LOBBY_SCENE::checkPostNotification(float) {
    // Stops asking once mail is known. The request names the layer in the main-scene slot at that
    // moment, which need not be this town.
    if (!store()->getIsPost()) C_SERVER_DATA_MANAGER::init()->onPostGiftBoxList(store()->getMainSceneLayer());
}

// ------------------------------------------------------------------------------------ tutorial pointers

void LOBBY_SCENE::setClickPosition(const Vec2& p) {
    if (!m_pPointerA) return;
    m_pPointerA->setVisible(true);
    m_pPointerA->setPosition(p);
}

void LOBBY_SCENE::setClick1Position(const Vec2& p) {
    if (!m_pPointerB) return;
    m_pPointerB->setVisible(true);
    m_pPointerB->setPosition(p);
}

// Called from the one-second tick. A finished quest points at the quest cell to be collected, a
// number past 30 hides both pointers, and the rest go by the table. A pointer that a row doesn't
// mention keeps its last place and visibility.
void LOBBY_SCENE::placeTutorialPointers() {
    if (!m_pPointerA || !m_pPointerB || !m_field || !m_pQuestSlot) return;
    C_DATA_MANAGER* dm = store();
    const int n = dm->getQuest_Tutorial_AchieveNum();
    if (m_pQuestSlot->isAchieve()) {
        // Quest 30, once achieved, still points at the cell, at the same height as the slot; from
        // 31 on there is nothing to point at.
        if (n < 31) setClickPosition(Vec2(20, m_pTopLayer->getContentSize().height - 90));
        else m_pPointerA->setVisible(false);
        // Collecting needs one pointer, so the second from a two-pointer quest such as 6 or 7 is
        // put away here.
        m_pPointerB->setVisible(false);
        return;
    }
    if (n > 30) {
        m_pPointerA->setVisible(false);
        m_pPointerB->setVisible(false);
        return;
    }
    // The rows measure from two layers, the controls and the field's UI, so each position has to
    // use the sizes of the layer its target is laid out on.
    const Size c = m_field->getControlLayer()->getContentSize();
    const Size u = m_field->getUILayer()->getContentSize();
    const float Wc = c.width, Hc = c.height, Wu = u.width, Hu = u.height;
    const bool menuShown = m_quickMenu.isOpen();
    // Rows marked "menu" point into the open menu, or at its open button while it is closed.
    auto menu = [&](float x, float y) { setClickPosition(menuShown ? Vec2(x, y) : Vec2(Wc - 20, Hc - 40)); };
    switch (n) {
        case 0: setClickPosition(Vec2(50, 50)); break;
        case 1: setClickPosition(Vec2(120, 50)); break;
        case 2: setClickPosition(Vec2(Wc - 58, 95)); break;
        case 3: setClickPosition(Vec2(Wc - 37, 57)); break;
        case 4:
        case 5: setClickPosition(Vec2(Wc - 90, 50)); break;
        // Two targets at once: with a control layer 480 wide the pointers stand at (422, 95) and
        // (390, 50).
        case 6:
            setClickPosition(Vec2(Wc - 58, 95));
            setClick1Position(Vec2(Wc - 90, 50));
            break;
        case 7:
            setClickPosition(Vec2(Wc - 138, 24));
            setClick1Position(Vec2(Wc - 143, 54));
            break;
        case 8:
            // With a control layer of 480 by 320 this gives (300, 190) in the open menu, and (460,
            // 280), its open button, while the menu is closed.
            menu(Wc - 180, Hc - 130);
            // Quest 7 used the second pointer; going straight on to 8 would leave it standing.
            m_pPointerB->setVisible(false);
            break;
        case 9:
        case 10: menu(Wc - 180, Hc - 45); break;
        case 11:
        case 12: menu(Wc - 155, Hc - 45); break;
        case 13:
        case 14:
        case 15:
        case 21: menu(Wc - 180, Hc - 100); break;
        case 16:
        case 17:
        case 18: menu(Wc - 100, Hc - 45); break;
        case 19: setClickPosition(Vec2(100, Hu - 45)); break;
        case 20: setClickPosition(Vec2(88, Hu - 45)); break;
        case 22:
        // The open position is measured on the UI layer, but while the menu is closed the pointer
        // still goes to the open button, which is measured on the control layer.
        case 23: menu(Wu - 180, Hu - 70); break;
        case 24:
        case 25:
        case 26: menu(Wu - 155, Hu - 100); break;
        case 27: menu(Wu - 45, Hu - 70); break;
        case 28: menu(Wc - 180, Hc - 130); break;
        case 29: menu(Wc - 128, Hc - 70); break;
        case 30: menu(Wc - 155, Hc - 70); break;
        default: break;
    }
}

// Reads the store afresh each time and doesn't wait for changes to be reported, so a new level,
// name or character appears within about half a second.
void LOBBY_SCENE::updateText(float) {
    C_DATA_MANAGER* dm = store();
    m_currencyBar.refresh();
    const int c = dm->getCharacterType();
    if (m_pLevelLabel) m_pLevelLabel->setString(stringFormat("Lv.%d", dm->getLevel(c)));
    const float exp = dm->getExpPercent(c);
    // The doubled percent sign prints one: 12.5 becomes "12.50%". The bar takes the same number,
    // so text and bar agree.
    if (m_pExpLabel) m_pExpLabel->setString(stringFormat("%.2f%%", exp));
    if (m_pExpBar) m_pExpBar->setPercentage(exp);
    if (m_pPassLabel) m_pPassLabel->setString(dm->getTextData("TEXT_PASS"));
    if (m_pNameLabel) m_pNameLabel->setString(dm->getUserName());
}

// Outside game mode 2 the panel and its open button stay null, which showDevPanel tests for.
void LOBBY_SCENE::setDevPanel() {
    if (store()->getGameMode() != 2) return;
    C_DATA_MANAGER* dm = store();
    m_pDevPanel = LayerColor::create(Color4B(0, 0, 0, 200), m_winSize.width, m_winSize.height);
    m_pDevPanel->setName("dev_panel");
    m_pDevPanel->setVisible(false);
    addChild(m_pDevPanel, INT_MAX);
    const float W = m_pDevPanel->getContentSize().width, H = m_pDevPanel->getContentSize().height;
    using Phase = ui::TouchEventType;
    // Sits on the town and not on the panel, because a child of the hidden panel would be hidden
    // as well. The close button has the same place on the panel, so the two trade places on
    // screen.
    m_pDevOpenButton = topButton(this, "03_town_slot.png", Vec2(W - 20, H - 70), "dev_open_button");
    C_Button* close = topButton(m_pDevPanel, "03_town_exit_03.png", Vec2(W - 20, H - 70), "dev_close_button");
    m_pDevOpenButton->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::ENDED) showDevPanel(true);
    });
    close->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::ENDED) showDevPanel(false);
    });
    for (int n = 0; n < LOBBY_SCENE_01::kDevButtonCount; ++n) {
        // Eight buttons to a row, 30 units apart, with rows going down. Button 10 is in row 1,
        // column 2, at x = W/2 - 60 and y = H/2.
        const int r = n / 8, c = n % 8;
        C_Button* b = topButton(m_pDevPanel, "03_town_box_02.png",
                                Vec2(W / 2 - 120 + 30.0f * static_cast<float>(c), H / 2 + 30 - 30.0f * static_cast<float>(r)),
                                stringFormat("dev_button_%d", n).c_str());
        Label* l = Label::createWithTTF(LOBBY_SCENE_01::devLabel(n), dm->getFontList(), dm->getFontSize()[1]);
        l->setAlignment(TextHAlignment::CENTER);
        l->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
        b->addChild(l);
        // `n` is captured by value; a reference to the loop counter would be dead by the time a
        // button is pressed.
        b->addTouchEventListener([n](Ref*, Phase t) {
            if (t == Phase::ENDED) LOBBY_SCENE_01::onDevButton(n);
        });
    }
}

// The panel and its open button are shown in turn, so the button doesn't cover the close button on
// the open panel.
void LOBBY_SCENE::showDevPanel(bool shown) {
    if (!m_pDevPanel) return;
    m_pDevPanel->setVisible(shown);
    if (m_pDevOpenButton) m_pDevOpenButton->setVisible(!shown);
}
