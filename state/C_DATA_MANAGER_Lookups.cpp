// Table and text look-ups through the store, timed message boxes and pop-in animations.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "state/C_TIMED_FADE.h"

namespace {
// The largest value a 32-bit int can hold. addBox passes it as the child order, so no sibling can
// be given a higher one.
constexpr int kTopmost = 2147483647;
}

// The result is copied into m_strXmlGameBuf and the returned pointer looks into that member. It is
// good only until the next getXmlGameData call, including those made inside getXmlGameInt and
// getXmlGameDouble, so copy it into a std::string to keep it longer. Without a C_XML_MGR instance
// the caller gets an empty string, not null.
const char* C_DATA_MANAGER::getXmlGameData(const std::string& table, int row, int column) {
    m_strXmlGameBuf.clear();
    C_XML_MGR* x = C_XML_MGR::getInstance();
    if (x) m_strXmlGameBuf = x->getXmlGameData(std::string(table), row, column);
    return m_strXmlGameBuf.c_str();
}

// Uses its own buffer, so a text look-up leaves a pointer from getXmlGameData intact. A second
// text look-up still overwrites the first.
const char* C_DATA_MANAGER::getXmlTextData(const std::string& table, int row, int column) {
    m_strXmlTextBuf.clear();
    m_strXmlTextTable = table;
    C_XML_MGR* x = C_XML_MGR::getInstance();
    if (x) m_strXmlTextBuf = x->getXmlGameText(m_strXmlTextTable, row, column);
    return m_strXmlTextBuf.c_str();
}

const char* C_DATA_MANAGER::getXmlSoundData(const std::string& table, int row, int column) {
    m_strXmlSoundBuf.clear();
    C_XML_MGR* x = C_XML_MGR::getInstance();
    if (x) m_strXmlSoundBuf = x->getXmlGameSounds(std::string(table), row, column);
    return m_strXmlSoundBuf.c_str();
}

// atoi yields 0 for empty or non-numeric text and stops at the first character that is not a
// digit, so "12.7" reads as 12. A caller cannot tell an empty cell from a stored 0; the recipe
// loops treat both as "not needed".
int C_DATA_MANAGER::getXmlGameInt(const std::string& table, int row, int column) {
    return std::atoi(getXmlGameData(table, row, column));
}

double C_DATA_MANAGER::getXmlGameDouble(const std::string& table, int row, int column) {
    return std::atof(getXmlGameData(table, row, column));
}

// Falls back to the key itself, so without a text manager the screen shows the key instead of a
// blank. Unlike the getXml look-ups, this returns a string the caller owns.
std::string C_DATA_MANAGER::getTextData(const std::string& key) const {
    C_TEXT_MGR* t = C_TEXT_MGR::getInstance();
    return t ? std::string(t->getTextData(key)) : key;
}

// ------------------------------------------------------------------------------------ message boxes

namespace {
// The box: "images/black-100x100.png" cut to w x h, centred on `pos`.
eng::Sprite* makeBox(const eng::Vec2& pos, float w, float h) {
    eng::Sprite* box = eng::Sprite::create("images/black-100x100.png");
    // The size comes from the texture rect and not from a scale, so children placed in w and h
    // units are not stretched along with the box.
    box->setTextureRect(eng::Rect(0, 0, w, h));
    box->setName("simple_popup");
    box->setPosition(pos);
    return box;
}

eng::Label* makeText(const std::string& text, const char* font, float size) {
    eng::Label* l = eng::Label::createWithTTF(text, font, size);
    l->setAlignment(eng::TextHAlignment::CENTER);
    return l;
}

eng::Sprite* makeIcon(const std::string& frame, float h) {
    eng::Sprite* i = eng::Sprite::createWithSpriteFrameName(frame);
    i->setScale(1.25f);
    // Box coordinates: in the 150 x 30 box that payMaterialBonus asks for, the icon lands at (20,
    // 15).
    i->setPosition(20, h / 2);
    return i;
}
}  // namespace

namespace {
// A box without a layer to live on would leak its nodes; say so and show nothing.
void noLayer() { eng::log("message box without a layer: not shown"); }

// The one-line message, centred in its w x h box and narrowed to the language's width.
eng::Label* centredText(const std::string& text, const char* font, float size, float w, float h, float scaleX) {
    eng::Label* l = makeText(text, font, size);
    l->setPosition(w / 2, h / 2);
    l->setScaleX(scaleX);
    return l;
}

// The icon (if any) and the text fade in slowly while the box fades in fast and rises into place.
void fadeInRising(eng::Node* box, eng::Node* icon, eng::Node* text, float delay, float hold) {
    C_TIMED_FADE parts;
    parts.delay = delay;
    parts.fadeIn = 0.3f;
    parts.hold = hold;
    if (icon) parts.runOn(icon);
    parts.runOn(text);
    // The copy keeps delay and hold the same for the box and its contents. The rise is set on the
    // copy alone, because icon and text are children of the box and already move with it.
    C_TIMED_FADE b = parts;
    b.fadeIn = 0.1f;
    b.riseBy = 10;
    b.riseTime = 0.3f;
    b.runOn(box);
}
}  // namespace

