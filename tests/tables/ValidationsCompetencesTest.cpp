// Pupils' and classes' pillar validations and the pupils' diploma information.
#include <gtest/gtest.h>

#include "tests/tables/CompetencesEssai.h"

namespace ql {
namespace ValidationsCompetencesTest {

using V = std::vector<Cardinal>;
using GS = TypeGenreService;
using OP = TypeOrigineCreationPilier;

class ValidationsTest : public ::testing::Test, public TCompetencesEssai {
 protected:
  ValidationsTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Elements.get(), Competences.get(), RelationsElevePilier.get(), InfosBrevet.get(), RelationsClassePilier.get()})
      t->DeclarerReferences();
    Francais = AjouterPilier(u"LANGFRANC", 1, OP::OCPIL_LANGFRANC);
    Lve = AjouterPilier(u"LVE-A2", 2, OP::OCPIL_LVE_A2);
    Infcom = AjouterPilier(u"INFCOM", 4, OP::OCPIL_INFCOM);
    Perso = AjouterPilier(u"Perso", 3);
    P2 = AjouterPalier(u"P2", 2);
    P3 = AjouterPalier(u"P3", 3);
    Anglais = AjouterMatiere(u"ANG", true);
    Prof = AjouterProfesseur(u"Prof");
    C1 = AjouterClasse(u"3A");
    C2 = AjouterClasse(u"3B");
    G1 = AjouterGroupe(u"G1");
    S1 = AjouterService(GS::GS_Matiere, Anglais, C1, 0, Prof);
    S2 = AjouterService(GS::GS_Matiere, Anglais, C2, 0, Prof);
    SGroupe = AjouterService(GS::GS_Matiere, Anglais, 0, G1, Prof);
    E1 = AjouterEleve(u"Un");
    E2 = AjouterEleve(u"Deux");
    E3 = AjouterEleve(u"Trois");
    Acquis = AjouterNiveauDAcquisition(u"Acquis", 1);
  }

  Cardinal Francais = 0, Lve = 0, Infcom = 0, Perso = 0, P2 = 0, P3 = 0, Anglais = 0, Prof = 0;
  Cardinal C1 = 0, C2 = 0, G1 = 0, S1 = 0, S2 = 0, SGroupe = 0, E1 = 0, E2 = 0, E3 = 0, Acquis = 0;
};

