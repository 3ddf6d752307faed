// Grading-service queries: a pupil's services over dates (class changes, groups, art history,
// languages), the service of an assignment for a pupil, period settings and their defaults,
// closure and assignment locking, activity in a period of computation, bonuses, levels, and the
// grading period of a date.
#include <gtest/gtest.h>

#include "database/parameters/ParametresKel_Brevet.h"
#include "queries/data/Requetes_ServiceNotation.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationEleveService.h"
#include "tables/tables/TableKel_RelationNiveauMetaMatiere.h"
#include "tables/tables/TableKel_RelationNiveauPeriodeNotation.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tables/tables/TableKel_RelationPeriodeNotationService.h"
#include "tables/tables/TableKel_RelationProfMetaMatiere.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/types/Type_PeriodeNotationOfficielle.h"
#include "tests/queries/ServicesNotationEssai.h"

namespace ql {
namespace RequetesServiceNotationTest {

using namespace BaseRequetesEssai;
using ServicesNotationEssai::Decaler;
using V = std::vector<Cardinal>;

class RequetesServiceNotationTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
  TBaseXiVer& B = *Base;
  TRequetesServiceNotation& R = *Base->RequetesServiceNotation;
  const bool ProfesseursCrees = (ServicesNotationEssai::Professeurs(B, 9), true);
  const TDateTime Debut = Date(2025, 9, 1), Fin = Date(2026, 7, 3), Changement = Date(2026, 2, 1);

  template <typename... A>
  Cardinal Niveau(A... a) { return ServicesNotationEssai::Niveau(B, a...); }
  template <typename... A>
  Cardinal MetaMatiere(A... a) { return ServicesNotationEssai::MetaMatiere(B, a...); }
  template <typename... A>
  Cardinal Matiere(A... a) { return ServicesNotationEssai::Matiere(B, a...); }
  template <typename... A>
  Cardinal Service(A... a) { return ServicesNotationEssai::Service(B, a...); }
  template <typename... A>
  Cardinal Periode(A... a) { return ServicesNotationEssai::Periode(B, a...); }
  template <typename... A>
  Cardinal RelationService(A... a) { return ServicesNotationEssai::RelationService(B, a...); }
  template <typename... A>
  Cardinal RelationClasse(A... a) { return ServicesNotationEssai::RelationClasse(B, a...); }
  template <typename... A>
  Cardinal Devoir(A... a) { return ServicesNotationEssai::Devoir(B, a...); }
  template <typename... A>
  Cardinal DevoirService(A... a) { return ServicesNotationEssai::DevoirService(B, a...); }
  TypeRelationPeriodeNotationService LireRelationService(Cardinal N) {
    return *OutilsTables::ContenuSiExiste(*B.XiRelationPeriodeNotationService, N);
  }
  void ModifierRelationService(Cardinal N, const TypeRelationPeriodeNotationService& AContenu) {
    B.XiRelationPeriodeNotationService->Modifier(N, AContenu);
  }
  void DansClasse(Cardinal AClasse, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
    Relation(B, TypeGenreRessource::Classe, AClasse, AEleve, ADebut, AFin);
  }
  void DansGroupe(Cardinal AGroupe, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
    Relation(B, TypeGenreRessource::Groupe, AGroupe, AEleve, ADebut, AFin);
  }
  static TypePeriodeNotationCalcul Calcul(TypeChoixNotation AChoix, Cardinal APeriode) {
    TypePeriodeNotationCalcul p;
    p.ChoixNotation = AChoix;
    p.NumeroPeriodeNotation = APeriode;
    return p;
  }
};

// Two classes of two levels, a group over both, a pupil who changes class, and the services.
class ServicesDesEleves : public RequetesServiceNotationTest {
 protected:
  Cardinal N5 = Niveau(u"5EME"), N6 = Niveau(u"6EME");
  Cardinal C5 = Classe(B, u"5A", TypeGenreNotation::Trimestrielle, N5);
  Cardinal C6 = Classe(B, u"6A", TypeGenreNotation::Trimestrielle, N6);
  Cardinal G = Groupe(B, u"LATIN");
  Cardinal Maths = Matiere(u"MATHS"), Latin = Matiere(u"LATIN");
  Cardinal S5 = Service(Maths, C5, 0, 1), S6 = Service(Maths, C6, 0, 2);
  Cardinal SG = Service(Latin, 0, G, 3);
  Cardinal SG5 = Service(Latin, C5, G, 3, SG), SG6 = Service(Latin, C6, G, 3, SG);
  Cardinal Paul = Eleve(B, u"PAUL"), Lea = Eleve(B, u"LEA"), Marc = Eleve(B, u"MARC");

