#!/usr/bin/env bash
# Fails when a source includes a folder above its own (the folder table of docs/ARCHITECTURE.md).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
dossiers=()
for d in platform foundation engine tables formats app; do [[ -d $d ]] && dossiers+=("$d"); done

grep -rHE --include='*.h' --include='*.cpp' '^#include "' "${dossiers[@]}" | awk '
BEGIN {
  # Rank of each folder, lowest first; a folder includes its own and lower ranks only (two
  # folders of one rank do not include each other). A library start-up unit at the top of its
  # library (e.g. foundation/Demarrage.cpp) sits above all of its library.
  n = split("platform/rtl:0 platform/xml:1 platform/zip:1 platform:2 " \
            "foundation/core:3 foundation/serialization:4 foundation/values:5 " \
            "foundation/containers:6 foundation/stores:7 foundation:8 " \
            "engine/tables:9 engine/journal:10 engine/base:11 engine/formats:12 engine:13 " \
            "tables:14 formats:15 app:16", t, " ")
  for (i = 1; i <= n; i++) { split(t[i], kv, ":"); rang[kv[1]] = kv[2] + 0 }
}
function dossier(p,   a, k) {
  k = split(p, a, "/")
  if (k >= 3 && ((a[1] "/" a[2]) in rang)) return a[1] "/" a[2]
  return a[1]
}
{
  fichier = $0; sub(/:.*/, "", fichier)
  cible = $0; sub(/^[^"]*"/, "", cible); sub(/".*/, "", cible)
  de = dossier(fichier); vers = dossier(cible)
  if (!(vers in rang) || de == vers) next
  if (!(de in rang)) { print fichier ": folder " de " is missing from the table"; fautes++; next }
  if (rang[vers] >= rang[de]) { print fichier ": " de " may not include " cible; fautes++ }
}
END {
  if (fautes) { print fautes " include(s) against the folder order"; exit 1 }
  print "folder order respected"
}'
