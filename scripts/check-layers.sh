#!/usr/bin/env bash
# Fails when a source includes a folder it may not (the folder table of docs/ARCHITECTURE.md).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
dossiers=()
for d in platform foundation engine tables formats database queries business services ui app print screens tools; do [[ -d $d ]] && dossiers+=("$d"); done

grep -rHE --include='*.h' --include='*.cpp' '^#include "' "${dossiers[@]}" | awk '
BEGIN {
  # What each folder may include besides itself: folders, or "x/" for every folder under x.
  # A library start-up unit at the top of its library (e.g. foundation/Demarrage.cpp) is in the
  # folder named after the library, which may include all of its library.
  permis["platform/rtl"] = ""
  permis["platform/xml"] = "platform/rtl"
  permis["platform/zip"] = "platform/rtl"
  permis["platform/crypto"] = "platform/rtl"
  permis["platform"] = "platform/"
  permis["foundation/core"] = "platform/"
  permis["foundation/serialization"] = "platform/ foundation/core"
  permis["foundation/values"] = "platform/ foundation/core foundation/serialization"
  permis["foundation/containers"] = permis["foundation/values"] " foundation/values"
  permis["foundation/stores"] = "platform/ foundation/"
  permis["foundation"] = "platform/ foundation/"
  permis["engine/tables"] = "platform/ foundation/"
  permis["engine/journal"] = "platform/ foundation/ engine/tables"
  permis["engine/base"] = permis["engine/journal"] " engine/journal"
  permis["engine/versions"] = "platform/ foundation/ engine/"
  permis["engine"] = "platform/ foundation/ engine/"
  # The school tables by kind, each room over the ones before it: the toolkit, the record types
  # and enumerations, the parameter sets, the tables, the queries over tables.
  permis["tables/toolkit"] = "platform/ foundation/ engine/"
  permis["tables/types"] = permis["tables/toolkit"] " tables/toolkit"
  permis["tables/parameters"] = permis["tables/types"] " tables/types"
  permis["tables/tables"] = permis["tables/parameters"] " tables/parameters"
  permis["tables/display"] = permis["tables/tables"] " tables/tables"
  permis["tables"] = "platform/ foundation/ engine/ tables/"
  # The school base: the parameter sets, then their persistent blocks and the base object, then
  # the write services over all of them.
  permis["database/parameters"] = "platform/ foundation/ engine/ tables/"
  permis["database/blocks"] = permis["database/parameters"] " database/parameters"
  permis["database/base"] = permis["database/parameters"] " database/parameters"
  permis["database/services"] = permis["database/parameters"] " database/parameters database/blocks database/base"
  permis["database"] = "platform/ foundation/ engine/ tables/ database/"
  # The libraries of the road of one grade, each in rooms by kind over the ones before it.
  permis["formats/toolkit"] = "platform/ foundation/ engine/ tables/ database/"
  permis["formats/tables"] = permis["formats/toolkit"] " formats/toolkit"
  permis["formats"] = "platform/ foundation/ engine/ tables/ database/ formats/"
  permis["queries/toolkit"] = permis["formats"]
  permis["queries/data"] = permis["queries/toolkit"] " queries/toolkit"
  permis["queries/texts"] = permis["queries/data"] " queries/data"
  permis["queries"] = permis["formats"] " queries/"
  permis["business/toolkit"] = permis["queries"]
  permis["business/rules"] = permis["business/toolkit"] " business/toolkit"
  permis["business/wrappers"] = permis["business/rules"] " business/rules"
  permis["business/objects"] = permis["business/wrappers"] " business/wrappers"
  permis["business/display"] = permis["business/objects"] " business/objects"
  permis["business"] = permis["queries"] " business/"
  permis["services/toolkit"] = permis["business"]
  permis["services/impl"] = permis["services/toolkit"] " services/toolkit"
  permis["services/rules"] = permis["services/impl"] " services/impl"
  permis["services"] = permis["business"] " services/"
  # The class layer over Qt needs only the run-time library and the foundation (the extension
  # registry reaches the application frame); its start-up unit declares the libraries it links.
  permis["ui"] = "platform/ foundation/"
  permis["app"] = "platform/ foundation/ engine/ tables/ formats/ database/ queries/ business/ services/ ui/"
  permis["print"] = permis["app"] " app/"
  permis["screens"] = permis["print"] " print/"
  # Developer tools stand alone (Qt only).
  permis["tools"] = ""
}
function dossier(p,   a, k) {
  k = split(p, a, "/")
  if (k >= 3 && ((a[1] "/" a[2]) in permis)) return a[1] "/" a[2]
  return a[1]
}
function permise(de, cible,   liste, n, i) {
  n = split(permis[de], liste, " ")
  for (i = 1; i <= n; i++) {
    if (liste[i] ~ /\/$/) { if (index(cible, liste[i]) == 1) return 1 }
    else if (index(cible, liste[i] "/") == 1) return 1
  }
  return 0
}
{
  fichier = $0; sub(/:.*/, "", fichier)
  cible = $0; sub(/^[^"]*"/, "", cible); sub(/".*/, "", cible)
  # The program itself (app/main.cpp) links every library and declares the units of the top one.
  if (fichier == "app/main.cpp") next
  de = dossier(fichier); vers = dossier(cible)
  if (!(vers in permis) || de == vers) next
  if (!(de in permis)) { print fichier ": folder " de " is missing from the table"; fautes++; next }
  if (!permise(de, cible)) { print fichier ": " de " may not include " cible; fautes++ }
}
END {
  if (fautes) { print fautes " include(s) against the folder table"; exit 1 }
  print "folder table respected"
}'
