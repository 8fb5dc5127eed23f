/*
 * Lays out a message box inside its panel picture: it places board and picture, adds texts and
 * buttons, and keeps what they draw within the picture's edges. onInit has to run before build,
 * because it empties the picture slot and the button list that build and addButton then fill.
 * Setters that change a text or its place call fitTexts, which moves and scales only the labels
 * the texts draw, and visit repeats that before each draw. A button touch goes through
 * onBtnClickCallbackFnc, which stores the tag and then runs the opener's callback.
 */
#include "ui/C_MESSAGE_BOX.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

bool C_MESSAGE_BOX::build(eng::Sprite* board, eng::Sprite* image) {
    setBackgroundBorard(board);
    setBackgroundImage(image);
    setTextInit();
    return true;
}

bool C_MESSAGE_BOX::onInit() {
    m_pBackgroundImage = nullptr;
    m_nNextZOrder = 1;
    m_buttons.clear();
    return true;
}

eng::Vec2 C_MESSAGE_BOX::boxCentre() const {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    return {win.width / 2, win.height / 2};
}

eng::ui::Text* C_MESSAGE_BOX::makeText(eng::Node* host, float size, const eng::Color4B& colour, const eng::Vec2& at) {
    eng::ui::Text* t = eng::ui::Text::create();
    t->setFontName(C_DATA_MANAGER::init()->getFontList());
    t->setFontSize(size);
    t->setTextColor(colour);
    t->enableOutline(eng::Color4B::BLACK, 1);
    t->setString("");
    t->setPosition(at);
    host->addChild(t, m_nNextZOrder + 100);
    return t;
}

void C_MESSAGE_BOX::setBackgroundBorard(eng::Sprite* board) {
    if (!board) return;
    board->setPosition(boxCentre());
    addChild(board, -10);
}

// A null picture leaves the slot empty, so a later call can still fill it; once a sprite is kept,
// another one is neither stored nor added as a child.
void C_MESSAGE_BOX::setBackgroundImage(eng::Sprite* image) {
    if (m_pBackgroundImage) return;
    m_pBackgroundImage = image;
    if (!image) return;
    image->setPosition(boxCentre());
    addChild(image, -1);
}

void C_MESSAGE_BOX::setBackgroundImagePosition(const eng::Vec2& p) {
    if (m_pBackgroundImage) m_pBackgroundImage->setPosition(p);
    fitTexts();
}

void C_MESSAGE_BOX::setTitleString(const std::string& s) {
    if (m_pTitle) m_pTitle->setString(s);
    fitTexts();
}

float C_MESSAGE_BOX::wrapWidth() const {
    // A message wraps inside its panel with a margin each side; without a panel, inside most of
    // the window, so a long line never runs off the screen.
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // In a window 480 wide this starts at 384; a picture drawn 300 wide narrows it to 300 - 32 =
    // 268. The scale is included because the content size alone is the unscaled width. A picture
    // of 60 or less is ignored, which keeps the result from reaching zero or below.
    float width = win.width * 0.8f;
    if (m_pBackgroundImage) {
        const float panel = m_pBackgroundImage->getContentSize().width * m_pBackgroundImage->getScaleX();
        if (panel > 60) width = std::min(width, panel - 32);
    }
    return width;
}

void C_MESSAGE_BOX::setMessageString(const std::string& s) {
    if (!m_pMessage) return;
    // The wrap width is worked out at this moment, so a picture set or rescaled later does not
    // rewrap the text until the string is set again.
    m_pMessage->setTextAreaSize({wrapWidth(), 0});
    m_pMessage->setString(s);
    m_pMessage->setTextHorizontalAlignment(1);
    fitTexts();
}

void C_MESSAGE_BOX::setMessageString1(const std::string& s) {
    if (!m_pMessage1) return;
    m_pMessage1->setTextAreaSize({wrapWidth(), 0});
    m_pMessage1->setString(s);
    m_pMessage1->setTextHorizontalAlignment(1);
    fitTexts();
}

// Generates the four setters for one text: `Suffix` forms the method names and `member` is the
// text they change. A null text is skipped. The colour setter does not refit, because colour
// cannot change the measured box.
#define MESSAGE_BOX_TEXT_SETTERS(Suffix, member)                                                    \
    void C_MESSAGE_BOX::setFontSize_##Suffix(int size) {                                               \
        if (member) member->setFontSize(static_cast<float>(size));                                  \
        fitTexts();                                                                                  \
    }                                                                                                \
    void C_MESSAGE_BOX::setColor_##Suffix(const eng::Color3B& c) {                                     \
        if (member) member->setTextColor(eng::Color4B(c.r, c.g, c.b, 255));                          \
    }                                                                                                \
    void C_MESSAGE_BOX::setPosition_##Suffix(const eng::Vec2& p) {                                     \
        if (member) member->setPosition(p);                                                          \
        fitTexts();                                                                                  \
    }                                                                                                \
    void C_MESSAGE_BOX::setFontName_##Suffix(const std::string& font) {                                \
        if (member) member->setFontName(font);                                                       \
        fitTexts();                                                                                  \
    }

