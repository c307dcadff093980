#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a short bounded time from its corpus in fuzz/corpus/. Prints the executions per
# target. A finding (crash, sanitizer report, leak, timeout, failed check) fails the run; its input
# is kept in build/fuzz/findings/ and printed in base64.
# FUZZ_SECONDS sets the time per target (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed (scripts/setup.sh installs it); fuzzing skipped"
  exit 0
fi

# Saves are flushed to disk on every write; a folder in memory keeps the runs fast.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

cmake --preset fuzz >/dev/null
targets=()
for src in fuzz/Fuzz*.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build --preset fuzz --target "${targets[@]}"

out=build/fuzz/run
findings=build/fuzz/findings
rm -rf "$out"
mkdir -p "$out" "$findings"
failed=0
for t in "${targets[@]}"; do
  corpus="$out/corpus-$t"
  mkdir -p "$corpus"
  # New inputs go to a scratch corpus; the kept seeds stay as they are.
  if ! ./build/fuzz/"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
      -print_final_stats=1 -artifact_prefix="$findings/$t-" "$corpus" "fuzz/corpus/$t" >"$out/$t.log" 2>&1; then
    failed=1
    echo "fuzz: $t: FINDING"
    tail -n 40 "$out/$t.log"
    for f in "$findings/$t"-*; do
      [ -f "$f" ] || continue
      echo "fuzz: $t: input kept as $f (base64 below)"
      base64 "$f" | head -c 12000 || true
      echo
    done
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$t.log" | tail -n 1)
  echo "fuzz: $t: ${runs:-0} executions in ${seconds} s"
done
if [ "$failed" -ne 0 ]; then
  echo "fuzz: findings in $findings"
  exit 1
fi
echo "fuzz: no findings"
