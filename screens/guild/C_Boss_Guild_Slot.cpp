/*
 * Builds one guild boss row and turns its buttons into store changes, a practice battle or the
 * entry box. setSlot records the boss number, and the handlers use it to address the store.
 * Difficulty and entry count are not cached here: the labels are rewritten from C_DATA_MANAGER
 * after a change or when the owner asks. Both ways into a fight store the boss number first, but
 * training pushes the battle scene itself, while entry leaves the answer to the owning screen.
 */
#include "screens/guild/C_Boss_Guild_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/core/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/BOSS_GUILD_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_PLAIN_POP.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/Custom_Pop.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr float kFadeSeconds = 1.0f;
// The second number of the entry label; nothing in this class checks the entries left against it.
constexpr int kDailyEntries = 2;

std::string entryText(int boss) {
    return eng::stringFormat("( %d / %d )", C_DATA_MANAGER::init()->getBossGuildCount(boss), kDailyEntries);
}
}  // namespace

C_Boss_Guild_Slot* C_Boss_Guild_Slot::create() { return eng::createWithInit<C_Boss_Guild_Slot>(); }

// Call it once per cell, after create: it makes the root picture and hangs the other parts on it.
// Label and button members stay null where their parent part could not be made, which is why the
// later methods test them.
void C_Boss_Guild_Slot::setSlot(int boss) {
    setName("guild_boss_slot");
    m_nSlotNum = boss;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    eng::ui::ImageView* bg = makeRoot("popup_back_a.png");
    bg->setName("boss_background");
    const eng::Size s = rootSize();
    const float W = s.width, H = s.height;
    // The picture is a file of its own, not an atlas frame.
    m_pIcon = C_Button::create(eng::stringFormat("ui/boss/raid_%03d.jpg", boss + 1), "", "", eng::ui::TextureResType::LOCAL);
    // File numbers start at 1, so boss 0 shows raid_001.jpg.
    if (m_pIcon) {
        m_pIcon->setName("boss_picture");
        m_pIcon->setPosition({W / 2, H / 2});
        m_pIcon->setScale(2);
        // With the press effect off and an empty listener, the picture is a button that does not
        // react to a tap.
        m_pIcon->setPressedActionEnabled(false);
        m_pIcon->addTouchEventListener([](eng::Ref*, eng::ui::TouchEventType) {});
        bg->addChild(m_pIcon);
    }
    // Text keys also start at 1: boss 0 takes TEXT_POP_GUILD_BOSS_1 and its title begins with
    // "1.".
    const std::string name = tx(eng::stringFormat("TEXT_POP_GUILD_BOSS_%d", boss + 1));
    m_pTitle = addLabel(bg, eng::stringFormat("%d.%s", boss + 1, name.c_str()), 4, {12, H / 2 + 25});
    m_pTitle->setAnchorPoint({0, 0.5f});
    m_pTitle->setName("boss_title");
    // Subtitles sit five keys after the names, so bosses 0..2 use 6..8. The anchor at the top left
    // lets the text grow right and down from a fixed corner.
    m_pSubtitle = addLabel(bg, tx(eng::stringFormat("TEXT_POP_GUILD_BOSS_%d", boss + 6)), 2, {12, H / 2 + 15}, {255, 127, 0});
    m_pSubtitle->setAnchorPoint({0, 1});
    m_pSubtitle->setName("boss_subtitle");

    m_pTraining = addButton(bg, "button_short_enhance.png", {W / 2 + 20, H / 2 + 28}, [this] { pressTraining(); });
    if (m_pTraining) {
        m_pTraining->setName("training_button");
        m_pTraining->setScale(0.9f);
        addCaption(m_pTraining, "수련", 2);
    }
    m_pEntry = addButton(bg, "popup_btn_on_blue.png", {W / 2 + 77, H / 2 + 22}, [this] { pressEntry(); }, kEntryTag);
    if (m_pEntry) {
        m_pEntry->setName("entry_button");
        const eng::Size b = m_pEntry->getContentSize();
        addLabel(m_pEntry, tx("TEXT_POP_GUILD_BOSS_15"), 3, {b.width / 2, b.height / 2 + 1});
        m_pEntryCount = addLabel(m_pEntry, entryText(boss), 2, {b.width / 2, b.height / 2 - 11});
        m_pEntryCount->setName("entry_count_label");
    }
    // A button without a handler, tinted black, serves as the backdrop of the difficulty display.
    m_pPanel = addButton(bg, "popup_btn_on_blue.png", {W / 2 + 77, H / 2 - 22}, nullptr);
    if (m_pPanel) {
        m_pPanel->setName("difficulty_panel");
        m_pPanel->setColor({0, 0, 0});
        const eng::Size p = m_pPanel->getContentSize();
        m_pResetCount = addLabel(m_pPanel, C_TEXT_FORMAT::format(tx("TEXT_INFINITY_STAGE_94"), {dm->getCumulativeResetCount()}),
                                 3, {p.width / 2, p.height / 2 + 8});
        m_pResetCount->setName("reset_count_label");
        if (eng::Sprite* frame = addSprite(m_pPanel, "popup_top_diamond_bg.png", {p.width / 2, p.height / 2 - 6})) {
            // setScale sets both axes, so it must come before setScaleX: the frame ends at 0.85
            // wide and 1.1 high. Its children inherit this, so the arrows 22 from the centre
            // appear 18.7 away.
            frame->setScale(1.1f);
            frame->setScaleX(0.85f);
            const eng::Size f = frame->getContentSize();
            m_pDifficulty = addLabel(frame, eng::stringFormat("%d", dm->getBossGuildDifficulty(boss)), 3, {f.width / 2, f.height / 2 - 1});
            m_pDifficulty->setName("difficulty_label");
            m_pNext = addButton(frame, "skip.png", {f.width / 2 + 22, f.height / 2}, [this] { pressNextDifficulty(); });
            if (m_pNext) {
                m_pNext->setName("next_difficulty_button");
                m_pNext->setScale(0.75f);
            }
            m_pPrevious = addButton(frame, "skip_reverse.png", {f.width / 2 - 22, f.height / 2}, [this] { pressPreviousDifficulty(); });
            if (m_pPrevious) {
                m_pPrevious->setName("previous_difficulty_button");
                m_pPrevious->setScale(0.75f);
            }
        }
    }
    // The first reward icon is the same for each boss; the second follows the boss,
    // grocery_018.png for boss 0 to grocery_020.png for boss 2.
    const std::string icons[2] = {"grocery_008.png", eng::stringFormat("grocery_%03d.png", boss + 18)};
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* item = addSprite(bg, "item_bg.png", {W / 2 + 10 + 22.0f * i, H / 2 - 27});
        if (!item) continue;
        item->setName(eng::stringFormat("reward_%d", i));
        item->setScale(0.5f);
        const eng::Size c = item->getContentSize();
        addSprite(item, "item_line_e.png", {c.width / 2, c.height / 2});
        // The icon's 1.5 applies inside a box at half size, so it is drawn at 0.75 of its picture.
        if (eng::Sprite* icon = addSprite(item, icons[i], {c.width / 2, c.height / 2})) {
            icon->setName("reward_icon");
            icon->setScale(1.5f);
        }
    }
    eng::Label* caption = addLabel(bg, tx("TEXT_POP_GUILD_BOSS_25"), 2, {12, H / 2 - 30}, {0, 250, 255});
    caption->setAnchorPoint({0, 0.5f});
    // The high order draws the caption above siblings with a lower one.
    bg->reorderChild(caption, 100);
}

