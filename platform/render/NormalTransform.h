#pragma once

#include "platform/math/Math.h"

namespace platform {

/// What a matrix does to the normals of a surface. It holds for uneven, negative and zero scales alike.
class NormalTransform {
public:
    explicit NormalTransform(const Mat4& matrix)
    {
        const glm::mat3 axes(matrix);
        cofactors_ = {glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])};
        mirrors_ = glm::dot(axes[0], cofactors_[0]) < 0;
        if (mirrors_)
            cofactors_ = -cofactors_;
    }

    /// Whether triangles come out wound the other way round.
    bool Mirrors() const { return mirrors_; }

    Vec3 operator()(Vec3 normal) const
    {
        const Vec3 turned = cofactors_ * normal;
        const float squared = glm::dot(turned, turned);
        return squared > 0 ? turned / std::sqrt(squared) : normal;
    }

private:
    glm::mat3 cofactors_;
    bool mirrors_;
};

} // namespace platform
