# Libraries, all from the system. tools/debian-packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 vorbisfile pangocairo libwebp libpng libsodium pugixml tomlplusplus)
# Only their headers: the game loads them when it first needs them.
pkg_check_modules(ON_DEMAND REQUIRED IMPORTED_TARGET libcurl libzip)
pkg_check_modules(BAKING REQUIRED IMPORTED_TARGET librsvg-2.0 pangocairo libwebp tomlplusplus sndfile fluidsynth)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(TESTING REQUIRED IMPORTED_TARGET cpp-httplib sndfile)

find_file(TAMSIVORN_SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED
    DOC "The General MIDI sound font that plays the music")
