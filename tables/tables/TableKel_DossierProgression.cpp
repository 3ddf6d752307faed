#include "tables/tables/TableKel_DossierProgression.h"

#include "tables/tables/TableKel_Progression.h"

namespace ql {
using namespace OutilsTables;
using TDossierProg = TypeDossierProgression;

TXiDossierProgression_Base::TXiDossierProgression_Base(TXiProgression* AProgressions) : FProgressions(AProgressions) {
  IndexProgressionOrdre = DeclarerIndex(false, {u"NumeroProgression", u"Ordre"});
}

void TXiDossierProgression_Base::DeclarerReferences() {
  TXiClientServeur<TDossierProg>::DeclarerReferences();
  DeclarerReference(u"NumeroProgression", FProgressions, false);
}

std::vector<Cardinal> TXiDossierProgression_Base::ListeParProgression(Cardinal AProgression) {
  return ListeParProgressionAPartirDeOrdre(AProgression, 1);
}

std::vector<Cardinal> TXiDossierProgression_Base::ListeParProgressionAPartirDeOrdre(Cardinal AProgression,
                                                                                   Integer AOrdre) {
  return SelectionPar(
      IndexProgressionOrdre, [AOrdre](Cardinal, const TDossierProg& ADossier) {
        return ADossier.Ordre > 0 && ADossier.Ordre >= AOrdre;
      },
      &TDossierProg::NumeroProgression, AProgression);
}

std::vector<Cardinal> TXiDossierProgression::ListeCompleteParProgression(Cardinal AProgression) {
  return ListePar(IndexProgressionOrdre, &TDossierProg::NumeroProgression, AProgression);
}

Integer TXiDossierProgression::OrdreMaxParProgression(Cardinal AProgression) {
  const std::vector<Cardinal> dossiers = ListeCompleteParProgression(AProgression);
  return dossiers.empty() ? 0 : OrdreDeDossier(dossiers.back());
}

}  // namespace ql
