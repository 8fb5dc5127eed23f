/*
 * Supplies the effects, messages and payment steps that the growth cells build on. The level-up
 * label and the gold fly-up both raise the running marker, animate a node on the cell's picture
 * and clear the marker through setGoldEffectFinish just before that node removes itself. Boxes go
 * on the owner layer given by setLayer and are dropped without one, while toasts use the main
 * scene layer instead. Skeleton effects are made hidden and are shown by playOnce only while they
 * run.
 */
#include "screens/growth/C_Growth_Slot.h"

#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"

bool C_Growth_Slot::init() { return eng::ui::Layout::init(); }

// A null host gives null and leaves the marker untouched. The host owns the label, so the returned
// pointer is good only until the sequence ends, about 0.7 s later.
eng::Label* C_Growth_Slot::showLevelUpLabel(eng::Node* host) {
    if (!host) return nullptr;
    eng::Label* label = C_FONT_SLOT::outlined("LEVEL UP!", 1);
    const eng::Size s = host->getContentSize();
    label->setPosition(s.width / 2, s.height / 2 - 2);
    label->setName("level_up_label");
    host->addChild(label, 1);
    m_bEffectRunning = true;
    // The sequence keeps a weak handle, not `this`: if the cell is destroyed while the label still
    // runs, the callback finds null and does nothing.
    eng::WeakHandle<C_Growth_Slot> self(this);
    label->runAction(eng::Sequence::create(
        eng::EaseIn::create(eng::MoveTo::create(0.5f, eng::Vec2(s.width / 2, s.height / 2 + 3)), 5),
        eng::FadeOut::create(0.2f), eng::CallFunc::create([self] {
            if (C_Growth_Slot* cell = self.get()) cell->setGoldEffectFinish();
        }),
        eng::RemoveSelf::create()));
    return label;
}

namespace {
constexpr const char* kRowLevelUpJson = "ui/spine/level_up/effect_02.json";
constexpr const char* kRowLevelUpAtlas = "ui/spine/level_up/effect_02.atlas";

// The rows of a list share one skeleton data while any of them lives: reading the two files again
// for each of a hundred rows was most of a list's build.
eng::SkeletonData* rowLevelUpData() {
    // The handle does not own the data. Once the last skeleton using it is gone, get() returns
    // null and the next call reads the files again; a failed load leaves it null too, so the next
    // call retries.
    static eng::WeakHandle<eng::SkeletonData> shared;
    if (eng::SkeletonData* data = shared.get()) return data;
    eng::SkeletonData* data = eng::SkeletonData::create(kRowLevelUpJson, kRowLevelUpAtlas);
    shared = data;
    return data;
}
}  // namespace

// The skeleton sits at z-order 2, above the "LEVEL UP!" label at 1. With a null host it comes back
// without a parent, and the caller has to add it to a node.
eng::SkeletonNode* C_Growth_Slot::makeRowLevelUpSkeleton(eng::Node* host) {
    eng::SkeletonData* data = rowLevelUpData();
    eng::SkeletonNode* s = data ? eng::SkeletonNode::createWithData(data)
                                : eng::SkeletonNode::createWithFiles(kRowLevelUpJson, kRowLevelUpAtlas);
    s->setTimeScale(1.5f);
    s->setScale(0.2f);
    s->setVisible(false);
    s->setName("level_up_effect");
    if (host) {
        const eng::Size hs = host->getContentSize();
        s->setPosition(hs.width / 2, hs.height / 2);
        host->addChild(s, 2);
    }
    return s;
}

// The listener is set before the animation starts and replaces the one of an earlier play. It
// compares both track and name, so the end of another animation on the same skeleton does not hide
// it. The raw pointer in it is the skeleton that holds the listener.
void C_Growth_Slot::playOnce(eng::SkeletonNode* skeleton, const std::string& animation, int track) {
    if (!skeleton) return;
    skeleton->stopAllActions();
    skeleton->setVisible(true);
    // A played effect goes once it has run: its last pose would otherwise stay over the cell.
    skeleton->setCompleteListener([skeleton, animation, track](int done, const std::string& name) {
        if (done == track && name == animation) skeleton->setVisible(false);
    });
    skeleton->setAnimation(track, animation, false);
}

