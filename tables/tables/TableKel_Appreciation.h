// Appreciations: the comments of report cards and transcripts, one per pupil (or none), class,
// service (or none), grading period (or none) and rank, with a trend mark. The service and the
// rank give the kind of appreciation whose longest text the grading parameters ask for.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_Evolution.h"

namespace ql {

class TXiClasse;
class TXiEleve;
class TXiPeriodeNotation;
class TXiService;

struct TypeAppreciation {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroService = 0;
  Cardinal NumeroPeriodeNotation = 0;
  Cardinal Rang = 0;
  String Intitule;
  TypeEvolution Evolution{};
};
QL_RECORD(TypeAppreciation, Ident, NumeroEleve, NumeroClasse, NumeroService, NumeroPeriodeNotation, Rang, Intitule,
          Evolution)

class TXiAppreciation_Base : public TXiClientServeur<TypeAppreciation> {
  QL_CLASS(TXiAppreciation_Base, TXiClientServeur<TypeAppreciation>)

 public:
  TXiAppreciation_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiPeriodeNotation* APeriodes, TXiService* AServices);
  void DeclarerReferences() override;

  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiPeriodeNotation* FPeriodes;
  TXiService* FServices;

 protected:
  using TIndex = TIndexComparaison<TypeAppreciation>;
  TIndex* IndexCle;                 // U (NumeroEleve, NumeroClasse, NumeroService, NumeroPeriodeNotation, Rang)
  TIndex* IndexService;             // N (NumeroService)
  TIndex* IndexEleveService;        // N (NumeroEleve, NumeroService)
  TIndex* IndexPeriode;             // N (NumeroPeriodeNotation)
  TIndex* IndexClassePeriodeRang;   // N (NumeroClasse, NumeroPeriodeNotation, Rang)
};

class TXiAppreciation : public TXiAppreciation_Base {
  QL_CLASS(TXiAppreciation, TXiAppreciation_Base)

 public:
  using TXiAppreciation_Base::TXiAppreciation_Base;

  Cardinal ChercherParEleveClasseServicePeriodeNotationRang(Cardinal AEleve, Cardinal AClasse, Cardinal AService,
                                                            Cardinal APeriode, Cardinal ARang);
  std::vector<Cardinal> ListeParClasse(Cardinal AClasse);
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParPeriodeNotation(Cardinal APeriode);
  std::vector<Cardinal> ListeParService(Cardinal AService);

  // The longest text (UTF-16 code units) of each kind; 0 when none.
  Cardinal LongueurMaxBulletinProfesseur();
  Cardinal LongueurMaxBulletinGenerale();
  Cardinal LongueurMaxBulletinCPE();
  Cardinal LongueurMaxReleveProfesseur();
  Cardinal LongueurMaxReleveGenerale();

 private:
  template <typename F>
  Cardinal LongueurMax(F&& ACondition);
};

}  // namespace ql
