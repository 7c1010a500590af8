// Looking up the links of paid help.
#include "shell/paid_help/help_links.h"

#include "platform/net/url.h"

namespace shell {

namespace {

/// An entry is a key, a space and a link. A link that could not be opened counts as none.
std::string linkFor(const std::vector<std::string>& entries, const std::string& key) {
    for (const std::string& entry : entries) {
        if (!entry.starts_with(key + ' '))
            continue;
        const std::string link = entry.substr(key.size() + 1);
        if (platform::isWebUrl(link) || platform::urlScheme(link) == "file")
            return link;
    }
    return {};
}

} // namespace

std::string walkthroughLink(const platform::Settings& settings, int level) {
    return linkFor(settings.list("walkthroughLinks"), std::to_string(level));
}

std::string solutionLink(const platform::Settings& settings, int level, int puzzle) {
    return linkFor(settings.list("solutionLinks"), std::to_string(level) + '.' + std::to_string(puzzle));
}

} // namespace shell
