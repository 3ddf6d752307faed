// Week by week, which resource stands in for a course-resource relation's own resource, and in
// which weeks a resource takes part in a course once the substitutes are counted.
#pragma once

#include <unordered_map>

#include "business/rules/VecteurSemaineCardinal.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TBaseXiVer;

class TSubstitutionRessources {
 public:
  // Only the weeks of ADomaineFiltre count for DomainePresence.
  TSubstitutionRessources(TBaseXiVer* ABase, const TypeDomaine& ADomaineFiltre)
      : FBase(ABase), FDomaineFiltre(ADomaineFiltre) {}

  // Element w: the resource standing in for the relation's own in week w (0: none). Replaces
  // the relation's earlier vector.
  void Definir(Cardinal ARelation, const TVecteurSemaineCardinal& AVecteur) { FVecteurs[ARelation] = AVecteur; }
  void Retirer(Cardinal ARelation) { FVecteurs.erase(ARelation); }
  const TVecteurSemaineCardinal* Vecteur(Cardinal ARelation) const;
  // Adds the relations in which resource AValeur stands in during at least one week of ADomaine.
  void AjouterNumerosSubstituesPar(Cardinal AValeur, const TypeDomaine& ADomaine, TypeEnsembleCardinal& ATab) const;
  // The weeks in which the resource takes part in the course, substitutes counted: where it
  // stands in (within the filter and the course's potential weeks), and where its own relation
  // holds without a substitute.
  TypeDomaine DomainePresence(TypeGenreRessource AGenre, Cardinal ANumeroRessource, Cardinal ANumeroCours) const;

  const TypeDomaine& DomaineFiltre() const { return FDomaineFiltre; }

 private:
  TBaseXiVer* FBase;
  TypeDomaine FDomaineFiltre;
  std::unordered_map<Cardinal, TVecteurSemaineCardinal> FVecteurs;
};

}  // namespace ql
