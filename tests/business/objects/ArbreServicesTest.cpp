// The service tree: class parts of a group service, sub-subject services, attachments, and the
// walks along them on a damaged base whose links go round.
#include <gtest/gtest.h>

#include <vector>

#include "business/objects/VerService.h"
#include "business/rules/VerPeriodeNotation.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/tables/TableKel_SousMatiere.h"
#include "tests/business/BaseCouranteEssai.h"
#include "tests/business/InstantaneCurseurs.h"

namespace ArbreServicesTest {
using namespace ql;
using namespace ql::essai_metier;
namespace V = ql::VerService;
using GN = TypeGenreNotation;
using GS = TypeGenreService;

class ArbreServices : public ::testing::Test {
 protected:
  void SetUp() override {
    Maths = Matiere(u"MATHS");
    Physique = Matiere(u"PC");
    Chimie = Matiere(u"CH");
    Algebre = BaseCouranteEssai::Creer<TypeSousMatiere>(B.Base->GetTable<TXiSousMatiere>(),
                                                        [&](TypeSousMatiere& m) { m.NumeroMatiereMere = Maths; });
    C1 = Classe(GN::Trimestrielle);
    C2 = Classe(GN::Semestrielle);
    C3 = Classe(GN::Annuelle);
    Groupe = BaseCouranteEssai::Creer<TypeGroupe>(B.Base->XiGroupe);
    P1 = BaseCouranteEssai::Creer<TypeProfesseur>(B.Base->XiProfesseur);
    P2 = BaseCouranteEssai::Creer<TypeProfesseur>(B.Base->XiProfesseur);
    // The group's maths: its class parts for 4A and 4B, its algebra sub-service and that one's
    // class part for 4A.
    GroupeMaths = Service(GS::GS_Matiere, Maths, 0, Groupe, P1, 0);
    PartieC1 = Service(GS::GS_Matiere, Maths, C1, Groupe, P1, Ident(GroupeMaths));
    PartieC2 = Service(GS::GS_Matiere, Maths, C2, Groupe, P1, Ident(GroupeMaths));
    GroupeAlgebre = Service(GS::GS_SousMatiere, Algebre, 0, Groupe, P2, Ident(GroupeMaths));
    PartieAlgebreC1 = Service(GS::GS_SousMatiere, Algebre, C1, Groupe, P2, Ident(GroupeAlgebre));
    // A class service of 3A with a service of 4B attached to it.
    Classe3 = Service(GS::GS_Matiere, Physique, C3, 0, P1, 0);
    Rattache = Service(GS::GS_Matiere, Chimie, C2, 0, P1, 0, Ident(Classe3));
  }
  Cardinal Matiere(const String& ACode) {
    return BaseCouranteEssai::Creer<TypeMatiere>(B.Base->XiMatiere, [&](TypeMatiere& m) { m.Code = ACode; });
  }
  Cardinal Classe(GN AGenre) {
    return BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse, [&](TypeClasse& c) { c.GenreNotation = AGenre; });
  }
  Cardinal Ident(Cardinal AService) { return OutilsTables::Champ(*B.Base->XiService, AService, &TypeService::Ident); }
  // APere 0: its own parent.
  Cardinal Service(GS AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProf, Cardinal APere,
                   Cardinal ARattachement = 0) {
    const Cardinal n = BaseCouranteEssai::Creer<TypeService>(B.Base->XiService, [&](TypeService& s) {
      s.GenreService = AGenre;
      s.NumeroMatiere = AMatiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.NumeroProfesseur = AProf;
      s.IdentServiceRattachement = ARattachement;
    });
    Lier(n, APere != 0 ? APere : Ident(n), ARattachement);
    return n;
  }
  void Lier(Cardinal AService, Cardinal APere, Cardinal ARattachement) {
    TypeService s;
    B.Base->XiService->Lire(AService, s);
    s.IdentServicePere = APere;
    s.IdentServiceRattachement = ARattachement;
    B.Base->XiService->Modifier(AService, s);
  }
  Cardinal Courant() { return Parcours::NumeroCourant(B.Base->XiService); }

