#include "business/rules/VerJoursOuvres.h"

#include <cmath>

#include "database/base/BaseXiVer.h"
#include "queries/data/Requetes_Places.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/tables/TableKel_JourFerie.h"

namespace ql::VerJoursOuvres {

namespace {
bool HorsAnnee(const TBaseXiVer& ABase, TDateTime ADate) {
  const double d = std::trunc(ADate.Valeur);
  return d < std::trunc(ABase.ParametresAnnee->PremiereDate().Valeur) ||
         d > std::trunc(ABase.ParametresAnnee->DerniereDate().Valeur);
}
}  // namespace

Byte GenreDuJour(TDateTime ADate) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base || !base->ParametresAnnee || HorsAnnee(*base, ADate)) return 3;
  if (base->XiJourFerie && base->XiJourFerie->EstFerie(ADate)) return 1;
  return base->ParametresGrille && base->ParametresGrille->EstJourOuvre(ADate) ? 0 : 2;
}

bool EstUnJourOuvre(bool AAvecFeries, TDateTime ADate) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base || !base->ParametresAnnee || HorsAnnee(*base, ADate)) return false;
  if (base->RequetesPlaces) return base->RequetesPlaces->EstJourOuvre(AAvecFeries, ADate);
  return GenreDuJour(ADate) == 0 || (!AAvecFeries && GenreDuJour(ADate) == 1 && base->ParametresGrille &&
                                     base->ParametresGrille->EstJourOuvre(ADate));
}

}  // namespace ql::VerJoursOuvres
