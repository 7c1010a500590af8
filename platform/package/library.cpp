// Looking up poses, labels and texts.
#include "platform/package/library.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Each member is blended as a plain number, so a rotation from 350 to 10 passes through 180 and
// not through 0.
Pose between(const Pose& from, const Pose& to, double share) {
    Pose pose;
    for (auto value : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha})
        pose.*value = std::lerp(from.*value, to.*value, share);
    return pose;
}

// Expects the keys in frame order. Before the first key its pose holds, and after the last key
// that one's. With keys at 1 and 11, frame 6 gives a share of 5 / 10 = 0.5, which the later key's
// ease then bends.
Pose keyedPose(const std::vector<Keyframe>& keys, int frame) {
    const auto next = std::ranges::find_if(keys, [&](const Keyframe& key) { return key.frame > frame; });
    if (next == keys.begin())
        return keys.empty() ? Pose{} : next->pose;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end())
        return last.pose;
    const double share = (double(frame) - last.frame) / (double(next->frame) - last.frame);
    return between(last.pose, next->pose, eased(next->ease, share));
}

} // namespace

// Turns the place where the pivot lands into the place of the layer's own origin: unscaled and
// unrotated, a pivot x of 10 landing at 100 gives 90.
Pose Layer::poseAt(int frame) const {
    Pose pose = keyedPose(keys, frame);
    const Point origin = Transform::of(pose)(pivot * -1);
    pose.x = origin.x;
    pose.y = origin.y;
    return pose;
}

int Symbol::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(labels, label, &Label::name);
    return found == labels.end() ? 0 : found->frame;
}

// The pointer leads into texts, so it lasts only as long as the library does.
const std::string* Library::text(std::string_view id, std::string_view language) const {
    for (std::string_view key : {language, std::string_view("english")})
        if (const auto table = texts.find(key); table != texts.end())
            if (const auto found = table->second.find(id); found != table->second.end())
                return &found->second;
    return nullptr;
}

} // namespace platform
