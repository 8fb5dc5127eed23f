// The town's top bar: the three currency boxes with their shop shortcuts (the hub's pages), the
// settings button, the hero's level and experience, and the pass, attendance and mail buttons;
// its amounts are written again every half second.
#include <climits>

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "engine/core/Scene.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "scenes/town/LOBBY_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/PopupOpen.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

C_Button* topButton(Node* parent, const char* frame, const Vec2& at, const char* name) {
    C_Button* b = C_Button::create(frame, "", "", ui::TextureResType::PLIST);
    if (!b) b = C_Button::create();
    b->setPosition(at);
    b->setName(name);
    parent->addChild(b, INT_MAX);
    return b;
}
}  // namespace

void LOBBY_SCENE::setTopUI() {
    C_DATA_MANAGER* dm = store();
    m_pTopLayer = Layer::create();
    m_pTopLayer->setName("top_layer");
    addChild(m_pTopLayer);
    const Size s = m_pTopLayer->getContentSize();
    const float W = s.width, H = s.height;
    m_currencyBar.build(m_pTopLayer);
    using Phase = ui::TouchEventType;
    auto onEnded = [](C_Button* b, std::function<void()> fn) {
        b->addTouchEventListener([fn](Ref*, Phase t) {
            if (t == Phase::ENDED) fn();
        });
    };
    onEnded(topButton(m_pTopLayer, "03_Lobby_setting.png", Vec2(W - 20, H - 15), "settings_button"),
            [this] { openPopupOn(C_POPUP_MGR::POPUP_OPTION, this); });
    onEnded(topButton(m_pTopLayer, "03_town_pass.png", Vec2(66, H - 43), "pass_button"),
            [] { openPopupOn(C_POPUP_MGR::POPUP_SHOP, store()->getMainSceneLayer(), 0); });
    onEnded(topButton(m_pTopLayer, "03_Lobby_attend.png", Vec2(86, H - 43), "attend_button"),
            [this] { openPopupOn(C_POPUP_MGR::POPUP_ATTENDANCE, this); });
    onEnded(topButton(m_pTopLayer, "03_Lobby_mail.png", Vec2(106, H - 43), "mail_button"),
            [this] { openPopupOn(C_POPUP_MGR::POPUP_POST, this, 0); });

    const int c = dm->getCharacterType();
    Sprite* frame = Sprite::createWithSpriteFrameName(c == 1 ? "character_archer_profile_lobby.png" : "character_profile_lobby.png");
    frame->setPosition(73, H - 29);
    m_pTopLayer->addChild(frame);
    m_pProfileFace = Sprite::createWithSpriteFrameName(
        stringFormat(c == 1 ? "archer_%02d.png" : "warrior_%02d.png", dm->getEquipItemNum(c == 1 ? 1 : 0, 1)));
    m_pProfileFace->setPosition(35, H - 29);
    m_pTopLayer->addChild(m_pProfileFace);
    m_pExpBar = ProgressTimer::create(Sprite::createWithSpriteFrameName("character_profile_exp.png"));
    m_pExpBar->setType(ProgressTimer::Type::BAR);
    m_pExpBar->setMidpoint(Vec2(0, 0.5f));
    m_pExpBar->setBarChangeRate(Vec2(1, 0));
    m_pExpBar->setPercentage(0);
    m_pExpBar->setPosition(98, H - 28);
    m_pTopLayer->addChild(m_pExpBar);
    m_pExpLabel = Label::createWithTTF("", dm->getFontList(), dm->getFontSize()[2]);
    m_pExpLabel->setName("exp_label");
    m_pExpLabel->setPosition(100, H - 29);
    m_pTopLayer->addChild(m_pExpLabel);
    m_pLevelLabel = Label::createWithTTF("", dm->getFontList(), dm->getFontSize()[2]);
    m_pLevelLabel->setName("level_label");
    m_pLevelLabel->setColor(Color3B(255, 200, 0));
    m_pLevelLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    m_pLevelLabel->setPosition(15, H - 10);
    m_pTopLayer->addChild(m_pLevelLabel);
    m_pNameLabel = Label::createWithTTF(dm->getUserName(), dm->getFontList(), dm->getFontSize()[3]);
    m_pNameLabel->setAnchorPoint(Vec2(0, 0.5f));
    m_pNameLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    m_pNameLabel->setPosition(76, H - 15);
    m_pTopLayer->addChild(m_pNameLabel);
    setDevPanel();
    updateText(0);
    schedule(&LOBBY_SCENE::updateText, 0.5f, kRepeatForever, 0.5f);
}

void LOBBY_SCENE::updateText(float) {
    C_DATA_MANAGER* dm = store();
    m_currencyBar.refresh();
    const int c = dm->getCharacterType();
    if (m_pLevelLabel) m_pLevelLabel->setString(stringFormat("Lv.%d", dm->getLevel(c)));
    const float exp = dm->getExpPercent(c);
    if (m_pExpLabel) m_pExpLabel->setString(stringFormat("%.2f%%", exp));
    if (m_pExpBar) m_pExpBar->setPercentage(exp);
    if (m_pNameLabel) m_pNameLabel->setString(dm->getUserName());
}

void LOBBY_SCENE::setDevPanel() {
    if (store()->getGameMode() != 2) return;
    C_DATA_MANAGER* dm = store();
    m_pDevPanel = LayerColor::create(Color4B(0, 0, 0, 200), m_winSize.width, m_winSize.height);
    m_pDevPanel->setName("dev_panel");
    m_pDevPanel->setVisible(false);
    addChild(m_pDevPanel, INT_MAX);
    const float W = m_pDevPanel->getContentSize().width, H = m_pDevPanel->getContentSize().height;
    using Phase = ui::TouchEventType;
    m_pDevOpenButton = topButton(this, "03_town_slot.png", Vec2(W - 20, H - 70), "dev_open_button");
    C_Button* close = topButton(m_pDevPanel, "03_town_exit_03.png", Vec2(W - 20, H - 70), "dev_close_button");
    m_pDevOpenButton->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::ENDED) showDevPanel(true);
    });
    close->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::ENDED) showDevPanel(false);
    });
    for (int n = 0; n < LOBBY_SCENE_01::kDevButtonCount; ++n) {
        const int r = n / 8, c = n % 8;
        C_Button* b = topButton(m_pDevPanel, "03_town_box_02.png",
                                Vec2(W / 2 - 120 + 30.0f * static_cast<float>(c), H / 2 + 30 - 30.0f * static_cast<float>(r)),
                                stringFormat("dev_button_%d", n).c_str());
        Label* l = Label::createWithTTF(LOBBY_SCENE_01::devLabel(n), dm->getFontList(), dm->getFontSize()[1]);
        l->setAlignment(TextHAlignment::CENTER);
        l->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
        b->addChild(l);
        b->addTouchEventListener([n](Ref*, Phase t) {
            if (t == Phase::ENDED) LOBBY_SCENE_01::onDevButton(n);
        });
    }
}

void LOBBY_SCENE::showDevPanel(bool shown) {
    if (!m_pDevPanel) return;
    m_pDevPanel->setVisible(shown);
    if (m_pDevOpenButton) m_pDevOpenButton->setVisible(!shown);
}
