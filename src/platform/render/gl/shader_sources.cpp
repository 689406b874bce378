#include "platform/render/gl/shader_sources.hpp"

namespace rw::gl::shaders {

// Meshes, instanced: per-vertex position, normal, uv, colour; per-instance model matrix, colour, uv transform.
// The light is worked out per vertex (the models are flat-shaded low-poly, so that is per face for most of
// them); only the texture and the shadow are looked up per pixel, which keeps the CPU renderer fast.
const char* const kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iUv;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uNormalBias;
uniform vec3 uLightDir;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
uniform vec2 uFog;
uniform float uGloss;
out vec2 vUv;
out vec3 vColor;
out vec3 vAmbient;
out float vDiffuse;
out float vSpecular;
out float vFog;
out vec4 vLightPos;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(model) * aNormal);
    vUv = aUv * iUv.zw + iUv.xy;
    vColor = aColor * iColor.rgb;
    vDiffuse = max(dot(n, uLightDir), 0.0);
    vAmbient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 toCamera = uCameraPos - world.xyz;
    vec3 h = normalize(normalize(toCamera) + uLightDir);
    vSpecular = vDiffuse > 0.0 ? pow(max(dot(n, h), 0.0), 40.0) * uGloss * 0.5 : 0.0;
    vFog = uFog.y > 0.0 ? clamp((length(toCamera) - uFog.x) * uFog.y, 0.0, 1.0) : 0.0;
    // normal offset: look the shadow up a little off the surface, which stops acne on slopes
    vLightPos = uLightViewProj * vec4(world.xyz + n * uNormalBias, 1.0);
    gl_Position = uViewProj * world;
}
)";

// Positions outside the light's volume count as lit. Shadow dims the direct light and the
// highlight but not the ambient: at strength 0.6 a fully covered pixel keeps 1 - 0.6 = 0.4 of
// them. Surfaces facing away skip the look-up, as they have no direct light to lose. Squaring the
// base and taking the root at the end cancel for unlit materials: 0.5 becomes 0.25 and returns to
// 0.5. Fog is mixed after the root, so uFogColor is a display colour, not a linear one.
const char* const kLitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec2 vUv;
in vec3 vColor;
in vec3 vAmbient;
in float vDiffuse;
in float vSpecular;
in float vFog;
in vec4 vLightPos;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uLightColor;
uniform vec3 uFogColor;
uniform float uUnlit;
uniform float uTextured;
uniform float uShadowStrength;
out vec4 outColor;
float shadowAt() {
    vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    return texture(uShadowMap, p);  // the linear filter compares four texels: soft edges for one look-up
}
void main() {
    // most models are coloured per vertex: a texture look-up is the dearest step of the CPU renderer
    vec3 base = uTextured > 0.5 ? texture(uTexture, vUv).rgb * vColor : vColor;
    base *= base;  // to linear light (gamma 2 is close enough and cheap)
    vec3 lit;
    if (uUnlit > 0.5) {
        lit = base;
    } else {
        float shadow = uShadowStrength > 0.0 && vDiffuse > 0.0 ? mix(1.0, shadowAt(), uShadowStrength) : 1.0;
        lit = base * (vAmbient + uLightColor * vDiffuse * shadow) + uLightColor * vSpecular * shadow;
    }
    outColor = vec4(mix(sqrt(max(lit, vec3(0.0))), uFogColor, vFog), 1.0);
}
)";

// Uses the same locations 4 to 7 for the instance matrix as the lit shader, so one mesh vertex
// array can serve both passes. The normal offset is absent here because the lit pass applies it
// when it looks the shadow up.
const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
uniform mat4 uLightViewProj;
void main() {
    gl_Position = uLightViewProj * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
}
)";

// Writes no colour: the depth of each fragment is stored without any shader code, and that is all
// the shadow map needs.
const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// One triangle over the screen at the far plane: drawn after the meshes, it only shades the empty pixels.
const char* const kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 outColor;
void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float up = dir.y;
    vec3 c = up >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(up, 0.55)) : mix(uSkyHorizon, uGround, min(-up * 6.0, 1.0));
    float sun = max(dot(dir, uSunDir), 0.0);
    c += uSunColor * (pow(sun, 900.0) * 1.2 + pow(sun, 12.0) * 0.18);
    outColor = vec4(c, 1.0);
}
)";

// Corners arrive already in world space, so there is no model matrix, and turning a particle
// towards the camera has to happen before upload. The same positions give the distance used for
// fog.
const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
    vUv = aUv;
    vColor = aColor;
    vDistance = length(aPosition - uCameraPos);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Only the texture's alpha is used, as the particle's shape; its colour comes from the vertex.
// uFog holds the start distance and the inverse of the fade length: with (50, 0.02) a particle at
// 75 is (75 - 50) * 0.02 = half fogged, and a zero second value turns fog off. Fog leaves alpha
// alone, so thin smoke stays thin in the distance.
const char* const kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
uniform sampler2D uTexture;
uniform vec3 uLight;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 outColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    float fog = uFog.y > 0.0 ? clamp((vDistance - uFog.x) * uFog.y, 0.0, 1.0) : 0.0;
    outColor = vec4(mix(vColor.rgb * uLight, uFogColor, fog), vColor.a * t.a);
}
)";

// Screen-space quads and text, and 3D text with a world transform. Each kind has its fragment program: an RGBA
// picture, a plain fill, or a distance-field glyph with an optional outline (aParams.y, its width).
const char* const kOverlayVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in vec2 aParams;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutlineColor;
out vec2 vParams;
void main() {
    vUv = aUv;
    vColor = aColor;
    vOutlineColor = aOutlineColor;
    vParams = aParams;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// Three fragment programs rather than one with a branch: the CPU rasteriser runs every side of a branch for
// every pixel, so a full-screen fill paid for a texture fetch and the glyph edge maths it never used.
const char* const kOverlayPictureFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; }
)";

const char* const kOverlayFillFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

const char* const kOverlayGlyphFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutlineColor;
in vec2 vParams;
uniform sampler2D uTexture;
uniform float uEdge;
out vec4 outColor;
void main() {
    float d = texture(uTexture, vUv).r;
    float w = max(fwidth(d) * 0.75, 0.004);
    float inner = smoothstep(uEdge - w, uEdge + w, d);
    float outerEdge = uEdge - vParams.y;
    float outer = vParams.y > 0.0 ? smoothstep(outerEdge - w, outerEdge + w, d) : inner;
    vec4 c = mix(vOutlineColor, vColor, inner);
    outColor = vec4(c.rgb, c.a * outer);
}
)";

}  // namespace rw::gl::shaders
