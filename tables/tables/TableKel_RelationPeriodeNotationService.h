// A teaching service in a grading period: its grading options, coefficients, hours and ECTS
// credits (stored in thousandths of a credit).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_Arrondi.h"

namespace ql {

class TXiPeriodeNotation;
class TXiService;

struct TypeRelationPeriodeNotationService {
  Cardinal Ident = 0;
  Cardinal NumeroService = 0;
  Cardinal NumeroPeriodeNotation = 0;
  ByteBool PeriodeActive;
  ByteBool MoyenneParSousMatiere;
  ByteBool AvecBonus;
  ByteBool UniquementNotesSupA10;
  ByteBool RefBulletinSurLaClasse;
  Word CoefficientService = 0;
  Word CoefficientNoteHaute = 0;
  Word CoefficientNoteBasse = 0;
  TypeArrondi Arrondi{};
  TypeArrondi ArrondiMoyClasseGroupe{};
  Cardinal VolumeHoraire = 0;
  Integer NombreECTS = 0;
};
QL_RECORD(TypeRelationPeriodeNotationService, Ident, NumeroService, NumeroPeriodeNotation, PeriodeActive,
          MoyenneParSousMatiere, AvecBonus, UniquementNotesSupA10, RefBulletinSurLaClasse, CoefficientService,
          CoefficientNoteHaute, CoefficientNoteBasse, Arrondi, ArrondiMoyClasseGroupe, VolumeHoraire, NombreECTS)

class TXiRelationPeriodeNotationService_Base : public TXiClientServeur<TypeRelationPeriodeNotationService> {
  QL_CLASS(TXiRelationPeriodeNotationService_Base, TXiClientServeur<TypeRelationPeriodeNotationService>)

 public:
  TXiRelationPeriodeNotationService_Base(TXiPeriodeNotation* APeriodes, TXiService* AServices);
  void DeclarerReferences() override;

  TXiPeriodeNotation* FPeriodes;
  TXiService* FServices;

 protected:
  using TIndex = TIndexComparaison<TypeRelationPeriodeNotationService>;
  TIndex* IndexPeriodeService;  // U (NumeroPeriodeNotation, NumeroService)
  TIndex* IndexServicePeriode;  // N (NumeroService, NumeroPeriodeNotation)
};

class TXiRelationPeriodeNotationService : public TXiRelationPeriodeNotationService_Base {
  QL_CLASS(TXiRelationPeriodeNotationService, TXiRelationPeriodeNotationService_Base)

 public:
  using TXiRelationPeriodeNotationService_Base::TXiRelationPeriodeNotationService_Base;
  void InitialiserArticle(TypeRelationPeriodeNotationService& AContenu) override;

  Cardinal ChercherRelation(Cardinal APeriode, Cardinal AService);
  // A class-and-group service is looked up through its group service.
  Cardinal ChercherRelationPourService(Cardinal APeriode, Cardinal AService);
  std::vector<Cardinal> ListeParPeriodeNotation(Cardinal APeriode);
  std::vector<Cardinal> ListeParService(Cardinal AService);
  // The periods of the service's relations, ascending.
  std::vector<Cardinal> ArticlesParService(Cardinal AService);
  // 0 for period 0 or no relation.
  Integer NombreECTSService(Cardinal APeriode, Cardinal AService);

  static Double ECTSEnReel(Integer ANombre) { return ANombre / 1000.0; }
  // "0.###" with the user's decimal separator.
  static String ECTSEnTexte(Integer ANombre);
  // Times 1000, halves to even.
  static Integer ECTSDepuisReel(Double ANombre);
};

}  // namespace ql
