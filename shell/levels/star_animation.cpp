// Playing the star clip as far as the player has earned.
#include "shell/levels/star_animation.h"

#include "shell/levels/rating.h"

namespace shell {

namespace {

/// The star clip's label once that many stars have landed.
constexpr const char* labelAfter[mostStars + 1] = {"s2", "s3", "s4", "s5", "s7", "s6"};

} // namespace

StarAnimation::StarAnimation(Core& core, platform::Clip star, int count)
    : core_(core), scope_(core.host.stage), star_(std::move(star)), count_(count) {
    for (int landed = 0; landed < count; ++landed)
        scope_.onFrame(star_, labelAfter[landed], [this] { playOn(); });
    scope_.onFrame(star_, labelAfter[count], [this] { finish(); });
    core_.timeline.root().setInput(false);
    playOn();
}

void StarAnimation::playOn() {
    star_.play();
    core_.sounds.Playsound("starfix");
}

void StarAnimation::finish() {
    star_.stop();
    if (count_ == mostStars)
        for (int number = 1; number <= mostStars; ++number)
            star_.child("s", number).gotoAndStop(2);
    core_.timeline.root().setInput(true);
}

} // namespace shell