MESSAGE_BOX_TEXT_SETTERS(Title, m_pTitle)
MESSAGE_BOX_TEXT_SETTERS(Msg, m_pMessage)
MESSAGE_BOX_TEXT_SETTERS(Msg1, m_pMessage1)
#undef MESSAGE_BOX_TEXT_SETTERS

eng::ui::Button* C_MESSAGE_BOX::addButton(const char* normal, const char* selected, const char* disabled,
                                        eng::ui::TextureResType type, const eng::Vec2& offset,
                                        const std::string& text, int tag) {
    eng::ui::Button* b = eng::ui::Button::create(normal ? normal : "", selected ? selected : "",
                                                 disabled ? disabled : "", type);
    if (!b) {
        eng::log("message box button \"%s\" has no image", normal ? normal : "");
        return nullptr;
    }
    b->setTouchEnabled(true);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    b->setTitleFontName(dm->getFontList());
    b->setTitleFontSize(dm->getFontSize()[3]);
    b->setTitleText(text);
    if (eng::Label* title = b->getTitleLabel()) {
        title->setScaleX(dm->getFontScaleX()[3]);
        title->enableOutline(eng::Color4B::BLACK, 1);
    }
    b->setPosition(m_pBackgroundImage ? m_pBackgroundImage->getPosition() + offset : offset);
    b->setTag(tag);
    b->addTouchEventListener([this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); });
    addChild(b, m_nNextZOrder);
    ++m_nNextZOrder;
    m_buttons.push_back(b);
    // Buttons are fitted first, because fitTexts measures their scaled boxes to find where the
    // free band ends.
    fitButtons();
    fitTexts();
    return b;
}

// Works from positions and unscaled widths, so repeated calls give the same scale instead of
// shrinking the row further each time.
void C_MESSAGE_BOX::fitButtons() {
    if (!m_pBackgroundImage) return;
    const eng::Rect panel = rectOnBox(m_pBackgroundImage);
    const float half = panel.size.width / 2 - kFrameMargin;
    std::vector<eng::ui::Button*> row;
    float scale = 1;
    // The walk goes through the children and only compares them with m_buttons, so an entry whose
    // button has left the box is never dereferenced.
    for (eng::Node* child : getChildren()) {
        auto* b = dynamic_cast<eng::ui::Button*>(child);
        if (!b || std::find(m_buttons.begin(), m_buttons.end(), b) == m_buttons.end()) continue;
        const eng::Vec2 at = b->getPosition();
        if (!panel.containsPoint(at) || at.y >= panel.getMidY()) continue;
        row.push_back(b);
        // `reach` is half the button's width and `room` the distance from its centre to the frame
        // margin. On a panel 300 wide `half` is 144; a button 120 wide standing 90 from the middle
        // has room 54 for reach 60, so the row gets scale 0.9.
        const float reach = b->getContentSize().width / 2, room = half - std::fabs(at.x - panel.getMidX());
        if (reach > 0 && room > 0) scale = std::min(scale, room / reach);
    }
    if (scale < 1)
        for (eng::ui::Button* b : row) b->setScale(scale);
}

void C_MESSAGE_BOX::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    // The tag is stored first so that it is in place when the callback runs; the callback comes
    // last because it may close this box.
    if (auto* node = dynamic_cast<eng::Node*>(sender)) setTagNum(node->getTag());
    onCallBackFunc();
}

eng::Rect C_MESSAGE_BOX::rectOnBox(const eng::Node* node) const {
    // Each parent's transform is multiplied on the left, climbing until this popup is reached. The
    // popup's own transform is left out, which keeps the result in its own coordinates.
    eng::Affine toBox = node->getNodeToParentTransform();
    for (const eng::Node* p = node->getParent(); p && p != this; p = p->getParent()) toBox = p->getNodeToParentTransform() * toBox;
    return toBox.applyRect(eng::Rect({0, 0}, node->getContentSize()));
}

namespace {
// What a text draws goes back to the middle of the text at its own size.
eng::Label* restored(eng::ui::Text* text) {
    // Undoes the last fitting, so that the next measurement sees the size and place the opener
    // asked for; measuring a label already shrunk would make the result depend on the previous
    // pass.
    eng::Label* l = text->getVirtualRenderer();
    if (!l) return nullptr;
    l->setScale(1);
    l->setPosition(text->getContentSize().width / 2, text->getContentSize().height / 2);
    return l;
}
}  // namespace

