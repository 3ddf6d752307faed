// Pillars by level, sub-items, pupils' results on competences and elements, and teachers of
// earlier years.
#include <gtest/gtest.h>

#include "tests/tables/CompetencesEssai.h"

namespace ql {
namespace RelationsCompetencesTest {

using V = std::vector<Cardinal>;
using OP = TypeOrigineCreationPilier;
using GI = TypeGenreIndividu;

class RelationsCompetencesTest : public ::testing::Test, public TCompetencesEssai {
 protected:
  RelationsCompetencesTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Elements.get(), Competences.get(), RelationsElevePilier.get(), RelationsPalierPilier.get(),
             SousItems.get(), RelationsEleveCompetence.get(), RelationsEleveElement.get(),
             ProfesseursHistoriques.get()})
      t->DeclarerReferences();
  }
  Cardinal AjouterPalierPilier(Cardinal APalier, Cardinal APilier, Integer AOrdre, bool ALectureSeule = false,
                               bool ADepuisXML = false, const String& AIdLPC = u"", const String& ACode = u"") {
    TypeRelationPalierPilierDeCompetence r = RelationsPalierPilier->NouvelArticle();
    r.NumeroPalier = APalier;
    r.NumeroPilierDeCompetence = APilier;
    r.OrdreDansPalier = AOrdre;
    r.LectureSeule = ALectureSeule;
    r.DepuisXML = ADepuisXML;
    r.AvecSousItems = AOrdre % 2 == 1;
    r.AvecValidationDomaine = ALectureSeule;
    r.IdLPC = AIdLPC;
    r.CodeNOTANET = ACode;
    return RelationsPalierPilier->Creer(r);
  }
  Cardinal AjouterSousItem(Cardinal ACompetence, const String& ALibelle, Integer AOrdre, const String& ACode = u"",
                           const String& AId = u"") {
    TypeSousItem s = SousItems->NouvelArticle();
    s.NumeroCompetence = ACompetence;
    s.Libelle = ALibelle;
    s.Ordre = AOrdre;
    s.Code = ACode;
    s.IdSousItem = AId.empty() ? TXiCompetence::NouvelIdCompetence() : AId;
    s.Optionnel = AOrdre > 1;
    return SousItems->Creer(s);
  }
  Cardinal AjouterResultat(Cardinal AEleve, Cardinal ACompetence, Cardinal ARelationPilier, Cardinal ANiveau = 0,
                           GI AGenre = GI::tGI_Administratif, Cardinal AIndividu = 0) {
    TypeRelationEleveCompetence r = RelationsEleveCompetence->NouvelArticle();
    r.NumeroEleve = AEleve;
    r.NumeroCompetence = ACompetence;
    r.NumeroRelationElevePilier = ARelationPilier;
    r.NumeroNiveauDAcquisition = ANiveau;
    r.GenreIndividu = AGenre;
    r.NumeroIndividu = AIndividu;
    return RelationsEleveCompetence->Creer(r);
  }
};