void C_Boss_Guild_Slot::setEnterCountText() {
    // The label exists only when setSlot could make the entry button; without it the call does
    // nothing.
    if (m_pEntryCount) m_pEntryCount->setString(entryText(m_nSlotNum));
}

void C_Boss_Guild_Slot::pressTraining() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Boss number and training flag are in the store before the scene is created below.
    dm->setBossGuildNum(m_nSlotNum);
    dm->setIsGuildTraining(true);
    // A practice run: no entry is used, whatever is left. The guild screen closes as for a
    // paid entry, so the way back opens the one screen the fight's leave button makes; it is
    // kept alive to the end of this touch, which its cell is answering.
    C_POPUP_MGR* pm = C_POPUP_MGR::init();
    // Only a guild screen that is the popup returned here is deleted; with another one or none
    // there, the battle starts without closing anything.
    if (Custom_Pop* screen = pm->getCheckPopup(); screen && screen->getPopIndex() == C_POPUP_MGR::POPUP_GUILD) {
        screen->retain();
        screen->autorelease();
        pm->deletePopup(screen);
    }
    // The scene is pushed, not replaced, so the present one stays beneath it to return to.
    eng::Director::getInstance()->pushSceneWithFade(BOSS_GUILD_SCENE::scene(), kFadeSeconds);
}

void C_Boss_Guild_Slot::pressEntry() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setBossGuildNum(m_nSlotNum);
    Custom_Pop* box = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_GUILD_BOSS_ENTER);
    // Without a box nothing opens, though the boss number chosen above stays stored.
    if (!box) return;
    box->showPopup(dm->getBgLayer());
    auto* owner = dynamic_cast<C_PLAIN_POP*>(m_pLayer);
    // The callback holds a weak handle and neither this row nor a plain pointer, since both may be
    // gone when the player answers. If the layer is not a C_PLAIN_POP, the cast gives null and the
    // answer takes the closing path.
    eng::WeakHandle<eng::Node> ownerHandle(owner);
    // The owner answers the box; with the screen gone in between the box closes itself.
    box->setCallBackFunc2([ownerHandle](eng::Ref* sender, int) {
        // The return ends the callback here, so the deletion below is reached only when no owner
        // is left to handle the box.
        if (auto* screen = dynamic_cast<C_PLAIN_POP*>(ownerHandle.get())) return screen->popCallback_Ok(sender);
        eng::log("guild boss entry answered after the guild screen closed");
        if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(dynamic_cast<Custom_Pop*>(sender));
    });
}

void C_Boss_Guild_Slot::pressNextDifficulty() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The second argument is a step, not a level. The label is read back from the store, so it
    // shows what was really kept.
    dm->setBossGuildDifficulty(m_nSlotNum, +1);
    if (m_pDifficulty) m_pDifficulty->setString(eng::stringFormat("%d", dm->getBossGuildDifficulty(m_nSlotNum)));
}

void C_Boss_Guild_Slot::pressPreviousDifficulty() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Level 1 is the floor: 2 goes down to 1, and a further press changes nothing.
    if (dm->getBossGuildDifficulty(m_nSlotNum) <= 1) return;
    dm->setBossGuildDifficulty(m_nSlotNum, -1);
    if (m_pDifficulty) m_pDifficulty->setString(eng::stringFormat("%d", dm->getBossGuildDifficulty(m_nSlotNum)));
}
