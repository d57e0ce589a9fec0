// Shaders.h -- the GLSL sources of the renderer: lit/unlit surfaces, sprites (particles, UI) and the sky.
#pragma once

namespace engine::Shaders {

// Lighting and fog per vertex: the sun is directional, so flat faces light exactly as per pixel, and the
// software rasteriser's time goes to pixels; per pixel are only the texture, the side and the fog mix.
inline constexpr const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMat;
uniform mat4 uViewProj;
uniform vec2 uTiling;
uniform vec2 uOffset;
uniform int uLit;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform int uFogMode;      // 0 none, 1 linear, 2 exponential
uniform vec3 uFogParams;   // start, end, density
out vec2 vUv;
out vec3 vLightFront;      // light on the face seen from its front, and from its back (double-sided)
out vec3 vLightBack;
out float vFog;            // 1 clear, 0 all fog
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vUv = aUv * uTiling + uOffset;
    if (uLit != 0) {
        vec3 n = normalize(uNormalMat * aNormal);
        vLightFront = uAmbient + uSunColor * max(dot(n, -uSunDir), 0.0);
        vLightBack = uAmbient + uSunColor * max(dot(-n, -uSunDir), 0.0);
    } else {
        vLightFront = vLightBack = vec3(1.0);
    }
    float d = length(w.xyz - uCameraPos);
    vFog = uFogMode == 0 ? 1.0
         : uFogMode == 1 ? clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0)
                         : exp(-uFogParams.z * d);
    gl_Position = uViewProj * w;
}
)";

inline constexpr const char* kSurfaceFragment = R"(#version 330 core
in vec2 vUv;
in vec3 vLightFront;
in vec3 vLightBack;
in float vFog;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform int uHasTex;
uniform vec3 uEmission;
uniform vec3 uFogColor;
out vec4 oColor;
void main() {
    vec4 c = uHasTex != 0 ? uColor * texture(uTex, vUv) : uColor;
    vec3 rgb = c.rgb * (gl_FrontFacing ? vLightFront : vLightBack) + uEmission;
    oColor = vec4(mix(uFogColor, rgb, vFog), c.a);
}
)";

// Screen-space or world-space quads with a colour per vertex: particles and the UI.
inline constexpr const char* kSpriteVertex = R"(#version 330 core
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

inline constexpr const char* kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uAlphaOnly;   // glyph atlases hold coverage in alpha
out vec4 oColor;
void main() {
    vec4 t = texture(uTex, vUv);
    if (uAlphaOnly != 0) t = vec4(1.0, 1.0, 1.0, t.a);
    oColor = vColor * t;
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
