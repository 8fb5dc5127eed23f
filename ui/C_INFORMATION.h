#pragma once
// A speech bubble that explains a material or a collection entry for a moment: it pops up next
// to the touched control, stays `seconds`, fades and removes itself. A new one is made on every
// touch.
#include "engine/core/Node.h"

namespace eng { class Label; class Sprite; }

class C_INFORMATION : public eng::Node {
public:
    static C_INFORMATION* create();
    bool init() override { return true; }
    // The material's name above (a lower line is kept for a description and left empty: the
    // texts hold only the name). Nothing when `parent` is null.
    void setGroceryInfo(int material, const eng::Vec2& position, eng::Node* parent, float seconds);
    // The entry's title above and its description below.
    void setCollectionInfo(int stageType, int collectionType, const eng::Vec2& position, eng::Node* parent,
                           float seconds);

    eng::Sprite* getBubble() const { return m_pBubble; }
    eng::Label* getUpperLabel() const { return m_pUpper; }
    eng::Label* getLowerLabel() const { return m_pLower; }

private:
    void build(const eng::Vec2& at, eng::Node* parent);
    void runShow(float scale, float seconds);
    eng::Label* line(const std::string& text, int sizeEntry, const eng::Vec2& at);

    eng::Sprite* m_pBubble = nullptr;
    eng::Label* m_pUpper = nullptr;
    eng::Label* m_pLower = nullptr;
};
