// What happens in the shell that its other parts may want to hear of.
#pragma once

#include <functional>
#include <vector>

namespace shell {

/// Listeners are told in the order in which they came, and last as long as the shell.
template <class... Details> class Signal {
public:
    void listen(std::function<void(Details...)> listener) { listeners_.push_back(std::move(listener)); }
    void operator()(Details... details) const {
        for (const auto& listener : listeners_)
            listener(details...);
    }

private:
    std::vector<std::function<void(Details...)>> listeners_;
};

struct Events {
    /// The record's keys have taken the values of a stored record.
    Signal<> recordRestored;
    /// The coin displays are being brought up to date.
    Signal<> coinsShown;
    /// An advert has paid out, other than on the confirm panel of a request for help.
    Signal<> coinsEarned;
    /// The language chooser has been left by its Continue button.
    Signal<> languageConfirmed;
    /// The store page has been opened for a rating.
    Signal<> ratingOpened;
    /// The text that recommends the game is on the clipboard.
    Signal<> gameShared;

    /// A level has been attached and is about to begin.
    Signal<int> levelStarted;
    /// The completion is in the record file and the congratulation panel has been filled.
    Signal<int /*level*/, int /*coins spent in it*/> levelCompleted;
    Signal<> levelReplayed;
    /// The level has been stored and detached. Its code is about to be unloaded: drop its callbacks now.
    Signal<> levelLeft;
};

} // namespace shell
