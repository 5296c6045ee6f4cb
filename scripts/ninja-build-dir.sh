# Sourced by the test scripts: a build folder made earlier with another CMake
# generator is configured afresh for Ninja (CMake refuses to switch in place).
ninja_build_dir() {
    if [ -f "$1/CMakeCache.txt" ] && ! grep -qxF "CMAKE_GENERATOR:INTERNAL=Ninja" "$1/CMakeCache.txt"; then
        rm -rf "$1/CMakeCache.txt" "$1/CMakeFiles"
    fi
}
