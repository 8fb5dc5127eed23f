/*
 * Runs the pet screen around two values in the store: the number of the previewed pet and a flag
 * saying that its panel is out of date. onInit() chooses the pet, builds the list, then the panel,
 * and starts two timers; updateSelect() redraws the panel when it finds the flag set. The pet that
 * goes with the hero is stored twice, as a selected number and as one flag per pet, and onSelect()
 * writes both before the stats are set again. Purchase results arrive in the static
 * popCallback_Ok(), which has no screen to work on and so reports back through the flag.
 */
#include "screens/growth/PopupPet.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_COSTUME_MGR.h"
#include "screens/growth/C_COSTUME_PURCHASE.h"
#include "screens/growth/C_Pet_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr int kOpenQuest = 30, kBoughtQuest = 31;
const eng::Color3B kAttackColour{255, 210, 150};
// onInit() calls C_DATA_MANAGER::init() before the screen's own methods use this, so they do not
// check for null; mainLayerBox() and the static callback do.
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }

// A timed message box at the centre of the main scene layer.
void mainLayerBox(const std::string& key, float w, float h, float seconds, float fontSize, bool windowCentre) {
    // The box belongs to the main scene layer and not to the pet screen, so the static callback
    // can use it too. `windowCentre` centres it by the window's size instead of the layer's, and
    // without a main layer no message appears.
    C_DATA_MANAGER* dm = sdm();
    eng::Node* layer = dm ? dm->getMainSceneLayer() : nullptr;
    if (!layer) return;
    const eng::Size s = windowCentre ? winSize() : layer->getContentSize();
    dm->setSimplePopup(layer, eng::Vec2(s.width / 2, s.height / 2), w, h, dm->getTextData(key), seconds, fontSize, 0);
}

void playSound(const char* file) {
    if (C_SOUND_MGR* sound = CSingletonBase<C_SOUND_MGR>::getInstance()) sound->playEffect(file, false, 1.0f);
}

// A panel label: white unless told otherwise, black outline, anchored at its left middle.
eng::Label* panelLabel(eng::Node* parent, const eng::Vec2& at, const char* name,
                       const eng::Color3B& colour = eng::Color3B::WHITE) {
    // With the anchor at the left, texts of different lengths start at the same x and grow to the
    // right.
    eng::Label* l = addLabel(parent, "", 2, at, colour);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setName(name);
    return l;
}
}  // namespace

PopupPet* PopupPet::create() { return eng::createWithInit<PopupPet>(); }

bool PopupPet::onInit() {
    setName("PopupPet");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setQuest_Tutorial_Value(kOpenQuest, 1);
    C_COSTUME_MGR::init();
    const eng::Size win = winSize();
    fullScreenFrame(this, "bg/main/pet_background.png", text("TEXT_PET"), [this] { close(); });
    m_currency.build(this, C_CURRENCY_BAR::Third::MANA_STONE);

    m_pInfoLayer = eng::Layer::create();
    m_pInfoLayer->setName("pet_info_layer");
    // At (0, 0) the layer's coordinates match the screen's. previewBox() depends on this: it
    // measures the table, a child of this layer, to place the preview, a child of the screen.
    m_pInfoLayer->setPosition(0, 0);
    addChild(m_pInfoLayer, INT_MAX);
    m_pTable = addSprite(m_pInfoLayer, "14_pet_table.png", eng::Vec2(win.width / 2 - 100, 20));
    if (m_pTable) m_pTable->setName("pet_table");

    // A negative number means that no pet goes with the hero; the preview then starts at pet 0.
    const int accompanying = dm->getPetSelectedNum();
    dm->setPetPreviewNum(accompanying >= 0 ? accompanying : 0);
    makePreview(false);
    // The preview just made is hidden. This flag makes the first run of updateSelect(), about a
    // tenth of a second later, build the visible one.
    dm->setIsPetInfoChange(true);

    // The list comes before the panel because initPetInfo() ends by marking the previewed pet's
    // cell through showSelected().
    initList();
    initPetInfo();
    updateText(0);
    schedule([this](float dt) { updateText(dt); }, "pet_text", 0.1f);
    schedule([this](float dt) { updateSelect(dt); }, "pet_select", 0.1f);
    return true;
}

