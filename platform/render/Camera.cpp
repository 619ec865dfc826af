/*
 * Converts between world, screen and clip space. Frame gives the rectangle seen at a distance,
 * lens shift included, and both the point conversions and the projection matrix start from it,
 * which keeps picking in line with the picture.
 */
#include "platform/render/Camera.h"

#include "platform/device/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

/// GLM's left-handed frustum slides an off-centre frame the wrong way, so the matrix is written out.
Mat4 Perspective(const Rect& frame, float near, float far)
{
    Mat4 matrix(0);
    matrix[0][0] = 2 * near / frame.width;
    matrix[1][1] = 2 * near / frame.height;
    // The 1 copies depth into w for the perspective divide. With near 1 and far 1000, z then runs
    // from -1 at the near plane to 1 at the far one.
    matrix[2] = Vec4(-2.0f * frame.Center() / frame.Size(), (far + near) / (far - near), 1);
    matrix[3][2] = -2 * far * near / (far - near);
    return matrix;
}

} // namespace

float Camera::Aspect() const
{
    return Screen::Aspect();
}

Rect Camera::Frame(float distance, float aspect) const
{
    // At 60 degrees and distance 10 the half height is 10 × tan 30° ≈ 5.77; an orthographic view
    // ignores the distance.
    const float halfHeight =
        setup_.orthographic ? setup_.orthographicSize : distance * std::tan(setup_.fieldOfView * kDegToRad / 2);
    const Vec2 size = Vec2(aspect, 1) * (2 * halfHeight);
    return Rect::FromCenter(setup_.lensShift * size, size);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    const Vec3 local = GetTransform().InverseTransformDirection(world - GetTransform().Position());
    const Rect frame = Frame(local.z, Aspect());
    // In perspective the view shrinks to nothing at distance 0, and the division below would have
    // no meaning.
    if (frame.height == 0)
        return {0, 0, local.z};
    return {(Vec2(local) - frame.Min()) / frame.Size() * Screen::Size(), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const
{
    const Rect frame = Frame(screen.z, Aspect());
    const Vec3 local(frame.Min() + Vec2(screen) / Screen::Size() * frame.Size(), screen.z);
    return GetTransform().Position() + GetTransform().TransformDirection(local);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const
{
    // Two points at different depths give the direction in both modes: rays fan out in perspective
    // and run parallel in an orthographic view.
    const Vec3 origin = ScreenToWorldPoint({screen, setup_.nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, setup_.farClip}) - origin)};
}

View Camera::ViewOfSize(Vec2 pixels) const
{
    const Transform& eye = GetTransform();
    const float near = setup_.nearClip;
    const float far = setup_.farClip;
    const Rect frame = Frame(near, pixels.x / pixels.y);
    const Vec2 min = frame.Min();
    const Vec2 max = frame.Max();
    const Mat4 projection =
        setup_.orthographic ? glm::orthoLH_NO(min.x, max.x, min.y, max.y, near, far) : Perspective(frame, near, far);
    // The inverse of the eye's position and rotation; its scale is left out.
    const Mat4 worldToEye = glm::translate(glm::mat4_cast(glm::conjugate(eye.Rotation())), -eye.Position());
    return {this, projection * worldToEye, eye.Position(), eye.Right(), eye.Up(), eye.Forward(), pixels};
}

Image Camera::Render(int width, int height) const
{
    DrawList list;
    Graphics::CollectCamera(*this, {width, height}, list);
    return Graphics::Render(list, width, height);
}

} // namespace platform
