// A wheel is a polished drum, the signs that roll over it and the shade of the slot that it turns in.
#include "art/level_kit/wheels.h"

namespace level_kit {
namespace {

using namespace kit;

constexpr Colour groove = "#3a220e";

/// The ridges crowd together as the wheel curves away.
Node knurling() {
    // Equal steps of angle, projected by the sine, give the curve: ridges near the middle stand
    // 6.9 units apart, the last two only 1.1.
    Path ridges;
    for (double angle : steps(-84, 84, 6))
        ridges += segment({28, 66 * sine(angle)}, {34, 66 * sine(angle)});
    ridges += segment({27, -65}, {27, 65});
    return mirrored(line(ridges, groove, 1.6).opacity(.7));
}

Node drum(Colour metal) {
    // The fixed seed gives the same scuffs on each call, so a still wheel and a turning one match.
    Random random("wheel");
    const Paint polish = linear({{0, tone(metal, -.7)},
                                 {.2, metal},
                                 {.33, tone(metal, .8)},
                                 {.52, tone(metal, .2)},
                                 {.8, tone(metal, -.35)},
                                 {1, tone(metal, -.8)}});
    return {rect(wheelArea, polish), scuffs(random, wheelArea.inset(12), {.count = 24, .length = 10}),
            knurling()};
}

Node signsAround(std::span<const Emblem> signs, int frame) {
    const int count = int(signs.size());
    // Adding the count keeps the index from going negative: with five signs, the sign before frame
    // 1 is (0 - 1 + 5) % 5 = 4, the last. There must be at least one sign, as the count is the
    // divisor.
    const auto sign = [&](int step) { return engraved(signs[(frame - 1 + step + count) % count]); };
    return {line("M-27 -33 h54 M-27 33 h54", groove, 1.3).opacity(.7), sign(-1).scaled(.92, .5).at(0, -51),
            sign(0), sign(1).scaled(.92, .5).at(0, 51)};
}

Node slotShade() {
    return rect(wheelArea, linear({{0, black, .88}, {.25, black, 0}, {.73, black, 0}, {1, black, .9}}));
}

Symbol rollingIn(const Picture& signs) {
    constexpr int rollFrames = 4;
    Symbol roll(rollFrames);
    roll.playing().stopAt(rollFrames);
    // The signs start 26 units low and ease up over four frames; stopAt() keeps the roll from
    // repeating.
    roll.add(signs).key(1, {.y = 26}).key(rollFrames, {.ease = Ease::QuadOut});
    return roll;
}

} // namespace

Node wheelAt(std::span<const Emblem> signs, int frame, Colour metal) {
    return {drum(metal), signsAround(signs, frame), slotShade()};
}

Symbol symbolWheel(std::span<const Emblem> signs, Colour metal) {
    constexpr double detail = 1.3;
    const auto picture = [](const Node& drawing) { return Picture(drawing, wheelArea).withDetail(detail); };
    Symbol wheel(int(signs.size()));
    wheel.add(picture(drum(metal)));
    // The first sign is a still picture, so the wheel doesn't roll when it first appears, nor when
    // it comes round to frame 1 again.
    wheel.add(picture(signsAround(signs, 1))).frame(1);
    // The mask cuts off what hangs below the drum while the signs are still low. The roll is
    // passive because the whole wheel takes the press.
    for (int frame = 2; frame <= wheel.frameCount(); ++frame)
        wheel.add(rollingIn(picture(signsAround(signs, frame)))).frame(frame).masked(wheelArea).passive();
    wheel.add(picture(slotShade()));
    wheel.touch(wheelArea);
    return wheel;
}

} // namespace level_kit
