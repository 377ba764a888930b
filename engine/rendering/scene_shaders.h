// The shader pairs of the 3D passes. Every mesh, particle and tuft is drawn as instances of one vertex layout (see
// gpu_mesh.h), so a single lit program covers them all, and a depth-only one casts their shadows. The two vertex
// shaders follow `kSceneVertexInputs`.
#pragma once

namespace Engine {

// The texture units that the shaders read.
inline constexpr int kShadowMapUnit = 0;
// Must differ from the shadow map's unit: the lit program reads one through a `sampler2DShadow`
// and the other through a `sampler2D`, and a draw call fails when samplers of different types
// share a unit. The depth program reads poses from this same unit, so one binding serves both
// passes.
inline constexpr int kPoseUnit = 1; // See pose_texture.h.

// Both vertex shaders begin with this: the layout of gpu_mesh.h, and the instance's matrix, with the part's when a
// model is posed.
inline constexpr const char* kSceneVertexInputs = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in uint aPart;
layout(location = 4) in vec2 aGlossGlow;
layout(location = 5) in vec2 aStripes;
layout(location = 6) in mat4 aModel;
layout(location = 10) in vec4 aTint;
layout(location = 11) in float aScroll;
layout(location = 12) in float aPoseRow;
uniform highp sampler2D uPoses;

mat4 PlacedModel() {
    if (aPoseRow < 0.0)
        return aModel;
    ivec2 first = ivec2(int(aPart) * 4, int(aPoseRow));
    return aModel * mat4(texelFetch(uPoses, first, 0), texelFetch(uPoses, first + ivec2(1, 0), 0),
                         texelFetch(uPoses, first + ivec2(2, 0), 0), texelFetch(uPoses, first + ivec2(3, 0), 0));
}
)";

// Has no `#version` line and calls `PlacedModel`, so it compiles only behind `kSceneVertexInputs`.
// The normal leaves here unnormalised, and the fragment shader rescales it. For a model stretched
// to twice its width along x, the cofactors are 1, 2 and 2, so a normal of (1, 1, 0) becomes (1,
// 2, 0) and leans away from the stretch, as the surface does. The second stripe value both
// switches stripes on and scales the scroll, so a face with 0 there has none. The opacity skips
// the conversion to linear light, which applies to colour alone.
inline constexpr const char* kLitVertexShader = R"(
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vNormal;
out vec4 vColor; // In linear light, with its opacity.
out vec2 vGlossGlow;
out float vBand;
flat out float vStriped;
out vec3 vInLight; // Where the map holds this point, in 0..1 on each axis.

void main() {
    mat4 model = PlacedModel();
    vec3 world = (model * vec4(aPosition, 1.0)).xyz;
    // Cofactors turn normals right under any scale, even a flattened one; a mirror image would turn them inward.
    mat3 turn = mat3(cross(model[1].xyz, model[2].xyz), cross(model[2].xyz, model[0].xyz),
                     cross(model[0].xyz, model[1].xyz));
    float mirror = dot(cross(model[0].xyz, model[1].xyz), model[2].xyz) < 0.0 ? -1.0 : 1.0;
    vNormal = turn * aNormal * mirror;
    // A colour is the same over a whole face, so it turns into linear light here, once a corner rather than once a
    // pixel, for the same result.
    vColor = aColor * aTint;
    // The power of 2.2, fitted as the fragment shader's way back is: within half a level of an 8-bit channel.
    vec3 square = vColor.rgb * vColor.rgb;
    vColor.rgb = square * (0.430980 + 0.747023 * sqrt(vColor.rgb) - 0.178265 * vColor.rgb);
    vGlossGlow = aGlossGlow;
    vBand = aStripes.x + aScroll * aStripes.y;
    vStriped = aStripes.y > 0.0 ? 1.0 : 0.0;
    // The sun's projection is parallel, so its w is 1 and the map's coordinates are linear across a triangle.
    vInLight = (uLightViewProjection * vec4(world, 1.0)).xyz * 0.5 + 0.5;
    gl_Position = uViewProjection * vec4(world, 1.0);
})";

// The colour comes out multiplied by its opacity, so blending must add it at full weight. Stripes
// darken half of each unit of `vBand`: 0.1 lies 0.4 from the middle and is dark, 0.4 lies 0.1 from
// it and is plain. In `Sunlit` a pixel keeps half of its own tap and takes a quarter from each of
// two neighbours, so a lit tap beside two shadowed ones gives 0.5. The depth bias grows from
// 0.0008 facing the sun to 0.0028 edge-on, and points outside the map count as lit. Full glow
// replaces all lighting and shadow with the plain colour times 1.15.
inline constexpr const char* kLitFragmentShader = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowBlur; // The penumbra's radius, in the map's coordinates.
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uToFill;
uniform vec3 uFillColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uHalfway; // Between the directions to the sun and to the viewer, for the highlight.
uniform float uShadowStrength;
in vec3 vNormal;
in vec4 vColor;
in vec2 vGlossGlow;
in float vBand;
flat in float vStriped;
in vec3 vInLight;
out vec4 oColor;

