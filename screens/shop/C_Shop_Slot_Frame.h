#pragma once
// What every shop and draw list cell shares: the owner layer it reports to, a root image (the
// cell's background, centred on the cell's position), a picture button, and two small effects.
// Owners create a cell, hand themselves over with setLayer, build it once with the class's
// setSlot, then place it by the size of getSlot().
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Layout.h"

namespace eng { class Label; class Node; }
namespace eng::ui { class ImageView; }
class C_Button;

class C_Shop_Slot_Frame : public eng::ui::Layout {
public:
    bool init() override;
    ~C_Shop_Slot_Frame() override;

    void setLayer(eng::Node* owner) { m_pLayer = owner; }
    eng::Node* getLayer() const { return m_pLayer; }
    // The root image (null before setSlot).
    eng::ui::ImageView* getSlot() const { return m_pRoot; }
    C_Button* getIconButton() const { return m_pIcon; }
    int getSlotNum() const { return m_nSlotNum; }
    void setOpenBtn() {}
    void setCloseBtn() {}
    // "LEVEL UP!" rising on the picture button, then gone.
    void setLevelupEffect();
    // A gold icon with the kingdom's gold sum for this cell rising on the root image, then gone.
    void setGoldEffect();
    void setGoldEffectFinish() { m_bEffect = false; }
    bool isEffectRunning() const { return m_bEffect; }

    // --- Building blocks the cell classes share
    // The root image from an atlas frame, a direct child of the cell.
    eng::ui::ImageView* makeRoot(const std::string& frame);
    // The picture: a button that takes no touch, at the root's centre plus `offset`.
    C_Button* makeIcon(const std::string& frame, float scale, const eng::Vec2& offset = eng::Vec2::ZERO);
    // The square inventory frame at the root's centre with the picture on it (the free and ad cells).
    void makeFramedIcon(const std::string& icon, float scale);
    // A centred label in font slot `slot` on `parent` at `at`, with the black outline when asked.
    static eng::Label* text(eng::Node* parent, const std::string& s, int slot, const eng::Vec2& at,
                            const eng::Color4B& colour = eng::Color4B::WHITE, bool outline = true);
    // A transparent button the size of the root image over it: the whole cell is the buy button.
    C_Button* makeCoverButton();
    // The root image's size.
    eng::Size rootSize() const;
    // The same label styles the shop puts on its cells: the text key's text.
    static std::string tx(const std::string& key);

protected:
    bool m_bEffect = false;
    eng::Node* m_pLayer = nullptr;
    eng::ui::ImageView* m_pRoot = nullptr;
    C_Button* m_pIcon = nullptr;
    int m_nSlotNum = 0;
    std::string m_strRootFrame;
};
