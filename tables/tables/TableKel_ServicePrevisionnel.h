// Forecast teaching services: a subject taught to a forecast class, with its durations for the
// whole class, the split class and the reduced group. A service names its father
// (NumeroServicePere); the root of a chain is its own father. A link that would make a longer
// cycle is refused, and the walks up the chain stop at a service met twice.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Duree.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreDureePrev.h"
#include "tables/types/Type_ModaliteDElection.h"

namespace ql {

class TXiAlignementMatierePrevisionnel;
class TXiClassePrev;
class TXiDiscipline;
class TXiMatiere;
class TXiPonderation;

struct TypeServicePrevisionnel {
  Cardinal Ident = 0;
  ByteBool EstPere;
  ByteBool EstRegroupement;
  ByteBool Desactive;
  Cardinal NombreDeFils = 0;
  Cardinal NumeroAlignementMatiere = 0;
  Cardinal NumeroServicePere = 0;
  Cardinal NumeroDiscipline = 0;
  Cardinal NumeroClassePrev = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal Effectif = 0;
  TypeDuree DureeClasse;
  TypeDuree DureeDedoublee;
  TypeDuree DureeReduite;
  Cardinal NumeroPonderation = 0;
  TypeModaliteDElection ModaliteDElection{};
  ByteBool CreationManuelle;
};
QL_RECORD(TypeServicePrevisionnel, Ident, EstPere, EstRegroupement, Desactive, NombreDeFils, NumeroAlignementMatiere,
          NumeroServicePere, NumeroDiscipline, NumeroClassePrev, NumeroMatiere, Effectif, DureeClasse, DureeDedoublee,
          DureeReduite, NumeroPonderation, ModaliteDElection, CreationManuelle)

class TXiServicePrevisionnel_Base : public TXiClientServeur<TypeServicePrevisionnel> {
  QL_CLASS(TXiServicePrevisionnel_Base, TXiClientServeur<TypeServicePrevisionnel>)

 public:
  TXiServicePrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatiere, TXiClassePrev* AClassesPrev,
                              TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiPonderation* APonderations);
  void DeclarerReferences() override;

 protected:
  using TSP = TypeServicePrevisionnel;
  TXiAlignementMatierePrevisionnel* FAlignementsMatiere;
  TXiClassePrev* FClassesPrev;
  TXiDiscipline* FDisciplines;
  TXiMatiere* FMatieres;
  TXiPonderation* FPonderations;
  TIndexComparaison<TSP>*
      IndexPereClasseMatiereModalite;  // N (!EstPere, NumeroClassePrev, NumeroMatiere, ModaliteDElection)
  TIndexComparaison<TSP>* IndexDisciplineClasseDuree;    // N (NumeroDiscipline, NumeroClassePrev, !DureeClasse)
  TIndexComparaison<TSP>* IndexClasseMatiere;            // N (NumeroClassePrev, NumeroMatiere)
  TIndexComparaison<TSP>* IndexDisciplineClasseMatiere;  // N (NumeroDiscipline, NumeroClassePrev, NumeroMatiere)
  TIndexComparaison<TSP>* IndexMatiereClasseDesactive;   // N (NumeroMatiere, NumeroClassePrev, Desactive)
  TIndexComparaison<TSP>* IndexAlignementMatiere;        // N (NumeroAlignementMatiere)
  // N (!EstRegroupement, !EstPere, NumeroClassePrev, NumeroMatiere, ModaliteDElection)
  TIndexComparaison<TSP>* IndexRegroupementPereClasseMatiereModalite;
  TIndexComparaison<TSP>* IndexPonderation;  // N (NumeroPonderation)
  TIndexComparaison<TSP>* IndexServicePere;  // N (NumeroServicePere)
};

class TXiServicePrevisionnel : public TXiServicePrevisionnel_Base {
  QL_CLASS(TXiServicePrevisionnel, TXiServicePrevisionnel_Base)

 public:
  using TXiServicePrevisionnel_Base::TXiServicePrevisionnel_Base;

  void InitialiserArticle(TypeServicePrevisionnel& AContenu) override;

  std::vector<Cardinal> ListeParAlignementMatiere(Cardinal AAlignementMatiere);
  std::vector<Cardinal> ListeParClassePrev(Cardinal AClassePrev);
  std::vector<Cardinal> ListeParDiscipline(Cardinal ADiscipline);
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  std::vector<Cardinal> ListeParPonderation(Cardinal APonderation);

  static TypeDuree DureeTotaleContenu(const TypeServicePrevisionnel& AContenu);
  // The zero duration when N is no service.
  TypeDuree DureeTotale(Cardinal ANumero) const;
  TypeDuree DureeParGenre(Cardinal ANumero, TypeGenreDureePrev AGenre) const;
  static bool EstServicePereEffectifContenu(const TypeServicePrevisionnel& AContenu);
  bool EstServicePereEffectif(Cardinal ANumero) const;
  static bool EstServiceFilsAvecDuree(const TypeServicePrevisionnel& AContenu);
  static bool EstServiceFilsActifAvecDuree(const TypeServicePrevisionnel& AContenu);
  // The alignment of the service's subject alignment; 0 when there is none.
  Cardinal NumeroAlignementPrev(Cardinal ANumero) const;
  // The services of every subject alignment of the alignment, ascending, without repeats.
  std::vector<Cardinal> ListeServicesAlignementPrev(Cardinal AAlignement);
  Integer NombreServicesAlignementPrev(Cardinal AAlignement);
  Integer NombreServicesAlignementMatiere(Cardinal AAlignementMatiere);
  std::vector<Cardinal> ListeServicesAlignesContenu(const TypeServicePrevisionnel& AContenu);
  // Empty for a missing service; the service alone when it is aligned with nothing.
  std::vector<Cardinal> ListeServicesAlignes(Cardinal ANumero);
  Integer NombreServicesAlignes(Cardinal ANumero);
  // The service of the chain that is its own father; 0 when a service of the chain is missing or
  // the chain loops without reaching one.
  Cardinal NumeroServiceRacine(Cardinal ANumero) const;
  bool EstServiceRacine(Cardinal ANumero) const { return ANumero != 0 && NumeroServiceRacine(ANumero) == ANumero; }
  // The services of the forecast class; with ARacinesSeules only the fathers that are their own
  // father.
  std::vector<Cardinal> SelectionParClassePrevMatiere(Cardinal AClassePrev, bool ARacinesSeules);

  // Whether giving record N (0 for a new record) the father APere would make a chain loop
  // through N. A service that is its own father ends its chain.
  bool FormeraitUnCycle(Cardinal ANumero, Cardinal APere) const;

 protected:
  bool ModifierXi(Cardinal ANumero, const void* AContenu) override;
};

}  // namespace ql
