// Week alternations of courses. Fifteen predefined alternations, one per origin, are
// remembered by origin with the transaction state: they can be neither modified nor deleted.
#pragma once

#include <array>

#include "engine/tables/Xi.h"
#include "foundation/values/Domaine.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_FrequencePlace.h"

namespace ql {

enum class TypeOrigineCreationAlternance : Byte {
  OCA_Utilisateur,
  OCA_Vide,
  OCA_Pre_H,
  OCA_Pre_Q,
  OCA_Pre_Q1,
  OCA_Pre_Q2,
  OCA_PreSiTrim_T1,
  OCA_PreSiTrim_T2,
  OCA_PreSiTrim_T3,
  OCA_PreSiTrim_T12,
  OCA_PreSiTrim_T13,
  OCA_PreSiTrim_T23,
  OCA_PreSiSem_S1,
  OCA_PreSiSem_S2,
  OCA_Expl_Hebdo
};
QL_ENUM(TypeOrigineCreationAlternance, OCA_Utilisateur, OCA_Vide, OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2,
        OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3, OCA_PreSiTrim_T12, OCA_PreSiTrim_T13, OCA_PreSiTrim_T23,
        OCA_PreSiSem_S1, OCA_PreSiSem_S2, OCA_Expl_Hebdo)

namespace TableKel_Alternance {
// The code the calendar periods give to the alternation of the weeks holding a public holiday.
inline constexpr StringView RS_AltSemaineFerie = u"F";
}  // namespace TableKel_Alternance

struct TypeAlternance {
  Cardinal Ident = 0;
  TypeOrigineCreationAlternance OrigineCreation{};
  String Code;
  Cardinal Numerateur = 0;
  TypeChoixFrequencePlace ChoixFrequence;
  TypeDomaine DomaineAlternance;
};
QL_RECORD(TypeAlternance, Ident, OrigineCreation, Code, Numerateur, ChoixFrequence, DomaineAlternance)

class TXiAlternance_Base : public TXiClientServeur<TypeAlternance> {
  QL_CLASS(TXiAlternance_Base, TXiClientServeur<TypeAlternance>)

 public:
  TXiAlternance_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeAlternance& AContenu) = 0;

 protected:
  TIndexComparaison<TypeAlternance>* IndexCode;             // U (Code)
  TIndexComparaison<TypeAlternance>* IndexNumerateurCode;   // N (Numerateur, Code)
  TIndexComparaison<TypeAlternance>* IndexDomaineCode;      // N (DomaineAlternance, Code)
  TIndexComparaison<TypeAlternance>* IndexOrigine;          // by filter (OrigineCreation)
};

struct TypeEtatAlternance {
  std::array<Cardinal, 15> AlternancesPredefinies{};
};

class TXiAlternance : public TXiAvecEtat<TXiAlternance_Base, TypeEtatAlternance> {
  QL_CLASS(TXiAlternance, TXiAlternance_Base)

 public:
  bool EstModifiable(Cardinal ANumero) override { return !EstRemembree(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstRemembree(ANumero); }
  void InitialiserArticle(TypeAlternance& AContenu) override;
  // Origins 1 to 13 enter as unique entries, the weekly example as a non-unique one.
  TypeModeIndexation FiltreOrigineCreation(const TypeAlternance& AContenu) override;

  Cardinal ChercherParCode(const String& ACode);
  bool TrouverParCode(const String& ACode, Cardinal& ANumero);
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationAlternance AOrigine);
  bool TrouverParOrigineCreation(TypeOrigineCreationAlternance AOrigine, Cardinal& ANumero);
  Cardinal NumeroAlternancePredefinie(TypeOrigineCreationAlternance AOrigine) const;
  void FixerAlternancePredefinie(TypeOrigineCreationAlternance AOrigine, Cardinal ANumero);
  bool EstAlternancePredefinie(Cardinal ANumero) const { return ArticleExiste(ANumero) && EstRemembree(ANumero); }

 private:
  bool EstRemembree(Cardinal ANumero) const;
};

}  // namespace ql
