// Shaders.h -- the GLSL sources of the renderer: lit/unlit surfaces, sprites (particles, UI) and the sky.
#pragma once

namespace engine::Shaders {

// Lighting and fog per vertex: the sun is directional, so flat faces light exactly as per pixel, and the
// software rasteriser's time goes to pixels. The vertex folds colour, light and fog into one factor and one
// term, so a pixel is its texel times the one plus the other. Built in variants (a line of #defines after
// the version): TEXTURED samples the main texture, DOUBLE_SIDED lights the back face apart; the others do
// neither, as the rasteriser runs both sides of a branch.
inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// The vertex's share of the colour and of the emission: white and black but in merged static geometry.
layout(location = 3) in vec3 aTint;
layout(location = 4) in vec3 aEmission;
uniform mat4 uModel;
uniform mat3 uNormalMat;
uniform mat4 uViewProj;
uniform vec4 uColor;
uniform vec2 uTiling;
uniform vec2 uOffset;
uniform int uLit;
uniform vec3 uEmission;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform int uFogMode;      // 0 none, 1 linear, 2 exponential
uniform vec3 uFogParams;   // start, end, density
uniform vec3 uFogColor;
#if TEXTURED
out vec2 vUv;
#endif
out vec3 vFactor;          // colour times light times fog clearness, the face seen from its front
#if DOUBLE_SIDED
out vec3 vFactorBack;      // and from its back
#endif
out vec3 vTerm;            // emission through the fog, plus the fog's colour
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
#if TEXTURED
    vUv = aUv * uTiling + uOffset;
#endif
    float d = length(w.xyz - uCameraPos);
    float clear = uFogMode == 0 ? 1.0
                : uFogMode == 1 ? clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0)
                                : exp(-uFogParams.z * d);
    float sun = uLit != 0 ? dot(normalize(uNormalMat * aNormal), -uSunDir) : 0.0;
    vec3 front = uLit != 0 ? uAmbient + uSunColor * max(sun, 0.0) : vec3(1.0);
    vec3 color = uColor.rgb * aTint;
    vFactor = color * front * clear;
#if DOUBLE_SIDED
    vec3 back = uLit != 0 ? uAmbient + uSunColor * max(-sun, 0.0) : vec3(1.0);
    vFactorBack = color * back * clear;
#endif
    vTerm = (uEmission + aEmission) * clear + uFogColor * (1.0 - clear);
    gl_Position = uViewProj * w;
}
)";

inline constexpr const char* kSurfaceFragment = R"(
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTex;
#endif
in vec3 vFactor;
#if DOUBLE_SIDED
in vec3 vFactorBack;
#endif
in vec3 vTerm;
uniform vec4 uColor;
out vec4 oColor;
void main() {
#if DOUBLE_SIDED
    vec3 factor = gl_FrontFacing ? vFactor : vFactorBack;
#else
    vec3 factor = vFactor;
#endif
#if TEXTURED
    vec4 t = texture(uTex, vUv);
    oColor = vec4(t.rgb * factor + vTerm, t.a * uColor.a);
#else
    oColor = vec4(factor + vTerm, uColor.a);
#endif
}
)";

// Screen-space or world-space quads with a colour per vertex: particles and the UI. Built in variants (a
// line of #defines after the version): SPRITE_TEXTURE 0 a plain colour with no texture read (a texture read is
// most of a software rasteriser's cost of a pixel, and the UI's shades and panels are plain), 1 the texture's
// colour, 2 its alpha alone (glyph atlases hold coverage in alpha).
inline constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

inline constexpr const char* kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
#if SPRITE_TEXTURE == 0
    oColor = vColor;
#elif SPRITE_TEXTURE == 1
    oColor = vColor * texture(uTex, vUv);
#else
    oColor = vec4(vColor.rgb, vColor.a * texture(uTex, vUv).a);
#endif
}
)";

// A fan over the view above the horizon whose colour runs from the horizon to the sky with the view direction.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInvViewProj;
uniform vec2 uCorners[5];
out vec3 vDir;
void main() {
    vec2 p = uCorners[gl_VertexID];
    // Points on the near and far planes share their depth, so their difference interpolates exactly.
    vec4 a = uInvViewProj * vec4(p, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(p, 1.0, 1.0);
    vDir = b.xyz / b.w - a.xyz / a.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vDir;
uniform vec3 uSky;
uniform vec3 uHorizon;
out vec4 oColor;
void main() {
    float t = clamp(normalize(vDir).y * 2.5, 0.0, 1.0);
    oColor = vec4(mix(uHorizon, uSky, sqrt(t)), 1.0);
}
)";

}  // namespace engine::Shaders
