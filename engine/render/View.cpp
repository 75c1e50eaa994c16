/*
 * Builds a view's matrices, left-handed and with OpenGL's clip depth of -1 to 1, and works out its
 * bend.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Vec3 View::bendAt(float z) const {
    // The shift grows with the square: 70 ahead gives 0.5 and a quarter of the bend, 120 the
    // whole.
    const float ahead = std::max(z - position().z - kBendStart, 0.0f) / kBendSpan;
    return {bend * ahead * ahead, 0};
}

void View::setPerspective(float verticalDegrees, float aspect, float nearClip, float farClip) {
    projection = glm::perspectiveLH_NO(glm::radians(verticalDegrees), aspect, nearClip, farClip);
}

void View::setOrthographic(Vec2 halfSize, float nearClip, float farClip) {
    projection =
        glm::orthoLH_NO(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, nearClip, farClip);
}

void View::lookAt(Vec3 from, Vec3 target) {
    eye = glm::mat4_cast(lookRotation(target - from));
    eye[3] = Vec4(from, 1);
}

} // namespace engine
