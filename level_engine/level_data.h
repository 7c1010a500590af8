// Everything in which one level differs from another. The engine knows a level by this record alone.
#pragma once

#include "level_engine/hints/hint_rules.h"
#include "level_engine/views/view.h"

#include <map>
#include <memory>
#include <set>
#include <span>

namespace level_engine {

/// A room.
struct Scene {
    std::string_view label;
    /// By rising number. Each is opened by the hotspot `mov` + its number.
    std::vector<CloseUp> closeUps{};
    /// Things with stages that stand in the room itself.
    std::vector<SceneClip> clips{};
    /// Followed on entry. They may lead elsewhere, as to the intro.
    std::vector<Rule> onEntry{};
    /// Followed whenever the room may have changed, to make it show what the player has done.
    std::vector<Rule> refresh{};
    /// The frame of `BGHintpath_mc` that lights the room's hotspots.
    int specialHint = 0;
    /// The places that the special hint lights, in the order of its holders. Without them there is one for
    /// each close-up, lit while its hotspot is there.
    std::vector<GlowSlot> specialGlows{};
    /// How long a close-up takes to shrink away.
    double closingSeconds = .3;
    /// The room's own clips still take items let go over them while an item is open for a look, before the
    /// item's close-up does.
    bool clipsTakeDropsUnderItems = false;
    /// The room's own clips take what an open close-up has no use for, let go where they stand behind it.
    bool clipsTakeDropsUnderCloseUps = false;
};

struct CutScene {
    std::string_view label;
    SceneClip film;
};

/// The level's own part of a full-screen puzzle. It lives until the game ends or is begun again.
class PuzzleScript {
public:
    virtual ~PuzzleScript() = default;

    /// Lays the puzzle out on fresh art. What is started in `scope` ends when the player leaves.
    virtual void setUp(const platform::Clip& board, platform::Scope& scope) = 0;
    /// For a puzzle solved in place: shows it solved, on coming back as on solving it.
    virtual void showSolved(const platform::Clip& /*board*/, platform::Scope& /*scope*/) {}
    /// The reset or the close button was pressed: forgets what would otherwise outlast the art.
    virtual void reset() {}
};

/// Makes a script of this class for `FullScreenPuzzle::script`.
template <class Script> std::unique_ptr<PuzzleScript> scriptOf(Level& level) {
    return std::make_unique<Script>(level);
}

struct FullScreenPuzzle {
    std::string_view label, board;
    std::unique_ptr<PuzzleScript> (*script)(Level&);
    /// Takes `solvedValue` when the puzzle is solved or skipped.
    Variable variable;
    /// The scene that it returns to, and the close-up that then stands open, if any.
    std::string_view backFrame;
    int closeUp = 0;
    /// Its ids in the keys of paid skips and of paid hints.
    int videoID1, zoomID;
    /// The page of the hint box that tells the goal.
    int goal;

    int solvedValue = 1;
    /// Stores `solvedValue` whatever the variable held, as where the puzzle is a stage of its close-up.
    bool overwrites = false;
    /// The item close-up that stands open on the return, in place of `closeUp`.
    int itemCloseUp = 0;
    /// The stage of that close-up whose animation then plays, since the puzzle has done it.
    int playsFrom = 0;
    /// Stays on show once solved, with neither skip nor solution, for the script's `showSolved`.
    bool solvedInPlace = false;
    /// Where the close button `butt` leads, if not where the back arrow does.
    std::string_view closeFrame{};
    /// Where the puzzle leads once solved or skipped, if not where the back arrow does.
    std::string_view solvedFrame{};
    /// Between a granted skip and the return.
    double skipMilliseconds = 150;
};

/// A view that fills the screen and is neither a puzzle nor a cut scene: the interface makes way for it
/// until a stage brings it back (`showsInterface`).
struct FullScreenView {
    std::string_view label;
    SceneClip content;
};

struct ItemData {
    /// Items are numbered from 1 to this.
    int kinds;
    /// The frame of a slot that shows nothing.
    int LastFNo;
    /// The name of item N is the text whose number is this plus N.
    int nameBase = 70;
    /// The items that open when pressed, where others are dragged.
    std::vector<ItemCloseUp> closeUps{};
    /// The items that share one slot, and what counts them.
    std::map<int, Variable> stacks{};
    /// Followed on entering a scene and after a pick-up.
    std::vector<Rule> usedUp{};
    /// Followed after a pick-up, on either side of `usedUp`.
    std::vector<Rule> beforeUsedUp{}, afterUsedUp{};

