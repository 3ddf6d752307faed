// The teachers a progression belongs to; a teacher is attached at most once to a progression,
// and never the reserved empty teacher once the base is loaded.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiProfesseur;
class TXiProgression;

struct TypeRelationProgressionProfesseur {
  Cardinal Ident = 0;
  Cardinal NumeroProgression = 0;
  Cardinal NumeroProfesseur = 0;
};
QL_RECORD(TypeRelationProgressionProfesseur, Ident, NumeroProgression, NumeroProfesseur)

class TXiRelationProgressionProfesseur_Base : public TXiClientServeur<TypeRelationProgressionProfesseur> {
  QL_CLASS(TXiRelationProgressionProfesseur_Base, TXiClientServeur<TypeRelationProgressionProfesseur>)

 public:
  TXiRelationProgressionProfesseur_Base(TXiProfesseur* AProfesseurs, TXiProgression* AProgressions);
  void DeclarerReferences() override;
  void ApresChargement() override;

  // The teacher's progressions, in the order of the index on the teacher.
  std::vector<Cardinal> ArticlesParProfesseur(Cardinal AProfesseur);
  // False when either is 0.
  bool EstProgressionDeProfesseur(Cardinal AProgression, Cardinal AProfesseur);
  // The teacher's progressions by title.
  std::vector<Cardinal> ProgressionsDeProfesseur(Cardinal AProfesseur);
  // Those of one level and subject, by title.
  std::vector<Cardinal> ProgressionsDeProfesseurParNiveauMatiere(Cardinal AProfesseur, Cardinal ANiveau,
                                                                Cardinal AMatiere);

  TXiProfesseur* FProfesseurs;
  TXiProgression* FProgressions;

 protected:
  TIndexComparaison<TypeRelationProgressionProfesseur>* IndexProgressionProfesseur;  // U (progression, professeur)
  TIndexComparaison<TypeRelationProgressionProfesseur>* IndexProfesseur;             // N (NumeroProfesseur)
};

class TXiRelationProgressionProfesseur : public TXiRelationProgressionProfesseur_Base {
  QL_CLASS(TXiRelationProgressionProfesseur, TXiRelationProgressionProfesseur_Base)

 public:
  using TXiRelationProgressionProfesseur_Base::TXiRelationProgressionProfesseur_Base;

  // By teacher number.
  std::vector<Cardinal> ListeParProgression(Cardinal AProgression);
  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);
  // The progression's teachers, ascending.
  std::vector<Cardinal> ArticlesParProgression(Cardinal AProgression);
  Cardinal NumeroProgressionDeRelation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationProgressionProfesseur::NumeroProgression);
  }
};

}  // namespace ql
