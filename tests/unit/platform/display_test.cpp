// The rules of timelines, presses, tweens and drawing that the whole game leans on.
#include "platform/display/stage.h"
#include "platform/fault.h"
#include "platform/render/canvas.h"
#include "tests/unit/platform/sample_library.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace platform;

// Drives a stage by hand with clips from a small sample package: tests show clips, advance frames
// or press at points, then compare what ran and what is seen. Actions from note() append words to
// the log, and heard() returns the log and empties it, so each check covers only what came since
// the last. The stage is declared first because the domain and the scope are built on it. The
// fault handler is shared by the whole program and one test's handler refers to this fixture, so
// the destructor resets it.
struct Display : testing::Test {
    Display() { domain.add(Package::open(writePackage(sample::library()), "Sample")); }
    ~Display() override { setFaultHandler({}); }

    Clip show(const char* symbol) {
        // Every clip is named "it" whatever its symbol, and fault messages use that name.
        const Clip clip = domain.create(symbol, "it");
        stage.root().addChild(clip);
        return clip;
    }
    void frames(int count) { stage.advance(count * 1000. / 30); }
    Action note(const char* word) {
        return [this, word] { log += word; };
    }
    std::string heard() { return std::exchange(log, {}); }

    Stage stage;
    Domain domain{stage};
    Scope scope{stage};
    std::string log;
};

TEST_F(Display, ScriptsRunInsideTheMoveAndOncePerEntry) {
    const Clip door = show("Door");
    scope.onFrame(door, "shut", note("shut "));
    scope.onFrame(door, "ajar", note("replaced "));
    // A scope keeps one script for a clip and label: the next registration takes the place of this
    // one, and "replaced" is never heard.
    scope.onFrame(door, "ajar", [&] {
        // Frame 99 lies past the end, so the door lands on its last, 10. The script of "open" runs
        // inside this call, which is why "open" is logged before "ajar".
        door.gotoAndStop(99);
        log += "ajar ";
    });
    scope.onFrame(door, "open", note("open "));
    EXPECT_EQ(heard(), "");
    frames(1);
    EXPECT_EQ(heard(), "shut ");

    // Neither registering a script after the door has entered "shut" nor going to that label again
    // makes it run: "again" is never heard.
    scope.onFrame(door, "shut", note("again "));
    frames(2);
    door.gotoAndPlay("shut");
    EXPECT_EQ(door.currentFrame(), 1);
    EXPECT_EQ(heard(), "");

    // A hidden clip goes on playing and still runs its scripts.
    door.hide();
    frames(2);
    EXPECT_EQ(door.currentLabel(), "shut");
    frames(5);
    EXPECT_EQ(heard(), "open ajar ");
    EXPECT_EQ(door.currentFrame(), 10);
}

TEST_F(Display, APlacedChildLivesForItsSpan) {
    const Clip door = show("Door");
    door.gotoAndStop(3);
    const Clip knob = door["knob"], charm = stage.createClip("charm");
    // The charm is added by hand and not by the timeline. It stays as long as this knob does, here
    // through the move from frame 3 to 6.
    knob.addChild(charm);
    door.gotoAndStop(6);
    EXPECT_EQ(door.find("knob.charm"), charm);
    EXPECT_EQ(door["bolt"].x(), 600);

    // Going back before the knob's span removes it, and the charm with it. Entering frame 3 again
    // makes a new knob, so the old handle no longer matches and the charm is gone.
    door.gotoAndStop(2);
    EXPECT_EQ(door["bolt"].x(), 300);
    EXPECT_FALSE(charm.onStage());
    door.gotoAndStop(3);
    EXPECT_NE(door["knob"], knob);
    EXPECT_EQ(door.children(), (std::vector{door["panel"], door["knob"], door["bolt"]}));

    // The handler assigns instead of appending, so a later fault would overwrite the first. The
    // check thus also shows that going deeper from a missing child raises nothing more.
    setFaultHandler([&](const std::string& message) { log = message; });
    door["knob"]["charm"]["deeper"].gotoAndStop("anywhere");
    EXPECT_EQ(heard(), "it.knob has no child charm on frame 1");
}

