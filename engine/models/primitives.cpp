/*
 * Builds the meshes of the basic shapes, in the main as closed rings of vertices of equal length,
 * laid one after another. Turned sweeps a profile of points and normals about the Y axis to make
 * such rings, and Stitch joins each ring to the next purely by index. Stitch takes the whole
 * vertex list for rings, so it has to run before Cap or anything else adds further vertices. Flat
 * polygons and planes skip the rings and are filled directly.
 */
#include "engine/models/primitives.h"

#include "engine/models/outline.h"

#include <glm/gtx/quaternion.hpp>
#include <glm/gtx/transform.hpp>

namespace Engine::Primitives {
namespace {

using Profile = std::vector<Outline::Point>;

Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Joins the mesh's vertices, taken as closed rings of `columns` each.
void Stitch(Mesh& mesh, std::size_t columns) {
    for (std::uint32_t here = 0; here + columns < mesh.vertices.size(); ++here) {
        // Wraps round within the ring: with 8 columns, vertex 15 is followed by 8, not by 16.
        const auto next = static_cast<std::uint32_t>(here - here % columns + (here + 1) % columns);
        const auto up = static_cast<std::uint32_t>(columns);
        mesh.AddTriangle(here, next, next + up);
        mesh.AddTriangle(here, next + up, here + up);
    }
}

// A profile point's x is its distance from the axis and its y the height. Each point gives exactly
// `sides` vertices, which Cap's callers count on to find a ring.
Mesh Turned(const Profile& profile, int sides) {
    Mesh mesh;
    for (const Outline::Point& point : profile) {
        for (int side = 0; side < sides; ++side) {
            // The half step turns flat sides, not corners, towards the axes: four sides have their
            // corners at 45, 135, 225 and 315 degrees.
            const Vec2 out = OnCircle(360.0f * (side + 0.5f) / sides);
            mesh.Add({out.y * point.position.x, point.position.y, out.x * point.position.x},
                     {out.y * point.normal.x, point.normal.y, out.x * point.normal.x});
        }
    }
    Stitch(mesh, sides);
    return mesh;
}

// Adds steps + 1 points, both ends included. A radius of zero is useful too: the points coincide
// but their normals still fan out.
void AddArc(Profile& profile, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 out = OnCircle(glm::mix(fromDegrees, toDegrees, float(step) / steps));
        profile.push_back({center + out * radius, out});
    }
}

int QuarterSteps(int sides) {
    // Keeps the curve as fine as the round: 12 sides give 3 steps of 30 degrees. Below 2 steps a
    // quarter circle would be a plain bevel.
    return std::max(2, (sides + 2) / 4);
}

// The four quarter circles of a rounded rectangle, anticlockwise.
Profile RoundedRectangle(Vec2 innerHalf, float round, int steps) {
    Profile ring;
    for (int quarter = 0; quarter < 4; ++quarter)
        AddArc(ring, innerHalf * glm::sign(OnCircle(90.0f * quarter + 45)), round, 90.0f * quarter,
               90.0f * (quarter + 1), steps);
    return ring;
}

// Sweeps a small quarter circle round an inner box that is smaller by `round` on every side. The
// ring has radius zero, so it holds only the inner corners and their fanned normals; each row then
// says how far to push out along those normals and at what height. For a size of 1 and a round of
// 0.1 the corners are at 0.4, and the widest rows reach 0.5.
Mesh RoundedBox(Vec3 size, float round, int steps) {
    const Vec3 inner = size * 0.5f - round;
    const Profile ring = RoundedRectangle({inner.x, inner.z}, 0, steps);
    Profile rows;
    AddArc(rows, {0, -inner.y}, round, -90, 0, steps);
    AddArc(rows, {0, inner.y}, round, 0, 90, steps);

    Mesh mesh;
    for (const Outline::Point& row : rows) {
        for (const Outline::Point& column : ring) {
            const Vec2 place = column.position + column.normal * row.position.x;
            const Vec2 out = column.normal * row.normal.x;
            mesh.Add({place.x, row.position.y, place.y}, {out.x, row.normal.y, out.y});
        }
    }
    Stitch(mesh, ring.size());
    // The first and last rows are pushed out by nothing, so all steps + 1 vertices of a quarter
    // meet at one inner corner. One index from each quarter is therefore enough to close a lid
    // with two triangles.
    const auto quarter = static_cast<std::uint32_t>(steps + 1);
    for (const auto lid : {0u, static_cast<std::uint32_t>(mesh.vertices.size() - ring.size())}) {
        mesh.AddTriangle(lid, lid + quarter, lid + 2 * quarter);
        mesh.AddTriangle(lid, lid + 2 * quarter, lid + 3 * quarter);
    }
    return mesh;
}

// Expects a mesh centred on the origin and a height above zero. The width runs from 1 at the
// bottom to `taper` at the top: with a height of 2 and a taper of 0.5 the slope is -0.25, and the
// top is 1 - 0.25 * 2 = 0.5 wide.
void Taper(Mesh& mesh, float height, Vec2 taper) {
    const Vec2 slope = (taper - 1.0f) / height;
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 p = vertex.position, n = vertex.normal;
        // The floor keeps the division below finite when the top tapers to a point.
        const Vec2 width = glm::max(1.0f + slope * (p.y + height / 2), 1e-3f);
        const Vec2 across = Vec2(n.x, n.z) / width;
        vertex.position = {p.x * width.x, p.y, p.z * width.y};
        // Normals don't scale as positions do: they are divided by the width and tilted by the
        // slope, so a wall that narrows upwards faces slightly up. This needs the position from
        // before the move, hence the copies.
        vertex.normal = Direction({across.x, n.y - glm::dot(across, Vec2(p.x, p.z) * slope), across.y});
    }
}

