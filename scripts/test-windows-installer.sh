#!/usr/bin/env bash
# Tests the Windows installer of a build (default build-windows; made there
# with `cmake --build <build> --target windows_installer`) under Wine, in a
# Wine prefix of its own that goes with the run:
#   - a silent install (/S) puts the program folder (the program, the command
#     line, the tool, FFmpeg and its licence) in %LOCALAPPDATA%\Programs\Reelshift, with a
#     Start menu entry and an entry in the user's list of programs;
#   - the installed command line (reelshift-cli.exe) tells its version and
#     converts a folder's sound file with the installed tool and FFmpeg;
#   - the installed program starts under Xvfb with Wine's own X11 driver, its
#     main window shows, and it makes its Media folder beside itself (the
#     program folder is the user's own);
#   - a second start hands the file named on its command line to that window
#     (which queues it) and ends without a window of its own;
#   - its uninstaller leaves nothing of it behind;
#   - a silent install into a folder named with /D= (with a blank in its path)
#     goes there, and its uninstaller removes it.
# With REELSHIFT_WINDOWS_SCREENSHOT=<file.png> it keeps a picture of the
# installed program's main window there.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
installer=$(realpath "$(ls "$build"/Reelshift-*-Setup.exe)")

work=$(mktemp -d)
export WINEPREFIX=$work/prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
xvfb=
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
run() { setarch "$(uname -m)" -R wine "$@" </dev/null; }
fail() { echo "FAILED: $*" >&2; exit 1; }

# A display first: the prefix is made for Wine's X11 driver.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")

run wineboot -i >/dev/null 2>&1
# A sans-serif face for the dialog fonts Windows programs ask for, as on Windows.
for face in "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "Arial" "Segoe UI" "MS Sans Serif"; do
    run reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "Liberation Sans" /f >/dev/null 2>&1
done
wineserver -w

user=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -n1)
home=$WINEPREFIX/drive_c/users/$user
folder=$home/AppData/Local/Programs/Reelshift
shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Norvale Video Converter.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Reelshift'
# Everything of the install's that the user could find: files, shortcut, key.
traces() {
    find "$home/AppData/Local/Programs" "$home/AppData/Roaming/Microsoft/Windows/Start Menu" \
         "$WINEPREFIX/drive_c/Video Tools" 2>/dev/null | sort
    run reg query "$key" 2>/dev/null || true
}
before=$(traces)

echo "== silent install"
run "Z:$installer" /S
wineserver -w
for f in reelshift.exe reelshift-cli.exe avcodec.dll ffmpeg.exe uninstall.exe licenses/FFmpeg.txt licenses/FFmpeg-GPL-3.txt; do
    [ -f "$folder/$f" ] || fail "$f is not in the program folder"
done
[ -f "$shortcut" ] || fail "no Start menu entry"
run reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "not in the list of programs"

echo "== the installed command line converts"
cli='C:\users\'"$user"'\AppData\Local\Programs\Reelshift\reelshift-cli.exe'
version=$(run "$cli" --version 2>/dev/null | tr -d '\r') || fail "reelshift-cli --version failed"
[ "$version" = "reelshift-cli 1.0" ] || fail "reelshift-cli --version wrote: $version"
mkdir -p "$home/cli in" "$home/cli out"
ffmpeg -nostdin -v error -f lavfi -i sine=frequency=440:duration=1 "$home/cli in/tone.wav"
status=0
run "$cli" --json --profile "MP3 Sound (MP3)" --output 'C:\users\'"$user"'\cli out' \
    'C:\users\'"$user"'\cli in' >"$work/cli.json" 2>"$work/cli.err" || status=$?
[ "$status" = 0 ] || fail "reelshift-cli ended with $status: $(cat "$work/cli.json" "$work/cli.err")"
[ -s "$home/cli out/tone.wav.mp3" ] || fail "reelshift-cli wrote no tone.wav.mp3: $(cat "$work/cli.json")"
grep -q '"mark":"converted"' "$work/cli.json" || fail "no converted file in reelshift-cli's report: $(cat "$work/cli.json")"

