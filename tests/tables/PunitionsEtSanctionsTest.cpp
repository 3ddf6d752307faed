// Punishment and sanction natures (the fixed predefined ones, their origin from an older
// label), punishments with their programmings and postponements, and sanctions.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_ActeurDossier.h"
#include "tables/tables/TableKel_LieuDossier.h"
#include "tables/tables/TableKel_NaturePunition.h"
#include "tables/tables/TableKel_NatureSanction.h"
#include "tables/tables/TableKel_ObjetDossier.h"
#include "tables/tables/TableKel_ProgrammationPunition.h"
#include "tables/tables/TableKel_Punition.h"
#include "tables/tables/TableKel_ReportPunition.h"
#include "tables/tables/TableKel_Sanction.h"
#include "tests/tables/VieScolaireEssai.h"

namespace ql {
namespace PunitionsEtSanctionsTest {

using GP = TypeGenrePunition;
using OCNP = TypeOrigineCreationNaturePunition;
using GS = TypeGenreSanction;
using OCNS = TypeOrigineCreationNatureSanction;
using DS = TypeGenreDureeSanction;
using V = std::vector<Cardinal>;

class PunitionsEtSanctionsTest : public ::testing::Test, public TVieScolaireEssai {
 protected:
  PunitionsEtSanctionsTest() {
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{NaturesPunition.get(), Punitions.get(), Reports.get(),
                                                   Programmations.get(), NaturesSanction.get(), Sanctions.get()})
      t->DeclarerReferences();
    Alice = AjouterEleve(u"Alice");
    TypeObjetDossier o = Objets->NouvelArticle();
    o.Libelle = u"Insulte";
    o.DossierObligatoire = true;
    Insulte = Objets->Creer(o);
    o.Libelle = u"Bavardage";
    o.DossierObligatoire = false;
    Bavardage = Objets->Creer(o);
    Retenue = NaturePunition(u"Retenue", GP::GP_Retenues, OCNP::OCNP_Pre_Retenue);
    Exclusion = NaturePunition(u"Exclusion de cours", GP::GP_ExclusionCours, OCNP::OCNP_Pre_ExclusionCours);
    Lignes = NaturePunition(u"Lignes", GP::GP_Devoir);
  }
  Cardinal NaturePunition(const String& ALibelle, GP AGenre, OCNP AOrigine = OCNP::OCNP_Utilisateur) {
    TypeNaturePunition n = NaturesPunition->NouvelArticle();
    n.Libelle = ALibelle;
    n.GenrePunition = AGenre;
    n.OrigineCreation = AOrigine;
    return NaturesPunition->Creer(n);
  }
  Cardinal Punition(Cardinal AEleve, Cardinal ANature, Double ADate, Cardinal AObjet = 0) {
    TypePunition p = Punitions->NouvelArticle();
    p.NumeroEleve = AEleve;
    p.NumeroNaturePunition = ANature;
    p.DateDemande = TDateTime(ADate);
    p.NumeroObjetDossier = AObjet;
    return Punitions->Creer(p);
  }
  Cardinal Programmation(Cardinal APunition, Double ADate, Cardinal APlace) {
    TypeProgrammationPunition p = Programmations->NouvelArticle();
    p.NumeroPunition = APunition;
    p.DateExecution = TDateTime(ADate);
    p.PlaceExecution = APlace;
    return Programmations->Creer(p);
  }
  Cardinal NatureSanction(const String& ALibelle, GS AGenre, OCNS AOrigine = OCNS::OCNS_Utilisateur) {
    TypeNatureSanction n = NaturesSanction->NouvelArticle();
    n.Libelle = ALibelle;
    n.GenreSanction = AGenre;
    n.OrigineCreation = AOrigine;
    return NaturesSanction->Creer(n);
  }
  Cardinal Sanction(Cardinal AEleve, Cardinal ANature, Cardinal AObjet) {
    TypeSanction s = Sanctions->NouvelArticle();
    s.NumeroEleve = AEleve;
    s.NumeroNatureSanction = ANature;
    s.NumeroObjetDossier = AObjet;
    return Sanctions->Creer(s);
  }