void PopupPet::initList() {
    const eng::Size win = winSize();
    if (eng::Sprite* panel = addSprite(this, "18_raid_box_01.png", eng::Vec2(win.width / 2 + 125, win.height / 2 - 14))) {
        panel->setScaleX(2.2f);
        panel->setScaleY(1.7f);
    }
    eng::Label* title = addLabel(this, text("TEXT_PET_LIST"), 3, eng::Vec2(win.width / 2 + 125, win.height - 50));
    title->setName("pet_list_title");

    eng::Scale9Sprite* box = eng::Scale9Sprite::create("images/black-100x100.png");
    box->setName("pet_list_box");
    box->setContentSize(eng::Size(210, 200));
    // A faint well on the list's plate, not a black block over it; the rows keep their own look
    // (opacity does not pass to them).
    box->setOpacity(kListWellOpacity);
    box->setPosition(win.width / 2 + 125, win.height / 2 - 24);
    m_pInfoLayer->addChild(box);

    // The view is 190 high over 245 of content, so the list can scroll by 55.
    m_pScroll = listView(box, "pet_list", eng::Size(206, 190), eng::Vec2(0, 5), eng::Size(206, kListHeight));
    m_pScroll->setInnerContainerSize(eng::Size(206, kListHeight));
    const float width = m_pScroll->getContentSize().width;
    for (int n = 0; n < kPets; ++n) {
        C_Pet_Slot* cell = C_Pet_Slot::create();
        cell->setLayer(this);
        cell->setSlot(n);
        cell->setName(eng::stringFormat("pet_cell_%d", n));
        const float h = cell->getSlot()->getContentSize().height;
        // Rows are placed by their centres, from the top down with gaps of 2. Were a cell 47 high,
        // row 0 would stand at 245 - 23.5 = 221.5 and row 4 at 245 - (196 + 23.5) = 25.5, its
        // lower edge 2 above the bottom.
        cell->setPosition(2 + width / 2, kListHeight - ((h + 2) * n + h / 2));
        m_pScroll->addChild(cell);
        m_cells[n] = cell;
    }
}

void PopupPet::initPetInfo() {
    C_DATA_MANAGER* dm = sdm();
    const eng::Size s = m_pInfoLayer->getContentSize();
    const float cx = s.width / 2, cy = s.height / 2;
    m_pLevel = panelLabel(m_pInfoLayer, eng::Vec2(cx - 225, cy + 85), "pet_info_level");
    m_pName = panelLabel(m_pInfoLayer, eng::Vec2(cx - 190, cy + 85), "pet_info_name");
    m_pDescription = panelLabel(m_pInfoLayer, eng::Vec2(cx - 225, cy + 70), "pet_info_description");
    addSprite(m_pInfoLayer, "14_pet_line.png", eng::Vec2(cx - 150, cy + 60));
    m_pAttack = panelLabel(m_pInfoLayer, eng::Vec2(cx - 225, cy + 50), "pet_info_attack", kAttackColour);
    // setPanelTexts() writes to all four labels without checking them, so it can run only once
    // they all exist.
    setPanelTexts();

    m_pSelect = addButton(m_pInfoLayer, "box_select_02.png", eng::Vec2(cx - 90, 27), [this] { onSelect(); });
    m_pSelect->setName("pet_select");
    m_pSelectLabel = addCaption(m_pSelect, text("TEXT_SELECT"), 3);
    m_pSelectLabel->setName("pet_select_label");

    // The first call takes its state from the pet's stored flag. The second hides the button for a
    // pet that is not owned, or else sets the state again from the selected number.
    showSelected(dm->getPetSelectBtn(dm->getPetPreviewNum()));
    showSelectIfOwned();
}

// Pets count from 0 and their text keys from 01, so pet 0 reads TEXT_PET_NAME_01. The level is
// padded to two digits (3 gives "Lv.03") and the attack is rounded to a whole number.
void PopupPet::setPanelTexts() {
    C_DATA_MANAGER* dm = sdm();
    const int pet = dm->getPetPreviewNum();
    m_pLevel->setString(eng::stringFormat("Lv.%02d", dm->getPetLv(pet)));
    m_pName->setString(text(eng::stringFormat("TEXT_PET_NAME_%02d", pet + 1)));
    m_pDescription->setString(text(eng::stringFormat("TEXT_PET_DESC_%02d", pet + 1)));
    m_pAttack->setString(eng::stringFormat("ATK : %.0f", dm->getPetAttackValue(pet)));
}

