#include "tables/tables/TableKel_MotifAbsenceEleve.h"

#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_SMSType.h"

namespace ql {
using namespace OutilsTables;
using TMAE = TypeMotifAbsenceEleve;

TXiMotifAbsenceEleve_Base::TXiMotifAbsenceEleve_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TMAE&)>(this, &TXiMotifAbsenceEleve_Base::FiltreOrigineCreation));
  IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiMotifAbsenceEleve_Base::DeclarerReferences() {
  TXiClientServeur<TMAE>::DeclarerReferences();
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

std::vector<Cardinal> TXiMotifAbsenceEleve_Base::ListeParLettreType(Cardinal ALettreType) {
  return ListePar(IndexLettreType, &TMAE::NumeroLettreType, ALettreType);
}

std::vector<Cardinal> TXiMotifAbsenceEleve_Base::ListeParSMSType(Cardinal ASMSType) {
  return ListePar(IndexSMSType, &TMAE::NumeroSMSType, ASMSType);
}

void TXiMotifAbsenceEleve::InitialiserArticle(TMAE& AContenu) {
  TXiMotifAbsenceEleve_Base::InitialiserArticle(AContenu);
  AContenu.NumeroLettreType = 0;
  AContenu.NumeroSMSType = 0;
}

TypeModeIndexation TXiMotifAbsenceEleve::FiltreOrigineCreation(const TMAE& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 18);
}

TypeOrigineCreationMotifAbsenceEleve TXiMotifAbsenceEleve::OrigineCreationDepuisLibelle(StringView ALibelle) {
  // Labels 6 and 17 are cut at 25 characters, as the older formats stored them.
  static const StringView Libelles[] = {u"INFIRMERIE",
                                        u"MALADIE AVEC CERTIFICAT",
                                        u"MALADIE SANS CERTIFICAT",
                                        u"RDV MEDICAL EXTERIEUR",
                                        u"VISITE MEDICALE",
                                        u"CONVOCATION ADMINISTRATIV",
                                        u"DIVERS",
                                        u"EXCLUSION TEMPORAIRE",
                                        u"PROBLEME DE TRANSPORT",
                                        u"RAISON FAMILIALE",
                                        u"RDV ASSISTANTE SOCIALE",
                                        u"RDV COP",
                                        u"REUNION (AUTRE)",
                                        u"REUNION DELEGUES",
                                        u"REUNION FSE",
                                        u"SANS EXCUSES",
                                        u"SORTIE SCOLAIRE OU PEDAGO",
                                        u"STAGE EN ENTREPRISE"};
  for (std::size_t i = 0; i < std::size(Libelles); ++i)
    if (AnsiSameText(ALibelle, Libelles[i])) return TypeOrigineCreationMotifAbsenceEleve(i + 1);
  return TypeOrigineCreationMotifAbsenceEleve::OCMAE_Utilisateur;
}

}  // namespace ql
