/*
 * Lays out the shared lobby and handles leaving it. buildLobby adds the background, the currency
 * boxes and then the panel layer, which carries the boxes, texts and reward slots, and finally
 * starts the timer that refreshes the currency. It leaves the recommended power, enter and ranking
 * members null, so a lobby class has to set them itself.
 */
#include "screens/boss/C_ENTRY_LOBBY.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
const eng::Color3B kPanelText(210, 210, 210);
}  // namespace

void C_ENTRY_LOBBY::buildLobby(const Look& look) {
    const eng::Size win = winSize();
    const float W = win.width, H = win.height;
    m_pBg = fullScreenFrame(this, look.background, look.title, [this] { pressClose(); });
    if (m_pBg) {
        m_pBg->setName("background");
        m_pBg->setScale(look.backgroundScale);
    }
    m_currency.build(this);
    m_pPanel = eng::Layer::create();
    m_pPanel->setName("panel");
    // At the origin the panel shares the window's coordinates, so positions worked out from W and
    // H hold for its children.
    m_pPanel->setPosition({0, 0});
    addChild(m_pPanel);
    // Each dy counts from the window's middle. The order counts too, since index 2 is named as the
    // rewards plate further down.
    struct Box { const char* frame; float dy; float sx, sy; } boxes[3] = {
        {"18_raid_box_01.png", -14, 1.85f, 1.75f}, {"18_raid_box_02.png", 18, 0.9f, 0.9f}, {"18_raid_box_03.png", -69, 0.9f, 0.9f}};
    for (int i = 0; i < 3; ++i) {
        m_pBoxes[i] = addSprite(m_pPanel, boxes[i].frame, {W - 110, H / 2 + boxes[i].dy});
        if (m_pBoxes[i]) {
            m_pBoxes[i]->setScaleX(boxes[i].sx);
            m_pBoxes[i]->setScaleY(boxes[i].sy);
        }
    }
    // With the anchor at the left edge, the x given to addLabel is where the text starts, so texts
    // of different lengths line up.
    auto left = [](eng::Label* l) {
        l->setAnchorPoint({0, 0.5f});
        l->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    };
    m_pTitle = addLabel(m_pPanel, look.panelTitle, 4, {W - 195, H / 2 + 82});
    left(m_pTitle);
    m_pTop = addLabel(m_pPanel, look.panelTop, 1, {W - 195, H / 2 + 94}, {0, 200, 255}, false);
    left(m_pTop);
    m_pInfo = addLabel(m_pPanel, look.panelInfo, 3, {W - 110, H / 2 + 60}, kPanelText);
    m_pReward = addLabel(m_pPanel, look.panelReward, 3, {W - 110, H / 2 - 50}, kPanelText);
    m_pDesc = addLabel(m_pPanel, look.panelDesc, 2, {W - 110, H / 2 + 6}, {180, 180, 180}, false);
    // The fixed box wraps the text at 170 and, aligned to the top, a short description starts at
    // the box's upper edge instead of floating in its middle.
    m_pDesc->setDimensions(170, 80);
    m_pDesc->setVerticalAlignment(eng::TextVAlignment::TOP);
    m_pDesc->setScaleX(0.95f);
    m_pDesc->setName("description");
    if (m_pBoxes[2]) m_pBoxes[2]->setName("rewards_plate");
    // The slots run from W - 176 to W - 44, the third at W - 110, the panel's centre line. All
    // five icon names are read, so a look must fill every one.
    for (int i = 0; i < 5; ++i) {
        // On the rewards plate under its word, as the day dungeons' are (10 lower they hung off its foot).
        eng::Sprite* slot = addSprite(m_pPanel, "18_raid_box_item.png", {W - 176 + 33.0f * static_cast<float>(i), H / 2 - 71});
        if (!slot) continue;
        slot->setScale(0.9f);
        slot->setName(eng::stringFormat("reward_%d", i));
        const eng::Size s = slot->getContentSize();
        if (eng::Sprite* icon = addSprite(slot, look.rewardIcons[i], {s.width / 2, s.height / 2 + 3})) icon->setScale(0.75f);
        addLabel(slot, "x999", 2, {s.width / 2, 7}, {230, 230, 230});
    }
    schedule(&C_ENTRY_LOBBY::updateText, 0.1f, eng::kRepeatForever, 0.1f);
}

void C_ENTRY_LOBBY::updateText(float) { m_currency.refresh(); }

// The lobby layer is shown before the popup goes, so there is something to see behind it.
void C_ENTRY_LOBBY::pressClose() {
    C_POPUP_MGR* pm = C_POPUP_MGR::init();
    if (eng::Node* lobby = pm->getLobbyLayer()) lobby->setVisible(true);
    // The call usually comes from a button inside this lobby. The extra reference, dropped by the
    // autorelease pool later, keeps the object alive until that callback has returned, even if
    // deletePopup lets go of the last other one.
    retain();
    autorelease();
    pm->deletePopup(this);
}

void C_ENTRY_LOBBY::popCallback_Ok(eng::Ref* child) { closeChild(child); }

void C_ENTRY_LOBBY::setTutorial(int step) {
    if (step < 0 || step > 2) return;
    openTutorialOnce(9 + step);
}