TEST_F(RelationsCompetencesTest, PiliersParPalier) {
  const Cardinal francais = AjouterPilier(u"LANGFRANC", 1, OP::OCPIL_LANGFRANC);
  const Cardinal lve = AjouterPilier(u"LVE-A2", 2, OP::OCPIL_LVE_A2);
  const Cardinal maths = AjouterPilier(u"MATH", 3, OP::OCPIL_MATH);
  const Cardinal infcom = AjouterPilier(u"INFCOM", 4, OP::OCPIL_INFCOM);
  const Cardinal perso = AjouterPilier(u"Perso", 5);
  // Levels whose orders run against their numbers.
  const Cardinal p5 = AjouterPalier(u"P5", 5), p4 = AjouterPalier(u"P4", 4), p3 = AjouterPalier(u"P3", 3);
  EXPECT_EQ(RelationsPalierPilier->ProchainOrdreDansPalier(p3), 1);
  const Cardinal a = AjouterPalierPilier(p3, maths, 5, true, true, u"LPC-1", u"CN");
  const Cardinal b = AjouterPalierPilier(p3, francais, 1, true, false, u"", u"cn");
  const Cardinal c = AjouterPalierPilier(p3, perso, 3, false, true, u"", u"CN");
  const Cardinal d = AjouterPalierPilier(p4, lve, 1);
  const Cardinal e = AjouterPalierPilier(p5, lve, 1, true, true);
  const Cardinal f = AjouterPalierPilier(p4, infcom, 2);
  EXPECT_THROW(AjouterPalierPilier(p3, maths, 9), EExceptionCreationImpossible);      // pillar twice at a level
  EXPECT_THROW(AjouterPalierPilier(p3, lve, 5), EExceptionCreationImpossible);        // order taken in the level
  EXPECT_THROW(AjouterPalierPilier(p4, maths, 9, false, false, u"LPC-1"), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterPalierPilier(0, maths, 9), EExceptionReferencementInvalide);
  EXPECT_EQ(RelationsPalierPilier->ProchainOrdreDansPalier(p3), 6);

  auto& r = *RelationsPalierPilier;
  struct Cas {
    const char* Nom;
    V Obtenu, Attendu;
  };
  for (const Cas& cas : {
           Cas{"du palier, par ordre", r.ListeParPalier(p3), V{b, c, a}},
           Cas{"du palier, bis", r.ListeParPalierBis(p4), V{d, f}},
           Cas{"du pilier, par palier", r.ListeParPilierDeCompetence(lve), V{e, d}},
           Cas{"piliers du palier, croissants", r.ListePiliersDePalier(p3), V{francais, maths, perso}},
           Cas{"piliers du palier, par ordre", r.ListePiliersDePalierOrdonnee(p3), V{francais, perso, maths}},
           Cas{"paliers du pilier, croissants", r.ListePaliersDePilier(lve), V{p5, p4}},
           Cas{"paliers du pilier, par leur ordre", r.ListePaliersDePilierOrdonnee(lve), V{p4, p5}},
           Cas{"piliers en lecture seule", r.ListePiliersLectureSeuleDePalier(p3), V{francais, maths}},
           Cas{"lecture seule et national", r.EnsembleLectureSeuleDepuisXML(), V{a, e}},
           Cas{"prédéfinies de P3", r.EnsemblePredefiniesPalier3(), V{a, b}},
           Cas{"prédéfinies de P4 et P5", r.EnsemblePredefiniesPalier4Et5(), V{d, e, f}},
       })
    EXPECT_EQ(cas.Obtenu, cas.Attendu) << cas.Nom;
  EXPECT_EQ(r.NombrePiliersLectureSeuleDePalier(p3), 2);
  EXPECT_EQ(r.ChercherRelation(p4, infcom), f);
  EXPECT_EQ(r.ChercherParPalierOrdreDansPalier(p3, 3), c);
  EXPECT_EQ(r.ChercherParIdLPC(u"LPC-1"), a);
  EXPECT_EQ(r.ChercherParIdLPC(u""), 0u);  // even though records without IdLPC exist
  EXPECT_EQ(r.ChercherParCodeNOTANET(u"CN"), a);  // first in creation order, exactly
  EXPECT_EQ(r.ChercherParCodeNOTANET(u"cn"), b);
  EXPECT_EQ(r.ChercherParCodeNOTANET(u"XX"), 0u);
  EXPECT_EQ(r.OrdreDansPalierPalierPilier(p3, perso), 3);
  EXPECT_EQ(r.OrdreDansPalierPalierPilier(p4, perso), -1);
  EXPECT_EQ(r.OrdreDansPalier(0), -1);
  EXPECT_TRUE(r.AvecSousItems(a));
  EXPECT_FALSE(r.AvecSousItems(99));
  EXPECT_TRUE(r.AvecSousItemsPalierPilier(p3, perso));
  EXPECT_FALSE(r.AvecSousItemsPalierPilier(p4, perso));
  EXPECT_TRUE(r.AvecValidationDomainePalierPilier(p3, francais));
  EXPECT_TRUE(r.AvecValidationDomaine(e));
  EXPECT_TRUE(r.EstLectureSeule(p5, lve));
  EXPECT_FALSE(r.EstLectureSeule(p4, lve));
}

TEST_F(RelationsCompetencesTest, PredefiniesSansPalier) {
  AjouterPilier(u"MATH", 3, OP::OCPIL_MATH);
  EXPECT_EQ(RelationsPalierPilier->EnsemblePredefiniesPalier3(), V{});
  EXPECT_EQ(RelationsPalierPilier->EnsemblePredefiniesPalier4Et5(), V{});
}

