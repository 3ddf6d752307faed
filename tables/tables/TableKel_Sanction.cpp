#include "tables/tables/TableKel_Sanction.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_NatureSanction.h"
#include "tables/tables/TableKel_ObjetDossier.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_SMSType.h"

namespace ql {
using namespace OutilsTables;
using TSan = TypeSanction;

TXiSanction_Base::TXiSanction_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiNatureSanction* ANatures,
                                   TXiObjetDossier* AObjets, TXiPersonnel* APersonnels, TXiSMSType* ASMSTypes)
    : FEleves(AEleves),
      FLettresTypes(ALettresTypes),
      FNatures(ANatures),
      FObjets(AObjets),
      FPersonnels(APersonnels),
      FSMSTypes(ASMSTypes) {
  IndexEleveDate = DeclarerIndex(false, {u"NumeroEleve", u"DateDemande"});
  IndexEleveNature = DeclarerIndex(false, {u"NumeroEleve", u"NumeroNatureSanction"});
  IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  IndexNature = DeclarerIndex(false, {u"NumeroNatureSanction"});
  IndexObjet = DeclarerIndex(false, {u"NumeroObjetDossier"});
  IndexPersonnel = DeclarerIndex(false, {u"NumeroPersonnel"});
  IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiSanction_Base::DeclarerReferences() {
  TXiClientServeur<TSan>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, true);
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroNatureSanction", FNatures, false);
  DeclarerReference(u"NumeroObjetDossier", FObjets, false);
  DeclarerReference(u"NumeroPersonnel", FPersonnels, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

std::vector<Cardinal> TXiSanction_Base::ListeParLettreType(Cardinal ALettreType) {
  return ListePar(IndexLettreType, &TSan::NumeroLettreType, ALettreType);
}

std::vector<Cardinal> TXiSanction_Base::ListeParSMSType(Cardinal ASMSType) {
  return ListePar(IndexSMSType, &TSan::NumeroSMSType, ASMSType);
}

void TXiSanction::InitialiserArticle(TSan& AContenu) {
  TXiSanction_Base::InitialiserArticle(AContenu);
  AContenu.NumeroPersonnel = 0;
  AContenu.NumeroLettreType = 0;
  AContenu.NumeroSMSType = 0;
}

std::vector<Cardinal> TXiSanction::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveNature, &TSan::NumeroEleve, AEleve);
}
std::vector<Cardinal> TXiSanction::ListeParNatureSanction(Cardinal ANature) {
  return ListePar(IndexNature, &TSan::NumeroNatureSanction, ANature);
}
std::vector<Cardinal> TXiSanction::ListeParObjetDossier(Cardinal AObjet) {
  return ListePar(IndexObjet, &TSan::NumeroObjetDossier, AObjet);
}
std::vector<Cardinal> TXiSanction::ListeParPersonnel(Cardinal APersonnel) {
  return ListePar(IndexPersonnel, &TSan::NumeroPersonnel, APersonnel);
}

bool TXiSanction::EstExclusionTemporaire(Cardinal ANumero) const {
  const TSan* sanction = ContenuSiExiste(*this, ANumero);
  const TypeNatureSanction* nature = sanction ? ContenuSiExiste(*FNatures, sanction->NumeroNatureSanction) : nullptr;
  return nature && nature->GenreSanction == TypeGenreSanction::GS_ExclusionTemporaire;
}

Single TXiSanction::DureeEnJours(TypeGenreDureeSanction AGenre, Single ADuree) {
  switch (AGenre) {
    case TypeGenreDureeSanction::DS_Jour:
      return ADuree;
    case TypeGenreDureeSanction::DS_Semaine:
      return ADuree * 7;
    case TypeGenreDureeSanction::DS_Mois:
      return ADuree * 30;
  }
  return 0;
}

}  // namespace ql
