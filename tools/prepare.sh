# Shared by run.sh and test.sh: installs what is missing, and builds.

# install_missing game|tests
install_missing() {
    local last='$' wanted missing
    [ "$1" = game ] && last='/^$/'
    wanted=$(sed -n "1,${last}p" tools/debian-packages.txt | grep -v '^#' | xargs -n1 | sort -u)
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: install the likes of tools/debian-packages.txt yourself." >&2
        return
    fi
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -Wf '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0

    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing" $missing
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build PRESET FOLDER TARGET. In CI, warnings are errors.
build() {
    if [ -n "${CI:-}" ]; then
        cmake --preset "$1" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    elif [ ! -f "$2/build.ninja" ]; then
        cmake --preset "$1"
    fi
    cmake --build --preset "$1" --target "$3"
}