TEST_F(RelationsCompetencesTest, SousItems) {
  const Cardinal pilier = AjouterPilier(u"C1", 1), palier = AjouterPalier(u"P3", 3);
  const Cardinal e2 = AjouterElement(pilier, palier, 2), e1 = AjouterElement(pilier, palier, 1);
  const Cardinal k1 = AjouterCompetence(e1, 1), k2 = AjouterCompetence(e2, 1), k3 = AjouterCompetence(e1, 2);
  const Cardinal s1 = AjouterSousItem(k1, u"Lire", 2), s2 = AjouterSousItem(k1, u"Écrire", 1, u"E1");
  const Cardinal s3 = AjouterSousItem(k2, u"Lire", 1), s4 = AjouterSousItem(k3, u"Compter", 1);
  const Cardinal libre = AjouterSousItem(0, u"Sans compétence", 1);
  EXPECT_THROW(AjouterSousItem(k1, u"lire", 7), EExceptionCreationImpossible);         // label in the competence
  EXPECT_THROW(AjouterSousItem(k1, u"Parler", 1), EExceptionCreationImpossible);       // order in the competence
  EXPECT_THROW(AjouterSousItem(k2, u"Parler", 2, u"E1"), EExceptionCreationImpossible);  // code taken
  EXPECT_THROW(AjouterSousItem(99, u"Parler", 1), EExceptionReferencementInvalide);
  const Cardinal s5 = AjouterSousItem(k2, u"Parler", 3, u"", u"Id");
  // Without code, twice: accepted; an empty IdSousItem twice clashes (the index has no filter).
  TypeSousItem vide = SousItems->NouvelArticle();
  vide.NumeroCompetence = k2;
  vide.Libelle = u"A";
  vide.Ordre = 5;
  const Cardinal s6 = SousItems->Creer(vide);
  vide.Ident = 0;
  vide.Libelle = u"B";
  vide.Ordre = 6;
  EXPECT_THROW(SousItems->Creer(vide), EExceptionCreationImpossible);

  auto& s = *SousItems;
  EXPECT_EQ(s.ChercherParCode(u"E1"), s2);
  EXPECT_EQ(s.ChercherParCode(u""), 0u);
  EXPECT_EQ(s.ChercherParCompetenceOrdre(k1, 2), s1);
  EXPECT_EQ(s.ChercherParIdSousItem(u"Id"), s5);
  EXPECT_EQ(s.ChercherParIdSousItem(u"Autre"), 0u);
  EXPECT_EQ(s.ListeParCompetence(k1), (V{s2, s1}));
  EXPECT_EQ(s.ListeSousItemsDeCompetence(k1), (V{s2, s1}));
  EXPECT_EQ(s.OrdreMaxDeCompetence(k1), 2);
  EXPECT_EQ(s.OrdreMaxDeCompetence(99), 0);
  // Competences k1, k3 (first element), k2 (second), each with its sub-items by Ordre.
  EXPECT_EQ(s.ListeSousItemsDePilierEtPalier(pilier, palier), (V{s2, s1, s4, s3, s5, s6}));
  EXPECT_TRUE(s.EstOptionnel(s1));
  EXPECT_FALSE(s.EstOptionnel(s2));
  EXPECT_FALSE(s.EstOptionnel(0));
  EXPECT_EQ(s.NumeroElementPilierDe(s3), e2);
  EXPECT_EQ(s.NumeroPilierDeCompetenceDe(s4), pilier);
  EXPECT_EQ(s.NumeroElementPilierDe(libre), 0u);
  EXPECT_EQ(s.NumeroPilierDeCompetenceDe(99), 0u);
}

