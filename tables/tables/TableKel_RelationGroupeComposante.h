// Group compositions: a group is made of classes and class parts, each held at most once.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TXiClasse;
class TXiGroupe;
class TXiPartieDeClasse;

struct TypeRelationGroupeComposante {
  Cardinal Ident = 0;
  Cardinal NumeroGroupe = 0;
  Cardinal NumeroComposante = 0;  // in the table of its kind
  TypeGenreRessource GenreComposante{};
};
QL_RECORD(TypeRelationGroupeComposante, Ident, NumeroGroupe, NumeroComposante, GenreComposante)

class TXiRelationGroupeComposante_Base : public TXiClientServeur<TypeRelationGroupeComposante> {
  QL_CLASS(TXiRelationGroupeComposante_Base, TXiClientServeur<TypeRelationGroupeComposante>)

 public:
  TXiRelationGroupeComposante_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiPartieDeClasse* AParties);
  void DeclarerReferences() override;
  // From then on the reserved empty group gets no component.
  void ApresChargement() override;

  // The group's components (kind, then number).
  void SelectionParGroupe(Cardinal AGroupe, TypeListeGenreRessourceEtNumero& AListe);
  void EnsembleComposantesDuGroupe(Cardinal AGroupe, TypeEnsembleGenreRessourceEtNumero& AEnsemble);
  // The classes the group draws from: its classes and the classes of its parts.
  void EnsembleClassesDuGroupe(Cardinal AGroupe, TypeEnsembleCardinal& AEnsemble);

 protected:
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FParties;
  using TIndex = TIndexComparaison<TypeRelationGroupeComposante>;
  TIndex* IndexGroupeComposante;  // U (NumeroGroupe, GenreComposante, NumeroComposante)
  TIndex* IndexComposanteGroupe;  // N (GenreComposante, NumeroComposante, NumeroGroupe)
};

class TXiRelationGroupeComposante : public TXiRelationGroupeComposante_Base {
  QL_CLASS(TXiRelationGroupeComposante, TXiRelationGroupeComposante_Base)

 public:
  using TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base;

  std::vector<Cardinal> ListeParGroupe(Cardinal AGroupe);
  std::vector<Cardinal> ListeParGenreComposanteComposante(Cardinal AComposante, TypeGenreRessource AGenre);
  // The groups that have this component, as (Groupe, number) pairs in group-number order.
  void SelectionParGenreComposanteComposante(TypeGenreRessource AGenre, Cardinal AComposante,
                                             TypeListeGenreRessourceEtNumero& AListe);
  std::vector<Cardinal> ListeGroupesDeComposante(TypeGenreRessource AGenre, Cardinal AComposante);
  std::vector<Cardinal> ListeComposantesDeGenre(TypeGenreRessource AGenre, Cardinal AGroupe);
  std::vector<Cardinal> ListeClassesComposantesDuGroupe(Cardinal AGroupe) {
    return ListeComposantesDeGenre(TypeGenreRessource::Classe, AGroupe);
  }
  std::vector<Cardinal> ListePartiesComposantesDuGroupe(Cardinal AGroupe) {
    return ListeComposantesDeGenre(TypeGenreRessource::PartieDivision, AGroupe);
  }
};

}  // namespace ql
