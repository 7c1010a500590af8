// Pell's voice on the twelve story pages: each line speaks the page's first text.
#include "art/kit/sound/sound.h"

namespace {

using namespace kit::sound;

const Export story{"VRN_4",
                   {{"text1_4", VoiceLine{"txt1"}},
                    {"text2_4", VoiceLine{"txt3"}},
                    {"text3_4", VoiceLine{"txt5"}},
                    {"text4_4", VoiceLine{"txt7"}},
                    {"text5_4", VoiceLine{"txt9"}},
                    {"text6_4", VoiceLine{"txt11"}},
                    {"text7_4", VoiceLine{"txt13"}},
                    {"text8_4", VoiceLine{"txt15"}},
                    {"text9_4", VoiceLine{"txt17"}},
                    {"text10_4", VoiceLine{"txt19"}},
                    {"text11_4", VoiceLine{"txt21"}},
                    {"text12_4", VoiceLine{"txt23"}}}};

} // namespace
