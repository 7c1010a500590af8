// The steps of the start-up chain.
#include "shell/start_up.h"

#include "shell/version.h"

namespace shell {

namespace {

// Takes the game from the logo to the title, with each frame's entry step doing its work and then
// moving the timeline on. Both packages go through loadPackage into the shared library, and one
// that cannot be opened ends the chain with a fatal message. Timers and frame listeners hang on
// the timeline's visit, which is cleared when the frame is left.
constexpr int logoEnd = 120, titleAnimationEnd = 90;
constexpr double stepMs = 1, beforeTitleMs = 10;

// Each pair is a frame of titleAnim and the effect played there. The frames must stay below
// titleAnimationEnd, where the visit ends and its listeners go.
constexpr std::pair<int, const char*> titleCues[] = {
    {17, "thunder"}, {22, "spining"}, {28, "piegeon"}, {63, "egale"}};

} // namespace

StartUp::StartUp(Core& core, ui_library::RootAccess& rootAccess) : core_(core), rootAccess_(rootAccess) {
    Timeline& timeline = core.timeline;
    timeline.onEnter(Frame::Logo, [this] { playLogo(); });
    timeline.onEnter(Frame::Declaration, [this] { readSaves(); });
    timeline.onEnter(Frame::Library, [this] { loadUiLibrary(); });
    // On these frames the services set themselves up. Nothing waits for them.
    for (Frame frame : {Frame::Services, Frame::Adverts, Frame::Promote, Frame::Coremob})
        timeline.onEnter(frame, [this, frame] { moveOnTo(Frame(int(frame) + 1)); });
    timeline.onEnter(Frame::Preloader, [this] { loadDesignPanel(); });
    timeline.onEnter(Frame::Maintitle, [this] { playTitleAnimation(); });
}

void StartUp::moveOnTo(Frame next) {
    // The move waits for a timer because Timeline::enter skips a frame's remaining entry steps
    // once the frame has changed. Going at once would cut out services whose steps were added
    // after this one.
    core_.timeline.visit().after(stepMs, [this, next] { core_.timeline.go(next); });
}

void StartUp::loadPackage(std::string name, platform::Action loaded) {
    openAside(core_.timeline.visit(), shippedPackage(core_.host, std::move(name)),
              [this, loaded = std::move(loaded)](const PackageOpener& opened) {
                  try {
                      // Calling the opener is what throws for a bad package, and the return below
                      // then keeps loaded() from running.
                      core_.library.add(opened());
                  } catch (const platform::PackageError& error) {
                      return core_.host.system.fatal(error.what());
                  }
                  loaded();
              });
}

void StartUp::playLogo() {
    const platform::Clip logo = core_.clip("QMB");
    core_.timeline.visit().onFrame(logo, logoEnd, [this, logo] {
        logo.stop();
        core_.sounds.stopAll();
        core_.timeline.go(Frame::Declaration);
    });
    logo.gotoAndPlay(2);
    // Playsound asks the effects switch, and the full record is read only on the next frame, so
    // this one switch has to be loaded first.
    core_.record.loadEffectsSwitch();
    core_.sounds.Playsound("logo");
}

void StartUp::readSaves() {
    core_.clip("vTxt").setText(ver_bit());
    if (core_.record.load())
        core_.events.recordRestored();
    core_.groups.load();
    // Set before MainStorage so that the flag is part of what is written.
    core_.record.GameEnterOnce.put(true);
    core_.record.MainStorage();
    moveOnTo(Frame::Library);
}

void StartUp::loadUiLibrary() {
    loadPackage("CL_UI", [this] {
        commonObj_.emplace(core_.host.stage, rootAccess_);
        moveOnTo(Frame::Services);
    });
}

void StartUp::loadDesignPanel() {
    core_.clip("backScreen").hide();
    loadPackage("DesignPanel", [this] {
        core_.timeline.visit().after(beforeTitleMs, [this] {
            // Comes before the move, so the music is already playing when the title animation
            // begins.
            core_.sounds.gamesound1();
            core_.timeline.go(Frame::Maintitle);
        });
    });
}

void StartUp::playTitleAnimation() {
    const platform::Clip animation = core_.clip("titleAnim");
    platform::Scope& visit = core_.timeline.visit();
    for (const auto& [frame, sound] : titleCues)
        visit.onFrame(animation, frame, [this, sound = sound] { core_.sounds.Playsound(sound); });
    visit.onFrame(animation, titleAnimationEnd, [this, animation] {
        animation.stop();
        core_.timeline.go(Frame::Title);
    });
    animation.play();
}

} // namespace shell
