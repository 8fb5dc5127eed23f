/*
 * Pins down the edge cases of the rivet shapes: which points count as inside, what equality
 * tolerates, and what degenerate input gives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/rivet/Circle.h"
#include "core/rivet/Polygon.h"
#include "core/rivet/Rect.h"
#include "core/rivet/Segment.h"

using eng::Vec2;

TEST(ShapesTest, RectContainsItsEdgesAndNothingOutside) {
    rivet::Rect r(0, 0, 10, 10);
    struct Case { Vec2 p; bool inside; };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Every comparison with NaN is false, so a containment check written as "not beyond an edge"
    // would wrongly accept the last point.
    for (const Case& c : {Case{{0, 0}, true}, Case{{10, 10}, true}, Case{{10, 0}, true}, Case{{5, 5}, true},
                          Case{{10.001f, 5}, false}, Case{{-0.001f, 5}, false}, Case{{nan, 5}, false}})
        EXPECT_EQ(r.containPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    // x = -5 lies between 0 and -10, so putting the edges in order first would break this.
    EXPECT_FALSE(rivet::Rect(0, 0, -10, 10).containPoint({-5, 5})) << "a negative width holds no point";
}

TEST(ShapesTest, RectEdgesAndEquality) {
    rivet::Rect r(1, 2, 3, 5);
    EXPECT_FLOAT_EQ(r.getMidX(), 2.5f);
    EXPECT_FLOAT_EQ(r.getMaxY(), 7.0f);
    EXPECT_FLOAT_EQ(r.getMaxX(), 4.0f);
    EXPECT_TRUE(r.equals(rivet::Rect(Vec2(1, 2), 3, 5)));
    EXPECT_FALSE(r.equals(rivet::Rect(1, 2, 3, 5.0001f)));
}

TEST(ShapesTest, CircleRimBelongsAndTranslationKeepsRadius) {
    rivet::Circle c(0, 0, 5);
    // 9 + 16 = 25, exactly the radius squared; 4.01 gives about 25.08.
    EXPECT_TRUE(c.containPoint({3, 4}));
    EXPECT_FALSE(c.containPoint({3, 4.01f}));
    // Direction times distance is added to the centre: 2 + 1 * 10 = 12.
    rivet::Circle t = rivet::Circle(2, 3, 4).getTranslatedCircle({1, 0}, 10);
    EXPECT_FLOAT_EQ(t.getCentre().x, 12);
    EXPECT_FLOAT_EQ(t.getCentre().y, 3);
    EXPECT_FLOAT_EQ(t.getRadius(), 4);
}

TEST(ShapesTest, SegmentLengthsDirectionAndNoContainment) {
    rivet::Segment s(Vec2(0, 0), Vec2(3, 4));
    EXPECT_FLOAT_EQ(s.getDistance(), 5);
    EXPECT_FLOAT_EQ(s.getDistanceSq(), 25);
    EXPECT_FLOAT_EQ(s.getDirection().x, 0.6f);
    EXPECT_FLOAT_EQ(s.getDirection().y, 0.8f);
    // With no length there is nothing to divide by, so the direction is zero, not NaN.
    EXPECT_EQ(rivet::Segment(1, 1, 1, 1).getDirection(), Vec2::ZERO);
    // Even the segment's own midpoint is not contained.
    EXPECT_FALSE(s.containPoint({1.5f, 2}));
    rivet::Polygon p({{0, 0}, {10, 0}, {0, 10}});
    p.pushVertex({5, 5});
    EXPECT_EQ(p.getVertices().size(), 4u);
    // (1, 1) lies within the outline, yet the polygon reports false.
    EXPECT_FALSE(p.containPoint({1, 1}));
}
