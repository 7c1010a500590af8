// The panel that asks for a rating: the question, then an offer of the store page or of the support mail.
#include "art/interface/interface.h"
#include "art/shell/screens.h"
#include "art/ui_library/shell_symbols/stars.h"

namespace menu_art {
using namespace kit;
namespace {

using ui::centred;

// Builds one panel of four frames, where the frame picks the page: the question on 1 and 2, the
// store offer on 3 and the mail offer on 4. The pages are symbols of their own, which rateUsPanel
// lays over a veil and under a shared close button. All are drawn in stage coordinates on the same
// sheet, and the two offers also share their button row, sentence box and picture place, so a
// change to one of these moves both.
constexpr Rect sheet = centred(720, 460, {640, 378});
constexpr Point picturePlace{640, 276};
constexpr Rect sentence = centred(570, 116, {640, 400});
constexpr double buttonRow = 514;
constexpr int starCount = 5;
constexpr int question = 1, storeOffer = 3, mailOffer = 4;

// Numbers start at 1 and star 3 stands on the centre line: star 1 is at x = 640 - 228 = 412 and
// star 5 at 868.
Point starPlace(int number) {
    return {640 + (number - 3) * 114., 396};
}

/// Frame N + 1 shows N stars.
Symbol chosenStars() {
    // One frame more than there are stars, since frame 1 is the empty row. Star 3 enters on frame
    // 4 and joins the two before it.
    Symbol row(starCount + 1);
    for (int number = 1; number <= starCount; ++number)
        row.add(goldStar()).at(starPlace(number)).from(number + 1);
    return row;
}

Symbol questionPage() {
    Symbol page = ui::dialog(sheet, "rateTitle", "txt1");
    page.add("txt2", Caption{"rateQuestion", centred(570, 100, {640, 272}), ui::headingText(31)});
    for (int number = 1; number <= starCount; ++number)
        page.add("a" + std::to_string(number), pressable(starSocket(), centred(104, 104)))
            .at(starPlace(number));
    // Lies over the sockets, and is passive so that it does not take the presses meant for them.
    page.add("starrate", chosenStars()).passive();
    page.add(ui::divider(420)).at(640, 484);
    page.add(Caption{"rateHint", centred(500, 44, {640, 526}), ui::bodyText(25)});
    return page;
}

Node letter() {
    const Node envelope{shape(ui::rounded(centred(150, 96), 5), face(cream), 1),
                        line("M-74 46 L-18 -2 M74 46 L18 -2", ui::fadedInk, 1.4),
                        shape("M-74 -47 L0 16 L74 -47Z", face(paper), 1),
                        ui::medallion(ui::red, 20).at(0, 10),
                        ui::gilded(leaf(ui::gold).scaled(.8).at(0, 10))};
    return {mirrored(curl(ui::fadedInk).scaled(2.2).at(104, 0)),
            envelope.rotated(-5).filtered(castShadow({.strength = .45}))};
}

Symbol storePage() {
    Symbol page = ui::dialog(sheet, "thankYou", "txt1");
    page.add(sunburst().scaled(.8)).at(picturePlace);
    // The middle star comes last, so that it overlaps its neighbours. Squaring the side lowers
    // both outer stars by 12, while its sign tilts them in opposite directions.
    for (int side : {-1, 1, 0})
        page.add(goldStar())
            .at(picturePlace + Point{side * 104., side * side * 12.})
            .rotated(side * 14)
            .scaled(side ? .82 : 1.15);
    page.add("txt4", Caption{"rateInStore", sentence, ui::bodyText(28)});
    page.add("btnClose1", ui::plaqueButton({.caption = "notNow", .colour = ui::red, .width = 270}))
        .at(492, buttonRow);
    page.add("ratenow", ui::plaqueButton({.caption = "rateNow", .captionName = "txt5", .width = 270}))
        .at(788, buttonRow);
    return page;
}

Symbol mailPage() {
    Symbol page = ui::dialog(sheet, "thankYou", "txt3");
    page.add(letter()).at(picturePlace);
    page.add("txt4", Caption{"rateFeedback", sentence, ui::bodyText(28)});
    page.add("emailbtn",
             ui::plaqueButton(
                 {.caption = "writeToUs", .captionName = "txt2", .width = 340, .icon = ui::Icon::Mail}))
        .at(640, buttonRow);
    return page;
}

} // namespace

Symbol rateUsPanel() {
    Symbol panel(mailOffer);
    panel.add(ui::veil(.84));
    // Runs up to the frame before the store offer, so that frame 2 is not left without a page.
    panel.add(questionPage()).frames(question, storeOffer - 1);
    panel.add(storePage()).frame(storeOffer);
    panel.add(mailPage()).frame(mailOffer);
    panel.add("btnClose", ui::closeButton()).at(ui::closeCorner(sheet));
    return panel;
}

} // namespace menu_art