// The old preview goes first and its pointer is cleared, so every early return below leaves
// m_pPreview null and the table empty.
void PopupPet::makePreview(bool shown) {
    if (m_pPreview) {
        m_pPreview->setVisible(false);
        m_pPreview->removeFromParentAndCleanup(true);
        m_pPreview = nullptr;
    }
    const int pet = sdm()->getPetPreviewNum();
    C_SPINE_MGR* spine = C_SPINE_MGR::getInstance();
    eng::SkeletonData* data = spine ? spine->getSkeletonData_Pet(pet) : nullptr;
    if (!data) {
        // The hub loads the five pets' skeletons; without one the table stays empty. Said once a
        // preview: the hidden stand-in built at the start stays silent.
        if (shown) eng::log("pet preview: no skeleton data for pet %d", pet);
        return;
    }
    m_pPreview = eng::SkeletonNode::createWithData(data);
    if (!m_pPreview) return;
    const eng::Size win = winSize();
    m_pPreview->setName("pet_preview");
    m_pPreview->setAnimation(0, "idle", true);
    // This place and scale last only when there is no table picture; otherwise fitFigure() sets
    // the figure into the room on the table.
    m_pPreview->setPosition(win.width / 2 - 100, win.height / 2 - 55);
    m_pPreview->setScale(0.1f);
    // Drawn at a tenth a pet is a speck beside its table: it stands on the table instead, as
    // large as the room up to the panel's texts allows.
    if (m_pTable) fitFigure(m_pPreview, previewBox(), kPreviewScale);
    m_pPreview->setVisible(shown);
    addChild(m_pPreview);
}

// Needs m_pTable, which makePreview() checks before calling. For a window 320 high and a table
// from x = 80, 120 wide with its top at 60, the room starts at (88, 56) and is 104 wide and 144
// high, up to y = 200.
eng::Rect PopupPet::previewBox() const {
    const eng::Rect table = m_pTable->getBoundingBox();
    // The attack line, the lowest of the panel's texts, stands at the middle + 50.
    const float top = winSize().height / 2 + 40;
    const float floor = table.getMaxY() - kStandDepth;
    return eng::Rect(table.getMinX() + kPreviewInset, floor, table.size.width - 2 * kPreviewInset, top - floor);
}

void PopupPet::updateText(float) { m_currency.refresh(); }

// However many changes fall between two ticks, they cost one rebuild. The flag is cleared before
// the work, so a change flagged during the rebuild is kept for the next tick.
void PopupPet::updateSelect(float) {
    C_DATA_MANAGER* dm = sdm();
    if (!dm->getIsPetInfoChange()) return;
    dm->setIsPetInfoChange(false);
    makePreview(true);
    setPanelTexts();
    showSelectIfOwned();
}

void PopupPet::showSelectIfOwned() {
    const bool owned = sdm()->getPetisPayment(sdm()->getPetPreviewNum());
    m_pSelect->setVisible(owned);
    m_pSelect->setTouchEnabled(owned);
    if (owned) setSelectState();
}

// With pet 2 beside the hero and pet 4 previewed, the flags of 0, 1, 3 and 4 are cleared, 2 keeps
// its own and the button offers "select". With no pet beside the hero all five flags are cleared.
void PopupPet::setSelectState() {
    C_DATA_MANAGER* dm = sdm();
    const int pet = dm->getPetPreviewNum();
    const int accompanying = dm->getPetSelectedNum();
    // Only the other pets' flags go: the flags feed the stat bonus of the pet with the hero.
    for (int p = 0; p < kPets; ++p)
        if (p != accompanying) dm->setPetSelectBtn(p, false, false);
    if (pet == accompanying) dm->setPetSelectBtn(pet, true, false);
    showSelected(pet == accompanying);
}

