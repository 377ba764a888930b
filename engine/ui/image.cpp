#include "engine/ui/image.h"

#include "engine/content/fields.h"
#include "engine/ui/drawing/draw_list.h"

namespace Engine {
namespace {

// Shade leans to purple and light to cream, as in the world.
Color Shaded(Color color) {
    return {color.r * 0.72f, color.g * 0.66f, color.b * 0.74f, color.a};
}

Color Lit(Color color, float amount) {
    return Lerp(color, Color{1, 1, 0.92f, color.a}, amount);
}

} // namespace

void Graphic::Describe(Fields& fields) {
    fields("color", color)("blocksPointer", blocksPointer);
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("picture", picture)("keepAspect", _keepAspect)("slice", _slice);
    fields("fillMethod", _fillMethod)("fillAmount", fillAmount);
    fields("radius", _radius)("border", _border)("borderColor", _borderColor)("dash", _dash)("hollow", _hollow);
    fields("lip", _lip)("gloss", _gloss)("shadow", _shadow)("shadowColor", _shadowColor);
    if (fields.IsReading())
        _designedOpacity = color.a;
}

void Image::Draw(DrawList& list, const Placement& placement) const {
    if (fillAmount <= 0 || placement.box.IsEmpty())
        return;
    // A bar or circle fills what is seen of it, which for a picture that keeps its shape is less than the rectangle.
    const Box box = picture && _keepAspect && _slice <= 0 ? FittedPicture(placement.box) : placement.box;
    list.SetFill(_fillMethod, fillAmount, box);
    if (picture)
        DrawPicture(list, box);
    else
        DrawPanel(list, box);
}

Box Image::FittedPicture(Box box) const {
    const Vec2 natural = picture->Size();
    const Vec2 room = box.Size() / natural;
    return Box::Around(box.Center(), natural * std::min(room.x, room.y));
}

void Image::DrawPicture(DrawList& list, Box box) const {
    const Vec2 natural = picture->Size();
    if (_slice <= 0) {
        list.AddPicture(box, *picture, color, {Vec2(0), Vec2(1)}, _radius);
        return;
    }

    const Vec2 margin = glm::min(Vec2(_slice), box.Size() * 0.5f);
    const Vec2 cuts[] = {box.min, box.min + margin, box.max - margin, box.max};
    const Vec2 shares[] = {Vec2(0), _slice / natural, 1.0f - _slice / natural, Vec2(1)};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            list.AddPicture({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, *picture, color,
                            {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}});
}

void Image::DrawPanel(DrawList& list, Box box) const {
    if (_hollow) {
        list.AddShape(box, {.top = color, .bottom = color, .radius = _radius, .stroke = _border, .dash = _dash});
        return;
    }

    if (_shadow > 0) {
        const Color shadow = _shadowColor.WithAlpha(_shadowColor.a * color.a);
        list.AddShape(box.Moved({0, -_shadow * 0.5f}),
                      {.top = shadow, .bottom = shadow, .radius = _radius, .blur = _shadow});
    }
    if (_lip > 0) {
        const Color lip = Shaded(_border > 0 ? _borderColor.WithAlpha(color.a) : color);
        list.AddShape(box, {.top = lip, .bottom = lip, .radius = _radius});
        box.min.y += _lip;
    }
    // The face stops halfway under a solid border, so that it leaves no fringe outside it.
    const float inset = _dash > 0 ? 0 : _border * 0.5f;
    list.AddShape(box.Grown(-inset), {.top = Lit(color, _gloss), .bottom = color, .radius = _radius - inset});
    if (_border > 0) {
        // A see-through face keeps a solid border, which fades only as the face falls below what it was made with.
        const float fade = color.a < _designedOpacity ? color.a / _designedOpacity : 1;
        const Color border = _borderColor.WithAlpha(_borderColor.a * fade);
        list.AddShape(box, {.top = border, .bottom = border, .radius = _radius, .stroke = _border, .dash = _dash});
    }
}

} // namespace Engine
