# Sourced by the test scripts: in_build_locked DIR CMD... runs CMD in the build
# folder DIR holding that folder's lock, so that the two test runs that share
# one build folder (the Linux tests, the Windows side's probe of its outputs)
# take turns: ctest keeps its logs and timings there, and Ninja its state.
in_build_locked() {
    local dir=$1
    shift
    # -o: the lock stays with flock, never with a program the command leaves running.
    (cd "$dir" && flock -o .test.lock "$@")
}