    // ---- How the strip answers the finger
    /// A drag that strays on to the interface leaves the item glowing in its slot, until the next move clears
    /// the highlight.
    bool strayKeepsGlow = false;
    /// Where a further piece of a stacked item flies, from the place of its slot on the stage.
    platform::Point stackLanding{-250, -50};
};

struct HintData {
    /// By the label of a scene, a puzzle or a close-up. The first rule that holds gives the hint.
    std::map<std::string_view, HintRules> rules{};
    /// Each frame once, from 1 on, but for those of `roomGlows`.
    std::span<const GlowTarget> glows{};
    /// The frames that light a whole room for the special hint, where they stand among the glows' own.
    std::span<const int> roomGlows{};
    /// What the hands point at and where items are dragged to, as the art places them.
    std::span<const HintTarget> pointers{}, paths{};
    /// The ids of the texts on the pages of the hint box. The other pages are pictures.
    std::map<int, std::string_view> pageTexts{};
    /// Followed each time that page of the hint box shows.
    std::map<int, Script> onPage{};
};

struct TaskData {
    int count;
    /// The frame of the panel's heading for a task that is done.
    int doneHeading = 2;
    /// Where the last task leads, if anywhere.
    std::string_view closingLabel{};
};

struct ProgressData {
    /// A step earns `early` points below `turningPoint`, and `late` points from there on.
    int early = 1, turningPoint = 0, late = 1;
    Condition barFull = never;
};

struct Music {
    std::string_view track;
    double volume = 1;
};

struct MusicData {
    /// By label: what the shell's music button and a return from a pause restart. Elsewhere it is silent.
    std::map<std::string_view, Music> tracks{};
    /// Labels whose entry leaves the music as it is, neither starting their own nor stopping what plays.
    std::set<std::string_view> keptOnEntry{};
    /// Labels at which the music plays out loud while no close-up is open. Elsewhere it is turned down, and
    /// the special hint with it.
    std::set<std::string_view> fullVolume{};
};

/// A run of pages that is read as one, such as an opening or an ending.
struct StoryRun {
    int first, last;
    /// Followed when the run is closed on its last page, or skipped on any.
    std::vector<Rule> closed{};
};

/// Pages of story over the room, each with two texts and a voice line. Its buttons wait for the voice.
struct StoryData {
    /// Page N shows the texts 2N-1 and 2N, and speaks `voice` + N.
    std::string_view voice = "text";
    /// Paging never leaves a run.
    std::vector<StoryRun> runs{};
    /// Followed when the pages are closed or skipped while that page shows, before its run's own rules.
    std::map<int, std::vector<Rule>> closedOn{};
};

struct InterfaceData {
    /// Pressing an item also shows its name in the name box of the interface.
    bool itemNameBox = false;
    /// The texts of messages that do not show 30 + their number.
    std::map<int, int> messageTexts{};
};

struct LevelData {
    /// Ends the names of the level's own sounds and voice lines.
    std::string_view soundSuffix;
    /// A new game begins in the first.
    std::vector<Scene> scenes;
    std::vector<CutScene> cutScenes{};
    std::vector<FullScreenPuzzle> puzzles{};
    std::vector<FullScreenView> views{};
    ItemData items;
    HintData hints{};
    TaskData tasks;
    ProgressData progress{};
    MusicData music{};
    StoryData story{};
    InterfaceData interface {};
    /// The ending has begun: a game resumed from here on is complete.
    Condition ended = never;
    /// Followed once play has started or resumed.
    std::vector<Rule> onStart{};
    /// In Arabic and Hebrew a message stays until the player's next move.
    bool rightToLeftMessagesStay = false;
};

} // namespace level_engine
