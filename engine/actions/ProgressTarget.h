#pragma once
// What the progress actions need of the node they run on (a progress timer implements it).

namespace eng {

class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    // Percent 0..100.
    virtual void setPercentage(float percent) = 0;
    virtual float getPercentage() const = 0;
};

}  // namespace eng
