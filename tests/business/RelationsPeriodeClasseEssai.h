// The class-period relation service of the business tests: writes the current base's relation
// table as the real service would for the operations the rules use, notes every call, and raises
// on demand.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/services/ServiceKel_RelationPeriodeNotationClasse.h"
#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/ObjetInterfacable.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tests/business/BaseCouranteEssai.h"

namespace ql::essai_metier {

class TRelationsPeriodeClasseEssai : public TObjetInterfacable, public virtual IServiceRelationPeriodeNotationClasse {
 public:
  explicit TRelationsPeriodeClasseEssai(TXiRelationPeriodeNotationClasse* ATable)
      : TObjetInterfacable(true), Table(ATable) {}

  void CreerSurModele(TypeRelationPeriodeNotationClasse& A, Cardinal& ANumeroCree) override {
    Noter("CreerSurModele");
    TypeRelationPeriodeNotationClasse r = A;
    ANumeroCree = Table->Creer(&r);
  }
  void Creer(Cardinal APeriode, Cardinal AClasse, Cardinal& ANumeroCree) override {
    Noter("Creer " + std::to_string(APeriode) + " " + std::to_string(AClasse));
    if (AClasse == ClasseRefusee) throw Exception(u"refusée");
    ANumeroCree = BaseCouranteEssai::Creer<TypeRelationPeriodeNotationClasse>(
        Table, [&](TypeRelationPeriodeNotationClasse& r) {
          r.NumeroPeriodeNotation = APeriode;
          r.NumeroClasse = AClasse;
        });
  }
  void ModifierCoefficient(Cardinal N, Word V) override { Ecrire("ModifierCoefficient", N, &TR::Coefficient, V); }
  void ModifierArrondi(Cardinal N, TypeArrondi V) override { Ecrire("ModifierArrondi", N, &TR::Arrondi, V); }
  void ModifierNoteCloture(Cardinal N, bool V) override { Ecrire("ModifierNoteCloture", N, &TR::NoteCloturee, ByteBool(V)); }
  IPtr<IResultat> ModifierNoteClotureDuTableau(TTableau A, bool, TOption O) override {
    return NoterTableau("ModifierNoteClotureDuTableau", A, O);
  }
  void ModifierApprCloture(Cardinal N, bool V) override { Ecrire("ModifierApprCloture", N, &TR::AppCloturee, ByteBool(V)); }
  IPtr<IResultat> ModifierApprClotureDuTableau(TTableau A, bool, TOption O) override {
    return NoterTableau("ModifierApprClotureDuTableau", A, O);
  }
  void ModifierB2ICloture(Cardinal N, bool V) override { Ecrire("ModifierB2ICloture", N, &TR::B2ICloture, ByteBool(V)); }
  IPtr<IResultat> ModifierB2IClotureDuTableau(TTableau A, bool, TOption O) override {
    return NoterTableau("ModifierB2IClotureDuTableau", A, O);
  }
  void ModifierBulletin(Cardinal N, Cardinal V) override {
    TypeRelationPeriodeNotationClasse r;
    // The service leaves a closed relation's template alone.
    if (Table->Lire(N, r) && (r.NoteCloturee || r.AppCloturee)) {
      Noter("ModifierBulletin " + std::to_string(N) + " (close)");
      return;
    }
    Ecrire("ModifierBulletin", N, &TR::NumeroBulletin, V);
  }
  IPtr<IResultat> ModifierBulletinDuTableau(TTableau A, Cardinal, TOption O) override {
    return NoterTableau("ModifierBulletinDuTableau", A, O);
  }
  void ModifierDateClotureVS(Cardinal N, TDateTime V) override { Ecrire("ModifierDateClotureVS", N, &TR::DateClotureVS, V); }
  IPtr<IResultat> ModifierDateClotureVSDuTableau(TTableau A, TDateTime, TOption O) override {
    return NoterTableau("ModifierDateClotureVSDuTableau", A, O);
  }
  IPtr<IResultat> ModifierDateClotureVSDuTableauParLaDateConseil(TTableau A, TOption O) override {
    return NoterTableau("ModifierDateClotureVSDuTableauParLaDateConseil", A, O);
  }
  void ModifierDateBulletin(Cardinal N, TDateTime V) override { Ecrire("ModifierDateBulletin", N, &TR::DatePublicationBulletin, V); }
  void ModifierTableauDatePublicationBulletin(TTableau A, TDateTime, TOption O) override {
    NoterTableau("ModifierTableauDatePublicationBulletin", A, O);
  }
  void ModifierPublierBulletin(Cardinal N, bool V) override { Ecrire("ModifierPublierBulletin", N, &TR::BulletinPublie, ByteBool(V)); }
  void ModifierTableauPublierBulletin(TTableau A, bool, TOption O) override { NoterTableau("ModifierTableauPublierBulletin", A, O); }
  void ModifierDateReleve(Cardinal N, TDateTime V) override { Ecrire("ModifierDateReleve", N, &TR::DatePublicationReleve, V); }
  void ModifierTableauDatePublicationReleve(TTableau A, TDateTime, TOption O) override {
    NoterTableau("ModifierTableauDatePublicationReleve", A, O);
  }
  void ModifierPublierReleve(Cardinal N, bool V) override { Ecrire("ModifierPublierReleve", N, &TR::RelevePublie, ByteBool(V)); }
  void ModifierTableauPublierReleve(TTableau A, bool, TOption O) override { NoterTableau("ModifierTableauPublierReleve", A, O); }
  void ModifierDateConseilClasse(Cardinal C, TDateTime, Cardinal P, bool) override {
    Noter("ModifierDateConseilClasse " + std::to_string(C) + " " + std::to_string(P));
  }
  void Supprimer(Cardinal N) override {
    Noter("Supprimer " + std::to_string(N));
    Table->Supprimer(N);
  }

  TXiRelationPeriodeNotationClasse* Table;
  std::vector<std::string> Appels;
  Cardinal ClasseRefusee = 0;
  bool Lever = false;

 private:
  using TR = TypeRelationPeriodeNotationClasse;
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Lever) throw Exception(u"refusé");
  }
  template <typename F, typename V>
  void Ecrire(const char* AOperation, Cardinal N, F TR::*AChamp, V AValeur) {
    Noter(std::string(AOperation) + " " + std::to_string(N));
    TR r;
    if (!Table->Lire(N, r)) throw Exception(u"relation inexistante");
    r.*AChamp = AValeur;
    Table->Modifier(N, r);
  }
  IPtr<IResultat> NoterTableau(const char* AOperation, TTableau A, TOption O) {
    std::string texte = AOperation;
    for (const Cardinal n : A) texte += " " + std::to_string(n);
    Noter(texte + " option " + std::to_string(int(O)));
    return {};
  }
};

}  // namespace ql::essai_metier
