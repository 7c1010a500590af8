// The pages of story that cover the room, read one after another as their voice lines are spoken.
#pragma once

#include "level_engine/rules.h"
#include "platform/display/scope.h"

namespace level_engine {

struct StoryRun;

class StoryPages {
public:
    /// The clip `stxt`, which only a level with a story needs.
    explicit StoryPages(Level& level);

    /// Opens at a page and speaks it. A page that is already up starts again.
    void show(int page);
    /// Leaves it at page 1, silent, for the next showing.
    void hide();
    bool shown() const { return stxt_.visible(); }

private:
    int page() const;
    /// The run that holds a page: paging never leaves it.
    StoryRun runOf(int page) const;

    void stxtfun(const std::string& pressed);
    void turnTo(int page);
    /// Writes the page's texts and starts its voice, with the buttons hidden until the voice is over.
    void stxtLanguagecontrol();
    void showButtons(bool shown);
    /// Ends the run from the page on show.
    void close(int page, const StoryRun& run);

    Level& level_;
    /// The listener and the wait for the voice, which both end with the showing.
    platform::Scope scope_;
    platform::Clip stxt_;
};

} // namespace level_engine
