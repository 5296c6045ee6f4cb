#!/usr/bin/env bash
# Takes the README's pictures of the main window (docs/file-details.png with a
# queued file's details and its output's estimate, docs/main-window.png with
# files queued, docs/converting.png while a batch runs, docs/batch-finished.png
# after it, a failure selected, docs/queue-menu.png with the queue's context
# menu on that failure, docs/log-window.png with its log,
# docs/converted-with-problems.png with the cut download selected, docs/two-at-a-time.png
# while a batch converts two at a time, docs/paused.png once that batch is
# paused, docs/when-done-countdown.png as a batch is followed by sleep; and
# docs/main-window-200.png at 200 %, docs/dark.png on a dark desktop and
# docs/main-window-de.png in German) under
# Xvfb with the Openbox window manager, from the build in build-tests (or $BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${BUILD:-build-tests}
cmake --build "$build" -j2 --target take_screenshots take_look_screenshots

# A fixed place, so the paths in the pictures read well.
work=${TMPDIR:-/tmp}/reelshift-shots
rm -rf "$work"
mkdir -p "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# A program folder of its own: the tour, the tool beside it, its Media folder.
prog=$work/Reelshift
clips=$work/Videos
mkdir -p "$prog" "$clips" "$work/config"
cp "$build/bin/take_screenshots" "$build/bin/take_look_screenshots" "$build/bin/avcodec.dll" "$prog/"

clip() { ffmpeg -loglevel error -nostdin -y "$@"; }
clip -f lavfi -i testsrc2=size=640x360:rate=25:duration=8 -f lavfi -i sine=frequency=440:duration=8 \
     -c:v libx264 -preset ultrafast -c:a aac -shortest "$clips/holiday.mp4"
clip -f lavfi -i sine=frequency=220:duration=20 "$clips/interview.wav"
clip -f lavfi -i testsrc2=size=1280x720:rate=30:duration=90 -f lavfi -i sine=frequency=330:duration=90 \
     -c:v libx264 -preset ultrafast -c:a aac -shortest "$clips/concert.mp4"
printf 'Shopping list\n- milk\n- bread\n' > "$clips/notes.txt"
clip -f lavfi -i sine=frequency=550:duration=15 -c:a libmp3lame "$clips/podcast.mp3"
# The first 60 % of a download whose index is at the front.
clip -f lavfi -i testsrc2=size=640x360:rate=25:duration=10 -f lavfi -i sine=frequency=660:duration=10 \
     -c:v libx264 -preset ultrafast -c:a aac -shortest -movflags +faststart "$work/whole.mp4"
head -c $(( $(stat -c %s "$work/whole.mp4") * 6 / 10 )) "$work/whole.mp4" > "$clips/download.mp4"

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
openbox &
pids+=($!)
sleep 1

XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb "$prog/take_screenshots" "$root/docs" "$clips"

# The window's look, its queue showing every kind of mark: at 200 % on a
# screen of its own that holds it, and with a dark desktop's palette.
# Each with settings of its own: a queue kept by another run would be offered.
mkdir -p "$work/config-dark" "$work/config-200"
XDG_CONFIG_HOME=$work/config-dark QT_QPA_PLATFORM=xcb "$prog/take_look_screenshots" "$root/docs/dark.png" "$clips" dark
mkdir -p "$work/config-de"
XDG_CONFIG_HOME=$work/config-de QT_QPA_PLATFORM=xcb "$prog/take_look_screenshots" "$root/docs/main-window-de.png" "$clips" de
exec 4> "$work/display-200"
Xvfb -displayfd 4 -screen 0 1600x1400x24 -nolisten tcp &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display-200" ] && break; sleep 0.1; done
DISPLAY=:$(head -n1 "$work/display-200") openbox &
pids+=($!)
sleep 1
DISPLAY=:$(head -n1 "$work/display-200") XDG_CONFIG_HOME=$work/config-200 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 \
    "$prog/take_look_screenshots" "$root/docs/main-window-200.png" "$clips"
