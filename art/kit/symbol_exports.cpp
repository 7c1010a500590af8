// The symbols that packages offer by name.
#include "art/kit/symbol_data.h"

#include <stdexcept>

namespace kit {
namespace {

// Keeps a registry of named recipes, by package, that Export fills and exported() reads. A symbol
// is made on first request and kept beside its recipe, so later requests get copies that share one
// timeline.
struct Recipe {
    std::function<Symbol()> make;
    std::optional<Symbol> made;
};

std::map<std::string, Recipe>& recipesOf(const std::string& package) {
    // Being local to the function, the registry is built on first use, so an Export at namespace
    // scope in another source file can safely come first.
    static std::map<std::string, std::map<std::string, Recipe>> packages;
    return packages[package];
}

} // namespace

Export::Export(std::string package, std::string name, std::function<Symbol()> make) {
    if (!recipesOf(package).try_emplace(name, Recipe{std::move(make)}).second)
        throw std::logic_error(package + " exports " + name + " twice");
}

bool isExported(const std::string& package, const std::string& name) {
    return recipesOf(package).contains(name);
}

Symbol exported(const std::string& package, const std::string& name) {
    if (!isExported(package, name))
        throw std::runtime_error(package + " exports no " + name);
    Recipe& recipe = recipesOf(package).at(name);
    if (recipe.made)
        return *recipe.made;
    try {
        // If making fails, nothing is stored, and the next request tries again.
        recipe.made = recipe.make();
    } catch (const std::exception& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
    // A name that the recipe set itself is kept.
    if (std::string& ownName = recipe.made->data()->symbol.name; ownName.empty())
        ownName = name;
    return *recipe.made;
}

std::vector<std::string> exportsOf(const std::string& package) {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipesOf(package))
        names.push_back(name);
    return names;
}

} // namespace kit
