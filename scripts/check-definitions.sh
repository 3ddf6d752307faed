#!/usr/bin/env bash
# Fails when a class, struct or enumeration is defined twice under one name in one namespace
# across the headers of the libraries linked into one program (a one-definition-rule fault:
# two layouts, vtables or type infos under one name).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
dossiers=()
for d in platform foundation engine tables formats database ui app; do [[ -d $d ]] && dossiers+=("$d"); done

find "${dossiers[@]}" -name '*.h' -print0 | sort -z | xargs -0 awk '
FNR == 1 { pile = 0 }
/^namespace [A-Za-z_:][A-Za-z0-9_:]* \{/ { pile++; espace[pile] = $2; next }
/^\}  \/\/ namespace/ { if (pile > 0) pile--; next }
/^(class|struct|enum class) [A-Za-z_][A-Za-z0-9_]*( final)?( : [A-Za-z0-9_]+)? *(:|\{)/ {
  if ($0 ~ /;[ \t]*(\/\/.*)?$/) next  # an opaque declaration, not a definition
  nom = ($1 == "enum") ? $3 : $2
  sub(/[:{].*/, "", nom)
  portee = ""
  for (i = 1; i <= pile; i++) portee = portee espace[i] "::"
  if (portee == "") next  # specialisations in std and the like
  cle = portee nom
  if (cle in vu && vu[cle] != FILENAME) { print cle ": " vu[cle] " and " FILENAME; fautes++ }
  else vu[cle] = FILENAME
}
END { if (fautes) { print fautes " name(s) defined twice"; exit 1 } }'
