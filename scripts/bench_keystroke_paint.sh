#!/usr/bin/env bash
# Keystroke to paint under real X input: the program itself on a budget of
# 100,000 entries in an Xvfb display, arrow keys typed with xdotool into its
# month table, idle and while a change is being kept for recovery. The
# program writes, for each key, the time from the X server's stamp on it to
# the first paint after it, and which key it was (ZQB_PAINT_LOG). Only arrow
# keys count, on both sides: the change's own Ctrl+X and Ctrl+Z are no part
# of either set. The kept set starts a tenth of a second before the keep (a
# second after the change's first key), so every key of it is typed while
# the change is handed to the writer and written; the script says where in
# the set the recovery file was written. This prints both sets, their ratio
# and each round's ratio. A benchmark run by hand, never under CTest: it
# prints its goal and "MISSED", and fails only with ZQB_BENCH_CHECK=1.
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

# Real time in milliseconds, for the marks: the awk below turns it into the
# X server's clock by the first key typed after a mark.
mark() { echo "# $* $(date +%s%3N)" >>"$log"; }
# Arrow keys from one xdotool, one every 40 ms, for about half a second:
# Down then Up, so the table stays where it is.
type_keys() {
  xdotool key --delay 40 Down Up Down Up Down Up Down Up Down Up Down Up
}
# Sleeps until ms milliseconds after the real time since (milliseconds).
sleep_until() {
  local left=$(($1 + $2 - $(date +%s%3N)))
  [ "$left" -gt 0 ] && sleep "$(printf '%d.%03d' $((left / 1000)) $((left % 1000)))" || true
}
# When the session's recovery file was last written, in real milliseconds.
written() {
  local file
  file=$(find "$work/home/data" -name '*.zqr' 2>/dev/null | head -n1)
  [ -n "$file" ] && echo "# written $(stat -c %.3Y "$file" | tr -d .)" >>"$log" || true
}

for round in $(seq 1 "$rounds"); do
  sleep 3
  mark idle
  type_keys
  sleep 3
  # A change: the entry cut and put back (Ctrl+X, then Ctrl+Z). It is kept a
  # second after its first key; the kept set starts a tenth before that.
  mark change
  changed=$(date +%s%3N)
  xdotool key ctrl+x
  sleep_until "$changed" 200
  xdotool key ctrl+z
  sleep_until "$changed" 900
  mark kept
  type_keys
  sleep 0.5
  written
done
sleep 1
# The changes were kept: this session's recovery file holds them.
kept_files=$(find "$work/home/data" -name '*.zqr' | wc -l)
echo "Recovery files written by the session: $kept_files"
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
program=""

awk -v check="${ZQB_BENCH_CHECK:-0}" -v entries="$((times * 10000))" '
  # Qt::Key_Up and Qt::Key_Down.
  function arrow(code) { return code == 16777235 || code == 16777237 }
  /^# idle/ { set = "idle"; round++; next }
  /^# change/ { set = ""; next }
  /^# kept/ { set = "kept"; markedAt = $3; first = ""; next }
  /^# written/ {
    # The real clock turned into the X server'"'"'s by the first key after the
    # mark (sent a few milliseconds after it).
    if (first != "") {
      writtenAt[round] = $3 - markedAt + first - keptFirst[round]
      keptLast[round] = last
    }
    next
  }
  /^key / && set != "" && arrow($8) {
    n[set]++; v[set, n[set]] = $4 + 0
    rn[set, round]++; rsum[set, round] += $4 + 0
    if (set == "kept") {
      if (first == "") { first = $2; keptFirst[round] = $2 }
      last = $2
    }
  }
  function sortset(s,   i, j, t) {
    for (i = 2; i <= n[s]; i++) for (j = i; j > 1 && v[s, j - 1] > v[s, j]; j--) {
      t = v[s, j]; v[s, j] = v[s, j - 1]; v[s, j - 1] = t
    }
  }
  function at(s, q) { return v[s, int((n[s] - 1) * q) + 1] }
  function mean(s,   i, sum) { for (i = 1; i <= n[s]; i++) sum += v[s, i]; return sum / n[s] }
  END {
    if (n["idle"] == 0 || n["kept"] == 0) { print "no arrow keys were logged"; exit 1 }
    sortset("idle"); sortset("kept")
    printf "Keystroke to paint under X, arrow keys only, %d entries (ms, X stamp to first paint)\n", entries
    printf "  %-34s %5d keys  median %6.1f  90%% %6.1f  max %6.1f  mean %6.2f\n", "idle window", n["idle"], at("idle", 0.5), at("idle", 0.9), v["idle", n["idle"]], mean("idle")
    printf "  %-34s %5d keys  median %6.1f  90%% %6.1f  max %6.1f  mean %6.2f\n", "while a change is kept safe", n["kept"], at("kept", 0.5), at("kept", 0.9), v["kept", n["kept"]], mean("kept")
    # The X stamps count whole milliseconds: a millisecond is added to both
    # sides, so that 1 ms against 2 ms is not read as twice as slow.
    ratio = (mean("kept") + 1) / (mean("idle") + 1)
    worst = (v["kept", n["kept"]] + 1) / (v["idle", n["idle"]] + 1)
    printf "  mean while kept / idle: %.2fx (goal at most 1.2x)%s\n", ratio, (ratio > 1.2) ? "  MISSED" : ""
    printf "  max while kept / idle:  %.2fx\n", worst
    for (r = 1; r <= round; r++) {
      if (rn["idle", r] == 0 || rn["kept", r] == 0) continue
      printf "  round %d: %.2fx", r, (rsum["kept", r] / rn["kept", r] + 1) / (rsum["idle", r] / rn["idle", r] + 1)
      if (r in writtenAt)
        printf ", the recovery file written %d ms after the kept set'"'"'s first key (its last %d ms after)", writtenAt[r], keptLast[r] - keptFirst[r]
      printf "\n"
    }
    if (check == 1 && ratio > 1.2) exit 1
  }' "$log"
