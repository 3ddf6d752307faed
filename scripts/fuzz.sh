#!/usr/bin/env bash
# Builds the fuzz targets of the file readers (clang, libFuzzer, ASan+UBSan) into build-fuzz/,
# writes their seeds with the program's writers, then runs every target for the given time.
#   scripts/fuzz.sh [seconds per target (default 60)] [target...]   (default: every target)
# At most $QL_FUZZ_CORES targets run at once (default 2), niced, each for the whole time. Each keeps
# its new inputs in build-fuzz/corpus/<target> and its findings (crash-, leak-, timeout-, oom-
# files) in build-fuzz/trouvailles/<target>/, and ends with one summary line: executions, edges,
# findings. The exit status is 1 when any target found something or did not run.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QL_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
DUREE="${1:-60}"
shift || true
CIBLES=("$@")
if ((${#CIBLES[@]} == 0)); then
  CIBLES=(netdatabase commandes reconnaissance multifichier professeur parametres blocs_anciens
          dbase xml zip texte vacances parametres_utilisateur rtf preferences formats langue ressources base_ecole)
fi
COEURS="${QL_FUZZ_CORES:-2}"
QL_FUZZ_DEPS=1 "$ROOT/scripts/install-deps.sh"

if [[ ! -f "$BUILD/build.ninja" ]]; then
  # Unity batches, -O1 and line tables only: far cheaper to build than RelWithDebInfo's defaults,
  # and findings still get their stacks with file and line.
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DQL_FUZZ=ON -DQL_BUILD_TESTS=OFF -DQL_BUILD_BENCH=OFF \
        -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQL_UNITY=ON \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG"
fi
cmake --build "$BUILD" --parallel "${QL_JOBS:-$COEURS}" --target graines \
      $(for c in "${CIBLES[@]}"; do echo "--target fuzz_$c"; done)

# The seeds are written again by the program's writers, beside those kept in fuzz/corpus: a
# change of a format reaches the targets at once.
"$BUILD/fuzz/graines" "$BUILD/graines"

# $COEURS targets at a time: a new one starts when one ends.
for c in "${CIBLES[@]}"; do
  while (($(jobs -rp | wc -l) >= COEURS)); do wait -n || true; done
  mkdir -p "$BUILD/corpus/$c" "$BUILD/trouvailles/$c" "$BUILD/graines/$c" "$ROOT/fuzz/corpus/$c"
  dict=()
  [[ -f "$ROOT/fuzz/dict/$c.dict" ]] && dict=(-dict="$ROOT/fuzz/dict/$c.dict")
  nice -n 19 "$BUILD/fuzz/fuzz_$c" "${dict[@]}" -max_total_time="$DUREE" \
      -max_len=65536 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$BUILD/trouvailles/$c/" "$BUILD/corpus/$c" "$ROOT/fuzz/corpus/$c" "$BUILD/graines/$c" \
      > "$BUILD/trouvailles/$c.log" 2>&1 &
done
wait || true

statut=0
printf '%-24s %14s %8s %9s\n' cible executions aretes trouvailles
for c in "${CIBLES[@]}"; do
  log="$BUILD/trouvailles/$c.log"
  executions=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  aretes=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  trouvailles=$(find "$BUILD/trouvailles/$c" -type f | wc -l)
  ((trouvailles > 0)) && statut=1
  # A target that did not run (a dictionary it cannot parse, a start-up failure) fails too.
  [[ -z "$executions" ]] && { statut=1; tail -n 3 "$log" >&2; }
  printf '%-24s %14s %8s %9s\n' "$c" "${executions:-?}" "${aretes:-?}" "$trouvailles"
done
exit "$statut"
