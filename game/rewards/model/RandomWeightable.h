#pragma once

namespace game::rewards {

/// Base of the entries of a weighted pick. The weight is never negative.
class RandomWeightable {
public:
    float Weight() const { return weight_; }

    /// Ignores a negative value and a NaN.
    void SetWeight(float weight)
    {
        if (weight >= 0)
            weight_ = weight;
    }

private:
    float weight_ = 0;
};

} // namespace game::rewards
