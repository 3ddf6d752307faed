// Teaching groups, which may gather several classes or class parts. Each group has two names,
// its timetabling name and its own name, both unique. The reserved empty group, found or created
// at each opening, can be neither modified nor deleted.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreNotation.h"
#include "tables/types/Type_OrigineCreationGroupe.h"

namespace ql {

class TParametresNotation;
class TXiContrat;
class TXiGroupeGEP;
class TXiNiveau;

struct TypeGroupe {
  Cardinal Ident = 0;
  TypeOrigineCreationGroupe OrigineCreation{};
  String NomTym;
  String NomVERDANE;
  ByteBool CreeDansTym;
  Cardinal Effectif = 0;
  ByteBool CreeParRepartition;
  Cardinal NumeroNiveau = 0;
  Cardinal NumeroContrat = 0;
  TypeGenreNotation GenreNotation{};
  Cardinal NumeroGroupeGEP = 0;
  String NomGroupeGEP;
  ByteBool EstExtrait;
  ByteBool Visible;
  ByteBool MAJAutoDepuisTym;
};
QL_RECORD(TypeGroupe, Ident, OrigineCreation, NomTym, NomVERDANE, CreeDansTym, Effectif, CreeParRepartition,
          NumeroNiveau, NumeroContrat, GenreNotation, NumeroGroupeGEP, NomGroupeGEP, EstExtrait, Visible,
          MAJAutoDepuisTym)

class TXiGroupe_Base : public TXiClientServeur<TypeGroupe> {
  QL_CLASS(TXiGroupe_Base, TXiClientServeur<TypeGroupe>)

 public:
  TXiGroupe_Base(TParametresNotation* AParametresNotation, TXiContrat* AContrats, TXiGroupeGEP* AGroupesGEP,
                 TXiNiveau* ANiveaux);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeGroupe& AContenu) = 0;

  Cardinal ChercherParNomTYM(const String& ANom);
  Cardinal ChercherParNomVERDANE(const String& ANom);
  // The reserved empty group for OCGr_Vide; 0 for the users' origin, which is not indexed.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationGroupe AOrigine);

 protected:
  TParametresNotation* FParametresNotation;
  TXiContrat* FContrats;
  TXiGroupeGEP* FGroupesGEP;
  TXiNiveau* FNiveaux;
  using TIndex = TIndexComparaison<TypeGroupe>;
  TIndex* IndexNomTym;                 // U (NomTym)
  TIndex* IndexNomVERDANE;             // U (NomVERDANE)
  TIndex* IndexOrigine;                // by filter (OrigineCreation)
  TIndex* IndexExtraitNomTym;          // N (!EstExtrait, NomTym)
  TIndex* IndexVisibleExtraitNom;      // N (!Visible, !EstExtrait, NomVERDANE)
  TIndex* IndexGroupeGEP;              // N (NumeroGroupeGEP)
  TIndex* IndexContrat;                // N (NumeroContrat)
  TIndex* IndexNiveau;                 // N (NumeroNiveau)
};

struct TypeEtatGroupe {
  Cardinal NumeroGroupeVide = 0;
};

class TXiGroupe : public TXiAvecEtat<TXiGroupe_Base, TypeEtatGroupe> {
  QL_CLASS(TXiGroupe, TXiGroupe_Base)

 public:
  // Names are built to at most this many characters.
  static constexpr Integer LongueurMaxNomVERDANE = 16;

  using TXiAvecEtat<TXiGroupe_Base, TypeEtatGroupe>::TXiAvecEtat;
  bool EstModifiable(Cardinal ANumero) override { return ANumero != NumeroGroupeVide(); }
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroGroupeVide(); }
  // The grading rhythm and default contract are read at the time of the call.
  void InitialiserArticle(TypeGroupe& AContenu) override;
  // Only the reserved empty group enters, as a unique entry.
  TypeModeIndexation FiltreOrigineCreation(const TypeGroupe& AContenu) override;

  // Set by the initial-records manager; not stored with the records.
  Cardinal NumeroGroupeVide() const { return EtatPropre().NumeroGroupeVide; }
  void SetNumeroGroupeVide(Cardinal ANumero) { ModifierEtat(&TypeEtatGroupe::NumeroGroupeVide, ANumero); }

  std::vector<Cardinal> ListeParContrat(Cardinal AContrat);
  std::vector<Cardinal> ListeParGroupeGEP(Cardinal AGroupeGEP);
  std::vector<Cardinal> ListeParNiveau(Cardinal ANiveau);
  // Visible, extracted and named groups, in NomVERDANE order.
  std::vector<Cardinal> ListeParVisibleEstExtrait();
  Integer NombreGroupesUtilisateur() const { return NombreArticles() - (NumeroGroupeVide() != 0 ? 1 : 0); }

  bool EstVisible(Cardinal ANumero) const { return bool(OutilsTables::Champ(*this, ANumero, &TypeGroupe::Visible)); }
  bool EstExtrait(Cardinal ANumero) const { return bool(OutilsTables::Champ(*this, ANumero, &TypeGroupe::EstExtrait)); }
  bool MAJAutoDepuisTym(Cardinal ANumero) const {
    return bool(OutilsTables::Champ(*this, ANumero, &TypeGroupe::MAJAutoDepuisTym));
  }
  bool ExisteGroupeMAJAutoDepuisTym();
  // The readers of older bases test names with it.
  static bool NomVide(const String& ANom) { return ANom.empty(); }

  // AGroupe is the group being named (0 for a new one): its own name is free for it.
  String ConstruireNomTymUnique(const String& ANom, Cardinal AGroupe);
  // Cut to LongueurMaxNomVERDANE characters, then shifted behind fillers and prefixes until free;
  // when every form is taken, the last one tried.
  String ConstruireNomVERDANEUnique(const String& ANom, Cardinal AGroupe);

 private:
  bool NomVERDANELibre(const String& ANom, Cardinal AGroupe);
};

}  // namespace ql
