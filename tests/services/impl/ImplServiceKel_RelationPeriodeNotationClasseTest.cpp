// The period - class relations: creation with the period's dates, the template kept while the
// period is closed, the council date that carries the school-life closing date with it, and the
// array forms (results, and the plain loops that stop at the first error).
#include <gtest/gtest.h>

#include "database/services/ServiceKel_RelationPeriodeNotationClasse.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Bulletin.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tests/services/ServicesEssai.h"

namespace ql {
namespace ImplServiceKel_RelationPeriodeNotationClasseTests {

using namespace essai_services;
using O = TypeOptionOperationTableau;

struct Ecole {
  Ecole() {
    b.Base->ParametresAnnee->InitialiserParDefaut();
    T1 = BaseServicesEssai::Creer<TypePeriodeNotation>(b.Base->XiPeriodeNotation, [](TypePeriodeNotation& p) {
      p.Libelle = u"Trimestre 1";
      p.OrigineCreation = TypeOrigineCreationPeriodeNotation::OCPN_Pre_Trimestre1;
    });
    b.Base->XiPeriodeNotation->AffecterPeriodePredefinie(T1, 0);
    Libre = BaseServicesEssai::Creer<TypePeriodeNotation>(b.Base->XiPeriodeNotation, [](TypePeriodeNotation& p) {
      p.Libelle = u"Stage";
      p.DateDebut = TDateTime(45250.0);
      p.DateFin = TDateTime(45280.0);
    });
    b.Base->XiBulletin->SuspendreVerifications(true);
    // The relations start on the standard template.
    b.Base->XiBulletin->SetBulletinStandard(
        BaseServicesEssai::Creer<TypeBulletin>(b.Base->XiBulletin, [](TypeBulletin& m) { m.Nom = u"Standard"; }));
    Modele = BaseServicesEssai::Creer<TypeBulletin>(b.Base->XiBulletin, [](TypeBulletin& m) { m.Nom = u"Brevet"; });
    for (const char16_t* nom : {u"3A", u"3B", u"3C"}) Classes.push_back(b.Classe(nom, 0));
  }
  IPtr<IServiceRelationPeriodeNotationClasse> Service() const {
    return b.Service<IServiceRelationPeriodeNotationClasse>();
  }
  Cardinal Creer(Cardinal APeriode, Cardinal AClasse) {
    Cardinal n = 0;
    Service()->Creer(APeriode, AClasse, n);
    return n;
  }
  TypeRelationPeriodeNotationClasse Lire(Cardinal ANumero) const {
    TypeRelationPeriodeNotationClasse r;
    b.Base->XiRelationPeriodeNotationClasse->LireVerifie(ANumero, r);
    return r;
  }