Mesh Scaled(Mesh mesh, Vec3 scale) {
    mesh.Transform(glm::scale(scale));
    return mesh;
}

// Closes the ring of `sides` vertices that starts at `first`.
void Cap(Mesh& mesh, std::size_t first, int sides, Vec3 normal) {
    // The rim is added again with the cap's own normal, so the edge stays sharp instead of being
    // smoothed into the wall. The fan spreads from the first rim vertex, which suits convex rings
    // only.
    const std::uint32_t hub = mesh.Add(mesh.vertices[first].position, normal);
    for (int side = 1; side < sides; ++side)
        if (const std::uint32_t rim = mesh.Add(mesh.vertices[first + side].position, normal); side > 1)
            mesh.AddTriangle(hub, rim - 1, rim);
}

} // namespace

Mesh Box(Vec3 size, float round, int steps, Vec2 taper) {
    // More than half the shortest side would turn the inner box inside out.
    round = std::min({round, size.x / 2, size.y / 2, size.z / 2});
    const float x = size.x / 2, y = size.y / 2;
    Mesh mesh = round > 0 ? RoundedBox(size, round, steps) : Extrusion({{-x, -y}, {x, -y}, {x, y}, {-x, y}}, size.z, 0);
    if (taper != Vec2(1) && size.y > 0)
        Taper(mesh, size.y, taper);
    return mesh;
}

Mesh Sphere(Vec3 radii, int sides) {
    Profile profile;
    // The arc runs from pole to pole, half a turn, so it takes half as many steps: 12 sides give
    // 6.
    AddArc(profile, Vec2(0), 1, -90, 90, std::max(3, (sides + 1) / 2));
    return Scaled(Turned(profile, sides), radii);
}

Mesh Dome(Vec3 radii, int sides) {
    Profile profile;
    AddArc(profile, Vec2(0), 1, 0, 90, QuarterSteps(sides));
    Mesh mesh = Turned(profile, sides);
    // The arc starts at the equator, so ring 0 is the open base.
    Cap(mesh, 0, sides, -kUp);
    return Scaled(std::move(mesh), radii);
}

