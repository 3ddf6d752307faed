// Levels of the booklet, pillar elements, competences, head teachers' opinions and acquisition
// levels.
#include <gtest/gtest.h>

#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableKel_AvisChefDEtablissement.h"
#include "tables/tables/TableKel_Competence.h"
#include "tables/tables/TableKel_ElementPilierDeCompetence.h"
#include "tables/tables/TableKel_NiveauDAcquisition.h"
#include "tables/tables/TableKel_Palier.h"
#include "tables/tables/TableKel_PilierDeCompetence.h"

namespace ql {
namespace CompetencesTest {

using V = std::vector<Cardinal>;

// Pillars of which one can be locked, to see elements and competences follow their pillar.
class TXiPilierVerrouillable : public TXiPilierDeCompetence {
 public:
  bool EstModifiable(Cardinal ANumero) override { return ANumero != Verrouille; }
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != Verrouille; }
  Cardinal Verrouille = 0;
};

class CompetencesTest : public ::testing::Test {
 protected:
  CompetencesTest() {
    Elements->DeclarerReferences();
    Competences->DeclarerReferences();
  }
  Cardinal AjouterPalier(const String& ACode, Integer AOrdre, bool ADepuisXML = false, const String& AIdLPC = u"") {
    TypePalier p = Paliers->NouvelArticle();
    p.Code = ACode;
    p.Libelle = u"Palier " + ACode;
    p.Ordre = AOrdre;
    p.DepuisXML = ADepuisXML;
    p.IdLPC = AIdLPC;
    return Paliers->Creer(p);
  }
  Cardinal AjouterPilier(const String& ACode, Integer AOrdre) {
    TypePilierDeCompetence p = Piliers->NouvelArticle();
    p.Code = ACode;
    p.Ordre = AOrdre;
    return Piliers->Creer(p);
  }
  Cardinal AjouterElement(Cardinal APilier, Cardinal APalier, Integer AOrdre, const String& ACode = u"") {
    TypeElementPilierDeCompetence e = Elements->NouvelArticle();
    e.NumeroPilierDeCompetence = APilier;
    e.NumeroPalier = APalier;
    e.Ordre = AOrdre;
    e.CodeReference = ACode;
    return Elements->Creer(e);
  }
  Cardinal AjouterCompetence(Cardinal AElement, Integer AOrdre, const String& ACode, const String& AIdLPC = u"") {
    TypeCompetence c = Competences->NouvelArticle();
    c.NumeroElementPilierDeCompetence = AElement;
    c.Ordre = AOrdre;
    c.CodeReference = ACode;
    c.IdCompetence = TXiCompetence::NouvelIdCompetence();
    c.IdLPC = AIdLPC;
    return Competences->Creer(c);
  }

