// Writing analytics events to their file.
#include "platform/services/analytics.h"

#include "platform/storage/json.h"

namespace platform {
namespace {

std::string lineOf(const AnalyticsEvent& event) {
    const SaveValue object = SaveValue::object();
    for (const auto& [key, text] : {std::pair{"event", event.name},
                                    {"item_id", event.itemId},
                                    {"content_type", event.contentType},
                                    {"level_name", event.levelName},
                                    {"value", event.value}})
        if (!text.empty())
            object.set(key, text);
    return toJson(object) + '\n';
}

/// The whole lines among the last bytes.
std::string lastLines(const std::string& lines, std::size_t bytes) {
    // The cut may fall inside a line, so everything up to the next line break goes too: the last 5
    // bytes of "a\nbb\ncc\n" begin within "bb", and only "cc\n" is kept.
    const std::size_t cut = lines.find('\n', lines.size() - std::min(bytes, lines.size()));
    return cut == lines.npos ? "" : lines.substr(cut + 1);
}

} // namespace

void LocalAnalytics::log(const AnalyticsEvent& event) {
    const std::string line = lineOf(event);
    // A size that cannot be read counts as 0, which leads to an append. A full file shrinks to at
    // most half its limit plus the new line, so most events need no rewriting.
    if (storage_.size(fileName).valueOr(0) + line.size() <= largestFile)
        (void)storage_.append(fileName, line);
    else
        (void)storage_.replace(fileName,
                               lastLines(storage_.read(fileName).valueOr({}), largestFile / 2) + line);
}

} // namespace platform
