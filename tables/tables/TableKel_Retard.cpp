#include "tables/tables/TableKel_Retard.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_MotifRetard.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_SMSType.h"

namespace ql {
using namespace OutilsTables;
using TRet = TypeRetard;

TXiRetard_Base::TXiRetard_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMotifRetard* AMotifs,
                               TXiProfesseur* AProfesseurs, TXiSMSType* ASMSTypes)
    : FEleves(AEleves),
      FLettresTypes(ALettresTypes),
      FMotifs(AMotifs),
      FProfesseurs(AProfesseurs),
      FSMSTypes(ASMSTypes) {
  IndexElevePlace = DeclarerIndex(true, {u"NumeroEleve", u"Place"});
  IndexPlace = DeclarerIndex(false, {u"Place"});
  IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  IndexLettreTypeEntreprise = DeclarerIndex(false, {u"NumeroLettreTypeEntreprise"});
  IndexMotif = DeclarerIndex(false, {u"NumeroMotif"});
  IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
  IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiRetard_Base::DeclarerReferences() {
  TXiClientServeur<TRet>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroLettreTypeEntreprise", FLettresTypes, true);
  DeclarerReference(u"NumeroMotif", FMotifs, true);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

std::vector<Cardinal> TXiRetard_Base::ListeParLettreType(Cardinal ALettreType) {
  return ListePar(IndexLettreType, &TRet::NumeroLettreType, ALettreType);
}

std::vector<Cardinal> TXiRetard_Base::ListeParLettreTypeEntreprise(Cardinal ALettreType) {
  return ListePar(IndexLettreTypeEntreprise, &TRet::NumeroLettreTypeEntreprise, ALettreType);
}

std::vector<Cardinal> TXiRetard_Base::ListeParSMSType(Cardinal ASMSType) {
  return ListePar(IndexSMSType, &TRet::NumeroSMSType, ASMSType);
}

void TXiRetard::InitialiserArticle(TRet& AContenu) {
  TXiRetard_Base::InitialiserArticle(AContenu);
  AContenu.NumeroLettreType = 0;
  AContenu.NumeroLettreTypeEntreprise = 0;
  AContenu.NumeroMotif = 0;
  AContenu.NumeroProfesseur = 0;
  AContenu.NumeroSMSType = 0;
}

std::vector<Cardinal> TXiRetard::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexElevePlace, &TRet::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiRetard::ListeParMotif(Cardinal AMotif) {
  return ListePar(IndexMotif, &TRet::NumeroMotif, AMotif);
}

std::vector<Cardinal> TXiRetard::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseur, &TRet::NumeroProfesseur, AProfesseur);
}

bool TXiRetard::EstDispense(Cardinal ANumero) const {
  const TRet* retard = ContenuSiExiste(*this, ANumero);
  return retard && bool(Champ(*FMotifs, retard->NumeroMotif, &TypeMotifRetard::Dispense));
}

}  // namespace ql
