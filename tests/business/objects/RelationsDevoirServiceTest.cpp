// The links between assignments and services: look-ups, period checks, the walk callbacks, and
// the success-flag wrappers over a service double that writes the table and raises on demand.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "business/objects/VerRelationDevoirService.h"
#include "business/wrappers/TraitementsKel_RelationDevoirService.h"
#include "database/services/ServiceKel_RelationDevoirService.h"
#include "foundation/core/EnsembleCardinal.h"
#include "foundation/core/ObjetInterfacable.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tables/tables/TableKel_RelationPeriodeNotationService.h"
#include "tables/tables/TableKel_Service.h"
#include "tests/business/BaseCouranteEssai.h"
#include "tests/business/DevoirsEssai.h"
#include "tests/business/InstantaneCurseurs.h"

namespace RelationsDevoirServiceTest {
using namespace ql;
using namespace ql::essai_metier;
namespace V = ql::VerRelationDevoirService;
namespace W = ql::TraitementsKel_RelationDevoirService;
using TR = TypeRelationDevoirService;

class RelationsDevoirService : public ::testing::Test {
 protected:
  void SetUp() override {
    const Cardinal maths = Creer<TypeMatiere>(B.Base->XiMatiere, [](TypeMatiere& m) { m.Code = u"MATHS"; });
    C1 = Creer<TypeClasse>(B.Base->XiClasse, {});
    C2 = Creer<TypeClasse>(B.Base->XiClasse, {});
    const Cardinal groupe = Creer<TypeGroupe>(B.Base->XiGroupe, {});
    P = Periode(u"P");
    Q = Periode(u"Q");
    S1 = Service(maths, C1, 0, 0);
    SGroupe = Service(maths, 0, groupe, 0);
    Partie = Service(maths, C2, groupe, Ident(SGroupe));
    Actif(P, S1);
    Actif(P, SGroupe);  // its class parts read the group service's settings
    D1 = Creer<TypeDevoir>(B.Base->XiDevoir, [&](TypeDevoir& d) { d.NumeroService = S1; });
    D2 = Creer<TypeDevoir>(B.Base->XiDevoir, [&](TypeDevoir& d) { d.NumeroService = Partie; });
    R1 = Lier(D1, S1, P, 0);
    R2 = Lier(D2, Partie, P, Q);
    Double = IPtr<TRelationsDevoirServiceEssai>(Construire<TRelationsDevoirServiceEssai>(B.Base->XiRelationDevoirService));
    B.Recenser<IServiceRelationDevoirService>(static_cast<IServiceRelationDevoirService*>(Double.get()));
  }
  template <typename T, typename X>
  static Cardinal Creer(X* ATable, const std::function<void(T&)>& ARemplir) {
    return BaseCouranteEssai::Creer<T>(ATable, ARemplir);
  }
  Cardinal Periode(const String& ALibelle) {
    return Creer<TypePeriodeNotation>(B.Base->XiPeriodeNotation, [&](TypePeriodeNotation& p) { p.Libelle = ALibelle; });
  }
  Cardinal Ident(Cardinal AService) { return OutilsTables::Champ(*B.Base->XiService, AService, &TypeService::Ident); }
  Cardinal Service(Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal APere) {
    const Cardinal n = Creer<TypeService>(B.Base->XiService, [&](TypeService& s) {
      s.GenreService = TypeGenreService::GS_Matiere;
      s.NumeroMatiere = AMatiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
    });
    TypeService s;
    B.Base->XiService->Lire(n, s);
    s.IdentServicePere = APere != 0 ? APere : s.Ident;
    B.Base->XiService->Modifier(n, s);
    return n;
  }
  void Actif(Cardinal APeriode, Cardinal AService) {
    Creer<TypeRelationPeriodeNotationService>(B.Base->XiRelationPeriodeNotationService,
                                              [&](TypeRelationPeriodeNotationService& r) {
                                                r.NumeroService = AService;
                                                r.NumeroPeriodeNotation = APeriode;
                                                r.PeriodeActive = true;
                                              });
  }
  Cardinal Lier(Cardinal D, Cardinal S, Cardinal AP, Cardinal AQ) {
    return Creer<TR>(B.Base->XiRelationDevoirService, [&](TR& r) {
      r.NumeroDevoir = D;
      r.NumeroService = S;
      r.NumeroPeriodeNotationPrincipale = AP;
      r.NumeroPeriodeNotationSecondaire = AQ;
    });
  }
  Cardinal Courant(const TXiCourant* ATable) { return Parcours::NumeroCourant(ATable); }

