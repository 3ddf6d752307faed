// Fuzz target of the school holidays file: the input's first byte chooses the zone and the
// reference day, the rest is written as "vacances.xml" in the target's folder and read as the
// program reads it, then the school year's bounds are asked of what was read.
#include <fstream>
#include <string>

#include "fuzz/Fuzz.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "tables/Demarrage.h"
#include "tables/parameters/UtilitaireKel_VacancesScolaires.h"

namespace fuzz_vacances {

using namespace ql;

namespace {
std::string gFichierVacances;
}  // namespace

int Initialiser(int*, char***) {
  fuzz::Demarrer(&tables::DeclarerUnites);
  UtilitaireKel_VacancesScolaires::DefinirDossierFichierVacances(CheminDepuisSysteme(fuzz::DossierProcessus()));
  gFichierVacances = fuzz::DossierProcessus() + "/vacances.xml";
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  if (taille == 0) return 0;
  std::ofstream(gFichierVacances, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(donnees + 1), static_cast<std::streamsize>(taille - 1));
  // Every zone but the empty one; a day of a school year's start, one of its middle, and one
  // whose limit falls before August (the year before is meant).
  const auto zone = static_cast<TypeZoneDeVacances>(1 + donnees[0] % 13);
  const TDateTime departs[] = {EncodeDate(2025, 9, 1), EncodeDate(2026, 1, 20), EncodeDate(2026, 3, 2)};
  const TDateTime limites[] = {EncodeDate(2026, 8, 30), EncodeDate(2027, 1, 18), EncodeDate(2026, 7, 15)};
  const std::size_t choix = (donnees[0] / 13) % 3;
  try {
    TRecuperateurDatesAnneeScolaireZone lecteur(zone, departs[choix], limites[choix]);
    if (lecteur.LesVacancesScolairesSontDefinies()) {
      lecteur.GetDateDebutAnneeScolaire();
      lecteur.GetDateFinAnneeScolaire();
    }
  } catch (Exception&) {
  }
  return 0;
}

}  // namespace fuzz_vacances

QL_FUZZ_CIBLE(fuzz_vacances)
