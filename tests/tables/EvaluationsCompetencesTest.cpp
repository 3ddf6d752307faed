// Competence evaluations, historical evaluations, the items they assess and the pupils' results.
#include <gtest/gtest.h>

#include "engine/journal/OvFactoryGUID.h"
#include "tests/tables/CompetencesEssai.h"

namespace ql {
namespace EvaluationsCompetencesTest {

using V = std::vector<Cardinal>;
using GI = TypeGenreIndividu;
using GR = TypeGenreRessource;
using GE = TypeGenreEvaluation;
using GS = TypeGenreService;

class EvaluationsTest : public ::testing::Test, public TCompetencesEssai {
 protected:
  EvaluationsTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Elements.get(), Competences.get(), SousItems.get(), Evaluations.get(), EvaluationsHistoriques.get(),
             RelationsEvaluationSousItem.get(), RelationsEvaluationEleve.get()})
      t->DeclarerReferences();
    Maths = AjouterMatiere(u"MATH");
    TypeSousMatiere oral{};
    oral.NumeroMatiereMere = Maths;
    oral.Libelle = u"Oral";
    Oral = SousMatieres->Creer(oral);
    P1 = AjouterProfesseur(u"Un");
    P2 = AjouterProfesseur(u"Deux");
    P3 = AjouterProfesseur(u"Trois");
    C1 = AjouterClasse(u"3A");
    C2 = AjouterClasse(u"3B");
    G1 = AjouterGroupe(u"G1");
    S1 = AjouterService(GS::GS_Matiere, Maths, C1, 0, P1, 0, true);
    S1Oral = AjouterService(GS::GS_SousMatiere, Oral, C1, 0, P2, S1);
    S2 = AjouterService(GS::GS_Matiere, Maths, C2, 0, P3);
    TypePersonnel p{};
    p.Nom = u"CPE";
    Cpe = Personnels->Creer(p);
  }
  Cardinal AjouterEvaluation(const String& ALibelle, Cardinal AService, Cardinal AProfesseur, Double ADate = 0) {
    TypeEvaluation e = Evaluations->NouvelArticle();
    e.Libelle = ALibelle;
    e.NumeroService = AService;
    e.NumeroIndividu = AProfesseur;
    e.DateValidation = TDateTime(ADate);
    return Evaluations->Creer(e);
  }
  Cardinal AjouterEvaluationPersonnel(const String& ALibelle, GR AGenre, Cardinal ARessource, Cardinal AMatiere) {
    TypeEvaluation e = Evaluations->NouvelArticle();
    e.Libelle = ALibelle;
    e.GenreIndividu = GI::tGI_Personnel;
    e.NumeroIndividu = Cpe;
    e.GenreRessource = AGenre;
    e.NumeroRessource = ARessource;
    e.NumeroMatiere = AMatiere;
    return Evaluations->Creer(e);
  }
  Cardinal AjouterItem(GE AGenre, Cardinal AEvaluation, Cardinal ASousItem, Cardinal ACompetence) {
    TypeRelationEvaluationSousItem r = RelationsEvaluationSousItem->NouvelArticle();
    r.GenreEvaluation = AGenre;
    r.NumeroEvaluation = AEvaluation;
    r.NumeroSousItem = ASousItem;
    r.NumeroCompetence = ACompetence;
    return RelationsEvaluationSousItem->Creer(r);
  }
  Cardinal AjouterSousItem(Cardinal ACompetence, const String& ALibelle, Integer AOrdre) {
    TypeSousItem s = SousItems->NouvelArticle();
    s.NumeroCompetence = ACompetence;
    s.Libelle = ALibelle;
    s.Ordre = AOrdre;
    s.IdSousItem = ALibelle;
    return SousItems->Creer(s);
  }
  Cardinal AjouterHistorique(const String& ALibelle, Cardinal AIndividu, GI AGenre = GI::tGI_Professeur) {
    TypeEvaluationHistorique h = EvaluationsHistoriques->NouvelArticle();
    h.IdentifiantGUID = TOvFactoryGUID::CreateTGUID();
    h.Libelle = ALibelle;
    h.GenreIndividu = AGenre;
    h.NumeroIndividu = AIndividu;
    h.NumeroMatiere = Maths;
    h.NumeroNiveau = Troisieme;
    return EvaluationsHistoriques->Creer(h);
  }
  std::vector<bool> Extraits() const {
    std::vector<bool> extraits;
    for (Cardinal n : Evaluations->ListeNumerosArticles()) extraits.push_back(Evaluations->EstExtrait(n));
    return extraits;
  }

  Cardinal Maths = 0, Oral = 0, P1 = 0, P2 = 0, P3 = 0, C1 = 0, C2 = 0, G1 = 0, S1 = 0, S1Oral = 0, S2 = 0, Cpe = 0;
  Cardinal Troisieme = AjouterNiveau(u"3e");
};

