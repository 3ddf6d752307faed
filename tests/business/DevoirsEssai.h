// The assignment and assignment-service relation services of the business tests: they write the
// current base's tables for the operations the rules call, raise for a refused service, and fail
// the test on any other call.
#pragma once

#include <gtest/gtest.h>

#include "database/services/ServiceKel_Devoir.h"
#include "database/services/ServiceKel_RelationDevoirService.h"
#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/ObjetInterfacable.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tests/business/BaseCouranteEssai.h"

namespace ql::essai_metier {

inline void Inattendu(const char* AOperation) { ADD_FAILURE() << "unexpected call " << AOperation; }

// Writes the relation table for the operations the wrappers call; raises for ARefuse.
class TRelationsDevoirServiceEssai : public TObjetInterfacable, public virtual IServiceRelationDevoirService {
 public:
  explicit TRelationsDevoirServiceEssai(TXiRelationDevoirService* ATable) : TObjetInterfacable(true), Table(ATable) {}
  void AffecterDevoirAuService(Cardinal D, Cardinal S, Cardinal P1, Cardinal P2, Cardinal& ANumeroCree) override {
    if (S == Refuse) throw Exception(u"refusé");
    ANumeroCree = BaseCouranteEssai::Creer<TypeRelationDevoirService>(Table, [&](TypeRelationDevoirService& r) {
      r.NumeroDevoir = D;
      r.NumeroService = S;
      r.NumeroPeriodeNotationPrincipale = P1;
      r.NumeroPeriodeNotationSecondaire = P2;
    });
  }
  void Modifier(Cardinal, TypeRelationDevoirService&) override { Inattendu("Modifier"); }
  void ModifierPeriodePrincipale(Cardinal, Cardinal) override { Inattendu("ModifierPeriodePrincipale"); }
  void ModifierPeriodeSecondaire(Cardinal, Cardinal) override { Inattendu("ModifierPeriodeSecondaire"); }
  void ModifierService(Cardinal N, Cardinal S) override {
    if (S == Refuse) throw Exception(u"refusé");
    TypeRelationDevoirService r;
    if (!Table->Lire(N, r)) throw Exception(u"absente");
    r.NumeroService = S;
    Table->Modifier(N, r);
  }
  IPtr<IResultat> ModifierPeriodesDuDevoirNumeroPourTableau(TOpenArray<Cardinal>, Cardinal, TOpenArray<Cardinal>,
                                                            TOpenArray<Cardinal>, TypeOptionOperationTableau) override {
    Inattendu("ModifierPeriodesDuDevoirNumeroPourTableau");
    return {};
  }
  void Detruire(Cardinal N) override {
    if (!Table->ArticleExiste(N)) throw Exception(u"absente");
    Table->Supprimer(N);
  }
  void Supprimer(Cardinal) override { Inattendu("Supprimer"); }
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal>, TypeOptionOperationTableau) override {
    Inattendu("SupprimerTableau");
    return {};
  }

  TXiRelationDevoirService* Table;
  Cardinal Refuse = 0;
};

// Changes an assignment's service and its "modified in the grade file" mark.
class TDevoirsEssai : public TObjetInterfacable, public virtual IServiceDevoir {
 public:
  explicit TDevoirsEssai(TXiDevoir* ATable) : TObjetInterfacable(true), Table(ATable) {}
  void CreerSurModele(TypeDevoir&, Cardinal&) override { Inattendu("CreerSurModele"); }
  void CreerSimple(Cardinal, TDateTime, Word, bool, bool, bool, const String&, Word, bool, TDateTime, Cardinal&) override {
    Inattendu("CreerSimple");
  }
  void Creer(Cardinal, TDateTime, Word, bool, bool, bool, const String&, Word, bool, TDateTime, Cardinal,
             TOpenArray<Cardinal>, TOpenArray<Cardinal>, TOpenArray<Cardinal>, Cardinal&) override {
    Inattendu("Creer");
  }
  void Modifier(Cardinal, TypeDevoir&) override { Inattendu("Modifier"); }
  void ModifierService(Cardinal N, Cardinal S) override {
    if (S == Refuse) throw Exception(u"refusé");
    Ecrire(N, [&](TypeDevoir& d) { d.NumeroService = S; });
  }
  void ModifierDate(Cardinal, TDateTime) override { Inattendu("ModifierDate"); }
  void ModifierDatePublication(Cardinal, TDateTime) override { Inattendu("ModifierDatePublication"); }
  void ModifierCoefficient(Cardinal, Word) override { Inattendu("ModifierCoefficient"); }
  void ModifierCommentaire(Cardinal, const String&) override { Inattendu("ModifierCommentaire"); }
  void ModifierBareme(Cardinal, Word) override { Inattendu("ModifierBareme"); }
  void ModifierRamenerSur20(Cardinal, bool) override { Inattendu("ModifierRamenerSur20"); }
  void ModifierModificationClient(Cardinal N, bool V) override {
    Ecrire(N, [&](TypeDevoir& d) { d.ModificationClient = V; });
  }
  void ModifierFaculatif(Cardinal, bool, bool) override { Inattendu("ModifierFaculatif"); }
  IPtr<IResultat> ModifierFacultatifTableau(TOpenArray<Cardinal>, bool, bool, TypeOptionOperationTableau) override {
    Inattendu("ModifierFacultatifTableau");
    return {};
  }
  void ModifierVerrouillage(Cardinal, bool) override { Inattendu("ModifierVerrouillage"); }
  IPtr<IResultat> ModifierVerrouillageTableau(TOpenArray<Cardinal>, bool, TypeOptionOperationTableau) override {
    Inattendu("ModifierVerrouillageTableau");
    return {};
  }
  void ModifierPeriode(Cardinal, bool, Cardinal) override { Inattendu("ModifierPeriode"); }
  IPtr<IResultat> ModifierPeriodeTableau(TOpenArray<Cardinal>, bool, Cardinal, TypeOptionOperationTableau) override {
    Inattendu("ModifierPeriodeTableau");
    return {};
  }
  void ModifierParametrage(Cardinal, TDateTime, Word, bool, bool, bool, const String&, Word, bool, TDateTime,
                           TOpenArray<Cardinal>, TOpenArray<Cardinal>, TOpenArray<Cardinal>) override {
    Inattendu("ModifierParametrage");
  }
  void CalculerMoyenneEtEcartType(Cardinal) override { Inattendu("CalculerMoyenneEtEcartType"); }
  void Supprimer(Cardinal N) override {
    if (!Table->Supprimer(N)) throw Exception(u"refusé");
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal>, TypeOptionOperationTableau) override {
    Inattendu("SupprimerTableau");
    return {};
  }

  TXiDevoir* Table;
  Cardinal Refuse = 0;

 private:
  template <typename F>
  void Ecrire(Cardinal N, F&& AChangement) {
    TypeDevoir d;
    if (!Table->Lire(N, d)) throw Exception(u"absent");
    AChangement(d);
    Table->Modifier(N, d);
  }
};

}  // namespace ql::essai_metier
