// The inner door's tumbler: three brass rings, each turned an eighth by its knob, until the jewels that the
// stage plate asks for sit under the bridge's windows, four times over.
#include "level_engine/boards/pieces.h"
#include "level_engine/level.h"
#include "level_engine/puzzles/turning_rings.h"
#include "levels/level2/level2.h"
#include "levels/level2/puzzles.h"
#include "platform/fault.h"

namespace level2 {
namespace {

using platform::Clip;

constexpr int ringCount = 3, markersPerRing = 4;
/// The jewels of `n1`, `n2` and `n3`.
constexpr std::string_view markerFamilies[ringCount] = {"c", "b", "a"};
constexpr double turnSeconds = .5, stepDegrees = ringTapDegrees, solvedPause = 300;
constexpr int ringPositions = int(360 / ringTapDegrees);
constexpr int dark = 1, lit = 2;

std::vector<std::vector<int>> targets() {
    std::vector<std::vector<int>> taps;
    for (const auto& stage : ringTaps)
        taps.emplace_back(stage.begin(), stage.end());
    return taps;
}

std::string stageLabel(int stage) {
    return "a" + std::to_string(stage);
}

class RingTumbler final : public PuzzleScript {
public:
    explicit RingTumbler(Level& level) : level_(level) {}

    void setUp(const Clip& board, platform::Scope& scope) override {
        puz41_ = board;
        rings_ = TurningRings(targets(), ringPositions);
        for (int ring = 1; ring <= ringCount; ++ring) {
            startAngles_[ring - 1] = ringClip(ring).pose().rotation;
            turns_[ring - 1] = 0;
        }
        checkWindows();
        showLights();
        knobs().listen(scope, platform::Trigger::Press, [this, &scope](int ring) {
            if (rings_.tap(ring))
                turn(ring, scope);
        });
    }

private:
    Clip ringClip(int ring) const { return puz41_.child("n", ring); }
    Pieces knobs() const { return {puz41_, "m", ringCount}; }
    Clip jewel(int ring, int marker) const { return ringClip(ring).child(markerFamilies[ring - 1], marker); }
    /// The bridge's windows lie over the rings from the inside out.
    Clip window(int ring) const { return puz41_["cir1"].child("d", ringCount + 1 - ring); }

    /// The picture must put each stage's jewel under its window where the taps bring it.
    void checkWindows() const {
        for (int ring = 1; ring <= ringCount; ++ring) {
            const Clip clip = ringClip(ring);
            const platform::Pose start = clip.pose();
            for (int stage = 1; stage <= int(ringTaps.size()); ++stage) {
                platform::Pose there = start;
                there.rotation += stepDegrees * ringTaps[stage - 1][ring - 1];
                clip.setPose(there);
                if (!window(ring).overlaps(jewel(ring, stage)))
                    platform::reportFault(jewel(ring, stage).path() + " is not under " + window(ring).path() +
                                          " after the taps of stage " + std::to_string(stage));
            }
            clip.setPose(start);
        }
    }

    // Taps keep their count, so that every turn goes the same way round.
    void turn(int ring, platform::Scope& scope) {
        const double angle = startAngles_[ring - 1] + stepDegrees * ++turns_[ring - 1];
        scope.tween(ringClip(ring), turnSeconds, {.rotation = angle, .ease = platform::Ease::Linear},
                    [this, ring, &scope] { turned(ring, scope); });
        showLights();
    }

    // A stage that is passed leaves every jewel dark, for the next to light.
    void turned(int ring, platform::Scope& scope) {
        const int stage = rings_.stage();
        if (rings_.turned(ring))
            turn(ring, scope);
        showLights(rings_.stage() == stage);
        if (rings_.stage() == stage)
            return;
        puz41_.gotoAndStop(stageLabel(rings_.stage()));
        if (rings_.solved())
            level_.puzzles.solve(solvedPause);
    }

    /// A ring at rest under its window lights all its jewels; while any ring turns, none is lit.
    void showLights(bool lighting = true) const {
        bool turning = false;
        for (int ring = 1; ring <= ringCount; ++ring)
            turning = turning || rings_.turning(ring);
        for (int ring = 1; ring <= ringCount; ++ring)
            for (int marker = 1; marker <= markersPerRing; ++marker)
                jewel(ring, marker).gotoAndStop(lighting && !turning && rings_.aligned(ring) ? lit : dark);
    }

    Level& level_;
    Clip puz41_;
    TurningRings rings_{targets(), ringPositions};
    double startAngles_[ringCount]{};
    int turns_[ringCount]{};
};

} // namespace

FullScreenPuzzle ring() {
    return {.label = "zoom51",
            .board = "puz41",
            .script = scriptOf<RingTumbler>,
            .variable = puzzle51,
            .backFrame = "main1",
            .closeUp = 8,
            .videoID1 = 1,
            .zoomID = ringHintKey,
            .goal = RingGoalPage};
}

} // namespace level2
