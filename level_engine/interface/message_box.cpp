// Showing messages in the player's language.
#include "level_engine/interface/message_box.h"

#include "level_engine/level.h"
#include "platform/languages.h"

namespace level_engine {

namespace {

/// Message N is the text whose number is this plus N.
constexpr int textBase = 30;
constexpr double shownMilliseconds = 3000;

} // namespace

void fillLanguageBox(const platform::Clip& lang_box, std::string_view language, std::string text) {
    // A language not named here, such as French, gets the layout on frame 1.
    lang_box.gotoAndStop(language == "english" ? 2 : language == "arabic" ? 3 : language == "hebrew" ? 4 : 1);
    lang_box["Txtbox1"].setText(std::move(text));
}

MessageBox::MessageBox(Level& level) : level_(level), scope_(level.stage), Mtxt_(level.gameMc["Mtxt"]) {
    Mtxt_.setInput(false);
    hide();
}

void MessageBox::MFuntxt(int message) {
    const std::string& language = level_.stage.language();
    Mtxt_.show();
    Mtxt_.gotoAndStop(message);
    const std::map<int, int>& own = level_.data.interface.messageTexts;
    // A level may give a message a text number of its own. Otherwise message 5 uses text 35.
    const auto text = own.find(message);
    fillLanguageBox(Mtxt_["lang_box"], language,
                    level_.text(text == own.end() ? textBase + message : text->second));
    // The old timer has to go even when no new one follows, or it would hide a right-to-left
    // message that is meant to stay.
    hiding_.cancel();
    if (!level_.data.rightToLeftMessagesStay || !platform::languageInfo(language).rightToLeft)
        hiding_ = scope_.after(shownMilliseconds, [this] { hide(); });
}

} // namespace level_engine
