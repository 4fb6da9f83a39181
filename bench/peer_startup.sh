#!/usr/bin/env bash
# Start-up side by side with a peer of the field, Debian's youtubedl-gui (a Qt front-end to
# yt-dlp): under Xvfb with a private session bus and one warm profile, the two programs start
# in turns; for each start the time from launching it until its window is mapped, and its
# resident memory (with any child processes) three seconds later. Prints each pair and the
# ratios of the medians (Reelvault / peer; the goal is <= 0.6 for both).
#
# A third program takes its turn in each run: the floor, a bare Qt window (bench/bare_qt_window.cpp:
# a main window with a label, linked to Qt Widgets alone). Its ratio to the peer is what no Qt
# Widgets program on this machine can go under; it is printed beside ours.
#
#   bench/peer_startup.sh [reelvault program] [runs]
#
# The program defaults to build/src/reelvault, the runs to 7; the floor is bare_qt_window in the
# build's bench folder (BENCH_FLOOR=path to choose another, BENCH_FLOOR= to leave it out). Missing tools (youtubedl-gui,
# xdotool, Xvfb, dbus) are installed through apt-get first. Each program runs once before the
# measured runs, so both find their settings and library in place (the warm profile).
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$here/build/src/reelvault}"
runs="${2:-7}"
peer="youtubedl-gui"
floor="${BENCH_FLOOR-$(dirname "$(dirname "$program")")/bench/bare_qt_window}"

