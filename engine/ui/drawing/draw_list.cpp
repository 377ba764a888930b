#include "engine/ui/drawing/draw_list.h"

#include "engine/ui/drawing/atlas.h"
#include "engine/ui/text/font.h"

namespace Engine {
namespace {

constexpr float kFringe = 3; // Layout units round a shape in which its edge fades.

using Polygon = std::vector<Vec2>;

// The part of a convex polygon behind the line through `point` that faces along `normal`.
Polygon Cut(std::span<const Vec2> polygon, Vec2 point, Vec2 normal) {
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index];
        const Vec2 to = polygon[(index + 1) % polygon.size()];
        const float fromSide = glm::dot(from - point, normal);
        const float toSide = glm::dot(to - point, normal);
        if (fromSide <= 0)
            kept.push_back(from);
        if ((fromSide <= 0) != (toSide <= 0))
            kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

} // namespace

void DrawList::Begin(const Placement& placement) {
    _placement = placement;
    _fillAmount = 1;
}

void DrawList::SetFill(FillMethod method, float amount, Box across) {
    _fillMethod = method;
    _fillAmount = amount;
    _fillBox = across;
}

void DrawList::AddShape(Box box, const ShapeStyle& style) {
    const Vec2 half = box.Size() * 0.5f;
    const float radius = glm::clamp(style.radius, 0.0f, std::min(half.x, half.y));
    // A square, solid shape keeps hard edges, so that one which covers the screen has no pale rim.
    const bool isPlain = radius == 0 && style.stroke == 0 && style.blur == 0;
    const Box quad = isPlain ? box : box.Grown(kFringe + style.blur);
    Add({quad,
         quad.Moved(-box.Center()),
         style.top,
         style.bottom,
         Kind::Shape,
         {style.dash, style.blur},
         {isPlain ? half + kFringe : half, radius, style.stroke}});
}

// A rounded picture tells the shader where its atlas patch lies (centre and half size) and its corner in shares of its
// half width, with its height against its width, so that the corners are cut out of the patch as it is sampled.
void DrawList::AddPicture(Box box, const Picture& picture, Color color, Box part, float radius) {
    const Box uv = _atlas.Find(picture);
    if (uv.min == uv.max)
        return;
    Quad quad{box, {uv.At(part.min), uv.At(part.max)}, color, color, Kind::Picture};
    const Vec2 half = box.Size() * 0.5f;
    if (radius > 0 && half.x > 0 && half.y > 0) {
        quad.shape = {quad.uv.Center(), quad.uv.Size() * 0.5f};
        quad.style = {std::min(radius, std::min(half.x, half.y)) / half.x, half.y / half.x};
    }
    Add(quad);
}

void DrawList::AddGlyph(char32_t code, Vec2 pen, float size, float weight, Color color) {
    const Atlas::Glyph& glyph = _atlas.Find(code);
    const float edge = 0.5f - 0.5f * weight / Font::kFieldReach;
    Add({Box{glyph.box.min * size, glyph.box.max * size}.Moved(pen), glyph.uv, color, color, Kind::Glyph, {edge, 0}});
}

void DrawList::Add(const Quad& quad) {
    const Box& box = quad.box;
    if (box.IsEmpty() || quad.bottom.a <= 0)
        return;
    const Vec2 corners[] = {box.min, box.At({1, 0}), box.max, box.At({0, 1})};
    if (_fillAmount >= 1) {
        AddPolygon(quad, corners);
    } else if (_fillMethod == FillMethod::Radial) {
        const Vec2 center = _fillBox.Center();
        const float angle = _fillAmount * glm::two_pi<float>();
        const Vec2 ahead(std::cos(angle), -std::sin(angle));
        const Polygon right = Cut(corners, center, {-1, 0});
        AddPolygon(quad, _fillAmount < 0.5f ? Cut(right, center, ahead) : right);
        if (_fillAmount > 0.5f)
            AddPolygon(quad, Cut(Cut(corners, center, {1, 0}), center, ahead));
    } else {
        const Vec2 ahead = _fillMethod == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
        AddPolygon(quad, Cut(corners, _fillBox.At(Vec2(_fillAmount)), ahead));
    }
}

void DrawList::AddPolygon(const Quad& quad, std::span<const Vec2> corners) {
    for (std::size_t index = 2; index < corners.size(); ++index) {
        for (const Vec2& corner : {corners[0], corners[index - 1], corners[index]}) {
            const Vec2 share = (corner - quad.box.min) / quad.box.Size();
            _vertices.push_back({.position = _placement.localToScreen * Vec4(corner, 0, 1),
                                 .uv = quad.uv.At(share),
                                 .color = Lerp(quad.bottom, quad.top, share.y).ToVec4() * _placement.tint,
                                 .clip = {_placement.clip.min, _placement.clip.max},
                                 .shape = quad.shape,
                                 .style = {static_cast<float>(quad.kind), quad.style}});
        }
    }
}

} // namespace Engine
