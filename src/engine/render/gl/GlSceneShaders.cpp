/*
 * Holds the GLSL text of the 3D pass and turns it into linked programs. A surface program is made
 * on demand: its feature bits are normalised, serve as the index into a cache, and are spelled out
 * as #define lines in front of one shared vertex and fragment body. Build makes the shadow, sky
 * and line programs and two surface variants up front, then keeps their uniform locations.
 * Compiling needs a current GL context. Making a new surface program also leaves it in use, so the
 * program to draw with must be selected after the lookup.
 */
#include "engine/render/gl/GlSceneShaders.h"

#include <string_view>

namespace engine::gl {

namespace {

// The sky's colour in a world direction; shared by the sky and the paint's reflection so that a
// glossy bus mirrors the sky it stands under. Near the horizon the sky fades into the fog colour so
// that the far end of a fogged road meets the sky without a seam.
constexpr std::string_view kSkyFunction = R"(
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
uniform vec3 uFogColor;
vec3 SkyColor(vec3 dir) {
  float y = dir.y;
  if (y >= 0.0) {
    float t = 1.0 - pow(1.0 - clamp(y, 0.0, 1.0), 3.0);
    vec3 sky = mix(uSkyHorizon, uSkyTop, t);
    return mix(uFogColor, sky, smoothstep(0.0, 0.12, y));
  }
  return mix(uFogColor, uGround, smoothstep(0.0, 0.15, -y));
}
)";

// The normal is normalised again because the instance's normal matrix may carry scale. The shadow
// lookup moves by uNormalOffset times 0.5 on a face square to the sun and by 1.5 times on one
// edge-on or turned away. vHeight runs from 0 at the mesh's lowest point to 1 at its top: with a
// lowest y of 0.5 and a height of 2, uHeightRange is (0.5, 0.5) and a vertex at y = 1.5 gets 0.5.
constexpr std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;  // per instance: the object's local to world matrix
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec3 aNormal0;  // per instance: its normal matrix
layout(location = 9) in vec3 aNormal1;
layout(location = 10) in vec3 aNormal2;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;   // world to shadow map (0..1 in x, y and depth)
uniform vec4 uUvTransform;    // scale in xy, offset in zw
uniform vec2 uHeightRange;    // the mesh's lowest local y and 1 / its height
uniform float uNormalOffset;  // metres the shadow lookup moves out along the normal
uniform vec3 uLightDir;       // towards the sun
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vShadow;
out float vHeight;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
  vWorld = world.xyz;
  vNormal = n;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vColor = aColor;
  // Grazing faces move their lookup further out: that is where acne would show.
  float facing = clamp(dot(n, uLightDir), 0.0, 1.0);
  vShadow = (uShadowMatrix * vec4(world.xyz + n * uNormalOffset * (1.5 - facing), 1.0)).xyz;
  vHeight = (aPosition.y - uHeightRange.x) * uHeightRange.y;
  gl_Position = uViewProj * world;
}
)";

// The order of the steps matters: dirt changes the base colour and dulls the shine before
// lighting, the highlight goes over the lit colour, and fog comes last so that distance hides all
// of them. With fog from 50 to 250 m, uFogRange is (50, 0.005) and a point 150 m away is half fog.
// Points outside the shadow map count as lit, and shadows fade out before their end distance:
// ending at 80 m with a 16 m fade, they have half their strength at 72 m. Only glass writes its
// alpha; other kinds write 1.
constexpr std::string_view kSurfaceFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vShadow;
in float vHeight;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uLightDir;
uniform vec3 uLightColor;       // colour * intensity; black without a sun
uniform vec3 uAmbient;
uniform float uShadowStrength;  // 0 draws no shadow on this surface
uniform vec2 uShadowTexel;      // 1 / map size, and 1 for soft filtering
uniform vec2 uShadowDistance;   // where shadows end and 1 / the width they fade over, metres
uniform vec3 uCameraPos;
uniform vec2 uFogRange;         // start, 1 / (end - start), metres
uniform float uShine;
uniform float uDirt;
uniform vec4 uHighlight;        // rgb and strength (already pulsing)
out vec4 fragColor;