  BaseCouranteEssai B;
  IPtr<TRelationsDevoirServiceEssai> Double;
  Cardinal C1 = 0, C2 = 0, P = 0, Q = 0, S1 = 0, SGroupe = 0, Partie = 0, D1 = 0, D2 = 0, R1 = 0, R2 = 0;
};

TEST_F(RelationsDevoirService, RecherchesEtPlacements) {
  EXPECT_TRUE(V::RelationDevoirServiceExiste(D2, Partie));
  EXPECT_EQ(Courant(B.Base->XiRelationDevoirService), R2);
  EXPECT_FALSE(V::RelationDevoirServiceExiste(D2, S1));
  EXPECT_EQ(V::PeriodePrincipaleDuDevoirPourLeService(D1, S1), P);
  EXPECT_EQ(V::PeriodePrincipaleDuDevoirPourLeService(D1, Partie), 0u);
  Parcours::Acceder(B.Base->XiDevoir, D2);
  EXPECT_TRUE(V::AccederAuServiceDuDevoirCourant());
  EXPECT_EQ(Courant(B.Base->XiService), Partie);
  Parcours::Acceder(B.Base->XiRelationDevoirService, 0);
  EXPECT_FALSE(V::AccederALaRelationDuDevoirPourLaClasse(C1));
  EXPECT_TRUE(V::AccederALaRelationDuDevoirPourLaClasse(C2));
  EXPECT_EQ(Courant(B.Base->XiRelationDevoirService), R2);
}

TEST_F(RelationsDevoirService, PeriodesNoteesDuDevoir) {
  // D1 counts in P only, where S1 and the 4B part are graded; D2 also in Q, graded nowhere.
  struct Cas { Cardinal Devoir, Service; bool Attendu; } cas[] = {
      {D1, S1, true}, {D1, Partie, true}, {D2, Partie, false}, {D2, S1, false}};
  for (const Cas& c : cas) {
    Parcours::Acceder(B.Base->XiDevoir, c.Devoir);
    Parcours::Acceder(B.Base->XiService, c.Service);
    const InstantaneCurseurs avant(*B.Base);
    EXPECT_EQ(V::PeriodesDuDevoirCourantNoteesPourLeServiceCourant(), c.Attendu) << c.Devoir << " " << c.Service;
    EXPECT_EQ(V::PeriodesDuDevoirNoteesPourLeService(c.Devoir, c.Service), c.Attendu) << c.Devoir << " " << c.Service;
    EXPECT_TRUE(avant.Inchanges());
  }
  // An assignment without relation is graded nowhere.
  const Cardinal seul = Creer<TypeDevoir>(B.Base->XiDevoir, [&](TypeDevoir& d) { d.NumeroService = S1; });
  Parcours::Acceder(B.Base->XiDevoir, seul);
  Parcours::Acceder(B.Base->XiService, S1);
  EXPECT_FALSE(V::PeriodesDuDevoirCourantNoteesPourLeServiceCourant());
}

TEST_F(RelationsDevoirService, DevoirsDuServiceSurUnePeriode) {
  EXPECT_TRUE(V::ServiceADesDevoirsSurLaPeriode(P, S1));
  EXPECT_FALSE(V::ServiceADesDevoirsSurLaPeriode(Q, S1));
  EXPECT_TRUE(V::ServiceADesDevoirsSurLaPeriode(Q, Partie));   // as secondary period
  EXPECT_TRUE(V::ServiceADesDevoirsSurLaPeriode(Q, SGroupe));  // through its class part
  Parcours::Acceder(B.Base->XiPeriodeNotation, Q);
  Parcours::Acceder(B.Base->XiService, SGroupe);
  const InstantaneCurseurs avant(*B.Base);
  EXPECT_TRUE(V::ServiceCourantADesDevoirsSurLaPeriodeCourante());
  EXPECT_FALSE(V::ServiceADesDevoirsSurUnePeriodeCloturee(S1));
  EXPECT_TRUE(avant.Inchanges());
  // P's marks closed for 4A.
  Creer<TypeRelationPeriodeNotationClasse>(B.Base->XiRelationPeriodeNotationClasse,
                                           [&](TypeRelationPeriodeNotationClasse& r) {
                                             r.NumeroClasse = C1;
                                             r.NumeroPeriodeNotation = P;
                                             r.NoteCloturee = true;
                                           });
  EXPECT_TRUE(V::ServiceADesDevoirsSurUnePeriodeCloturee(S1));
  EXPECT_FALSE(V::ServiceADesDevoirsSurUnePeriodeCloturee(Partie));
  Parcours::Acceder(B.Base->XiRelationDevoirService, R1);
  EXPECT_TRUE(V::RelationCouranteSurPeriodeCloturee(nullptr));
  Parcours::Acceder(B.Base->XiRelationDevoirService, R2);
  EXPECT_FALSE(V::RelationCouranteSurPeriodeCloturee(nullptr));
}

TEST_F(RelationsDevoirService, RappelsDesRelations) {
  struct Cas { TRappelParcours Rappel; std::vector<Cardinal> Attendu; };
  const Cardinal ident1 = OutilsTables::Champ(*B.Base->XiRelationDevoirService, R1, &TR::Ident);
  const Cardinal ident2 = OutilsTables::Champ(*B.Base->XiRelationDevoirService, R2, &TR::Ident);
  const Cas cas[] = {{&V::AjouterPeriodesDeLaRelationCourante, {P, Q}},
                     {&V::AjouterPeriodePrincipaleDeLaRelationCourante, {P}},
                     {&V::AjouterPeriodeSecondaireDeLaRelationCourante, {Q}},
                     {&V::AjouterPeriodesNonNullesDeLaRelationCourante, {P, Q}},
                     {&V::AjouterIdentDeLaRelationCourante, {ident1, ident2}}};
  for (const Cas& c : cas) {
    TypeEnsembleCardinal ensemble;
    const InstantaneCurseurs avant(*B.Base);
    EXPECT_FALSE(V::PourChaqueRelation(c.Rappel, &ensemble));
    EXPECT_TRUE(avant.Inchanges());
    EXPECT_TRUE(ensemble.EgalTableau(c.Attendu)) << c.Attendu.size();
  }
}

TEST_F(RelationsDevoirService, Enveloppes) {
  ASSERT_TRUE(W::AffecterDevoirAuServiceSansErreur(D1, Partie, Q, 0));
  const Cardinal cree = Courant(B.Base->XiRelationDevoirService);
  EXPECT_EQ(OutilsTables::Champ(*B.Base->XiRelationDevoirService, cree, &TR::NumeroService), Partie);
  Double->Refuse = S1;
  EXPECT_FALSE(W::AffecterDevoirAuServiceSansErreur(D2, S1, P, 0));
  EXPECT_FALSE(W::ModifierServiceDeLaRelation(cree, S1));
  EXPECT_EQ(OutilsTables::Champ(*B.Base->XiRelationDevoirService, cree, &TR::NumeroService), Partie);
  EXPECT_TRUE(W::ModifierServiceDeLaRelationCourante(SGroupe));
  EXPECT_EQ(OutilsTables::Champ(*B.Base->XiRelationDevoirService, cree, &TR::NumeroService), SGroupe);
  EXPECT_TRUE(W::DetruireRelationCourante());
  EXPECT_FALSE(B.Base->XiRelationDevoirService->ArticleExiste(cree));
  EXPECT_FALSE(W::DetruireRelation(cree));  // gone: the raise becomes false
  EXPECT_TRUE(W::DetruireRelation(R1));
}


bool NoterDevoir(void* AListe) {
  static_cast<std::vector<Cardinal>*>(AListe)->push_back(Parcours::NumeroCourant(GetBaseCourante()->XiDevoir));
  return false;
}

TEST_F(RelationsDevoirService, DevoirsDuServiceCourant) {
  // A second class part of the group, for 4A, sharing D2; D3 on S1 in the period Q.
  const Cardinal partie1 = Service(OutilsTables::Champ(*B.Base->XiService, S1, &TypeService::NumeroMatiere), C1,
                                   OutilsTables::Champ(*B.Base->XiService, Partie, &TypeService::NumeroGroupe),
                                   Ident(SGroupe));
  Lier(D2, partie1, P, 0);
  const Cardinal d3 = Creer<TypeDevoir>(B.Base->XiDevoir, [&](TypeDevoir& d) { d.NumeroService = S1; });
  Lier(d3, S1, Q, 0);
  const auto Parcourir = [&](Cardinal AService, bool ADoublons, bool ASansClos, const std::vector<Cardinal>& AProfs) {
    Parcours::Acceder(B.Base->XiService, AService);
    std::vector<Cardinal> vus;
    const InstantaneCurseurs avant(*B.Base);
    EXPECT_FALSE(V::PourChaqueDevoirDuServiceCourantDesProfesseurs(&NoterDevoir, &vus, true, true, ADoublons, ASansClos,
                                                                   false, AProfs));
    EXPECT_TRUE(avant.Inchanges());
    return vus;
  };
  EXPECT_EQ(Parcourir(SGroupe, false, false, {}), (std::vector<Cardinal>{D2}));  // through both parts, once
  EXPECT_EQ(Parcourir(SGroupe, true, false, {}), (std::vector<Cardinal>{D2, D2}));
  EXPECT_EQ(Parcourir(S1, false, false, {}), (std::vector<Cardinal>{D1, d3}));
  // P's marks closed for 4A.
  Creer<TypeRelationPeriodeNotationClasse>(B.Base->XiRelationPeriodeNotationClasse,
                                           [&](TypeRelationPeriodeNotationClasse& r) {
                                             r.NumeroClasse = C1;
                                             r.NumeroPeriodeNotation = P;
                                             r.NoteCloturee = true;
                                           });
  EXPECT_EQ(Parcourir(S1, false, true, {}), (std::vector<Cardinal>{d3}));
  // The teacher filter: S1 has no teacher.
  EXPECT_TRUE(Parcourir(S1, false, false, {7}).empty());
  Parcours::Acceder(B.Base->XiService, S1);
  EXPECT_EQ(V::NombreDeDevoirsDuServiceCourant(false, false, false, {}), 2);
  EXPECT_EQ(V::NombreDeDevoirsDuServiceCourant(false, false, true, {}), 1);
  EXPECT_TRUE(V::ServiceCourantAUnDevoir());
  Parcours::Acceder(B.Base->XiService, Partie);
  EXPECT_EQ(V::NombreDeDevoirsDuServiceCourant(false, false, false, {}), 1);
  // A walk started from a callback shares the assignments met: it sees none of them again.
  Parcours::Acceder(B.Base->XiService, S1);
  struct TImbrique { std::vector<Cardinal> Internes; Integer Appels = 0; } imbrique;
  V::PourChaqueDevoirDuServiceCourantDesProfesseurs(
      [](void* A) {
        auto& i = *static_cast<TImbrique*>(A);
        ++i.Appels;
        V::PourChaqueDevoirDuServiceCourantDesProfesseurs(&NoterDevoir, &i.Internes, false, false, false, false, false,
                                                          {});
        return false;
      },
      &imbrique, false, false, false, false, false, {});
  // D1 met by the outer walk is not seen again inside; d3, met inside, is not visited by the outer.
  EXPECT_EQ(imbrique.Internes, (std::vector<Cardinal>{d3}));
  EXPECT_EQ(imbrique.Appels, 1);
}


TEST_F(RelationsDevoirService, DeplacementDUnDevoir) {
  IPtr<TDevoirsEssai> devoirs(Construire<TDevoirsEssai>(B.Base->XiDevoir));
  B.Recenser<IServiceDevoir>(static_cast<IServiceDevoir*>(devoirs.get()));
  const Cardinal physique = Creer<TypeMatiere>(B.Base->XiMatiere, [](TypeMatiere& m) { m.Code = u"PC"; });
  const Cardinal chimie = Creer<TypeMatiere>(B.Base->XiMatiere, [](TypeMatiere& m) { m.Code = u"CH"; });
  const Cardinal s3 = Service(physique, C1, 0, 0);  // graded in P
  Actif(P, s3);
  const Cardinal s4 = Service(chimie, C1, 0, 0);  // graded nowhere
  const auto ServiceDe = [&](Cardinal D) { return OutilsTables::Champ(*B.Base->XiDevoir, D, &TypeDevoir::NumeroService); };
  const InstantaneCurseurs avant(*B.Base);
  V::DeplacerDevoirVersLeService(D1, s4);
  EXPECT_EQ(ServiceDe(D1), S1);
  V::DeplacerDevoirVersLeService(D1, s3);
  EXPECT_TRUE(avant.Inchanges());
  EXPECT_EQ(ServiceDe(D1), s3);
  EXPECT_EQ(OutilsTables::Champ(*B.Base->XiRelationDevoirService, R1, &TR::NumeroService), s3);
  // A locked assignment stays.
  TypeDevoir d;
  B.Base->XiDevoir->Lire(D1, d);
  d.Verrouille = true;
  B.Base->XiDevoir->Modifier(D1, d);
  V::DeplacerDevoirVersLeService(D1, S1);
  EXPECT_EQ(ServiceDe(D1), s3);
  // To a group service: each relation goes to its class part of the class it pointed to, and
  // stays when there is none.
  const Cardinal d5 = Creer<TypeDevoir>(B.Base->XiDevoir, [&](TypeDevoir& x) { x.NumeroService = S1; });
  const Cardinal r5 = Lier(d5, S1, P, 0);
  V::DeplacerDevoirVersLeService(d5, SGroupe);
  EXPECT_EQ(ServiceDe(d5), SGroupe);
  EXPECT_EQ(OutilsTables::Champ(*B.Base->XiRelationDevoirService, r5, &TR::NumeroService), S1);
  const Cardinal partie1 = Service(physique, C1, OutilsTables::Champ(*B.Base->XiService, Partie, &TypeService::NumeroGroupe),
                                   Ident(SGroupe));
  V::DeplacerDevoirVersLeService(d5, SGroupe);
  EXPECT_EQ(OutilsTables::Champ(*B.Base->XiRelationDevoirService, r5, &TR::NumeroService), partie1);
}

}  // namespace RelationsDevoirServiceTest