TEST_F(EvaluationsTest, NouvelleEvaluation) {
  const TypeEvaluation e = Evaluations->NouvelArticle();
  EXPECT_EQ(e.GenreIndividu, GI::tGI_Professeur);
  EXPECT_EQ(e.GenreRessource, GR::Classe);
  EXPECT_TRUE(e.EstExtrait);
  EXPECT_NE(e.IdentifiantGUID, TGUID{});
  EXPECT_NE(Evaluations->NouvelArticle().IdentifiantGUID, e.IdentifiantGUID);
  EXPECT_EQ(e.NumeroIndividu, 0u);
  EXPECT_EQ(e.NumeroService, 0u);
  TypeEvaluation sansAuteur = e;
  EXPECT_THROW(Evaluations->Creer(sansAuteur), EExceptionReferencementInvalide);
  TypeEvaluation administratif = Evaluations->NouvelArticle();
  administratif.GenreIndividu = GI::tGI_Administratif;  // a kind without table: any number
  administratif.NumeroIndividu = 77;
  EXPECT_NE(Evaluations->Creer(administratif), 0u);
  TypeEvaluation salle = Evaluations->NouvelArticle();
  salle.NumeroIndividu = P1;
  salle.GenreRessource = GR::Classe;
  salle.NumeroRessource = 99;  // no such class
  EXPECT_THROW(Evaluations->Creer(salle), EExceptionReferencementInvalide);
  EXPECT_EQ(RelationsEvaluationSousItem->NouvelArticle().GenreEvaluation, GE::tGE_Evaluation);
  EXPECT_EQ(EvaluationsHistoriques->NouvelArticle().IdentifiantGUID, TGUID{});
}

TEST_F(EvaluationsTest, GUIDUnique) {
  const Cardinal a = AjouterEvaluation(u"A", S1, P1);
  TypeEvaluation lue;
  Evaluations->Lire(a, lue);
  EXPECT_EQ(Evaluations->ChercherParIdentifiantGUID(lue.IdentifiantGUID), a);
  TypeEvaluation copie = Evaluations->NouvelArticle();
  copie.NumeroIndividu = P1;
  copie.IdentifiantGUID = lue.IdentifiantGUID;
  EXPECT_THROW(Evaluations->Creer(copie), EExceptionCreationImpossible);
  TypeEvaluation elleMeme = lue;
  Evaluations->RendreGUIDUnique(a, elleMeme);
  EXPECT_EQ(elleMeme.IdentifiantGUID, lue.IdentifiantGUID);  // only itself bears it
  Evaluations->RendreGUIDUnique(0, copie);
  EXPECT_NE(copie.IdentifiantGUID, lue.IdentifiantGUID);
  EXPECT_EQ(Evaluations->ChercherParIdentifiantGUID(copie.IdentifiantGUID), 0u);
  EXPECT_NE(Evaluations->Creer(copie), 0u);
}

