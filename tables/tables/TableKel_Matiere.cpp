#include "tables/tables/TableKel_Matiere.h"

#include "tables/parameters/ParametresKel_Previsionnel.h"
#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_MetaMatiere.h"

namespace ql {
using namespace OutilsTables;

TXiMatiere_Base::TXiMatiere_Base(TParametresPrevisionnel* AParametresPrevisionnel, TXiDiscipline* ADisciplines,
                                 TXiMetaMatiere* AMetaMatieres)
    : FParametresPrevisionnel(AParametresPrevisionnel), FDisciplines(ADisciplines), FMetaMatieres(AMetaMatieres) {
  IndexLibelleCode = DeclarerIndex(true, {u"Libelle", u"Code"});
  IndexCode = DeclarerIndex(false, {u"Code"});
  IndexCouleur = DeclarerIndex(false, {u"CouleurMatiere"});
  IndexValeurTri = DeclarerIndex(false, {u"ValeurTriMatiere"});
  IndexExtraiteValeurTri = DeclarerIndex(false, {u"!EstExtraite", u"ValeurTriMatiere"});
  IndexMetaMatiere = DeclarerIndex(false, {u"NumeroMetaMatiere"});
  IndexExtraiteCodeLibelle = DeclarerIndex(false, {u"!EstExtraite", u"Code", u"Libelle"});
  IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
}

void TXiMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TypeMatiere>::DeclarerReferences();
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroMetaMatiere", FMetaMatieres, true);
}

void TXiMatiere::InitialiserArticle(TypeMatiere& AContenu) {
  TXiMatiere_Base::InitialiserArticle(AContenu);
  AContenu.CouleurMatiere = 0x00C0C0C0;  // silver
  AContenu.ValeurTriMatiere = -2147483647;
  AContenu.NumeroDiscipline = 0;
  AContenu.NumeroMetaMatiere = 0;
  AContenu.EffectifParGroupe = FParametresPrevisionnel->NombreElevesParGroupeParDefaut();
  AContenu.EstExtraite = false;
}

Cardinal TXiMatiere::ChercherParLibelleCode(const String& ALibelle, const String& ACode) {
  return ChercherPar(IndexLibelleCode, &TypeMatiere::Libelle, ALibelle, &TypeMatiere::Code, ACode);
}

std::vector<Cardinal> TXiMatiere::ListeParMetaMatiere(Cardinal AMetaMatiere) {
  return ListePar(IndexMetaMatiere, &TypeMatiere::NumeroMetaMatiere, AMetaMatiere);
}

std::vector<Cardinal> TXiMatiere::ListeParDiscipline(Cardinal ADiscipline) {
  return ListePar(IndexDiscipline, &TypeMatiere::NumeroDiscipline, ADiscipline);
}

String TXiMatiere::CodeMatiere(Cardinal ANumero) const { return Champ(*this, ANumero, &TypeMatiere::Code); }

String TXiMatiere::LibelleMatiere(Cardinal ANumero) const { return Champ(*this, ANumero, &TypeMatiere::Libelle); }

Cardinal TXiMatiere::NumeroMetaMatiere(Cardinal ANumero) const { return Champ(*this, ANumero, &TypeMatiere::NumeroMetaMatiere); }

bool TXiMatiere::EstLVE(Cardinal ANumero) const { return bool(Champ(*this, ANumero, &TypeMatiere::EstLVE)); }

bool TXiMatiere::EstLV1(Cardinal ANumero) const {
  const Cardinal meta = NumeroMetaMatiere(ANumero);
  return meta != 0 && FMetaMatieres->EstLV1(meta);
}

bool TXiMatiere::EstLV2(Cardinal ANumero) const {
  const Cardinal meta = NumeroMetaMatiere(ANumero);
  return meta != 0 && FMetaMatieres->EstLV2(meta);
}

Integer TXiMatiere::CouleurMatiereAffichee(Cardinal ANumero) const {
  const Cardinal meta = NumeroMetaMatiere(ANumero);
  if (meta != 0) return FMetaMatieres->CouleurMeta(meta);
  return Champ(*this, ANumero, &TypeMatiere::CouleurMatiere, 0x00C0C0C0);
}

}  // namespace ql
