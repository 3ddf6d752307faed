// Dossier objects: the reasons of dossiers, by category, with a colour and whether a
// punishment of that object must be attached to a dossier. The predefined internship-letter
// object is registered by the initial-records manager and is fixed.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreCategorieDossier.h"
#include "tables/types/Type_OrigineCreationObjetDossier.h"

namespace ql {

// The label of the predefined object.
inline constexpr StringView TableKel_ObjetDossier_RS_EnvoiCourrier = u"Envoi courrier";

struct TypeObjetDossier {
  Cardinal Ident = 0;
  TypeOrigineCreationObjetDossier OrigineCreation{};
  TypeGenreCategorieDossier GenreCategorieDossier{};
  String Libelle;
  ByteBool DossierObligatoire;
  Integer Couleur = 0;
};
QL_RECORD(TypeObjetDossier, Ident, OrigineCreation, GenreCategorieDossier, Libelle, DossierObligatoire, Couleur)

class TXiObjetDossier_Base : public TXiClientServeur<TypeObjetDossier> {
  QL_CLASS(TXiObjetDossier_Base, TXiClientServeur<TypeObjetDossier>)

 public:
  TXiObjetDossier_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeObjetDossier& AContenu) = 0;

 protected:
  TIndexComparaison<TypeObjetDossier>* IndexCategorieLibelle;  // U (GenreCategorieDossier, Libelle)
  TIndexComparaison<TypeObjetDossier>* IndexOrigine;           // by filter (OrigineCreation)
};

// The predefined object is the table's default record: neither modified nor deleted, forgotten
// by Vider.
class TXiObjetDossier : public TXiAvecArticleParDefaut<TXiObjetDossier_Base> {
  QL_CLASS(TXiObjetDossier, TXiObjetDossier_Base)

 public:
  // A user object, white.
  void InitialiserArticle(TypeObjetDossier& AContenu) override;
  // The predefined and example origins (1 to 19) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeObjetDossier& AContenu) override;

  // With ATolerant, the first object at the label's ASCII form, accepted when it is of that
  // category and its trimmed label equals the trimmed ALibelle ignoring case and accents.
  Cardinal ChercherParCategorieLibelle(TypeGenreCategorieDossier ACategorie, const String& ALibelle, bool ATolerant);
  bool DossierObligatoire(Cardinal ANumero) const {
    return bool(OutilsTables::Champ(*this, ANumero, &TypeObjetDossier::DossierObligatoire));
  }
};

}  // namespace ql
