/*
 * Assembles a tall window out of a shared C_ARTIFACT_FRAME, which supplies the background,
 * currency bars, rows and tabs. onInit builds the frame first because the title, exit and bars
 * hang on its background, then fills tab 0 with artifact cells and lets one tab respond. After
 * that the only recurring work is draw(), which rewrites the soul-stone amount. Leaving goes
 * through hideInPlace, so the object and its cells outlive the exit.
 */
#include "screens/growth/PopupBattleSet.h"

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_Artifact_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_POPUP_PARTS.h"

using namespace C_SCREEN_PARTS;

PopupBattleSet* PopupBattleSet::create() { return eng::createWithInit<PopupBattleSet>(); }

bool PopupBattleSet::onInit() {
    setName("PopupBattleSet");
    m_strName = "pop_gacha";
    // Nothing stands under the artifact rows: the window takes the window's height and their
    // plate the room from the tabs down to the foot.
    m_frame.buildTall(this, "battle_set", C_SCREEN_PARTS::kPlateFoot);
    eng::Node* bg = m_frame.getBackground();
    const eng::Size f = bg->getContentSize();

    addLabel(bg, text("TEXT_POP_GACHA_1"), 4, {f.width / 2, f.height - 22}, {166, 161, 139})->setName("title");
    m_pExit = addButton(bg, "12_map_exit.png", {f.width - 18, f.height - 26}, [this] { exit(); });
    m_pExit->setName("exit_button");

    using Look = C_ARTIFACT_FRAME::BarLook;
    const C_ARTIFACT_FRAME::Bar stones =
        // The amount between the stone and the "+" (35 right of the bar's middle it lay under the "+").
        m_frame.addBar(Look{"popup_top_gold_bg.png", {f.width / 2 - 64, f.height - 50}, "stone.png", 4, 1.5f, 2},
                       "soul_stone_bar");
    m_pSoulStone = stones.amount;
    const eng::Size sb = stones.bar->getContentSize();
    m_pPlus = addButton(stones.bar, "main_top_plus.png", {sb.width - 4, sb.height / 2}, [] {});
    m_pPlus->setName("soul_stone_plus");
    m_pDiamondBar =
        m_frame.addBar(Look{"popup_top_diamond_bg.png", {f.width / 2 + 32, f.height - 50}, "popup_top_diamond.png"},
                       "diamond_bar").bar;
    // Sets the amount at once, so the label is right before the first draw.
    refreshAmount();

    initList();
    initTab(1);
    return true;
}

void PopupBattleSet::initList() {
    // The frame asks this callback for each cell by index. The cell learns its owner before its
    // slot number, and a failed creation is passed back as null for the frame to deal with.
    m_frame.fill<C_Artifact_Slot>(0, kArtifacts, kListHeight, "artifact_cell_", [this](int i) {
        C_Artifact_Slot* cell = C_Artifact_Slot::create();
        if (cell) {
            cell->setLayer(this);
            cell->setSlot(i);
        }
        return cell;
    });
}

void PopupBattleSet::initTab(int count) {
    // Stored before the tabs are built because setTab ignores calls while the count is below one.
    m_nTabCount = count;
    std::array<std::string, C_ARTIFACT_FRAME::kTabs> captions;
    // Entry 1 is the window title, so captions start at 2: tab 0 reads TEXT_POP_GACHA_2 and tab 4
    // reads TEXT_POP_GACHA_6.
    for (int i = 0; i < C_ARTIFACT_FRAME::kTabs; ++i) captions[i] = text(eng::stringFormat("TEXT_POP_GACHA_%d", i + 2));
    m_frame.buildTabs(captions, count, [this](int i) { setTab(m_tabIndex[i]); });
}

void PopupBattleSet::setTab(int tab) {
    if (m_nTabCount < 1) return;
    m_frame.showTab(tab, m_nTabCount);
}

void PopupBattleSet::draw(eng::DrawContext&) { refreshAmount(); }

void PopupBattleSet::refreshAmount() {
    // The label is null until onInit has added the stone bar; the test makes an earlier call
    // harmless.
    if (m_pSoulStone) m_pSoulStone->setString(formatAmount(C_DATA_MANAGER::getInstance()->getSoulStone()));
}

void PopupBattleSet::exit() { C_POPUP_PARTS::hideInPlace(this); }
