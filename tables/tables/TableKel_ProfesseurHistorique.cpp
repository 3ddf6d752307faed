#include "tables/tables/TableKel_ProfesseurHistorique.h"

#include "tables/tables/TableKel_Civilite.h"

namespace ql {
using namespace OutilsTables;
using TProfHist = TypeProfesseurHistorique;

TXiProfesseurHistorique_Base::TXiProfesseurHistorique_Base(TXiCivilite* ACivilites) : FCivilites(ACivilites) {
  IndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
  IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
}

void TXiProfesseurHistorique_Base::DeclarerReferences() {
  TXiClientServeur<TProfHist>::DeclarerReferences();
  DeclarerReference(u"NumeroCivilite", FCivilites, true);
}

Cardinal TXiProfesseurHistorique::ChercherParNomPrenom(const String& ANom, const String& APrenom) {
  return ChercherPar(IndexNomPrenom, &TProfHist::Nom, ANom, &TProfHist::Prenom, APrenom);
}

Cardinal TXiProfesseurHistorique::SelectionParNomPrenom(const String& ANom, const String& APrenom, bool ATolerant) {
  if (!ATolerant) return ChercherParNomPrenom(ANom, APrenom);
  return ChercherParTexteTolerant(IndexNomPrenom, &TProfHist::Nom, ANom, &TProfHist::Prenom, APrenom, false);
}

}  // namespace ql