// Changes the button and the cell of the previewed pet only; the marks on the other cells are
// taken off in onSelect().
void PopupPet::showSelected(bool selected) {
    const int pet = sdm()->getPetPreviewNum();
    m_pSelectLabel->setString(text(selected ? "TEXT_DESELECT" : "TEXT_SELECT"));
    m_pSelect->loadTextureNormal(selected ? "box_select_red.png" : "box_select_green.png", eng::ui::TextureResType::PLIST);
    if (C_Pet_Slot* cell = getCell(pet)) cell->setEquip(selected);
}

// Works as a toggle on the previewed pet's flag. Deselecting leaves `accompanying` at -1, the
// value that onInit() and setSelectState() understand as no pet.
void PopupPet::onSelect() {
    C_DATA_MANAGER* dm = sdm();
    const int pet = dm->getPetPreviewNum();
    int accompanying = -1;
    if (dm->getPetSelectBtn(pet)) {
        dm->setPetSelectBtn(pet, false, true);
        showSelected(false);
        mainLayerBox("TEXT_MAIN_106", 200, 40, 1, 8, false);
    } else {
        // One pet at most may go with the hero, so every mark and flag is cleared first. The loop
        // clears the previewed pet as well, which is why its own flag is set after it.
        for (int p = 0; p < kPets; ++p) {
            if (m_cells[p]) m_cells[p]->setEquip(false);
            dm->setPetSelectBtn(p, false, false);
        }
        dm->setPetSelectBtn(pet, true, true);
        showSelected(true);
        mainLayerBox("TEXT_MAIN_105", 200, 40, 1, 8, false);
        playSound("sounds/input.mp3");
        accompanying = pet;
    }
    // The selected number and the flags are both in place before setStateAll(), since the flags
    // feed the stat bonus.
    dm->setPetSelectedNum(accompanying);
    dm->setPetChanged(true);
    dm->setStateAll(dm->getCharacterType());
    dm->setStatChange(true);
}

void PopupPet::popCallback_Ok(eng::Ref* popup) {
    // The tag is taken as the popup is closed, and `popup` is not used after this. Costume
    // purchases get the tag first; what they do not complete is tested against the pet range,
    // where 203 means pet 3.
    const int tag = C_POPUP_OWNER::closeChild(popup);
    if (C_COSTUME_PURCHASE::complete(tag)) return;
    C_DATA_MANAGER* dm = sdm();
    if (!dm || tag < kFirstPetTag || tag > kLastPetTag) return;
    // The diamonds were checked when the confirmation opened; the box is modal.
    C_Pet_Slot::buy(tag - kFirstPetTag);
    mainLayerBox("TEXT_MAIN_122", 200, 50, 2, 9, true);
    // An open pet screen picks this up on its next tick and then shows the select button for the
    // pet just bought.
    dm->setIsPetInfoChange(true);
    playSound("sounds/equipment.mp3");
    dm->setQuest_Tutorial_Value(kBoughtQuest, 1);
}

void PopupPet::setTutorial(int t) {
    static const int kBoxes[] = {9, 10, 11};
    if (t < 0 || t > 2) return;
    C_DATA_MANAGER* dm = sdm();
    const int box = kBoxes[t];
    if (dm->getIsTutorialPop(box)) return;
    // createPopup() is given only the kind of popup, so the number of the box goes through the
    // store and is set beforehand.
    dm->setTutorialPopNow(box);
    if (Custom_Pop* tut = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_TUTORIAL)) {
        tut->setCallBackFunc([](eng::Ref* s) { popCallback_Ok(s); });
        tut->showPopup(dm->getMainSceneLayer());
    }
}

void PopupPet::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    // The tag has to be stored before onCallBackFunc() reports the result.
    if (auto* node = dynamic_cast<eng::Node*>(sender)) setTagNum(node->getTag());
    onCallBackFunc();
}

void PopupPet::close() {
    C_POPUP_MGR* pm = C_POPUP_MGR::getInstance();
    if (pm && pm->getLobbyLayer()) pm->getLobbyLayer()->setVisible(true);
    if (pm)
        for (Custom_Pop* p : pm->getPopupList())
            if (p == this) {
                // Deleting changes the list being walked and ends this screen's use, so the method
                // returns at once and touches neither again.
                pm->deletePopup(this);
                return;
            }
    // A screen built outside the factory (tests) still closes.
    closePopup();
}
