// The pillars a class works on at each level of the booklet: at most one record per class,
// pillar and level.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiClasse;
class TXiPalier;
class TXiPilierDeCompetence;

struct TypeRelationClassePilierDeCompetence {
  Cardinal Ident = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroPilierDeCompetence = 0;
  Cardinal NumeroPalier = 0;
};
QL_RECORD(TypeRelationClassePilierDeCompetence, Ident, NumeroClasse, NumeroPilierDeCompetence, NumeroPalier)

class TXiRelationClassePilierDeCompetence_Base : public TXiClientServeur<TypeRelationClassePilierDeCompetence> {
  QL_CLASS(TXiRelationClassePilierDeCompetence_Base, TXiClientServeur<TypeRelationClassePilierDeCompetence>)

 public:
  TXiRelationClassePilierDeCompetence_Base(TXiClasse* AClasses, TXiPalier* APaliers, TXiPilierDeCompetence* APiliers);
  void DeclarerReferences() override;

  Cardinal ChercherRelation(Cardinal AClasse, Cardinal APilier, Cardinal APalier);
  // By level, then class.
  std::vector<Cardinal> ListeParPilierDeCompetence(Cardinal APilier);
  // By class.
  std::vector<Cardinal> ListeParPilierDeCompetencePalier(Cardinal APilier, Cardinal APalier);
  // The classes working on the pillar, each once, ascending.
  std::vector<Cardinal> ListeClassesDePilier(Cardinal APilier);

  TXiClasse* FClasses;
  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;

 protected:
  using TIndex = TIndexComparaison<TypeRelationClassePilierDeCompetence>;
  TIndex* IndexClassePilierPalier;  // U (NumeroClasse, NumeroPilierDeCompetence, NumeroPalier)
  TIndex* IndexPilierPalierClasse;  // N (NumeroPilierDeCompetence, NumeroPalier, NumeroClasse)
  TIndex* IndexPalier;              // N (NumeroPalier)
};

class TXiRelationClassePilierDeCompetence : public TXiRelationClassePilierDeCompetence_Base {
  QL_CLASS(TXiRelationClassePilierDeCompetence, TXiRelationClassePilierDeCompetence_Base)

 public:
  using TXiRelationClassePilierDeCompetence_Base::TXiRelationClassePilierDeCompetence_Base;

  // By pillar, then level.
  std::vector<Cardinal> ListeParClasse(Cardinal AClasse);
  // By level.
  std::vector<Cardinal> ListeParClassePilierDeCompetence(Cardinal AClasse, Cardinal APilier);
  bool ExisteRelationClassePilier(Cardinal AClasse, Cardinal APilier);
  std::vector<Cardinal> ListeParClassePalier(Cardinal AClasse, Cardinal APalier);
  bool ExisteRelationClassePalier(Cardinal AClasse, Cardinal APalier);
  std::vector<Cardinal> ListeParPalier(Cardinal APalier);
  Cardinal NumeroPilierDeCompetence(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationClassePilierDeCompetence::NumeroPilierDeCompetence);
  }
  // Each once, ascending.
  std::vector<Cardinal> ListePiliersDeClasse(Cardinal AClasse);
  std::vector<Cardinal> ListePiliersDeClassePalier(Cardinal AClasse, Cardinal APalier);
  std::vector<Cardinal> ListePaliersDeClassePilier(Cardinal AClasse, Cardinal APilier);
  // By class.
  std::vector<Cardinal> ListeClassesDePilierPalier(Cardinal APilier, Cardinal APalier);
  // The class's pillars in the pillars' order; without AAvecPiliersUtilisateur, only the
  // predefined ones.
  std::vector<Cardinal> ListePiliersOrdonnesDeClasse(Cardinal AClasse, bool AAvecPiliersUtilisateur);
  // Only the class's pillars created by the user, in the pillars' order.
  std::vector<Cardinal> ListePiliersUtilisateurDeClasse(Cardinal AClasse);
  std::vector<Cardinal> ListeLVEA2DeClasse(Cardinal AClasse);
  // The classes of the school level, in its order, that have a record at the booklet level
  // (AMode 0), one on a predefined pillar (1) or one on a user's pillar (2).
  std::vector<Cardinal> ListeClassesDeNiveauAvecPalier(Cardinal APalier, Cardinal ANiveau, Integer AMode);

 private:
  std::vector<Cardinal> ChampsDistincts(const std::vector<Cardinal>& ARelations,
                                        Cardinal TypeRelationClassePilierDeCompetence::*AChamp) const;
};

}  // namespace ql
