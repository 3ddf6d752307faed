// The class-period relation rules over a base with its six predefined periods, and their wrappers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/objects/VerRelationPeriodeNotationClasse.h"
#include "business/wrappers/TraitementsKel_RelationPeriodeNotationClasse.h"
#include "platform/rtl/DateTime.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Bulletin.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Service.h"
#include "tests/business/BaseCouranteEssai.h"
#include "tests/business/InstantaneCurseurs.h"
#include "tests/business/RelationsPeriodeClasseEssai.h"

namespace RelationsPeriodeClasseTest {
using namespace ql;
using namespace ql::essai_metier;
namespace V = ql::VerRelationPeriodeNotationClasse;
namespace W = ql::TraitementsKel_RelationPeriodeNotationClasse;
using GN = TypeGenreNotation;
using PO = TypePeriodeNotationOfficielle;
using TR = TypeRelationPeriodeNotationClasse;

class RelationsPeriodeClasse : public ::testing::Test {
 protected:
  void SetUp() override {
    TParametresAnnee& annee = *B.Base->ParametresAnnee;
    annee.SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 6, 27), true);
    annee.InitialiserDatesPeriodes();
    Debut = annee.PremiereDate().Valeur;
    Fin = annee.DerniereDate().Valeur;
    const char16_t* const libelles[] = {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3",
                                        u"Semestre 1",  u"Semestre 2",  u"Annuelle"};
    const GN genres[] = {GN::Trimestrielle, GN::Trimestrielle, GN::Trimestrielle,
                         GN::Semestrielle,  GN::Semestrielle,  GN::Annuelle};
    TXiPeriodeNotation* t = B.Base->XiPeriodeNotation;
    for (Integer k = 0; k < 6; ++k) {
      const Cardinal n = BaseCouranteEssai::Creer<TypePeriodeNotation>(t, [&](TypePeriodeNotation& r) {
        r.Libelle = libelles[k];
        r.OrigineCreation = TypeOrigineCreationPeriodeNotation(k + 1);
        r.InfosPeriodeNotation.GenreNotation = genres[k];
      });
      t->DeclarerPeriodePredefinie(n);
      t->AffecterPeriodePredefinie(n, k);
    }
    Propre = BaseCouranteEssai::Creer<TypePeriodeNotation>(t, [&](TypePeriodeNotation& r) {
      r.Libelle = u"Stage";
      r.DateFin = TDateTime(Debut + 40);
    });
    // The template registered as the standard one; new relations take it.
    Standard = BaseCouranteEssai::Creer<TypeBulletin>(B.Base->XiBulletin);
    ASSERT_NE(Standard, 0u);
    B.Base->XiBulletin->SetBulletinStandard(Standard);
    Autre = BaseCouranteEssai::Creer<TypeBulletin>(B.Base->XiBulletin);
    Tri = Classe(GN::Trimestrielle);
    Sem = Classe(GN::Semestrielle);
    An = Classe(GN::Annuelle);
    Multiple = Classe(GN::Multiple);
    Service = IPtr<TRelationsPeriodeClasseEssai>(Construire<TRelationsPeriodeClasseEssai>(B.Base->XiRelationPeriodeNotationClasse));
    B.Recenser<IServiceRelationPeriodeNotationClasse>(static_cast<IServiceRelationPeriodeNotationClasse*>(Service.get()));
  }
  Cardinal Classe(GN AGenre) {
    return BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse, [&](TypeClasse& c) { c.GenreNotation = AGenre; });
  }
  Cardinal Relation(Cardinal AClasse, Cardinal APeriode, const std::function<void(TR&)>& AAutres = {}) {
    return BaseCouranteEssai::Creer<TR>(B.Base->XiRelationPeriodeNotationClasse, [&](TR& r) {
      r.NumeroClasse = AClasse;
      r.NumeroPeriodeNotation = APeriode;
      if (AAutres) AAutres(r);
    });
  }
  TR Lire(Cardinal ANumero) {
    TR r;
    B.Base->XiRelationPeriodeNotationClasse->Lire(ANumero, r);
    return r;
  }
  TXiRelationPeriodeNotationClasse* Table() { return B.Base->XiRelationPeriodeNotationClasse; }

  BaseCouranteEssai B;
  IPtr<TRelationsPeriodeClasseEssai> Service;
  double Debut = 0, Fin = 0;
  Cardinal Propre = 0, Standard = 0, Autre = 0, Tri = 0, Sem = 0, An = 0, Multiple = 0;
};

