/*
 * Free functions from which screens are put together: labels in the data manager's fonts, sprites,
 * stretched plates, buttons, bars and list views, along with helpers that fit or shift what is
 * already there. The add functions create a node, place it, attach it if a parent is given, and
 * return it for further changes. The fitting functions read current sizes, scales and boxes, so
 * they have to run after the text is set and the nodes are placed. Most creation failures give
 * null, which callers must expect.
 */
#include "ui/C_SCREEN_PARTS.h"

#include <algorithm>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/RenderTexture.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"

namespace C_SCREEN_PARTS {

eng::Size winSize() { return eng::Director::getInstance()->getWinSize(); }

std::string text(const std::string& key) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    return dm ? dm->getTextData(key) : key;
}

// `slot` indexes the font size table and, with `slotScale`, the horizontal scale table. Neither
// index is range-checked, so the slot must exist in both.
eng::Label* slotLabel(const std::string& s, int slot, const eng::Color3B& colour, bool outline, bool slotScale) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    eng::Label* l = eng::Label::createWithTTF(s, dm->getFontList(), dm->getFontSize()[slot]);
    if (slotScale) l->setScaleX(dm->getFontScaleX()[slot]);
    l->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255));
    if (outline) l->enableOutline(eng::Color4B::BLACK, 1);
    return l;
}

// Narrows a label just enough to fit. A content width of 200 at full scale 0.8 takes 160; for a
// width of 120 the scale becomes 0.8 * 120 / 160 = 0.6, and 200 * 0.6 is 120. The content size
// does not include the scale, so repeated calls give the same result.
void fitWidth(eng::Label* label, float width, float fullScaleX) {
    if (!label) return;
    const float natural = label->getContentSize().width * fullScaleX;
    label->setScaleX(natural > width && natural > 0 ? fullScaleX * width / natural : fullScaleX);
}

void fitInside(eng::Label* label, float width, float height) {
    if (!label) return;
    const eng::Size text = label->getContentSize();
    if (text.width <= 0 || text.height <= 0) return;
    // Shrinks evenly and does not enlarge: text of 200 x 40 in a box of 100 x 30 gets min(1, 0.5,
    // 0.75) = 0.5. A negative box side gives 0 rather than a mirrored label.
    label->setScale(std::max(0.0f, std::min({1.0f, width / text.width, height / text.height})));
}

eng::Label* addLabel(eng::Node* parent, const std::string& s, int slot, const eng::Vec2& pos,
                     const eng::Color3B& colour, bool outline, bool slotScale) {
    eng::Label* l = slotLabel(s, slot, colour, outline, slotScale);
    l->setPosition(pos);
    if (parent) parent->addChild(l);
    return l;
}

eng::Sprite* addSprite(eng::Node* parent, const std::string& frame, const eng::Vec2& pos, int z) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
    if (!s) return nullptr;
    s->setPosition(pos);
    if (parent) parent->addChild(s, z);
    return s;
}

eng::Node* addStretched(eng::Node* parent, const std::string& frame, const eng::Size& size, const eng::Vec2& pos, int z) {
    eng::Scale9Sprite* s = eng::Scale9Sprite::createWithSpriteFrameName(frame);
    if (!s) return nullptr;
    s->setPreferredSize(size);
    s->setPosition(pos);
    if (parent) parent->addChild(s, z);
    return s;
}

// Spans the frame from `foot` to `top`, both in the frame's coordinates: top 300 and foot 40 give
// a plate 260 high with its middle at 170.
eng::Node* addPlate(eng::Node* frame, float top, int z, float foot, float width) {
    if (!frame) return nullptr;
    const float height = top - foot;
    return addStretched(frame, "popup_base_a.png", eng::Size(width, height),
                        eng::Vec2(frame->getContentSize().width / 2, foot + height / 2), z);
}

