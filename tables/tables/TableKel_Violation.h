// The timetable's constraint violations: one record per distinct identity (resource, days, time
// range, diagnostic, class-subject constraint), with the weeks violated and, week by week, how
// much and how many accomplice courses.
#pragma once

#include <array>
#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_IdentiteViolation.h"

namespace ql {

class TXiClasse;
class TXiContrainteMatiereClasse;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiSalle;

// Indexed by week 1 to 52 (element 0 is week 1).
using TypeQuantiteViolationHebdo = std::array<TypeQuantiteViolation, 52>;
using TypeValeursHebdomadaires = std::array<Integer, 52>;

struct TypeViolation {
  Cardinal Ident = 0;
  TypeIdentiteViolation FIdentite;
  TypeDomaine FDomaineViole;
  TypeQuantiteViolationHebdo FQuantiteHebdo{};
  TypeValeursHebdomadaires FNbComplicesHebdo{};
  Cardinal FDebutDP = 0;
  Cardinal FDureeDP = 0;
};
QL_RECORD(TypeViolation, Ident, FIdentite, FDomaineViole, FQuantiteHebdo, FNbComplicesHebdo, FDebutDP, FDureeDP)

class TXiViolation_Base : public TXiClientServeur<TypeViolation> {
  QL_CLASS(TXiViolation_Base, TXiClientServeur<TypeViolation>)

 public:
  TXiViolation_Base(TXiClasse* AClasses, TXiContrainteMatiereClasse* AContraintesMatiereClasse,
                    TXiPartieDeClasse* AParties, TXiProfesseur* AProfesseurs, TXiSalle* ASalles);
  void DeclarerReferences() override;
  // The reserved empty class, class part, teacher and room, by resource kind.
  void ApresChargement() override;

  TXiClasse* FClasses;
  TXiContrainteMatiereClasse* FContraintesMatiereClasse;
  TXiPartieDeClasse* FParties;
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;

 protected:
  using TIndex = TIndexComparaison<TypeViolation>;
  TIndex* IndexIdentite;            // U (FIdentite)
  TIndex* IndexRessource;           // N (FIdentite.FGenreRessource, FIdentite.FNumeroRessource, FIdentite.FDiagnostic)
  TIndex* IndexDiagnostic;          // N (FIdentite.FDiagnostic)
  TIndex* IndexContrainteMatiere;   // N (FIdentite.FNumeroContrainteMatiere)
};

class TXiViolation : public TXiViolation_Base {
  QL_CLASS(TXiViolation, TXiViolation_Base)

 public:
  using TXiViolation_Base::TXiViolation_Base;

  // The violation of that identity; 0 when none.
  Cardinal ChercherParIdentite(const TypeIdentiteViolation& AIdentite);
  // The resource number first, then its kind; by diagnostic.
  std::vector<Cardinal> ListeParFIdentiteFGenreRessourceFIdentiteFNumeroRessource(Cardinal ANumeroRessource,
                                                                                   TypeGenreRessource AGenre);
  std::vector<Cardinal> ListeParFIdentiteFNumeroContrainteMatiere(Cardinal AContrainte);
};

}  // namespace ql
