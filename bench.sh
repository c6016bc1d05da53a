#!/usr/bin/env bash
# Installs what is missing, builds the benchmark programs of bench/ in Release (build-bench/),
# runs them and prints one table of every measure beside its target:
#
#   simulation   microseconds per headless game frame while the built-in player plays (and the
#                fastest of five passes over the same frames), beside an empty engine frame holding
#                as many objects; instructions per frame (callgrind)
#   allocations  heap allocations per steady frame of a run
#   drawing      milliseconds per frame at 1280 x 720 under xvfb-run, draw calls, clear and swap
#   phone page   the browser build played for 60 s on an emulated 390 x 844 x 3 phone in Chromium:
#                the share of frames within a refresh and the worst, beside a full-screen quad
#                in the same page (web/test/frames.test.mjs); what a first visit downloads, as
#                files and gzip- and brotli-compressed (./web.sh's figures)
#   start-up     process start to the first frame and to the title screen (under xvfb-run)
#   memory       peak resident memory of a ten-minute headless bot run
#   board        re-plays of a five-minute session per second on one core; the latency (median,
#                p99) of board reads and of submissions with 200 clients on 127.0.0.1 for 30 s,
#                on SQLite and on PostgreSQL (a throwaway server, tools/with-postgres.sh)
#   endurance    the soak test over one hour of game time (./test.sh runs five minutes)
#   difficulty   survival of the built-in player with a 0.25 s reaction time over 20 seeds, and
#                how soon a runner that is never steered dies
#   economy      coins per minute of the same player's play (runs, missions, daily streaks) and
#                the hours it takes to afford the dearest character
#
# Wall-clock numbers depend on what else the machine runs: the table starts with its load. The
# results stay in build-bench/bench-results/. Exits non-zero when a program fails to run; a missed
# target is shown in the table, not in the exit code.
set -euo pipefail
cd "$(dirname "$0")"