  BaseCouranteEssai B;
  Cardinal Maths = 0, Physique = 0, Chimie = 0, Algebre = 0, C1 = 0, C2 = 0, C3 = 0, Groupe = 0, P1 = 0, P2 = 0;
  Cardinal GroupeMaths = 0, PartieC1 = 0, PartieC2 = 0, GroupeAlgebre = 0, PartieAlgebreC1 = 0, Classe3 = 0, Rattache = 0;
};

TEST_F(ArbreServices, NavigationEtRattachement) {
  Parcours::Acceder(B.Base->XiService, PartieAlgebreC1);
  V::AccederAuServiceMatiere();
  EXPECT_EQ(Courant(), PartieC1);  // the subject-level class part of the same class
  Parcours::Acceder(B.Base->XiService, Classe3);
  V::AccederAuServiceMatiere();
  EXPECT_EQ(Courant(), Classe3);  // not a class part: no move
  Parcours::Acceder(B.Base->XiService, Rattache);
  EXPECT_TRUE(V::AccederAuServiceDeRattachement());
  EXPECT_EQ(Courant(), Classe3);
  EXPECT_TRUE(V::AccederAuServiceDeRattachement());  // no attachment: true, no move
  EXPECT_EQ(Courant(), Classe3);
  // (An attachment to a service that no longer exists cannot be stored: the table refuses to
  // delete a service something is attached to.)
}

TEST_F(ArbreServices, ServiceDeGroupeRattacheParUneDeSesParties) {
  Parcours::Acceder(B.Base->XiService, GroupeMaths);
  EXPECT_FALSE(V::EstRattache());
  EXPECT_TRUE(V::ServiceCourantEstServicePrincipal());
  Lier(PartieC2, Ident(GroupeMaths), Ident(Classe3));
  const InstantaneCurseurs avant(*B.Base);
  EXPECT_TRUE(V::EstRattache());
  EXPECT_EQ(V::NombreDeServicesFilsRattaches(), 1);
  EXPECT_FALSE(V::ServiceCourantEstServicePrincipal());
  EXPECT_TRUE(avant.Inchanges());
  // The sub-subject class part reads the attachment on its subject-level class part.
  Parcours::Acceder(B.Base->XiService, PartieC2);
  EXPECT_EQ(V::NumeroServiceDeRattachementEffectif(), Classe3);
  EXPECT_TRUE(V::AccederAuServiceDeRattachementEffectif());
  EXPECT_EQ(Courant(), Classe3);
  EXPECT_EQ(V::NombreDeServicesRattachesAuServiceCourant(), 2);  // the 4B class part and the chemistry
}

TEST_F(ArbreServices, GenresDeNotationEtProfesseursDeLaFamille) {
  EXPECT_TRUE(V::EnsembleGenresNotationDuService(GroupeMaths) ==
              TypeEnsembleGenreNotation({GN::Trimestrielle, GN::Semestrielle}));
  EXPECT_TRUE(V::EnsembleGenresNotationDuService(Classe3) == TypeEnsembleGenreNotation({GN::Annuelle, GN::Semestrielle}));
  EXPECT_TRUE(V::EnsembleGenresNotationDuService(0) == TypeEnsembleGenreNotation());
  Parcours::Acceder(B.Base->XiService, GroupeMaths);
  EXPECT_TRUE(V::ProfesseurEnseigneDansLeServiceOuSesSousServices(P2));  // through the algebra
  Parcours::Acceder(B.Base->XiService, Classe3);
  EXPECT_FALSE(V::ProfesseurEnseigneDansLeServiceOuSesSousServices(P2));
  EXPECT_EQ(V::GetTableauSousServicesDuService(GroupeMaths), std::vector<Cardinal>{GroupeAlgebre});
  EXPECT_EQ(V::NombreDeSousServicesDuService(GroupeAlgebre), 0);
  EXPECT_FALSE(V::TousLesServicesOntLeMemeProfesseur());
}