if [[ "${PEER_STARTUP_INSIDE:-}" != 1 ]]; then
    missing=()
    command -v "$peer" >/dev/null || missing+=(youtubedl-gui)
    command -v xdotool >/dev/null || missing+=(xdotool)
    command -v Xvfb >/dev/null || missing+=(xvfb)
    command -v dbus-run-session >/dev/null || missing+=(dbus)
    if ((${#missing[@]})); then
        sudo=()
        [[ "$(id -u)" == 0 ]] || sudo=(sudo)
        echo "installing ${missing[*]}" >&2
        if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"; then
            "${sudo[@]}" apt-get update
            "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
        fi
    fi
    [[ -x "$program" ]] || { echo "no program at $program (build it first)" >&2; exit 1; }
    # One display and one session bus of our own for all the runs. Xvfb picks a free display
    # itself and names it, so a display another program starts meanwhile never collides. It never
    # resets when its last client leaves: a program starting during a reset was refused.
    displayfile="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null; rm -f "$displayfile"' EXIT
    # A busy machine may take seconds to start it.
    for _ in $(seq 1 600); do [[ -s "$displayfile" ]] && break; sleep 0.05; done
    [[ -s "$displayfile" ]] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -n 1 "$displayfile")"
    export PEER_STARTUP_INSIDE=1 BENCH_FLOOR="$floor"
    dbus-run-session -- "$0" "$program" "$runs"
    exit
fi

profile="$(mktemp -d /tmp/peer-startup.XXXXXX)"
trap 'rm -rf "$profile"' EXIT
export HOME="$profile" XDG_CONFIG_HOME="$profile/config" XDG_DATA_HOME="$profile/data"
export XDG_CACHE_HOME="$profile/cache" XDG_STATE_HOME="$profile/state"
export XDG_RUNTIME_DIR="$profile/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_LOGGING_RULES="*.debug=false"
unset QT_QPA_PLATFORM

# Resident memory in KB of a process and all its descendants.
tree_rss() {
    local total=0 pid kb child
    for pid in "$@"; do
        kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
        total=$((total + ${kb:-0}))
        for child in $(pgrep -P "$pid" || true); do
            total=$((total + $(tree_rss "$child")))
        done
    done
    echo "$total"
}

# One start: prints "<ms until the window is mapped> <resident KB 3 s later>".
measure() {
    local start now pid
    start=$(date +%s%N)
    "$@" >"$profile/last.log" 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "$1 ended before showing a window:" >&2
            tail -n 20 "$profile/last.log" >&2
            return 1
        fi
        sleep 0.005
    done
    now=$(date +%s%N)
    sleep 3
    local rss
    rss=$(tree_rss "$pid")
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$(((now - start) / 1000000)) $rss"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
spread() { sort -n | awk '{v[NR] = $1} END {printf "median %s min %s max %s", v[int((NR + 1) / 2)], v[1], v[NR]}'; }

echo "Reelvault: $program"
echo "peer:      $(command -v "$peer") ($(dpkg-query -W -f='${Version}' youtubedl-gui 2>/dev/null || echo '?'))"
if [[ -n "$floor" && ! -x "$floor" ]]; then
    echo "floor:     none ($floor is not built)"
    floor=""
fi
[[ -z "$floor" ]] || echo "floor:     $floor"
warmup="Reelvault $(measure "$program"), peer $(measure "$peer")"
[[ -z "$floor" ]] || warmup+=", floor $(measure "$floor")"
echo "warm-up (not counted): $warmup"

ours_ms=() ours_kb=() peer_ms=() peer_kb=() floor_ms=() floor_kb=()
for ((i = 1; i <= runs; i++)); do
    read -r a_ms a_kb < <(measure "$program")
    read -r b_ms b_kb < <(measure "$peer")
    [[ -n "${a_ms:-}" && -n "${b_ms:-}" ]] || { echo "run $i failed" >&2; exit 1; }
    ours_ms+=("$a_ms") ours_kb+=("$a_kb") peer_ms+=("$b_ms") peer_kb+=("$b_kb")
    line=$(awk -v i="$i" -v a="$a_ms" -v ak="$a_kb" -v b="$b_ms" -v bk="$b_kb" 'BEGIN {
        printf "run %d: Reelvault %5d ms %6.1f MB | peer %5d ms %6.1f MB", i, a, ak / 1024, b, bk / 1024
    }')
    if [[ -n "$floor" ]]; then
        read -r c_ms c_kb < <(measure "$floor")
        [[ -n "${c_ms:-}" ]] || { echo "run $i failed (floor)" >&2; exit 1; }
        floor_ms+=("$c_ms") floor_kb+=("$c_kb")
        line+=$(awk -v c="$c_ms" -v ck="$c_kb" 'BEGIN { printf " | floor %5d ms %6.1f MB", c, ck / 1024 }')
    fi
    echo "$line"
done

om=$(printf '%s\n' "${ours_ms[@]}" | median)
ok=$(printf '%s\n' "${ours_kb[@]}" | median)
pm=$(printf '%s\n' "${peer_ms[@]}" | median)
pk=$(printf '%s\n' "${peer_kb[@]}" | median)
echo "Reelvault window ms: $(printf '%s\n' "${ours_ms[@]}" | spread); resident KB: $(printf '%s\n' "${ours_kb[@]}" | spread)"
echo "peer      window ms: $(printf '%s\n' "${peer_ms[@]}" | spread); resident KB: $(printf '%s\n' "${peer_kb[@]}" | spread)"
awk -v om="$om" -v pm="$pm" -v ok="$ok" -v pk="$pk" 'BEGIN {
    printf "ratio of medians: time %.2fx, resident memory %.2fx (goal <= 0.60x each)\n", om / pm, ok / pk
}'
if [[ -n "$floor" ]]; then
    fm=$(printf '%s\n' "${floor_ms[@]}" | median)
    fk=$(printf '%s\n' "${floor_kb[@]}" | median)
    echo "floor     window ms: $(printf '%s\n' "${floor_ms[@]}" | spread); resident KB: $(printf '%s\n' "${floor_kb[@]}" | spread)"
    awk -v fm="$fm" -v pm="$pm" -v fk="$fk" -v pk="$pk" -v om="$om" 'BEGIN {
        printf "floor / peer: time %.2fx, resident memory %.2fx; Reelvault / floor: time %.2fx\n", fm / pm, fk / pk, om / fm
    }'
fi