// Needs the host that the derived class creates in setSlot; before that goldEffectHost gives null
// and nothing happens.
void C_Growth_Slot::setGoldEffect() {
    eng::Node* host = goldEffectHost();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!host || !dm) return;
    const eng::Size s = host->getContentSize();
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("03_Lobby_gold.png");
    icon->setScale(0.75f);
    icon->setPosition(s.width / 2 - 52, 8);
    host->addChild(icon, 3);
    eng::Label* amount = C_FONT_SLOT::label("+ " + dm->setBigNum1(dm->getKingdomGetGoldSum(goldEffectIndex())), 1);
    amount->setAnchorPoint(eng::Vec2(0, 0.5f));
    amount->setPosition(icon->getContentSize().width + 5, icon->getContentSize().height / 2);
    // The amount is a child of the icon, so it rises with the icon, takes its 0.75 scale and is
    // removed along with it.
    icon->addChild(amount);
    m_bEffectRunning = true;
    eng::WeakHandle<C_Growth_Slot> self(this);
    icon->runAction(eng::Sequence::create(
        eng::EaseIn::create(eng::MoveTo::create(0.5f, eng::Vec2(s.width / 2 - 48, 18)), 5), eng::DelayTime::create(0.1f),
        eng::FadeOut::create(0.1f), eng::CallFunc::create([self] {
            if (C_Growth_Slot* cell = self.get()) cell->setGoldEffectFinish();
        }),
        eng::RemoveSelf::create()));
}

// The text is looked up by key here, so callers pass text keys and not finished messages.
void C_Growth_Slot::showBox(const std::string& key, float width, float height, float fontSize, float stay) const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    eng::Node* layer = getLayer();
    if (!dm || !layer) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    dm->setSimplePopup(layer, eng::Vec2(win.width / 2, win.height / 2), width, height, dm->getTextData(key), stay,
                       fontSize, 0);
}

// Holding exactly the cost is enough: 500 gold pays a cost of 500, 499 shows the box and spends
// nothing. Callers should raise the level only after a true result, since the gold is already gone
// by then.
bool C_Growth_Slot::payGold(double cost) const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (dm->getGold() < cost) {
        showBox("TEXT_MAIN_42", 200, 50, 9, 2);
        return false;
    }
    dm->minGold(cost);
    return true;
}

// Visibility and touch change together and the two buttons are always opposite, which lets a cell
// put both at the same spot, as C_Pet_Slot does.
void C_Growth_Slot::showOwnedButtons(C_Button* upgrade, C_Button* buy, bool owned) {
    upgrade->setVisible(owned);
    upgrade->setTouchEnabled(owned);
    buy->setVisible(!owned);
    buy->setTouchEnabled(!owned);
}

// Differs from showBox only in the centre it uses, which matters when the layer is not the size of
// the window.
void C_Growth_Slot::showBoxOnLayerCentre(const std::string& key, float width, float height, float fontSize,
                                         float stay) const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    eng::Node* layer = getLayer();
    if (!dm || !layer) return;
    const eng::Size s = layer->getContentSize();
    dm->setSimplePopup(layer, eng::Vec2(s.width / 2, s.height / 2), width, height, dm->getTextData(key), stay, fontSize,
                       0);
}

// Works without an owner layer, unlike the two boxes, and is skipped when no toast slot can be
// made.
void C_Growth_Slot::showToast(const std::string& key) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    if (C_SimplePop_Slot* toast = C_SIMPLEPOP_MGR::init()->createSlot())
        toast->setSlot(dm->getMainSceneLayer(), "", dm->getTextData(key), 0, 1.5f, 0, 0);
}

void C_Growth_Slot::playSound(const std::string& file) {
    if (C_SOUND_MGR* sound = CSingletonBase<C_SOUND_MGR>::getInstance()) sound->playEffect(file, false, 1.0f);
}