if [[ $# -gt 0 ]]; then
  echo "usage: $0" >&2
  exit 2
fi

tools/install-deps.sh build test window bench board web browser
tools/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DTR_BUILD_TESTS=ON -DTR_BUILD_BENCH=ON \
  -DTR_SANITIZE=OFF

bin=build-bench/bench
results=build-bench/bench-results
rm -rf "$results"
mkdir -p "$results"
failed=0
display=(xvfb-run -a -s "-screen 0 1280x720x24")
export ALSOFT_DRIVERS=null

{
  echo "machine $(nproc) CPUs, $(free -m | awk '/^Mem:/ {print $2}') MB memory"
  echo "load_average_at_start $(cut -d' ' -f1-3 /proc/loadavg)"
} >"$results/machine.txt"

run() {
  local name=$1
  shift
  echo "=== bench.sh: $name" >&2
  if ! "$@"; then
    echo "bench.sh: $name failed" >&2
    failed=1
  fi
}

json() { echo "--benchmark_out=$results/$1.json" --benchmark_out_format=json; }

# shellcheck disable=SC2046  # json prints two words on purpose
run simulation "$bin/tr_simulation_bench" $(json simulation)

# Instructions per measured frame: callgrind counts them the same on a busy machine.
instructions_per_frame() {
  local filter=$1 out
  out=$(mktemp)
  valgrind --tool=callgrind --collect-atstart=no "--toggle-collect=*$2*" \
    --callgrind-out-file="$out" "$bin/tr_simulation_bench" --benchmark_filter="$filter" \
    >/dev/null 2>&1
  awk '/^(summary|totals):/ {print int($2 / 7200); exit}' "$out"
  rm -f "$out"
}
if command -v valgrind >/dev/null; then
  echo "=== bench.sh: callgrind" >&2
  {
    echo "game $(instructions_per_frame BM_GameFrame measuredStep)"
    echo "empty $(instructions_per_frame BM_EmptyFrame measuredEmptyStep)"
  } >"$results/callgrind.txt"
fi

if [[ -x "$bin/tr_draw_bench" ]]; then
  # shellcheck disable=SC2046
  run drawing "${display[@]}" "$bin/tr_draw_bench" $(json draw)
  # shellcheck disable=SC2046
  run start-up "${display[@]}" "$bin/tr_startup_bench" $(json startup)
fi

# The page's download, then the page on an emulated phone: a minute of the built-in player's
# play, then the quad.
phone_page() {
  ./web.sh >"$results/web-build.log" 2>&1 &&
    awk '$1 == "download" { print "bytes " $2; print "gzip " $3; print "brotli " $4 }' \
      "$results/web-build.log" >"$results/page_size.txt" &&
    npm ci --prefix web/test --no-audit --no-fund >/dev/null &&
    TR_FRAMES_SECONDS=60 TR_FRAMES_OUT="$results/phone_frames.txt" \
      node --test web/test/frames.test.mjs >"$results/phone_frames.log" 2>&1
}
run "phone page" phone_page

# shellcheck disable=SC2046
run memory "$bin/tr_memory_bench" $(json memory)

# The board: re-plays per core, then 200 clients for 30 s on SQLite and on a throwaway
# PostgreSQL server.
# shellcheck disable=SC2046
run replay "$bin/tr_replay_bench" $(json replay)
run board-sqlite "$bin/tr_board_load" --db "sqlite:$results/board-load.db" \
  --out "$results/board_sqlite.txt"
rm -f "$results"/board-load.db*
# shellcheck disable=SC2016  # expanded by the inner shell, where TR_POSTGRES is set
run board-postgresql tools/with-postgres.sh \
  bash -c '"$0" --db "$TR_POSTGRES&dbname=postgres" --out "$1"' \
  "$bin/tr_board_load" "$results/board_postgresql.txt"

echo "=== bench.sh: endurance (1 h of game time)" >&2
soak_started=$SECONDS
if TR_SOAK_SECONDS=3600 build-bench/tests/soak_tests >"$results/soak.log" 2>&1; then
  verdict="passed in $((SECONDS - soak_started)) s"
else
  verdict="FAILED (see $results/soak.log)"
  failed=1
fi
{
  echo "result $verdict"
  grep '^soak:' "$results/soak.log" || true
} >"$results/soak.txt"

# Difficulty: time from Play to the first death of the built-in player with a person's reaction
# time (0.25 s), over 20 seeds of at most 15 minutes, and of a runner that is never steered.
echo "=== bench.sh: difficulty (20 runs of the reaction-limited player)" >&2
first_death() {  # TRACE: seconds from the first frame with a runner to the first death, or none
  awk 'match($0, /"t":[0-9.]+/) { t = substr($0, RSTART + 4, RLENGTH - 4) }
       !start && /"runner":\{/ { start = t }
       start && /"life":(0|-)/ { printf "%.1f\n", t - start; exit }' "$1"
}
{
  for seed in $(seq 1 20); do
    trace=$(mktemp)
    build-bench/tilerunner --headless --bot --bot-reaction 0.25 --seconds 900 --seed "$seed" \
      --trace "$trace" >/dev/null
    echo "reaction_run $(first_death "$trace" || true)"
    rm -f "$trace"
  done
  trace=$(mktemp)
  printf '200 click PrivacyContinueButton\n230 click PlayButton\n' >"$trace.txt"
  build-bench/tilerunner --headless --seconds 60 --input "$trace.txt" --trace "$trace" >/dev/null
  echo "unsteered $(first_death "$trace" || true)"
  rm -f "$trace" "$trace.txt"
} >"$results/difficulty.txt"

# Economy: a player who plays half an hour a day for six days, each day the daily run first
# (4 minutes of its road) and then free runs, with the reaction-limited player, who ends a run by
# dying or gives it up after 3 minutes (and at the end of each session, so that its coins are
# banked). Each session prints the stored coins after it, the coins collected in runs, the coins
# missions and streaks paid and the coins revivals cost; the table sets the coins gained per
# minute against the dearest character's price.
echo "=== bench.sh: economy (6 days of 30 minutes of reaction-limited play)" >&2
economy_session() {  # DIR SECONDS SEED ARGS...: "session SECONDS STORED RUN_COINS REWARDS SPENT"
  local dir=$1 seconds=$2 seed=$3
  shift 3
  awk -v end=$((seconds * 60 - 120)) 'BEGIN {
      for (f = 10800; f < end; f += 10800) print f " click PauseButton\n" f + 2 " click GiveUpButton"
      print end " click PauseButton\n" end + 2 " click GiveUpButton" }' >"$dir/give-up.txt"
  local coins rewards spent stored
  coins=$(build-bench/tilerunner --headless --bot --bot-reaction 0.25 --seconds "$seconds" \
    --seed "$seed" --prefs "$dir/prefs.json" --input "$dir/give-up.txt" \
    --trace "$dir/trace.jsonl" "$@" | sed -n 's/^Summary: .*, coins \([0-9]*\),.*/\1/p')
  rewards=$(grep -o '"log":"\(Mission\|Daily\) [^"]*, +[0-9]*"' "$dir/trace.jsonl" |
    awk '{ sub(/.*\+/, ""); s += $0 } END { print s + 0 }' || true)
  spent=$(grep -o '"log":"ChangeCoin-[0-9]*"' "$dir/trace.jsonl" |
    awk '{ gsub(/[^0-9]/, ""); s += $0 } END { print s + 0 }' || true)
  stored=$(grep -o '"Coin": *[0-9]*' "$dir/prefs.json" | grep -o '[0-9]*$' || echo 0)
  echo "session $seconds $stored $coins $rewards $spent"
}
{
  economy_dir=$(mktemp -d)
  for day in 1 2 3 4 5 6; do
    date=2026-03-0$day
    economy_session "$economy_dir" 240 "$day" --today "$date" --daily "$date"
    economy_session "$economy_dir" 1560 "$day" --today "$date"
  done
  rm -rf "$economy_dir"
  grep -o '"price": [0-9]*' data/scenes/front.json | grep -o '[0-9]*' | sort -n | tail -1 |
    sed 's/^/dearest /'
} >"$results/economy.txt"

echo "load_average_at_end $(cut -d' ' -f1-3 /proc/loadavg)" >>"$results/machine.txt"
echo
"$bin/tr_bench_table" "$results"
exit "$failed"