TEST_F(RelationsPeriodeClasse, ModeleSelonLeRythmeDeLaClasse) {
  for (const Cardinal p : {0u, 1u, 5u, 6u, Propre}) {
    Relation(Tri, p, [&](TR& r) { r.NumeroBulletin = Autre; });
    Relation(Multiple, p, [&](TR& r) { r.NumeroBulletin = Autre; });
  }
  struct Cas {
    Cardinal Classe, Periode, Bulletin;
  };
  const Cas cas[] = {{Tri, 0, Autre}, {Tri, 1, Autre},  {Tri, 5, 0},         {Tri, 6, 0},
                     {Tri, Propre, Autre}, {Tri, 2, 0}, {Multiple, 1, 0}, {Multiple, Propre, 0},
                     {0, 1, 0}};
  Parcours::Acceder(B.Base->XiClasse, An);
  for (const Cas& c : cas) EXPECT_EQ(V::GetBulletinDeLaClasse(c.Classe, c.Periode), c.Bulletin) << c.Classe << "/" << c.Periode;
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiClasse), An);  // the relation cursor stays where the search put it
  // The current-class form leaves the relation cursor on the relation found.
  Parcours::Acceder(B.Base->XiClasse, Tri);
  EXPECT_EQ(V::GetBulletinDeLaClasseCourante(1), Autre);
  EXPECT_EQ(TRelationPeriodeNotationClasse::GetArticleNumero(1, Tri), Parcours::NumeroCourant(Table()));
}

TEST_F(RelationsPeriodeClasse, ValeursNeutresEtCloturesDUneClasse) {
  Relation(Tri, 1, [](TR& r) {
    r.Coefficient = 512;
    r.Arrondi = TypeArrondi::PointSuperieur;
    r.AppCloturee = true;
  });
  Relation(Tri, 4, [](TR& r) { r.NoteCloturee = true; });  // closed, but not a period of its rhythm
  Relation(Sem, 4, [](TR& r) { r.NoteCloturee = true; });
  Relation(Sem, 5);
  EXPECT_EQ(V::GetCoefficientPeriodeDeLaClasse(Tri, 1), 512);
  EXPECT_EQ(V::GetCoefficientPeriodeDeLaClasse(Tri, 2), 256);
  EXPECT_EQ(V::GetArrondiPeriodeDeLaClasse(Tri, 1), TypeArrondi::PointSuperieur);
  EXPECT_EQ(V::GetArrondiPeriodeDeLaClasse(Tri, 2), TypeArrondi::PasDArrondi);
  EXPECT_TRUE(V::AppClotureePourLaClasse(1, Tri));
  EXPECT_FALSE(V::AppClotureePourLaClasse(4, Tri));
  EXPECT_TRUE(V::ClasseAPeriodeDeSonRythmeCloturee(Tri));
  EXPECT_TRUE(V::ClasseAPeriodeDeSonRythmeCloturee(Sem));
  EXPECT_FALSE(V::ClasseAUnePeriodeNonCloturee(Tri));
  EXPECT_TRUE(V::ClasseAUnePeriodeNonCloturee(Sem));
  EXPECT_FALSE(V::ClasseAUnePeriodeCloturee(An));
  Relation(An, 4, [](TR& r) { r.AppCloturee = true; });
  EXPECT_TRUE(V::ClasseAUnePeriodeCloturee(An));
  EXPECT_FALSE(V::ClasseAPeriodeDeSonRythmeCloturee(An));  // a semester, not the year
}

TEST_F(RelationsPeriodeClasse, RangsEtDatesDeClotureVS) {
  struct Cas {
    Cardinal Classe, Rang, Periode;
  };
  const Cas cas[] = {{Tri, 1, 1}, {Tri, 3, 3}, {Tri, 4, 0}, {Sem, 2, 5}, {Sem, 3, 0}, {An, 1, 6}, {An, 2, 0}, {Multiple, 1, 0}};
  for (const Cas& c : cas) {
    Parcours::Acceder(B.Base->XiClasse, c.Classe);
    EXPECT_EQ(V::GetPeriodeNotationDeRangDeLaClasseCourante(c.Rang), c.Periode) << c.Classe << "/" << c.Rang;
  }
  const TParametresAnnee& annee = *B.Base->ParametresAnnee;
  EXPECT_EQ(V::DateClotureVSParDefautDuLibelle(u"Trimestre 2").Valeur, annee.DateDebutPeriode(PO::SecondTrimestre).Valeur);
  EXPECT_EQ(V::DateClotureVSParDefautDuLibelle(u"Annuelle").Valeur, annee.DateDebutPeriode(PO::PeriodeContinue).Valeur);
  EXPECT_EQ(V::DateClotureVSParDefautDuLibelle(u"Trimestre 4").Valeur, 0);
  EXPECT_EQ(V::DateClotureVSParDefautDuLibelle(u"").Valeur, 0);
  Relation(Tri, 2, [&](TR& r) { r.DateClotureVS = TDateTime(Debut + 70); });
  EXPECT_EQ(V::DateClotureVSPeriodeDeLaClasse(Tri, 2).Valeur, Debut + 70);
  EXPECT_EQ(V::DateClotureVSPeriodeDeLaClasse(Tri, 3).Valeur, 0);
  EXPECT_EQ(V::DateClotureVSPeriodeDeLaClasse(Tri, Propre).Valeur, Debut + 40);  // the period's own end
}

