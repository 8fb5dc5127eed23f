#pragma once
// What the list cells of the hero-growth screens share (skill boxes and rows, skins, costumes,
// and the potion and pet cells that follow them): the owner layer their messages go on, the
// rising "LEVEL UP!" label with its effect marker, the gold fly-up that nothing plays yet, and
// the open and close hooks that do nothing. A cell is built by setSlot after create and
// setLayer; its values live in the game-state store.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Layout.h"

namespace eng { class Label; class SkeletonNode; }
class C_Button;

class C_Growth_Slot : public eng::ui::Layout {
public:
    bool init() override;

    // The layer the cell's messages go on (the screen that made it); held weakly.
    void setLayer(eng::Node* layer) { m_layer = layer; }
    eng::Node* getLayer() const { return m_layer.get(); }

    // A gold icon with "+ <kingdom gold of the cell's index>" rises on the cell's picture and
    // fades; nothing plays it in the live game.
    void setGoldEffect();
    // The last step of the level-up label and the gold fly-up: only the marker clears.
    void setGoldEffectFinish() { m_bEffectRunning = false; }
    bool isEffectRunning() const { return m_bEffectRunning; }
    void setOpenBtn() {}
    void setCloseBtn() {}

protected:
    // The node the gold fly-up rises on, and the index whose kingdom gold it shows.
    virtual eng::Node* goldEffectHost() const = 0;
    virtual int goldEffectIndex() const = 0;

    // "LEVEL UP!" from 2 below `host`'s centre to 3 above it in 0.5 s, a 0.2 s fade, then
    // setGoldEffectFinish and gone.
    eng::Label* showLevelUpLabel(eng::Node* host);
    // The level-up skeleton of the rows, potions and paid costumes (hidden until played).
    static eng::SkeletonNode* makeRowLevelUpSkeleton(eng::Node* host);
    // Stops `skeleton`, shows it and plays `animation` once on `track`.
    static void playOnce(eng::SkeletonNode* skeleton, const std::string& animation, int track);

    // A timed message box on the owner layer at the window's centre.
    void showBox(const std::string& key, float width, float height, float fontSize, float stay) const;
    // A timed message box on the owner layer at the layer's centre.
    void showBoxOnLayerCentre(const std::string& key, float width, float height, float fontSize, float stay) const;
    // The gold half of a gold-paid level raise: false, with the "not enough gold" box, when the
    // player holds less than `cost`; else the gold is spent.
    bool payGold(double cost) const;
    // An owned thing's cell offers its upgrade button, one not yet owned its buy button.
    static void showOwnedButtons(C_Button* upgrade, C_Button* buy, bool owned);

    // A message toast on the main scene layer (no icon, 1.5 s).
    static void showToast(const std::string& key);
    static void playSound(const std::string& file);

    eng::WeakHandle<eng::Node> m_layer;
    bool m_bEffectRunning = false;
};