void C_MESSAGE_BOX::placeDrawn(eng::ui::Text* text, const eng::Vec2& centre, float shrink) {
    eng::Label* l = text->getVirtualRenderer();
    if (!l) return;
    if (shrink < 1) l->setScale(shrink);
    eng::Affine textToBox;
    for (const eng::Node* p = text; p && p != this; p = p->getParent()) textToBox = p->getNodeToParentTransform() * textToBox;
    const eng::Rect r = rectOnBox(l);
    // Shifts by the gap between the wanted centre and the measured middle, in popup coordinates,
    // then converts back to the text's own space, where the label's position is kept. A box
    // centred on (100, 80) and wanted at (100, 95) moves up by 15.
    const eng::Vec2 at = textToBox.apply(l->getPosition()) + (centre - eng::Vec2(r.getMidX(), r.getMidY()));
    l->setPosition(textToBox.inverse().apply(at));
}

void C_MESSAGE_BOX::visit(eng::DrawContext& ctx) {
    // Texts can also be changed directly through getTitle and the other getters, which run no
    // fitting, so it is repeated before drawing.
    fitTexts();
    Custom_Pop::visit(ctx);
}

void C_MESSAGE_BOX::fitTexts() {
    if (!m_pBackgroundImage || !m_pMessage || !m_pMessage1 || !m_pTitle) return;
    eng::Label* titleLabel = restored(m_pTitle);
    eng::Label* messageLabel = restored(m_pMessage);
    eng::Label* message1Label = restored(m_pMessage1);
    if (!titleLabel || !messageLabel || !message1Label) return;
    const eng::Rect panel = rectOnBox(m_pBackgroundImage);
    constexpr float kMargin = 6, kGap = 3;
    if (panel.size.width <= 4 * kMargin || panel.size.height <= 4 * kMargin) return;
    const float inner = panel.size.width - 2 * kMargin;
    // The band the panel's title stands in, from its top edge.
    const float band = std::max(12.0f, panel.size.height * 0.1f);
    // On a panel 200 high the band is max(12, 20) = 20, so without a title the messages may reach
    // up to 20 below the top edge.
    float top = panel.getMaxY() - band;
    if (!m_pTitle->getString().empty() && m_pTitle->isVisible()) {
        eng::Rect t = rectOnBox(titleLabel);
        const bool outside = t.getMaxY() > panel.getMaxY() + 0.5f || t.getMinY() < panel.getMidY() ||
                             t.getMinX() < panel.getMinX() - 0.5f || t.getMaxX() > panel.getMaxX() + 0.5f;
        if (outside) {
            placeDrawn(m_pTitle, {panel.getMidX(), panel.getMaxY() - band}, t.size.width > inner ? inner / t.size.width : 1);
            t = rectOnBox(titleLabel);
        }
        top = std::min(panel.getMaxY() - kMargin, t.getMinY() - kGap);
    }
    // The free band ends over the buttons that stand on the panel's lower half.
    float bottom = panel.getMinY() + kMargin;
    for (eng::Node* child : getChildren()) {
        auto* b = dynamic_cast<eng::ui::Button*>(child);
        if (!b || !b->isVisible()) continue;
        const eng::Rect r = rectOnBox(b);
        if (r.intersectsRect(panel) && r.getMidY() < panel.getMidY()) bottom = std::max(bottom, r.getMaxY() + kGap);
    }
    std::vector<std::pair<eng::ui::Text*, eng::Label*>> lines;
    for (auto l : {std::make_pair(m_pMessage, messageLabel), std::make_pair(m_pMessage1, message1Label)})
        if (!l.first->getString().empty() && l.first->isVisible()) lines.push_back(l);
    if (top - bottom < 8 || lines.empty()) return;
    // Lines that fit where they were asked to stand keep their places.
    bool fits = true;
    std::vector<eng::Rect> asked;
    for (const auto& l : lines) {
        const eng::Rect r = rectOnBox(l.second);
        fits = fits && r.getMinY() >= bottom - 0.5f && r.getMaxY() <= top + 0.5f && r.getMinX() >= panel.getMinX() &&
               r.getMaxX() <= panel.getMaxX();
        // Two lines clash when their heights overlap, whatever their horizontal places: 10..30 and
        // 25..45 do, 10..30 and 30..50 do not.
        for (const eng::Rect& o : asked) fits = fits && !(r.getMinY() < o.getMaxY() && o.getMinY() < r.getMaxY());
        asked.push_back(r);
    }
    if (fits) return;
    float total = kGap * static_cast<float>(lines.size() - 1), widest = 0;
    for (const eng::Rect& r : asked) {
        total += r.size.height;
        widest = std::max(widest, r.size.width);
    }
    const float shrink = std::min({1.0f, (top - bottom) / total, inner / widest});
    float y = (top + bottom) / 2 + total * shrink / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float h = asked[i].size.height * shrink;
        placeDrawn(lines[i].first, {panel.getMidX(), y - h / 2}, shrink);
        y -= h + kGap * shrink;
    }
}
