#include "tables/tables/TableKel_MEF.h"

#include "tables/parameters/ParametresKel_Previsionnel.h"
#include "tables/tables/TableKel_MEFGEP.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiMEF_Base::TXiMEF_Base(TParametresPrevisionnel* AParametresPrevisionnel, TXiMEFGEP* AMEFGEP, TXiNiveau* ANiveaux)
    : FParametresPrevisionnel(AParametresPrevisionnel), FMEFGEP(AMEFGEP), FNiveaux(ANiveaux) {
  IndexCodes = DeclarerIndex(true, {u"Code", u"Code2"});
  IndexMEFGEP = DeclarerIndex(false, {u"NumeroMEFGEP"});
  IndexLibelleLong = DeclarerIndex(false, {u"LibelleLong"});
  IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau", u"Code"});
}

void TXiMEF_Base::DeclarerReferences() {
  TXiClientServeur<TypeMEF>::DeclarerReferences();
  DeclarerReference(u"NumeroMEFGEP", FMEFGEP, true);
  DeclarerReference(u"NumeroNiveau", FNiveaux, true);
}

Cardinal TXiMEF_Base::ChercherParCodeCode2(const String& ACode, const String& ACode2) {
  return ChercherPar(IndexCodes, &TypeMEF::Code, ACode, &TypeMEF::Code2, ACode2);
}

void TXiMEF::InitialiserArticle(TypeMEF& AContenu) {
  TXiMEF_Base::InitialiserArticle(AContenu);
  AContenu.EffectifParClasse = FParametresPrevisionnel->NombreElevesParClasseParDefaut();
}

std::vector<Cardinal> TXiMEF::ListeParMEFGEP(Cardinal AMEFGEP) { return ListePar(IndexMEFGEP, &TypeMEF::NumeroMEFGEP, AMEFGEP); }

std::vector<Cardinal> TXiMEF::ListeParNiveau(Cardinal ANiveau) { return ListePar(IndexNiveau, &TypeMEF::NumeroNiveau, ANiveau); }

Cardinal TXiMEF::NumeroNiveau(Cardinal ANumero) const { return Champ(*this, ANumero, &TypeMEF::NumeroNiveau); }

}  // namespace ql