echo "== the installed program starts"
setarch "$(uname -m)" -R wine 'C:\users\'"$user"'\AppData\Local\Programs\Reelshift\reelshift.exe' </dev/null >/dev/null 2>&1 &
# The main window: the widest of the program's title (the splash window,
# 424 pixels wide, goes before it), once its Media folder is made.
mainWindow() {
    xwininfo -root -tree 2>/dev/null | grep '"Norvale Video Converter"' | awk '{print $1}' | while read -r id; do
        echo "$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $2}') $id"
    done | sort -n | awk '$1 > 500 {print $2}' | tail -n1
}
window=
for _ in $(seq 120); do
    window=$(mainWindow || true)
    [ -n "$window" ] && [ -d "$folder/Media" ] && break
    sleep 0.5
done
[ -n "$window" ] || fail "the main window did not show"
[ -d "$folder/Media" ] || fail "no Media folder beside the program"
if [ -n "${REELSHIFT_WINDOWS_SCREENSHOT:-}" ]; then
    sleep 2 # the first paint
    import -window "$(mainWindow)" "$REELSHIFT_WINDOWS_SCREENSHOT"
    echo "picture: $REELSHIFT_WINDOWS_SCREENSHOT"
fi

echo "== a second start hands its file to the open window and ends"
mkdir -p "$home/clips"
: >"$home/clips/handed over.avi"
second=0
timeout 60 setarch "$(uname -m)" -R wine 'C:\users\'"$user"'\AppData\Local\Programs\Reelshift\reelshift.exe' \
    'C:\users\'"$user"'\clips\handed over.avi' </dev/null >/dev/null 2>&1 || second=$?
# A start that opened its own window would not end (timeout's 124).
[ "$second" = 0 ] || fail "the second start ended with $second"
# The open window keeps its queue beside its settings, soon after a change.
queue=$home/AppData/Roaming/Reelshift/Reelshift.queue
for _ in $(seq 40); do
    grep -qF "handed over.avi" "$queue" 2>/dev/null && break
    sleep 0.5
done
grep -qF "handed over.avi" "$queue" 2>/dev/null || fail "the open window did not queue the handed-over file"
# With its folder, in Windows' form (the queue file doubles each backslash).
grep -F "handed over.avi" "$queue" | grep -qF 'C:\\users\\'"$user"'\\clips' ||
    fail "the handed-over file was queued without its folder: $(grep -F "handed over.avi" "$queue")"
wineserver -k
wineserver -w

echo "== uninstall"
run "C:\\users\\$user\\AppData\\Local\\Programs\\Reelshift\\uninstall.exe" /S
# The uninstaller runs a copy of itself from the temporary folder and returns.
wineserver -w
after=$(traces)
# The program's own settings (and its kept queue's lock) stay with the user,
# as on any uninstall; they are not in the traces above.
[ "$before" = "$after" ] || fail "the uninstaller left: $(diff <(echo "$before") <(echo "$after") || true)"

echo "== silent install into a chosen folder"
# /D= takes the rest of the line unquoted, blanks and all: given as two
# arguments, Wine joins them with a blank and quotes neither.
run "Z:$installer" /S '/D=C:\Video' 'Tools\Reelshift'
wineserver -w
chosen="$WINEPREFIX/drive_c/Video Tools/Reelshift"
[ -f "$chosen/reelshift.exe" ] && [ -f "$chosen/ffmpeg.exe" ] || fail "not installed into the chosen folder"
[ ! -e "$folder" ] || fail "installed into the default folder as well"
run 'C:\Video Tools\Reelshift\uninstall.exe' /S
wineserver -w
[ ! -e "$chosen" ] || fail "the uninstaller left the chosen folder: $(ls -A "$chosen")"
echo "== installer tests passed"