TEST_F(ArbreServices, LiensQuiTournentEnRond) {
  // Two class services attached to each other, and two group services each the other's parent.
  const Cardinal a = Service(GS::GS_Matiere, Maths, C1, 0, P1, 0);
  const Cardinal b = Service(GS::GS_Matiere, Physique, C2, 0, P1, 0, Ident(a));
  Lier(a, Ident(a), Ident(b));
  Parcours::Acceder(B.Base->XiService, a);
  EXPECT_FALSE(V::ProfesseurEnseigneDansLeServiceOuSesSousServices(P2));
  EXPECT_TRUE(V::EnsembleGenresNotationDuService(a) == TypeEnsembleGenreNotation({GN::Trimestrielle, GN::Semestrielle}));
  const Cardinal g1 = Service(GS::GS_Matiere, Chimie, 0, Groupe, P1, 0);
  const Cardinal g2 = Service(GS::GS_Matiere, Physique, 0, Groupe, P1, Ident(g1));
  Lier(g1, Ident(g2), 0);
  Parcours::Acceder(B.Base->XiService, g1);
  EXPECT_FALSE(V::EstRattache());
  EXPECT_TRUE(V::EnsembleGenresNotationDuService(g1) == TypeEnsembleGenreNotation());
}

TEST_F(ArbreServices, ParcoursDesServices) {
  std::vector<Cardinal> vus;
  const InstantaneCurseurs avant(*B.Base);
  V::PourChaqueService(&V::AjouterServiceCourantALaListe, &vus);
  EXPECT_EQ(vus.size(), 7u);
  vus.clear();
  Parcours::Acceder(B.Base->XiService, GroupeMaths);
  V::PourChaqueServiceFils(&V::AjouterServiceCourantALaListe, &vus);
  EXPECT_EQ(vus, (std::vector<Cardinal>{PartieC1, PartieC2}));
  vus.clear();
  Parcours::Acceder(B.Base->XiGroupe, Groupe);
  V::PourChaqueServiceDuGroupeCourant(&V::AjouterServiceCourantALaListe, &vus);
  EXPECT_EQ(vus, (std::vector<Cardinal>{GroupeMaths, GroupeAlgebre}));
  TypeEnsembleCardinal profs;
  V::PourChaqueService(&V::AjouterProfesseurDuServiceCourant, &profs);
  EXPECT_TRUE(profs.Contient(P1) && profs.Contient(P2));
  Cardinal cherche = P2;
  EXPECT_TRUE(V::PourChaqueService(&V::ProfesseurDuServiceCourantEst, &cherche));
  Parcours::Acceder(B.Base->XiGroupe, 0);
  Parcours::Acceder(B.Base->XiService, 0);
  EXPECT_TRUE(avant.Inchanges());
}

TEST_F(ArbreServices, CoEnseignementEtProfesseurs) {
  // The group's maths co-taught: its algebra by P2, a geometry by P1 (its own teacher) and P3.
  const Cardinal p3 = BaseCouranteEssai::Creer<TypeProfesseur>(B.Base->XiProfesseur);
  const Cardinal geometrie = BaseCouranteEssai::Creer<TypeSousMatiere>(
      B.Base->GetTable<TXiSousMatiere>(), [&](TypeSousMatiere& m) { m.NumeroMatiereMere = Maths; });
  const Cardinal stats = BaseCouranteEssai::Creer<TypeSousMatiere>(
      B.Base->GetTable<TXiSousMatiere>(), [&](TypeSousMatiere& m) { m.NumeroMatiereMere = Maths; });
  Service(GS::GS_SousMatiere, geometrie, 0, Groupe, P1, Ident(GroupeMaths));
  Service(GS::GS_SousMatiere, stats, 0, Groupe, p3, Ident(GroupeMaths));
  Parcours::Acceder(B.Base->XiService, GroupeMaths);
  EXPECT_FALSE(V::ServiceCourantEstEnCoEnseignement());
  EXPECT_EQ(V::PremierCoEnseignantDuServiceCourant(), 0u);  // not co-taught
  TypeService s;
  B.Base->XiService->Lire(GroupeMaths, s);
  s.EstEnCoEnseignement = true;
  B.Base->XiService->Modifier(GroupeMaths, s);
  EXPECT_TRUE(V::ServiceCourantEstEnCoEnseignement());
  EXPECT_EQ(V::PremierCoEnseignantDuServiceCourant(), P2);  // the lowest other than P1
  EXPECT_EQ(V::NombreDeProfesseursDesSousServices(), 3);
  EXPECT_EQ(V::NombreDeSousServicesDuProfesseur(P2), 1);
  EXPECT_EQ(V::GetTableauProfesseursDuService(GroupeMaths, true), (std::vector<Cardinal>{P1, P2, p3}));
  EXPECT_EQ(V::GetTableauProfesseursDuService(GroupeMaths, false), (std::vector<Cardinal>{P2, p3}));
  EXPECT_EQ(V::GetTableauProfesseursDuService(GroupeAlgebre, false), std::vector<Cardinal>{P2});
  EXPECT_EQ(V::GetTableauProfesseursDuService(0, true), std::vector<Cardinal>{});
  TypeEnsembleCardinal profs;
  profs.Ajouter(999);
  V::GetEnsembleProfesseursDuServiceCourant(profs, false, false);
  EXPECT_TRUE(profs.Contient(999));  // kept without AVider
  EXPECT_EQ(Courant(), GroupeMaths);
  EXPECT_TRUE(V::ProfesseurEnseigneDansLeService(P1, Classe3));
  EXPECT_FALSE(V::ProfesseurEnseigneDansLeService(P2, Classe3));
  EXPECT_FALSE(V::ProfesseurEnseigneDansLeService(P1, 0));
}

