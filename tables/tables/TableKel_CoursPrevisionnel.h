// Forecast courses: what a forecast service (or a whole alignment, without service) turns into,
// as lines of compositions.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_ListeCompositionCoursPrev.h"

namespace ql {

class TXiAlignementPrevisionnel;
class TXiNiveau;
class TXiServicePrevisionnel;

struct TypeCoursPrevisionnel {
  Cardinal Ident = 0;
  Cardinal NumeroNiveau = 0;
  Cardinal NumeroServicePrev = 0;
  Cardinal NumeroAlignementPrev = 0;
  TypeListeCompositionCoursPrev ListeCompositions;
};
QL_RECORD(TypeCoursPrevisionnel, Ident, NumeroNiveau, NumeroServicePrev, NumeroAlignementPrev, ListeCompositions)

class TXiCoursPrevisionnel_Base : public TXiClientServeur<TypeCoursPrevisionnel> {
  QL_CLASS(TXiCoursPrevisionnel_Base, TXiClientServeur<TypeCoursPrevisionnel>)

 public:
  TXiCoursPrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements, TXiNiveau* ANiveaux,
                            TXiServicePrevisionnel* AServices);
  void DeclarerReferences() override;

 protected:
  TXiAlignementPrevisionnel* FAlignements;
  TXiNiveau* FNiveaux;
  TXiServicePrevisionnel* FServices;
  TIndexComparaison<TypeCoursPrevisionnel>* IndexServiceAlignement;  // U (NumeroServicePrev, NumeroAlignementPrev)
  TIndexComparaison<TypeCoursPrevisionnel>* IndexAlignementService;  // N (NumeroAlignementPrev, NumeroServicePrev)
  TIndexComparaison<TypeCoursPrevisionnel>* IndexNiveau;             // N (NumeroNiveau)
};

class TXiCoursPrevisionnel : public TXiCoursPrevisionnel_Base {
  QL_CLASS(TXiCoursPrevisionnel, TXiCoursPrevisionnel_Base)

 public:
  using TXiCoursPrevisionnel_Base::TXiCoursPrevisionnel_Base;

  std::vector<Cardinal> ListeParAlignementPrev(Cardinal AAlignement);
  std::vector<Cardinal> ListeParNiveau(Cardinal ANiveau);
  Cardinal LireParServicePrevAlignementPrev(Cardinal AService, Cardinal AAlignement);
  // The course of a whole alignment (no service).
  Cardinal LireParAlignementPrevSansService(Cardinal AAlignement);
  // The weighting of the course's service, or of the first service of its alignment; 0 when none.
  Cardinal NumeroPonderation(const TypeCoursPrevisionnel& AContenu);
  // Adds the courses to the line of the same kind, or as a new line; false (nothing changes) for
  // no course or a duration that is not above zero.
  static bool AjouterComposition(const TypeCompositionCoursPrev& AComposition, TypeCoursPrevisionnel& AContenu);
  static void CalculerCompositions(const TypeListeCompositionCoursPrev& AListe1,
                                   const TypeListeCompositionCoursPrev& AListe2,
                                   const TypeListeCompositionCoursPrev& AListe3, TypeCoursPrevisionnel& AContenu);
};

}  // namespace ql
