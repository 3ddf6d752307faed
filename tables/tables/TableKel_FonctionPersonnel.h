// Staff functions, each of a kind; the five predefined roles' functions are protected at each
// opening, and the teacher function is remembered.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreFonctionPersonnel.h"
#include "tables/types/Type_OrigineCreationFonctionPersonnel.h"

namespace ql {

struct TypeFonctionPersonnel {
  Cardinal Ident = 0;
  TypeOrigineCreationFonctionPersonnel OrigineCreation{};
  String Nom;
  TypeGenreFonctionPersonnel GenreFonction{};
};
QL_RECORD(TypeFonctionPersonnel, Ident, OrigineCreation, Nom, GenreFonction)

class TXiFonctionPersonnel_Base : public TXiClientServeur<TypeFonctionPersonnel> {
  QL_CLASS(TXiFonctionPersonnel_Base, TXiClientServeur<TypeFonctionPersonnel>)

 public:
  TXiFonctionPersonnel_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeFonctionPersonnel& AContenu) = 0;

 protected:
  TIndexComparaison<TypeFonctionPersonnel>* IndexNom;      // U (Nom)
  TIndexComparaison<TypeFonctionPersonnel>* IndexOrigine;  // U by filter (OrigineCreation)
};

struct TypeEtatFonctionPersonnel {
  TypeEnsembleCardinal Proteges;
  Cardinal NumeroFonctionProfesseur = 0;
};

class TXiFonctionPersonnel : public TXiAvecEtat<TXiFonctionPersonnel_Base, TypeEtatFonctionPersonnel> {
  QL_CLASS(TXiFonctionPersonnel, TXiFonctionPersonnel_Base)

 public:
  using TXiAvecEtat<TXiFonctionPersonnel_Base, TypeEtatFonctionPersonnel>::TXiAvecEtat;
  bool EstModifiable(Cardinal ANumero) override { return !EtatPropre().Proteges.Contient(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EtatPropre().Proteges.Contient(ANumero); }
  void InitialiserArticle(TypeFonctionPersonnel& AContenu) override;
  // The five roles enter, as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeFonctionPersonnel& AContenu) override;

  Cardinal ChercherParNom(const String& ANom);
  // 0 without search for the users' origin.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationFonctionPersonnel AOrigine);
  // An existing function becomes protected; the teacher role's is remembered as the teacher
  // function.
  void ProtegerFonction(Cardinal ANumero);
  Cardinal NumeroFonctionProfesseur();
  String NomFonction(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeFonctionPersonnel::Nom); }
  TypeGenreFonctionPersonnel GenreFonction(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeFonctionPersonnel::GenreFonction,
                               TypeGenreFonctionPersonnel::FP_Aucune);
  }
  bool EstFonctionDirection(Cardinal ANumero) const {
    return GenreFonction(ANumero) == TypeGenreFonctionPersonnel::FP_Direction;
  }
  bool PeutRecevoirEmailsParents(Cardinal ANumero) const;
  // In record order.
  std::vector<Cardinal> ListeParGenreFonction(TypeGenreFonctionPersonnel AGenre) const;
};

}  // namespace ql
