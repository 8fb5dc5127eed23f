/*
 * Supplies the label and the timed exit used by the toast slots. The exit is made of independent
 * actions on the bar and on each part, kept in step only by their durations, so a change to one
 * sequence needs a matching change in the other.
 */
#include "ui/C_TOAST_PARTS.h"

#include "engine/actions/Actions.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"

namespace C_TOAST_PARTS {

// Both entries index the data manager's tables unchecked, so they must be in range.
eng::Label* makeLabel(const std::string& text, int sizeEntry, float sizeDelta, int scaleEntry) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    eng::Label* l = eng::Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[sizeEntry] + sizeDelta);
    l->setScaleX(dm->getFontScaleX()[scaleEntry]);
    return l;
}

void runExit(eng::Node* bar, std::initializer_list<eng::Node*> parts, float delay, float stay, const eng::Vec2& drift,
             std::function<void()> done) {
    // With delay 0 and stay 1 the bar fades from 1.15 to 1.45 s, the parts fade from 1.3 to 1.6 s,
    // and `done` runs at 1.95 s. The final wait lets the parts finish before the toast is removed.
    bar->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::Spawn::create(eng::MoveBy::create(0.15f, {0, 0}), eng::FadeIn::create(0.1f)),
        eng::DelayTime::create(stay), eng::Spawn::create(eng::MoveBy::create(0.3f, drift), eng::FadeOut::create(0.3f)),
        eng::DelayTime::create(0.5f), eng::CallFunc::create(std::move(done))));
    for (eng::Node* p : parts)
        if (p) p->runAction(eng::Sequence::create(eng::DelayTime::create(delay + stay + 0.3f), eng::FadeOut::create(0.3f)));
}

}  // namespace C_TOAST_PARTS
