// The settings panel. Its first page has the settings, and its third repeats the news.
#include "art/design_panel/covers.h"
#include "art/shell/menu_widgets.h"
#include "art/shell/panels/panels.h"
#include "art/shell/panels/side_panel.h"

namespace menu_art {
using namespace kit;
using namespace side_panel;
namespace {

using ui::centred;
using ui::Icon;

constexpr int settingsPage = 1, newsPage = 3;
// The columns are 244 apart and 234 wide, which leaves 10 between them: with the middle at 303,
// they run from 64 to 298 and from 308 to 542.
constexpr double columnWidth = 234, left = middle - 122, right = middle + 122;

struct Button {
    const char *name, *caption;
    Icon icon;
    Point place;
};

/// The two account buttons share a place: one of them is shown at a time.
constexpr Button buttons[] = {
    {"LangBtn", "language", Icon::Language, {left, 346}},
    {"privacy", "privacy", Icon::Shield, {right, 346}},
    {"gplayLogin", "signIn", Icon::Person, {left, 420}},
    {"switchAcc", "switchAccount", Icon::Person, {left, 420}},
    {"LoadcloudSave", "cloudSave", Icon::Cloud, {right, 420}},
    {"rate_mc", "rate", Icon::Star, {left, 494}},
    {"Contact_Us", "contact", Icon::Mail, {right, 494}},
};

// The name goes to the toggle itself, while the clip around it stays unnamed. The well is 110 tall
// about y = 243, so it ends at 298, clear of the first buttons, which begin at 315.
void addSwitch(Symbol& page, const std::string& name, const std::string& id, Icon icon, double x) {
    Symbol setting;
    setting.add(
        Node{ui::inset(centred(columnWidth - 4, 110)), ui::roundFace(icon, ui::indigo, 25).at(-62, 18)});
    setting.add(Caption{id, centred(210, 36, {0, -32}), ui::headingText(24)});
    setting.add(name, ui::toggleSwitch()).at(36, 18);
    page.add(setting).at(x, 243);
}

Symbol settings() {
    Symbol page;
    addSwitch(page, "btnMute", "music", Icon::Music, left);
    addSwitch(page, "btnMute1", "sounds", Icon::Effects, right);
    for (const Button& button : buttons)
        page.add(button.name, ui::plaqueButton({.caption = button.caption,
                                                .captionName = "txt",
                                                .colour = ui::peacock,
                                                .width = columnWidth,
                                                .height = 62,
                                                .icon = button.icon}))
            .at(button.place);
    page.add(reachUs()).at(row(3));
    // The mark's place is known on the stage, but this page moves right with its panel. Taking
    // `settingsPlace` off beforehand lets the mark land on the title's news button.
    addNewsMark(page, titleNewsButtonX - settingsPlace);
    return page;
}

Symbol news() {
    // The picture takes the room of two bars and the gap between them. Rows 1 and 2 lie at 356 and
    // 472, so it is centred at 414 and runs from 304 to 524, just as the bars would.
    const Rect view = centred(bar.width, 220, between(row(1), row(2)));
    Symbol page;
    page.add(updateBar()).at(row(0));
    page.add(Node{cover(4, view), ui::giltRim(view, 3)});
    page.add("reach", reachUs()).at(row(3));
    page.add("gamebar", newGameBar()).at(row(3));
    return page;
}

/// No tab does anything, so each is only the heading of its page, seen while it is selected, and a third of
/// the plaque.
Symbol tab(int page, const std::string& id) {
    // The touch areas are 100 wide and centred 100 left of the middle, on it, and 100 right of it.
    // The headings are not divided like this: all of them lie across the whole plaque, so two tabs
    // on frame 2 at once would print over each other.
    constexpr double width = 100;
    Symbol marker(2);
    marker.add(heading(id)).key(1, {.alpha = 0}).key(2, {}).passive();
    marker.touch(centred(width, 60, {middle + (page - 2) * width, sheet.y + 8}));
    return marker;
}

Symbol serverSwitch() {
    Symbol choice(4);
    choice.add(ui::plaqueFace(80, 60, ui::red));
    // The loop asks the symbol for its frame count, so another choice needs only a larger number
    // in the constructor. The plaque and the touch area are there on all the frames.
    for (int frame = 1; frame <= choice.frameCount(); ++frame)
        choice.add(Field{centred(60, 44), ui::labelText(), std::to_string(frame)}).frame(frame);
    choice.touch(centred(80, 60));
    return choice;
}

} // namespace

Symbol settingsPanel() {
    // The page constants are also frame numbers, and the last of them sets the panel's length. The
    // sheet, the tabs and the close button are given no frame, so they stay while the pages
    // change.
    Symbol panel(newsPage);
    panel.add(emptyPanel());
    panel.add("S1", tab(1, "settings"));
    panel.add("S2", tab(2, "settings"));
    panel.add("S3", tab(3, "news"));
    panel.add(settings()).frame(settingsPage);
    panel.add(news()).frame(newsPage);
    panel.add("server_Select", serverSwitch()).at(sheet.x + 50, topRow).hidden();
    addCloseButton(panel);
    return panel;
}

} // namespace menu_art