TEST_F(ValidationsTest, UneValidationParElevePilierPalierEtService) {
  const Cardinal sansService = AjouterRelationElevePilier(E1, Lve, P3);
  const Cardinal parS1 = AjouterRelationElevePilier(E1, Lve, P3, S1);
  EXPECT_THROW(AjouterRelationElevePilier(E1, Lve, P3, S1), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterRelationElevePilier(E1, Lve, P3), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterRelationElevePilier(0, Lve, P3), EExceptionReferencementInvalide);
  EXPECT_THROW(AjouterRelationElevePilier(E1, 0, P3), EExceptionReferencementInvalide);
  EXPECT_THROW(AjouterRelationElevePilier(E1, Lve, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(AjouterRelationElevePilier(E1, Lve, P3, 99), EExceptionReferencementInvalide);
  EXPECT_EQ(RelationsElevePilier->ChercherRelation(E1, Lve, P3, 0), sansService);
  EXPECT_EQ(RelationsElevePilier->ChercherRelation(E1, Lve, P3, S1), parS1);
  EXPECT_EQ(RelationsElevePilier->ChercherRelation(E1, Lve, P3, S2), 0u);
  EXPECT_EQ(RelationsElevePilier->ListeParElevePilierDeCompetencePalier(E1, Lve, P3), (V{sansService, parS1}));
  // One record per pillar only.
  EXPECT_EQ(RelationsElevePilier->ListePremieresParPilierDeElevePalier(E1, P3), (V{sansService}));
  EXPECT_EQ(RelationsElevePilier->ListeParPilierDeCompetencePalierEleve(E1, P3), (V{sansService, parS1}));
}

TEST_F(ValidationsTest, ListesDesValidationsDesEleves) {
  const Cardinal a = AjouterRelationElevePilier(E2, Perso, P3, S1, Acquis);
  const Cardinal b = AjouterRelationElevePilier(E2, Francais, P3);
  const Cardinal c = AjouterRelationElevePilier(E2, Francais, P2, 0, Acquis);
  const Cardinal d = AjouterRelationElevePilier(E1, Francais, P3, S1);
  const Cardinal e = AjouterRelationElevePilier(E1, Infcom, P3);
  struct Cas {
    const char* Nom;
    V Obtenu, Attendu;
  };
  auto& r = *RelationsElevePilier;
  for (const Cas& cas : {
           Cas{"de l'élève, par pilier, palier, service", r.ListeRelationsDeEleve(E2), V{c, b, a}},
           Cas{"élève et pilier", r.ListeParElevePilierDeCompetence(E2, Francais), V{c, b}},
           Cas{"élèves, pilier et palier", r.ListeParElevesPilierDeCompetencePalier({E2, E3, E1}, Francais, P3), V{b, d}},
           Cas{"pilier, par palier puis élève", r.ListeParPilierDeCompetence(Francais), V{c, d, b}},
           Cas{"pilier et palier, par élève", r.ListeParPilierDeCompetencePalier(Francais, P3), V{d, b}},
           Cas{"service", r.ListeParService(S1), V{a, d}},
           Cas{"niveau d'acquisition", r.ListeParNiveauDAcquisition(Acquis), V{a, c}},
           Cas{"palier", r.ListeParPalier(P2), V{c}},
           Cas{"piliers de l'élève", r.ListePiliersDeEleve(E2), V{Francais, Perso}},
           Cas{"élèves du pilier", r.EnsembleElevesDePilier(Francais), V{E1, E2}},
           Cas{"premières par pilier", r.ListePremieresParPilierDeElevePalier(E2, P3), V{b, a}},
           Cas{"toutes par pilier", r.ListeParPilierDeCompetencePalierEleve(E1, P3), V{d, e}},
           Cas{"élève 0", r.ListePremieresParPilierDeElevePalier(0, P3), V{}},
           Cas{"palier 0", r.ListeParPilierDeCompetencePalierEleve(E2, 0), V{}},
           Cas{"INFCOM à P3 sans service", r.ListeINFCOMPalier3DesEleves({E3, E1, E2}), V{e}},
       })
    EXPECT_EQ(cas.Obtenu, cas.Attendu) << cas.Nom;
  EXPECT_EQ(r.ChercherINFCOMPalier3(E1), e);
  EXPECT_EQ(r.NumeroPalier(c), P2);
  EXPECT_EQ(r.NumeroNiveauDAcquisition(a), Acquis);
  EXPECT_EQ(r.NumeroNiveauDAcquisition(99), 0u);
}

TEST_F(ValidationsTest, ValidationRenseignee) {
  const Cardinal vide = AjouterRelationElevePilier(E1, Francais, P3);
  const Cardinal remarque = AjouterRelationElevePilier(E1, Perso, P3, 0, 0, u"Bien");
  const Cardinal niveau = AjouterRelationElevePilier(E1, Lve, P3, 0, Acquis);
  EXPECT_FALSE(RelationsElevePilier->EstRenseignee(vide));
  EXPECT_TRUE(RelationsElevePilier->EstRenseignee(remarque));
  EXPECT_TRUE(RelationsElevePilier->EstRenseignee(niveau));
  EXPECT_FALSE(RelationsElevePilier->EstRenseignee(0));
}

TEST_F(ValidationsTest, ServicesDeLangueAvecClasse) {
  AjouterRelationElevePilier(E1, Lve, P3);           // no service
  AjouterRelationElevePilier(E1, Lve, P3, SGroupe);  // a group service without class
  AjouterRelationElevePilier(E1, Lve, P3, S2);
  AjouterRelationElevePilier(E1, Lve, P2, S1);
  AjouterRelationElevePilier(E1, Francais, P3, S1);  // not the language pillar
  AjouterRelationElevePilier(E2, Lve, P3, S1);
  AjouterRelationElevePilier(E3, Lve, P3, S2);
  auto& r = *RelationsElevePilier;
  EXPECT_EQ(r.ListeLVEA2DeEleve(E1).size(), 4u);
  EXPECT_EQ(r.ListeLVEA2DeElevePalier(E1, P3).size(), 3u);
  EXPECT_EQ(r.ListeServicesLVEA2DeEleve(E1), (V{S1, S2}));
  EXPECT_EQ(r.ListeServicesLVEA2DeElevePalier(E1, P2), (V{S1}));
  EXPECT_EQ(r.ListeServicesLVEA2DeElevePalier3(E1), (V{S2}));
  EXPECT_EQ(r.ChercherLVEA2Palier3(E1, S2), r.ChercherRelation(E1, Lve, P3, S2));
  EXPECT_EQ(r.ChercherLVEA2Palier3(E2, S2), 0u);
  struct Cas {
    V Eleves, Attendu;
  };
  for (const Cas& cas : {Cas{{}, {}}, Cas{{E1}, {S1, S2}}, Cas{{E1, E2}, {S1}}, Cas{{E2, E3}, {}},
                         Cas{{E2, E3, E1}, {}}, Cas{{E3, E1}, {S2}}})
    EXPECT_EQ(r.ListeServicesLVEA2Communs(cas.Eleves), cas.Attendu) << cas.Eleves.size();
}

TEST_F(ValidationsTest, SansPilierDeLangueNiPalier3) {
  TCompetencesEssai vide;
  EXPECT_EQ(vide.RelationsElevePilier->ListeLVEA2DeEleve(1), V{});
  EXPECT_EQ(vide.RelationsElevePilier->ChercherINFCOMPalier3(1), 0u);
  EXPECT_EQ(vide.InfosBrevet->NumeroInfosPalier3(1), 0u);
  EXPECT_EQ(vide.RelationsClassePilier->ListeLVEA2DeClasse(1), V{});
}

TEST_F(ValidationsTest, InformationsDuBrevet) {
  auto ajouter = [&](Cardinal AEleve, Cardinal APalier, Cardinal ARelation, Cardinal AEvaluation, Cardinal AAvis,
                     Cardinal ANiveauSocle, Double ADate) {
    TypeInfosBrevetEleve i = InfosBrevet->NouvelArticle();
    i.NumeroEleve = AEleve;
    i.NumeroPalier = APalier;
    i.NumeroRelationElevePilier = ARelation;
    i.EvaluationA2LangueRegionale = AEvaluation;
    i.NumeroAvisChefDEtablissement = AAvis;
    i.NumeroNiveauDAcquisitionSocle = ANiveauSocle;
    i.DateAttestationSocle = TDateTime(ADate);
    return InfosBrevet->Creer(i);
  };
  EXPECT_EQ(InfosBrevet->NouvelArticle().NumeroEleve, 0u);
  TypeAvisChefDEtablissement avis = Avis->NouvelArticle();
  avis.Libelle = u"Favorable";
  const Cardinal favorable = Avis->Creer(avis);
  const Cardinal r1 = AjouterRelationElevePilier(E1, Lve, P3, S1);
  const Cardinal r2 = AjouterRelationElevePilier(E2, Lve, P3);
  const Cardinal i1 = ajouter(E1, P3, r1, 2, favorable, Acquis, 46000);
  const Cardinal i2 = ajouter(E2, P3, r2, 2, 0, Acquis, 0);  // a common-base level without date
  const Cardinal i3 = ajouter(E3, P2, 0, 0, 0, 0, 0);
  EXPECT_THROW(ajouter(E1, P3, 0, 0, 0, 0, 0), EExceptionCreationImpossible);
  EXPECT_THROW(ajouter(E1, P2, 99, 0, 0, 0, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(RelationsElevePilier->Supprimer(r1), EExceptionReferencementArticleSurSuppression);
  const Cardinal i4 = ajouter(E3, P3, 0, 5, 0, 0, 0);

  auto& b = *InfosBrevet;
  EXPECT_EQ(b.ChercherParElevePalier(E3, P2), i3);
  EXPECT_EQ(b.NumeroInfosPalier3(E2), i2);
  EXPECT_EQ(b.ListeParEleve(E3), (V{i3, i4}));
  EXPECT_EQ(b.ListeParPalier(P3), (V{i1, i2, i4}));
  EXPECT_EQ(b.ListeParAvisChefDEtablissement(favorable), (V{i1}));
  EXPECT_EQ(b.ListeParNiveauDAcquisitionSocle(Acquis), (V{i1, i2}));
  EXPECT_EQ(b.ListeParRelationElevePilier(r2), (V{i2}));
  EXPECT_EQ(b.NumeroRelationElevePilierDeElevePalier(E1, P3), r1);
  EXPECT_EQ(b.NumeroRelationElevePilierDeElevePalier(0, P3), 0u);
  EXPECT_EQ(b.NumeroRelationElevePilierDeElevePalier(E1, P2), 0u);
  EXPECT_TRUE(b.EstRelationElevePilierDeElevePalier(r1, E1, P3));
  EXPECT_FALSE(b.EstRelationElevePilierDeElevePalier(r2, E1, P3));
  EXPECT_EQ(b.NumeroServiceDeRelationPilier(E1, P3), S1);
  EXPECT_EQ(b.NumeroServiceDeRelationPilierPalier3(E2), 0u);
  EXPECT_EQ(b.NumeroRelationElevePilierPalier3(E2), r2);
  EXPECT_EQ(b.ListeRelationsElevePilierPalier3({E3, E2, E1}), (V{r2, r1}));
  EXPECT_EQ(b.NumeroAvisChefDEtablissementPalier3(E1), favorable);
  EXPECT_EQ(b.ListeAvisChefDEtablissementPalier3({E2, 99, E1}), (V{0, favorable}));
  EXPECT_EQ(b.EvaluationA2LangueRegionalePalier3(E3), 5u);
  EXPECT_EQ(b.ListeEvaluationsA2LangueRegionalePalier3({E1, 99, E2, E3}), (V{2, 0, 5}));
  EXPECT_EQ(b.DateAttestationSoclePalier3(E1), TDateTime(46000));
  EXPECT_EQ(b.DateAttestationSoclePalier3(99), TDateTime());
  EXPECT_EQ(b.DateAttestationSocle(i1), TDateTime(46000));
  EXPECT_TRUE(b.RelationAvecAttestationSocle(r1));
  EXPECT_FALSE(b.RelationAvecAttestationSocle(r2));  // date 0
  EXPECT_FALSE(b.RelationAvecAttestationSocle(0));
}

TEST_F(ValidationsTest, PiliersDesClasses) {
  auto ajouter = [&](Cardinal AClasse, Cardinal APilier, Cardinal APalier) {
    TypeRelationClassePilierDeCompetence r{};
    r.NumeroClasse = AClasse;
    r.NumeroPilierDeCompetence = APilier;
    r.NumeroPalier = APalier;
    return RelationsClassePilier->Creer(r);
  };
  const Cardinal a = ajouter(C1, Perso, P3), b = ajouter(C1, Lve, P3), c = ajouter(C1, Lve, P2);
  const Cardinal d = ajouter(C2, Lve, P3), e = ajouter(C1, Francais, P2);
  EXPECT_THROW(ajouter(C1, Lve, P3), EExceptionCreationImpossible);
  EXPECT_THROW(ajouter(0, Lve, P3), EExceptionReferencementInvalide);
  auto& r = *RelationsClassePilier;
  struct Cas {
    const char* Nom;
    V Obtenu, Attendu;
  };
  for (const Cas& cas : {
           Cas{"classe, par pilier puis palier", r.ListeParClasse(C1), V{e, c, b, a}},
           Cas{"classe et pilier, par palier", r.ListeParClassePilierDeCompetence(C1, Lve), V{c, b}},
           Cas{"classe et palier", r.ListeParClassePalier(C1, P3), V{b, a}},
           Cas{"pilier, par palier puis classe", r.ListeParPilierDeCompetence(Lve), V{c, b, d}},
           Cas{"pilier et palier, par classe", r.ListeParPilierDeCompetencePalier(Lve, P3), V{b, d}},
           Cas{"palier", r.ListeParPalier(P2), V{c, e}},
           Cas{"piliers de la classe", r.ListePiliersDeClasse(C1), V{Francais, Lve, Perso}},
           Cas{"piliers de la classe au palier", r.ListePiliersDeClassePalier(C1, P2), V{Francais, Lve}},
           Cas{"paliers de la classe pour le pilier", r.ListePaliersDeClassePilier(C1, Lve), V{P2, P3}},
           Cas{"classes du pilier", r.ListeClassesDePilier(Lve), V{C1, C2}},
           Cas{"classes du pilier au palier", r.ListeClassesDePilierPalier(Lve, P2), V{C1}},
           Cas{"piliers ordonnés, avec ceux de l'utilisateur", r.ListePiliersOrdonnesDeClasse(C1, true),
               V{Francais, Lve, Perso}},
           Cas{"piliers ordonnés, sans", r.ListePiliersOrdonnesDeClasse(C1, false), V{Francais, Lve}},
           Cas{"piliers de l'utilisateur", r.ListePiliersUtilisateurDeClasse(C1), V{Perso}},
           Cas{"LVE-A2 de la classe", r.ListeLVEA2DeClasse(C1), V{c, b}},
       })
    EXPECT_EQ(cas.Obtenu, cas.Attendu) << cas.Nom;
  EXPECT_TRUE(r.ExisteRelationClassePilier(C2, Lve));
  EXPECT_FALSE(r.ExisteRelationClassePilier(C2, Perso));
  EXPECT_TRUE(r.ExisteRelationClassePalier(C1, P2));
  EXPECT_FALSE(r.ExisteRelationClassePalier(C2, P2));
  EXPECT_EQ(r.NumeroPilierDeCompetence(a), Perso);
  EXPECT_EQ(r.ChercherRelation(C2, Lve, P3), d);
}

TEST_F(ValidationsTest, ClassesDunNiveauParPalier) {
  const Cardinal troisieme = AjouterNiveau(u"3e");
  auto classe = [&](const String& ANom, Cardinal ANiveau) {
    TypeClasse c{};
    c.Nom = ANom;
    c.NumeroNiveau = ANiveau;
    return Classes->Creer(c);
  };
  const Cardinal predefini = classe(u"3C", troisieme), utilisateur = classe(u"3D", troisieme);
  const Cardinal lesDeux = classe(u"3E", troisieme), aucun = classe(u"3F", troisieme), autre = classe(u"4A", 0);
  auto ajouter = [&](Cardinal AClasse, Cardinal APilier, Cardinal APalier) {
    TypeRelationClassePilierDeCompetence r{};
    r.NumeroClasse = AClasse;
    r.NumeroPilierDeCompetence = APilier;
    r.NumeroPalier = APalier;
    RelationsClassePilier->Creer(r);
  };
  ajouter(predefini, Lve, P3);
  ajouter(utilisateur, Perso, P3);
  ajouter(lesDeux, Perso, P3);
  ajouter(lesDeux, Francais, P3);
  ajouter(aucun, Lve, P2);
  ajouter(autre, Lve, P3);
  struct Cas {
    Integer Mode;
    V Attendu;
  };
  for (const Cas& cas : {Cas{0, {predefini, utilisateur, lesDeux}}, Cas{1, {predefini, lesDeux}},
                         Cas{2, {utilisateur, lesDeux}}, Cas{3, {}}})
    EXPECT_EQ(RelationsClassePilier->ListeClassesDeNiveauAvecPalier(P3, troisieme, cas.Mode), cas.Attendu) << cas.Mode;
}

}  // namespace ValidationsCompetencesTest
}  // namespace ql
