// Collects one frame's interface as triangles in screen space. Widgets add shapes, pictures and glyphs in their own
// units; every vertex carries all its style, so any number of canvases draw in one call.
#pragma once

#include "engine/ui/image.h"

#include <span>

namespace Engine {

class Atlas;

struct ShapeStyle {
    Color top;
    Color bottom;
    float radius = 0;
    float stroke = 0; // 0 for a solid shape.
    float dash = 0;
    float blur = 0;
};

class DrawList {
public:
    // The layout that the interface's shader reads.
    struct Vertex {
        Vec3 position; // Pixels and depth.
        Vec2 uv;       // In the atlas; for a shape, from its centre.
        Vec4 color;
        Vec4 clip;
        Vec4 shape; // Half the width and height, corner radius, stroke.
        Vec3 style; // The Kind; then dash and blur for a shape, or the edge's value for a glyph.
    };

    explicit DrawList(Atlas& atlas) : _atlas(atlas) {}

    void Clear() { _vertices.clear(); }
    std::span<const Vertex> Vertices() const { return _vertices; }

    // Before each widget draws.
    void Begin(const Placement& placement);
    // Cuts all that the widget adds to that share of `across`, in the widget's own units.
    void SetFill(FillMethod method, float amount, Box across);

    void AddShape(Box box, const ShapeStyle& style);
    // A `radius` above 0 rounds the picture's corners, in the widget's own units.
    void AddPicture(Box box, const Picture& picture, Color color, Box part = {Vec2(0), Vec2(1)}, float radius = 0);
    // `weight` thickens the strokes, as a share of `size`.
    void AddGlyph(char32_t code, Vec2 pen, float size, float weight, Color color);

private:
    enum class Kind { Shape, Picture, Glyph };
    struct Quad {
        Box box;
        Box uv;
        Color top;
        Color bottom;
        Kind kind;
        Vec2 style{0};
        Vec4 shape{0};
    };

    void Add(const Quad& quad);
    void AddPolygon(const Quad& quad, std::span<const Vec2> corners);

    Atlas& _atlas;
    std::vector<Vertex> _vertices;
    Placement _placement;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    Box _fillBox;
};

} // namespace Engine
