// Levels of the competence booklet ("paliers"). The predefined levels are found by their codes
// ("P1" to "P5", "PP"), looked up at each call.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

struct TypePalier {
  Cardinal Ident = 0;
  String Libelle;
  String Code;
  Integer Ordre = 0;
  String EquivalenceCadreEuropeen;
  ByteBool DepuisXML;
  String IdLPC;
};
QL_RECORD(TypePalier, Ident, Libelle, Code, Ordre, EquivalenceCadreEuropeen, DepuisXML, IdLPC)

class TXiPalier_Base : public TXiClientServeur<TypePalier> {
  QL_CLASS(TXiPalier_Base, TXiClientServeur<TypePalier>)

 public:
  TXiPalier_Base();
  // The filter of the booklet-identifier index (despite its name it looks at IdLPC).
  virtual TypeModeIndexation FiltreOrigineCreation(const TypePalier& AContenu) = 0;

 protected:
  using TIndex = TIndexComparaison<TypePalier>;
  TIndex* IndexLibelle;  // U (Libelle)
  TIndex* IndexCode;     // U (Code)
  TIndex* IndexOrdre;    // U (Ordre)
  TIndex* IndexIdLPC;    // by filter (IdLPC): the levels with a booklet identifier
};

namespace TableKel_Palier {
inline constexpr StringView CodeP1 = u"P1";
inline constexpr StringView CodeP2 = u"P2";
inline constexpr StringView CodeP3 = u"P3";
inline constexpr StringView CodeP4 = u"P4";
inline constexpr StringView CodeP5 = u"P5";
inline constexpr StringView CodePP = u"PP";
}  // namespace TableKel_Palier

class TXiPalier : public TXiPalier_Base {
  QL_CLASS(TXiPalier, TXiPalier_Base)

 public:
  // A level may be modified only when it exists; deleting it is left to the engine's checks.
  bool EstModifiable(Cardinal ANumero) override { return ArticleExiste(ANumero); }
  // Levels with a non-empty IdLPC enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypePalier& AContenu) override;

  Cardinal ChercherParCode(const String& ACode);
  Cardinal ChercherParOrdre(Integer AOrdre);
  Cardinal NumeroPalier1() { return ChercherParCode(String(TableKel_Palier::CodeP1)); }
  Cardinal NumeroPalier2() { return ChercherParCode(String(TableKel_Palier::CodeP2)); }
  Cardinal NumeroPalier3() { return ChercherParCode(String(TableKel_Palier::CodeP3)); }
  Cardinal NumeroPalier4() { return ChercherParCode(String(TableKel_Palier::CodeP4)); }
  Cardinal NumeroPalier5() { return ChercherParCode(String(TableKel_Palier::CodeP5)); }
  Cardinal NumeroPalierPP() { return ChercherParCode(String(TableKel_Palier::CodePP)); }
  // N is not 0, exists and is that level.
  bool EstPalier1(Cardinal ANumero) { return EstPalier(ANumero, NumeroPalier1()); }
  bool EstPalier2(Cardinal ANumero) { return EstPalier(ANumero, NumeroPalier2()); }
  bool EstPalier3(Cardinal ANumero) { return EstPalier(ANumero, NumeroPalier3()); }
  bool EstPalier4(Cardinal ANumero) { return EstPalier(ANumero, NumeroPalier4()); }
  bool EstPalier1A3(Cardinal ANumero) { return EstPalier1(ANumero) || EstPalier2(ANumero) || EstPalier3(ANumero); }
  bool EstPalier2A4(Cardinal ANumero) { return EstPalier2(ANumero) || EstPalier3(ANumero) || EstPalier4(ANumero); }

  // Every level, by Ordre.
  std::vector<Cardinal> ListeOrdonnee() { return IndexOrdre->ListeNumeros(); }
  Integer OrdreDePalier(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypePalier::Ordre); }
  String CodeDePalier(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypePalier::Code); }
  // False for a level that may not be modified, or one imported from the booklet other than "PP".
  bool EstPalierEditable(Cardinal ANumero);
  // "Palier" and the identifier the next level will get: the default label of a new level.
  String LibelleNouveauPalier() const;

 private:
  bool EstPalier(Cardinal ANumero, Cardinal APalier) const { return ANumero != 0 && ANumero == APalier; }
};

}  // namespace ql
