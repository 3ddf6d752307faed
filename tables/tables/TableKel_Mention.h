// Mentions: the distinctions and warnings a class council gives a pupil for a period. The four
// predefined mentions are unique by origin but, unlike most predefined records, may be changed
// and deleted.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OrigineCreationMention.h"

namespace ql {

struct TypeMention {
  Cardinal Ident = 0;
  String Libelle;  // unique
  TypeOrigineCreationMention OrigineCreation{};
};
QL_RECORD(TypeMention, Ident, Libelle, OrigineCreation)

class TXiMention_Base : public TXiClientServeur<TypeMention> {
  QL_CLASS(TXiMention_Base, TXiClientServeur<TypeMention>)

 public:
  TXiMention_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeMention& AContenu) = 0;

 protected:
  TIndexComparaison<TypeMention>* IndexLibelle;   // U (Libelle)
  TIndexComparaison<TypeMention>* IndexOrigine;   // by filter (OrigineCreation)
};

class TXiMention : public TXiMention_Base {
  QL_CLASS(TXiMention, TXiMention_Base)

 public:
  bool EstModifiable(Cardinal ANumero) override { return ArticleExiste(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return ArticleExiste(ANumero); }
  void InitialiserArticle(TypeMention& AContenu) override;
  // The predefined mentions (1 to 4) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeMention& AContenu) override;

  // Empty when the mention does not exist.
  String LibelleMention(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeMention::Libelle); }
  // The predefined mention of that origin; 0 for the user origin or when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationMention AOrigine);
  // The origin of a label of a base written before origins were stored: the whole text
  // compared without case (blanks around it count).
  static TypeOrigineCreationMention OrigineCreationDepuisLibelle(StringView ALibelle);
};

}  // namespace ql
