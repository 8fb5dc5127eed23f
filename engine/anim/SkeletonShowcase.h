#pragma once
// A skeleton that plays each of its animations once in turn, round and round: the demo and
// gallery scenes show it so every animation of a data set can be looked at.
#include <string>

#include "engine/core/Node.h"

namespace eng {

class SkeletonNode;

class SkeletonShowcase : public Node {
public:
    static SkeletonShowcase* create(const std::string& jsonFile, const std::string& atlasFile, float scale = 1.0f);
    using Node::init;
    bool init(const std::string& jsonFile, const std::string& atlasFile, float scale);
    SkeletonNode* getSkeleton() const { return skeleton_; }
    // Index of the animation under way in the data's order.
    int getIndex() const { return index_; }

private:
    void playNext();
    SkeletonNode* skeleton_ = nullptr;  // child
    int index_ = -1;
};

}  // namespace eng