  void SetUp() override {
    DansClasse(C5, Paul, Debut, Decaler(Changement, -1));
    DansClasse(C6, Paul, Changement, Fin);
    DansGroupe(G, Paul, Debut, Fin);
    DansClasse(C5, Lea, Debut, Fin);
    DansGroupe(G, Lea, Changement, Fin);
    DansClasse(C6, Marc, Debut, Fin);
    DansGroupe(G, Marc, Debut, Decaler(Changement, -1));
  }
};

TEST_F(ServicesDesEleves, ServicesSelonLaClassePendantLeGroupe) {
  struct Cas {
    Cardinal Eleve;
    TDateTime De, A;
    V Attendus;
  };
  const TDateTime octobre = Date(2025, 10, 6), mars = Date(2026, 3, 2);
  for (const Cas& k : {Cas{Paul, Debut, Fin, V{S5, S6, SG5, SG6}}, Cas{Paul, octobre, octobre, V{S5, SG5}},
                       Cas{Paul, mars, mars, V{S6, SG6}}, Cas{Lea, Debut, Fin, V{S5, SG5}},
                       Cas{Lea, octobre, octobre, V{S5}}, Cas{Marc, Debut, Fin, V{S6, SG6}},
                       Cas{Marc, mars, mars, V{S6}}, Cas{0, Debut, Fin, V{}}}) {
    V v{999};
    R.ListeServicesDeLEleve(k.Eleve, false, v, k.De, k.A);
    EXPECT_EQ(v, k.Attendus) << k.Eleve << " " << k.De.Valeur;
    for (Cardinal s : {S5, S6, SG5, SG6})
      EXPECT_EQ(R.EleveSuitLeService(s, k.Eleve, false, k.De, k.A),
                std::find(k.Attendus.begin(), k.Attendus.end(), s) != k.Attendus.end());
  }
}

TEST_F(ServicesDesEleves, EleveDansLeService) {
  const TDateTime octobre = Date(2025, 10, 6), mars = Date(2026, 3, 2);
  struct Cas {
    Cardinal Eleve, Service;
    TDateTime Date;
    Cardinal Classe;
    bool Dedans;
  };
  for (const Cas& k : {Cas{Paul, S5, octobre, 0, true}, Cas{Paul, S5, mars, 0, false}, Cas{Paul, SG6, octobre, 0, false},
                       Cas{Paul, SG6, mars, 0, true},
                       // The group service holds whoever is in one of its children.
                       Cas{Paul, SG, octobre, 0, true}, Cas{Lea, SG, octobre, 0, false}, Cas{Lea, SG, mars, 0, true},
                       // A class given stands for the service's class.
                       Cas{Paul, S5, mars, C6, true}, Cas{Paul, 9999, mars, 0, false}}) {
    EXPECT_EQ(R.EleveDansLeServiceALaDate(k.Eleve, k.Service, k.Date, k.Classe), k.Dedans)
        << k.Eleve << " " << k.Service << " " << k.Date.Valeur;
  }
}

TEST_F(ServicesDesEleves, HistoireDesArtsEtLangues) {
  const Cardinal hda = MetaMatiere(u"HDA", TypeOrigineCreationMetaMatiere::OCMM_Pre_HistoireDesArts);
  const Cardinal lv1 = MetaMatiere(u"LV1"), lv2 = MetaMatiere(u"LV2");
  const Cardinal arts = Service(Matiere(u"ARTS", hda), C5, 0);
  const Cardinal anglais = Service(Matiere(u"ANG", lv1, true), C5, 0);
  const Cardinal espagnol = Service(Matiere(u"ESP", lv2, false), C5, 0);
  const Cardinal allemand = Service(Matiere(u"ALL", 0, true), C5, 0);
  V v;
  R.ListeServicesDeLEleve(Lea, true, v, Debut, Fin);
  EXPECT_EQ(v, (V{S5, SG5, arts, anglais, espagnol, allemand}));  // the diploma setting is off
  B.ParametresBrevet->SetMasquerMatiereHistoireDesArts(true);
  R.ListeServicesDeLEleve(Lea, true, v, Debut, Fin);
  EXPECT_EQ(v, (V{S5, SG5, anglais, espagnol, allemand}));
  R.ListeServicesDeLEleve(Lea, false, v, Debut, Fin);
  EXPECT_EQ(v, (V{S5, SG5, arts, anglais, espagnol, allemand}));
  R.ListeServicesLVEDeLEleve(Lea, v);
  EXPECT_EQ(v, (V{anglais, allemand}));
  R.ListeServicesLV1DeLEleve(Lea, v);
  EXPECT_EQ(v, V{anglais});
  R.ListeServicesLV2DeLEleve(Lea, v);
  EXPECT_EQ(v, V{espagnol});
  EXPECT_TRUE(R.EleveAUnServiceDuProfesseur(Lea, 3));
  EXPECT_FALSE(R.EleveAUnServiceDuProfesseur(Lea, 2));
  EXPECT_FALSE(R.EleveAUnServiceDuProfesseur(Lea, 0));
}

TEST_F(ServicesDesEleves, ServiceDUnDevoirPourUnEleve) {
  const Cardinal t1 = Periode(u"Trimestre 1", TypeGenreNotation::Trimestrielle, 0, 0);
  // One assignment given to both classes' services.
  const Cardinal d = Devoir(Date(2025, 10, 6), S6);
  const Cardinal r6 = DevoirService(d, S6, t1), r5 = DevoirService(d, S5, t1);
  Cardinal relation = 99;
  EXPECT_TRUE(R.GetRelationDevoirServiceDeLEleve(Paul, d, relation));
  EXPECT_EQ(relation, r5);
  EXPECT_EQ(R.GetServiceDuDevoirPourLEleve(Marc, d), S6);
  EXPECT_TRUE(R.GetRelationDevoirServiceDeLEleve(Marc, d, relation));
  EXPECT_EQ(relation, r6);
  // Two classes on that date: no service.
  DansClasse(C6, Lea, Date(2025, 10, 1), Date(2025, 10, 10));
  EXPECT_FALSE(R.GetRelationDevoirServiceDeLEleve(Lea, d, relation));
  EXPECT_EQ(relation, 0u);
  EXPECT_EQ(R.GetServiceDuDevoirPourLEleve(Lea, d), 0u);
  EXPECT_EQ(R.GetServiceDuDevoirPourLEleve(Paul, 9999), 0u);
}

TEST_F(ServicesDesEleves, NiveauxDesServices) {
  V v;
  EXPECT_EQ(R.GetNiveauDuService(S5), N5);
  EXPECT_EQ(R.GetNiveauDuService(SG6), N6);
  // The group holds pupils of two levels over the year.
  EXPECT_EQ(R.GetNiveauDuService(SG), 0u);
  R.ListeNiveauxDuService(SG, v);
  EXPECT_EQ(v, (V{N5, N6}));
  R.ListeNiveauxDesServicesDuProfesseur(3, v);
  EXPECT_EQ(v, (V{N5, N6}));
  R.ListeNiveauxDesServicesDuProfesseurEnMatiere(1, Maths, v);
  EXPECT_EQ(v, V{N5});
  R.ListeMatieresDuProfesseurAuNiveau(3, N6, v);
  EXPECT_EQ(v, V{Latin});
  R.EnsembleNiveauxDeMatiere(Maths, v);
  EXPECT_EQ(v, (V{N5, N6}));
  R.EnsembleNiveauxDeMatiere(Latin, v);
  EXPECT_EQ(v, (V{N5, N6}));  // through the children; the group's own level is none
  const Cardinal meta = MetaMatiere(u"SCI");
  const Cardinal physique = Matiere(u"PHY", meta);
  const Cardinal sp5 = Service(physique, C5, 0, 7), sp6 = Service(physique, C6, 0, 8);
  R.ListeServicesDeMetaMatiereAuNiveau(N6, meta, v);
  EXPECT_EQ(v, V{sp6});
  R.ListeServicesDeMetaMatiereAuNiveauDuProfesseur(7, meta, v, N5);
  EXPECT_EQ(v, V{sp5});
  R.ListeServicesDeMetaMatiereAuNiveauDuProfesseur(7, meta, v, N6);
  EXPECT_TRUE(v.empty());
  R.EnsembleNiveauxDeMetaMatiere(meta, v);
  EXPECT_EQ(v, (V{N5, N6}));
  TypeRelationNiveauMetaMatiere rnm = B.XiRelationNiveauMetaMatiere->NouvelArticle();
  rnm.NumeroMetaMatiere = meta;
  rnm.NumeroNiveau = N6;
  const Cardinal relNiveau = Creer(B.XiRelationNiveauMetaMatiere, rnm);
  TypeRelationProfMetaMatiere rpm = B.XiRelationProfMetaMatiere->NouvelArticle();
  rpm.NumeroMetaMatiere = meta;
  rpm.NumeroNiveau = N6;
  rpm.NumeroProfesseur = 8;
  const Cardinal relProf = Creer(B.XiRelationProfMetaMatiere, rpm);
  EXPECT_EQ(R.GetRelationNiveauMetaMatiereDuService(sp6), relNiveau);
  EXPECT_EQ(R.GetRelationNiveauMetaMatiereDuService(sp5), 0u);
  EXPECT_EQ(R.GetRelationProfMetaMatiereDuService(sp6), relProf);
  const Cardinal d = Devoir(Date(2025, 10, 6), sp6);
  DevoirService(d, sp6, 0);
  Cardinal service = 0;
  EXPECT_EQ(R.GetRelationProfMetaMatiereDuDevoir(d, service), relProf);
  EXPECT_EQ(service, sp6);
}

TEST_F(RequetesServiceNotationTest, ReglagesDUnePeriodeEtValeursParDefaut) {
  const Cardinal t1 = Periode(u"Trimestre 1", TypeGenreNotation::Trimestrielle, 0, 0);
  const Cardinal t2 = Periode(u"Trimestre 2", TypeGenreNotation::Trimestrielle, 1, 1);
  const Cardinal c = Classe(B, u"4A"), g = Groupe(B, u"G");
  const Cardinal m = Matiere(u"M");
  const Cardinal groupe = Service(m, 0, g, 5), classeEtGroupe = Service(m, c, g, 5, groupe);
  const Cardinal rel = RelationService(groupe, t1);
  TypeRelationPeriodeNotationService r = LireRelationService(rel);
  r.Arrondi = TypeArrondi::PointSuperieur;
  r.ArrondiMoyClasseGroupe = TypeArrondi::DemiPointLePlusProche;
  r.CoefficientService = 512;
  r.CoefficientNoteHaute = 384;
  r.CoefficientNoteBasse = 128;
  r.UniquementNotesSupA10 = true;
  ModifierRelationService(rel, r);
  struct Cas {
    TypePeriodeNotationCalcul Periode;
    Cardinal Relation;
  };
  for (const Cas& k : {Cas{Calcul(TypeChoixNotation::ParPeriode, t1), rel},
                       Cas{Calcul(TypeChoixNotation::NotationParDefaut, t1), rel},
                       Cas{Calcul(TypeChoixNotation::ParPeriode, t2), 0},      // no relation
                       Cas{Calcul(TypeChoixNotation::ParPeriode, 0), 0},       // no period
                       Cas{Calcul(TypeChoixNotation::TousLesDevoirs, t1), 0}}) {  // no choice
    // The class-and-group service reads its parent's settings.
    for (Cardinal s : {groupe, classeEtGroupe}) {
      const bool avec = k.Relation != 0;
      EXPECT_EQ(R.GetRelationDuServicePourPeriode(k.Periode, s), k.Relation);
      EXPECT_EQ(R.GetArrondiDuService(k.Periode, s), avec ? TypeArrondi::PointSuperieur : TypeArrondi::PasDArrondi);
      EXPECT_EQ(R.GetArrondiMoyClasseGroupeDuService(k.Periode, s),
                avec ? TypeArrondi::DemiPointLePlusProche : TypeArrondi::PasDArrondi);
      EXPECT_EQ(R.GetCoefficientDuServicePourPeriode(k.Periode, s), avec ? 512 : 256);
      EXPECT_EQ(R.GetCoefficientNoteHauteDuService(k.Periode, s), avec ? 384 : 256);
      EXPECT_EQ(R.GetCoefficientNoteBasseDuService(k.Periode, s), avec ? 128 : 256);
      EXPECT_EQ(R.GetUniquementNotesSupA10DuService(k.Periode, s), avec);
    }
  }
  EXPECT_EQ(R.GetArrondiDuServiceSansPeriode(groupe), TypeArrondi::PasDArrondi);
  const Cardinal rel0 = RelationService(groupe, 0);
  r = LireRelationService(rel0);
  r.Arrondi = TypeArrondi::DixiemePointSuperieur;
  ModifierRelationService(rel0, r);
  EXPECT_EQ(R.GetArrondiDuServiceSansPeriode(classeEtGroupe), TypeArrondi::DixiemePointSuperieur);
}

TEST_F(RequetesServiceNotationTest, ClotureEtVerrouillageDesDevoirs) {
  const Cardinal t1 = Periode(u"Trimestre 1", TypeGenreNotation::Trimestrielle, 0, 0);
  const Cardinal t2 = Periode(u"Trimestre 2", TypeGenreNotation::Trimestrielle, 1, 1);
  const Cardinal s1 = Periode(u"Semestre 1", TypeGenreNotation::Semestrielle, 0, 3);
  const Cardinal c = Classe(B, u"4A"), autre = Classe(B, u"4B"), g = Groupe(B, u"G");
  const Cardinal m = Matiere(u"M");
  const Cardinal s = Service(m, c, 0, 1);
  const Cardinal sous = Service(m, c, 0, 2, s, TypeGenreService::GS_SousMatiere);
  const Cardinal groupe = Service(m, 0, g, 3), fils = Service(m, autre, g, 3, groupe);
  RelationService(s, t1);
  RelationService(s, t2, false);
  RelationService(s, s1);
  RelationService(groupe, t1);
  RelationService(sous, t2);
  RelationClasse(c, t1, true, false);
  RelationClasse(c, t2, true, true);
  RelationClasse(autre, t1, true, false);
  struct Cas {
    Cardinal Periode, Service;
    bool Notes, App;
  };
  for (const Cas& k : {Cas{t1, s, true, false},
                       Cas{t2, s, false, true},  // inactive: the grades are not closed, the appreciations are
                       Cas{s1, s, false, false}, Cas{0, s, false, false},
                       Cas{t1, groupe, true, false},  // through the class of a child
                       Cas{t1, 9999, false, false}}) {
    EXPECT_EQ(R.NotesClotureesPourLeService(k.Periode, k.Service), k.Notes) << k.Periode << " " << k.Service;
    EXPECT_EQ(R.AppreciationsClotureesPourLeService(k.Periode, k.Service), k.App) << k.Periode << " " << k.Service;
    EXPECT_EQ(R.PeriodeClotureePourLeService(k.Periode, k.Service), k.Notes || k.App);
  }
  EXPECT_TRUE(R.PeriodeActivePourLeService(0, s));
  EXPECT_FALSE(R.PeriodeActivePourLeService(t2, s));
  EXPECT_TRUE(R.ServiceAUnePeriodeCloturee(s));
  EXPECT_TRUE(R.ServiceAUnePeriodeNonCloturee(s));  // the first semester
  EXPECT_FALSE(R.ServiceAUnePeriodeCloturee(9999));

  // Assignments: locked flag in bit 0, a closed period of one of its services in bit 1.
  const Cardinal ouvert = Devoir(Date(2025, 10, 6), s), verrouille = Devoir(Date(2025, 10, 6), s, true);
  const Cardinal ferme = Devoir(Date(2025, 10, 6), s), secondaire = Devoir(Date(2025, 10, 6), s);
  DevoirService(ouvert, s, s1);
  DevoirService(verrouille, s, s1);
  const Cardinal rFerme = DevoirService(ferme, s, t1);
  const Cardinal rSecondaire = DevoirService(secondaire, s, s1, t1);
  struct CasDevoir {
    Cardinal Devoir;
    Byte Etat;
  };
  for (const CasDevoir& k : {CasDevoir{ouvert, 0}, CasDevoir{verrouille, 1}, CasDevoir{ferme, 2},
                             CasDevoir{secondaire, 2}, CasDevoir{9999, 0}}) {
    EXPECT_EQ(R.EtatVerrouillageDevoir(k.Devoir), k.Etat) << k.Devoir;
    EXPECT_EQ(R.DevoirModifiable(k.Devoir), k.Etat == 0);
  }
  EXPECT_TRUE(R.DevoirServiceEnPeriodeCloturee(rFerme));
  EXPECT_TRUE(R.DevoirServiceEnPeriodeCloturee(rSecondaire));
  EXPECT_TRUE(R.ServiceADesDevoirsEnPeriodeCloturee(s));
  // A sub-subject service's closed assignment reaches its parent; a group's through its children.
  EXPECT_FALSE(R.ServiceADesDevoirsEnPeriodeCloturee(groupe));
  const Cardinal dFils = Devoir(Date(2025, 10, 6), fils);
  DevoirService(dFils, fils, t1);
  RelationService(fils, t1);
  EXPECT_TRUE(R.ServiceADesDevoirsEnPeriodeCloturee(groupe));
  const Cardinal m2 = Matiere(u"M2");
  const Cardinal s2 = Service(m2, c, 0, 1), sous2 = Service(m2, c, 0, 2, s2, TypeGenreService::GS_SousMatiere);
  RelationService(sous2, t1);
  EXPECT_FALSE(R.ServiceADesDevoirsEnPeriodeCloturee(s2));
  DevoirService(Devoir(Date(2025, 10, 6), sous2), sous2, t1);
  EXPECT_TRUE(R.ServiceADesDevoirsEnPeriodeCloturee(s2));
}

TEST_F(RequetesServiceNotationTest, ActiviteDansUnePeriodeDeCalcul) {
  const Cardinal t1 = Periode(u"Trimestre 1", TypeGenreNotation::Trimestrielle, 0, 0);
  const Cardinal t2 = Periode(u"Trimestre 2", TypeGenreNotation::Trimestrielle, 1, 1);
  const Cardinal bac = Periode(u"Bac blanc", TypeGenreNotation::Aucun, 0);
  const Cardinal c = Classe(B, u"4A"), g = Groupe(B, u"G");
  const Cardinal m = Matiere(u"M");
  const Cardinal s = Service(m, c, 0, 1);
  const Cardinal sous = Service(m, c, 0, 2, s, TypeGenreService::GS_SousMatiere);
  const Cardinal groupe = Service(m, 0, g, 3), classeEtGroupe = Service(m, c, g, 3, groupe);
  RelationService(s, t1, false);
  RelationService(s, bac, true);
  RelationService(groupe, t2, true);
  using C = TypeChoixNotation;
  struct Cas {
    Cardinal Service;
    TypePeriodeNotationCalcul Periode;
    bool Actif;
  };
  for (const Cas& k : {Cas{s, Calcul(C::ParPeriode, t1), false}, Cas{s, Calcul(C::NotationParDefaut, t1), false},
                       Cas{s, Calcul(C::ParPeriode, t2), true},  // no relation
                       Cas{s, Calcul(C::AnneeComplete, 0), false},  // active only in a period of its own
                       Cas{groupe, Calcul(C::AnneeComplete, 0), true},
                       Cas{classeEtGroupe, Calcul(C::ParPeriode, t2), true},
                       Cas{classeEtGroupe, Calcul(C::AnneeComplete, 0), true},
                       Cas{s, Calcul(C::TousLesDevoirs, t1), true}, Cas{s, Calcul(C::EntreDates, t1), true},
                       Cas{9999, Calcul(C::ParPeriode, t1), true}}) {
    EXPECT_EQ(R.ServiceActifPourLaPeriodeDeCalcul(k.Service, k.Periode), k.Actif) << k.Service;
  }
  V v{1};
  R.ListeSousServicesActifs(s, Calcul(C::ParPeriode, t1), v);
  EXPECT_TRUE(v.empty());
  R.ListeSousServicesActifs(s, Calcul(C::ParPeriode, t2), v);
  EXPECT_EQ(v, V{sous});
  EXPECT_EQ(R.NombreSousServicesActifs(s, Calcul(C::ParPeriode, t2)), 1);
  R.ListeSousServicesActifs(sous, Calcul(C::ParPeriode, t2), v);
  EXPECT_TRUE(v.empty());

  bool lesDeux = false;
  EXPECT_FALSE(R.ServicesActifsDansLaPeriode(t1, s, groupe, false, lesDeux));
  EXPECT_FALSE(lesDeux);
  EXPECT_TRUE(R.ServicesActifsDansLaPeriode(t2, groupe, classeEtGroupe, false, lesDeux));
  EXPECT_TRUE(lesDeux);

  // Periods of no level: the predefined ones are never excluded, the others need their level.
  const Cardinal n3 = [&] {
    TypeNiveau n = B.XiNiveau->NouvelArticle();
    n.Libelle = u"3EME";
    return Creer(B.XiNiveau, n);
  }();
  const Cardinal c3 = Classe(B, u"3A", TypeGenreNotation::Trimestrielle, n3);
  EXPECT_FALSE(R.PeriodeExclueDeLaClasse(t1, c3));
  EXPECT_TRUE(R.PeriodeExclueDeLaClasse(bac, c3));
  TypeRelationNiveauPeriodeNotation rnp = B.XiRelationNiveauPeriodeNotation->NouvelArticle();
  rnp.NumeroNiveau = n3;
  rnp.NumeroPeriodeNotation = bac;
  Creer(B.XiRelationNiveauPeriodeNotation, rnp);
  EXPECT_FALSE(R.PeriodeExclueDeLaClasse(bac, c3));
  EXPECT_TRUE(R.PeriodeExclueDeLaClasse(bac, c));
}

TEST_F(RequetesServiceNotationTest, BonusEtProfesseursDesSousServices) {
  const Cardinal t1 = Periode(u"Trimestre 1", TypeGenreNotation::Trimestrielle, 0, 0);
  const Cardinal t2 = Periode(u"Trimestre 2", TypeGenreNotation::Trimestrielle, 1, 1);
  const Cardinal c = Classe(B, u"4A");
  const Cardinal m = Matiere(u"M");
  const Cardinal s = Service(m, c, 0, 1);
  const Cardinal sousA = Service(m, c, 0, 2, s, TypeGenreService::GS_SousMatiere);
  const Cardinal sousB = Service(m, c, 0, 4, s, TypeGenreService::GS_SousMatiere);
  const Cardinal rattache = Service(Matiere(u"R"), c, 0, 1, 0, TypeGenreService::GS_Matiere, s);
  const Cardinal e = Eleve(B, u"E");
  const Cardinal rel1 = RelationService(s, t1), rel2 = RelationService(s, t2);
  TypeRelationPeriodeNotationService r = LireRelationService(rel1);
  r.AvecBonus = true;
  ModifierRelationService(rel1, r);
  for (Cardinal rel : {rel1, rel2}) {
    TypeRelationEleveService b = B.XiRelationEleveService->NouvelArticle();
    b.NumeroEleve = e;
    b.NumeroRelationPeriodeNotationService = rel;
    b.Bonus = 0x8000 | 0x0132;  // a malus of 1.50
    Creer(B.XiRelationEleveService, b);
  }
  struct Cas {
    Cardinal Service;
    bool SansTest;
    Cardinal Periode;
    Word Bonus;
  };
  for (const Cas& k : {Cas{s, false, t1, 0x8132}, Cas{s, false, t2, 0},  // no bonus in that period
                       Cas{s, true, t2, 0x8132}, Cas{s, false, 0, 0}, Cas{sousA, true, t1, 0},
                       Cas{rattache, true, t1, 0}, Cas{9999, true, t1, 0}}) {
    EXPECT_EQ(R.GetBonusDeLEleve(e, k.Service, k.SansTest, k.Periode), k.Bonus) << k.Service << " " << k.Periode;
  }
  V profs;
  bool autres = true, plusieurs = false;
  R.InfosProfesseursDesSousServices(s, profs, autres, plusieurs);
  EXPECT_EQ(profs, (V{2, 4}));
  EXPECT_TRUE(autres);
  EXPECT_TRUE(plusieurs);
  TypeService contenu = *OutilsTables::ContenuSiExiste(*B.XiService, sousB);
  contenu.NumeroProfesseur = 1;
  B.XiService->Modifier(sousB, contenu);
  R.InfosProfesseursDesSousServices(s, profs, autres, plusieurs);
  EXPECT_EQ(profs, (V{1, 2}));
  EXPECT_FALSE(autres);
  R.InfosProfesseursDesSousServices(9999, profs, autres, plusieurs);
  EXPECT_TRUE(profs.empty());
  EXPECT_FALSE(autres || plusieurs);
}

TEST_F(RequetesServiceNotationTest, PeriodeDUneDate) {
  using PO = TypePeriodeNotationOfficielle;
  TParametresAnnee& a = *B.ParametresAnnee;
  a.InitialiserDatesPeriodes();
  const TDateTime t2 = a.DateDebutPeriode(PO::PremierTrimestre), t3 = a.DateDebutPeriode(PO::SecondTrimestre);
  const TDateTime s2 = a.DateDebutPeriode(PO::PremierSemestre);
  using G = TypeGenreNotation;
  struct Cas {
    Integer Genre;
    TDateTime Date;
    G Genre2;
    Integer Indice;
  };
  for (const Cas& k : {Cas{1, a.PremiereDate(), G::Trimestrielle, 0}, Cas{1, Decaler(t2, -1), G::Trimestrielle, 0},
                       Cas{1, t2, G::Trimestrielle, 1}, Cas{1, Decaler(t3, -1), G::Trimestrielle, 1},
                       Cas{1, t3, G::Trimestrielle, 2}, Cas{2, Decaler(s2, -1), G::Semestrielle, 0},
                       Cas{2, s2, G::Semestrielle, 1}, Cas{1, Decaler(a.PremiereDate(), -1), G::Aucun, 0},
                       Cas{2, a.DerniereDate(), G::Aucun, 0}}) {
    TypePeriodeDeNotation infos;
    infos.NotationSemestrielle = TypeNotationSemestrielle::Semestre2;
    R.GetPeriodeDeNotationDeLaDate(k.Genre, infos, k.Date);
    EXPECT_EQ(infos.GenreNotation, k.Genre2) << k.Date.Valeur;
    const Integer indice = k.Genre2 == G::Semestrielle ? Integer(infos.NotationSemestrielle)
                                                      : Integer(infos.NotationTrimestrielle);
    EXPECT_EQ(indice, k.Indice) << k.Date.Valeur;
  }
  const Cardinal bac = Periode(u"Bac blanc", G::Aucun, 0);
  const Cardinal p1 = Periode(u"Trimestre 1", G::Trimestrielle, 0, 0);
  const Cardinal p2 = Periode(u"Trimestre 2", G::Trimestrielle, 1, 1);
  const Cardinal p3 = Periode(u"Trimestre 3", G::Trimestrielle, 2, 2);
  const Cardinal q1 = Periode(u"Semestre 1", G::Semestrielle, 0, 3);
  const Cardinal q2 = Periode(u"Semestre 2", G::Semestrielle, 1, 4);
  struct CasPeriode {
    Cardinal Depart;
    Integer Genre;
    TDateTime Date;
    bool Trouve;
    Cardinal Periode;
  };
  for (const CasPeriode& k : {CasPeriode{0, 1, t2, true, p2}, CasPeriode{0, 2, t2, true, q1},
                              CasPeriode{0, 2, s2, true, q2},
                              // Without a date, the period at the same place of the other rhythm.
                              CasPeriode{p3, 2, TDateTime(), true, q2}, CasPeriode{p2, 2, TDateTime(), true, q1},
                              CasPeriode{q2, 1, TDateTime(), true, p3}, CasPeriode{q1, 1, TDateTime(), true, p1},
                              CasPeriode{bac, 1, TDateTime(), false, bac},
                              // Outside the year the date finds nothing, not the periods of no rhythm.
                              CasPeriode{0, 1, Decaler(a.DerniereDate(), 10), false, 0}}) {
    Cardinal periode = k.Depart;
    EXPECT_EQ(R.GetPeriodeNotationDeLaDate(periode, k.Genre, k.Date), k.Trouve) << k.Depart << " " << k.Date.Valeur;
    EXPECT_EQ(periode, k.Periode);
  }
}

}  // namespace RequetesServiceNotationTest
}  // namespace ql
