// Moving clips towards their goals.
#include "platform/display/tweens.h"

#include "platform/display/node.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The order must match the list that `goalsOf` returns, since goals are paired with members by
// index; `apply` also relies on x and y being first.
constexpr std::array properties{&Pose::x,      &Pose::y,        &Pose::scaleX,
                                &Pose::scaleY, &Pose::rotation, &Pose::alpha};

// A width of 50 for a clip 200 wide gives 0.25. A clip without size has no such scale, so the goal
// is dropped instead of dividing by zero.
std::optional<double> scaleFor(std::optional<double> size, double ownSize) {
    return size && ownSize > 0 ? std::optional(*size / ownSize) : std::nullopt;
}

} // namespace

Tweens::Goals Tweens::goalsOf(const Clip& clip, const Tween& to) {
    // Bounds are measured only when a width or height is asked for. An explicit scale wins over
    // either.
    const Rect own = clip && (to.width || to.height) ? clip.node()->bounds() : Rect{};
    return {to.x,
            to.y,
            to.scaleX ? to.scaleX : scaleFor(to.width, own.width),
            to.scaleY ? to.scaleY : scaleFor(to.height, own.height),
            to.rotation,
            to.alpha};
}

void Tweens::start(const Clip& clip, const Tween& to, double now, double seconds,
                   std::shared_ptr<Callback> done) {
    const Goals goals = goalsOf(clip, to);
    // The newest tween takes over each property it names, and older tweens of the same clip keep
    // the rest. If one moves x and y and a new one names x, the old one goes on with y.
    for (Running& older : running_) {
        if (!clip || older.clip != clip)
            continue;
        bool lostOne = false;
        for (std::size_t index = 0; index < goals.size(); ++index)
            lostOne |= goals[index] && std::exchange(older.goals[index], std::nullopt);
        // Revoked only on losing its last goal here, so a tween that never had goals still runs to
        // its end and calls back.
        if (lostOne && older.goals == Goals{})
            older.done->revoke();
    }
    running_.push_back(
        {clip, clip.pose(), goals, to.via, to.ease, now, now + seconds * 1000, std::move(done)});
}

void Tweens::stop(const Clip& clip) {
    // Only revokes; the entries leave the list at the next `update`.
    for (Running& tween : running_)
        if (tween.clip == clip)
            tween.done->revoke();
}

void Tweens::apply(Running& tween, double share) {
    Pose pose = tween.clip.pose();
    const Pose& from = tween.from;
    for (std::size_t index = 0; index < properties.size(); ++index)
        if (tween.goals[index])
            pose.*properties[index] = std::lerp(from.*properties[index], *tween.goals[index], share);
    if (const auto [x, y] = std::tie(tween.goals[0], tween.goals[1]); tween.via && x && y) {
        // Adds a curve that is zero at both ends and reaches `via` at half way. Going from x 0 to
        // 100 via (50, 40), a share of .25 gives the factor .75 and lifts y by 30.
        const Point bend = (*tween.via - Point{from.x + *x, from.y + *y} * .5) * (4 * share * (1 - share));
        pose.x += bend.x;
        pose.y += bend.y;
    }
    if (tween.goals != Goals{})
        tween.clip.setPose(pose);
}

std::vector<std::shared_ptr<Callback>> Tweens::update(double now) {
    std::vector<std::shared_ptr<Callback>> ended;
    for (Running& tween : running_) {
        if (tween.done->revoked)
            continue;
        const bool over = now >= tween.ends;
        // The final step uses exactly 1, so the clip lands on its goal whatever the easing, and a
        // tween of zero length never divides by zero.
        apply(tween, over ? 1 : eased(tween.ease, (now - tween.begins) / (tween.ends - tween.begins)));
        if (over)
            ended.push_back(tween.done);
    }
    std::erase_if(running_, [&](const Running& tween) { return tween.done->revoked || now >= tween.ends; });
    return ended;
}

} // namespace platform