// Scales the figure evenly into `box`, up to `maxScale`. A pose of 200 x 400 in a box of 100 x 100
// gets min(0.5, 0.25) = 0.25. An empty pose side is skipped to avoid dividing by zero.
void fitFigure(eng::SkeletonNode* figure, const eng::Rect& box, float maxScale) {
    if (!figure) return;
    const eng::Rect pose = figure->getPoseBounds();
    float scale = maxScale;
    if (pose.size.width > 0) scale = std::min(scale, box.size.width / pose.size.width);
    if (pose.size.height > 0) scale = std::min(scale, box.size.height / pose.size.height);
    // A negative horizontal scale means the figure is mirrored. The sign is kept, and it also
    // flips the pose's horizontal offset in the position below.
    const float facing = figure->getScaleX() < 0 ? -1.0f : 1.0f;
    figure->setScaleX(facing * scale);
    figure->setScaleY(scale);
    // The pose's middle over the box's middle, its lowest point on the box's floor.
    figure->setPosition(box.getMidX() - facing * scale * pose.getMidX(), box.getMinY() - scale * pose.getMinY());
}

// Gives an existing plate the same geometry as addPlate but keeps its width: top 200 and foot 50
// give a height of 150 around y 125. It needs a parent, whose width centres it.
void placePlate(eng::Node* plate, float top, float foot) {
    if (!plate || !plate->getParent()) return;
    plate->setContentSize({plate->getContentSize().width, top - foot});
    plate->setPosition({plate->getParent()->getContentSize().width / 2, (top + foot) / 2});
}

eng::Node* addTallFrame(eng::Node* parent, int z) {
    const eng::Size w = winSize();
    return addStretched(parent, "popup_bg.png", eng::Size(300, kTallFrameHeight), eng::Vec2(w.width / 2, w.height / 2), z);
}

eng::Node* addPanelFrame(eng::Node* parent, const eng::Vec2& pos, int z) {
    // Created just to read the art's natural width, so that the panel is stretched in height
    // alone.
    const eng::Sprite* art = eng::Sprite::createWithSpriteFrameName("popup_middle.png");
    if (!art) return nullptr;
    return addStretched(parent, "popup_middle.png", eng::Size(art->getContentSize().width, kPanelFrameHeight), pos, z);
}

// Raises `frame` until it and the nodes hanging below it clear the window's bottom by `margin`; it
// does not lower it. With y 200, height 300 and a button reaching down to -40, the lowest point is
// 200 - 150 - 40 = 10, so a margin of 20 moves the frame to 210. The nodes must be children of the
// frame, since their boxes are read in its coordinates.
void keepFeetInWindow(eng::Node* frame, const std::vector<const eng::Node*>& under, float margin) {
    if (!frame) return;
    float foot = 0;
    for (const eng::Node* n : under)
        if (n) foot = std::min(foot, n->getBoundingBox().getMinY());
    // The frame's own coordinates to the window's: its anchor is its middle.
    const float inWindow = frame->getPositionY() - frame->getContentSize().height / 2 + foot;
    if (inWindow < margin) frame->setPositionY(frame->getPositionY() + margin - inWindow);
}

// Moves `line` to the middle of the gap between the message and the highest button when it reaches
// below that button's top. With the message's foot at 120 and the button's top at 60 its middle
// goes to 90. All boxes are compared directly, so the nodes must share one parent.
void keepAboveButtons(eng::Label* line, const eng::Node* message, const std::vector<const eng::Node*>& buttons) {
    if (!line) return;
    // So low that without buttons the test below returns and the line stays put.
    float buttonTop = -1e9f;
    for (const eng::Node* b : buttons)
        if (b) buttonTop = std::max(buttonTop, b->getBoundingBox().getMaxY());
    const eng::Rect box = line->getBoundingBox();
    if (box.getMinY() >= buttonTop) return;
    // An empty message takes no room: its point is where the message would start.
    const float messageFoot = message ? message->getBoundingBox().getMinY() : line->getParent()->getContentSize().height;
    line->setPositionY(line->getPositionY() + (messageFoot + buttonTop) / 2 - box.getMidY());
}

