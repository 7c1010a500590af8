// One game of a level, from the building of its interface to its end. Its parts reach each other through it.
#pragma once

#include "level_engine/hints/hint_box.h"
#include "level_engine/hints/hint_glows.h"
#include "level_engine/hints/hints.h"
#include "level_engine/hints/item_hint.h"
#include "level_engine/input_gate.h"
#include "level_engine/interface/hud.h"
#include "level_engine/interface/message_box.h"
#include "level_engine/interface/play_clock.h"
#include "level_engine/interface/progress_bar.h"
#include "level_engine/interface/task_panel.h"
#include "level_engine/inventory/inventory.h"
#include "level_engine/inventory/item_drag.h"
#include "level_engine/inventory/pick_up.h"
#include "level_engine/inventory/strip.h"
#include "level_engine/level_sounds.h"
#include "level_engine/level_state.h"
#include "level_engine/story/story_pages.h"
#include "level_engine/views/close_ups.h"
#include "level_engine/views/puzzle_frame.h"
#include "level_engine/views/scenes.h"
#include "platform/display/stage.h"

#include <utility>

namespace level_engine {

class Level {
public:
    /// Builds the interface. The level timeline must stand at "game".
    Level(LevelHost& host, const LevelData& data, LevelSounds& sounds, platform::Clip gameMc);

    /// Goes to where the player left off.
    void startgame();
    /// Clears every hint and message away, as most of the player's moves do.
    void GlowVisFalseFun();

    /// A new clip of a library symbol.
    platform::Clip getClass(std::string_view symbol, std::string name) const;
    /// The same, put into a holder of the level timeline.
    platform::Clip place(std::string_view symbol, std::string name, std::string_view holder) const;
    /// The text "txt" + number in the player's language.
    std::string text(int number) const;
    /// For the shell to answer a request for paid help with. It does nothing once this game is over.
    Answer whenGranted(platform::Action action);
    /// Runs an action after a while, unless this game is over by then.
    void later(double milliseconds, platform::Action action) {
        scope_.after(milliseconds, std::move(action));
    }

    LevelHost& host;
    platform::Stage& stage;
    const LevelData& data;
    LevelSounds& sounds;
    const platform::Clip gameMc;
    const LevelState state;

    // Each part is built from those above it.
    InputGate input;
    Hud hud;
    PlayClock clock;
    ProgressBar progress;
    MessageBox messages;
    TaskPanel tasks;
    Strip strip;
    Inventory inventory;
    ItemDrag drag;
    PickUp pickUp;
    CloseUps closeUps;
    Scenes scenes;
    PuzzleFrame puzzles;
    HintBox hintBox;
    HintGlows glows;
    ItemHint itemHint;
    Hints hints;
    StoryPages story;

private:
    platform::Scope scope_;
};

/// The first row of a table whose `member` has that value, or null.
template <class Row, class Member, class Value>
const Row* findBy(const std::vector<Row>& table, Member Row::*member, const Value& value) {
    for (const Row& row : table)
        if (row.*member == value)
            return &row;
    return nullptr;
}

} // namespace level_engine
