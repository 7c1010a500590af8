// The settings: defaults.toml names them all and gives their types; a user's file and --set override them.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// Its message names the file, the line and the key.
struct SettingsError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A key inside a table is written "table.key". Asking for a key that the defaults lack, or as another
/// type, is reported as a fault. In a text, "{data}" stands for the file: address of the data folder.
class Settings {
public:
    using Value = std::variant<bool, double, std::string, std::vector<std::string>>;

    /// Reads defaults.toml in that folder, which is normally `dataFolder()`. Throws a SettingsError.
    explicit Settings(const std::string& dataFolder);

    /// A file that does not exist changes nothing. What cannot be read, or holds a bad value, keeps its
    /// default: the result says so for each, with the file, the line and the key.
    std::vector<std::string> overrideFromFile(const std::string& path);
    /// Takes "KEY=VALUE", where a text needs no quotes. Throws a SettingsError.
    void set(std::string_view assignment);

    bool flag(std::string_view key) const;
    /// Never negative.
    double number(std::string_view key) const;
    /// For a setting whose default is a whole number; such a setting takes no other.
    int integer(std::string_view key) const { return static_cast<int>(number(key)); }
    std::string text(std::string_view key) const;
    std::vector<std::string> list(std::string_view key) const;

private:
    struct Entry {
        Value value;
        bool whole = false;
    };
    struct Reader;

    template <class Type> Type read(std::string_view key) const;

    std::string dataUrl_;
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace platform
