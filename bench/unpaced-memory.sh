#!/usr/bin/env bash
# Resident memory of a headless, unpaced run of the game, sampled once a second: it should stay
# flat (within 10 % after the first seconds) however long the run.
#
#   bench/unpaced-memory.sh [SECONDS] [thanecraft options...]
#
# SECONDS of wall time (default 60). Without --demo the game runs against the local game server
# (started here with the default fixtures). Uses the dev build (cmake --build --preset dev).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
game=build/dev/app/thanecraft
server=build/dev/tools/devserver/devserver
work=$(mktemp -d)
server_pid=""
game_pid=""
cleanup() {
  for p in $game_pid $server_pid; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

args=("$@")
if [[ " ${args[*]-} " != *" --demo "* ]]; then
  "$server" --port 0 --fixtures tests/fixtures/server/default > "$work/server.out" 2> "$work/server.err" &
  server_pid=$!
  for _ in $(seq 100); do [ -s "$work/server.out" ] && break; sleep 0.1; done
  port=$(sed -n 's/.*"http": \([0-9]*\).*/\1/p' "$work/server.out")
  args+=(--server "http://127.0.0.1:$port/")
fi

# Game time far beyond the wall time: the run is stopped from here.
"$game" --headless --unpaced --seconds 1000000 --data-dir "$work/data" "${args[@]}" > "$work/game.out" 2>&1 &
game_pid=$!
samples=()
for ((s = 1; s <= seconds; s++)); do
  sleep 1
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$game_pid/status" 2>/dev/null || true)
  [ -n "$rss" ] || { echo "the game stopped after $s s:" >&2; cat "$work/game.out" >&2; exit 1; }
  samples+=("$rss")
  printf '%3d s  %7d KiB\n' "$s" "$rss"
done
start=$(date +%s.%N)
kill -TERM "$game_pid"
wait "$game_pid" 2>/dev/null || true
exit_s=$(echo "$(date +%s.%N) - $start" | bc)
game_pid=""

# Flat: the last sample against the one at 10 s (or the first, for short runs).
base_index=$((${#samples[@]} > 10 ? 9 : 0))
base=${samples[$base_index]}
last=${samples[-1]}
peak=$(printf '%s\n' "${samples[@]}" | sort -n | tail -1)
growth=$(echo "scale=1; ($last - $base) * 100 / $base" | bc)
echo "resident: $((base / 1024)) MiB at $((base_index + 1)) s, $((last / 1024)) MiB at $seconds s" \
  "(${growth} %), peak $((peak / 1024)) MiB; exit took ${exit_s} s"
