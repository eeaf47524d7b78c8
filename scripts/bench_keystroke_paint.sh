#!/usr/bin/env bash
# Keystroke to paint under real X input: the program itself on a budget of
# 100,000 entries in an Xvfb display, arrow keys typed with xdotool into its
# month table, idle and right after a change while the change is kept for
# recovery (the keep runs a second after it). The program writes, for each
# key, the time from the X server's stamp on it to the first paint after it
# (ZQB_PAINT_LOG); this prints both sets and their ratio. A benchmark run by
# hand, never under CTest: it prints its goal and "MISSED", and fails only
# with ZQB_BENCH_CHECK=1.
#
#   scripts/bench_keystroke_paint.sh [BUILD]      (default: build/)
#
# ZQB_BENCH_DISPLAY (default :99) names the display it starts; ZQB_BENCH_TIMES
# the budget's size in tens of thousands of entries (default 10);
# ZQB_BENCH_ROUNDS the changes made (default 6).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
display="${ZQB_BENCH_DISPLAY:-:99}"
times="${ZQB_BENCH_TIMES:-10}"
rounds="${ZQB_BENCH_ROUNDS:-6}"

cmake --build "$build" --target zelto_quelm_budget zqb_large_budget >/dev/null

work="$(mktemp -d)"
xvfb=""
program=""
finish() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

"$build/tools/zqb_large_budget" "$work/large.zqf" "$times"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

log="$work/paint.log"
mkdir -p "$work/home"
(cd "$build/run" && HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
   LANGUAGE= LC_ALL=C.UTF-8 ZQB_PAINT_LOG="$log" exec ./zelto_quelm_budget "$work/large.zqf") &
program=$!

window="$(xdotool search --sync --onlyvisible --name 'large.zqf' | head -n1)"
xdotool windowsize --sync "$window" 1200 900 windowmove --sync "$window" 0 0
sleep 3   # Open's end and its first paints
# Into the month table: a click on its first row, then the keys.
xdotool windowfocus --sync "$window"
geometry="$(xdotool getwindowgeometry --shell "$window")"
eval "$geometry"
table_x=$((X + WIDTH / 3))
table_y=$((Y + ${ZQB_BENCH_ROW_Y:-250}))
xdotool mousemove --sync "$table_x" "$table_y" click 1
sleep 1

mark() { echo "# $*" >>"$log"; }
# Arrow keys, one every 40 ms, for a second and a half: Down then Up, so the
# table stays where it is.
type_keys() {
  for i in $(seq 1 18); do
    if [ $((i % 2)) -eq 1 ]; then xdotool key Down; else xdotool key Up; fi
    sleep 0.04
  done
}

for round in $(seq 1 "$rounds"); do
  sleep 3
  mark idle
  type_keys
  sleep 3
  # A change: the entry cut and put back (Ctrl+X, then Ctrl+Z); a second
  # later it is kept for recovery, while the keys go on.
  xdotool key ctrl+x
  sleep 0.2
  xdotool key ctrl+z
  sleep 0.6
  mark kept
  type_keys
done
sleep 1
# The changes were kept: this session's recovery file holds them.
kept_files=$(find "$work/home/data" -name '*.zqr' | wc -l)
echo "Recovery files written by the session: $kept_files"
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
program=""

awk -v check="${ZQB_BENCH_CHECK:-0}" -v entries="$((times * 10000))" '
  /^# idle/ { set = "idle"; next }
  /^# kept/ { set = "kept"; next }
  /^key / && set != "" { n[set]++; v[set, n[set]] = $4 + 0 }
  function sortset(s,   i, j, t) {
    for (i = 2; i <= n[s]; i++) for (j = i; j > 1 && v[s, j - 1] > v[s, j]; j--) {
      t = v[s, j]; v[s, j] = v[s, j - 1]; v[s, j - 1] = t
    }
  }
  function at(s, q) { return v[s, int((n[s] - 1) * q) + 1] }
  function mean(s,   i, sum) { for (i = 1; i <= n[s]; i++) sum += v[s, i]; return sum / n[s] }
  END {
    if (n["idle"] == 0 || n["kept"] == 0) { print "no keys were logged"; exit 1 }
    sortset("idle"); sortset("kept")
    printf "Keystroke to paint under X, %d entries (ms, X stamp to first paint)\n", entries
    printf "  %-34s %5d keys  median %6.1f  90%% %6.1f  max %6.1f  mean %6.2f\n", "idle window", n["idle"], at("idle", 0.5), at("idle", 0.9), v["idle", n["idle"]], mean("idle")
    printf "  %-34s %5d keys  median %6.1f  90%% %6.1f  max %6.1f  mean %6.2f\n", "while a change is kept safe", n["kept"], at("kept", 0.5), at("kept", 0.9), v["kept", n["kept"]], mean("kept")
    # The X stamps count whole milliseconds: a millisecond is added to both
    # sides, so that 1 ms against 2 ms is not read as twice as slow.
    ratio = (mean("kept") + 1) / (mean("idle") + 1)
    worst = (v["kept", n["kept"]] + 1) / (v["idle", n["idle"]] + 1)
    printf "  mean while kept / idle: %.2fx (goal at most 1.2x)%s\n", ratio, (ratio > 1.2) ? "  MISSED" : ""
    printf "  max while kept / idle:  %.2fx\n", worst
    if (check == 1 && ratio > 1.2) exit 1
  }' "$log"
