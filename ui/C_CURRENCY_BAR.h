#pragma once
// The three currency boxes of the hub's top bar and of the full-screen screens: gold, diamonds
// and energy, each with its icon, its amount and a "+" button that opens the shop on the page
// that sells that currency. The craft screen shows mana stones in the third box, with no "+".
#include <functional>
#include <string>

namespace eng { class Label; class Node; class Sprite; }
class C_Button;

class C_CURRENCY_BAR {
public:
    // Shop pages the "+" buttons open: gold, diamonds, and boosters with energy.
    static constexpr int kGoldShopTab = 5;
    static constexpr int kDiaShopTab = 4;
    static constexpr int kEnergyShopTab = 6;

    enum class Third { ENERGY, MANA_STONE };
    // How far from the right edge the third box stands: the first hub's and the screens' place,
    // and the second hub's, ten units further left.
    static constexpr float kThirdInset = 262;
    static constexpr float kSecondHubThirdInset = 272;
    // Builds the boxes at (W - 84, H - 16), (W - 178, H - 16) and (W - thirdInset, H - 16) of
    // `layer`, whose size is W x H, and shows the amounts.
    void build(eng::Node* layer, Third third = Third::ENERGY, float thirdInset = kThirdInset);
    // Every amount printed "%.0f" with a comma every three digits.
    void refresh();
    void refreshGold();
    void refreshDia();
    void refreshEnergy();

    // Where the "+" buttons open the shop (the main-scene layer unless told otherwise).
    void setShopParent(std::function<eng::Node*()> parent) { m_shopParent = std::move(parent); }

    eng::Sprite* goldBox = nullptr;
    // The gold coin in its box: where sales fly their coins and the store aims its gold gain.
    eng::Sprite* goldIcon = nullptr;
    eng::Sprite* diaBox = nullptr;
    eng::Sprite* energyBox = nullptr;
    eng::Label* goldLabel = nullptr;
    eng::Label* diaLabel = nullptr;
    eng::Label* energyLabel = nullptr;
    C_Button* goldPlus = nullptr;
    C_Button* diaPlus = nullptr;
    C_Button* energyPlus = nullptr;  // null with mana stones

private:
    eng::Sprite* makeBox(eng::Node* layer, const char* frame, const char* name, float x);
    eng::Label* makeAmount(eng::Sprite* box);
    C_Button* makePlus(eng::Sprite* box, const char* name, int tab);
    void openShop(int tab);

    std::function<eng::Node*()> m_shopParent;
    Third m_third = Third::ENERGY;
};

// "%.0f" of the amount with a comma every three digits from the right.
std::string formatAmount(double amount);
