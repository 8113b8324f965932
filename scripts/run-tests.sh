#!/usr/bin/env bash
# Runs every suite, keeps going after a failure, and ends with one summary line.
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
OUT=$ROOT/build/test-results
rm -rf "$OUT" && mkdir -p "$OUT"
passed=0 failed=0 broken=()
tiempos=()

add() { passed=$((passed + $1)); failed=$((failed + $2)); }

# "== name" opens a stage; the next one (or the end) closes it with its wall time, so logs show where time goes.
etapa_nombre='' etapa_inicio=0
etapa() {
  local ahora; ahora=$(date +%s)
  if [ -n "$etapa_nombre" ]; then
    echo "-- $etapa_nombre: $((ahora - etapa_inicio)) s"
    tiempos+=("$(printf '%5d s  %s' $((ahora - etapa_inicio)) "$etapa_nombre")")
  fi
  etapa_nombre=${1:-} etapa_inicio=$ahora
  [ -z "$etapa_nombre" ] || echo "== $etapa_nombre"
}

# ctest: counts from its closing line "NN% tests passed, F tests failed out of T".
run_ctest() {
  local name=$1 dir=$2 log=$OUT/$1.log
  etapa "$name"
  (cd "$dir" && ctest --output-on-failure --timeout 300 ${3:-}) 2>&1 | tee "$log"
  local line t f
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
  if [ -z "$line" ]; then broken+=("$name"); return; fi
  f=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  t=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
  add $((t - f)) "$f"
}

# Two at a time: the longest test (every PDF generator against qpdf) takes most of the stage alone.
run_ctest engine build/native "-j 2"

etapa "site (vitest)"
(cd site && npx vitest run --reporter=default --reporter=json --outputFile="$OUT/vitest.json") 2>&1 | tee "$OUT/vitest.log"
if [ -s "$OUT/vitest.json" ]; then
  read -r p f < <(node -e 'const r=require(process.argv[1]);console.log(r.numPassedTests, r.numFailedTests)' "$OUT/vitest.json")
  add "$p" "$f"
  [ "$(node -e 'const r=require(process.argv[1]);console.log(r.numTotalTestSuites>0&&r.testResults.every(t=>t.status!=="failed")?1:0)' "$OUT/vitest.json")" = 1 ] || [ "$f" -gt 0 ] || broken+=(vitest)
else
  broken+=(vitest)
fi

# Two files at a time (each has its own browser, profile, server and folders); every page
# opened waits for its code to run before the test acts on it, which the extra load needs.
# Two lanes take the files from one queue, the longest first, so that no lane is left alone
# with a long file at the end; each file's output is shown whole once it ends, with its wall time.
etapa "end to end (Playwright, Chromium)"
E2E=$OUT/e2e
mkdir -p "$E2E"
# Measured here, longest first; a file not named goes after them, the biggest first.
E2E_LARGOS=(layout teclado accesibilidad rutas cv historial proforma inicio finiquito offline recibo caja almacen)
{
  printf '%s.test.mjs\n' "${E2E_LARGOS[@]}"
  (cd site/e2e && ls -S -- *.test.mjs)
} | awk '!visto[$0]++ && system("test -f site/e2e/" $0) == 0' >"$E2E/cola"
e2e_archivos=()
mapfile -t e2e_archivos <"$E2E/cola"
siguiente() { flock "$E2E/cola.lock" sh -c 'f=$(head -n 1 "$1") && [ -n "$f" ] && sed -i 1d "$1" && echo "$f"' _ "$E2E/cola"; }
carril() {
  local f n t0 t
  while f=$(siguiente); do
    n=${f%.test.mjs} t0=$(date +%s)
    (cd site && node --test --test-reporter=spec --test-reporter-destination=stdout \
       --test-reporter=tap --test-reporter-destination="$E2E/$n.tap" "e2e/$f") >"$E2E/$n.log" 2>&1
    t=$(($(date +%s) - t0))
    printf '%5d s  e2e/%s\n' "$t" "$f" >>"$E2E/tiempos"
    { cat "$E2E/$n.log"; echo "-- e2e/$f: $t s"; } | flock "$E2E/salida.lock" cat
  done
}
{ carril & carril & wait; } 2>&1 | tee "$OUT/e2e.log"
echo "Wall time per browser file:"
sort -rn "$E2E/tiempos" | tee -a "$OUT/e2e.log"
: >"$OUT/e2e.tap"
for f in "${e2e_archivos[@]}"; do
  tap=$E2E/${f%.test.mjs}.tap
  if grep -qE '^# pass ' "$tap" 2>/dev/null; then
    add "$(grep -E '^# pass ' "$tap" | awk '{print $3}')" "$(grep -E '^# fail ' "$tap" | awk '{print $3}')"
    cat "$tap" >>"$OUT/e2e.tap"
  else
    broken+=("e2e/$f")
  fi
