// A teacher's values for a meta-subject at a level (averages, upper and lower deviations,
// coefficients), stored as they are; one relation per meta-subject, level and teacher.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiMetaMatiere;
class TXiNiveau;
class TXiProfesseur;

struct TypeRelationProfMetaMatiere {
  Cardinal Ident = 0;
  Cardinal NumeroProfesseur = 0;
  Cardinal NumeroMetaMatiere = 0;
  Cardinal NumeroNiveau = 0;
  Cardinal Moyennes = 0;
  Cardinal EcartsSup = 0;
  Cardinal EcartsInf = 0;
  Cardinal Coefficients = 0;
};
QL_RECORD(TypeRelationProfMetaMatiere, Ident, NumeroProfesseur, NumeroMetaMatiere, NumeroNiveau, Moyennes, EcartsSup,
          EcartsInf, Coefficients)

class TXiRelationProfMetaMatiere_Base : public TXiClientServeur<TypeRelationProfMetaMatiere> {
  QL_CLASS(TXiRelationProfMetaMatiere_Base, TXiClientServeur<TypeRelationProfMetaMatiere>)

 public:
  TXiRelationProfMetaMatiere_Base(TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;

  TXiMetaMatiere* FMetaMatieres;
  TXiNiveau* FNiveaux;
  TXiProfesseur* FProfesseurs;

 protected:
  TIndexComparaison<TypeRelationProfMetaMatiere>* IndexMetaNiveauProf;  // U (meta, niveau, professeur)
  TIndexComparaison<TypeRelationProfMetaMatiere>* IndexMetaProfNiveau;  // N (meta, professeur, niveau)
  TIndexComparaison<TypeRelationProfMetaMatiere>* IndexNiveauProfMeta;  // N (niveau, professeur, meta)
  TIndexComparaison<TypeRelationProfMetaMatiere>* IndexProfMeta;        // N (professeur, meta)
};

class TXiRelationProfMetaMatiere : public TXiRelationProfMetaMatiere_Base {
  QL_CLASS(TXiRelationProfMetaMatiere, TXiRelationProfMetaMatiere_Base)

 public:
  using TXiRelationProfMetaMatiere_Base::TXiRelationProfMetaMatiere_Base;

  Cardinal ChercherParMetaMatiereNiveauProfesseur(Cardinal AMetaMatiere, Cardinal ANiveau, Cardinal AProfesseur);
  // By teacher, then level.
  std::vector<Cardinal> ListeParMetaMatiere(Cardinal AMetaMatiere);
  // By teacher, then meta-subject.
  std::vector<Cardinal> ListeParNiveau(Cardinal ANiveau);
  // By meta-subject.
  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);
};

}  // namespace ql
