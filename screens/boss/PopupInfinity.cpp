#include "screens/boss/PopupInfinity.h"

#include <climits>

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
const eng::Color3B kTitle(166, 161, 139);
const eng::Color3B kFigure(206, 201, 179);
constexpr int kBoostSeconds = 3600;
constexpr auto kFrame = eng::ui::TextureResType::PLIST;

const char* checkFrame(bool on) { return on ? "00_checkbox02.png" : "00_checkbox01.png"; }

std::string format(const std::string& key, C_TEXT_FORMAT::Arg value) {
    return C_TEXT_FORMAT::format(C_DATA_MANAGER::init()->getTextData(key), {value});
}
}  // namespace

PopupInfinity* PopupInfinity::create() { return eng::createWithInit<PopupInfinity>(); }

int PopupInfinity::highestDifficulty(int level) {
    if (level < 75 || level >= 200) return -1;
    return 1 + (level - 75) / 25;
}

bool PopupInfinity::onInit() {
    setName("PopupInfinity");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = winSize();
    m_pBg = addSprite(this, "popup_small_b.png", {win.width / 2, win.height / 2 + 24});
    if (!m_pBg) return true;
    m_pBg->setName("frame");
    const eng::Size f = m_pBg->getContentSize();
    const float pw = f.width, ph = f.height;
    if (eng::Sprite* back = addSprite(m_pBg, "main_start_btn.png", {pw / 2, ph / 2}, INT_MIN)) {
        back->setScale(2.0f);
        back->setOpacity(50);
    }
    addLabel(m_pBg, text("TEXT_INFINITY_STAGE_35"), 3, {pw / 2, ph - 15}, kTitle);
    if (C_Button* help = addButton(m_pBg, "popup_button_q.png", {pw - 48, ph - 18}, [this] { openHelp(this, 1); }))
        help->setName("help");
    if (C_Button* exit = addButton(m_pBg, "12_map_exit.png", {pw - 24, ph - 18}, [this] { C_POPUP_MGR::init()->deletePopup(this); }))
        exit->setName("exit");

    // The current map's picture in its black box.
    const int map = dm->getInfinityMapType();
    if (eng::Sprite* box = eng::Sprite::create("images/black-100x100.png")) {
        box->setTextureRect(eng::Rect(0, 0, 224, 76));
        box->setName("map_box");
        box->setPosition(pw / 2, ph / 2 + 16);
        m_pBg->addChild(box);
        const char* file = dm->getXmlGameData("mon_infinity_spine_list", map, 4);
        if (eng::Sprite* picture = file ? eng::Sprite::create(file) : nullptr) {
            picture->setName("map_picture");
            picture->setScale(0.45f);
            picture->setOpacity(150);
            picture->setPosition(112, 38);
            box->addChild(picture);
            const eng::Size p = picture->getContentSize();
            addLabel(picture, text(eng::stringFormat("TEXT_INFINITY_STAGE_%d", map)), 3, {p.width / 2 + 100, p.height / 2 - 28},
                     {255, 188, 62});
        }
    }

    struct Figure {
        const char* key;
        C_TEXT_FORMAT::Arg value;
        float dy;
        eng::Color3B colour;
    };
    const Figure figures[6] = {{"TEXT_INFINITY_STAGE_37", dm->getStageInfinityNum(), 40, eng::Color3B::WHITE},
                               {"TEXT_INFINITY_STAGE_38", dm->getInfinityMax(), 30, kFigure},
                               {"TEXT_INFINITY_STAGE_39", dm->getCumulativeInfinityValue(), 20, kFigure},
                               {"TEXT_INFINITY_STAGE_40", dm->getSoulStoneValueFromReset(), 10, {88, 186, 255}},
                               {"TEXT_INFINITY_STAGE_41", dm->getCumulativeSoulStone(), 0, kFigure},
                               {"TEXT_INFINITY_STAGE_42", dm->getCumulativeResetCount(), -10, kFigure}};
    for (size_t k = 0; k < 6; ++k) {
        m_figure[k] = addLabel(m_pBg, format(figures[k].key, figures[k].value), 2, {pw / 2, ph / 2 + figures[k].dy},
                               figures[k].colour);
        m_figure[k]->setName(eng::stringFormat("figure_%zu", k));
    }

    if (eng::Sprite* row = addSprite(m_pBg, "popup_top_diamond_bg.png", {pw / 2, ph / 2 - 91})) {
        row->setName("difficulty");
        row->setScale(1.25f);
        const eng::Size r = row->getContentSize();
        // The caption's text is the reset-count format the boss lists fill: filled here too, so
        // no bare "%d" shows.
        addLabel(row, format("TEXT_INFINITY_STAGE_94", dm->getCumulativeResetCount()), 1, {r.width / 2, -1})
            ->setName("difficulty_caption");
        m_pDifficulty = addLabel(row, "", 2, {r.width / 2, r.height / 2});
        m_pDifficulty->setName("name");
        if (C_Button* up = addButton(row, "skip.png", {r.width / 2 + 22, r.height / 2}, [this] { difficultyUp(); })) {
            up->setName("up");
            up->setScale(0.7f);
        }
        if (C_Button* down = addButton(row, "skip_reverse.png", {r.width / 2 - 22, r.height / 2}, [this] { difficultyDown(); })) {
            down->setName("down");
            down->setScale(0.7f);
        }
        showDifficulty();
    }

    const char* optionKeys[3] = {"TEXT_INFINITY_STAGE_46", "TEXT_INFINITY_STAGE_89", "TEXT_INFINITY_STAGE_55"};
    const float optionX[3] = {44, 124, 200}, checkX[3] = {34, 114, 190};
    for (int k = 0; k < 3; ++k) {
        const size_t i = static_cast<size_t>(k);
        eng::Label* l = addLabel(m_pBg, text(optionKeys[k]), 2, {optionX[k], ph / 2 - 32.5f}, kTitle);
        l->setName(eng::stringFormat("option_%d", k));
        l->setAnchorPoint({0, 0.5f});
        l->setAlignment(eng::TextHAlignment::LEFT);
        const eng::Size ls = l->getContentSize();
        if (C_Button* edit = addButton(l, "popup_edit.png", {ls.width + 10, ls.height / 2}, [this, k] { openOptionSettings(k); })) {
            edit->setName("settings");
            edit->setScale(0.75f);
        }
        m_check[i] = addButton(m_pBg, checkFrame(optionOn(k)), {checkX[k], 50.5f}, [this, k] { flipOption(k); });
        if (m_check[i]) {
            m_check[i]->setName(eng::stringFormat("check_%d", k));
            m_check[i]->setScale(0.85f);
        }
    }

    if (C_Button* reset = addButton(m_pBg, "button_short_on_blue.png", {pw / 2 - 60, ph / 2 - 58}, [this] { askReset(); })) {
        reset->setName("reset");
        addCaption(reset, text("TEXT_INFINITY_STAGE_43"), 3);
    }
    if (C_Button* upgrades = addButton(m_pBg, "06_inventory_popup_square_01.png", {pw / 2 + 90, ph / 2 - 11}, [this] { openUpgrades(); })) {
        upgrades->setName("upgrades");
        upgrades->setScale(0.8f);
        addCaption(upgrades, text("TEXT_INFINITY_STAGE_56"), 3)->setScaleX(0.9f);
    }
    if (C_Button* start = C_Button::create("button_short_enhance.png", "", "", kFrame)) {
        start->setName("start");
        start->setTag(kStartTag);
        start->setPosition({pw / 2, ph / 2 - 58});
        start->addTouchEventListener([this](eng::Ref* s, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(s, t); });
        m_pBg->addChild(start);
        addCaption(start, text("TEXT_INFINITY_STAGE_44"), 3);
    }
    if (C_Button* close = addButton(m_pBg, "button_short_off.png", {pw / 2 + 60, ph / 2 - 58}, [this] { C_POPUP_MGR::init()->deletePopup(this); })) {
        close->setName("close");
        addCaption(close, text("TEXT_INFINITY_STAGE_33"), 3);
    }

    const char* icons[2] = {"vip_potion_01.png", "exp_potion_01.png"};
    for (size_t k = 0; k < 2; ++k) {
        const bool vip = k == 0;
        const float x = pw / 2 + (vip ? -37 : 37);
        m_potionIcon[k] = addSprite(m_pBg, icons[k], {x, ph / 2 - 148});
        m_count[k] = addLabel(m_pBg, eng::stringFormat("x %d", vip ? dm->getVipPotionValue() : dm->getExpPotionValue()), 3,
                              {x, ph / 2 - 162});
        m_count[k]->setName(vip ? "vip_count" : "exp_count");
        if (C_Button* use = addButton(m_pBg, "button_short_enhance.png", {x, ph / 2 - 180}, [this, vip] { usePotion(vip); })) {
            use->setName(vip ? "use_vip" : "use_exp");
            addCaption(use, text("TEXT_INFINITY_STAGE_92"), 3);
        }
    }
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pBg));
    const int c = dm->getCharacterType();
    if (static_cast<int>(C_ITEM_MGR::init()->getItemArrary().size()) >= dm->getInventoryMax(c))
        toast("TEXT_INFINITY_STAGE_54", 1.5f, 9);
    return true;
}

