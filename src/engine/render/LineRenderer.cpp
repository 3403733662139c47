/*
 * Draws a line as textured triangles. The points first become stations, each with a radius and
 * colour; a stroke then joins neighbouring stations with quads, fills the outside of bends and
 * rounds the ends. The soft edge comes from a small shared texture, whose u coordinate follows the
 * distance from the stroke's rim.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace rt {
namespace {

constexpr float kLongestArcStep = kPi / 8;
constexpr float kShortestSegment = 1e-5f;
/// The width over which the edge fades, which keeps it from looking jagged.
constexpr float kFeather = 1 / kPixelsPerUnit;

/// A clear texel beside an opaque one: stretched across a stroke, the step between them is its soft edge.
struct EdgeTexture {
    // The middles of the two texels lie at u 0.25 and 0.75, so smooth filtering climbs from clear
    // to opaque over exactly this step.
    static constexpr float kClearU = 0.25f, kStepU = 0.5f;

    EdgeTexture() {
        Bitmap texels(2, 1, kWhite);
        texels.At(0, 0).a = 0;
        texture = Texture::Create(std::move(texels));
    }

    Ref<Texture> texture;
};

/// A place on the middle of the stroke.
struct Station {
    Vec2 position;
    float radius;
    Color color;

    Vertex Middle() const {
        // One step of u for each `kFeather` of distance, so the fade is equally wide on thin and
        // thick strokes. A radius of two feathers gives 1.25, so the texture must not repeat.
        return {position, {EdgeTexture::kClearU + EdgeTexture::kStepU * radius / kFeather, 0}, color};
    }
    Vertex Edge(Vec2 direction) const { return {position + direction * radius, {EdgeTexture::kClearU, 0}, color}; }
};

Vec2 Turned(Vec2 v, float radians) {
    const float cos = std::cos(radians), sin = std::sin(radians);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

/// The line's points without repeats, and one more at each key of the gradient.
std::vector<Station> StationsOf(const LineRenderer& line) {
    // Needs at least one point, which `LineRenderer::Draw` makes sure of.
    std::vector<Vec2> path(line.points.begin(), line.points.end());
    if (line.loop) path.push_back(path.front());
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);

    std::vector<Station> stations;
    const auto add = [&](Vec2 position, float time) {
        // Measured from the last station kept. `Stroke::Draw` normalizes the way between
        // neighbours, which must not be zero.
        if (!stations.empty() && glm::distance(stations.back().position, position) < kShortestSegment) return;
        // Half a feather is added on each side, so the stroke is half clear exactly at its nominal
        // width.
        const float radius = (Lerp(line.startWidth, line.endWidth, time) + kFeather) / 2;
        stations.push_back({position, radius, line.gradient.Evaluate(time)});
    };
    add(path.front(), 0);
    float from = 0;
    // When all points coincide the length is 0; the loop is skipped, nothing is divided by it, and
    // the single station becomes a dot.
    for (std::size_t i = 1; i < path.size() && length > 0; ++i) {
        const float to = from + glm::distance(path[i - 1], path[i]) / length;
        for (const Gradient::Key& key : line.gradient.keys) {
            // Keys at either end of the segment need no station, since the points there take their
            // colour anyway. On a segment from 0.4 to 1, a key at 0.7 adds one halfway.
            if (key.time <= from || key.time >= to) continue;
            add(Lerp(path[i - 1], path[i], (key.time - from) / (to - from)), key.time);
        }
        add(path[i], to);
        from = to;
    }
    return stations;
}

class Stroke {
public:
    explicit Stroke(Painter& painter) : painter_(painter) {}

    void Draw(const std::vector<Station>& stations) {
        if (stations.size() == 1) return Arc(stations.front(), {1, 0}, 2 * kPi);
        Vec2 lastLeft{0};
        for (std::size_t i = 1; i < stations.size(); ++i) {
            const Station &from = stations[i - 1], &to = stations[i];
            const Vec2 ahead = glm::normalize(to.position - from.position), left(-ahead.y, ahead.x);
            if (i == 1) {
                // Turning left by half a circle passes behind the start; the last arc turns the
                // other way and passes ahead of the end. A closed line has no corner at its seam,
                // where these two round ends meet.
                Arc(from, left, kPi);
            } else {
                Corner(from, lastLeft, left);
            }
            // Two quads, split along the middle, because u has to rise from one rim and fall again
            // to the other.
            for (const Vec2 side : {left, -left}) {
                painter_.DrawQuad({from.Middle(), to.Middle(), to.Edge(side), from.Edge(side)}, texture_);
            }
            lastLeft = left;
        }
        Arc(stations.back(), lastLeft, -kPi);
    }

private:
    /// Fills the gap on the outside of a bend.
    void Corner(const Station& station, Vec2 leftBefore, Vec2 leftAfter) {
        const float turn =
            std::atan2(leftBefore.x * leftAfter.y - leftBefore.y * leftAfter.x, glm::dot(leftBefore, leftAfter));
        // A left bend opens its gap on the right side, and a right bend on the left. Straight on,
        // the turn is 0 and the arc has no steps.
        Arc(station, turn > 0 ? -leftBefore : leftBefore, turn);
    }

    void Arc(const Station& station, Vec2 direction, float radians) {
        // A right angle takes 4 wedges and a full dot 16.
        const float steps = std::ceil(std::abs(radians) / kLongestArcStep);
        for (int i = 0; i < static_cast<int>(steps); ++i) {
            const Vec2 next = Turned(direction, radians / steps);
            const Vertex wedge[] = {station.Middle(), station.Edge(direction), station.Edge(next)};
            painter_.DrawTriangles(wedge, texture_);
            direction = next;
        }
    }

    Painter& painter_;
    Ref<Texture> texture_ = Service<EdgeTexture>().texture;
};

}  // namespace

void LineRenderer::Fields(FieldVisitor& field) {
    Drawable::Fields(field);
    field("points", points);
    field("useWorldSpace", useWorldSpace);
    field("loop", loop);
    field("startWidth", startWidth);
    field("endWidth", endWidth);
    field("gradient", gradient);
}

void LineRenderer::Draw(Painter& painter) {
    // One width of 0 is still drawn, as a line that tapers.
    if (points.empty() || (startWidth <= 0 && endWidth <= 0)) return;
    if (useWorldSpace) painter.SetTransform({});
    Stroke(painter).Draw(StationsOf(*this));
}

}  // namespace rt