#ifdef DIRT
float Hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float Noise(vec3 x) {
  vec3 i = floor(x);
  vec3 f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
             f.z);
}
#endif

float Shadow(float distanceToCamera) {
#ifdef SHADOWS
  vec3 p = vShadow;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
#ifdef SOFT_SHADOWS
  // Two bilinear comparisons, each already a 2x2 filter, half a texel either side: a 3x3
  // footprint. Every lookup is most of a software rasteriser's cost of a shadowed pixel.
  vec2 t = vec2(uShadowTexel.x * 0.5);
  float lit = texture(uShadowMap, vec3(p.xy - t, p.z));
  lit += texture(uShadowMap, vec3(p.xy + t, p.z));
  lit *= 0.5;
#else
  float lit = texture(uShadowMap, p);
#endif
  float fade = clamp((uShadowDistance.x - distanceToCamera) * uShadowDistance.y, 0.0, 1.0);
  return 1.0 - (1.0 - lit) * uShadowStrength * fade;
#else
  return 1.0;
#endif
}

void main() {
#ifdef TEXTURE
  vec4 base = uColor * vColor * texture(uMainTex, vUv);
#else
  vec4 base = uColor * vColor;
#endif
  vec3 n = normalize(vNormal);
  vec3 toCamera = uCameraPos - vWorld;
  float distanceToCamera = length(toCamera);
  vec3 v = toCamera / max(distanceToCamera, 1e-4);
#ifdef GLASS
  float shine = max(uShine, 0.6);
#else
  float shine = uShine;
#endif
#ifdef DIRT
  {
    // Grime gathers low on the body and in blotches across it.
    float blotch = Noise(vWorld * 1.7) * 0.65 + Noise(vWorld * 6.3) * 0.35;
    float low = 1.0 - clamp(vHeight, 0.0, 1.0);
    float amount = clamp(uDirt * (0.35 + low * 0.9) * smoothstep(0.15, 0.75, blotch + low * 0.35 + uDirt * 0.3), 0.0, 0.92);
    vec3 grime = vec3(0.36, 0.30, 0.22) * (0.8 + 0.4 * blotch);
    base.rgb = mix(base.rgb, grime, amount);
    shine *= 1.0 - amount;
  }
#endif
#ifdef UNLIT
  vec3 color = base.rgb;
#else
  float facing = dot(n, uLightDir);
  float shadow = Shadow(distanceToCamera);
  // Sky light from above fills a little more than light bounced from the ground.
  vec3 ambient = uAmbient * (1.0 + 0.2 * n.y);
  vec3 color = base.rgb * (ambient + uLightColor * max(facing, 0.0) * shadow);
#ifdef SHINE
  vec3 h = normalize(uLightDir + v);
  float specular = pow(max(dot(n, h), 0.0), mix(24.0, 180.0, shine)) * shine * 1.6;
  float fresnel = pow(1.0 - max(dot(n, v), 0.0), 3.0);
  vec3 reflection = SkyColor(reflect(-v, n));
  color = mix(color, reflection * (0.6 + 0.4 * shadow), shine * (0.12 + 0.6 * fresnel));
  color += uLightColor * specular * shadow;
#ifdef GLASS
  base.a = clamp(base.a + fresnel * 0.35 + specular * 0.5, 0.0, 1.0);
#endif
#endif
#endif
#ifdef HIGHLIGHT
  float rim = 1.0 - max(dot(n, v), 0.0);
  color = mix(color, uHighlight.rgb, uHighlight.a * (0.25 + 0.65 * rim * rim));
#endif
  float fog = clamp((distanceToCamera - uFogRange.x) * uFogRange.y, 0.0, 1.0);
  color = mix(color, uFogColor, fog);
#ifdef GLASS
  fragColor = vec4(color, base.a);
#else
  fragColor = vec4(color, 1.0);
#endif
}
)";

// Position and model matrix sit at the same attribute locations as in the surface shader, so one
// vertex and instance layout can feed both passes. Keep the two in step when a location changes.
constexpr std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;  // per instance: the object's local to world matrix
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0)); }
)";