void PopupInfinity::draw(eng::DrawContext&) {
    if (m_figure[3]) m_figure[3]->setString(format("TEXT_INFINITY_STAGE_40", C_DATA_MANAGER::init()->getSoulStoneValueFromReset()));
}

void PopupInfinity::toast(const char* key, float seconds, float fontSize) {
    const eng::Size s = getContentSize();
    C_DATA_MANAGER::init()->setSimplePopup(this, {s.width / 2, s.height / 2}, 200, 40, text(key), seconds, fontSize, 0);
}

void PopupInfinity::showDifficulty() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (m_pDifficulty)
        m_pDifficulty->setString(
            format(eng::stringFormat("TEXT_INFINITY_STAGE_%d", 95 + dm->getInfinityDifficulty()), dm->getCumulativeResetCount()));
}

void PopupInfinity::difficultyUp() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int top = highestDifficulty(dm->getLevel(dm->getCharacterType()));
    if (top < 0 || dm->getInfinityDifficulty() >= top) return;
    dm->setInfinityDifficulty(dm->getInfinityDifficulty() + 1);
    showDifficulty();
}

void PopupInfinity::difficultyDown() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getInfinityDifficulty() <= 0) return;
    dm->setInfinityDifficulty(dm->getInfinityDifficulty() - 1);
    showDifficulty();
}

