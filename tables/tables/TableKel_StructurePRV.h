// Forecast structure lines: a subject of a level with its duration, headcount and numbers of
// classes and groups.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Duree.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreDureePrev.h"
#include "tables/types/Type_ModaliteDElection.h"

namespace ql {

class TXiDiscipline;
class TXiMatiere;
class TXiNiveau;
class TXiPonderation;

struct TypeStructurePRV {
  Cardinal Ident = 0;
  Cardinal NumeroNiveau = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroSousMatiere = 0;
  Cardinal NumeroDiscipline = 0;
  Cardinal NumeroPonderation = 0;
  TypeDuree DureeMEF;
  Cardinal EffectifReel = 0;
  Cardinal NombreClasses = 0;
  Cardinal NombreGroupes = 0;
  TypeGenreDureePrev GenreDuree{};
  TypeModaliteDElection Modalite{};
};
QL_RECORD(TypeStructurePRV, Ident, NumeroNiveau, NumeroMatiere, NumeroSousMatiere, NumeroDiscipline, NumeroPonderation,
          DureeMEF, EffectifReel, NombreClasses, NombreGroupes, GenreDuree, Modalite)

class TXiStructurePRV_Base : public TXiClientServeur<TypeStructurePRV> {
  QL_CLASS(TXiStructurePRV_Base, TXiClientServeur<TypeStructurePRV>)

 public:
  TXiStructurePRV_Base(TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiNiveau* ANiveaux,
                       TXiPonderation* APonderations);
  void DeclarerReferences() override;
  void ApresChargement() override;

 protected:
  TXiDiscipline* FDisciplines;
  TXiMatiere* FMatieres;
  TXiNiveau* FNiveaux;
  TXiPonderation* FPonderations;
  // U (NumeroNiveau, NumeroMatiere, Modalite, NumeroSousMatiere, NumeroDiscipline, GenreDuree, DureeMEF,
  // NumeroPonderation)
  TIndexComparaison<TypeStructurePRV>* IndexNiveau;
  TIndexComparaison<TypeStructurePRV>* IndexMatiere;      // N (NumeroMatiere)
  TIndexComparaison<TypeStructurePRV>* IndexDiscipline;   // N (NumeroDiscipline)
  TIndexComparaison<TypeStructurePRV>* IndexSousMatiere;  // N (NumeroSousMatiere)
  TIndexComparaison<TypeStructurePRV>* IndexPonderation;  // N (NumeroPonderation)
};

class TXiStructurePRV : public TXiStructurePRV_Base {
  QL_CLASS(TXiStructurePRV, TXiStructurePRV_Base)

 public:
  using TXiStructurePRV_Base::TXiStructurePRV_Base;

  void InitialiserArticle(TypeStructurePRV& AContenu) override;
  std::vector<Cardinal> ListeParNiveau(Cardinal ANiveau);
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  std::vector<Cardinal> ListeParSousMatiere(Cardinal AMatiere);
  std::vector<Cardinal> ListeParDiscipline(Cardinal ADiscipline);
  std::vector<Cardinal> ListeParPonderation(Cardinal APonderation);
};

}  // namespace ql