Mesh Capsule(float radius, float height, int sides) {
    // The height includes both round ends: a radius of 0.2 and a height of 1 put the arcs' centres
    // at 0.3 above and below the middle. A height under two radii leaves a sphere.
    const float half = std::max(height / 2 - radius, 0.0f);
    Profile profile;
    AddArc(profile, {0, -half}, radius, -90, 0, QuarterSteps(sides));
    AddArc(profile, {0, half}, radius, 0, 90, QuarterSteps(sides));
    return Turned(profile, sides);
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, float round, int sides, bool isOpen) {
    const Vec2 bottom{bottomRadius, -height / 2}, top{topRadius, height / 2};
    const Vec2 along = Direction(Vec3(top - bottom, 0));
    // The wall's direction turned a quarter clockwise: a straight wall goes (0, 1) and faces (1,
    // 0), and a narrowing one faces partly up.
    const Vec2 out{along.y, -along.x};
    // Limited so that the two rounded edges can't cross each other or the axis. A cone's tip has
    // no radius and so gets no rounding.
    const float lower = std::min({round, bottomRadius, height / 2}), upper = std::min({round, topRadius, height / 2});

    Profile profile;
    if (lower > 0)
        profile.push_back({bottom - Vec2(lower, 0), {0, -1}});
    // Both ends of the wall share its normal, which keeps it evenly shaded; the single bevel
    // segment beyond each blends to straight down or up and so looks round.
    profile.insert(profile.end(), {{bottom + along * lower, out}, {top - along * upper, out}});
    if (upper > 0)
        profile.push_back({top - Vec2(upper, 0), {0, 1}});

    Mesh mesh = Turned(profile, sides);
    if (isOpen)
        return mesh;
    // The top goes first because its ring is found from the end of the vertex list, which the
    // other cap would lengthen.
    Cap(mesh, mesh.vertices.size() - sides, sides, kUp);
    Cap(mesh, 0, sides, -kUp);
    return mesh;
}

Mesh Torus(float radius, float thickness, float arcDegrees, int sides, int thicknessSides) {
    if (arcDegrees >= 360) {
        Profile profile;
        // The first and last points coincide, which closes the surface without joining the last
        // ring to the first.
        AddArc(profile, {radius, 0}, thickness, -90, 270, thicknessSides);
        return Turned(profile, sides);
    }
    Profile arc;
    // Takes the arc's share of the sides: 12 sides over 90 degrees make 3 segments.
    AddArc(arc, Vec2(0), radius, 0, arcDegrees, std::max(3, static_cast<int>(std::ceil(sides * arcDegrees / 360))));
    std::vector<Vec3> path;
    for (const Outline::Point& point : arc)
        path.emplace_back(point.position.x, 0, point.position.y);
    return Tube(path, Vec2(thickness), thicknessSides);
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides) {
    constexpr float kNearlyLevel = 0.8f;
    Profile points = Outline::WithNormals(profile, false);
    // Each end point on the axis becomes a whole ring of vertices in one place, whose normals
    // would otherwise lean apart. Sharper tips keep theirs.
    for (Outline::Point& point : points)
        if (point.position.x == 0 && std::abs(point.normal.y) > kNearlyLevel)
            point.normal.x = 0; // A blunt end is shaded as a dome, not as a point.
    return Turned(points, sides);
}