TEST_F(RelationsCompetencesTest, ResultatsDesElevesSurLesCompetences) {
  const TypeRelationEleveCompetence nouveau = RelationsEleveCompetence->NouvelArticle();
  EXPECT_FALSE(nouveau.Importee);
  EXPECT_EQ(nouveau.GenreIndividu, GI::tGI_Administratif);
  EXPECT_EQ(nouveau.NumeroIndividu, 0u);

  const Cardinal pilier = AjouterPilier(u"C1", 1), palier = AjouterPalier(u"P3", 3);
  const Cardinal e2 = AjouterElement(pilier, palier, 2), e1 = AjouterElement(pilier, palier, 1);
  const Cardinal k1 = AjouterCompetence(e1, 1), k2 = AjouterCompetence(e2, 1), k3 = AjouterCompetence(e1, 2);
  const Cardinal el1 = AjouterEleve(u"Un"), el2 = AjouterEleve(u"Deux");
  const Cardinal acquis = AjouterNiveauDAcquisition(u"Acquis", 1), nonAcquis = AjouterNiveauDAcquisition(u"Non", 2);
  const Cardinal maths = AjouterMatiere(u"MATH"), classe = AjouterClasse(u"3A");
  const Cardinal prof = AjouterProfesseur(u"Prof");
  const Cardinal service = AjouterService(TypeGenreService::GS_Matiere, maths, classe, 0, prof);
  const Cardinal v1 = AjouterRelationElevePilier(el1, pilier, palier, service);
  const Cardinal v1SansService = AjouterRelationElevePilier(el1, pilier, palier);
  const Cardinal v2 = AjouterRelationElevePilier(el2, pilier, palier, service);
  TypeProfesseurHistorique h{};
  h.Nom = u"Ancien";
  const Cardinal ancien = ProfesseursHistoriques->Creer(h);

  const Cardinal r1 = AjouterResultat(el1, k2, v1, acquis, GI::tGI_Professeur, prof);
  const Cardinal r2 = AjouterResultat(el1, k3, v1, acquis);  // no assessing person
  const Cardinal r3 = AjouterResultat(el1, k1, v1, nonAcquis, GI::tGI_ProfesseurHistorique, ancien);
  const Cardinal r4 = AjouterResultat(el2, k2, v2, acquis, GI::tGI_Administratif, 99);  // a kind without table
  const Cardinal r5 = AjouterResultat(el1, k2, v1SansService, acquis, GI::tGI_Professeur, prof);
  EXPECT_THROW(AjouterResultat(el1, k2, v1), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterResultat(el2, k1, v2, 0, GI::tGI_Professeur, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(AjouterResultat(el2, k1, v2, 0, GI::tGI_Personnel, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(AjouterResultat(el2, k1, 0), EExceptionReferencementInvalide);

  auto& r = *RelationsEleveCompetence;
  struct Cas {
    const char* Nom;
    V Obtenu, Attendu;
  };
  for (const Cas& cas : {
           Cas{"de l'élève, par compétence", r.ListeParEleve(el1), V{r3, r1, r5, r2}},
           Cas{"de la compétence, par élève", r.ListeParCompetence(k2), V{r1, r5, r4}},
           Cas{"de la validation", r.ListeParRelationElevePilier(v1), V{r3, r1, r2}},
           Cas{"au niveau", r.ListeParNiveauDAcquisition(nonAcquis), V{r3}},
           Cas{"du professeur", r.ListeParGenreIndividuIndividu(prof, GI::tGI_Professeur), V{r1, r5}},
           Cas{"même numéro, autre genre", r.ListeParGenreIndividuIndividu(prof, GI::tGI_Personnel), V{}},
           // Competences of the pillar at the level: k1, k3 (element 1), then k2 (element 2).
           Cas{"acquises dans la validation", r.ListeDeElevePilierPalierAuNiveau(el1, pilier, palier, service, acquis),
               V{r2, r1}},
           Cas{"non acquises", r.ListeDeElevePilierPalierAuNiveau(el1, pilier, palier, service, nonAcquis), V{r3}},
           Cas{"sans service", r.ListeDeElevePilierPalierAuNiveau(el1, pilier, palier, 0, acquis), V{r5}},
           Cas{"sans validation", r.ListeDeElevePilierPalierAuNiveau(el2, pilier, palier, 0, acquis), V{}},
       })
    EXPECT_EQ(cas.Obtenu, cas.Attendu) << cas.Nom;
  EXPECT_EQ(r.NombreDeElevePilierPalierAuNiveau(el1, pilier, palier, service, acquis), 2);
  EXPECT_EQ(r.ChercherRelation(el1, k1, v1), r3);
  EXPECT_EQ(r.NumeroNiveauDAcquisition(r4), acquis);
  EXPECT_EQ(r.DateEvaluation(99), TDateTime());
  GI genre = GI::tGI_Inspecteur;
  Cardinal individu = 7;
  r.LireIndividu(r3, genre, individu);
  EXPECT_EQ(genre, GI::tGI_ProfesseurHistorique);
  EXPECT_EQ(individu, ancien);
  r.LireIndividu(99, genre, individu);
  EXPECT_EQ(genre, GI::tGI_Administratif);
  EXPECT_EQ(individu, 0u);
  EXPECT_THROW(ProfesseursHistoriques->Supprimer(ancien), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsCompetencesTest, ResultatsDesElevesSurLesElements) {
  const Cardinal pilier = AjouterPilier(u"C1", 1), palier = AjouterPalier(u"P3", 3);
  const Cardinal e2 = AjouterElement(pilier, palier, 2), e1 = AjouterElement(pilier, palier, 1);
  const Cardinal el1 = AjouterEleve(u"Un"), el2 = AjouterEleve(u"Deux");
  const Cardinal acquis = AjouterNiveauDAcquisition(u"Acquis", 1);
  const Cardinal v1 = AjouterRelationElevePilier(el1, pilier, palier), v2 = AjouterRelationElevePilier(el2, pilier, palier);
  auto ajouter = [&](Cardinal AEleve, Cardinal AElement, Cardinal AValidation, Cardinal ANiveau) {
    TypeRelationEleveElementPilier r = RelationsEleveElement->NouvelArticle();
    r.NumeroEleve = AEleve;
    r.NumeroElementPilier = AElement;
    r.NumeroRelationElevePilier = AValidation;
    r.NumeroNiveauDAcquisition = ANiveau;
    r.Date = TDateTime(46000);
    return RelationsEleveElement->Creer(r);
  };
  const Cardinal a = ajouter(el1, e2, v1, acquis), b = ajouter(el1, e1, v1, 0), c = ajouter(el2, e1, v2, acquis);
  const Cardinal d = ajouter(el2, e1, v1, 0);  // another validation: another record
  EXPECT_THROW(ajouter(el1, e2, v1, 0), EExceptionCreationImpossible);
  EXPECT_THROW(ajouter(el1, 0, v1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(ajouter(el1, e1, 0, 0), EExceptionReferencementInvalide);
  auto& r = *RelationsEleveElement;
  EXPECT_EQ(r.ChercherParEleveElementPilierRelationElevePilier(el2, e1, v2), c);
  EXPECT_EQ(r.ListeParEleve(el1), (V{a, b}));
  EXPECT_EQ(r.ListeParRelationElevePilier(v1), (V{a, b, d}));
  EXPECT_EQ(r.ListeParElementPilier(e1), (V{b, c, d}));
  EXPECT_EQ(r.ListeParNiveauDAcquisition(acquis), (V{a, c}));
  EXPECT_EQ(r.NumeroNiveauDAcquisition(c), acquis);
  EXPECT_EQ(r.Date(a), TDateTime(46000));
  EXPECT_EQ(r.Date(0), TDateTime());
}

TEST_F(RelationsCompetencesTest, ProfesseursHistoriques) {
  TypeCivilite civilite{};
  civilite.Nom = u"Mme";
  const Cardinal mme = Civilites->Creer(civilite);
  auto ajouter = [&](const String& ANom, const String& APrenom, Cardinal ACivilite = 0) {
    TypeProfesseurHistorique p{};
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroCivilite = ACivilite;
    return ProfesseursHistoriques->Creer(p);
  };
  const Cardinal helene = ajouter(u"Lefèvre", u"Hélène", mme), paul = ajouter(u"Martin", u"Paul");
  EXPECT_THROW(ajouter(u"Martin", u"Paul"), EExceptionCreationImpossible);
  EXPECT_THROW(ajouter(u"Durand", u"Luc", 99), EExceptionReferencementInvalide);
  auto& p = *ProfesseursHistoriques;
  struct Cas {
    const char16_t *Nom, *Prenom;
    bool Tolerant;
    Cardinal Attendu;
  };
  for (const Cas& c : {Cas{u"Lefèvre", u"Hélène", false, helene}, Cas{u"LEFEVRE", u"helene", false, 0},
                       Cas{u"LEFEVRE", u"helene", true, helene}, Cas{u"Lefèvre", u"Hélène", true, helene},
                       Cas{u"martin", u"PAUL", false, paul}, Cas{u"Martin", u"Pierre", true, 0},
                       Cas{u"Lefort", u"Hélène", true, 0}}) {
    EXPECT_EQ(p.SelectionParNomPrenom(c.Nom, c.Prenom, c.Tolerant), c.Attendu)
        << StringToUtf8(c.Nom) << " " << StringToUtf8(c.Prenom) << " " << c.Tolerant;
  }
  EXPECT_EQ(p.ChercherParNomPrenom(u"Martin", u"Paul"), paul);
  EXPECT_THROW(Civilites->Supprimer(mme), EExceptionReferencementArticleSurSuppression);
}

}  // namespace RelationsCompetencesTest
}  // namespace ql
