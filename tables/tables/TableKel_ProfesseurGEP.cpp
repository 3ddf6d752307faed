#include "tables/tables/TableKel_ProfesseurGEP.h"

#include "tables/tables/TableKel_DisciplineGEP.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiProfesseurGEP_Base::TXiProfesseurGEP_Base(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissementsBase)
    : FDisciplines(ADisciplines), FEtablissementsBase(AEtablissementsBase) {
  IndexNom = DeclarerIndex(false, {u"NumeroEtablissementBase", u"Nom", u"Prenom"});
  IndexIndividu = DeclarerIndex(true, {u"NumeroEtablissementBase", u"NumeroIndividu"});
  IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
}

void TXiProfesseurGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeProfesseurGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroEtablissementBase", FEtablissementsBase, false);
}

void TXiProfesseurGEP::InitialiserArticle(TypeProfesseurGEP& AContenu) {
  TXiProfesseurGEP_Base::InitialiserArticle(AContenu);
  AContenu.NumeroDiscipline = 0;
  AContenu.NumeroEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
  AContenu.TypeRessourceProf = TypeRessourceProfesseur::RP_Epp;
}

std::vector<Cardinal> TXiProfesseurGEP::ListeParDiscipline(Cardinal ADiscipline) {
  return ListePar(IndexDiscipline, &TypeProfesseurGEP::NumeroDiscipline, ADiscipline);
}

}  // namespace ql
