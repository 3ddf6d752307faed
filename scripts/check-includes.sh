#!/usr/bin/env bash
# Compiles each .cpp and .h changed since a git ref on its own (-fsyntax-only), with the flags the
# build gives its library, to find the includes a unit lacks and that its unity batch supplies.
#   scripts/check-includes.sh [--sans-pch] [--tous] [ref]
# ref: what the changes are counted from (default main; the branch's fork point with it, plus
# uncommitted and untracked files); --tous checks every tracked file instead. --sans-pch also
# leaves out the precompiled header, so the standard headers a unit uses must be its own includes. $QL_BUILD_DIR: the configured build
# folder whose compile_commands.json gives the flags (default build/test); $QL_JOBS: parallel
# compilations (default 2). CI runs it on what changed since .ci/verifie-depuis.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

PCH=1
REF=main
TOUS=0
for a in "$@"; do
  case "$a" in
    --sans-pch) PCH=0 ;;
    --tous) TOUS=1 ;;
    -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option: $a" >&2; exit 2 ;;
    *) REF="$a" ;;
  esac
done
BUILD="${QL_BUILD_DIR:-$ROOT/build/test}"
[[ "$BUILD" = /* ]] || BUILD="$ROOT/$BUILD"
BASE="$(cd "$ROOT" && git merge-base "$REF" HEAD)" || { echo "unknown ref: $REF" >&2; exit 2; }
if [[ ! -f "$BUILD/compile_commands.json" ]]; then
  echo "no $BUILD/compile_commands.json: configure the build first (scripts/build.sh $BUILD Test)" >&2
  exit 2
fi

if ((TOUS)); then
  mapfile -t FICHIERS < <(git ls-files -- '*.cpp' '*.h' | sort -u)
else
  mapfile -t FICHIERS < <({
    git diff --name-only --diff-filter=d "$BASE" -- '*.cpp' '*.h'
    git ls-files --others --exclude-standard -- '*.cpp' '*.h'
  } | sort -u)
fi
if ((${#FICHIERS[@]} == 0)); then
  echo "nothing changed since $REF"
  exit 0
fi

TRAVAIL="$(mktemp -d "${TMPDIR:-/tmp}/check-includes.XXXXXX")"
trap 'rm -rf "$TRAVAIL"' EXIT

# One command per file: its own entry; for a .cpp, the unity batch that includes it; for a .h,
# the unit of the same name, else a unit of its folder, else of a folder above. The command
# becomes a syntax check of that file alone (a header through a one-line unit including it).
python3 - "$ROOT" "$BUILD" "$PCH" "$TRAVAIL" "${FICHIERS[@]}" <<'EOF'
import json, os, re, shlex, sys

root, build, pch, travail = sys.argv[1], sys.argv[2], sys.argv[3] == "1", sys.argv[4]
fichiers = sys.argv[5:]
entrees = json.load(open(os.path.join(build, "compile_commands.json")))

def arguments(e):
    return e["arguments"] if "arguments" in e else shlex.split(e["command"])

# Every unit's command: listed itself, or through the batch whose text includes it.
commande = {}
inclusion = re.compile(r'#include\s+"([^"]+\.(?:cpp|cxx|cc))"')
for e in entrees:
    source = os.path.normpath(os.path.join(e["directory"], e["file"]))
    commande.setdefault(source, e)
    if "/Unity/" in source or source.endswith(".cxx"):
        try:
            texte = open(source, encoding="utf-8", errors="replace").read()
        except OSError:
            continue
        for inclus in inclusion.findall(texte):
            commande.setdefault(os.path.normpath(os.path.join(os.path.dirname(source), inclus)), e)

def entree_pour(chemin):
    if chemin in commande:
        return commande[chemin]
    if not chemin.endswith(".h"):
        return None
    pair = chemin[:-2] + ".cpp"
    if pair in commande:
        return commande[pair]
    dossier = os.path.dirname(chemin)
    while dossier.startswith(root) and dossier != root:
        voisins = sorted(c for c in commande if os.path.dirname(c) == dossier and c.endswith(".cpp"))
        if voisins:
            return commande[voisins[0]]
        dossier = os.path.dirname(dossier)
    return None

def verification(e, chemin, unite):
    args = arguments(e)
    sortie, i = [args[0]], 1
    while i < len(args):
        a = args[i]
        if a in ("-o", "-MF", "-MT", "-MQ"):
            i += 2
            continue
        if a in ("-c", "-MD", "-MMD") or a == e["file"] or os.path.normpath(os.path.join(e["directory"], a)) == os.path.normpath(os.path.join(e["directory"], e["file"])):
            i += 1
            continue
        if not pch and a == "-include" and i + 1 < len(args) and "cmake_pch" in args[i + 1]:
            i += 2
            continue
        if not pch and a == "-Winvalid-pch":
            i += 1
            continue
        sortie.append(a)
        i += 1
    return sortie + ["-fsyntax-only", "-x", "c++", unite]

with open(os.path.join(travail, "liste"), "w") as liste:
    for n, relatif in enumerate(fichiers):
        chemin = os.path.join(root, relatif)
        e = entree_pour(chemin)
        if e is None:
            liste.write("%d\t%s\t-\t-\n" % (n, relatif))
            continue
        unite = chemin
        if chemin.endswith(".h"):
            unite = os.path.join(travail, "%d.cpp" % n)
            with open(unite, "w") as u:
                u.write('#include "%s"\n' % chemin)
        with open(os.path.join(travail, "%d.cmd" % n), "w") as c:
            c.write(" ".join(shlex.quote(a) for a in verification(e, chemin, unite)))
        liste.write("%d\t%s\t%s\t+\n" % (n, relatif, e["directory"]))
EOF

verifier() {
  local n="$1" relatif="$2" dossier="$3" travail="$4"
  if (cd "$dossier" && eval "$(cat "$travail/$n.cmd")") >"$travail/$n.out" 2>&1; then
    echo "ok      $relatif"
  else
    echo "FAILED  $relatif"
    echo "$relatif" >>"$travail/echecs"
  fi
}
export -f verifier

SANS=0
while IFS=$'\t' read -r n relatif dossier etat; do
  if [[ "$etat" == "-" ]]; then
    echo "skipped $relatif (no compile command: not part of this build)" >&2
    SANS=$((SANS + 1))
  else
    printf '%s\0%s\0%s\0%s\0' "$n" "$relatif" "$dossier" "$TRAVAIL" >>"$TRAVAIL/taches"
  fi
done <"$TRAVAIL/liste"
touch "$TRAVAIL/taches"
xargs -0 -r -n 4 -P "${QL_JOBS:-2}" bash -c 'verifier "$@"' _ <"$TRAVAIL/taches"

ECHECS=0
if [[ -f "$TRAVAIL/echecs" ]]; then
  while IFS=$'\t' read -r n relatif dossier etat; do
    if grep -qxF "$relatif" "$TRAVAIL/echecs"; then
      echo
      echo "==== $relatif"
      cat "$TRAVAIL/$n.out"
      ECHECS=$((ECHECS + 1))
    fi
  done <"$TRAVAIL/liste"
fi
TOTAL=$(grep -c . "$TRAVAIL/liste")
echo
echo "$((TOTAL - SANS)) files checked alone since $REF ($(git rev-parse --short "$BASE")), $ECHECS failed, $SANS skipped"
((ECHECS == 0))
