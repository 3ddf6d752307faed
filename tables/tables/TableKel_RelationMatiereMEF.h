// The subjects a national formation (MEF) teaches, with the national and the establishment's
// durations, the weighting and the headcounts. A relation may name a mother relation (itself at
// the root).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Duree.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_ModaliteDElection.h"

namespace ql {

class TParametresPrevisionnel;
class TXiDiscipline;
class TXiMatiere;
class TXiMEF;
class TXiPonderation;
class TXiRelationRelationsMatiereMEF;

struct TypeRelationMatiereMEF {
  Cardinal Ident = 0;
  Cardinal NumeroRelationMere = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroMEF = 0;
  Cardinal NumeroPonderation = 0;
  Cardinal NumeroDiscipline = 0;
  Cardinal Effectif = 0;
  Cardinal EffectifParGroupe = 0;
  TypeDuree DureeMinimum;
  TypeDuree DureeMaximum;
  TypeDuree DureeDedoublee;
  TypeDuree DureeClasseEtablissement;
  TypeDuree DureeDedoubleeEtablissement;
  TypeDuree DureeReduiteEtablissement;
  TypeModaliteDElection ModaliteDElection{};
  ByteBool DepuisGEP;
  ByteBool Desactivee;
  ByteBool CreationManuelle;
};
QL_RECORD(TypeRelationMatiereMEF, Ident, NumeroRelationMere, NumeroMatiere, NumeroMEF, NumeroPonderation,
          NumeroDiscipline, Effectif, EffectifParGroupe, DureeMinimum, DureeMaximum, DureeDedoublee,
          DureeClasseEtablissement, DureeDedoubleeEtablissement, DureeReduiteEtablissement, ModaliteDElection,
          DepuisGEP, Desactivee, CreationManuelle)

class TXiRelationMatiereMEF_Base : public TXiClientServeur<TypeRelationMatiereMEF> {
  QL_CLASS(TXiRelationMatiereMEF_Base, TXiClientServeur<TypeRelationMatiereMEF>)

 public:
  TXiRelationMatiereMEF_Base(TParametresPrevisionnel* AParametres, TXiDiscipline* ADisciplines, TXiMatiere* AMatieres,
                             TXiMEF* AMEF, TXiPonderation* APonderations);
  void DeclarerReferences() override;
  void ApresChargement() override;

 protected:
  // The mother-daughter links select the relations of a MEF through the (MEF, subject, mode)
  // index.
  friend class TXiRelationRelationsMatiereMEF;
  using TRMM = TypeRelationMatiereMEF;
  TParametresPrevisionnel* FParametres;
  TXiDiscipline* FDisciplines;
  TXiMatiere* FMatieres;
  TXiMEF* FMEF;
  TXiPonderation* FPonderations;
  TIndexComparaison<TRMM>*
      IndexMEFMatiereModaliteMere;  // N (NumeroMEF, NumeroMatiere, ModaliteDElection, NumeroRelationMere)
  TIndexComparaison<TRMM>*
      IndexMatiereMEFModaliteMere;  // N (NumeroMatiere, NumeroMEF, ModaliteDElection, NumeroRelationMere)
  TIndexComparaison<TRMM>* IndexMEFMatiereModalite;  // N (NumeroMEF, NumeroMatiere, ModaliteDElection)
  // N (NumeroMEF, NumeroMatiere, ModaliteDElection, NumeroPonderation, DureeClasseEtablissement,
  // DureeDedoubleeEtablissement, DureeReduiteEtablissement)
  TIndexComparaison<TRMM>* IndexMEFSeptChamps;
  TIndexComparaison<TRMM>* IndexDiscipline;    // N (NumeroDiscipline)
  TIndexComparaison<TRMM>* IndexPonderation;   // N (NumeroPonderation)
  TIndexComparaison<TRMM>* IndexRelationMere;  // N (NumeroRelationMere)
};

class TXiRelationMatiereMEF : public TXiRelationMatiereMEF_Base {
  QL_CLASS(TXiRelationMatiereMEF, TXiRelationMatiereMEF_Base)

 public:
  using TXiRelationMatiereMEF_Base::TXiRelationMatiereMEF_Base;

  void InitialiserArticle(TypeRelationMatiereMEF& AContenu) override;
  std::vector<Cardinal> ListeParMEF(Cardinal AMEF);
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  std::vector<Cardinal> ListeParDiscipline(Cardinal ADiscipline);
  std::vector<Cardinal> ListeParPonderation(Cardinal APonderation);
  // The relations of the MEF that still carry the headcount AEffectif.
  std::vector<Cardinal> SelectionParMEF(Cardinal AMEF, Cardinal AEffectif);
  std::vector<Cardinal> ListeParMatiereEtEffectifParGroupe(Cardinal AMatiere, Cardinal AEffectifParGroupe);
  std::vector<Cardinal> ListeParMatiereEtDiscipline(Cardinal AMatiere, Cardinal ADiscipline);
  // Both 0 when R is missing; the mother's subject is R's own when the mother is missing.
  void MatieresDeRelation(Cardinal ARelation, Cardinal& AMatiereMere, Cardinal& AMatiere) const;
};

}  // namespace ql
