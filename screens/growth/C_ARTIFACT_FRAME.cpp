/*
 * Passes the frame, the lists and the tabs on to the tab window it holds and builds only the bars
 * itself. Either build or buildTall comes first, because addBar hangs its sprites on the window
 * picture they make.
 */
#include "screens/growth/C_ARTIFACT_FRAME.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "ui/C_Button.h"

using namespace C_SCREEN_PARTS;

void C_ARTIFACT_FRAME::build(eng::Node* popup, const std::string& prefix) {
    m_window.buildFrame(popup, prefix);
    m_window.buildLists({});
    for (int i = 0; i < kTabs; ++i) eng::log("%f, %f", getList(i)->getPositionX(), getList(i)->getPositionY());
}

void C_ARTIFACT_FRAME::buildTall(eng::Node* popup, const std::string& prefix, float plateFoot) {
    m_window.buildTallFrame(popup, prefix, plateFoot);
    m_window.buildLists({});
}

C_ARTIFACT_FRAME::Bar C_ARTIFACT_FRAME::addBar(const BarLook& look, const char* name) {
    Bar b;
    b.bar = addSprite(getBackground(), look.bar, look.at);
    b.bar->setName(name);
    const eng::Size s = b.bar->getContentSize();
    // The highest z order keeps the icon above the amount, which is added after it.
    b.icon = addSprite(b.bar, look.icon, {look.iconX, s.height / 2}, INT_MAX);
    b.icon->setScale(look.iconScale);
    // An offset of 0 still makes a label, centred on the bar; on a bar 100 wide an offset of 10
    // puts it at x 60.
    if (look.amountDx >= 0) {
        b.amount = addLabel(b.bar, "", 2, {s.width / 2 + look.amountDx, s.height / 2}, eng::Color3B::WHITE, false);
        b.amount->setName(std::string(name) + "_amount");
        if (look.amountRight) b.amount->setAnchorPoint(eng::Vec2(1, 0.5f));
    }
    return b;
}

void C_ARTIFACT_FRAME::buildTabs(const std::array<std::string, kTabs>& captions, int active,
                                 std::function<void(int)> onTab) {
    m_window.buildTabs(captions, 0, active, std::move(onTab));
}
