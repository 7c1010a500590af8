// bake: turns the art, sound and text sources into packages.
#include "art/kit/symbol_data.h"
#include "platform/package/signature.h"
#include "platform/render/png.h"
#include "tools/bake/files.h"
#include "tools/bake/look.h"
#include "tools/bake/sounds.h"
#include "tools/bake/symbols.h"
#include "tools/bake/texts.h"

#include <CLI/CLI.hpp>
#include <malloc.h>
#include <sys/stat.h>

namespace bake {
namespace {

// Shared by all commands, which use the fields differently: `in` is a package for "sign" but the
// name of a sound for "listen", and `out` is a prefix for "keys". The parser writes into these
// fields, so they have to outlive the parsing.
struct Arguments {
    std::string name, in, out, code, key;
    std::vector<std::string> textFolders;
    bool draft = false;
    Look look;
};

// The file is written last, so a step that throws leaves an earlier package as it was.
void bakePackage(const Arguments& given) {
    platform::Library library{.name = given.name};
    addTexts(library, given.textFolders);
    addSymbols(library, kit::exportsOf(given.name));
    checkTexts(library, given.draft);
    addSounds(library);
    writeFile(given.out, writePackage(library));
}

void addCode(const Arguments& given) {
    // The package is read completely before anything is written, so `in` and `out` may be the same
    // file.
    platform::Library library = platform::readPackage(readFile(given.in), given.name);
    library.code = readFile(given.code);
    writeFile(given.out, writePackage(library));
}

void bakeIcon(const Arguments& given) {
    platform::Library library{.name = "Desktop"};
    addSymbols(library, {"icon"});
    // Takes the first picture that the symbol has brought into the library; at() throws if there
    // is none.
    writePng(library.pictures.at(0)->pixels(), given.out);
}

/// PREFIX.public goes into the settings; PREFIX.secret stays with whoever publishes levels.
void makeKeys(const Arguments& given) {
    if (std::filesystem::exists(given.out + ".secret"))
        throw std::runtime_error(given.out + ".secret exists already");
    // By now it is certain that no secret key is overwritten. Only that file is asked for, so an
    // old PREFIX.public is replaced.
    const platform::KeyPair keys = platform::makeKeyPair();
    writeFile(given.out + ".public", keys.publicKey + '\n');
    // Set between the two files: the secret one is created for its owner alone, 0666 without 077
    // being 0600, while the public one keeps the user's own mask.
    umask(077);
    writeFile(given.out + ".secret", keys.secretKey + '\n');
}

void sign(const Arguments& given) {
    // The key is passed on just as the file holds it, with the line end that makeKeys() adds. A
    // failure comes back as a value, and is thrown before `out` is touched.
    const auto signedBytes = platform::signPackage(readFile(given.in), readFile(given.key));
    if (!signedBytes)
        throw std::runtime_error(signedBytes.error());
    writeFile(given.out, *signedBytes);
}

/// A command whose arguments all have to be given, in this order.
CLI::App* addCommand(CLI::App& app, const char* name, const char* purpose,
                     std::initializer_list<std::pair<const char*, std::string*>> arguments,
                     std::function<void()> run) {
    // The callback runs during the parsing, once the command's arguments have been stored. Names
    // without dashes are positional for CLI11 and are filled in the order in which they are added.
    CLI::App* command = app.add_subcommand(name, purpose)->callback(std::move(run));
    for (const auto& [argument, value] : arguments)
        command->add_option(argument, *value)->required();
    return command;
}

void addLookCommand(CLI::App& app, Look& request) {
    // The callback runs long after this function has returned. It refers to the Look inside main's
    // Arguments, which still exists then.
    CLI::App* command =
        addCommand(app, "look", "Draw one exported symbol as the game would",
                   {{"package", &request.package}, {"symbol", &request.symbol}, {"png", &request.file}},
                   [&] { look(request); });
    // An option bound to a vector collects its values in the order given, which look() needs for
    // the moves.
    command->add_option("--go", request.moves, "PATH=FRAME or PATH=LABEL; the path . is the symbol itself");
    command->add_option("--sheet", request.sheet, "PATH=A,B,C: one small picture for each frame or label");
    command->add_option("--hide", request.hidden, "PATH");
    command->add_option("--show", request.shown, "PATH");
    command->add_option("--on", request.ground, "PACKAGE:SYMBOL to lie beneath");
    command->add_option("--language", request.language);
    command->add_flag("--touch", request.touchShapes, "Outline the touch shapes");
}

// The order in each list is the order on the command line, as in: bake add-code NAME IN CODE OUT.
// Optional arguments are added to the command that addCommand() returns.
void addCommands(CLI::App& app, Arguments& given) {
    CLI::App* package = addCommand(app, "package", "Bake a package",
                                   {{"name", &given.name}, {"out", &given.out}}, [&] { bakePackage(given); });
    package->add_option("--texts", given.textFolders, "Folders of string tables");
    package->add_flag("--draft", given.draft, "Let translations lack strings");
    addCommand(app, "add-code", "Put a shared object into a package",
               {{"name", &given.name}, {"in", &given.in}, {"code", &given.code}, {"out", &given.out}},
               [&] { addCode(given); });
    addCommand(app, "icon", "Bake the game's icon", {{"png", &given.out}}, [&] { bakeIcon(given); });
    addCommand(app, "keys", "Make a key pair for signing", {{"prefix", &given.out}},
               [&] { makeKeys(given); });
    addCommand(app, "sign", "Sign a package for the asset server",
               {{"secret", &given.key}, {"in", &given.in}, {"out", &given.out}}, [&] { sign(given); });
    addCommand(app, "listen", "Write one exported sound as a WAV file",
               {{"package", &given.name}, {"sound", &given.in}, {"wav", &given.out}},
               [&] { listen(given.name, given.in, given.out); });
    addLookCommand(app, given.look);
}

/// Every filter step allocates and frees a full-size surface. Reusing that memory halves the render time.
void keepFreedMemory() {
    // Blocks below 32 MiB now come from the heap and not from mappings of their own, which would
    // go back to the system when freed. A surface of 2000 by 2000 pixels at 4 bytes takes
    // 16,000,000 bytes and so is reused.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // Up to 1 GiB of free memory may stay at the top of the heap before it is given back.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

} // namespace
} // namespace bake

int main(int argc, char** argv) {
    // Comes first, as it affects only what is allocated afterwards.
    bake::keepFreedMemory();
    CLI::App app("Turns Tamsivorn's art, sound and text into packages.");
    bake::Arguments given;
    // Exactly one command is required, so a call without any is an error.
    bake::addCommands(*app.require_subcommand(1), given);
    try {
        // The macro handles only the parser's own errors and requests for help, and returns their
        // exit code from main. What a command throws passes through it to the handler below.
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "bake: " << error.what() << '\n';
        return 1;
    }
}
