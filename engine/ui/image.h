// Fills its rectangle with a picture or, when it has none, with a rounded panel. Either can be filled part of the way,
// which makes bars and progress circles, and a whole picture can have its corners rounded as a panel's are.
#pragma once

#include "engine/math/color.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace Engine {

// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
ENGINE_ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial)

// What images and labels have in common.
class Graphic : public Widget {
public:
    Color color; // Its opacity also fades borders, outlines and shadows.
    bool blocksPointer = false;

    void Describe(Fields& fields) override;
    bool CatchesPointer() const override { return blocksPointer; }
};

class Image : public Graphic {
public:
    Ref<Picture> picture;
    float fillAmount = 1;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Placement& placement) const override;

    // A panel's darker bottom edge, in layout units; a button without one looks flat, as if it could not be pressed.
    float Lip() const { return _lip; }
    void SetLip(float lip) { _lip = lip; }

private:
    Box FittedPicture(Box box) const; // Its largest box in `box` of the picture's own shape.
    void DrawPicture(DrawList& list, Box box) const;
    void DrawPanel(DrawList& list, Box box) const;

    FillMethod _fillMethod = FillMethod::Horizontal;

    // Pictures. Lengths are layout units.
    bool _keepAspect = true;
    float _slice = 0; // A margin that keeps its size while the middle stretches.

    // Panels; a picture that is not sliced takes the radius too.
    float _radius = 0;
    float _border = 0;
    Color _borderColor;
    float _dash = 0;
    bool _hollow = false; // The border alone, in `color`.
    float _lip = 0;       // A darker edge along the bottom.
    float _gloss = 0;     // 0..1: how much lighter the top is.
    float _shadow = 0;    // The blur of a drop shadow below; none at 0.
    Color _shadowColor{0.16f, 0.11f, 0.24f, 0.35f};
    float _designedOpacity = 1;
};

} // namespace Engine
