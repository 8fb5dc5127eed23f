#pragma once
// The board the material detail and the material sale share: title, close cross, the
// material's icon with its stock, two description columns, a price bar and two buttons (sell on
// the left, close or cancel on the right). Each popup fills in its title and price and wires
// the buttons.
#include <string>

#include "engine/core/Math.h"

namespace eng { class Label; class Node; class Scale9Sprite; class Sprite; }
class C_Button;

class C_MATERIAL_BOARD {
public:
    // Builds the board for `material` on `parent` with its centre at `at`.
    void build(eng::Node* parent, const eng::Vec2& at, int material, const std::string& title);
    void setPrice(const std::string& text);

    eng::Scale9Sprite* getBoard() const { return m_pBoard; }
    C_Button* getCloseCross() const { return m_pCross; }
    C_Button* getLeftButton() const { return m_pLeft; }
    C_Button* getRightButton() const { return m_pRight; }
    eng::Label* getTitle() const { return m_pTitle; }
    eng::Label* getStock() const { return m_pStock; }
    eng::Label* getPrice() const { return m_pPrice; }

    // The unit price of a material: column 11 of "grocery" at its row.
    static double unitPrice(int material);

private:
    eng::Scale9Sprite* m_pBoard = nullptr;
    C_Button* m_pCross = nullptr;
    C_Button* m_pLeft = nullptr;
    C_Button* m_pRight = nullptr;
    eng::Label* m_pTitle = nullptr;
    eng::Label* m_pStock = nullptr;
    eng::Label* m_pPrice = nullptr;
};
