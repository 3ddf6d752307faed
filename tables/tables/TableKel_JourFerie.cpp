#include "tables/tables/TableKel_JourFerie.h"

namespace ql {
using namespace OutilsTables;

Cardinal TXiJourFerie::ChercherPeriodeFeriee(TDateTime ADate) {
  TypeParcoursIndexT<TypeJourFerie> parcours;
  IndexDateFin->DebuterParcoursCle(parcours, Cle<TypeJourFerie>(&TypeJourFerie::DateFin, ADate), 1);
  if (!IndexDateFin->ParcoursSuivant(parcours)) return 0;
  return ADate.Valeur >= parcours.FArticle->Contenu.DateDebut.Valeur ? parcours.FNumero : 0;
}

}  // namespace ql
