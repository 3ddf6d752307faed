#include "tables/tables/TableKel_Discipline.h"

#include "tables/tables/TableKel_DisciplineGEP.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiDiscipline_Base::TXiDiscipline_Base(TXiDisciplineGEP* ADisciplinesGEP) : FDisciplinesGEP(ADisciplinesGEP) {
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexDisciplineGEP = DeclarerIndex(false, {u"NumeroDisciplineGEP"});
  IndexLibelle = DeclarerIndex(false, {u"Libelle"});
  IndexLibelleNom = DeclarerIndex(false, {u"Libelle", u"Nom"});
}

void TXiDiscipline_Base::DeclarerReferences() {
  TXiClientServeur<TypeDiscipline>::DeclarerReferences();
  DeclarerReference(u"NumeroDisciplineGEP", FDisciplinesGEP, true);
}

Cardinal TXiDiscipline_Base::ChercherParNom(const String& ANom) { return ChercherPar(IndexNom, &TypeDiscipline::Nom, ANom); }

void TXiDiscipline::InitialiserArticle(TypeDiscipline& AContenu) { TXiDiscipline_Base::InitialiserArticle(AContenu); }

std::vector<Cardinal> TXiDiscipline::ListeParDisciplineGEP(Cardinal ADisciplineGEP) {
  return ListePar(IndexDisciplineGEP, &TypeDiscipline::NumeroDisciplineGEP, ADisciplineGEP);
}

String TXiDiscipline::NomDiscipline(Cardinal ANumero) const { return Champ(*this, ANumero, &TypeDiscipline::Nom); }

String TXiDiscipline::LibelleDiscipline(Cardinal ANumero) const { return Champ(*this, ANumero, &TypeDiscipline::Libelle); }

}  // namespace ql
