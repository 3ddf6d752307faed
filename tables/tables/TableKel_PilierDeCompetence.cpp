#include "tables/tables/TableKel_PilierDeCompetence.h"

#include "platform/rtl/SysUtils.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using namespace TableKel_PilierDeCompetence;

TXiPilierDeCompetence_Base::TXiPilierDeCompetence_Base() {
  IndexCode = DeclarerIndex(true, {u"Code"});
  IndexCodeLibelle = DeclarerIndex(false, {u"Code", u"Libelle"});
  IndexOrdre = DeclarerIndex(true, {u"Ordre"});
}

Cardinal TXiPilierDeCompetence::ChercherParCode(const String& ACode, bool ATolerant) {
  return ATolerant ? ChercherParTexteTolerant(IndexCode, &TypePilierDeCompetence::Code, ACode)
                   : ChercherPar(IndexCode, &TypePilierDeCompetence::Code, ACode);
}

Cardinal TXiPilierDeCompetence::ChercherParOrdre(Integer AOrdre) {
  return ChercherPar(IndexOrdre, &TypePilierDeCompetence::Ordre, AOrdre);
}

bool TXiPilierDeCompetence::EstPilierUtilisateur(Cardinal ANumero) const {
  const TypePilierDeCompetence* pilier = ContenuSiExiste(*this, ANumero);
  return pilier && pilier->OrigineCreation == TypeOrigineCreationPilier::OCPIL_Utilisateur;
}

bool TXiPilierDeCompetence::EstPilierPerso(Cardinal ANumero) const {
  TypePilierDeCompetence pilier;
  LireVerifie(ANumero, pilier);
  for (StringView code : {CodeB2ICollege, CodeB2ILycee, CodeLVEA2, CodeLANGFRANC, CodeMATH, CodeINFCOM, CodeHUMAN,
                          CodeCIVIQ, CodeAUTOINI, CodeCSCT})
    if (pilier.Code == code) return false;
  return true;
}

Integer TXiPilierDeCompetence::OrdrePilier(Cardinal ANumero) const { return Champ(*this, ANumero, &TypePilierDeCompetence::Ordre); }

String TXiPilierDeCompetence::NomImagePilier(Cardinal ANumero) {
  if (ANumero == 0 || !ArticleExiste(ANumero)) return String();
  if (EstPilierLANGFRANC(ANumero)) return u"Competence_1";
  if (EstPilierLVEA2(ANumero)) return u"Competence_2";
  if (EstPilierMATH(ANumero) || EstPilierCSCT(ANumero)) return u"Competence_3";
  if (EstPilierINFCOM(ANumero)) return u"Competence_4";
  if (EstPilierHUMAN(ANumero)) return u"Competence_5";
  if (EstPilierCIVIQ(ANumero)) return u"Competence_6";
  if (EstPilierAUTOINI(ANumero)) return u"Competence_7";
  if (EstPilierUtilisateur(ANumero)) return u"Competence";
  return String();
}

String TXiPilierDeCompetence::LettrePilier(Cardinal ANumero) {
  if (ANumero == 0 || !ArticleExiste(ANumero)) return String();
  if (EstPilierLANGFRANC(ANumero)) return u"F";
  if (EstPilierLVEA2(ANumero)) return u"V";
  if (EstPilierMATH(ANumero)) return u"M";
  if (EstPilierCSCT(ANumero)) return u"T";
  if (EstPilierINFCOM(ANumero)) return u"C";
  if (EstPilierHUMAN(ANumero)) return u"H";
  if (EstPilierCIVIQ(ANumero)) return u"S";
  if (EstPilierAUTOINI(ANumero)) return u"A";
  return String();
}

String TXiPilierDeCompetence::CodeNouveauPilier() const { return u"Pilier" + UIntToStr(UInt64(DernierIdent()) + 1); }

std::vector<Cardinal> TXiPilierDeCompetence::ListePiliersSocleCommun() {
  std::vector<Cardinal> piliers;
  for (Cardinal n : {NumeroPilierLANGFRANC(), NumeroPilierLVEA2(), NumeroPilierMATH(), NumeroPilierINFCOM(),
                     NumeroPilierHUMAN(), NumeroPilierCIVIQ(), NumeroPilierAUTOINI()})
    if (n != 0) piliers.push_back(n);
  return piliers;
}

std::vector<Cardinal> TXiPilierDeCompetence::ListePilierINFCOM() {
  const Cardinal n = NumeroPilierINFCOM();
  return n != 0 ? std::vector<Cardinal>{n} : std::vector<Cardinal>{};
}

std::vector<Cardinal> TXiPilierDeCompetence::ListePiliersPredefinis(bool AAvecCSCT) {
  const Cardinal csct = AAvecCSCT ? 0 : NumeroPilierCSCT();
  std::vector<Cardinal> piliers;
  for (Cardinal n : ListeOrdonnee())
    if (EstPilierPredefini(n) && (csct == 0 || n != csct)) piliers.push_back(n);
  return piliers;
}

std::vector<Cardinal> TXiPilierDeCompetence::ListePiliersUtilisateur() {
  std::vector<Cardinal> piliers;
  for (Cardinal n : ListeOrdonnee())
    if (EstPilierUtilisateur(n)) piliers.push_back(n);
  return piliers;
}

TypeOrigineCreationPilier OrigineCreationPilierDepuisCode(StringView ACode) {
  using O = TypeOrigineCreationPilier;
  if (ACode == CodeLVEA2) return O::OCPIL_LVE_A2;
  if (ACode == CodeLANGFRANC) return O::OCPIL_LANGFRANC;
  if (ACode == CodeMATH) return O::OCPIL_MATH;
  if (ACode == CodeINFCOM || ACode == CodeB2ICollege || ACode == CodeB2ILycee) return O::OCPIL_INFCOM;
  if (ACode == CodeHUMAN) return O::OCPIL_HUMAN;
  if (ACode == CodeCIVIQ) return O::OCPIL_CIVIQ;
  if (ACode == CodeAUTOINI) return O::OCPIL_AUTOINI;
  if (ACode == CodeCSCT) return O::OCPIL_CSCT;
  return O::OCPIL_Utilisateur;
}

}  // namespace ql