  Possede<TXiLieuDossier> Lieux = CreerPossede<TXiLieuDossier>();
  Possede<TXiObjetDossier> Objets = CreerPossede<TXiObjetDossier>();
  Possede<TXiNaturePunition> NaturesPunition = CreerPossede<TXiNaturePunition>(LettresTypes.get(), SMSTypes.get());
  Possede<TXiPunition> Punitions =
      CreerPossede<TXiPunition>(Eleves.get(), LettresTypes.get(), Matieres.get(), NaturesPunition.get(), Objets.get(),
                                Personnels.get(), Professeurs.get(), SMSTypes.get());
  Possede<TXiReportPunition> Reports =
      CreerPossede<TXiReportPunition>(Lieux.get(), Personnels.get(), Professeurs.get());
  Possede<TXiProgrammationPunition> Programmations = CreerPossede<TXiProgrammationPunition>(
      Lieux.get(), Personnels.get(), Professeurs.get(), Punitions.get(), Reports.get());
  Possede<TXiNatureSanction> NaturesSanction = CreerPossede<TXiNatureSanction>(LettresTypes.get(), SMSTypes.get());
  Possede<TXiSanction> Sanctions = CreerPossede<TXiSanction>(Eleves.get(), LettresTypes.get(), NaturesSanction.get(),
                                                             Objets.get(), Personnels.get(), SMSTypes.get());
  Cardinal Alice = 0, Insulte = 0, Bavardage = 0, Retenue = 0, Exclusion = 0, Lignes = 0;
};

TEST_F(PunitionsEtSanctionsTest, NaturesDePunition) {
  const TypeNaturePunition n = NaturesPunition->NouvelArticle();
  EXPECT_EQ(n.OrigineCreation, OCNP::OCNP_Utilisateur);
  EXPECT_EQ(n.GenrePunition, GP::GP_Autre);
  EXPECT_EQ(n.NumeroLettreType + n.NumeroSMSType, 0u);
  EXPECT_THROW(NaturePunition(u"Retenue", GP::GP_Autre), EExceptionCreationImpossible);
  EXPECT_THROW(NaturePunition(u"Colle", GP::GP_Retenues, OCNP::OCNP_Pre_Retenue), EExceptionCreationImpossible);
  NaturePunition(u"Autre lignes", GP::GP_Devoir);
  EXPECT_TRUE(NaturesPunition->EstModifiable(Lignes) && NaturesPunition->EstSupprimable(Lignes));
  EXPECT_FALSE(NaturesPunition->EstModifiable(Retenue) || NaturesPunition->EstSupprimable(Retenue));
  EXPECT_FALSE(NaturesPunition->EstModifiable(99));
  EXPECT_EQ(NaturesPunition->ChercherParOrigineCreation(OCNP::OCNP_Pre_Retenue), Retenue);
  EXPECT_EQ(NaturesPunition->ChercherParOrigineCreation(OCNP::OCNP_Utilisateur), 0u);
  EXPECT_EQ(NaturesPunition->ChercherParOrigineCreation(OCNP::OCNP_Pre_TIG), 0u);
  EXPECT_EQ(NaturesPunition->NatureExclusionCours(), Exclusion);
  EXPECT_EQ(NaturesPunition->GenrePunition(Exclusion), GP::GP_ExclusionCours);
  EXPECT_EQ(NaturesPunition->GenrePunition(99), GP::GP_Autre);
  const Cardinal lettre = AjouterLettreType(u"Retenue");
  TypeNaturePunition l;
  NaturesPunition->Lire(Lignes, l);
  l.NumeroLettreType = lettre;
  NaturesPunition->Modifier(Lignes, l);
  EXPECT_EQ(NaturesPunition->NumeroLettreType(Lignes), lettre);
  EXPECT_EQ(NaturesPunition->NumeroSMSType(Lignes), 0u);
  EXPECT_EQ(NaturesPunition->ListeParLettreType(lettre), V{Lignes});
  EXPECT_THROW(LettresTypes->Supprimer(lettre), EExceptionReferencementArticleSurSuppression);
  const struct {
    const char16_t* Libelle;
    OCNP Origine;
  } cas[] = {{u"retenue", OCNP::OCNP_Pre_Retenue},
             {u"EXCLUSION DE COURS", OCNP::OCNP_Pre_ExclusionCours},
             {u"tig", OCNP::OCNP_Pre_TIG},
             {u"Devoir supplémentaires", OCNP::OCNP_Pre_DevoirsSupp},
             {u"DEVOIR SUPPLÉMENTAIRES", OCNP::OCNP_Pre_DevoirsSupp},
             {u"Devoirs supplémentaires", OCNP::OCNP_Utilisateur},
             {u"", OCNP::OCNP_Utilisateur}};
  for (const auto& c : cas)
    EXPECT_EQ(TXiNaturePunition::OrigineCreationDepuisLibelle(c.Libelle), c.Origine) << StringToUtf8(c.Libelle);
}

TEST_F(PunitionsEtSanctionsTest, Punitions) {
  const TypePunition defaut = Punitions->NouvelArticle();
  EXPECT_EQ(defaut.NumeroPersonnelDemandeur + defaut.NumeroProfesseurDemandeur + defaut.NumeroObjetDossier +
                defaut.NumeroLettreType + defaut.NumeroSMSType + defaut.NumeroMatiere,
            0u);
  EXPECT_THROW(Punition(Alice, 0, 1), EExceptionReferencementInvalide);
  const Cardinal sansEleve = Punition(0, Lignes, 5);  // no pupil: accepted
  // An exclusion of 2 places from place 17, a detention of 120 minutes: both in DureePunition.
  TypePunition p = Punitions->NouvelArticle();
  p.NumeroEleve = Alice;
  p.NumeroNaturePunition = Exclusion;
  p.PlaceExclusion = 17;
  p.DureePunition = 2;
  p.NumeroObjetDossier = Insulte;
  const Cardinal exclusion = Punitions->Creer(p);
  p.NumeroNaturePunition = Retenue;
  p.PlaceExclusion = 0;
  p.DureePunition = 120;
  p.NumeroObjetDossier = Bavardage;
  p.NumeroProfesseurDemandeur = AjouterProfesseur(u"Martin");
  p.NumeroPersonnelDemandeur = AjouterPersonnel(u"Dupont");
  p.NumeroMatiere = AjouterMatiere(u"MATHS");
  const Cardinal retenue = Punitions->Creer(p);
  EXPECT_EQ(Punitions->GenrePunition(exclusion), GP::GP_ExclusionCours);
  EXPECT_EQ(Punitions->GenrePunition(retenue), GP::GP_Retenues);
  EXPECT_THROW(Punitions->GenrePunition(99), EExceptionArticleInexistant);
  EXPECT_TRUE(Punitions->DossierObligatoire(exclusion));
  EXPECT_FALSE(Punitions->DossierObligatoire(retenue) || Punitions->DossierObligatoire(sansEleve) ||
               Punitions->DossierObligatoire(99));
  EXPECT_EQ(Punitions->ListeParEleve(Alice).size(), 2u);
  EXPECT_EQ(Punitions->ListeParNaturePunition(Retenue), V{retenue});
  EXPECT_EQ(Punitions->ListeParObjetDossier(Insulte), V{exclusion});
  EXPECT_EQ(Punitions->ListeParMatiere(p.NumeroMatiere), V{retenue});
  EXPECT_EQ(Punitions->ListeParPersonnelDemandeur(p.NumeroPersonnelDemandeur), V{retenue});
  EXPECT_EQ(Punitions->ListeParProfesseurDemandeur(p.NumeroProfesseurDemandeur), V{retenue});
  EXPECT_EQ(Punitions->ListeParProfesseurDemandeur(0), (V{sansEleve, exclusion}));
  EXPECT_THROW(NaturesPunition->Supprimer(Retenue), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Objets->Supprimer(Insulte), EExceptionReferencementArticleSurSuppression);
}

TEST_F(PunitionsEtSanctionsTest, ProgrammationsEtReports) {
  const Cardinal p = Punition(Alice, Retenue, 10);
  const Cardinal aucune = Punition(Alice, Lignes, 11);
  bool plusieurs = true;
  EXPECT_EQ(Programmations->ProgrammationUniqueDePunition(aucune, plusieurs), 0u);
  EXPECT_FALSE(plusieurs);
  const Cardinal tard = Programmation(p, 20, 3);
  EXPECT_EQ(Programmations->ProgrammationUniqueDePunition(p, plusieurs), tard);
  EXPECT_FALSE(plusieurs);
  const Cardinal tot = Programmation(p, 15, 9);
  EXPECT_EQ(Programmations->ProgrammationUniqueDePunition(p, plusieurs), 0u);
  EXPECT_TRUE(plusieurs);
  EXPECT_EQ(Programmations->ListeProgrammationsDePunition(p), (V{tot, tard}));
  EXPECT_THROW(Programmation(0, 1, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(Punitions->Supprimer(p), EExceptionReferencementArticleSurSuppression);
  // A postponement, its place and supervisors.
  TypeLieuDossier l = Lieux->NouvelArticle();
  l.Nom = u"Salle de retenue";
  const Cardinal salle = Lieux->Creer(l);
  const Cardinal surveillant = AjouterPersonnel(u"Dupont");
  const Cardinal prof = AjouterProfesseur(u"Martin");
  TypeReportPunition r = Reports->NouvelArticle();
  r.DateReport = TDateTime(30);
  r.NumeroLieuDossier = salle;
  r.NumeroPersonnelSurveillant = surveillant;
  r.NumeroProfesseurSurveillant = prof;
  const Cardinal report = Reports->Creer(r);
  EXPECT_EQ(Reports->DateReport(report), TDateTime(30));
  EXPECT_EQ(Reports->DateReport(99), TDateTime(0));
  EXPECT_EQ(Reports->ListeParLieuDossier(salle), V{report});
  EXPECT_EQ(Reports->ListeParPersonnelSurveillant(surveillant), V{report});
  EXPECT_EQ(Reports->ListeParProfesseurSurveillant(prof), V{report});
  TypeProgrammationPunition pr;
  Programmations->Lire(tard, pr);
  EXPECT_EQ(pr.NumeroLieuDossier + pr.NumeroPersonnelSurveillant + pr.NumeroProfesseurSurveillant, 0u);
  pr.NumeroReportPunition = report;
  pr.NumeroLieuDossier = salle;
  pr.NumeroPersonnelSurveillant = surveillant;
  pr.NumeroProfesseurSurveillant = prof;
  Programmations->Modifier(tard, pr);
  EXPECT_EQ(Programmations->ListeParReportPunition(report), V{tard});
  EXPECT_EQ(Programmations->ListeParLieuDossier(salle), V{tard});
  EXPECT_EQ(Programmations->ListeParPersonnelSurveillant(surveillant), V{tard});
  EXPECT_EQ(Programmations->ListeParProfesseurSurveillant(prof), V{tard});
  EXPECT_THROW(Reports->Supprimer(report), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Lieux->Supprimer(salle), EExceptionReferencementArticleSurSuppression);
}

TEST_F(PunitionsEtSanctionsTest, NaturesDeSanction) {
  const TypeNatureSanction n = NaturesSanction->NouvelArticle();
  EXPECT_EQ(n.OrigineCreation, OCNS::OCNS_Utilisateur);
  EXPECT_EQ(n.GenreSanction, GS::GS_Avertissement);
  const Cardinal blame = NatureSanction(u"Blâme", GS::GS_Blame, OCNS::OCNS_Pre_Blame);
  const Cardinal rappel = NatureSanction(u"Rappel", GS::GS_Avertissement);
  EXPECT_THROW(NatureSanction(u"Blâme", GS::GS_Autre_Sanction), EExceptionCreationImpossible);
  EXPECT_THROW(NatureSanction(u"Blâme écrit", GS::GS_Blame, OCNS::OCNS_Pre_Blame), EExceptionCreationImpossible);
  EXPECT_FALSE(NaturesSanction->EstModifiable(blame) || NaturesSanction->EstSupprimable(blame));
  EXPECT_TRUE(NaturesSanction->EstModifiable(rappel) && NaturesSanction->EstSupprimable(rappel));
  EXPECT_EQ(NaturesSanction->LibelleNatureSanction(blame), u"Blâme");
  EXPECT_EQ(NaturesSanction->LibelleNatureSanction(99), u"");
  const struct {
    const char16_t* Libelle;
    OCNS Origine;
  } cas[] = {{u"BLÂME", OCNS::OCNS_Pre_Blame},
             {u"avertissement", OCNS::OCNS_Pre_Avertissement},
             {u"Exclusion Temporaire", OCNS::OCNS_Pre_ExclusionTemporaire},
             {u"exclusion définitive", OCNS::OCNS_Pre_ExclusionDefinitive},
             {u"EXCLUSION INTERNAT", OCNS::OCNS_Pre_ExclusionInternat},
             {u"Exclusion DP", OCNS::OCNS_Pre_ExclusionDP},
             {u"Exclusion demi-pension", OCNS::OCNS_Utilisateur},
             {u"Blame", OCNS::OCNS_Utilisateur}};
  for (const auto& c : cas)
    EXPECT_EQ(TXiNatureSanction::OrigineCreationDepuisLibelle(c.Libelle), c.Origine) << StringToUtf8(c.Libelle);
}

TEST_F(PunitionsEtSanctionsTest, Sanctions) {
  const TypeSanction defaut = Sanctions->NouvelArticle();
  EXPECT_EQ(defaut.NumeroPersonnel + defaut.NumeroLettreType + defaut.NumeroSMSType, 0u);
  const Cardinal temporaire = NatureSanction(u"Exclusion temporaire", GS::GS_ExclusionTemporaire);
  const Cardinal autre = NatureSanction(u"Exclusion du CDI", GS::GS_Autre_Exclusion);
  EXPECT_THROW(Sanction(Alice, temporaire, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Sanction(Alice, 0, Insulte), EExceptionReferencementInvalide);
  const Cardinal s1 = Sanction(Alice, temporaire, Insulte);
  const Cardinal s2 = Sanction(0, autre, Insulte);  // no pupil: accepted
  EXPECT_TRUE(Sanctions->EstExclusionTemporaire(s1));
  EXPECT_FALSE(Sanctions->EstExclusionTemporaire(s2) || Sanctions->EstExclusionTemporaire(99));
  EXPECT_EQ(Sanctions->ListeParEleve(Alice), V{s1});
  EXPECT_EQ(Sanctions->ListeParNatureSanction(autre), V{s2});
  EXPECT_EQ(Sanctions->ListeParObjetDossier(Insulte), (V{s1, s2}));
  EXPECT_EQ(Sanctions->ListeParPersonnel(0), (V{s1, s2}));
  EXPECT_THROW(Objets->Supprimer(Insulte), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(NaturesSanction->Supprimer(autre), EExceptionReferencementArticleSurSuppression);
  const struct {
    DS Genre;
    Single Duree;
    Single Jours;
  } cas[] = {{DS::DS_Jour, 3, 3}, {DS::DS_Semaine, 2, 14}, {DS::DS_Mois, 1.5f, 45}, {DS(3), 4, 0}};
  for (const auto& c : cas) EXPECT_FLOAT_EQ(TXiSanction::DureeEnJours(c.Genre, c.Duree), c.Jours);
}

}  // namespace PunitionsEtSanctionsTest
}  // namespace ql
