#include "tables/tables/TableKel_NatureSanction.h"

#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_SMSType.h"

namespace ql {
using namespace OutilsTables;
using TNS = TypeNatureSanction;
using OCNS = TypeOrigineCreationNatureSanction;

TXiNatureSanction_Base::TXiNatureSanction_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexGenreLibelle = DeclarerIndex(true, {u"GenreSanction", u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TNS&)>(this, &TXiNatureSanction_Base::FiltreOrigineCreation));
  IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiNatureSanction_Base::DeclarerReferences() {
  TXiClientServeur<TNS>::DeclarerReferences();
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

std::vector<Cardinal> TXiNatureSanction_Base::ListeParLettreType(Cardinal ALettreType) {
  return ListePar(IndexLettreType, &TNS::NumeroLettreType, ALettreType);
}

std::vector<Cardinal> TXiNatureSanction_Base::ListeParSMSType(Cardinal ASMSType) {
  return ListePar(IndexSMSType, &TNS::NumeroSMSType, ASMSType);
}

void TXiNatureSanction::InitialiserArticle(TNS& AContenu) {
  TXiNatureSanction_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = OCNS::OCNS_Utilisateur;
  AContenu.NumeroLettreType = 0;
  AContenu.NumeroSMSType = 0;
}

TypeModeIndexation TXiNatureSanction::FiltreOrigineCreation(const TNS& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 6);
}

bool TXiNatureSanction::EstNatureUtilisateur(Cardinal ANumero) const {
  const TNS* nature = ContenuSiExiste(*this, ANumero);
  return nature && nature->OrigineCreation == OCNS::OCNS_Utilisateur;
}

TypeOrigineCreationNatureSanction TXiNatureSanction::OrigineCreationDepuisLibelle(StringView ALibelle) {
  static const StringView Libelles[] = {u"Avertissement",        u"Blâme",
                                        u"Exclusion temporaire", u"Exclusion définitive",
                                        u"Exclusion Internat",   u"Exclusion DP"};
  for (std::size_t i = 0; i < std::size(Libelles); ++i)
    if (AnsiSameText(ALibelle, Libelles[i])) return OCNS(i + 1);
  return OCNS::OCNS_Utilisateur;
}

}  // namespace ql