TEST_F(Display, PressesTestShapesMasksAndSwitches) {
    const Clip door = show("Door");
    door.gotoAndStop(3);
    // Full transparency does not keep a clip from being pressed.
    door.setAlpha(0);
    EXPECT_EQ(stage.clipAt({10, 10}), door["knob"]);
    EXPECT_EQ(stage.clipAt({90, 90}), door["panel"]);
    // With its children switched off, the door itself receives the press that went to its knob;
    // with its own input off as well, nothing does.
    door.setInput(true, false);
    EXPECT_EQ(stage.clipAt({10, 10}), door);
    door.setInput(false);
    EXPECT_FALSE(stage.clipAt({10, 10}));

    const Clip shelf = show("Shelf");
    EXPECT_EQ(stage.clipAt({10, 10}), shelf["row"]);
    EXPECT_FALSE(stage.clipAt({500, 10}));
    EXPECT_EQ(stage.clipAt({10, 210}), shelf);
}

TEST_F(Display, EventsBubbleAndAClickNeedsOneObject) {
    const Clip door = show("Door");
    // The same handler is registered twice, yet each press logs one name: the second registration
    // replaces the first. The name is the panel's, although the handler sits on the door.
    for (int twice = 0; twice < 2; ++twice)
        scope.onPress(door, [&](const Event& event) { log += event.target.name() + ' '; });
    scope.onClick(door, note("click "));
    scope.on(stage.root(), Trigger::Release, note("up "));
    // Only the first release is over the object that was pressed, so only it makes a click. The
    // release is heard on the root wherever it happens, and before the click.
    for (Point end : {Point{20, 20}, Point{210, 10}, Point{900, 900}}) {
        stage.press({10, 10});
        stage.release(end);
    }
    EXPECT_EQ(heard(), "panel up click panel up panel up ");
}

TEST_F(Display, AHandlerMayDropItsOwnerAndNothingOfItRunsAfterwards) {
    const Clip door = show("Door");
    auto owner = std::make_shared<Scope>(stage);
    const std::weak_ptr<Scope> watch = owner;
    owner->every(10, note("timer "));
    owner->tween(door, 1, {.x = 500}, note("tween "));
    owner->onPress(door["panel"], [&] {
        door.removeFromParent();
        // The running handler belongs to the scope it gives away. The stage keeps that scope until
        // the press has been dealt with, so it is still alive on the next line and gone once
        // press() returns.
        stage.discard(std::move(owner));
        log += watch.expired() ? "too early " : "alive ";
    });
    stage.press({10, 10});
    EXPECT_TRUE(watch.expired());
    // Two seconds would be ample for both the 10 ms timer and the one-second tween, had they
    // outlived their scope.
    frames(60);
    EXPECT_EQ(heard(), "alive ");
    EXPECT_EQ(door.x(), 0);
}

TEST_F(Display, ANewerTweenReplacesTheOlderAndAnIdleOneTakesItsTime) {
    const Clip panel = show("Door")["panel"];
    scope.tween(panel, 1, {.x = 100}, note("lost "));
    scope.tween(panel, 1, {.alpha = 1}, note("idle "));
    // This tween shares x with the first and replaces it, callback included. It shares no property
    // with the alpha tween, which changes nothing but still takes its full second before it
    // reports.
    scope.tween(panel, 1, {.x = 400, .y = 0, .width = 300, .via = Point{200, 80}, .ease = Ease::Linear},
                note("done "));
    // Half of the second has passed, and the panel is exactly at the via point: the path runs
    // through it and is not merely drawn towards it.
    frames(15);
    EXPECT_NEAR(panel.x(), 200, .01);
    EXPECT_NEAR(panel.y(), 80, .01);
    EXPECT_EQ(heard(), "");
    frames(15);
    EXPECT_EQ(heard(), "idle done ");
    EXPECT_EQ(panel.bounds(), (Rect{400, 0, 300, 100}));
}

TEST_F(Display, DraggingKeepsTheGrabInsideATurnedParent) {
    const Clip door = show("Door"), panel = door["panel"];
    // On the stage the pointer moves by (100, 20). Inside a parent turned by 90 degrees and
    // doubled in size that is (10, -50), so the drag must convert the movement for the panel to
    // follow the pointer.
    door.setPose({.x = 500, .y = 500, .scaleX = 2, .scaleY = 2, .rotation = 90});
    const Rect before = panel.bounds();
    stage.press({480, 530});
    panel.startDrag();
    stage.move({580, 550});
    EXPECT_NEAR(panel.bounds().x, before.x + 100, .01);
    EXPECT_NEAR(panel.bounds().y, before.y + 20, .01);
}

