#pragma once
// A bone of an armature: a node holding a list of displays (sprite frames by name, or skin
// nodes) of which one is shown. Its opacity fades what it shows.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/visuals/BlendFunc.h"

namespace eng {

class ArmatureBone : public Node {
public:
    static ArmatureBone* create(const std::string& name);
    using Node::init;
    bool init(const std::string& name);
    ~ArmatureBone() override;

    // index < count replaces that display, anything else appends. The shown display is
    // refreshed when it is the one replaced.
    void addDisplay(const std::string& frameName, int index);
    void addDisplay(Node* skin, int index);
    // -1 shows nothing; an index outside the list logs and changes nothing (false).
    bool changeDisplayWithIndex(int index, bool force = true);
    int getDisplayIndex() const { return shown_; }
    int getDisplayCount() const { return static_cast<int>(displays_.size()); }
    // Frame name of a display ("" for a skin node or an index outside the list).
    std::string getDisplayName(int index) const;
    // The node shown now, or null.
    Node* getDisplayNode() const { return current_; }
    void setDisplayBlendFunc(const BlendFunc& b);

    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

private:
    struct Display {
        std::string frame;
        Node* node = nullptr;  // retained; made on first show for frame displays
    };
    void put(Display d, int index);
    void show();
    std::vector<Display> displays_;
    int shown_ = -1;
    Node* current_ = nullptr;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    bool hasBlend_ = false;
};

}  // namespace eng
