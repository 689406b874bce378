#include "platform/render/gl/shader_sources.hpp"

namespace rw::gl::shaders {

// Meshes, instanced: per-vertex position, normal, uv, colour; per-instance model matrix, colour, uv transform.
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
out vec3 vNormal;
out vec2 vUv;
out vec3 vColor;
out vec3 vWorld;
out vec4 vLightPos;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(model) * aNormal);
    vNormal = n;
    vUv = aUv * iUv.zw + iUv.xy;
    vColor = aColor * iColor.rgb;
    vWorld = world.xyz;
    // normal offset: look the shadow up a little off the surface, which stops acne on slopes
    vLightPos = uLightViewProj * vec4(world.xyz + n * uNormalBias, 1.0);
    gl_Position = uViewProj * world;
}
)";

const char* const kLitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vNormal;
in vec2 vUv;
in vec3 vColor;
in vec3 vWorld;
in vec4 vLightPos;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform float uGloss;
uniform float uUnlit;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
out vec4 outColor;
float shadowAt() {
    vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    return texture(uShadowMap, p);
}
void main() {
    vec3 base = texture(uTexture, vUv).rgb * vColor;
    base *= base;  // to linear light (gamma 2 is close enough and cheap)
    vec3 lit;
    if (uUnlit > 0.5) {
        lit = base;
    } else {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float ndl = max(dot(n, uLightDir), 0.0);
        float shadow = uShadowStrength > 0.0 && ndl > 0.0 ? mix(1.0, shadowAt(), uShadowStrength) : 1.0;
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        vec3 v = normalize(uCameraPos - vWorld);
        vec3 h = normalize(v + uLightDir);
        float spec = ndl > 0.0 ? pow(max(dot(n, h), 0.0), 40.0) * uGloss * 0.5 : 0.0;
        lit = base * (ambient + uLightColor * ndl * shadow) + uLightColor * spec * shadow;
    }
    vec3 color = sqrt(max(lit, vec3(0.0)));
    float fog = uFog.y > 0.0 ? clamp((length(vWorld - uCameraPos) - uFog.x) * uFog.y, 0.0, 1.0) : 0.0;
    outColor = vec4(mix(color, uFogColor, fog), 1.0);
}
)";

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

// Screen-space quads and text; also 3D text with a world transform. Mode 0 samples an RGBA picture, mode 1 a
// distance-field glyph with an optional outline.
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

const char* const kOverlayFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutlineColor;
in vec2 vParams;
uniform sampler2D uTexture;
uniform float uEdge;
out vec4 outColor;
void main() {
    if (vParams.x < 0.5) {
        outColor = texture(uTexture, vUv) * vColor;
        return;
    }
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