done

# A short fuzzing run over every engine export, one test in the totals: FUZZ_SECONDS of one
# core's work, shared by one process per core (up to four) on the one corpus. The sanitizer
# build comes first, on its own: built beside the browser suites at the lowest priority, it
# still slowed them by more than its own time.
obreros=$(nproc); [ "$obreros" -le 4 ] || obreros=4
segundos=$(( (${FUZZ_SECONDS:-20} + obreros - 1) / obreros ))
etapa "engine fuzzing: sanitizer build"
mkdir -p build/fuzz/corpus
if flock build/.fuzz.lock bash -c 'CXX=clang++ cmake -S engine -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRENDOPAK_TESTS=OFF >/dev/null &&
     cmake --build build/fuzz -j "$(nproc)" --target fuzz_registro' >"$OUT/fuzz-build.log" 2>&1 &&
   etapa "engine fuzzing (libFuzzer, $obreros × $segundos s)"; then
  fuzzers=()
  for i in $(seq "$obreros"); do
    build/fuzz/fuzz_registro -max_total_time="$segundos" -timeout=30 -print_final_stats=1 -artifact_prefix=build/fuzz/ \
      build/fuzz/corpus engine/fuzz/semillas >"$OUT/fuzzer-$i.log" 2>&1 &
    fuzzers+=($!)
  done
  fallidos=()
  for i in "${!fuzzers[@]}"; do wait "${fuzzers[$i]}" || fallidos+=("$OUT/fuzzer-$((i + 1)).log"); done
  if [ ${#fallidos[@]} -eq 0 ]; then
    echo "$(cat "$OUT"/fuzzer-*.log | awk '/^stat::number_of_executed_units/ {n += $2} END {print n}') inputs, no failure"
    add 1 0
  else
    tail -40 "${fallidos[@]}"
    echo "fuzzing FAILED (${fallidos[*]})"
    add 0 1
  fi
else
  tail -40 "$OUT/fuzz-build.log"
  echo "fuzzing FAILED: the sanitizer build (build/test-results/fuzz-build.log)"
  add 0 1
fi

# Two window tests at a time: each waits on its own window more than it computes.
run_ctest host build/host "-j 2"

# The Debian package of the host built above: lintian's verdict counts as one test; then it is
# installed with apt, started from its menu entry and removed (host/deb, needs root).
etapa "Debian package (make deb, lintian, apt)"
if make --no-print-directory -o host deb >"$OUT/deb.log" 2>&1; then
  tail -1 "$OUT/deb.log"
  add 1 0
  node --test --test-concurrency=1 --test-reporter=spec --test-reporter-destination=stdout \
    --test-reporter=tap --test-reporter-destination="$OUT/deb.tap" host/deb/ 2>&1 | tee "$OUT/deb-install.log"
  if [ -s "$OUT/deb.tap" ]; then
    add "$(grep -E '^# pass ' "$OUT/deb.tap" | awk '{print $3}')" "$(grep -E '^# fail ' "$OUT/deb.tap" | awk '{print $3}')"
  else
    broken+=(deb-install)
  fi
else
  tail -40 "$OUT/deb.log"
  echo "make deb FAILED (build/test-results/deb.log)"
  add 0 1
fi

etapa
echo "Wall time per stage:"
printf '%s\n' "${tiempos[@]}"

if [ ${#broken[@]} -gt 0 ]; then
  echo "Suites that did not report: ${broken[*]}"
  failed=$((failed + ${#broken[@]}))
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
