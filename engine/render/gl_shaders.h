#pragma once

// GLSL 3.30 core sources of the GL backend's three programs.
namespace engine::render::glsl {

// Solids: each vertex carries its facet's normal, so a facet is lit once at its provoking vertex (flat
// shading, and the light and ambient are constant over a facet anyway); only the distance fog is per pixel.
// One directional light with a sky/ground ambient.
inline constexpr const char* kSolidVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform bool uUnlit;
uniform vec3 uEye;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out vec3 vWorld;
flat out vec3 vLit;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
  vec3 n = uNormal * aNormal;
  n = dot(n, n) > 0.0 ? normalize(n) : vec3(0.0, 1.0, 0.0);
  if (dot(n, uEye - world.xyz) < 0.0) n = -n;
  float diffuse = max(dot(n, uToLight), 0.0);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vLit = uUnlit ? uColor.rgb : uColor.rgb * (ambient + diffuse * uLightColor);
}
)";

inline constexpr const char* kSolidFragment = R"(#version 330 core
in vec3 vWorld;
flat in vec3 vLit;
uniform vec4 uColor;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, end
out vec4 oColor;
void main() {
  float fog = smoothstep(uFog.x, uFog.y, length(uEye - vWorld));
  oColor = vec4(mix(vLit, uFogColor, fog), uColor.a);
}
)";

// The sky: one triangle over the viewport at the far plane, so it shades only what no solid covers,
// coloured by the height of the view ray through each pixel (the ray is linear over the screen).
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseRotationProjection;
out vec4 vFar;
void main() {
  vec2 ndc = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vFar = uInverseRotationProjection * vec4(ndc, 1.0, 1.0);
  gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec4 vFar;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 oColor;
void main() {
  vec3 dir = normalize(vFar.xyz / vFar.w);
  vec3 sky = mix(uHorizon, uZenith, pow(clamp(dir.y, 0.0, 1.0), 0.55));
  vec3 below = mix(uHorizon, uGround, smoothstep(0.0, 0.3, -dir.y));
  oColor = vec4(dir.y >= 0.0 ? sky : below, 1.0);
}
)";

// The 2D overlay in screen pixels (origin top-left): plain, textured, or glyph coverage from the atlas.
inline constexpr const char* kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aKind;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out int vKind;
void main() {
  vUv = aUv;
  vColor = aColor;
  vKind = int(aKind + 0.5);
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in int vKind;
uniform sampler2D uTexture;
uniform sampler2D uAtlas;
out vec4 oColor;
void main() {
  if (vKind == 1) oColor = texture(uTexture, vUv) * vColor;
  else if (vKind == 2) oColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
  else oColor = vColor;
}
)";

}  // namespace engine::render::glsl
