#include "tables/tables/TableKel_MotifRetard.h"

#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_SMSType.h"

namespace ql {
using namespace OutilsTables;
using TMotR = TypeMotifRetard;

TXiMotifRetard_Base::TXiMotifRetard_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TMotR&)>(this, &TXiMotifRetard_Base::FiltreOrigineCreation));
  IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiMotifRetard_Base::DeclarerReferences() {
  TXiClientServeur<TMotR>::DeclarerReferences();
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

std::vector<Cardinal> TXiMotifRetard_Base::ListeParLettreType(Cardinal ALettreType) {
  return ListePar(IndexLettreType, &TMotR::NumeroLettreType, ALettreType);
}

std::vector<Cardinal> TXiMotifRetard_Base::ListeParSMSType(Cardinal ASMSType) {
  return ListePar(IndexSMSType, &TMotR::NumeroSMSType, ASMSType);
}

void TXiMotifRetard::InitialiserArticle(TMotR& AContenu) {
  TXiMotifRetard_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
  AContenu.NumeroLettreType = 0;
  AContenu.NumeroSMSType = 0;
}

TypeModeIndexation TXiMotifRetard::FiltreOrigineCreation(const TMotR&) { return TypeModeIndexation::modeNonIndexe; }

TypeOrigineCreationMotifRetard TXiMotifRetard::OrigineCreationDepuisLibelle(StringView ALibelle) {
  static const StringView Libelles[] = {u"CONVOCATION ADMINISTRATIVE",
                                        u"DIVERS",
                                        u"PROBLEME DE REVEIL",
                                        u"PROBLEME DE TRANSPORT",
                                        u"RAISONS FAMILIALES",
                                        u"RDV ASSISTANTE SOCIALE",
                                        u"RDV COP",
                                        u"RDV MEDECIN SCOLAIRE",
                                        u"RDV MEDICAL EXTERIEUR",
                                        u"REUNION (AUTRE)",
                                        u"REUNION DELEGUE",
                                        u"REUNION FSE",
                                        u"SANS EXCUSES"};
  for (std::size_t i = 0; i < std::size(Libelles); ++i)
    if (AnsiSameText(ALibelle, Libelles[i])) return TypeOrigineCreationMotifRetard(i + 1);
  return TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
}

}  // namespace ql
