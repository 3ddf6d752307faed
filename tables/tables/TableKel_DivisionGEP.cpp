#include "tables/tables/TableKel_DivisionGEP.h"

#include "tables/tables/TableKel_Contrat.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_ProfesseurGEP.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiDivisionGEP_Base::TXiDivisionGEP_Base(TXiContrat* AContrats, TXiEtablissementBase* AEtablissementsBase,
                                         TXiProfesseurGEP* AProfesseurs)
    : FContrats(AContrats), FEtablissementsBase(AEtablissementsBase), FProfesseurs(AProfesseurs) {
  IndexEtablissementPartieNom = DeclarerIndex(true, {u"NumeroEtablissementBase", u"Partie", u"Nom"});
  IndexPartieNom = DeclarerIndex(false, {u"Partie", u"Nom"});
  IndexContrat = DeclarerIndex(false, {u"NumeroContrat"});
  IndexProfPrincipal = DeclarerIndex(false, {u"NumeroProfPrincipal"});
}

void TXiDivisionGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeDivisionGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroContrat", FContrats, false);
  DeclarerReference(u"NumeroEtablissementBase", FEtablissementsBase, false);
  DeclarerReference(u"NumeroProfPrincipal", FProfesseurs, true);
}

Cardinal TXiDivisionGEP_Base::ChercherParPartieNom(const String& ANom, bool APartie) {
  return ChercherPar(IndexPartieNom, &TypeDivisionGEP::Partie, ByteBool(APartie), &TypeDivisionGEP::Nom, ANom);
}

void TXiDivisionGEP::InitialiserArticle(TypeDivisionGEP& AContenu) {
  TXiDivisionGEP_Base::InitialiserArticle(AContenu);
  AContenu.NumeroEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
  AContenu.NumeroContrat = FContrats->NumeroContratParDefaut();
}

std::vector<Cardinal> TXiDivisionGEP::ListeParContrat(Cardinal AContrat) {
  return ListePar(IndexContrat, &TypeDivisionGEP::NumeroContrat, AContrat);
}

std::vector<Cardinal> TXiDivisionGEP::ListeParProfPrincipal(Cardinal AProfesseur) {
  return ListePar(IndexProfPrincipal, &TypeDivisionGEP::NumeroProfPrincipal, AProfesseur);
}

}  // namespace ql
