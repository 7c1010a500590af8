// The language chooser, reached from the title's settings and from inside a level.
#pragma once

#include "shell/levels/hand_over.h"

namespace shell {

class LanguageChooser {
public:
    LanguageChooser(Core& core, HandOver& handOver);

    /// From a level, which waits unseen until the player continues.
    void langfun();

private:
    void build();
    void remove();
    void selectLanguageFun(int number);
    void showChoice();
    void Titlecontinuefun1();

    Core& core_;
    HandOver& handOver_;
    platform::Clip langPanel_;
};

} // namespace shell