TEST_F(EvaluationsTest, AuteursEtRessources) {
  const Cardinal a = AjouterEvaluation(u"A", S1, P1);
  const Cardinal classe = AjouterEvaluationPersonnel(u"B", GR::Classe, C2, Maths);
  const Cardinal groupe = AjouterEvaluationPersonnel(u"C", GR::Groupe, G1, 0);
  struct Cas {
    Cardinal Evaluation;
    GI Genre;
    Cardinal Individu;
    bool Attendu;
  };
  for (const Cas& c : {Cas{a, GI::tGI_Professeur, P1, true}, Cas{a, GI::tGI_Professeur, P2, true},  // co-teacher
                       Cas{a, GI::tGI_Personnel, P2, false}, Cas{a, GI::tGI_Professeur, P3, false},
                       Cas{classe, GI::tGI_Personnel, Cpe, true}, Cas{classe, GI::tGI_Professeur, Cpe, false},
                       Cas{99, GI::tGI_Professeur, P1, false}})
    EXPECT_EQ(Evaluations->EstEvaluationDeIndividu(c.Evaluation, c.Genre, c.Individu), c.Attendu)
        << c.Evaluation << " " << c.Individu;
  struct Ressources {
    Cardinal Evaluation, Classe, Groupe, Matiere;
  };
  for (const Ressources& r : {Ressources{a, C1, 0, Maths}, Ressources{classe, C2, 0, Maths},
                              Ressources{groupe, 0, G1, 0}, Ressources{99, 0, 0, 0}}) {
    EXPECT_EQ(Evaluations->NumeroClasse(r.Evaluation), r.Classe) << r.Evaluation;
    EXPECT_EQ(Evaluations->NumeroGroupe(r.Evaluation), r.Groupe) << r.Evaluation;
    EXPECT_EQ(Evaluations->NumeroMatiere(r.Evaluation), r.Matiere) << r.Evaluation;
  }
  EXPECT_EQ(Evaluations->GenreIndividu(groupe), GI::tGI_Personnel);
  EXPECT_EQ(Evaluations->NumeroIndividu(groupe), Cpe);
  EXPECT_EQ(Evaluations->NumeroService(a), S1);
  EXPECT_FALSE(Evaluations->AcquiseParDefaut(a));
}

TEST_F(EvaluationsTest, ListesDesEvaluations) {
  const Cardinal b = AjouterEvaluation(u"B", S1, P1, 100), a = AjouterEvaluation(u"A", S1, P1, 200);
  const Cardinal oral = AjouterEvaluation(u"Oral", S1Oral, P2, 150), c = AjouterEvaluation(u"C", S2, P3, 300);
  const Cardinal cpe = AjouterEvaluationPersonnel(u"CPE", GR::Classe, C1, Maths);
  struct Cas {
    const char* Nom;
    V Obtenu, Attendu;
  };
  auto& e = *Evaluations;
  for (const Cas& cas : {
           Cas{"du service, par libellé", e.ListeParService(S1), V{a, b}},
           Cas{"de la matière", e.ListeParMatiere(Maths), V{cpe}},
           Cas{"de la ressource", e.ListeParGenreRessourceRessource(C1, GR::Classe), V{cpe}},
           Cas{"autre genre de ressource", e.ListeParGenreRessourceRessource(C1, GR::Groupe), V{}},
           Cas{"de l'auteur, par libellé", e.ListeParGenreIndividuIndividu(P1, GI::tGI_Professeur), V{a, b}},
           Cas{"de la classe, service après service", e.ListeParClasse(C1), V{a, b, oral}},
           Cas{"validées entre, bornes comprises", e.ListeValideesEntre(TDateTime(150), TDateTime(300)), V{a, oral, c}},
           Cas{"du service validées entre", e.ListeDuServiceValideesEntre(S1, TDateTime(100), TDateTime(150)), V{b}},
       })
    EXPECT_EQ(cas.Obtenu, cas.Attendu) << cas.Nom;
  EXPECT_EQ(e.DateValidation(c), TDateTime(300));
}

