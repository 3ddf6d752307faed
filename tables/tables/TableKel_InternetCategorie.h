// Categories of news items; four are predefined ("Sorties", "Sports", "Arts", "Divers") and
// can be neither modified nor deleted.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/types/Type_OrigineCreationInternetCategorie.h"

namespace ql {

class TXiFichierExterne;

struct TypeInternetCategorie {
  Cardinal Ident = 0;
  TypeOrigineCreationInternetCategorie OrigineCreation{};
  String Nom;
  ByteBool AvecReponse;
  ByteBool Publiee;
  Cardinal NumeroFichierExterne = 0;  // the category's picture
};
QL_RECORD(TypeInternetCategorie, Ident, OrigineCreation, Nom, AvecReponse, Publiee, NumeroFichierExterne)

namespace TableKel_InternetCategorie {
// The names the initial-records manager gives the predefined categories, in origin order.
inline constexpr StringView RS_Sorties = u"Sorties";
inline constexpr StringView RS_Sports = u"Sports";
inline constexpr StringView RS_Arts = u"Arts";
inline constexpr StringView RS_Divers = u"Divers";
}  // namespace TableKel_InternetCategorie

class TXiInternetCategorie_Base : public TXiClientServeur<TypeInternetCategorie> {
  QL_CLASS(TXiInternetCategorie_Base, TXiClientServeur<TypeInternetCategorie>)

 public:
  explicit TXiInternetCategorie_Base(TXiFichierExterne* AFichiers);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreIndexOrigineCreation(const TypeInternetCategorie& AContenu) = 0;

 protected:
  TXiFichierExterne* FFichiers;
  using TIndex = TIndexComparaison<TypeInternetCategorie>;
  TIndex* IndexNom;      // U (Nom)
  TIndex* IndexOrigine;  // by filter (OrigineCreation): the predefined categories
  TIndex* IndexFichier;  // N (NumeroFichierExterne)
};

class TXiInternetCategorie : public TXiInternetCategorie_Base {
  QL_CLASS(TXiInternetCategorie, TXiInternetCategorie_Base)

 public:
  using TXiInternetCategorie_Base::TXiInternetCategorie_Base;

  // Only an existing user category.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }
  void InitialiserArticle(TypeInternetCategorie& AContenu) override;
  // The four predefined categories enter as unique entries, the users' not at all.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeInternetCategorie& AContenu) override;

  // 0 for an origin the index does not hold.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationInternetCategorie AOrigine);
  Cardinal ChercherParNom(const String& ANom);
};

}  // namespace ql
