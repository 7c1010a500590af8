// The game's languages, in the order of the chooser's buttons. Saves hold their numbers: add at the end.
#pragma once

#include <array>
#include <string_view>

namespace platform {

struct LanguageInfo {
    std::string_view key; ///< In saves, frame labels and the names of text files.
    std::string_view tag; ///< Picks glyph forms and line breaks.
    std::string_view ownName;
    bool rightToLeft = false;
};

inline constexpr auto languages = std::to_array<LanguageInfo>({
    {"english", "en", "English"},
    {"arabic", "ar", "العربية", true},
    {"french", "fr", "Français"},
    {"german", "de", "Deutsch"},
    {"greek", "el", "Ελληνικά"},
    {"italian", "it", "Italiano"},
    {"polish", "pl", "Polski"},
    {"portuguese", "pt", "Português"},
    {"russian", "ru", "Русский"},
    {"turkish", "tr", "Türkçe"},
    {"chineses", "zh-cn", "简体中文"},
    {"chineseT", "zh-tw", "繁體中文"},
    {"danish", "da", "Dansk"},
    {"japanese", "ja", "日本語"},
    {"korean", "ko", "한국어"},
    {"malay", "ms", "Bahasa Melayu"},
    {"spanish", "es", "Español"},
    {"swedish", "sv", "Svenska"},
    {"vietnamese", "vi", "Tiếng Việt"},
    {"dutch", "nl", "Nederlands"},
    {"czech", "cs", "Čeština"},
    {"hebrew", "he", "עברית", true},
    {"thailand", "th", "ไทย"},
    {"hungarian", "hu", "Magyar"},
    {"indonesia", "id", "Bahasa Indonesia"},
    {"hindi", "hi", "हिन्दी"},
});

/// Counting from 1, or 0 for an unknown key.
constexpr int languageNumber(std::string_view key) {
    for (std::size_t index = 0; index < languages.size(); ++index)
        if (languages[index].key == key)
            return int(index) + 1;
    return 0;
}

/// An unknown key reads as English.
constexpr const LanguageInfo& languageInfo(std::string_view key) {
    const int number = languageNumber(key);
    return languages[number ? number - 1 : 0];
}

} // namespace platform
