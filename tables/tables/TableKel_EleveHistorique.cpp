#include "tables/tables/TableKel_EleveHistorique.h"

namespace ql {
using namespace OutilsTables;
using TEH = TypeEleveHistorique;

TXiEleveHistorique_Base::TXiEleveHistorique_Base() {
  IndexNomPrenomDate = DeclarerIndex(true, {u"Nom", u"Prenom", u"DateDeNaissance"});
}

Cardinal TXiEleveHistorique::ChercherParNomPrenomDateDeNaissance(const String& ANom, const String& APrenom,
                                                                 TDateTime ADate) {
  return ChercherPar(IndexNomPrenomDate, &TEH::Nom, ANom, &TEH::Prenom, APrenom, &TEH::DateDeNaissance, ADate);
}

}  // namespace ql
