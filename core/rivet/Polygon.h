/*
 * Keeps vertices in the order given for callers to read back; nothing is checked, so empty lists
 * and repeated points are stored as they are.
 */
#pragma once
// Ordered vertex list. Contains no point.
#include <vector>

#include "engine/core/Math.h"

namespace rivet {

class Polygon {
public:
    Polygon() = default;
    explicit Polygon(const std::vector<eng::Vec2>& vertices) : vertices_(vertices) {}
    Polygon(const Polygon&) = default;
    Polygon& operator=(const Polygon&) = default;
    virtual ~Polygon() = default;

    void setPolygon(const std::vector<eng::Vec2>& vertices) { vertices_ = vertices; }
    void pushVertex(const eng::Vec2& p) { vertices_.push_back(p); }
    // The reference follows later changes, but pushVertex and setPolygon can invalidate iterators
    // taken from it.
    const std::vector<eng::Vec2>& getVertices() const { return vertices_; }
    bool containPoint(const eng::Vec2&) const { return false; }

private:
    std::vector<eng::Vec2> vertices_;
};

}  // namespace rivet