TEST_F(Display, CaptionsFollowTheLanguageAndTextsShrinkToFit) {
    const Clip shelf = show("Shelf");
    stage.setLanguage("thailand");
    EXPECT_EQ(shelf["title"].text(), "ชั้นวาง");
    stage.setLanguage("german");
    EXPECT_EQ(shelf["title"].currentLabel(), "german");
    EXPECT_EQ(shelf["title"].text(), "Shelf");

    shelf["note"].setText("one");
    // The height of a single line is the measure: the long text must be taller, which shows that
    // it wraps, yet stay within 200.
    const double line = shelf["note"].textHeight();
    shelf["note"].setText("Here are a good many more words than the box could ever hold at their full size, "
                          "so they are wrapped and then made smaller.");
    EXPECT_GT(shelf["note"].textHeight(), line);
    EXPECT_LE(shelf["note"].textHeight(), 200);
}

// The window sleeps for as long as this says, so it must see everything that may change the picture.
TEST_F(Display, TellsHowLongNothingWillChange) {
    constexpr double oneFrame = 1000. / 30;
    const Clip door = show("Door"), shelf = show("Shelf");
    frames(1);
    // Nothing plays and no timer runs, so there is no moment to wake for.
    EXPECT_EQ(stage.untilDue(), INFINITY);
    scope.after(1000, [] {});
    EXPECT_DOUBLE_EQ(stage.untilDue(), 1000);

    door.play();
    EXPECT_LE(stage.untilDue(), oneFrame) << "a clip plays where it is seen";
    door.hide();
    EXPECT_DOUBLE_EQ(stage.untilDue(), 1000) << "a clip plays unseen and runs no script";
    scope.onFrame(door, 9, note("nine "));
    EXPECT_LE(stage.untilDue(), oneFrame) << "a script may show something";
    scope.tween(shelf, .5, {.x = 100});
    EXPECT_EQ(stage.untilDue(), 0) << "a tween moves at every frame";

    // A sleep is caught up on in one go.
    stage.advance(16 * oneFrame);
    // Sixteen frames are about 533 ms, enough for the hidden door to pass frame 9 and for the
    // half-second tween to finish.
    EXPECT_EQ(heard(), "nine ");
    EXPECT_EQ(shelf.x(), 100);
    door.stop();
    frames(1);
    // Seventeen frames have gone by since the timer was set, so about 433 ms of its 1000 are left.
    EXPECT_NEAR(stage.untilDue(), 1000 - 17 * oneFrame, 1e-6);
    stage.advance(stage.untilDue());
    EXPECT_EQ(stage.untilDue(), INFINITY) << "the timer has fired";
}

TEST_F(Display, ThePictureChangesOnlyWithWhatIsVisible) {
    const Clip door = show("Door"), shelf = show("Shelf");
    door.hide();
    door.play();
    // The door plays on while hidden, and the list must not show it: equal lists mean that there
    // is nothing to repaint.
    const DisplayList before = displayListOf(stage.root());
    frames(3);
    EXPECT_EQ(displayListOf(stage.root()), before);

    Canvas canvas;
    canvas.paint(before);
    const Bitmap& shot = canvas.bitmap();
    // Reads row 10 and keeps the upper half of each colour channel, so that slight differences in
    // rounding do not matter.
    const auto colourAt = [&](int x) { return shot.pixels[10 * shot.width + x] & 0xf0f0f0; };
    EXPECT_EQ(colourAt(10), 0x807000u);
    EXPECT_EQ(colourAt(299), 0x00f000u);
    EXPECT_EQ(colourAt(300), 0u);

    // The result is the area that was repainted, which is empty for a list already on the canvas.
    EXPECT_TRUE(canvas.paint(before).empty());

    // Repainting only what has changed leaves the same picture as painting it all.
    for (int turn = 1; turn < 9; ++turn) {
        door.setVisible(turn % 3 != 0);
        // Whole-number division turns the door in steps: 0 degrees up to turn 3, 30 from turn 4
        // and 60 at turn 8. Odd turns also put it half a pixel off the grid.
        door.setPose({.x = 50.5 * turn, .y = 190, .scaleX = 1.5, .rotation = turn / 4 * 30.});
        shelf["title"].setGlow(turn % 2 ? std::optional(Glow{.blur = 20}) : std::nullopt);
        // Adding a child again brings it to the top, so the two clips change places in depth from
        // turn to turn.
        stage.root().addChild(turn % 2 ? door : shelf);
        Canvas fresh;
        fresh.paint(displayListOf(stage.root()));
        // Anything narrower than the stage proves that the canvas did not simply paint everything
        // again, which would make the comparison below meaningless.
        EXPECT_LT(canvas.paint(displayListOf(stage.root())).width, stageArea.width);
        ASSERT_TRUE(shot.pixels == fresh.bitmap().pixels) << turn;
    }
}

} // namespace
