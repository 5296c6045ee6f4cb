# Sourced by the test scripts: ninja_build_dir DIR [CACHE-LINE...] configures
# the build folder DIR afresh when it was made with another CMake generator
# than Ninja or lacks one of the given cache lines (a toolchain file, say):
# CMake refuses to switch either in place.
ninja_build_dir() {
    local dir=$1 line
    shift
    [ -f "$dir/CMakeCache.txt" ] || return 0
    for line in "CMAKE_GENERATOR:INTERNAL=Ninja" "$@"; do
        if ! grep -qxF "$line" "$dir/CMakeCache.txt"; then
            rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
            return 0
        fi
    done
}