Mesh Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
    Outline::Tidy(outline);
    const Profile ring = Outline::WithNormals(outline, true);
    const float half = depth / 2;
    // Beyond half the depth the two wall rings would pass each other.
    bevel = std::min(bevel, half);

    Mesh mesh;
    const auto addRing = [&](float z, bool isFace) {
        for (const Outline::Point& point : ring)
            mesh.Add({point.position - point.mitre * (isFace ? bevel : 0), z},
                     isFace ? Vec3(0, 0, z) : Vec3(point.normal, 0));
    };
    // The order is back face, back wall, front wall, front face. The faces have rings of their own
    // for their normals, and the code below finds them as rings 0 and 3.
    addRing(-half, true);
    addRing(bevel - half, false);
    addRing(half - bevel, false);
    addRing(half, true);
    Stitch(mesh, ring.size());

    // The ring may repeat a corner in a row, while Triangulate counts each corner once. This maps
    // a corner to its first place in the ring: if only corner 1 of a square is doubled, the places
    // are 0, 1, 3 and 4.
    std::vector<std::uint32_t> placeInRing;
    for (std::uint32_t index = 0; index < ring.size(); ++index)
        if (index == 0 || ring[index].position != ring[index - 1].position)
            placeInRing.push_back(index);
    for (const auto [a, b, c] : Outline::Triangulate(outline))
        for (const auto face : {0u, static_cast<std::uint32_t>(3 * ring.size())})
            mesh.AddTriangle(face + placeInRing[a], face + placeInRing[b], face + placeInRing[c]);
    return mesh;
}

// The path needs at least two points. The frame is carried from point to point by the smallest
// turn that fits the new direction, so the rings don't twist against each other.
Mesh Tube(const std::vector<Vec3>& path, Vec2 radii, int sides) {
    Mesh mesh;
    const std::size_t last = path.size() - 1;
    const Vec3 start = Direction(path[1] - path[0]);
    Quat frame = Facing(start);
    for (std::size_t index = 0; index <= last; ++index) {
        // Averages the directions of the segments before and after the point. At an end one of
        // them has no length and the other decides.
        const Vec3 along = Direction(Direction(path[index] - path[index ? index - 1 : 0]) +
                                     Direction(path[std::min(index + 1, last)] - path[index]));
        // Where the path doubles straight back the two directions cancel out, and the last frame
        // is kept.
        if (along != Vec3(0))
            frame = glm::normalize(glm::rotation(frame * kForward, along) * frame);
        for (int side = 0; side < sides; ++side) {
            const Vec3 out = frame * Vec3(OnCircle(360.0f * side / sides), 0);
            // The radius changes by point, not by distance: the middle one of three points gets
            // the mean wherever it lies.
            mesh.Add(path[index] + out * glm::mix(radii.x, radii.y, float(index) / last), out);
        }
    }
    Stitch(mesh, sides);
    Cap(mesh, last * sides, sides, frame * kForward);
    // The frame has moved on to the far end by now, so the near cap uses the saved direction.
    Cap(mesh, 0, sides, -start);
    return mesh;
}

Mesh Polygon(std::vector<Vec2> outline) {
    Outline::Tidy(outline);
    Mesh mesh;
    for (const Vec2& point : outline)
        mesh.Add({point.x, 0, point.y}, kUp);
    for (const auto [a, b, c] : Outline::Triangulate(outline))
        mesh.AddTriangle(a, b, c);
    return mesh;
}

Mesh Plane(Vec2 size, float round) {
    constexpr int kCornerSteps = 4;
    round = std::min({round, size.x / 2, size.y / 2});
    Mesh mesh;
    // The ring is convex, so a fan from its first vertex fills it.
    for (const Outline::Point& point : RoundedRectangle(size * 0.5f - round, round, round > 0 ? kCornerSteps : 1))
        if (const std::uint32_t index = mesh.Add({point.position.x, 0, point.position.y}, kUp); index > 1)
            mesh.AddTriangle(0, index - 1, index);
    return mesh;
}

Mesh Disc(Vec2 radii, int sides) {
    // The centre is a ring too, with all its vertices in one place, so that Stitch can join it to
    // the rim.
    return Scaled(Turned({{{1, 0}, {0, 1}}, {{0, 0}, {0, 1}}}, sides), {radii.x, 1, radii.y});
}

} // namespace Engine::Primitives