bool PopupInfinity::optionOn(int k) const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    switch (k) {
        case 0: return dm->getIsItemAutoSell();
        case 1: return dm->getIsAutoReset();
        case 2: return dm->getIsAutoRestart();
        default: return false;
    }
}

void PopupInfinity::showCheck(int k) {
    if (C_Button* b = getCheckBox(k)) b->loadTextureNormal(checkFrame(optionOn(k)), kFrame);
}

void PopupInfinity::flipOption(int k) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const bool on = !optionOn(k);
    switch (k) {
        case 0: dm->setIsItemAutoSell(on, true); break;
        case 1: dm->setIsAutoReset(on, true); break;
        case 2: dm->setIsAutoRestart(on, true); break;
        default: return;
    }
    showCheck(k);
}

void PopupInfinity::openOptionSettings(int k) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    int value = 0;
    switch (k) {
        case 0: value = C_POPUP_MGR::POPUP_ITEM_AUTO_SELL; break;
        case 1:
            if (dm->getInfinityMax() < kResetFrom) return toast("TEXT_INFINITY_STAGE_93", 1.2f, 8);
            value = C_POPUP_MGR::POPUP_AUTO_RESET;
            break;
        case 2: value = C_POPUP_MGR::POPUP_AUTO_RESTART; break;
        default: return;
    }
    if (Custom_Pop* p = C_POPUP_MGR::init()->createPopup(value)) p->showPopup(this);
}

