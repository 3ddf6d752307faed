// Models of work to do: five predefined ones of the establishment, found by their origin, and
// the users' own, each a teacher's (or the establishment's, teacher 0); only the users' may
// change or go.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreTravailAFaire.h"
#include "tables/types/Type_OrigineCreationModeleTravailAFaire.h"

namespace ql {

class TXiProfesseur;

struct TypeModeleTravailAFaire {
  Cardinal Ident = 0;
  TypeOrigineCreationModeleTravailAFaire OrigineCreation{};
  Cardinal NumeroProfesseur = 0;  // 0: a model of the establishment
  String Libelle;
  TypeGenreTravailAFaire GenreTAF{};
};
QL_RECORD(TypeModeleTravailAFaire, Ident, OrigineCreation, NumeroProfesseur, Libelle, GenreTAF)

class TXiModeleTravailAFaire_Base : public TXiClientServeur<TypeModeleTravailAFaire> {
  QL_CLASS(TXiModeleTravailAFaire_Base, TXiClientServeur<TypeModeleTravailAFaire>)

 public:
  explicit TXiModeleTravailAFaire_Base(TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeModeleTravailAFaire& AContenu) = 0;

  TXiProfesseur* FProfesseurs;

 protected:
  TIndexComparaison<TypeModeleTravailAFaire>* IndexProfesseurLibelle;  // U (NumeroProfesseur, Libelle)
  TIndexComparaison<TypeModeleTravailAFaire>* IndexOrigine;            // U by filter (OrigineCreation 1 to 5)
};

class TXiModeleTravailAFaire : public TXiModeleTravailAFaire_Base {
  QL_CLASS(TXiModeleTravailAFaire, TXiModeleTravailAFaire_Base)

 public:
  using TXiModeleTravailAFaire_Base::TXiModeleTravailAFaire_Base;

  // Only an existing user's model.
  bool EstModifiable(Cardinal ANumero) override { return EstModeleUtilisateur(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstModeleUtilisateur(ANumero); }
  void InitialiserArticle(TypeModeleTravailAFaire& AContenu) override;
  TypeModeIndexation FiltreOrigineCreation(const TypeModeleTravailAFaire& AContenu) override;

  // By label.
  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);
  // The predefined origin whose label the text is, without regard to case; the user's origin
  // for any other text.
  static TypeOrigineCreationModeleTravailAFaire OrigineDeLibelle(StringView ATexte);

 private:
  bool EstModeleUtilisateur(Cardinal ANumero) const;
};

}  // namespace ql