TEST_F(ArbreServices, CompatibiliteAvecLaPeriodeCouranteEtComptes) {
  TXiPeriodeNotation* periodes = B.Base->XiPeriodeNotation;
  const GN rythmes[] = {GN::Trimestrielle, GN::Semestrielle, GN::Annuelle};
  for (Integer k = 0; k < 3; ++k) {
    const Cardinal n = BaseCouranteEssai::Creer<TypePeriodeNotation>(periodes, [&](TypePeriodeNotation& r) {
      r.OrigineCreation = TypeOrigineCreationPeriodeNotation(k == 0 ? 1 : (k == 1 ? 4 : 6));
      r.InfosPeriodeNotation.GenreNotation = rythmes[k];
    });
    periodes->DeclarerPeriodePredefinie(n);
    periodes->AffecterPeriodePredefinie(n, k == 0 ? 0 : (k == 1 ? 3 : 5));
  }
  VerPeriodeNotation::Reinitialiser();
  const auto choisir = [](Cardinal APeriode) {
    const Cardinal t[] = {APeriode};
    VerPeriodeNotation::InitialiserPeriodeNotationCourante(t);
  };
  struct Cas {
    Cardinal Periode, Service;
    bool Attendu;
  };
  // Periods 1 (trimester), 2 (semester), 3 (year); 4A trimestrial, 4B semestrial, 3A annual.
  const Cas cas[] = {{1, GroupeMaths, true},  {2, GroupeMaths, true}, {3, GroupeMaths, false},  // its class parts
                     {3, Classe3, true},      {2, Classe3, true},                               // the attached 4B service
                     {1, Classe3, false},     {1, PartieC2, false},   {2, PartieC2, true}};
  for (const Cas& c : cas) {
    choisir(c.Periode);
    Parcours::Acceder(B.Base->XiService, c.Service);
    EXPECT_EQ(V::ServiceCourantCompatibleAvecLaPeriodeCourante(), c.Attendu) << c.Periode << "/" << c.Service;
  }
  VerPeriodeNotation::Reinitialiser();  // every assignment: any service
  Parcours::Acceder(B.Base->XiService, Classe3);
  EXPECT_TRUE(V::ServiceCourantCompatibleAvecLaPeriodeCourante());
  Parcours::Acceder(B.Base->XiGroupe, Groupe);
  EXPECT_EQ(V::NombreDeServicesDuGroupeCourant(), 5);
  Parcours::Acceder(B.Base->XiClasse, C1);
  EXPECT_EQ(V::NombreDeServicesDeLaClasseCourante(false), 0);
  EXPECT_EQ(V::NombreDeServicesDeLaClasseCourante(true), 2);
  Parcours::Acceder(B.Base->XiMatiere, Physique);
  EXPECT_EQ(V::NombreDeServicesDeLaMatiereCourante(), 1);
}

}  // namespace ArbreServicesTest