  Possede<TXiPalier> Paliers = CreerPossede<TXiPalier>();
  Possede<TXiPilierVerrouillable> Piliers = CreerPossede<TXiPilierVerrouillable>();
  Possede<TXiElementPilierDeCompetence> Elements =
      CreerPossede<TXiElementPilierDeCompetence>(Paliers.get(), Piliers.get());
  Possede<TXiCompetence> Competences = CreerPossede<TXiCompetence>(Elements.get());
};

TEST_F(CompetencesTest, PaliersPredefinisParLeurCode) {
  const Cardinal p1 = AjouterPalier(u"P1", 1), p2 = AjouterPalier(u"P2", 2), p3 = AjouterPalier(u"P3", 3);
  const Cardinal p4 = AjouterPalier(u"P4", 4), pp = AjouterPalier(u"PP", 6), local = AjouterPalier(u"LOC", 5);
  EXPECT_EQ(Paliers->NumeroPalier1(), p1);
  EXPECT_EQ(Paliers->NumeroPalier4(), p4);
  EXPECT_EQ(Paliers->NumeroPalier5(), 0u);
  EXPECT_EQ(Paliers->NumeroPalierPP(), pp);
  EXPECT_EQ(Paliers->ChercherParOrdre(5), local);
  EXPECT_EQ(Paliers->ChercherParOrdre(7), 0u);
  EXPECT_EQ(Paliers->ListeOrdonnee(), (V{p1, p2, p3, p4, local, pp}));
  struct Cas {
    Cardinal N;
    bool P1, P2, P3, P4, P1A3, P2A4;
  };
  for (const Cas& c : {Cas{p1, true, false, false, false, true, false}, Cas{p2, false, true, false, false, true, true},
                       Cas{p3, false, false, true, false, true, true}, Cas{p4, false, false, false, true, false, true},
                       Cas{local, false, false, false, false, false, false},
                       Cas{0, false, false, false, false, false, false}, Cas{99, false, false, false, false, false, false}}) {
    EXPECT_EQ(Paliers->EstPalier1(c.N), c.P1) << c.N;
    EXPECT_EQ(Paliers->EstPalier2(c.N), c.P2) << c.N;
    EXPECT_EQ(Paliers->EstPalier3(c.N), c.P3) << c.N;
    EXPECT_EQ(Paliers->EstPalier4(c.N), c.P4) << c.N;
    EXPECT_EQ(Paliers->EstPalier1A3(c.N), c.P1A3) << c.N;
    EXPECT_EQ(Paliers->EstPalier2A4(c.N), c.P2A4) << c.N;
  }
  // Without a level "P5", level 0 is not taken for it.
  EXPECT_FALSE(Paliers->EstPalier1A3(0));
  EXPECT_EQ(Paliers->OrdreDePalier(p4), 4);
  EXPECT_EQ(Paliers->OrdreDePalier(0), 0);
  EXPECT_EQ(Paliers->CodeDePalier(pp), u"PP");
  EXPECT_EQ(Paliers->CodeDePalier(99), u"");
  EXPECT_THROW(AjouterPalier(u"P6", 3), EExceptionCreationImpossible);  // order taken
  EXPECT_THROW(AjouterPalier(u"p1", 9), EExceptionCreationImpossible);  // code taken
}

TEST_F(CompetencesTest, PalierEditableEtModifiable) {
  const Cardinal ppXml = AjouterPalier(u"PP", 1, true), p2Xml = AjouterPalier(u"P2", 2, true);
  const Cardinal local = AjouterPalier(u"LOC", 3, false);
  struct Cas {
    Cardinal N;
    bool Editable, Modifiable;
  };
  for (const Cas& c : {Cas{ppXml, true, true}, Cas{p2Xml, false, true}, Cas{local, true, true}, Cas{0, false, false},
                       Cas{99, false, false}}) {
    EXPECT_EQ(Paliers->EstPalierEditable(c.N), c.Editable) << c.N;
    EXPECT_EQ(Paliers->EstModifiable(c.N), c.Modifiable) << c.N;
  }
  EXPECT_TRUE(Paliers->EstSupprimable(p2Xml));
  EXPECT_EQ(Paliers->LibelleNouveauPalier(), u"Palier4");
}

TEST_F(CompetencesTest, IdentifiantsDuLivretUniquesQuandRenseignes) {
  AjouterPalier(u"P1", 1);
  AjouterPalier(u"P2", 2);  // two levels without IdLPC
  AjouterPalier(u"P3", 3, true, u"LPC-3");
  EXPECT_THROW(AjouterPalier(u"P4", 4, true, u"LPC-3"), EExceptionCreationImpossible);

  const Cardinal pilier = AjouterPilier(u"C1", 1), palier = Paliers->NumeroPalier1();
  const Cardinal e = AjouterElement(pilier, palier, 1);
  const Cardinal sans1 = AjouterCompetence(e, 1, u"a"), sans2 = AjouterCompetence(e, 2, u"b");
  const Cardinal avec = AjouterCompetence(e, 3, u"c", u"LPC-C");
  EXPECT_NE(sans1, sans2);
  EXPECT_THROW(AjouterCompetence(e, 4, u"d", u"LPC-C"), EExceptionCreationImpossible);
  EXPECT_EQ(Competences->ChercherParIdLPC(u""), 0u);
  EXPECT_EQ(Competences->ChercherParIdLPC(u"LPC-C"), avec);
  EXPECT_EQ(Competences->ChercherParIdLPC(u"LPC-X"), 0u);

  // IdCompetence is unique without filter: a second empty one clashes.
  TypeCompetence c = Competences->NouvelArticle();
  c.NumeroElementPilierDeCompetence = e;
  c.Ordre = 10;
  Competences->Creer(c);
  c.Ident = 0;
  c.Ordre = 11;
  EXPECT_THROW(Competences->Creer(c), EExceptionCreationImpossible);
  TypeCompetence lue;
  Competences->Lire(avec, lue);
  EXPECT_EQ(Competences->ChercherParIdCompetence(lue.IdCompetence), avec);
  EXPECT_EQ(lue.IdCompetence.size(), 38u);
  EXPECT_NE(TXiCompetence::NouvelIdCompetence(), TXiCompetence::NouvelIdCompetence());
}

TEST_F(CompetencesTest, ElementsDePilierEtPalier) {
  const Cardinal c1 = AjouterPilier(u"C1", 1), c2 = AjouterPilier(u"C2", 2);
  const Cardinal p1 = AjouterPalier(u"P1", 1), p2 = AjouterPalier(u"P2", 2);
  const Cardinal e3 = AjouterElement(c1, p1, 3), e1 = AjouterElement(c1, p1, 1), cache = AjouterElement(c1, p1, -1);
  const Cardinal autrePalier = AjouterElement(c1, p2, 1), autrePilier = AjouterElement(c2, p1, 1);
  EXPECT_THROW(AjouterElement(c1, p1, 1), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterElement(0, p1, 7), EExceptionReferencementInvalide);
  EXPECT_THROW(AjouterElement(c1, 0, 7), EExceptionReferencementInvalide);

  EXPECT_EQ(Elements->ListeElementsDePilierEtPalier(c1, p1), (V{e1, e3}));  // Ordre -1 left out
  EXPECT_EQ(Elements->OrdreMaxParPilierDeCompetencePalier(c1, p1), 3);
  EXPECT_EQ(Elements->OrdreMaxParPilierDeCompetencePalier(c2, p2), 0);
  EXPECT_EQ(Elements->ChercherParPilierDeCompetencePalierOrdre(c1, p1, -1), cache);
  EXPECT_EQ(Elements->ChercherParPilierDeCompetencePalierOrdre(c1, p1, 2), 0u);
  EXPECT_EQ(Elements->ListeParPilierDeCompetence(c1).size(), 4u);
  EXPECT_EQ(Elements->ListeParPalier(p2), (V{autrePalier}));
  EXPECT_EQ(Elements->ListeParPilierDeCompetence(c2), (V{autrePilier}));
  EXPECT_EQ(Elements->OrdreDeElement(e3), 3);
  EXPECT_EQ(Elements->OrdreDeElement(0), 0);

  Elements->FixerDernierIdent(41);
  EXPECT_EQ(Elements->CodeNouvelElement(c1), u"C1.42");
  // A level or pillar that an element names cannot be deleted.
  EXPECT_THROW(Paliers->Supprimer(p2), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CompetencesTest, CompetencesDeElementEtDePilier) {
  const Cardinal c1 = AjouterPilier(u"C1", 1), p1 = AjouterPalier(u"P1", 1), p2 = AjouterPalier(u"P2", 2);
  const Cardinal e2 = AjouterElement(c1, p1, 2, u"E2"), e1 = AjouterElement(c1, p1, 1, u"E1");
  const Cardinal cache = AjouterElement(c1, p1, -1, u"EX");
  const Cardinal a = AjouterCompetence(e1, 2, u"A"), b = AjouterCompetence(e1, 1, u"Z"), c = AjouterCompetence(e2, 1, u"C");
  AjouterCompetence(cache, 1, u"X");
  EXPECT_THROW(AjouterCompetence(e1, 1, u"Y"), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterCompetence(0, 9, u"Y"), EExceptionReferencementInvalide);

  EXPECT_EQ(Competences->ListeCompetencesDeElement(e1), (V{b, a}));
  EXPECT_EQ(Competences->ListeParElementPilierDeCompetence(e1), (V{a, b}));  // by code
  EXPECT_EQ(Competences->ListeCompetencesDePilierEtPalier(c1, p1), (V{b, a, c}));
  EXPECT_EQ(Competences->ListeCompetencesDePilierEtPalier(c1, p2), V{});
  EXPECT_EQ(Competences->ChercherParElementPilierDeCompetenceOrdre(e1, 2), a);
  EXPECT_EQ(Competences->OrdreMaxParElementPilierDeCompetence(e1), 2);
  EXPECT_EQ(Competences->OrdreMaxParElementPilierDeCompetence(99), 0);
  EXPECT_EQ(Competences->OrdreDeCompetence(0), 0);
  EXPECT_EQ(Competences->NumeroPilierDeCompetenceDe(c), c1);
  EXPECT_EQ(Competences->NumeroPalierDe(c), p1);
  EXPECT_EQ(Competences->NumeroPalierDe(99), 0u);
  Competences->FixerDernierIdent(9);
  EXPECT_EQ(Competences->CodeNouvelleCompetence(e2), u"E2.10");
}

TEST_F(CompetencesTest, ElementsEtCompetencesSuiventLeurPilier) {
  const Cardinal c1 = AjouterPilier(u"C1", 1), c2 = AjouterPilier(u"C2", 2), p1 = AjouterPalier(u"P1", 1);
  const Cardinal e1 = AjouterElement(c1, p1, 1), e2 = AjouterElement(c2, p1, 1);
  const Cardinal k1 = AjouterCompetence(e1, 1, u"a"), k2 = AjouterCompetence(e2, 1, u"b");
  Piliers->Verrouille = c1;
  struct Cas {
    Cardinal Element, Competence;
    bool Permis;
  };
  for (const Cas& c : {Cas{e1, k1, false}, Cas{e2, k2, true}}) {
    EXPECT_EQ(Elements->EstModifiable(c.Element), c.Permis);
    EXPECT_EQ(Elements->EstSupprimable(c.Element), c.Permis);
    EXPECT_EQ(Competences->EstModifiable(c.Competence), c.Permis);
    EXPECT_EQ(Competences->EstSupprimable(c.Competence), c.Permis);
  }
}

TEST(CompetencesDifferentes, ToutChampSaufDepuisXML) {
  TypeCompetence a{};
  a.Ident = 3;
  a.NumeroElementPilierDeCompetence = 2;
  a.Ordre = 1;
  a.CodeReference = u"C";
  a.Libelle = u"L";
  a.IdCompetence = u"{X}";
  a.IdLPC = u"I";
  using Modif = void (*)(TypeCompetence&);
  const Modif changements[] = {
      [](TypeCompetence& c) { c.Ident = 4; },
      [](TypeCompetence& c) { c.NumeroElementPilierDeCompetence = 5; },
      [](TypeCompetence& c) { c.Ordre = 2; },
      [](TypeCompetence& c) { c.CodeReference = u"c"; },
      [](TypeCompetence& c) { c.Libelle = u"M"; },
      [](TypeCompetence& c) { c.IdCompetence = u"{Y}"; },
      [](TypeCompetence& c) { c.IdLPC = u""; },
  };
  for (Modif m : changements) {
    TypeCompetence b = a;
    m(b);
    EXPECT_TRUE(CompetencesDifferentes(a, b));
  }
  TypeCompetence b = a;
  b.DepuisXML = true;
  EXPECT_FALSE(CompetencesDifferentes(a, b));
}

TEST(AvisChefDEtablissement, AvisInitiauxProteges) {
  using O = TypeOrigineCreationAvisChefDEtablissement;
  TXiAvisChefDEtablissement avis;
  auto ajouter = [&](const String& ALibelle, O AOrigine) {
    TypeAvisChefDEtablissement a = avis.NouvelArticle();
    a.Libelle = ALibelle;
    a.OrigineCreation = AOrigine;
    return avis.Creer(a);
  };
  const Cardinal favorable = ajouter(u"Favorable", O::OCACDE_Favorable);
  const Cardinal perso = ajouter(u"À revoir", O::OCACDE_NonRempli);
  ajouter(u"Autre", O::OCACDE_NonRempli);  // the user's origin stays out of the origin index
  EXPECT_THROW(ajouter(u"Favorable bis", O::OCACDE_Favorable), EExceptionCreationImpossible);
  EXPECT_THROW(ajouter(u"favorable", O::OCACDE_NonRempli), EExceptionCreationImpossible);
  avis.AjouterAvisInitial(favorable);
  avis.AjouterAvisInitial(99);  // no such record: not remembered
  EXPECT_FALSE(avis.EstModifiable(favorable));
  EXPECT_FALSE(avis.EstSupprimable(favorable));
  EXPECT_TRUE(avis.EstModifiable(perso));
  EXPECT_TRUE(avis.EstSupprimable(perso));
  EXPECT_FALSE(avis.EstAvisInitial(99));
  EXPECT_EQ(avis.ChercherParLibelle(u"à revoir"), perso);
  EXPECT_EQ(avis.ChercherParLibelle(u"Rien"), 0u);
  // The remembered opinions follow the transactions.
  avis.DebuterTransaction();
  avis.AjouterAvisInitial(perso);
  EXPECT_FALSE(avis.EstSupprimable(perso));
  avis.AnnulerTransaction();
  EXPECT_TRUE(avis.EstSupprimable(perso));
  EXPECT_FALSE(avis.EstSupprimable(favorable));
  avis.Vider();
  EXPECT_FALSE(avis.EstAvisInitial(favorable));
}

TEST(AvisChefDEtablissement, Libelles) {
  using O = TypeOrigineCreationAvisChefDEtablissement;
  const std::pair<O, const char16_t*> attendus[] = {{O::OCACDE_NonRempli, u"Avis non rempli"},
                                                     {O::OCACDE_TresFavorable, u"Très favorable"},
                                                     {O::OCACDE_Favorable, u"Favorable"},
                                                     {O::OCACDE_DoitFaireSesPreuves, u"Doit faire ses preuves à l'examen"},
                                                     {O::OCACDE_CasSoumisAuJury, u"Cas soumis au jury"},
                                                     {O::OCACDE_Defavorable, u"Défavorable"}};
  for (const auto& [origine, libelle] : attendus)
    EXPECT_EQ(LibelleOrigineCreationAvisChefDEtablissement[Integer(origine)], StringView(libelle));
}

class NiveauDAcquisitionTest : public ::testing::Test {
 protected:
  using O = TypeOrigineCreationNiveauDAcquisition;
  using G = TypeGenreValidationCompetence;
  Cardinal Ajouter(const String& ALibelle, Integer AOrdre, O AOrigine, TypeChoixValidationCompetence AActif,
                   bool AModifiable = true) {
    TypeNiveauDAcquisition n = Niveaux.NouvelArticle();
    n.Libelle = ALibelle;
    n.Ordre = AOrdre;
    n.OrigineCreation = AOrigine;
    n.ActifPour = AActif;
    n.Modifiable = AModifiable;
    return Niveaux.Creer(n);
  }
  TXiNiveauDAcquisition Niveaux;
};

TEST_F(NiveauDAcquisitionTest, ValeursParDefautEtProtection) {
  const TypeNiveauDAcquisition n = Niveaux.NouvelArticle();
  EXPECT_EQ(n.OrigineCreation, O::OCNDA_Utilisateur);
  EXPECT_TRUE(n.ActifPour.Empty());
  EXPECT_TRUE(n.Modifiable);
  const Cardinal fige = Ajouter(u"Acquis", 1, O::OCNDA_Acquis, {}, false);
  const Cardinal libre = Ajouter(u"Perso", 2, O::OCNDA_Utilisateur, {});
  EXPECT_FALSE(Niveaux.EstModifiable(fige));
  EXPECT_TRUE(Niveaux.EstModifiable(libre));
  EXPECT_FALSE(Niveaux.EstModifiable(99));
  EXPECT_TRUE(Niveaux.EstSupprimable(fige));
}

TEST_F(NiveauDAcquisitionTest, OriginesEtListes) {
  const Cardinal expert = Ajouter(u"Expert", 1, O::OCNDA_Expert, {G::tGVC_Competence});
  const Cardinal acquis = Ajouter(u"Acquis", 2, O::OCNDA_Acquis, {G::tGVC_Evaluation, G::tGVC_Item});
  const Cardinal perso = Ajouter(u"Perso", 3, O::OCNDA_Utilisateur, {G::tGVC_Item});
  const Cardinal perso2 = Ajouter(u"Perso 2", 4, O::OCNDA_Utilisateur, {});
  const Cardinal nonAcquis = Ajouter(u"Non acquis", 5, O::OCNDA_NonAcquis, {G::tGVC_Evaluation});
  const Cardinal absent = Ajouter(u"Absent", 6, O::OCNDA_Absent, {G::tGVC_Competence});
  EXPECT_THROW(Ajouter(u"Acquis 2", 7, O::OCNDA_Acquis, {}), EExceptionCreationImpossible);
  EXPECT_THROW(Ajouter(u"Doublon", 6, O::OCNDA_Utilisateur, {}), EExceptionCreationImpossible);

  EXPECT_EQ(Niveaux.NumeroNiveauAcquis(), acquis);
  EXPECT_EQ(Niveaux.NumeroNiveauNonAcquis(), nonAcquis);
  EXPECT_EQ(Niveaux.NumeroNiveauAbsent(), absent);
  EXPECT_EQ(Niveaux.NumeroNiveauPresqueAcquis(), 0u);
  EXPECT_EQ(Niveaux.ChercherParOrigineCreation(O::OCNDA_Utilisateur), 0u);
  EXPECT_EQ(Niveaux.ChercherParOrigineCreation(O::OCNDA_Expert), expert);
  EXPECT_EQ(Niveaux.ChercherParLibelle(u"perso 2"), perso2);

  EXPECT_EQ(Niveaux.ListeOrdonnee(), (V{expert, acquis, perso, perso2, nonAcquis, absent}));
  EXPECT_EQ(Niveaux.OrdreMaxNiveau(), 6);
  EXPECT_EQ(Niveaux.ListeNiveauxActifsPourEvaluation(), (V{acquis, nonAcquis}));
  EXPECT_EQ(Niveaux.ListeNiveauxActifsPourItem(), (V{acquis, perso}));
  EXPECT_EQ(Niveaux.ListeNiveauxActifsPourCompetence(), (V{expert, absent}));
  EXPECT_EQ(Niveaux.ListeNiveauxActifsPourEvaluationOuItem(), (V{acquis, perso, nonAcquis}));
  EXPECT_EQ(Niveaux.ListeNiveauxAcquis(), (V{expert, acquis}));
  EXPECT_EQ(Niveaux.ListeNiveauxAcquisNonAcquisAbsent(), (V{acquis, nonAcquis, absent}));
  EXPECT_TRUE(Niveaux.EstNiveauAcquis(expert));
  EXPECT_FALSE(Niveaux.EstNiveauAcquis(perso));
  EXPECT_TRUE(Niveaux.EstNiveauNonAcquis(nonAcquis));
  EXPECT_FALSE(Niveaux.EstNiveauNonAcquis(99));
  EXPECT_FALSE(Niveaux.EstActifPourItem(99));
  EXPECT_EQ(Niveaux.OrigineCreationDeNiveau(absent), O::OCNDA_Absent);
  EXPECT_EQ(Niveaux.LibelleNiveau(99), u"");
  EXPECT_EQ(Niveaux.OrdreDeNiveau(perso), 3);
}

TEST_F(NiveauDAcquisitionTest, OrdreMaxSansNiveau) { EXPECT_EQ(Niveaux.OrdreMaxNiveau(), 0); }

TEST_F(NiveauDAcquisitionTest, Images) {
  struct Cas {
    O Origine;
    const char16_t *Ecran, *Couleur, *NoirEtBlanc;
  };
  const Cas cas[] = {
      {O::OCNDA_Utilisateur, u"ImageVide16x16", u"", u""},
      {O::OCNDA_Expert, u"CompetenceItemExpert", u"CompetenceItemImpExpert", u"CompetenceItemImpN&BExpert"},
      {O::OCNDA_Acquis, u"CompetenceItemAcquis", u"CompetenceItemImpAcquis", u"CompetenceItemImpN&BAcquis"},
      {O::OCNDA_PresqueAcquis, u"CompetenceItemPresque", u"CompetenceItemImpPresque", u"CompetenceItemImpN&BPresque"},
      {O::OCNDA_EnCoursAcquisition, u"CompetenceItemEnCours", u"CompetenceItemImpEnCours",
       u"CompetenceItemImpN&BEnCours"},
      {O::OCNDA_DebutAcquisition, u"CompetenceItemDebut", u"CompetenceItemImpDebut", u"CompetenceItemImpN&BDebut"},
      {O::OCNDA_NonAcquis, u"CompetenceItemNonAcquis", u"CompetenceItemImpNonAcquis", u"CompetenceItemImpN&BNonAcquis"},
      {O::OCNDA_Absent, u"CompetenceAbsent", u"CompetenceAbsent", u"CompetenceAbsentImpN&B"},
      {O::OCNDA_NonEvalue, u"CompetenceItemNonEvalue", u"CompetenceItemImpNonEvalue", u""}};
  Integer ordre = 0;
  for (const Cas& c : cas) {
    const Cardinal n = Ajouter(u"N" + IntToStr(ordre), ordre, c.Origine, {});
    ++ordre;
    EXPECT_EQ(Niveaux.NomImageNiveau(n), c.Ecran);
    EXPECT_EQ(Niveaux.NomImageImpressionNiveau(n, false), c.Couleur);
    EXPECT_EQ(Niveaux.NomImageImpressionNiveau(n, true), c.NoirEtBlanc);
  }
  EXPECT_EQ(Niveaux.NomImageNiveau(99), u"ImageVide16x16");
  EXPECT_EQ(Niveaux.NomImageImpressionNiveau(99, false), u"");
}

}  // namespace CompetencesTest
}  // namespace ql
