// Shows one symbol as the game would, for whoever is drawing it.
#pragma once

#include <string>
#include <vector>

namespace bake {

struct Look {
    std::string package, symbol, file;
    /// PATH=FRAME or PATH=LABEL, in order. The path "." is the symbol itself.
    std::vector<std::string> moves;
    /// PATH=A,B,C: a picture for each of these frames or labels.
    std::string sheet;
    std::vector<std::string> hidden, shown;
    /// PACKAGE:SYMBOL, to lie beneath.
    std::string ground;
    std::string language = "english";
    bool touchShapes = false;
};

void look(const Look& request);

} // namespace bake