  BaseServicesEssai b;
  Cardinal T1, Libre, Modele;
  std::vector<Cardinal> Classes;
};

TEST(ServiceRelationPeriodeNotationClasse, CreationTakesTheDatesOfThePeriod) {
  Ecole e;
  const TypeRelationPeriodeNotationClasse t1 = e.Lire(e.Creer(e.T1, e.Classes[0]));
  const TXiPeriodeNotation& p = *e.b.Base->XiPeriodeNotation;
  EXPECT_EQ(t1.DatePublicationReleve.Valeur, p.DateDebut(e.T1).Valeur);
  EXPECT_EQ(t1.DatePublicationBulletin.Valeur, p.DateFin(e.T1).Valeur);
  EXPECT_EQ(t1.DateClotureVS.Valeur,
            e.b.Base->ParametresAnnee->DateDebutPeriode(TypePeriodeNotationOfficielle::PremierTrimestre).Valeur);
  EXPECT_GT(t1.DateClotureVS.Valeur, 0.0);
  EXPECT_EQ(t1.Coefficient, 256);
  EXPECT_TRUE(t1.BulletinPublie);

  const TypeRelationPeriodeNotationClasse libre = e.Lire(e.Creer(e.Libre, e.Classes[0]));
  EXPECT_EQ(libre.DatePublicationReleve.Valeur, 45250.0);
  EXPECT_EQ(libre.DatePublicationBulletin.Valeur, 45280.0);
  EXPECT_EQ(libre.DateClotureVS.Valeur, 0.0);
  const TypeRelationPeriodeNotationClasse sans = e.Lire(e.Creer(0, e.Classes[1]));
  EXPECT_EQ(sans.DatePublicationBulletin.Valeur, 0.0);

  const std::vector<std::size_t> avant = e.b.Empreintes();
  EXPECT_THROW(e.Creer(e.T1, e.Classes[0]), EExceptionCreationImpossible);
  EXPECT_THROW(e.Creer(e.T1, 0), EExceptionArticleInexistant);
  EXPECT_THROW(e.Creer(999, e.Classes[2]), EExceptionArticleInexistant);
  EXPECT_EQ(e.b.Empreintes(), avant);
}

TEST(ServiceRelationPeriodeNotationClasse, TheTemplateStaysWhileThePeriodIsClosed) {
  Ecole e;
  const Cardinal r = e.Creer(e.T1, e.Classes[0]);
  const Cardinal avant = e.Lire(r).NumeroBulletin;
  e.Service()->ModifierNoteCloture(r, true);
  EXPECT_NO_THROW(e.Service()->ModifierBulletin(r, e.Modele));
  EXPECT_EQ(e.Lire(r).NumeroBulletin, avant);
  e.Service()->ModifierNoteCloture(r, false);
  e.Service()->ModifierApprCloture(r, true);
  e.Service()->ModifierBulletin(r, e.Modele);
  EXPECT_EQ(e.Lire(r).NumeroBulletin, avant);
  e.Service()->ModifierApprCloture(r, false);
  e.Service()->ModifierBulletin(r, e.Modele);
  EXPECT_EQ(e.Lire(r).NumeroBulletin, e.Modele);
  EXPECT_THROW(e.Service()->ModifierBulletin(r, 0), EExceptionArticleInexistant);
}

TEST(ServiceRelationPeriodeNotationClasse, TheCouncilDateCarriesTheClosingDateThatFollowedIt) {
  const Double douzeMars = 45363.0, quinzeMars = 45366.0, vingtMars = 45371.0;
  for (const bool suivait : {true, false}) {
    SCOPED_TRACE(suivait);
    Ecole e;
    const Cardinal r = e.Creer(e.Libre, e.Classes[0]);
    e.Service()->ModifierDateConseilClasse(e.Classes[0], TDateTime(douzeMars), e.Libre, false);
    e.Service()->ModifierDateClotureVS(r, TDateTime(suivait ? douzeMars + 17.0 / 24 : quinzeMars));
    e.Service()->ModifierDateConseilClasse(e.Classes[0], TDateTime(vingtMars), e.Libre, true);
    EXPECT_EQ(e.Lire(r).DateConseilSaisie.Valeur, vingtMars);
    EXPECT_EQ(e.Lire(r).DateClotureVS.Valeur, suivait ? vingtMars : quinzeMars);
  }
  Ecole e;
  // A pair without relation: nothing written; a missing class: refused.
  EXPECT_NO_THROW(e.Service()->ModifierDateConseilClasse(e.Classes[0], TDateTime(vingtMars), e.T1, true));
  EXPECT_THROW(e.Service()->ModifierDateConseilClasse(999, TDateTime(vingtMars), e.T1, true),
               EExceptionArticleInexistant);
}

TEST(ServiceRelationPeriodeNotationClasse, ArrayForms) {
  Ecole e;
  const Cardinal r0 = e.Creer(e.Libre, e.Classes[0]), r1 = e.Creer(e.Libre, e.Classes[1]);
  e.Service()->ModifierDateConseilClasse(e.Classes[1], TDateTime(45300.0), e.Libre, false);
  const Cardinal deux[] = {r0, r1};
  EXPECT_FALSE(e.Service()->ModifierDateClotureVSDuTableauParLaDateConseil(TOpenArray<Cardinal>(deux, 2),
                                                                           O::OOT_ContinuerSiErreur));
  EXPECT_EQ(e.Lire(r0).DateClotureVS.Valeur, 0.0);
  EXPECT_EQ(e.Lire(r1).DateClotureVS.Valeur, 45300.0);

  const Cardinal trois[] = {r0, r1, 999};
  const IPtr<IResultat> resultat =
      e.Service()->ModifierNoteClotureDuTableau(TOpenArray<Cardinal>(trois, 3), true, O::OOT_ContinuerSiErreur);
  IPtr<IResultatOperationTableau> t;
  ASSERT_TRUE(Supports<IResultatOperationTableau>(resultat.get(), t));
  EXPECT_EQ(t->GetNombreSucces(), 2);
  EXPECT_TRUE(e.Lire(r1).NoteCloturee);

  const Cardinal avecManquant[] = {r0, r1, 999, r0};
  EXPECT_THROW(e.Service()->ModifierTableauPublierBulletin(TOpenArray<Cardinal>(avecManquant, 4), false,
                                                           O::OOT_ContinuerSiErreur),
               EExceptionArticleInexistant);
  EXPECT_FALSE(e.Lire(r0).BulletinPublie);
  EXPECT_FALSE(e.Lire(r1).BulletinPublie);
  e.Service()->Supprimer(r0);
  EXPECT_THROW(e.Service()->Supprimer(r0), EExceptionArticleInexistant);
}

}  // namespace ImplServiceKel_RelationPeriodeNotationClasseTests
}  // namespace ql
