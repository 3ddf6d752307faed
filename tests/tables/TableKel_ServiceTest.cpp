// Teaching services: defaults from the configuration, the hierarchy of subject, group,
// class-and-group and sub-subject services, and the teacher and service sets.
#include "tables/tables/TableKel_Service.h"

#include <gtest/gtest.h>

#include "platform/rtl/SysUtils.h"
#include "tables/display/RequetesVisu_Service.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_RelationPeriodeNotationService.h"
#include "tables/tables/TableKel_SousMatiere.h"
#include "tables/tables/TableKel_SurMatiere.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {
namespace TableKel_ServiceTest {

using GS = TypeGenreService;
using V = std::vector<Cardinal>;

class ServiceTest : public ::testing::Test, public TEnseignementEssai {
 protected:
  ServiceTest() {
    Services->DeclarerReferences();
    Maths = AjouterMatiere(u"MATHS");
    Anglais = AjouterMatiere(u"ANGL", true);
    Oral = AjouterSousMatiere(Maths, u"Oral");
    Ecrit = AjouterSousMatiere(Maths, u"Ecrit");
    P1 = AjouterProfesseur(u"Un");
    P2 = AjouterProfesseur(u"Deux");
    P3 = AjouterProfesseur(u"Trois");
    C1 = AjouterClasse(u"C1");
    C2 = AjouterClasse(u"C2");
    G = AjouterGroupe(u"G");
    H = AjouterGroupe(u"H");
  }
  Cardinal AjouterSousMatiere(Cardinal AMere, const String& ALibelle) {
    TypeSousMatiere s{};
    s.NumeroMatiereMere = AMere;
    s.Libelle = ALibelle;
    return SousMatieres->Creer(s);
  }
  Cardinal Ajouter(GS AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProfesseur,
                   Cardinal APere = 0, bool ACoEnseignement = false) {
    return AjouterService(AGenre, AMatiere, AClasse, AGroupe, AProfesseur, APere, ACoEnseignement);
  }
  // The hierarchy: a class service with two sub-services; a co-taught group service with two
  // sub-services and its parts for classes C1 and C2, each with its oral sub-service.
  void CreerHierarchie() {
    S_C1 = Ajouter(GS::GS_Matiere, Maths, C1, 0, P1);
    SS_Oral = Ajouter(GS::GS_SousMatiere, Oral, C1, 0, P2, S_C1);
    SS_Ecrit = Ajouter(GS::GS_SousMatiere, Ecrit, C1, 0, P1, S_C1);
    S_G = Ajouter(GS::GS_Matiere, Maths, 0, G, P1, 0, true);
    SG_Oral = Ajouter(GS::GS_SousMatiere, Oral, 0, G, P3, S_G);
    SG_Ecrit = Ajouter(GS::GS_SousMatiere, Ecrit, 0, G, P1, S_G);
    S_GC1 = Ajouter(GS::GS_Matiere, Maths, C1, G, P1, S_G);
    SGC1_Oral = Ajouter(GS::GS_SousMatiere, Oral, C1, G, P3, SG_Oral);
    S_GC2 = Ajouter(GS::GS_Matiere, Maths, C2, G, P1, S_G);
    SGC2_Oral = Ajouter(GS::GS_SousMatiere, Oral, C2, G, P3, SG_Oral);
  }

