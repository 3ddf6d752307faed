#include "tables/tables/TableKel_SessionConseil.h"

#include <cmath>

#include "platform/rtl/BoucleEvenements.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TSC = TypeSessionConseil;

TXiSessionConseil_Base::TXiSessionConseil_Base(TParametresAnnee* AParametresAnnee,
                                               TParametresGrille* AParametresGrille,
                                               TXiPeriodeNotation* APeriodesNotation)
    : FParametresAnnee(AParametresAnnee), FParametresGrille(AParametresGrille), FPeriodesNotation(APeriodesNotation) {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexDateFin = DeclarerIndex(false, {u"!DateFin"});
  IndexPeriodeNotation = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiSessionConseil_Base::DeclarerReferences() {
  TXiClientServeur<TSC>::DeclarerReferences();
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodesNotation, false);
}

void TXiSessionConseil::InitialiserArticle(TSC& AContenu) {
  TXiSessionConseil_Base::InitialiserArticle(AContenu);
  const TDateTime aujourdhui = DateOf(BoucleEvenements::Maintenant());
  AContenu.DateDebut =
      FParametresAnnee->EstDansAnnee(aujourdhui) ? aujourdhui : FParametresAnnee->PremiereDate();
  AContenu.DateFin = TDateTime(std::trunc(AContenu.DateDebut.Valeur) + 7);
  const Cardinal placesParSequence = FParametresGrille->PlacesParSequence();
  AContenu.PlaceRelativeADaZ = FParametresGrille->PlacesParJour();
  AContenu.PlacesParSequence = placesParSequence;
  AContenu.DureeParJour = 2 * placesParSequence;
  AContenu.PlacesDansSession = 2 * placesParSequence;
  AContenu.DureeParDefaut = placesParSequence;
  AContenu.NumeroPeriodeNotation = FPeriodesNotation->NumeroPeriodePredefinie(TypeGenrePeriodeNotation::pnAnnuelle);
  AContenu.ProfsObligatoiresSurAjoutConseil = true;
}

std::vector<Cardinal> TXiSessionConseil::ListeParPeriodeNotation(Cardinal APeriode) {
  return ListePar(IndexPeriodeNotation, &TSC::NumeroPeriodeNotation, APeriode);
}

}  // namespace ql