TEST_F(EvaluationsTest, Extraction) {
  const Cardinal a = AjouterEvaluation(u"A", S1, P1), b = AjouterEvaluation(u"B", S1, P1);
  const Cardinal c = AjouterEvaluation(u"C", S2, P3);
  EXPECT_EQ(Extraits(), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(Evaluations->FixerEstExtrait(b, false));
  EXPECT_FALSE(Evaluations->FixerEstExtrait(b, false));  // already so
  EXPECT_FALSE(Evaluations->FixerEstExtrait(99, false));
  EXPECT_TRUE(Evaluations->FixerEstExtraitTous(false));
  EXPECT_EQ(Extraits(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(Evaluations->FixerEstExtraitTous(false));
  EXPECT_TRUE(Evaluations->FixerEstExtraitTableau({a, c}, true));
  EXPECT_EQ(Extraits(), (std::vector<bool>{true, false, true}));
  // True and no evaluation: every flag cleared, reported when one was set.
  EXPECT_TRUE(Evaluations->FixerEstExtraitTableau({}, true));
  EXPECT_EQ(Extraits(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(Evaluations->FixerEstExtraitTableau({}, true));
  EXPECT_TRUE(Evaluations->FixerEstExtraitTableau({b}, false) == false);
  // Services without evaluations: nothing changes.
  Evaluations->FixerEstExtrait(a, true);
  EXPECT_FALSE(Evaluations->ExtraireEvaluationsDesServices({S1Oral}));
  EXPECT_EQ(Extraits(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(Evaluations->ExtraireEvaluationsDesServices({S2, S1Oral}));
  EXPECT_EQ(Extraits(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(Evaluations->ListeParService(S1), (V{a, b}));  // the indexes follow the rewrites
}

TEST_F(EvaluationsTest, EvaluationsHistoriques) {
  TypeProfesseurHistorique p{};
  p.Nom = u"Ancien";
  const Cardinal ancien = ProfesseursHistoriques->Creer(p);
  const Cardinal b = AjouterHistorique(u"B", ancien, GI::tGI_ProfesseurHistorique);
  const Cardinal a = AjouterHistorique(u"A", ancien, GI::tGI_ProfesseurHistorique);
  const Cardinal c = AjouterHistorique(u"C", P1);
  EXPECT_THROW(AjouterHistorique(u"D", 99, GI::tGI_ProfesseurHistorique), EExceptionReferencementInvalide);
  TypeEvaluationHistorique sansMatiere = EvaluationsHistoriques->NouvelArticle();
  sansMatiere.NumeroIndividu = P1;
  sansMatiere.GenreIndividu = GI::tGI_Professeur;
  sansMatiere.NumeroNiveau = Troisieme;
  EXPECT_THROW(EvaluationsHistoriques->Creer(sansMatiere), EExceptionReferencementInvalide);
  TypeEvaluationHistorique lve;
  EvaluationsHistoriques->Lire(c, lve);
  lve.NumeroMatiereLVE = Maths;
  lve.DateValidation = TDateTime(10);
  EvaluationsHistoriques->Modifier(c, lve);

  auto& h = *EvaluationsHistoriques;
  EXPECT_EQ(h.ListeParGenreIndividuIndividu(ancien, GI::tGI_ProfesseurHistorique), (V{a, b}));
  EXPECT_EQ(h.ListeParMatiere(Maths), (V{b, a, c}));
  EXPECT_EQ(h.ListeParMatiereLVE(Maths), (V{c}));
  EXPECT_EQ(h.ListeParNiveau(Troisieme).size(), 3u);
  EXPECT_EQ(h.ListeValideesEntre(TDateTime(10), TDateTime(10)), (V{c}));
  EXPECT_TRUE(h.EstEvaluationDeIndividu(a, GI::tGI_ProfesseurHistorique, ancien));
  EXPECT_FALSE(h.EstEvaluationDeIndividu(a, GI::tGI_Professeur, ancien));
  EXPECT_EQ(h.NumeroMatiere(c), Maths);
  EXPECT_EQ(h.NumeroNiveau(99), 0u);
  EXPECT_FALSE(h.EstExtrait(a));
  EXPECT_TRUE(h.FixerEstExtraitTableau({a}, true));
  EXPECT_TRUE(h.EstExtrait(a));
  EXPECT_TRUE(h.FixerEstExtraitTous(true));
  EXPECT_TRUE(h.EstExtrait(b) && h.EstExtrait(c));
  EXPECT_TRUE(h.FixerEstExtrait(b, false));
  EXPECT_FALSE(h.EstExtrait(b));
  EXPECT_THROW(ProfesseursHistoriques->Supprimer(ancien), EExceptionReferencementArticleSurSuppression);
}

class ItemsTest : public EvaluationsTest {
 protected:
  ItemsTest() {
    Pilier = AjouterPilier(u"C1", 1);
    Autre = AjouterPilier(u"C2", 2);
    P3e = AjouterPalier(u"P3", 3);
    P4e = AjouterPalier(u"P4", 4);
    const Cardinal e1 = AjouterElement(Pilier, P3e, 1), e2 = AjouterElement(Pilier, P3e, 2);
    const Cardinal e3 = AjouterElement(Autre, P4e, 1);
    K1 = AjouterCompetence(e2, 1);
    K2 = AjouterCompetence(e1, 1);
    K3 = AjouterCompetence(e3, 1);
    Si1 = AjouterSousItem(K1, u"s1", 1);
    Si2 = AjouterSousItem(K2, u"s2", 1);
    Si3 = AjouterSousItem(K3, u"s3", 1);
    Ev1 = AjouterEvaluation(u"E1", S1, P1);
    Ev2 = AjouterEvaluation(u"E2", S1Oral, P2);
    Ev3 = AjouterEvaluation(u"E3", S2, P3);
    TypeProfesseurHistorique p{};
    p.Nom = u"Ancien";
    Hist = AjouterHistorique(u"H", ProfesseursHistoriques->Creer(p), GI::tGI_ProfesseurHistorique);
  }
  Cardinal Pilier = 0, Autre = 0, P3e = 0, P4e = 0, K1 = 0, K2 = 0, K3 = 0, Si1 = 0, Si2 = 0, Si3 = 0;
  Cardinal Ev1 = 0, Ev2 = 0, Ev3 = 0, Hist = 0;
};

TEST_F(ItemsTest, ItemsDesEvaluations) {
  const Cardinal i1 = AjouterItem(GE::tGE_Evaluation, Ev1, 0, K1);
  const Cardinal i2 = AjouterItem(GE::tGE_Evaluation, Ev1, Si2, 0);
  const Cardinal i3 = AjouterItem(GE::tGE_Evaluation, Ev1, 0, K3);
  const Cardinal i4 = AjouterItem(GE::tGE_EvaluationHistorique, Hist, Si2, 0);
  const Cardinal i5 = AjouterItem(GE::tGE_Evaluation, Ev2, 0, K2);
  const Cardinal i6 = AjouterItem(GE::tGE_Evaluation, Ev2, Si1, 0);
  const Cardinal i7 = AjouterItem(GE::tGE_EvaluationHistorique, Hist, 0, K1);
  EXPECT_THROW(AjouterItem(GE::tGE_Evaluation, Ev1, 0, K1), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterItem(GE::tGE_EvaluationHistorique, 99, 0, K1), EExceptionReferencementInvalide);
  EXPECT_THROW(AjouterItem(GE::tGE_Evaluation, 0, 0, K1), EExceptionReferencementInvalide);
  EXPECT_THROW(AjouterItem(GE::tGE_Evaluation, Ev3, 99, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Evaluations->Supprimer(Ev1), EExceptionReferencementArticleSurSuppression);

  auto& r = *RelationsEvaluationSousItem;
  struct Cas {
    const char* Nom;
    V Obtenu, Attendu;
  };
  for (const Cas& cas : {
           Cas{"de l'évaluation, par sous-item puis compétence", r.ListeParGenreEvaluationEvaluation(Ev1, GE::tGE_Evaluation),
               V{i1, i3, i2}},
           Cas{"du sous-item", r.ListeParSousItem(Si2), V{i2, i4}},
           Cas{"de la compétence", r.ListeParCompetence(K1), V{i1, i7}},
           Cas{"ensemble du sous-item et du genre", r.EnsembleParSousItemGenre(GE::tGE_EvaluationHistorique, Si2), V{i4}},
           Cas{"ensemble de la compétence et du genre", r.EnsembleParCompetenceGenre(GE::tGE_Evaluation, K1), V{i1}},
           Cas{"union des sous-items", r.EnsembleParSousItemsGenre(GE::tGE_Evaluation, {Si1, Si2, Si3}), V{i2, i6}},
           Cas{"union des compétences", r.EnsembleParCompetencesGenre(GE::tGE_Evaluation, {K3, K2, K1}), V{i1, i3, i5}},
           Cas{"évaluations des items", r.ListeEvaluationsDesRelations(GE::tGE_Evaluation, {i5, i4, i1, i6, i3}),
               V{Ev2, Ev1}},
           Cas{"piliers de l'évaluation", r.ListePiliersDeEvaluation(GE::tGE_Evaluation, Ev1), V{Pilier, Autre}},
           Cas{"sur le pilier au palier: compétences puis sous-items",
               r.ListeParPilierPalier(GE::tGE_Evaluation, Ev2, Pilier, P3e), V{i5, i6}},
           Cas{"sur un autre palier", r.ListeParPilierPalier(GE::tGE_Evaluation, Ev2, Pilier, P4e), V{}},
       })
    EXPECT_EQ(cas.Obtenu, cas.Attendu) << cas.Nom;
  EXPECT_EQ(r.ChercherParGenreEvaluationEvaluationSousItemCompetence(GE::tGE_Evaluation, Ev1, 0, K3), i3);
  EXPECT_EQ(r.ChercherParGenreEvaluationEvaluationSousItem(GE::tGE_Evaluation, Ev1, Si2), i2);
  EXPECT_EQ(r.ChercherParGenreEvaluationEvaluationCompetence(GE::tGE_EvaluationHistorique, Hist, K1), i7);
  EXPECT_EQ(r.ChercherParGenreEvaluationEvaluationCompetence(GE::tGE_Evaluation, Ev3, K1), 0u);
  EXPECT_TRUE(r.EstRelationHistorique(i4));
  EXPECT_FALSE(r.EstRelationHistorique(i1));
  EXPECT_FALSE(r.EstRelationHistorique(99));
  GE genre = GE::tGE_EvaluationHistorique;
  Cardinal evaluation = 7;
  EXPECT_TRUE(r.LireEvaluation(i2, genre, evaluation));
  EXPECT_EQ(genre, GE::tGE_Evaluation);
  EXPECT_EQ(evaluation, Ev1);
  EXPECT_FALSE(r.LireEvaluation(99, genre, evaluation));
  EXPECT_EQ(evaluation, 0u);
  EXPECT_EQ(r.GenreEvaluation(i7), GE::tGE_EvaluationHistorique);
  EXPECT_EQ(r.NumeroEvaluation(i7), Hist);
  EXPECT_EQ(r.NumeroPilier(i6), Pilier);  // through its sub-item
  EXPECT_EQ(r.NumeroPilier(i3), Autre);
  EXPECT_EQ(r.NumeroPalier(i2), P3e);
  EXPECT_EQ(r.NumeroPalier(i3), P4e);
  EXPECT_EQ(r.PalierDeEvaluation(GE::tGE_Evaluation, Ev1), P3e);
  EXPECT_EQ(r.PalierDeEvaluation(GE::tGE_Evaluation, Ev3), 0u);
  EXPECT_TRUE(r.EvaluationPorteSurPalier(GE::tGE_Evaluation, Ev1, P4e));
  EXPECT_FALSE(r.EvaluationPorteSurPalier(GE::tGE_Evaluation, Ev2, P4e));
  EXPECT_TRUE(r.EvaluationPorteSurPilierPalier(GE::tGE_EvaluationHistorique, Hist, Pilier, P3e));
  EXPECT_FALSE(r.EvaluationPorteSurPilierPalier(GE::tGE_Evaluation, Ev3, Pilier, P3e));
  EXPECT_EQ(r.NumeroServiceDeEvaluation(i5), S1Oral);
  EXPECT_EQ(r.NumeroServiceDeEvaluation(i4), 0u);  // a historical item
  EXPECT_EQ(r.NumeroServiceDeEvaluation(99), 0u);

  // An item whose sub-item has been lost has no level (and no pillar).
  TypeRelationEvaluationSousItem perdu;
  r.Lire(i6, perdu);
  perdu.NumeroSousItem = 99;
  r.RemplacerArticle(i6, perdu);
  EXPECT_EQ(r.NumeroPalier(i6), 0u);
  EXPECT_EQ(r.NumeroPilier(i6), 0u);
}

TEST_F(ItemsTest, ItemsDUneClasse) {
  EXPECT_EQ(RelationsEvaluationSousItem->ListeDeClassePilierPalier(C1, Pilier, P3e), V{});
  const Cardinal a = AjouterItem(GE::tGE_Evaluation, Ev1, 0, K1);
  const Cardinal b = AjouterItem(GE::tGE_Evaluation, Ev2, Si1, 0);
  const Cardinal c = AjouterItem(GE::tGE_Evaluation, Ev1, Si2, 0);
  const Cardinal d = AjouterItem(GE::tGE_Evaluation, Ev2, 0, K2);
  AjouterItem(GE::tGE_Evaluation, Ev3, 0, K1);  // another class
  AjouterItem(GE::tGE_Evaluation, Ev1, 0, K3);  // another pillar
  AjouterItem(GE::tGE_EvaluationHistorique, Hist, 0, K2);
  // Sub-items of the pillar at the level (Si2 of K2, then Si1 of K1), each over the class's
  // evaluations (E1, then E2's service), then the competences (K2, K1) likewise.
  EXPECT_EQ(RelationsEvaluationSousItem->ListeDeClassePilierPalier(C1, Pilier, P3e), (V{c, b, d, a}));
  EXPECT_EQ(RelationsEvaluationSousItem->ListeDeClassePilierPalier(C2, Pilier, P3e).size(), 1u);
}

TEST_F(ItemsTest, ResultatsDesEleves) {
  const Cardinal el1 = AjouterEleve(u"Un"), el2 = AjouterEleve(u"Deux");
  const Cardinal acquis = AjouterNiveauDAcquisition(u"Acquis", 1);
  const Cardinal i1 = AjouterItem(GE::tGE_Evaluation, Ev1, 0, K1);
  const Cardinal h1 = AjouterItem(GE::tGE_EvaluationHistorique, Hist, Si1, 0);
  const Cardinal h2 = AjouterItem(GE::tGE_EvaluationHistorique, Hist, 0, K1);
  const Cardinal i2 = AjouterItem(GE::tGE_Evaluation, Ev2, Si1, 0);
  auto ajouter = [&](Cardinal AItem, Cardinal AEleve, Cardinal ANiveau) {
    TypeRelationEvaluationEleve r = RelationsEvaluationEleve->NouvelArticle();
    r.NumeroRelationEvaluationSousItem = AItem;
    r.NumeroEleve = AEleve;
    r.NumeroNiveauDAcquisition = ANiveau;
    r.DateEvaluation = TDateTime(5);
    return RelationsEvaluationEleve->Creer(r);
  };
  const Cardinal a = ajouter(i1, el2, acquis), b = ajouter(i1, el1, 0), c = ajouter(h1, el1, acquis);
  const Cardinal d = ajouter(i2, el1, 0), e = ajouter(h2, el2, 0);
  EXPECT_THROW(ajouter(i1, el1, acquis), EExceptionCreationImpossible);
  EXPECT_THROW(ajouter(0, el1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(ajouter(i2, 0, 0), EExceptionReferencementInvalide);
  auto& r = *RelationsEvaluationEleve;
  struct Cas {
    const char* Nom;
    V Obtenu, Attendu;
  };
  for (const Cas& cas : {
           Cas{"de l'item, par élève", r.ListeParRelationEvaluationSousItem(i1), V{b, a}},
           Cas{"de l'élève, par item", r.ListeParEleve(el1), V{b, c, d}},
           Cas{"au niveau", r.ListeParNiveauDAcquisition(acquis), V{a, c}},
           Cas{"élèves de l'item", r.ListeElevesDeRelation(i1), V{el1, el2}},
           Cas{"ensemble des élèves", r.EnsembleElevesDeRelation(h2), V{el2}},
           Cas{"items historiques du sous-item notés", r.RelationsHistoriquesSousItemEleve(el1, Si1), V{h1}},
           Cas{"pas pour l'autre élève", r.RelationsHistoriquesSousItemEleve(el2, Si1), V{}},
           Cas{"évaluations historiques du sous-item", r.EvaluationsHistoriquesSousItemEleve(el1, Si1), V{Hist}},
           Cas{"items historiques de la compétence", r.RelationsHistoriquesCompetenceEleve(el2, K1), V{h2}},
           Cas{"évaluations historiques de la compétence", r.EvaluationsHistoriquesCompetenceEleve(el1, K1), V{}},
       })
    EXPECT_EQ(cas.Obtenu, cas.Attendu) << cas.Nom;
  EXPECT_EQ(r.ChercherParRelationEvaluationSousItemEleve(h1, el1), c);
  EXPECT_EQ(r.NumeroNiveauDAcquisition(a), acquis);
  EXPECT_EQ(r.DateEvaluation(e), TDateTime(5));
  EXPECT_EQ(r.DateEvaluation(99), TDateTime());
}

}  // namespace EvaluationsCompetencesTest
}  // namespace ql