// Narrows the tag to its caption and leaves the rest of the strip to the value. For a strip 200
// wide, a tag 100 wide at vertical scale 0.5 and a caption 60 wide at scale 1, the caption shows
// 30 wide, the tag 34, and the value may take 200 - 34 - 1 - 4 = 161.
void tagBesideValue(eng::Node* strip, eng::Node* tag, eng::Label* caption, eng::Label* value) {
    if (!strip || !tag || !caption || !value) return;
    constexpr float kBorder = 4, kInset = 2;
    const eng::Size s = strip->getContentSize(), t = tag->getContentSize();
    if (t.width <= 0) return;
    const float height = tag->getScaleY();
    const float shown = caption->getContentSize().width * caption->getScaleX() * height;
    const float width = std::min(t.width * height, shown + kBorder);
    const float across = width / t.width;
    // Undoes the tag's narrowing for its child: 1 * 0.5 / 0.34 is about 1.47, and 60 * 1.47 * 0.34
    // is again 30.
    caption->setScaleX(caption->getScaleX() * height / across);
    tag->setScaleX(across);
    tag->setPosition(width / 2 + 1, s.height / 2);
    // Read before fitWidth replaces it, as the scale the value keeps if it fits.
    const float full = value->getScaleX();
    value->setAnchorPoint({1, 0.5f});
    value->setPositionX(s.width - kInset);
    fitWidth(value, s.width - width - 1 - 2 * kInset, full);
}

void onEnded(C_Button* button, std::function<void()> fn) {
    if (!button) return;
    button->addTouchEventListener([fn = std::move(fn)](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED && fn) fn();
    });
}

C_Button* frameButton(const std::string& frame) {
    C_Button* b = C_Button::create(frame, "", "", eng::ui::TextureResType::PLIST);
    // Falls back to an empty button, so that callers can go on setting it up when the frame gives
    // none.
    return b ? b : C_Button::create();
}

C_Button* addButton(eng::Node* parent, const std::string& frame, const eng::Vec2& pos, std::function<void()> fn,
                    int tag, int z) {
    C_Button* b = C_Button::create(frame, "", "", eng::ui::TextureResType::PLIST);
    if (!b) return nullptr;
    b->setPosition(pos);
    // A negative tag means the button keeps its default one.
    if (tag >= 0) b->setTag(tag);
    onEnded(b, std::move(fn));
    if (parent) parent->addChild(b, z);
    return b;
}

// `offset` counts from the button's middle. The caption is a child of the button and so moves and
// scales with it.
eng::Label* addCaption(C_Button* button, const std::string& s, int slot, const eng::Vec2& offset,
                       const eng::Color3B& colour) {
    if (!button) return nullptr;
    const eng::Size bs = button->getContentSize();
    return addLabel(button, s, slot, eng::Vec2(bs.width / 2, bs.height / 2) + offset, colour);
}

void messageToast(eng::Node* layer, const std::string& s, float delay, float stay) {
    if (!layer) return;
    if (C_SimplePop_Slot* slot = C_SIMPLEPOP_MGR::init()->createSlot()) slot->setSlot(layer, "", s, delay, stay, 0, 0);
}

void centreBox(eng::Node* layer, const std::string& s, float fontSize, float seconds, float delay) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!layer || !dm) return;
    const eng::Size w = winSize();
    dm->setSimplePopup(layer, eng::Vec2(w.width / 2, w.height / 2), 200, 40, s, seconds, fontSize, delay);
}

eng::Node* mainLayer() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    return dm ? dm->getMainSceneLayer() : nullptr;
}

void saveCapture(bool succeeded, eng::Node* layer) {
    if (!succeeded) {
        eng::log("Screen capture failed");
        return;
    }
    eng::log("Screen capture succeeded");
    const eng::Size win = winSize();
    eng::RenderTexture* rt = eng::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!rt || !layer) return;
    rt->setPosition(eng::Vec2(win.width / 2, win.height / 2));
    // Drawing into the texture has to happen between begin and end, and the file is saved after
    // end, when the picture is complete.
    rt->begin();
    rt->visitInto(layer);
    rt->end();
    rt->saveToFile("Image_Save.png", eng::RenderTexture::Format::PNG, true);
}

