// Things that hover over the world on the screen, such as hint cards, timers, emotes and tags, keep off one another
// and off what the player must see. A `Bubble` marks one of them and a `KeepClearOfBubbles` marks a part of the world
// that none may cover. Once the cameras have moved each frame, `BubbleLayout` measures every bubble on the screen and
// moves each that lies over a kept-clear part or over a bubble placed before it to the nearest free place on the
// screen. It is part of the simulation, not of drawing: the same world lays out the same way, with or without a
// screen.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/ui/box.h"

#include <optional>

namespace Engine {

class Bubble : public Component {
public:
    void Describe(Fields& fields) override;

    // Higher is placed first, and so moves least.
    int Priority() const { return _priority; }
    // Screen pixels from where its owner put it to where it stands now.
    Vec2 Shift() const { return _shift; }
    // Where it stands on the screen: what is drawn of its area; none while nothing of it shows.
    std::optional<Box> ScreenBox() const;

private:
    friend class BubbleLayout;

    void OnEnable() override;
    void OnDisable() override;

    // `ScreenBox` once the interface is settled, as the layout settles it once for all bubbles.
    std::optional<Box> SettledScreenBox() const;
    // The shift in effect; forgotten once its owner has placed it again.
    Vec2 CurrentShift() const;
    bool MoveBy(Vec2 pixels); // False where it cannot: on no canvas, or scaled to nothing.

    int _priority = 0;
    std::vector<Ref<Object>> _area; // The objects drawn as it, with all below them; its own when none is named.
    Vec2 _shift{0};
    std::optional<Vec3> _written; // The local position it last gave its object.
};

class KeepClearOfBubbles : public Component {
public:
    void Describe(Fields& fields) override;

    // The screen's rectangle round the box; none behind the camera.
    std::optional<Box> ScreenBox() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 _center{0, 0.9f, 0}; // Of the box, from the object, in metres.
    Vec3 _size{0.9f, 1.8f, 0.9f};
};

class BubbleLayout : public System {
public:
    // Layout pixels between bubbles, and between a bubble and a kept-clear part.
    static constexpr float kGap = 6;

    BubbleLayout() : System(Phase::Presentation) {}

    void Step() override;
    // A rectangle of the screen, in pixels, that no bubble may cover at the next step only, such as a button of the
    // interface: its owner names it again every frame while it shows.
    void KeepClearOnce(const Box& screenBox) { _keptOnce.push_back(screenBox); }

    // The shifts in screen pixels that put each box clear of `kept` and of the boxes before it, where it would
    // otherwise lie over them; the least move wins, with moves down the screen counted dearer. No move takes a box
    // out of `screen`, or further out than it already lay.
    static std::vector<Vec2> Arrange(const std::vector<Box>& bubbles, const std::vector<Box>& kept, float gap,
                                     const std::optional<Box>& screen = std::nullopt);

private:
    std::vector<Box> _keptOnce;
};

} // namespace Engine
