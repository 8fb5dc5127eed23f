#pragma once
// What the random box and the package box share: the back key locked while a box opens, the
// intro (the purchase picture swelling away over the effect burst), the box skeleton opening and
// idling, the white flash, the frames the results fly into one after another, and the close
// button that lets the results go.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Sprite; class SkeletonNode; }
class C_Button;
class C_Inventory_Slot;

class PopupBoxOpening : public Custom_Pop {
public:
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // A white layer over the window that flashes in and out.
    void setBgEffect();

    static constexpr float kBoxAt = 1.4f;       // the box opens this long after the popup
    static constexpr float kFlashAt = 1.7f;     // after the box opens: the flash,
    static constexpr float kFramesAt = 1.8f;    // the frames and the flights,
    static constexpr float kIdleAt = 2.0f;      // the box's idle loop
    static constexpr float kCellPitch = 0.3f;   // between two cells' flights
    static constexpr float kLastCellLate = 0.5f;

    const std::vector<eng::Sprite*>& getFrames() const { return m_frames; }
    const std::vector<C_Inventory_Slot*>& getCells() const { return m_cells; }
    C_Button* getCloseButton() const { return m_pClose; }
    eng::SkeletonNode* getBox() const { return m_pBox; }
    eng::Sprite* getBackground() const { return m_pBackground; }

protected:
    // The lock, the faint dim, the name tag and the hidden title board.
    void buildBase();
    // The intro; `openBox` runs kBoxAt later.
    void runIntro(std::function<void()> openBox);
    // The box skeleton playing `open` once; the flash, `layout` and `idle` follow.
    void openBox(const std::string& open, const std::string& idle, std::function<void()> layout);
    // A frame ("item_bg.png" with its line) at `at`.
    void addFrame(const eng::Vec2& at, float scale);
    // Cell `i` flies from above the box into `target` after `delay`, then `landed(i)` runs.
    void flyCell(int i, float delay, const eng::Vec2& target, std::function<void(int)> visible,
                 std::function<void(int)> landed);
    // The close button `dy` below the centre (dy < 0), added after `after` seconds.
    void addCloseButtonLater(float after, float dy);
    // Opens cell i's detail through the cell, with its item selected.
    void openDetail(int i);
    void closeBox();

    eng::Size m_winSize;
    bool m_bFlag = false;
    eng::Sprite* m_pBackground = nullptr;
    eng::SkeletonNode* m_pEffect = nullptr;
    eng::SkeletonNode* m_pBox = nullptr;
    std::vector<eng::Sprite*> m_frames;
    std::vector<C_Inventory_Slot*> m_cells;
    C_Button* m_pClose = nullptr;
};