// Empty because the shadow map needs only depth, which the rasteriser writes by itself; GL ES
// still wants a fragment stage before a program links.
constexpr std::string_view kShadowFragment = R"(
void main() {}
)";

// One triangle over the whole view, made from the vertex index; the depth of the far plane so
// that it only fills what no mesh covered.
constexpr std::string_view kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Takes the pixel's points on the near and far planes back to world space; their difference is the
// view ray. Each must be divided by its own w before subtracting. Using two points rather than the
// camera position also works for an orthographic view, where the rays are parallel.
constexpr std::string_view kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
out vec4 fragColor;
void main() {
  vec4 nearPoint = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  fragColor = vec4(SkyColor(dir), 1.0);
}
)";

// Positions arrive in world space, so there is no model matrix. Location 1 is the colour here, not
// the normal as in the surface shader, so a mesh's vertex layout does not fit this program.
constexpr std::string_view kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec4 vColor;
void main() {
  vWorld = aPosition;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Uses the surface shader's fog formula so that lines fade in step with the meshes around them. It
// declares uFogColor itself because this program is built without the sky function, which declares
// it elsewhere. Alpha passes through without fog.
constexpr std::string_view kLineFragment = R"(
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  float fog = clamp((length(uCameraPos - vWorld) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
  fragColor = vec4(mix(vColor.rgb, uFogColor, fog), vColor.a);
}
)";

// Puts SkyColor and its uniforms ahead of the body, since GLSL needs a function declared before it
// is called. An empty `define` adds no line.
std::string Variant(std::string_view define, std::string_view body) {
  std::string source;
  if (!define.empty()) source.append("#define ").append(define).append("\n");
  source.append(kSkyFunction).append(body);
  return source;
}

// The names must match the GLSL text exactly. A misspelt one yields -1 just like a uniform the
// variant does not use, and GL silently ignores writes to -1, so the mistake shows only in the
// picture.
GlSurfaceUniforms LookUp(GlProgram& p) {
  GlSurfaceUniforms u;
  u.uvTransform = p.Uniform("uUvTransform");
  u.heightRange = p.Uniform("uHeightRange");
  u.color = p.Uniform("uColor");
  u.shine = p.Uniform("uShine");
  u.dirt = p.Uniform("uDirt");
  u.highlight = p.Uniform("uHighlight");
  u.shadowStrength = p.Uniform("uShadowStrength");
  u.viewProj = p.Uniform("uViewProj");
  u.cameraPos = p.Uniform("uCameraPos");
  u.shadowMatrix = p.Uniform("uShadowMatrix");
  u.shadowTexel = p.Uniform("uShadowTexel");
  u.shadowDistance = p.Uniform("uShadowDistance");
  u.normalOffset = p.Uniform("uNormalOffset");
  u.lightDir = p.Uniform("uLightDir");
  u.lightColor = p.Uniform("uLightColor");
  u.ambient = p.Uniform("uAmbient");
  u.fogColor = p.Uniform("uFogColor");
  u.fogRange = p.Uniform("uFogRange");
  u.skyTop = p.Uniform("uSkyTop");
  u.skyHorizon = p.Uniform("uSkyHorizon");
  u.ground = p.Uniform("uGround");
  return u;
}

}  // namespace

GlSceneShaders::GlSceneShaders() = default;
GlSceneShaders::~GlSceneShaders() = default;

// Folds requests that would compile to the same shader into one index: Unlit with shine and
// shadows (1 + 8 + 64 = 73) becomes 1, and plain Glass (2) becomes 10 because shine is added.
unsigned GlSceneShaders::Normalise(unsigned features) {
  using namespace surface_feature;
  const auto kind = static_cast<GlSurfaceKind>(features & kKindMask);
  if (kind == GlSurfaceKind::Unlit) features &= ~(kShine | kShadows | kSoftShadows);
  if (kind == GlSurfaceKind::Glass) features |= kShine;
  // The soft filter sits inside the shader's SHADOWS branch, so the bit alone would only build a
  // duplicate program.
  if ((features & kShadows) == 0) features &= ~kSoftShadows;
  // Keeps the result below kCount (0 to 255), the size of the arrays it indexes.
  return features & (kCount - 1);
}