void PopupInfinity::askReset() {
    if (C_DATA_MANAGER::init()->getStageInfinityNum() < kResetFrom) return toast("TEXT_INFINITY_STAGE_51", 1.2f, 8);
    if (Custom_Pop* box = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_RESET)) {
        box->showPopup(this);
        box->setCallBackFunc([this](eng::Ref* child) { popCallback_Ok(child); });
    }
}

void PopupInfinity::openUpgrades() {
    if (Custom_Pop* list = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_INFINITY_UPGRADE)) {
        list->showPopup(this);
        list->setCallBackFunc([this](eng::Ref* child) { popCallback_Ok(child); });
    }
}

void PopupInfinity::usePotion(bool vip) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size w = winSize();
    const eng::Vec2 centre(w.width / 2, w.height / 2);
    if ((vip ? dm->getVipPotionValue() : dm->getExpPotionValue()) < 1)
        return dm->setSimplePopup(this, centre, 200, 40, text(vip ? "TEXT_MAIN_86" : "TEXT_MAIN_309"), 2.0f, 9, 0);
    if (!dm->getIsServerConnect())
        return dm->setSimplePopup(this, centre, 200, 40, text(vip ? "TEXT_MAIN_87" : "TEXT_MAIN_303"), 2.0f, 9, 0);
    vip ? dm->minVipPotionValue(1) : dm->minExpPotionValue(1);
    vip ? dm->setIsVipPurchase(true) : dm->setIsExpPurchase(true);
    dm->setStatChange(true);
    const size_t k = vip ? 0 : 1;
    m_count[k]->setString(eng::stringFormat("x %d", vip ? dm->getVipPotionValue() : dm->getExpPotionValue()));
    eng::Node* main = dm->getMainSceneLayer();
    const bool running = vip ? dm->getIsVip() : dm->getIsExp();
    if (running) {
        vip ? dm->setVipTime(dm->getVipTime() + kBoostSeconds) : dm->setExpTime(dm->getExpTime() + kBoostSeconds);
    } else {
        vip ? dm->setIsVip(true) : dm->setIsExp(true);
        const int end = dm->getServerTime() + kBoostSeconds;
        vip ? dm->setVipTime(end) : dm->setExpTime(end);
        if (C_HUB_SCENE* hub = dm->getHub()) vip ? hub->setVipTimeCheck() : hub->setExpTimeCheck();
    }
    const char* said = running ? (vip ? "TEXT_MAIN_95" : "TEXT_MAIN_307") : (vip ? "TEXT_MAIN_96" : "TEXT_MAIN_308");
    dm->setSimplePopup(main, centre, 200, 40, text(said), 3.5f, 9, 0);
    if (dm->getIsBatterySaving() || !m_potionIcon[k]) return;
    if (eng::ParticleSystem* burst = eng::ParticleSystem::create("images/effects/particle/particle_white.plist")) {
        burst->setScale(0.25f);
        burst->setAutoRemoveOnFinish(true);
        const eng::Size s = m_potionIcon[k]->getContentSize();
        burst->setPosition(s.width / 2, s.height / 2);
        m_potionIcon[k]->addChild(burst, INT_MAX);
    }
}

void PopupInfinity::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupInfinity::popCallback_Ok(eng::Ref* child) {
    auto* box = dynamic_cast<Custom_Pop*>(child);
    const int tag = box ? box->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    if (box) C_POPUP_MGR::init()->deletePopup(box);
    if (tag != kResetTag) return;
    setTagNum(kResetTag);
    onCallBackFunc();
}
