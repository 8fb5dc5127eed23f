#pragma once
// The older draws' result popups, one design: the results are rolled and stored while the popup
// is built, a flash and an opening box play, the result cells fly into a grid of five places a
// row, the detail of the last result opens, and a close button ends the popup. The members
// (group, free, purchased and material draws) differ in what they roll and in a few layout
// values, which they give through the hooks below. The back key is locked from the start until
// the last result's detail opens or the popup closes.
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Sprite; }
class C_Button;
class C_Inventory_Slot;

class PopupGachaAniBase : public Custom_Pop {
public:
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);

    bool onInit() override;
    // Rolls the results of the selected draw type (each member's own table) and stores them.
    virtual void setGacha() = 0;
    // --- The steps of the show, in order
    void setGachaIntro();
    void setGachaAni(int type);
    void setGachaAni_Idle(int type);
    void setBgEffect();
    void setGachaInventory();
    void setSlotVisible(int i);
    void setSlotEffect(int i);
    void setDescriptionPop(int i);
    void setCloseBtn();
    void setGachaEffect() {}
    void setGachaEffect1() {}
    // The close button's touch.
    void closeDraw();

    // --- State, for tests and the harness
    int getResultCount() const { return static_cast<int>(m_results.size()); }
    // Result i's cell; null where the generator refused it (its place stays empty).
    C_Inventory_Slot* getResult(int i) const { return m_results[static_cast<size_t>(i)]; }
    eng::Sprite* getPanel() const { return m_pPanel; }
    eng::Sprite* getIntroSprite() const { return m_pIntro; }
    eng::SkeletonNode* getIntroEffect() const { return m_pEffect; }
    eng::SkeletonNode* getBox() const { return m_pBox; }
    C_Button* getCloseButton() const { return m_pClose; }
    // The grid: rows of five places, and the y of a row from the window's centre.
    int rowCount() const;
    float rowY(int r) const;
    eng::Vec2 placeOf(int i) const;
    // How far below the window's centre the close button sits.
    virtual float closeDrop() const;
    // The open and idle animations of the box for a draw type ("" for no box animation).
    std::string boxOpenName(int type) const;
    std::string boxIdleName(int type) const;

protected:
    // The colour part of the box's animation names for a draw type, "" for none.
    virtual std::string boxColour(int type) const = 0;
    // The intro picture and how far below the window's centre it sits.
    virtual const char* introFrame() const { return "purchase_gacha.png"; }
    virtual float introDrop() const { return 0; }
    // The free and purchased draws lay out two rows up to ten results, four above.
    virtual bool twoRowGrid() const { return false; }
    // Whether a touch on a result opens the drawn item's detail.
    virtual bool cellsOpenItemDetail() const { return true; }
    // Makes result i the current one for its detail.
    virtual void selectForDetail(C_Inventory_Slot* cell);
    // Empties the draw-result lists the member fills.
    virtual void clearResults();

    // Appends a result (null for a refused one); the cell waits hidden on the popup.
    void addResult(C_Inventory_Slot* cell);
    // Writes the save file, reads it back and, when asked, posts the automatic save.
    static void saveResults(bool postAutoSave);

private:
    std::vector<C_Inventory_Slot*> m_results;
    std::vector<eng::Sprite*> m_places;
    eng::Sprite* m_pPanel = nullptr;
    eng::Sprite* m_pIntro = nullptr;
    eng::SkeletonNode* m_pEffect = nullptr;
    eng::SkeletonNode* m_pBox = nullptr;
    C_Button* m_pClose = nullptr;
    float m_fW = 0, m_fH = 0;
};
