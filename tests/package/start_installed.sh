#!/bin/sh
# Starts the program installed in the staging root on a virtual X display,
# waits until its window is on the screen, checks that the desktop entry
# claims the window by its class, then asks the program to end the way the
# desktop does at logout, with SIGTERM, and expects it to close its window and
# exit with code 0. Every wait is bounded, and the display is stopped however
# the test ends.
#
#     start_installed.sh STAGING_ROOT APP_ID
set -eu
program=$1/usr/bin/virtuele-telvora
entry=$1/usr/share/applications/$2.desktop
caption='Probeer de Virtuele Telvora !'

work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
    if [ -n "$app" ]; then
        kill -KILL "$app" 2>/dev/null || true
    fi
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

fail() {
    echo "$1" >&2
    for log in "$work"/*.log; do
        echo "--- $(basename "$log")" >&2
        cat "$log" >&2
    done
    exit 1
}

# Xvfb takes a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
timeout 20 sh -c "until [ -s '$work/display' ]; do sleep 0.1; done" || fail "Xvfb did not start"
DISPLAY=:$(cat "$work/display")
export DISPLAY

# Its settings (the window's size, kept as it closes) go to the run's own
# folder, not the developer's.
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
app=$!
# --onlyvisible: mapped and viewable, so the window has been shown.
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$caption\$") \
    || fail "the window did not appear"

# X11 desktops find the window's menu entry, and so its icon, by its class.
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
xprop -id "$window" WM_CLASS | grep -q "\"$class\"" \
    || fail "the window's class is not the entry's StartupWMClass '$class': $(xprop -id "$window" WM_CLASS)"

# Its icon comes once the window is whole, right after its first paint.
timeout 30 sh -c "until xprop -id '$window' _NET_WM_ICON | grep -q 'Icon ('; do sleep 0.1; done" \
    || fail "the window has no icon: $(xprop -id "$window" _NET_WM_ICON | head -c 200)"

kill -TERM "$app"
timeout 30 tail --pid="$app" -s 0.1 -f /dev/null || fail "the program did not end after SIGTERM"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with code $status"
