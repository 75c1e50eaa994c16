/*
 * Holds the GLSL sources that place, bend, light and fog each vertex, leaving the fragment stage
 * to write the interpolated colour. They carry no version line, because ShaderProgram puts one in
 * front.
 */
#pragma once

/// The one pair of shaders for everything 3D. All of the work is done for each vertex, because
/// fragments are what a software renderer pays for.
namespace engine {

// Each column of rows is a row of the placement, hence the vector on the left in main. The cross
// products in placedNormal keep normals perpendicular under uneven scale without dividing by a
// determinant, which is 0 for a flattened shape. Fog is measured before the bend moves the vertex.
// The output is premultiplied by alpha, and an additive trait of 1 brings alpha to 0, so blending
// adds the colour to what is behind; its fog fades to black for the same reason.
inline constexpr const char* kSceneVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 traits; // glow, additive, rim, tinted
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 instanceColor;
layout(location = 8) in vec3 instanceTint;
layout(location = 9) in vec4 instanceTraits;

uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec3 bend; // x and y for each squared unit ahead, and the z where it begins
uniform vec2 fog;  // how much for each unit of distance, and how much at none
uniform vec4 fogColor; // laid over the sky by its alpha
uniform vec3 keyDirection, keyLight, fillLight, bounceLight, rimLight;
uniform vec3 skyTop, skyMiddle, skyHorizon, skyBelow;

out vec4 shade;

vec3 skyAt(float up) {
    vec3 sky = mix(skyHorizon, skyMiddle, clamp(up / 0.14, 0.0, 1.0));
    sky = mix(sky, skyTop, clamp((up - 0.14) / 0.3, 0.0, 1.0));
    return mix(sky, skyBelow, clamp((-0.14 - up) / 0.3, 0.0, 1.0));
}

vec3 placedNormal() {
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 turned = normal * mat3(cross(y, z), cross(z, x), cross(x, y));
    return turned * inversesqrt(max(dot(turned, turned), 1e-30));
}

vec3 lit(vec3 surface, vec3 sight, vec4 has) {
    vec3 facing = placedNormal();
    vec3 light = mix(bounceLight, fillLight, facing.y * 0.5 + 0.5)
               + keyLight * max(dot(facing, keyDirection), 0.0);
    float edge = 1.0 - abs(dot(facing, sight));
    return surface * mix(light, vec3(1.0), has.x) + rimLight * (edge * edge * edge * has.z);
}

void main() {
    vec3 place = vec4(position, 1.0) * rows;
    float fogged = clamp(distance(place, eye) * fog.x + fog.y, 0.0, 1.0);
    float ahead = max(place.z - bend.z, 0.0);
    place.xy += bend.xy * ahead * ahead;
    gl_Position = worldToClip * vec4(place, 1.0);

    vec3 sight = normalize(place - eye);
    vec4 has = max(traits, instanceTraits);
    vec4 surface = color * instanceColor * vec4(mix(vec3(1.0), instanceTint, has.w), 1.0);
    vec3 far = mix(skyAt(sight.y), fogColor.rgb, fogColor.a);
    vec3 seen = mix(min(lit(surface.rgb, sight, has), 1.0), far * (1.0 - has.y), fogged);
    shade = vec4(seen, 1.0 - has.y) * surface.a;
}
)";

// The interpolated shade is already premultiplied, so it is written as it is.
inline constexpr const char* kSceneFragmentShader = R"(
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; }
)";

} // namespace engine
