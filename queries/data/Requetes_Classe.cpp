#include "queries/data/Requetes_Classe.h"

#include "queries/data/Requetes_Places.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_RelationNiveauPeriodeNotation.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_PeriodeNotationOfficielle.h"

namespace ql {

Cardinal TRequetesClasse::GetRelationNiveauPeriodeDeLaClasse(Cardinal APeriode, Cardinal AClasse) {
  const TypeClasse* classe = OutilsTables::ContenuSiExiste(*FClasses, AClasse);
  if (!classe || !FPeriodes->ArticleExiste(APeriode)) return 0;
  return FRelationsNiveauPeriode->ChercherParPeriodeNotationNiveau(APeriode, classe->NumeroNiveau);
}

TDateTime TRequetesClasse::DateApresConseil(Cardinal AClasse, Integer AGenre) {
  const Cardinal periode = FPeriodes->NumeroPeriodePredefinie(TypeGenrePeriodeNotation(AGenre));
  const TypeRelationPeriodeNotationClasse* relation = OutilsTables::ContenuSiExiste(
      *FRelationsPeriodeClasse, FRelationsPeriodeClasse->ChercherRelation(AClasse, periode));
  if (!relation || relation->DateConseilSaisie.Valeur == 0) return TDateTime();
  const TDateTime premier = FParametresAnnee->PremiereDate();
  const TDateTime apresDernier(FParametresAnnee->DerniereDate().Valeur + 1);
  TDateTime date(relation->DateConseilSaisie.Valeur + 1);
  if (date < premier || date > FParametresAnnee->DerniereDate()) return apresDernier;
  // Bounded by the day after the year's last one.
  while (date < apresDernier && !FRequetesPlaces->EstJourOuvre(true, date)) date = TDateTime(date.Valeur + 1);
  return date;
}

TDateTime TRequetesClasse::DateSaisieOrientationParDefaut(Cardinal AClasse, Integer AEtape) {
  using PO = TypePeriodeNotationOfficielle;
  const TDateTime premier = FParametresAnnee->PremiereDate(), dernier = FParametresAnnee->DerniereDate();
  const TypeClasse* classe = OutilsTables::ContenuSiExiste(*FClasses, AClasse);
  if (!classe || AEtape < 0 || AEtape > 5) return premier;
  const auto periode = [this](PO AKind) { return FParametresAnnee->DateDebutPeriode(AKind); };
  const auto conseilOu = [&](Integer AGenre, TDateTime ASinon) {
    const TDateTime d = DateApresConseil(AClasse, AGenre);
    return d.Valeur != 0 ? d : ASinon;
  };
  switch (classe->GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
      switch (AEtape) {
        case 0: return periode(PO::PremierTrimestre);
        case 1:
        case 2: return periode(PO::SecondTrimestre);
        case 3: return periode(PO::TroisiemeTrimestre);
        case 4: return conseilOu(1, periode(PO::SecondTrimestre));
        default: return conseilOu(2, periode(PO::TroisiemeTrimestre));
      }
    case TypeGenreNotation::Semestrielle:
      switch (AEtape) {
        case 0: return premier;
        case 1:
        case 2: return periode(PO::PremierSemestre);
        case 3: return periode(PO::SecondSemestre);
        case 4: return conseilOu(3, TDateTime(periode(PO::PremierSemestre).Valeur - 1));
        default: return conseilOu(4, periode(PO::SecondSemestre));
      }
    case TypeGenreNotation::Annuelle:
      switch (AEtape) {
        case 2: return premier;
        case 3: return dernier;
        case 5: return conseilOu(5, dernier);
        default: return TDateTime();
      }
    default:
      return premier;
  }
}

}  // namespace ql