// The power of 1 / 2.2, fitted by square roots to within a level of an 8-bit channel: two roots cost far less than a
// power, which is a logarithm and an exponential, in each of three channels of every pixel.
vec3 ToSrgb(vec3 linear) {
    vec3 root = sqrt(linear);
    vec3 fourth = sqrt(root);
    return 1.013790 * root + 0.074354 * fourth - 0.126702 * linear + 0.038777 * linear * root;
}

// The 48th power, by squaring.
float Power48(float x) {
    float x2 = x * x;
    float x4 = x2 * x2;
    float x8 = x4 * x4;
    float x16 = x8 * x8;
    return x16 * x16 * x16;
}

// One tap a pixel, filtered by the hardware, at an offset turned by a further quarter from pixel to pixel of each 2 x 2
// block; each pixel then takes in the taps of its neighbours across the block, which the derivatives hand over for
// nothing, so that it weighs three points round the penumbra and the block reads as a smooth ramp. A software
// rasteriser pays for each tap on every pixel it shades, hidden ones too, so one tap a pixel is worth the trouble; and
// the tap names the map's only level, which spares it working one out from the derivatives.
float Sunlit(vec3 normal) {
    vec3 inLight = vInLight;
    float facing = clamp(dot(normal, uToSun), 0.0, 1.0);
    inLight.z -= 0.0008 + 0.002 * (1.0 - facing);
    ivec2 cell = ivec2(gl_FragCoord.xy) & 1;
    mat2 turn = (cell.x == cell.y ? mat2(1.0) : mat2(0.0, 1.0, -1.0, 0.0)) * (cell.y == 0 ? 1.0 : -1.0);
    turn = mat2(uShadowBlur.x, 0.0, 0.0, uShadowBlur.y) * turn;
    float own = textureLod(uShadowMap, vec3(inLight.xy + turn * vec2(-0.840, -0.074), inLight.z), 0.0);
    // Towards the neighbour in the block: right and up from the left and bottom pixels, back from the others.
    vec2 across = 1.0 - 2.0 * vec2(cell);
    float lit = own + 0.25 * (across.x * dFdx(own) + across.y * dFdy(own));
    bool isMapped = all(greaterThanEqual(vInLight, vec3(0.0))) && all(lessThanEqual(vInLight, vec3(1.0)));
    return isMapped ? lit : 1.0;
}

void main() {
    vec3 normal = normalize(vNormal);
    vec3 albedo = vColor.rgb;
    if (vStriped > 0.0) {
        float edge = fwidth(vBand) + 1e-4;
        float band = smoothstep(0.25 - edge, 0.25 + edge, abs(fract(vBand) - 0.5));
        albedo *= mix(1.0, 0.72, band);
    }
    // Wrapped diffuse keeps the shaded side soft rather than black.
    float sun = clamp((dot(normal, uToSun) + 0.25) / 1.25, 0.0, 1.0);
    float shadow = mix(1.0, Sunlit(normal), uShadowStrength);
    float fill = clamp((dot(normal, uToFill) + 0.4) / 1.4, 0.0, 1.0);
    vec3 ambient = mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5);
    vec3 light = ambient + uFillColor * fill + uSunColor * sun * shadow;
    float highlight = Power48(clamp(dot(normal, uHalfway), 0.0, 1.0)) * vGlossGlow.x * shadow;
    vec3 shaded = albedo * light + uSunColor * highlight * 0.6;
    shaded = mix(shaded, albedo * 1.15, vGlossGlow.y);
    oColor = vec4(ToSrgb(shaded) * vColor.a, vColor.a);
})";

// Follows `kSceneVertexInputs` too, so a posed model casts the shadow of the pose it is drawn in.
// Here `uViewProjection` is given the sun's matrix, the same one that the lit shader gets as
// `uLightViewProjection`. The two must agree for the depths to compare: with the default depth
// range, a z of 0.2 is stored as 0.6, before any polygon offset, and the lit shader's halving and
// shifting also gives 0.6.
inline constexpr const char* kShadowVertexShader = R"(
uniform mat4 uViewProjection;

void main() {
    gl_Position = uViewProjection * (PlacedModel() * vec4(aPosition, 1.0));
})";

// Depth is written without any help from this shader, but an OpenGL ES program does not link
// without a fragment stage. It ignores colour and opacity, so whatever is drawn with it casts a
// full shadow.
inline constexpr const char* kShadowFragmentShader = R"(#version 300 es
void main() {}
)";

} // namespace Engine
