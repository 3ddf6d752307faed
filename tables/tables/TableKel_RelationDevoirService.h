// The further services an assignment counts for (an assignment shared by several groups), each
// with the grading periods it counts in; and the period over which results are computed.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_PeriodeDeNotation.h"

namespace ql {

class TXiDevoir;
class TXiPeriodeNotation;
class TXiService;

enum class TypeChoixNotation : Byte { TousLesDevoirs, AnneeComplete, NotationParDefaut, EntreDates, ParPeriode };
QL_ENUM(TypeChoixNotation, TousLesDevoirs, AnneeComplete, NotationParDefaut, EntreDates, ParPeriode)

// Passed by value to queries and documents; never stored in a table.
struct TypePeriodeNotationCalcul {
  TypeChoixNotation ChoixNotation{};
  Cardinal NumeroPeriodeNotation = 0;
  TypePeriodeDeNotation InfosPeriodeNotation;
  TDateTime DateDebutNotation;
  TDateTime DateFinNotation;
};
QL_RECORD(TypePeriodeNotationCalcul, ChoixNotation, NumeroPeriodeNotation, InfosPeriodeNotation, DateDebutNotation,
          DateFinNotation)

struct TypeRelationDevoirService {
  Cardinal Ident = 0;
  Cardinal NumeroDevoir = 0;
  Cardinal NumeroService = 0;
  Cardinal NumeroPeriodeNotationPrincipale = 0;
  Cardinal NumeroPeriodeNotationSecondaire = 0;
};
QL_RECORD(TypeRelationDevoirService, Ident, NumeroDevoir, NumeroService, NumeroPeriodeNotationPrincipale,
          NumeroPeriodeNotationSecondaire)

class TXiRelationDevoirService_Base : public TXiClientServeur<TypeRelationDevoirService> {
  QL_CLASS(TXiRelationDevoirService_Base, TXiClientServeur<TypeRelationDevoirService>)

 public:
  TXiRelationDevoirService_Base(TXiDevoir* ADevoirs, TXiPeriodeNotation* APeriodes, TXiService* AServices);
  void DeclarerReferences() override;

  TXiDevoir* FDevoirs;
  TXiPeriodeNotation* FPeriodes;
  TXiService* FServices;

 protected:
  using TIndex = TIndexComparaison<TypeRelationDevoirService>;
  TIndex* IndexDevoirService;            // U (NumeroDevoir, NumeroService)
  TIndex* IndexServiceDevoir;            // N (NumeroService, NumeroDevoir)
  TIndex* IndexServicePrincipale;        // N (NumeroService, NumeroPeriodeNotationPrincipale)
  TIndex* IndexServiceSecondaire;        // N (NumeroService, NumeroPeriodeNotationSecondaire)
  TIndex* IndexPrincipale;               // N (NumeroPeriodeNotationPrincipale)
  TIndex* IndexSecondaire;               // N (NumeroPeriodeNotationSecondaire)
};

class TXiRelationDevoirService : public TXiRelationDevoirService_Base {
  QL_CLASS(TXiRelationDevoirService, TXiRelationDevoirService_Base)

 public:
  using TXiRelationDevoirService_Base::TXiRelationDevoirService_Base;
  // Counts in the first trimester's predefined period.
  void InitialiserArticle(TypeRelationDevoirService& AContenu) override;

  Cardinal ChercherParDevoirService(Cardinal ADevoir, Cardinal AService);
  std::vector<Cardinal> ListeParDevoir(Cardinal ADevoir);
  std::vector<Cardinal> ListeServicesDuDevoir(Cardinal ADevoir);
  Cardinal PremierServiceDuDevoir(Cardinal ADevoir);
  // By secondary period.
  std::vector<Cardinal> ListeParService(Cardinal AService);
  std::vector<Cardinal> ListeParPeriodeNotationPrincipale(Cardinal APeriode);
  std::vector<Cardinal> ListeParPeriodeNotationSecondaire(Cardinal APeriode);
};

}  // namespace ql
