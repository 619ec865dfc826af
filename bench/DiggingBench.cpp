/*
 * Times digging against a plain pass over the same density map, and holds the ratio of the two
 * medians to a budget, so that a slower machine slows both sides. Each simulated frame cuts the
 * region at a moving point, applies the physics changes, then runs the plain pass on the map as
 * the cut left it. The whole measurement runs in a child process through MeasureApart.
 */
#include "bench/Measuring.h"
#include "content/level/Ground.h"
#include "game/level/digging/RegionGenerator.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/SceneObject.h"

#include <nlohmann/json.hpp>

using namespace game;
using namespace bench;

namespace {

constexpr int kNodes = 128;
constexpr float kStep = 0.5f;
constexpr float kRadius = 2.3f;
/// Each pass digs one winding tunnel from the top of the region to its bottom, at a brisk finger's pace.
constexpr int kFramesToATunnel = 300;
constexpr int kTunnels = 5;
/// Well clear of the level that the game has started with.
constexpr Vec3 kOrigin{200, 0, 0};
constexpr double kBudget = 4;

// Relative to kOrigin, y falls from 31 at frame 0 to 31 - 299 * 0.2 = -28.8 at frame 299. The
// finger moves about 0.3 a frame at most, so successive cuts of radius 2.3 overlap into one
// tunnel.
Vec3 FingerAt(int frame)
{
    return kOrigin + Vec3(12 * std::sin(frame * 0.02f), 31 - frame * 0.2f, 0);
}

/// The yardstick: it only emits each square's own vertices and triangles into flat arrays.
void PlainPass(const level::DensityMap& map, std::vector<Vec3>& vertices, std::vector<int>& triangles)
{
    constexpr float kIso = level::DensityMap::kIsoLevel;
    // In order around the square, so that the vertices come out as the outline of one polygon,
    // which the fan below relies on.
    constexpr std::array<glm::ivec2, 4> kCorners{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    vertices.clear();
    triangles.clear();
    for (int x = 0; x + 1 < map.Width(); ++x) {
        for (int y = 0; y + 1 < map.Height(); ++y) {
            const int first = static_cast<int>(vertices.size());
            for (int corner = 0; corner < 4; ++corner) {
                const glm::ivec2 from = glm::ivec2(x, y) + kCorners[corner];
                const glm::ivec2 to = glm::ivec2(x, y) + kCorners[(corner + 1) % 4];
                const float here = map.At(from.x, from.y);
                const float there = map.At(to.x, to.y);
                if (here >= kIso)
                    vertices.emplace_back(Vec2(from) * kStep, 0);
                // The ends are on different sides of the level, so the divisor is never zero. With
                // here 0.25 below it and there 0.75 above, the vertex lies 0.25 of the way along.
                if ((here >= kIso) != (there >= kIso))
                    vertices.emplace_back(glm::mix(Vec2(from), Vec2(to), (kIso - here) / (there - here)) * kStep, 0);
            }
            // A fan from the first vertex: one corner inside gives 3 vertices and 1 triangle,
            // three corners give 5 and 3, and an empty square gives none.
            for (int last = first + 2; last < std::ssize(vertices); ++last) {
                triangles.push_back(first);
                triangles.push_back(last - 1);
                triangles.push_back(last);
            }
        }
    }
}

/// One frame of digging (cut, face, walls and 2D collider), each followed by a plain pass over the same densities.
void DigTunnels(Figures& figures)
{
    tools::Session session;
    session.Do("next");

    Ref<level::RegionGenerator> region;
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    std::vector<double> digging;
    std::vector<double> plain;
    for (int dug = 0; dug < kTunnels * kFramesToATunnel; ++dug) {
        const int frame = dug % kFramesToATunnel;
        if (frame == 0) {
            if (region)
                region->GetObject().Destroy();
            const auto build = [](SceneObject& root) { content::BuildRegion(root, kNodes, kNodes, kStep); };
            region =
                MakeTemplate("Region", build)->Instantiate(kOrigin, Quat(1, 0, 0, 0)).Get<level::RegionGenerator>();
            // Outside the timing, so these frames of the new region don't count as digging.
            session.RunSeconds(0.1f);
        }
        digging.push_back(MillisecondsFor([&] {
            region->Cut(FingerAt(frame), kRadius);
            Physics2D::ApplyChanges();
        }));
        // The vectors outlive the pass and keep their capacity, so later passes seldom pay for
        // allocation.
        plain.push_back(MillisecondsFor([&] { PlainPass(region->Map(), vertices, triangles); }));
        benchmark::DoNotOptimize(triangles.data());
    }

    figures.Add("digging_ms", Percentile(digging, 0.5));
    figures.Add("plain_pass_ms", Percentile(plain, 0.5));
    figures.AddAtMost("times_plain_pass", Percentile(digging, 0.5) / Percentile(plain, 0.5), kBudget);
}

void DiggingFrame(benchmark::State& state)
{
    MeasureApart(state, DigTunnels);
}

BENCHMARK(DiggingFrame)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
