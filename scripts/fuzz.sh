#!/usr/bin/env bash
# Runs each libFuzzer target of a fuzz build (`make fuzz`) for a number of seconds and says per
# target how many inputs it ran and the coverage it reached. The corpus in tests/fuzz/corpus
# is read, never written: what a run finds goes to <build>/corpus/<target>, and an input that
# breaks a property to <build>/findings/<target>/ (keep it in the target's corpus once the
# program is fixed).
#
#   scripts/fuzz.sh <fuzz build> <seconds>
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:?fuzz build folder}
seconds=${2:-60}

summary=()
failed=0
for program in "$build"/tests/fuzz/fuzz_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  target=${program##*/fuzz_}
  mkdir -p "$build/corpus/$target" "$build/findings/$target"
  log="$build/fuzz-$target.log"
  echo "== fuzz_$target: $seconds s (log: $log)"
  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
    "$program" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$target/" \
      "$build/corpus/$target" "tests/fuzz/corpus/$target" >"$log" 2>&1
  status=$?
  # The last status line: "#<runs> DONE cov: <edges> ft: <features> corp: <inputs>/<size> ...".
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  runs=$(sed -nE 's/^#([0-9]+).*/\1/p' <<<"$last")
  cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")
  ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$last")
  corp=$(sed -nE 's/.* corp: ([0-9]+).*/\1/p' <<<"$last")
  if [ "$status" -eq 0 ]; then
    verdict="no finding"
  else
    verdict="FINDING (exit $status): $(ls "$build/findings/$target" | head -n 3 | tr '\n' ' ')"
    grep -E 'property broken|ERROR: AddressSanitizer|runtime error|ERROR: libFuzzer' "$log" | head -n 3
    failed=1
  fi
  line="fuzz_$target: ${runs:-0} runs, coverage ${cov:-?} edges, ${ft:-?} features, corpus ${corp:-?} inputs: $verdict"
  echo "$line"
  summary+=("$line")
done
[ ${#summary[@]} -gt 0 ] || { echo "fuzz.sh: no fuzz targets in $build/tests/fuzz" >&2; exit 2; }
echo "== fuzzing for $seconds s a target:"
printf '%s\n' "${summary[@]}"
exit $failed
