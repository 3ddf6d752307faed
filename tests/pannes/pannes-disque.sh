#!/usr/bin/env bash
# A failing disk from outside the program: a preloaded library (PannesPreload.so) makes the n-th
# write, flush or rename in the bases' folder fail, once or from then on, while the program saves a
# school base, saves it under a new name, or copies it over an earlier copy; another process then
# reads every base back. Each must read as before or as after (never empty, mixed or unreadable),
# a failure must be reported, and a step that reports nothing must really be done.
#   tests/pannes/pannes-disque.sh <database_tests> <PannesPreload.so> <work folder>
set -uo pipefail
ESSAIS="$1"
PRELOAD="$2"
TRAVAIL="$3"
rm -rf "$TRAVAIL"
mkdir -p "$TRAVAIL/depart"
DOSSIER="$TRAVAIL/base"
# The sanitizers' runtime must come first; a preloaded library before it is accepted all the same.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

etape() {  # etape <step> [variables...]: runs one step, prints its output lines
  local quoi="$1"
  shift
  env "$@" QL_PANNES_DOSSIER="$DOSSIER" QL_PANNES_ETAPE="$quoi" \
    "$ESSAIS" --gtest_filter=PannesPreload.Etape 2>/dev/null | grep -E '^(RESULTAT|ETAT) '
}

# One case in a folder of its own; its failures go to <folder>.echec.
un_cas() {
  local quoi="$1" cible="$2" operation="$3" rang="$4" persistante="$5" DOSSIER="$6"
  cp -a "$TRAVAIL/depart" "$DOSSIER"
  local resultat etats nom ok=1 base etat
  resultat=$(etape "sauver:$quoi" LD_PRELOAD="$PRELOAD" QL_PANNE_DOSSIER="$DOSSIER" \
             QL_PANNE_OPERATION="$operation" QL_PANNE_RANG="$rang" QL_PANNE_PERSISTANTE="$persistante")
  etats=$(etape "lire:ecole,copie,neuve")
  nom="$quoi, $operation $rang $([[ $persistante == 1 ]] && echo 'and after' || echo once)"
  {
    case "$resultat" in
      "RESULTAT ok"|"RESULTAT signale") ;;
      *) ok=0; echo "FAILED $nom: the program stopped ($resultat)" ;;
    esac
    for base in ecole copie neuve; do
      etat=$(grep "^ETAT $base " <<< "$etats" | cut -d' ' -f3)
      if [[ "$base" == "$cible" ]]; then
        if [[ "$resultat" == "RESULTAT ok" ]]; then
          [[ "$etat" == nouveau ]] || { ok=0; echo "FAILED $nom: reported done but $base is $etat"; }
        else
          case "$base:$etat" in
            *:nouveau|ecole:ancien|copie:ancien|neuve:absent) ;;
            *) ok=0; echo "FAILED $nom: $base is $etat" ;;
          esac
        fi
      else
        # The bases a step does not write stay as they were.
        case "$base:$etat" in
          ecole:ancien|copie:ancien|neuve:absent) ;;
          *) ok=0; echo "FAILED $nom: $base, not written, is $etat" ;;
        esac
      fi
    done
  } > "$DOSSIER.echec"
  ((ok)) && rm -f "$DOSSIER.echec"
  rm -rf "$DOSSIER"
}

# Cases run side by side, each in its own folder.
PARALLELES=$(nproc 2>/dev/null || echo 2)

rm -rf "$DOSSIER" && mkdir -p "$DOSSIER"
etape creer > /dev/null
if [[ ! -f "$DOSSIER/ecole.ver" || ! -f "$DOSSIER/copie.ver" ]]; then
  echo "the starting bases could not be made" >&2
  exit 1
fi
cp -a "$DOSSIER/." "$TRAVAIL/depart/"

echecs=0
cas=0
for quoi in save saveas copy; do
  case "$quoi" in
    save) cible=ecole ;;
    saveas) cible=neuve ;;
    copy) cible=copie ;;
  esac
  # Counted once without failure: the ranks to try.
  rm -rf "$DOSSIER" && cp -a "$TRAVAIL/depart" "$DOSSIER"
  comptes=$(mktemp)
  resultat=$(etape "sauver:$quoi" LD_PRELOAD="$PRELOAD" QL_PANNE_DOSSIER="$DOSSIER" QL_PANNE_COMPTES="$comptes")
  read -r _ nwrite _ nflush _ nrename < "$comptes"
  rm -f "$comptes"
  if [[ "$resultat" != "RESULTAT ok" ]]; then
    echo "FAILED $quoi without any failure: $resultat" >&2
    echecs=$((echecs + 1))
    continue
  fi
  for operation in write flush rename; do
    case "$operation" in
      write) n=$nwrite ;;
      flush) n=$nflush ;;
      rename) n=$nrename ;;
    esac
    # Every rank up to 4, then the middle and the last one: the cost stays bounded however
    # many writes a save takes.
    rangs=$(seq 1 $((n < 4 ? n : 4)))
    ((n > 5)) && rangs="$rangs $(((n + 1) / 2))"
    ((n > 4)) && rangs="$rangs $n"
    for rang in $rangs; do
      for persistante in 0 1; do
        cas=$((cas + 1))
        while (($(jobs -rp | wc -l) >= PARALLELES)); do wait -n || true; done
        un_cas "$quoi" "$cible" "$operation" "$rang" "$persistante" "$TRAVAIL/cas-$cas" &
      done
    done
  done
done
wait
for f in "$TRAVAIL"/cas-*.echec; do
  [[ -f "$f" ]] || continue
  cat "$f" >&2
  echecs=$((echecs + 1))
done
echo "$cas failing-disk cases, $echecs failed"
((echecs == 0))