TEST_F(RelationsPeriodeClasse, MemeModelePourLesPeriodesDeLaClasse) {
  struct Cas {
    std::vector<Cardinal> Bulletins;  // for the periods 1, 2, 3, 6
    bool Attendu;
  };
  const Cas cas[] = {{{0, Autre, Autre, Standard}, true},  // none before the first, the year aside
                     {{Autre, Autre, 0, Autre}, false},    // a later 0 differs
                     {{Autre, Standard, Autre, Autre}, false},
                     {{0, 0, 0, 0}, true}};
  for (const Cas& c : cas) {
    const Cardinal classe = Classe(GN::Trimestrielle);
    const Cardinal periodes[] = {1, 2, 3, 6};
    for (std::size_t i = 0; i < 4; ++i) Relation(classe, periodes[i], [&](TR& r) { r.NumeroBulletin = c.Bulletins[i]; });
    Parcours::Acceder(B.Base->XiClasse, classe);
    EXPECT_EQ(V::MemeBulletinPourLesPeriodesDeLaClasseCourante(), c.Attendu);
  }
}

TEST_F(RelationsPeriodeClasse, PeriodeClotureePourUnServiceDeClasseOuDeGroupe) {
  const Cardinal matiere = BaseCouranteEssai::Creer<TypeMatiere>(B.Base->XiMatiere, [](TypeMatiere& m) { m.Code = u"M"; });
  const auto service = [&](Cardinal AClasse, Cardinal AGroupe, Cardinal APere) {
    return BaseCouranteEssai::Creer<TypeService>(B.Base->XiService, [&](TypeService& s) {
      s.NumeroMatiere = matiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.IdentServicePere = APere;
    });
  };
  const Cardinal deClasse = service(Tri, 0, 0);
  const Cardinal groupe = BaseCouranteEssai::Creer<TypeGroupe>(B.Base->XiGroupe);
  const Cardinal deGroupe = service(0, groupe, 0);
  TypeService pere;
  B.Base->XiService->Lire(deGroupe, pere);
  service(Sem, groupe, pere.Ident);
  Relation(Tri, 1, [](TR& r) { r.NoteCloturee = true; });
  Relation(Sem, 1, [](TR& r) { r.AppCloturee = true; });
  const InstantaneCurseurs avant(*B.Base);
  EXPECT_TRUE(V::PeriodeClotureePourLeService(1, deClasse));
  EXPECT_FALSE(V::PeriodeClotureePourLeService(2, deClasse));
  EXPECT_TRUE(V::PeriodeClotureePourLeService(1, deGroupe));  // through its child of the semestrial class
  EXPECT_FALSE(V::PeriodeClotureePourLeService(2, deGroupe));
  EXPECT_FALSE(V::PeriodeClotureePourLeService(1, 999));
  EXPECT_TRUE(avant.Inchanges());
}

TEST_F(RelationsPeriodeClasse, ParcoursDesRelations) {
  const Cardinal r1 = Relation(Tri, 2), r2 = Relation(Tri, 1), r3 = Relation(Sem, 1);
  struct Vus {
    TXiRelationPeriodeNotationClasse* Table;
    std::vector<Cardinal> Numeros;
  } vus{Table(), {}};
  const auto noter = [](void* AData) {
    auto& v = *static_cast<Vus*>(AData);
    v.Numeros.push_back(Parcours::NumeroCourant(v.Table));
    return false;
  };
  const InstantaneCurseurs avant(*B.Base);
  V::ParcourirRelationsPeriodeNotationClasse(noter, &vus);
  EXPECT_EQ(vus.Numeros, (std::vector<Cardinal>{r1, r2, r3}));
  vus.Numeros.clear();
  Parcours::Acceder(B.Base->XiClasse, Tri);
  V::ParcourirRelationsDeLaClasseCourante(noter, &vus);  // period order
  EXPECT_EQ(vus.Numeros, (std::vector<Cardinal>{r2, r1}));
  vus.Numeros.clear();
  Parcours::Acceder(B.Base->XiPeriodeNotation, 1);
  V::ParcourirRelationsDeLaPeriodeCourante(noter, &vus);  // class order
  EXPECT_EQ(vus.Numeros, (std::vector<Cardinal>{r2, r3}));
  Parcours::Acceder(B.Base->XiClasse, 0);
  Parcours::Acceder(B.Base->XiPeriodeNotation, 0);
  EXPECT_TRUE(avant.Inchanges());
}