// The cache owns the result. A filled slot is not replaced, so the pointer holds for as long as
// this object lives.
GlSurfaceProgram* GlSceneShaders::Surface(unsigned features, std::string& error) {
  using namespace surface_feature;
  features = Normalise(features);
  if (surfaces_[features]) return surfaces_[features].get();
  // A variant that failed is not compiled again; later calls return nullptr and leave `error`
  // untouched, so a caller must cope with null on every call.
  if (failed_[features]) return nullptr;
  // Standard has no define of its own: kTexture | kShadows (68) gives just TEXTURE and SHADOWS.
  std::string defines;
  const auto kind = static_cast<GlSurfaceKind>(features & kKindMask);
  if (kind == GlSurfaceKind::Unlit) defines += "#define UNLIT\n";
  if (kind == GlSurfaceKind::Glass) defines += "#define GLASS\n";
  if (features & kTexture) defines += "#define TEXTURE\n";
  if (features & kShine) defines += "#define SHINE\n";
  if (features & kDirt) defines += "#define DIRT\n";
  if (features & kHighlight) defines += "#define HIGHLIGHT\n";
  if (features & kShadows) defines += "#define SHADOWS\n";
  if (features & kSoftShadows) defines += "#define SOFT_SHADOWS\n";
  auto made = std::make_unique<GlSurfaceProgram>();
  const std::string vertex = defines + std::string(kSurfaceVertex);
  // The defines come first so that every #ifdef sees them. The sky function is needed even without
  // SHINE, because it declares the uFogColor that all surfaces use.
  const std::string fragment = defines + std::string(kSkyFunction) + std::string(kSurfaceFragment);
  if (!made->program.Build(vertex, fragment, error)) {
    error = "scene surface shader: " + error;
    failed_[features] = true;
    return nullptr;
  }
  made->uniforms = LookUp(made->program);
  // The samplers never move: the main texture on unit 0, the shadow map on unit 1.
  made->program.Use();
  // glUniform1i writes to the program in use, hence Use() just before. The program keeps the
  // values, so setting them once is enough.
  glUniform1i(made->program.Uniform("uMainTex"), 0);
  glUniform1i(made->program.Uniform("uShadowMap"), 1);
  surfaces_[features] = std::move(made);
  return surfaces_[features].get();
}

bool GlSceneShaders::Build(std::string& error) {
  // The plainest and the most common surfaces now, so that a broken driver shows at start-up.
  using namespace surface_feature;
  // Surface has already put its own prefix on the error, so this returns at once instead of
  // passing through the one below.
  if (Surface(0, error) == nullptr || Surface(kShadows | kSoftShadows, error) == nullptr) return false;
  // The chain stops at the first failure, so `error` describes that program. Only the sky shaders
  // need SkyColor and go through Variant.
  if (!shadow.Build(kShadowVertex, kShadowFragment, error) ||
      !sky.Build(Variant("", kSkyVertex), Variant("", kSkyFragment), error) ||
      !line.Build(kLineVertex, kLineFragment, error)) {
    error = "scene shader: " + error;
    return false;
  }
  // Locations exist only once a program has linked, so they are read after all three have
  // succeeded.
  shadowViewProj = shadow.Uniform("uLightViewProj");
  skyInvViewProj = sky.Uniform("uInvViewProj");
  skyTopColor = sky.Uniform("uSkyTop");
  skyHorizonColor = sky.Uniform("uSkyHorizon");
  skyGroundColor = sky.Uniform("uGround");
  skyFogColor = sky.Uniform("uFogColor");
  lineViewProj = line.Uniform("uViewProj");
  lineCameraPos = line.Uniform("uCameraPos");
  lineFogColor = line.Uniform("uFogColor");
  lineFogRange = line.Uniform("uFogRange");
  // Surface left its last new program in use; this unbinds it.
  glUseProgram(0);
  return true;
}

}  // namespace engine::gl
