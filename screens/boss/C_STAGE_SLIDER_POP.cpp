/*
 * Builds a small popup around one number: the subclass's setting() supplies the text keys, the
 * ends and the stored value, and onInit lays out the controls from it. Slider, plus and minus
 * change only m_nValue, a working copy, and rewrite its text through show(). Nothing reaches the
 * subclass's store() until OK or the tagged button callback runs, so cancel and close simply drop
 * the copy. Number, slider position and text have to be changed together.
 */
#include "screens/boss/C_STAGE_SLIDER_POP.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
const eng::Color3B kTitle(166, 161, 139);
constexpr auto kFrame = eng::ui::TextureResType::PLIST;
}  // namespace

bool C_STAGE_SLIDER_POP::onInit() {
    // Read once: the ends and text keys stay as they were when the popup opened, even if the data
    // behind them changes meanwhile.
    m_setting = setting();
    setName(m_setting.name);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = winSize();
    m_pBg = addSprite(this, "popup_small_b.png", {win.width / 2, win.height / 2 + 24});
    // Without the frame the popup still counts as built but has no controls. m_pValue and
    // m_pSlider then stay null, which is why show and the press methods test them.
    if (!m_pBg) return true;
    m_pBg->setName("frame");
    const eng::Size f = m_pBg->getContentSize();
    const float w = f.width, h = f.height;
    addLabel(m_pBg, text(m_setting.titleKey), 3, {w / 2, h - 15}, kTitle);
    if (C_Button* close = addButton(m_pBg, "12_map_exit.png", {w - 18, h - 24}, [this] { closeSelf(); }))
        close->setName("close");
    m_pOk = addButton(m_pBg, "06_inventory_popup_square_01.png", {w / 2 - 30, 26}, [this] { pressApply(); });
    if (m_pOk) {
        m_pOk->setName("ok");
        addCaption(m_pOk, text("TEXT_INFINITY_STAGE_45"), 3);
    }
    m_pCancel = addButton(m_pBg, "06_inventory_popup_square_01.png", {w / 2 + 30, 26}, [this] { closeSelf(); });
    if (m_pCancel) {
        m_pCancel->setName("cancel");
        m_pCancel->setGray(true);
        addCaption(m_pCancel, text("TEXT_INFINITY_STAGE_33"), 3);
    }
    m_nValue = m_setting.stored;
    m_pValue = addLabel(m_pBg, "", 3, {w / 2, h / 2 + 20}, kTitle);
    m_pValue->setName("value");
    show(m_nValue);
    m_pSlider = eng::ui::Slider::create();
    m_pSlider->loadBarTexture("11_Battle_boss_hp_black.png", kFrame);
    m_pSlider->loadProgressBarTexture("11_Battle_boss_hp_yellow.png", kFrame);
    m_pSlider->loadSlidBallTextures("11_Battle_boss_hp_reddot.png", "", "", kFrame);
    if (eng::Sprite* fill = m_pSlider->getProgressBarRenderer()) fill->setColor({166, 166, 166});
    m_pSlider->setAnchorPoint({0.5f, 1});
    m_pSlider->setPosition({w / 2, h / 2 + 10});
    m_pSlider->setMinimumValue(static_cast<float>(m_setting.low));
    m_pSlider->setMaximumValue(static_cast<float>(m_setting.high));
    m_pSlider->setTag(kSliderTag);
    m_pSlider->setName("slider");
    m_pSlider->setTouchEnabled(true);
    // Set before the listener, so building the popup reports no change.
    m_pSlider->setValue(static_cast<float>(m_nValue));
    m_pSlider->addEventListener([this](eng::Ref* sender, eng::ui::Slider::EventType type) { ValueChanged(sender, type); });
    m_pBg->addChild(m_pSlider);
    if (C_Button* plus = addButton(m_pBg, "potion_plus.png", {w / 2 + 85, h / 2}, [this] { pressPlus(); })) {
        plus->setName("plus");
        plus->setScale(0.75f);
    }
    if (C_Button* minus = addButton(m_pBg, "potion_minus.png", {w / 2 - 85, h / 2}, [this] { pressMinus(); })) {
        minus->setName("minus");
        minus->setScale(0.75f);
    }
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pBg));
    return true;
}

void C_STAGE_SLIDER_POP::show(int value) {
    if (m_pValue) m_pValue->setString(C_TEXT_FORMAT::format(text(m_setting.valueKey), {value}));
}

// The event type is ignored and the slider's value is simply read again. A drag to 41.8 gives 41,
// so the high end shows only when the ball is right at its end.
void C_STAGE_SLIDER_POP::ValueChanged(eng::Ref* sender, eng::ui::Slider::EventType) {
    auto* slider = dynamic_cast<eng::ui::Slider*>(sender);
    if (!slider || slider->getTag() != kSliderTag) return;
    m_nValue = static_cast<int>(slider->getValue());
    show(m_nValue);
}

// The slider is given a whole number, so if setValue reports back through ValueChanged, the
// truncation yields the same value. With ends 0..300, 299 becomes 300 and a further press does
// nothing.
void C_STAGE_SLIDER_POP::pressPlus() {
    if (m_nValue >= m_setting.high) return;
    ++m_nValue;
    if (m_pSlider) m_pSlider->setValue(static_cast<float>(m_nValue));
    show(m_nValue);
}

void C_STAGE_SLIDER_POP::pressMinus() {
    // The same guard at the other end: with a low end of 0, 1 becomes 0 and the next press returns
    // here.
    if (m_nValue <= m_setting.low) return;
    --m_nValue;
    if (m_pSlider) m_pSlider->setValue(static_cast<float>(m_nValue));
    show(m_nValue);
}

void C_STAGE_SLIDER_POP::pressApply() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    store(m_nValue);
    const eng::Size s = getContentSize();
    dm->setSimplePopup(this, {s.width / 2, s.height / 2}, 200, 40, text("TEXT_MAIN_138"), 1.0f, 8, 0);
}

void C_STAGE_SLIDER_POP::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    store(m_nValue);
    reportTagOf(sender);
}

void C_STAGE_SLIDER_POP::popCallback_Ok(eng::Ref* child) { answerConfirmation(child, 14); }
