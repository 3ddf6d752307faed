// Competence pillars of the common base. The predefined pillars are recognised by their codes,
// looked up at each call (a pillar whose code changes is seen under its new code at once).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_OrigineCreationPilier.h"

namespace ql {

struct TypePilierDeCompetence {
  Cardinal Ident = 0;
  TypeOrigineCreationPilier OrigineCreation{};
  String Code;
  String Libelle;
  String LibelleCourt;
  Integer Ordre = 0;
  ByteBool SousItemAutorise;
  ByteBool DepuisXML;
};
QL_RECORD(TypePilierDeCompetence, Ident, OrigineCreation, Code, Libelle, LibelleCourt, Ordre, SousItemAutorise,
          DepuisXML)

class TXiPilierDeCompetence_Base : public TXiClientServeur<TypePilierDeCompetence> {
  QL_CLASS(TXiPilierDeCompetence_Base, TXiClientServeur<TypePilierDeCompetence>)

 public:
  TXiPilierDeCompetence_Base();

 protected:
  TIndexComparaison<TypePilierDeCompetence>* IndexCode;         // U (Code)
  TIndexComparaison<TypePilierDeCompetence>* IndexCodeLibelle;  // N (Code, Libelle)
  TIndexComparaison<TypePilierDeCompetence>* IndexOrdre;        // U (Ordre)
};

namespace TableKel_PilierDeCompetence {
inline constexpr StringView CodeLANGFRANC = u"LANGFRANC";
inline constexpr StringView CodeLVEA2 = u"LVE-A2";
inline constexpr StringView CodeMATH = u"MATH";
inline constexpr StringView CodeINFCOM = u"INFCOM";
inline constexpr StringView CodeHUMAN = u"HUMAN";
inline constexpr StringView CodeCIVIQ = u"CIVIQ";
inline constexpr StringView CodeAUTOINI = u"AUTOINI";
inline constexpr StringView CodeCSCT = u"CSCT";
// Older codes of the information and communication pillar.
inline constexpr StringView CodeB2ICollege = u"B2I Collège";
inline constexpr StringView CodeB2ILycee = u"B2I Lycée";
}  // namespace TableKel_PilierDeCompetence

class TXiPilierDeCompetence : public TXiPilierDeCompetence_Base {
  QL_CLASS(TXiPilierDeCompetence, TXiPilierDeCompetence_Base)

 public:
  // Every pillar, predefined or not, may be changed and deleted (the engine's reference checks
  // still apply).
  bool EstModifiable(Cardinal) override { return true; }
  bool EstSupprimable(Cardinal) override { return true; }

  // With ATolerant, the code found ignoring case and accents (first record at its ASCII form).
  Cardinal ChercherParCode(const String& ACode, bool ATolerant);
  Cardinal ChercherParOrdre(Integer AOrdre);
  Cardinal NumeroPilierLANGFRANC() { return NumeroPilier(TableKel_PilierDeCompetence::CodeLANGFRANC); }
  Cardinal NumeroPilierLVEA2() { return NumeroPilier(TableKel_PilierDeCompetence::CodeLVEA2); }
  Cardinal NumeroPilierMATH() { return NumeroPilier(TableKel_PilierDeCompetence::CodeMATH); }
  Cardinal NumeroPilierINFCOM() { return NumeroPilier(TableKel_PilierDeCompetence::CodeINFCOM); }
  Cardinal NumeroPilierHUMAN() { return NumeroPilier(TableKel_PilierDeCompetence::CodeHUMAN); }
  Cardinal NumeroPilierCIVIQ() { return NumeroPilier(TableKel_PilierDeCompetence::CodeCIVIQ); }
  Cardinal NumeroPilierAUTOINI() { return NumeroPilier(TableKel_PilierDeCompetence::CodeAUTOINI); }
  Cardinal NumeroPilierCSCT() { return NumeroPilier(TableKel_PilierDeCompetence::CodeCSCT); }
  // True when N is the finder's answer (so for 0 too when the base has no such pillar).
  bool EstPilierLANGFRANC(Cardinal ANumero) { return ANumero == NumeroPilierLANGFRANC(); }
  bool EstPilierLVEA2(Cardinal ANumero) { return ANumero == NumeroPilierLVEA2(); }
  bool EstPilierMATH(Cardinal ANumero) { return ANumero == NumeroPilierMATH(); }
  bool EstPilierINFCOM(Cardinal ANumero) { return ANumero == NumeroPilierINFCOM(); }
  bool EstPilierHUMAN(Cardinal ANumero) { return ANumero == NumeroPilierHUMAN(); }
  bool EstPilierCIVIQ(Cardinal ANumero) { return ANumero == NumeroPilierCIVIQ(); }
  bool EstPilierAUTOINI(Cardinal ANumero) { return ANumero == NumeroPilierAUTOINI(); }
  bool EstPilierCSCT(Cardinal ANumero) { return ANumero == NumeroPilierCSCT(); }
  bool EstPilierUtilisateur(Cardinal ANumero) const;
  bool EstPilierPredefini(Cardinal ANumero) const { return !EstPilierUtilisateur(ANumero); }
  // Reads record N: EExceptionArticleInexistant when it does not exist.
  bool EstPilierPerso(Cardinal ANumero) const;
  Integer OrdrePilier(Cardinal ANumero) const;
  String NomImagePilier(Cardinal ANumero);
  String LettrePilier(Cardinal ANumero);
  // The percentage of a pillar's items (sub-items) that must be acquired.
  Integer TauxItemsAcquis(Cardinal ANumero) { return EstPilierINFCOM(ANumero) ? 80 : 50; }
  Integer TauxSousItemsAcquis(Cardinal ANumero) { return EstPilierINFCOM(ANumero) ? 50 : 0; }
  String CodeNouveauPilier() const;

  std::vector<Cardinal> ListeOrdonnee() { return IndexOrdre->ListeNumeros(); }
  // The seven pillars of the common base that exist, "CSCT" never among them.
  std::vector<Cardinal> ListePiliersSocleCommun();
  std::vector<Cardinal> ListePilierINFCOM();
  std::vector<Cardinal> ListePiliersPredefinis(bool AAvecCSCT);
  Integer NombrePiliersPredefinis(bool AAvecCSCT) { return Integer(ListePiliersPredefinis(AAvecCSCT).size()); }
  std::vector<Cardinal> ListePiliersUtilisateur();

 private:
  Cardinal NumeroPilier(StringView ACode) { return ChercherParCode(String(ACode), true); }
};

TypeOrigineCreationPilier OrigineCreationPilierDepuisCode(StringView ACode);

}  // namespace ql