  Cardinal Maths = 0, Anglais = 0, Oral = 0, Ecrit = 0, P1 = 0, P2 = 0, P3 = 0, C1 = 0, C2 = 0, G = 0, H = 0;
  Cardinal S_C1 = 0, SS_Oral = 0, SS_Ecrit = 0, S_G = 0, SG_Oral = 0, SG_Ecrit = 0, S_GC1 = 0, SGC1_Oral = 0, S_GC2 = 0,
           SGC2_Oral = 0;
};

TEST_F(ServiceTest, ValeursParDefautDepuisLaConfiguration) {
  TypeService s = Services->NouvelArticle();
  EXPECT_TRUE(EstServiceMatiere(s));
  EXPECT_TRUE(s.Visible && s.VisibleDansReleve && s.AfficherProfResponsable);
  EXPECT_EQ(s.OrdreDansReleve, 4294967295u);
  EXPECT_TRUE(s.AfficherSousMatiere && s.AfficherMoyenneSousMatiere && s.AvecMoyenneMatiere &&
              s.AfficherProfSousMatiere && s.AfficherMatiereSousService);
  EXPECT_FALSE(s.AppreciationParSousService || s.AfficherToutProfSurLigneResponsable ||
               s.AfficherMatiereProfSurMemeLigne || s.EstPersonnalise || s.AfficherSurMatiere);
  // Read at the time of the call.
  Configuration.Affichage.AppreciationParSousService = true;
  Configuration.Affichage.AfficherSousMatiere = false;
  s = Services->NouvelArticle();
  EXPECT_TRUE(s.AppreciationParSousService);
  EXPECT_FALSE(s.AfficherSousMatiere);
}

TEST_F(ServiceTest, UniciteEtReferences) {
  const Cardinal s = Ajouter(GS::GS_Matiere, Maths, C1, 0, P1);
  EXPECT_THROW(Ajouter(GS::GS_Matiere, Maths, C1, 0, P1), EExceptionCreationImpossible);
  EXPECT_NE(Ajouter(GS::GS_Matiere, Maths, C1, 0, P2), 0u);
  EXPECT_THROW(Ajouter(GS::GS_Matiere, Maths, C2, 0, 0), EExceptionReferencementInvalide);
  // The subject number is checked in the table its kind names.
  EXPECT_THROW(Ajouter(GS::GS_SousMatiere, Ecrit + 1, C1, 0, P1, s), EExceptionReferencementInvalide);
  EXPECT_THROW(Ajouter(GS::GS_Matiere, 999, C1, 0, P1), EExceptionReferencementInvalide);
  TypeService orphelin = Services->NouvelArticle();
  orphelin.NumeroMatiere = Anglais;
  orphelin.NumeroProfesseur = P1;
  orphelin.IdentServicePere = 999;
  EXPECT_THROW(Services->Creer(orphelin), EExceptionReferencementInvalide);
  EXPECT_EQ(Services->ChercherParGenreServiceMatiereClasseGroupeProfesseurBis(GS::GS_Matiere, Maths, C1, 0, P1), s);
  EXPECT_THROW(Professeurs->Supprimer(P1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ServiceTest, HierarchieDesServices) {
  CreerHierarchie();
  struct Cas {
    Cardinal Service, Pere, Racine;
  };
  for (const Cas& cas : {Cas{S_C1, S_C1, S_C1}, Cas{SS_Oral, S_C1, S_C1}, Cas{S_G, S_G, S_G}, Cas{S_GC1, S_G, S_G},
                         Cas{SGC1_Oral, SG_Oral, S_G}, Cas{999, 0, 0}, Cas{0, 0, 0}}) {
    EXPECT_EQ(Services->NumeroServicePere(cas.Service), cas.Pere) << cas.Service;
    EXPECT_EQ(Services->NumeroServiceRacine(cas.Service), cas.Racine) << cas.Service;
  }
  EXPECT_FALSE(Services->AUnServicePereDistinct(S_C1));
  EXPECT_TRUE(Services->AUnServicePereDistinct(SS_Oral));
  EXPECT_TRUE(Services->ListeServicesFils(S_C1).empty());
  EXPECT_EQ(Services->ListeServicesFils(S_G), (V{S_GC1, S_GC2}));
  EXPECT_EQ(Services->ListeServicesFils(SG_Oral), (V{SGC1_Oral, SGC2_Oral}));
  EXPECT_EQ(Services->ListeServicesSousMatiere(S_C1), (V{SS_Oral, SS_Ecrit}));
  EXPECT_EQ(Services->ListeServicesSousMatiere(S_G), (V{SG_Oral, SG_Ecrit}));
  EXPECT_EQ(Services->ListeServicesSousMatiere(S_GC1), V{SGC1_Oral});
  EXPECT_EQ(Services->NombreServicesSousMatiere(S_GC2), 1);
  EXPECT_TRUE(Services->ListeServicesSousMatiere(999).empty());
  EXPECT_EQ(Services->ListeServicesDependants(S_G), (V{SG_Oral, SG_Ecrit, S_GC1, S_GC2}));
  EXPECT_EQ(Services->ListeServicesDependantsDeLaRacine(SGC1_Oral), (V{SG_Oral, SG_Ecrit, S_GC1, S_GC2}));
  EXPECT_EQ(Services->NumeroServiceDuGroupe(S_GC1), S_G);
  EXPECT_EQ(Services->NumeroServiceDuGroupe(SGC1_Oral), SG_Oral);
  EXPECT_EQ(Services->NumeroServiceDuGroupe(S_C1), 0u);
  EXPECT_EQ(Services->ChercherParGenreServiceMatiereClasseGroupeProfesseurQuater(S_G, C2), S_GC2);
  Cardinal n = 0;
  EXPECT_TRUE(Services->ChercherParGenreServiceMatiereClasseGroupeProfesseurTer(Oral, C1, G, P3, n));
  EXPECT_EQ(n, SGC1_Oral);
  EXPECT_FALSE(Services->ChercherParGenreServiceMatiereClasseGroupeProfesseurTer(Oral, C2, 0, P3, n));
  // A class-and-group service whose group service has no sub-services has none.
  const Cardinal s_h = Ajouter(GS::GS_Matiere, Anglais, 0, H, P2);
  const Cardinal s_hc1 = Ajouter(GS::GS_Matiere, Anglais, C1, H, P2, s_h);
  EXPECT_TRUE(Services->ListeServicesSousMatiere(s_hc1).empty());
  TypeService pere;
  EXPECT_TRUE(Services->LireServicePere(SGC1_Oral, pere));
  EXPECT_EQ(pere.NumeroProfesseur, P3);
  EXPECT_FALSE(Services->LireServicePere(999, pere));
  EXPECT_THROW(Services->LireServicePereExistant(999, pere), EExceptionArticleInexistant);
  // Attachments.
  TypeService rattache = Services->NouvelArticle();
  rattache.NumeroMatiere = Anglais;
  rattache.NumeroClasse = C2;
  rattache.NumeroProfesseur = P2;
  rattache.IdentServiceRattachement = Services->IdentDepuisNumero(S_C1);
  const Cardinal r = Services->Creer(rattache);
  EXPECT_EQ(Services->ListeParServiceRattachementGenreService(S_C1), V{r});
  EXPECT_EQ(Services->NumeroServiceRattachement(r), S_C1);
  EXPECT_TRUE(Services->ListeParServiceRattachementGenreService(999).empty());
}

TEST_F(ServiceTest, ListesParClasseEtGroupe) {
  CreerHierarchie();
  EXPECT_EQ(Services->SelectionParGroupe(G, false), (V{S_G, SG_Oral, SG_Ecrit}));
  EXPECT_EQ(Services->SelectionParGroupe(G, true).size(), 7u);
  EXPECT_EQ(Services->ListeServicesDeClasse(C1, false), (V{S_C1, SS_Oral, SS_Ecrit}));
  EXPECT_EQ(Services->ListeServicesDeClasse(C1, true).size(), 5u);
  EXPECT_EQ(Services->ListeServicesMatiereDeClasse(C1, true), (V{S_C1, S_GC1}));
  EXPECT_EQ(Services->SelectionParGroupeClasse(G, C1, false), V{S_GC1});
  EXPECT_EQ(Services->SelectionParGroupeClasse(G, C1, true), (V{S_GC1, SGC1_Oral}));
  EXPECT_EQ(Services->ListeServicesDeSousMatiere(Oral), (V{SG_Oral, SS_Oral, SGC1_Oral, SGC2_Oral}));
  EXPECT_EQ(Services->ListeServicesDeMatiere(Maths), (V{S_G, S_C1, S_GC1, S_GC2}));
  EXPECT_EQ(Services->ListeParGenreService(GS::GS_SousMatiere).size(), 6u);
  EXPECT_EQ(Services->ListeParProfesseur(P2), V{SS_Oral});
  EXPECT_TRUE(Services->ContientServiceMatiere({SS_Oral, S_GC2}));
  EXPECT_FALSE(Services->ContientServiceMatiere({SS_Oral, 999}));
  EXPECT_TRUE(Services->EstServiceClasseEtGroupe(SGC1_Oral) && Services->EstSansClasse(S_G) &&
              Services->EstSansGroupe(S_C1));
  EXPECT_FALSE(Services->EstSansClasse(999) || Services->EstSansGroupe(999) || Services->EstServiceClasseEtGroupe(S_G));
  EXPECT_EQ(Services->NumeroMatiereDuService(SGC1_Oral), Maths);
  EXPECT_EQ(Services->NumeroMatiere(SGC1_Oral), Oral);
  EXPECT_EQ(Services->NumeroMatiereDuService(0), 0u);
  const Cardinal anglais = Ajouter(GS::GS_Matiere, Anglais, C2, 0, P2);
  EXPECT_TRUE(Services->EstServiceLVE(anglais));
  EXPECT_FALSE(Services->EstServiceLVE(SS_Oral));
  TRequetesVisuService visu(Services.get(), Matieres.get(), SousMatieres.get(), Classes.get(), Groupes.get());
  EXPECT_EQ(visu.LibelleMatiere(anglais), u"ANGL");
  EXPECT_EQ(visu.LibelleMatiere(SGC2_Oral), u"Oral");
  EXPECT_EQ(visu.LibelleMatiere(999), u"");
}

TEST_F(ServiceTest, CoEnseignementEtEnsemblesDeProfesseurs) {
  CreerHierarchie();
  // A sub-subject service follows its parent, not its own field.
  TypeService s;
  Services->Lire(SS_Oral, s);
  s.EstEnCoEnseignement = true;
  Services->Modifier(SS_Oral, s);
  EXPECT_FALSE(Services->EstEnCoEnseignement(SS_Oral));
  EXPECT_TRUE(Services->EstEnCoEnseignement(SG_Oral));
  EXPECT_FALSE(Services->EstEnCoEnseignement(SGC1_Oral));  // its parent SG_Oral's own field is clear
  EXPECT_TRUE(Services->EstProfesseurResponsableEnCoEnseignement(S_G, P1));
  EXPECT_FALSE(Services->EstProfesseurResponsableEnCoEnseignement(S_G, P3));
  struct Cas {
    Cardinal Service;
    bool AvecPropre;
    V Attendu;
  };
  for (const Cas& cas : {Cas{S_G, true, {P1, P3}}, Cas{S_G, false, {P3}}, Cas{S_C1, true, {P1}}, Cas{S_C1, false, {}},
                         Cas{SG_Oral, false, {P3}}, Cas{999, true, {}}})
    EXPECT_EQ(Services->EnsembleProfesseursAvecSousServices(cas.Service, cas.AvecPropre), cas.Attendu) << cas.Service;
  EXPECT_EQ(Services->EnsembleProfesseursDuService(SGC1_Oral), (V{P1, P3}));
  EXPECT_EQ(Services->EnsembleProfesseursDuService(SS_Oral), (V{P1, P2}));
  EXPECT_EQ(Services->EnsembleProfesseursDuService(S_G), (V{P1, P3}));
  EXPECT_EQ(Services->EnsembleProfesseursDesDependantsDeLaRacine(S_GC1, false), V{P3});
  EXPECT_EQ(Services->EnsembleProfesseursDesDependantsDeLaRacine(S_GC1, true), (V{P1, P3}));
  EXPECT_TRUE(Services->EstProfesseurDuService(S_G, P3));
  EXPECT_FALSE(Services->EstProfesseurDuService(S_C1, P2));
  EXPECT_EQ(Services->EnsembleMatieresDuProfesseur(P1), V{Maths});
  EXPECT_EQ(Services->EnsembleServicesDuProfesseur(P3),
            (V{S_G, SG_Oral, SG_Ecrit, S_GC1, SGC1_Oral, S_GC2, SGC2_Oral}));
  EXPECT_EQ(Services->EnsembleServicesDuProfesseur(P2), V{SS_Oral});
}

TEST_F(ServiceTest, RelationsServicesPeriodes) {
  CreerHierarchie();
  CreerPeriodesPredefinies();
  TXiRelationPeriodeNotationService relations(Periodes.get(), Services.get());
  relations.DeclarerReferences();
  const TypeRelationPeriodeNotationService defaut = relations.NouvelArticle();
  EXPECT_TRUE(defaut.PeriodeActive);
  EXPECT_FALSE(defaut.AvecBonus);
  EXPECT_EQ(defaut.CoefficientService, 256);
  EXPECT_EQ(defaut.CoefficientNoteHaute, 256);
  EXPECT_EQ(defaut.CoefficientNoteBasse, 256);
  EXPECT_EQ(defaut.ArrondiMoyClasseGroupe, TypeArrondi::PasDArrondi);
  const Cardinal t1 = Periodes->NumeroPeriodePredefinie(TypeGenrePeriodeNotation::pnTrimestre1);
  const Cardinal t2 = Periodes->NumeroPeriodePredefinie(TypeGenrePeriodeNotation::pnTrimestre2);
  auto relier = [&](Cardinal APeriode, Cardinal AService, Integer AECTS) {
    TypeRelationPeriodeNotationService r = relations.NouvelArticle();
    r.NumeroPeriodeNotation = APeriode;
    r.NumeroService = AService;
    r.NombreECTS = AECTS;
    return relations.Creer(r);
  };
  const Cardinal r1 = relier(t2, S_G, 1500);
  const Cardinal r2 = relier(t1, S_G, 2000);
  relier(0, S_C1, 700);
  EXPECT_THROW(relier(t1, S_G, 0), EExceptionCreationImpossible);
  EXPECT_THROW(relier(t1, 0, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(relations.ListeParService(S_G), (V{r2, r1}));
  EXPECT_EQ(relations.ArticlesParService(S_G), (V{t1, t2}));
  EXPECT_EQ(relations.ListeParPeriodeNotation(t2), V{r1});
  // A class-and-group service reads its group service's relation.
  EXPECT_EQ(relations.ChercherRelation(t2, S_GC1), 0u);
  EXPECT_EQ(relations.ChercherRelationPourService(t2, S_GC1), r1);
  EXPECT_EQ(relations.NombreECTSService(t2, S_GC1), 1500);
  EXPECT_EQ(relations.NombreECTSService(0, S_C1), 0);
  EXPECT_EQ(relations.NombreECTSService(t2, S_C1), 0);
  // A service graded in a period stays.
  EXPECT_THROW(Services->Supprimer(S_G), EExceptionReferencementArticleSurSuppression);
}

TEST(RelationPeriodeNotationService, ECTS) {
  const TFormatSettings precedent = TFormatSettings::Courant();
  TFormatSettings point = TFormatSettings::Invariant();
  point.DecimalSeparator = u'.';
  TFormatSettings::DefinirCourant(point);
  EXPECT_EQ(TXiRelationPeriodeNotationService::ECTSEnTexte(1500), u"1.5");
  EXPECT_EQ(TXiRelationPeriodeNotationService::ECTSEnTexte(2000), u"2");
  EXPECT_EQ(TXiRelationPeriodeNotationService::ECTSEnTexte(1234), u"1.234");
  TFormatSettings virgule = point;
  virgule.DecimalSeparator = u',';
  TFormatSettings::DefinirCourant(virgule);
  EXPECT_EQ(TXiRelationPeriodeNotationService::ECTSEnTexte(1500), u"1,5");
  TFormatSettings::DefinirCourant(precedent);
  struct Cas {
    Double Reel;
    Integer Stocke;
  };
  for (const Cas& cas : {Cas{2.5, 2500}, Cas{1.0005, 1000}, Cas{0.0025, 2}, Cas{0.0035, 4}, Cas{-1.5, -1500}})
    EXPECT_EQ(TXiRelationPeriodeNotationService::ECTSDepuisReel(cas.Reel), cas.Stocke) << cas.Reel;
  EXPECT_DOUBLE_EQ(TXiRelationPeriodeNotationService::ECTSEnReel(1500), 1.5);
}

}  // namespace TableKel_ServiceTest
}  // namespace ql