void levelUpBurst(eng::Node* parent, const eng::Vec2& pos, float scale, float speed, float duration) {
    if (!parent) return;
    eng::ParticleSystem* p = eng::ParticleSystem::create("images/effects/level_up.plist");
    if (!p) return;
    p->setScale(scale);
    // A duration of zero or less keeps the one from the particle file.
    if (duration > 0) p->setDuration(duration);
    p->setSpeed(speed);
    p->setAutoRemoveOnFinish(true);
    p->setPosition(pos);
    parent->addChild(p);
}

eng::ProgressTimer* addBar(eng::Node* parent, const std::string& back, const std::string& fill, const eng::Vec2& pos,
                           float scale) {
    if (eng::Sprite* b = addSprite(parent, back, pos)) b->setScale(scale);
    eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::createWithSpriteFrameName(fill));
    bar->setType(eng::ProgressTimer::Type::BAR);
    // The midpoint on the left edge and a change rate along x alone make the bar empty from the
    // right: at 40 percent the left 40 percent of the fill shows.
    bar->setMidpoint(eng::Vec2(0, 0.5f));
    bar->setBarChangeRate(eng::Vec2(1, 0));
    bar->setPosition(pos);
    bar->setScale(scale);
    bar->setPercentage(100);
    if (parent) parent->addChild(bar);
    return bar;
}

// Lays out a screen's background, title bar and two buttons that both run `onClose`; their names
// tell them apart. A background that fails to load does not stop the rest, so the result may be
// null.
eng::Sprite* fullScreenFrame(eng::Node* screen, const std::string& background, const std::string& title,
                             const std::function<void()>& onClose) {
    const eng::Size win = winSize();
    eng::Sprite* bg = eng::Sprite::create(background);
    if (bg) {
        // Anchored at the bottom middle, so the enlarged picture grows upwards and to both sides.
        bg->setAnchorPoint({0.5f, 0});
        bg->setPosition(win.width / 2, 0);
        bg->setScale(2.45f);
        screen->addChild(bg);
    }
    if (eng::Sprite* bar = addSprite(screen, "12_map_title.png", {100, win.height - 15})) {
        const eng::Size s = bar->getContentSize();
        addLabel(bar, title, 3, {s.width / 2, s.height / 2 - 2});
    }
    if (C_Button* b = addButton(screen, "12_map_exit.png", {win.width - 20, win.height - 15}, onClose))
        b->setName("close_button");
    if (C_Button* b = addButton(screen, "12_map_back.png", {20, win.height - 15}, onClose)) b->setName("back_button");
    return bg;
}

void openHelp(eng::Node* over, int topic) {
    if (Custom_Pop* help = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_HELP)) {
        // Shown first, then filled. `topic` is cast unchecked and must be a value of E_HELP_TYPE.
        help->showPopup(over);
        help->initList(static_cast<NAMEINFO::E_HELP_TYPE>(topic));
    }
}

// `size` is the visible part of the list. The size of the scrolled area is not set here and is
// left to the caller.
eng::ui::ScrollView* listView(eng::Node* parent, const std::string& name, const eng::Size& size, const eng::Vec2& pos,
                              const eng::Size& backing) {
    auto* v = eng::ui::ScrollView::create();
    v->setName(name);
    v->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    v->setContentSize(size);
    // Alpha 0 makes this layer invisible; it takes up the `backing` area inside the list.
    v->addChild(eng::LayerColor::create(eng::Color4B(100, 0, 0, 0), backing.width, backing.height));
    v->setPosition(pos);
    v->setScrollBarWidth(4);
    v->setScrollBarPositionFromCorner(eng::Vec2(2, 2));
    v->setScrollBarColor(eng::Color3B::WHITE);
    if (parent) parent->addChild(v);
    return v;
}

void endApplication() {
    eng::log("end the application");
    eng::Director::getInstance()->end();
}

}  // namespace C_SCREEN_PARTS
