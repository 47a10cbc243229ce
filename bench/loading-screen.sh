#!/usr/bin/env bash
# The game's start-up against the local game server, headless and paced to real time, with
# --stats: the frames of the loading screen over 16.7 ms after its first frame (the first frame
# that draws anything), and the summary.
#
#   bench/loading-screen.sh [SECONDS] [RUNS]
#
# SECONDS of game time per run (default 5: the loading and the hand-over to home), RUNS runs
# (default 3), each from an empty data folder. Uses the dev build (cmake --build --preset dev).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
runs=${2:-3}
work=$(mktemp -d)
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
build/dev/tools/devserver/devserver --port 0 --fixtures tests/fixtures/server/default \
  > "$work/server.out" 2> "$work/server.err" &
server_pid=$!
for _ in $(seq 100); do [ -s "$work/server.out" ] && break; sleep 0.1; done
port=$(sed -n 's/.*"http": \([0-9]*\).*/\1/p' "$work/server.out")

for ((run = 1; run <= runs; run++)); do
  rm -rf "$work/data"
  build/dev/app/thanecraft --headless --server "http://127.0.0.1:$port/" --data-dir "$work/data" \
    --seconds "$seconds" --stats "$work/stats.jsonl" > /dev/null 2> "$work/game.err"
  python3 - "$work/stats.jsonl" "$run" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
frames = [l for l in lines if "frame" in l]
summary = lines[-1]["summary"]
first = next((f["frame"] for f in frames if f["draw_calls"] > 0), None)
late = [f for f in frames if first and f["frame"] > first and f["frame_ms"] > 16.7]
print(f"run {sys.argv[2]}: first drawn frame {first} ({frames[first - 1]['frame_ms']:.1f} ms); "
      f"after it {len(late)} frames over 16.7 ms; median {summary['frame_ms']['median']:.2f} ms, "
      f"p99 {summary['frame_ms']['p99']:.2f} ms, worst after the first drawn "
      f"{max([f['frame_ms'] for f in frames if first and f['frame'] > first] or [0]):.1f} ms")
for f in late:
    print(f"  frame {f['frame']}: {f['frame_ms']:.1f} ms (update {f['update_ms']:.1f}, draw {f['draw_ms']:.1f}, "
          f"present {f['present_ms']:.1f}, textures made {f['textures_made']})")
PY
done
