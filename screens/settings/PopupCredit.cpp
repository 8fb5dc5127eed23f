/*
 * Builds a still page once, in onInit. Every label, logo and the close button is a child of one
 * frame sprite, so their positions count from the frame's lower left corner and the animation
 * started at the end is given the frame alone. After that the only action left is the close
 * button, which calls closeSelf.
 */
#include "screens/settings/PopupCredit.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

const char* const PopupCredit::kNames[3] = {"Mira Castell", "Jonah Pell", "Ines Varga"};

PopupCredit* PopupCredit::create() { return eng::createWithInit<PopupCredit>(); }

bool PopupCredit::onInit() {
    setName("PopupCredit");
    const eng::Size w = winSize();
    m_pFrame = addSprite(this, "04_character_box_00.png", {w.width / 2, w.height / 2});
    // Everything below hangs on the frame, so nothing more is built without it, yet init still
    // reports success.
    if (!m_pFrame) return true;
    m_pFrame->setName("credit_frame");
    const eng::Size f = m_pFrame->getContentSize();
    const float x = f.width / 2, y = f.height / 2;
    addLabel(m_pFrame, text("TEXT_CREDIT"), 4, {x, f.height - 20});
    addSprite(m_pFrame, "attendance_line.png", {x, f.height - 29}, INT_MAX);
    if (C_Button* b = addButton(m_pFrame, "12_map_exit.png", {f.width - 18, f.height - 16}, [this] { closeSelf(); }))
        b->setName("close_button");
    const eng::Color3B heading{255, 200, 150}, names{200, 200, 200};
    addLabel(m_pFrame, text("TEXT_CREDIT"), 2, {x, y + 48}, heading)->setName("makers_heading");
    auto logo = [this](const char* file, const eng::Vec2& at) {
        // A logo that can't be created is skipped and the rest of the page stays as it is.
        if (eng::Sprite* s = eng::Sprite::create(file)) {
            s->setPosition(at);
            s->setScale(0.75f);
            m_pFrame->addChild(s);
        }
    };
    logo(kMakerLogo, {x, y + 30});
    // The rows go down in steps of 10 from y + 10: y + 10, y and y - 10, with node names counted
    // from 1.
    for (int i = 0; i < 3; ++i) addLabel(m_pFrame, kNames[i], 2, {x, y + 10 - 10.0f * i}, names)->setName(eng::stringFormat("name_%d", i + 1));
    addLabel(m_pFrame, text("TEXT_CREDIT_SUPPORT"), 2, {x, y - 35}, heading);
    logo(kAgencyLogo, {x, y - 55});
    C_DATA_MANAGER::init()->setPopupAnimation(static_cast<eng::Node*>(m_pFrame));
    return true;
}
