#pragma once
// Checks that what a unit or an effect shows is drawn art: a frame of a sheet the data set ships,
// never a labelled stand-in box (which MissingAssets then lists). Each failure names the frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureBone.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/SpriteFrame.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/Texture.h"

namespace battle_test {

inline void expectShippedFrame(const std::string& frame, const std::string& who) {
    const eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    EXPECT_NE(f, nullptr) << who << ": frame " << frame << " is asked for but no loaded sheet has it";
    if (f && f->getTexture()) {
        EXPECT_FALSE(f->getTexture()->isPlaceholder()) << who << ": " << frame << " is a stand-in";
    }
    EXPECT_FALSE(eng::MissingAssets::instance().contains(frame)) << who << ": " << frame << " is listed missing";
}

// Every display of every bone.
inline void expectShippedFrames(const eng::Armature* a, const std::string& who) {
    ASSERT_NE(a, nullptr) << who;
    ASSERT_TRUE(a->hasData()) << who << " has no description";
    for (const auto& [bone, b] : a->getBoneDic())
        for (int i = 0; i < b->getDisplayCount(); ++i) expectShippedFrame(b->getDisplayName(i), who + " " + bone);
}

// The share of a loaded frame's pixels that are fully opaque: a drawn body is mostly solid, a
// soft glow has none.
inline double opaqueShare(const std::string& frame) {
    const eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    if (!f || !f->getTexture()) return 0;
    const eng::Texture* t = f->getTexture();
    const eng::Rect r = f->getRect();
    const int w = t->getPixelsWide(), x0 = static_cast<int>(r.origin.x), y0 = static_cast<int>(r.origin.y);
    const int fw = static_cast<int>(f->isRotated() ? r.size.height : r.size.width);
    const int fh = static_cast<int>(f->isRotated() ? r.size.width : r.size.height);
    int solid = 0;
    for (int y = y0; y < y0 + fh && y < t->getPixelsHigh(); ++y)
        for (int x = x0; x < x0 + fw && x < w; ++x)
            if (t->pixels()[(static_cast<size_t>(y) * w + x) * 4 + 3] == 255) ++solid;
    return fw * fh > 0 ? static_cast<double>(solid) / (fw * fh) : 0;
}

}  // namespace battle_test