TEST_F(RelationsPeriodeClasse, ControleDuFichier) {
  const Cardinal horsRythme = Relation(Tri, 4, [&](TR& r) { r.NumeroBulletin = Autre; });  // gets the standard one
  const Cardinal horsRythmeClos = Relation(Sem, 1, [&](TR& r) {  // the service refuses a closed relation
    r.NoteCloturee = true;
    r.NumeroBulletin = Autre;
  });
  const Cardinal zero = Relation(Tri, 0, [&](TR& r) {
    r.NoteCloturee = true;
    r.AppCloturee = true;
    r.NumeroBulletin = Autre;
  });
  const Cardinal valide = Relation(Tri, 1, [&](TR& r) { r.NumeroBulletin = Autre; });
  const Cardinal annuelle = Relation(An, 6);
  const Cardinal finDAnnee = Relation(Sem, 4, [&](TR& r) { r.DateClotureVS = TDateTime(Fin); });
  const Cardinal apres = Relation(Sem, 5, [&](TR& r) { r.DateClotureVS = TDateTime(Fin + 1); });
  const InstantaneCurseurs avant(*B.Base);
  V::ControlerRelationsPeriodeNotationClasse(true);
  EXPECT_TRUE(avant.Inchanges());
  EXPECT_EQ(Lire(horsRythme).NumeroBulletin, Standard);
  EXPECT_EQ(Lire(horsRythmeClos).NumeroBulletin, Autre);
  EXPECT_EQ(Lire(valide).NumeroBulletin, Autre);
  // Period 0: the template is refused while closed, then the closings are reopened.
  EXPECT_EQ(Lire(zero).NumeroBulletin, Autre);
  EXPECT_FALSE(Lire(zero).NoteCloturee);
  EXPECT_FALSE(Lire(zero).AppCloturee);
  const TParametresAnnee& annee = *B.Base->ParametresAnnee;
  EXPECT_EQ(Lire(annuelle).DateClotureVS.Valeur, annee.DateDebutPeriode(PO::PeriodeContinue).Valeur);
  EXPECT_EQ(Lire(finDAnnee).DateClotureVS.Valeur, Fin);
  EXPECT_EQ(Lire(apres).DateClotureVS.Valeur, annee.DateDebutPeriode(PO::SecondSemestre).Valeur);
  // Every class has its relation with period 0 (the trimestrial one already had it).
  for (const Cardinal c : {Tri, Sem, An, Multiple})
    EXPECT_NE(TRelationPeriodeNotationClasse::GetArticleNumero(0, c), 0u) << c;
  // Without the option only the closing dates outside the year are mended.
  const Cardinal avantLAnnee = Relation(An, 1, [&](TR& r) { r.DateClotureVS = TDateTime(Debut - 1); });
  const Cardinal horsRythme2 = Relation(An, 2, [&](TR& r) { r.NumeroBulletin = Autre; });
  Service->Appels.clear();
  V::ControlerRelationsPeriodeNotationClasse(false);
  EXPECT_EQ(Service->Appels, std::vector<std::string>{"ModifierDateClotureVS " + std::to_string(avantLAnnee)});
  EXPECT_EQ(Lire(horsRythme2).NumeroBulletin, Autre);
}

TEST_F(RelationsPeriodeClasse, EnveloppesDuService) {
  Parcours::Acceder(Table(), 0);
  EXPECT_TRUE(W::CreerRelationPeriodeNotationClasse(2, Tri));
  const Cardinal cree = Parcours::NumeroCourant(Table());
  ASSERT_NE(cree, 0u);  // the new relation is current
  EXPECT_EQ(Lire(cree).NumeroPeriodeNotation, 2u);
  EXPECT_TRUE(W::ModifierCoefficientRelationPeriodeNotationClasseCourante(384));
  EXPECT_EQ(Lire(cree).Coefficient, 384);
  EXPECT_TRUE(W::ModifierNoteClotureTableauRelationsPeriodeNotationClasse({}, true));  // nothing called
  EXPECT_TRUE(W::ModifierDateClotureVSParLaDateConseilTableauRelations({cree}));
  EXPECT_EQ(Service->Appels.back(), "ModifierDateClotureVSDuTableauParLaDateConseil " + std::to_string(cree) + " option 1");
  Service->ClasseRefusee = Sem;
  EXPECT_FALSE(W::CreerRelationPeriodeNotationClasse(2, Sem));
  EXPECT_EQ(Parcours::NumeroCourant(Table()), cree);  // a failed creation leaves the cursor
  Service->Lever = true;
  EXPECT_FALSE(W::ModifierBulletinRelationPeriodeNotationClasse(cree, Autre));
  EXPECT_FALSE(W::ModifierApprClotureTableauRelationsPeriodeNotationClasse({cree}, true));
}

}  // namespace RelationsPeriodeClasseTest
