#include "tables/tables/TableKel_Salle.h"

#include "tables/tables/TableKel_SalleGEP.h"
#include "tables/tables/TableKel_Site.h"

namespace ql {
using namespace OutilsTables;
using TS = TypeSalle;

TXiSalle_Base::TXiSalle_Base(TXiSalleGEP* ASallesGEP, TXiSite* ASites) : FSallesGEP(ASallesGEP), FSites(ASites) {
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexExtraiteNom = DeclarerIndex(false, {u"!EstExtraite", u"Nom"});
  IndexSalleGEP = DeclarerIndex(false, {u"NumeroSalleGEP"});
  IndexSite = DeclarerIndex(false, {u"NumeroSite"});
}

void TXiSalle_Base::DeclarerReferences() {
  TXiClientServeur<TS>::DeclarerReferences();
  DeclarerReference(u"NumeroSalleGEP", FSallesGEP, true);
  DeclarerReference(u"NumeroSite", FSites, false);
}

void TXiSalle::InitialiserArticle(TS& AContenu) {
  TXiSalle_Base::InitialiserArticle(AContenu);
  AContenu.NombreDOccurences = 1;
  AContenu.NumeroSite = FSites->NumeroSitePrincipal();
  AContenu.NumeroSalleGEP = 0;
}

bool TXiSalle::EstGroupeDeSalles(Cardinal ASalle) const { return Champ(*this, ASalle, &TS::NombreDOccurences) > 1; }

std::vector<Cardinal> TXiSalle::ListeParSalleGEP(Cardinal ASalleGEP) {
  return ListePar(IndexSalleGEP, &TS::NumeroSalleGEP, ASalleGEP);
}

std::vector<Cardinal> TXiSalle::ListeParSite(Cardinal ASite) { return ListePar(IndexSite, &TS::NumeroSite, ASite); }

Cardinal TXiSalle::ChercherParNom(const String& ANom) { return ChercherPar(IndexNom, &TS::Nom, ANom); }

}  // namespace ql
