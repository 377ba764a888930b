// The shader pair that draws a DrawList. Edges are smoothed here, so the interface needs no multisampling.
#pragma once

namespace Engine {

// Positions arrive as pixels from the top left and leave with y flipped: on a 1000 by 500 screen,
// pixel (250, 125) becomes (-0.5, 0.5). z passes through with w at 1, so it must already be a
// depth from -1 to 1. vInsideClip holds the distances to the clip's four edges, negative beyond an
// edge. The string must open with #version, as GLSL ES allows nothing before it.
inline constexpr const char* kInterfaceVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec3 aStyle;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vInsideClip;
flat out vec4 vShape;
flat out vec3 vStyle;

void main() {
    gl_Position = vec4((aPosition.xy / uScreen * 2.0 - 1.0) * vec2(1.0, -1.0), aPosition.z, 1.0);
    vUv = aUv;
    vColor = aColor;
    vInsideClip = vec4(aPosition.xy - aClip.xy, aClip.zw - aPosition.xy);
    vShape = aShape;
    vStyle = aStyle;
})";

// vStyle.x picks the paint: below 0.5 a shape, up to 1.5 an atlas picture, above that a glyph,
// solid where the atlas alpha exceeds vStyle.y. The other inputs change meaning with it: for a
// shape, vUv runs from its centre, vShape holds half size, corner radius and stroke width, and
// vStyle.y and z dash and blur; for a picture, vUv and vShape are atlas coordinates. A side 84
// long with dash 10 gets round(84 / 16) = 5 periods of 16.8, each 38% gap. Colour leaves already
// multiplied by opacity, so blending must not multiply it again.
inline constexpr const char* kInterfaceFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
in vec4 vInsideClip;
flat in vec4 vShape;
flat in vec3 vStyle;
out vec4 oColor;

// How much of this pixel lies where the distance is negative.
float Inside(float distance, float softness) {
    return clamp(0.5 - distance / softness, 0.0, 1.0);
}

// Dashes are spaced so that each side holds a whole number of them and the corners stay solid.
float Dashes(vec2 beyond, float pixel) {
    vec2 straight = vShape.xy - vShape.z;
    bool isRound = max(straight.x, straight.y) < 1.0;
    float halfLength = isRound ? vShape.z * 3.14159 : (beyond.x > beyond.y ? straight.y : straight.x);
    float along = isRound ? atan(vUv.x, vUv.y) * vShape.z : (beyond.x > beyond.y ? vUv.y : vUv.x);
    float period = 2.0 * halfLength / max(round(2.0 * halfLength / (vStyle.y * 1.6)), 1.0);
    float fromGap = abs(mod(min(abs(along), halfLength) - halfLength, period) - period * 0.5);
    return Inside(period * 0.19 - fromGap, pixel);
}

float ShapeCoverage() {
    float pixel = length(fwidth(vUv)) * 0.7 + 1e-4;
    vec2 beyond = abs(vUv) - vShape.xy + vShape.z;
    float distance = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vShape.z;
    float coverage = Inside(distance, pixel + 2.0 * vStyle.z);
    if (vStyle.z > 0.0)
        coverage = smoothstep(0.0, 1.0, coverage);
    if (vShape.w > 0.0)
        coverage *= Inside(-distance - vShape.w, pixel);
    if (vStyle.y > 0.0)
        coverage *= Dashes(beyond, pixel);
    return coverage;
}

// A picture with rounded corners: its place in its atlas patch, in half widths, against a rounded box of that shape.
float RoundedPictureCoverage() {
    vec2 halfBox = vec2(1.0, vStyle.z);
    vec2 place = (vUv - vShape.xy) / vShape.zw * halfBox;
    float pixel = length(fwidth(place)) * 0.7 + 1e-6;
    vec2 beyond = abs(place) - halfBox + vStyle.y;
    return Inside(length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vStyle.y, pixel);
}

void main() {
    vec4 paint;
    if (vStyle.x < 0.5) {
        paint = vec4(ShapeCoverage());
    } else {
        paint = texture(uAtlas, vUv, -0.4);
        if (vStyle.x > 1.5)
            paint = vec4(Inside(vStyle.y - paint.a, length(vec2(dFdx(paint.a), dFdy(paint.a))) * 1.1 + 1e-3));
        else if (vStyle.y > 0.0)
            paint *= RoundedPictureCoverage();
    }
    float kept = step(0.0, min(min(vInsideClip.x, vInsideClip.y), min(vInsideClip.z, vInsideClip.w)));
    oColor = paint * vec4(vColor.rgb, 1.0) * (vColor.a * kept);
})";

} // namespace Engine