void C_DATA_MANAGER::addBox(eng::Node* layer, eng::Node* box) { layer->addChild(box, kTopmost); }

void C_DATA_MANAGER::setSimplePopup(eng::Node* layer, const eng::Vec2& pos, float w, float h, const std::string& title,
                                    const std::string& message, float duration, float fontSize) {
    if (!layer) return noLayer();
    eng::Sprite* box = makeBox(pos, w, h);
    eng::Label* t = makeText(title, getFontList(), fontSize);
    // The title sits 12 units above the message, which takes the exact centre in a font 2 smaller.
    // Both have to fit in h.
    t->setPosition(w / 2, h / 2 + 12);
    eng::Label* m = makeText(message, getFontList(), fontSize - 2);
    m->setPosition(w / 2, h / 2);
    box->addChild(t);
    box->addChild(m);
    addBox(layer, box);
    C_TIMED_FADE f;
    f.fadeIn = 0.1f;
    f.hold = duration;
    // The fade is run on the labels as well as on the box. The casts give the braced list one
    // common element type, without which it would not compile.
    for (eng::Node* n : {static_cast<eng::Node*>(box), static_cast<eng::Node*>(t), static_cast<eng::Node*>(m)}) f.runOn(n);
}

// Chosen over the title-and-message overload when a number follows the first text. Box and label
// run the same fade settings, so they appear and vanish together after the delay.
void C_DATA_MANAGER::setSimplePopup(eng::Node* layer, const eng::Vec2& pos, float w, float h, const std::string& text,
                                    float duration, float fontSize, float delay) {
    if (!layer) return noLayer();
    eng::Sprite* box = makeBox(pos, w, h);
    eng::Label* l = centredText(text, getFontList(), fontSize, w, h, m_fontScaleX[2]);
    box->addChild(l);
    addBox(layer, box);
    C_TIMED_FADE f;
    f.delay = delay;
    f.fadeIn = 0.1f;
    f.hold = duration;
    f.runOn(box);
    f.runOn(l);
}

// An empty icon name is not filtered out here, so the caller has to pass a sprite frame name. Use
// setSimplePopupAni when there may be no icon.
void C_DATA_MANAGER::setSimplePopupGrocery(eng::Node* layer, const eng::Vec2& pos, float w, float h,
                                           const std::string& icon, const std::string& text, float duration,
                                           float fontSize, float delay) {
    if (!layer) return noLayer();
    eng::Sprite* box = makeBox(pos, w, h);
    eng::Sprite* i = makeIcon(icon, h);
    eng::Label* l = centredText(text, getFontList(), fontSize, w, h, m_fontScaleX[2]);
    box->addChild(i);
    box->addChild(l);
    addBox(layer, box);
    fadeInRising(box, i, l, delay, duration);
}

void C_DATA_MANAGER::setSimplePopupAni(eng::Node* layer, const eng::Vec2& pos, float w, float h, const std::string& icon,
                                       const std::string& text, float duration, float fontSize, float delay) {
    if (!layer) return noLayer();
    eng::Sprite* box = makeBox(pos, w, h);
    // Stays null for an empty icon name; fadeInRising checks for that and then animates only the
    // text and the box.
    eng::Sprite* i = nullptr;
    if (!icon.empty()) {
        i = makeIcon(icon, h);
        box->addChild(i);
    }
    eng::Label* l = centredText(text, getFontList(), fontSize, w, h, m_fontScaleX[2]);
    box->addChild(l);
    addBox(layer, box);
    fadeInRising(box, i, l, delay, duration);
}

// ------------------------------------------------------------------------------------ pop-in

namespace {
// Takes over the node's opacity and scale: whatever they were before, the node ends at opacity 255
// and scale 1. The duration must be above zero, since the elapsed time is divided by it.
void popIn(eng::Node* node, float seconds) {
    if (!node) return;
    node->setOpacity(0);
    node->setScale(0.5f);
    // The callback captures by value and is not mutable, so a plain double could not be advanced
    // in it. The shared pointer also keeps one running total if the callback is copied.
    auto elapsed = std::make_shared<double>(0.0);
    node->schedule(
        [node, seconds, elapsed](float dt) {
            *elapsed += dt;
            // The clamp keeps a long frame from overshooting. Halfway through, k is 0.5 and eased
            // about 0.87, giving opacity 128 and scale about 0.94: the node is nearly full size
            // while still half transparent.
            const double k = std::min(1.0, *elapsed / seconds);
            const double eased = std::pow(k, 1.0 / 5.0);  // ease-out of rate 5
            node->setOpacity(static_cast<uint8_t>(k * 255 + 0.5));
            node->setScale(static_cast<float>(0.5 + 0.5 * eased));
            // The name must match the one given to schedule, or the callback would run on every
            // frame. It is the last statement, so no capture is used after the callback is
            // dropped.
            if (k >= 1.0) node->unschedule("pop_in");
        },
        "pop_in");
}
}  // namespace

void C_DATA_MANAGER::setPopupAnimation(eng::Node* node) { popIn(node, 0.1f); }
void C_DATA_MANAGER::setPopupAnimation(eng::Layer* layer) { popIn(layer, 0.25f); }
