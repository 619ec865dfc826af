#include "platform/render/BlobShadow.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

/// Keeps the shadow from flickering against the floor that it lies on.
constexpr float kLift = 0.04f;
constexpr Color kShade = Color::Hex(0x1c1030);
/// Under every other blended thing, and together, so that all shadows are one draw call.
constexpr int kSortingOrder = -100;

} // namespace

BlobShadow::BlobShadow(Setup setup) : setup_(setup)
{
    SetSortingOrder(kSortingOrder);
}

void BlobShadow::Draw(const View& view, DrawList& list)
{
    if (setup_.opacity <= 0)
        return;
    const Color32 color = Color32::From(kShade.WithAlpha(setup_.opacity));
    const auto corner = [&](float u, float v) {
        const Vec3 local((u - 0.5f) * setup_.size.x, 0, (v - 0.5f) * setup_.size.y);
        return DrawVertex{GetTransform().TransformPoint(local) + kUp * kLift, {u, v}, color};
    };
    list.AddQuad({Texture::SoftDisc()}, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

} // namespace platform
