// Groups, national-import groups, partitions, class parts and group compositions, over classes
// and subjects; the per-kind table association is the one the school base declares.
#include <gtest/gtest.h>

#include "tables/parameters/ParametresKel_Notation.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Contrat.h"
#include "tables/tables/TableKel_DivisionGEP.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_GroupeGEP.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_Partition.h"
#include "tables/tables/TableKel_RelationGroupeComposante.h"

namespace ql {
namespace GroupesPartiesTest {

using GAP = TypeGenreGenerationAutomatiquePartie;
using GR = TypeGenreRessource;
using V = std::vector<Cardinal>;

class GroupesPartiesTest : public ::testing::Test {
 protected:
  GroupesPartiesTest() {
    Assoc->Declarer(GAP::GAPMatiere, Matieres.get());
    Assoc->Declarer(GR::Classe, Classes.get());
    Assoc->Declarer(GR::Groupe, Groupes.get());
    Assoc->Declarer(GR::PartieDivision, Parties.get());
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             GroupesGEP.get(), Groupes.get(), Partitions.get(), Parties.get(), Relations.get()}) {
      t->SetAssocGenres(Assoc.get());
      t->DeclarerReferences();
    }
    TypeContrat c{};
    c.Code = u"PU";
    Contrats->SetNumeroContratParDefaut(Public = Contrats->Creer(c));
    c.Code = u"PR";
    Prive = Contrats->Creer(c);
    ClasseVide = AjouterClasse(u"");
    Classes->SetNumeroClasseVide(ClasseVide);
    C3A = AjouterClasse(u"3A");
    C3B = AjouterClasse(u"3B");
    TypeMatiere m{};
    m.Libelle = u"Anglais";
    Anglais = Matieres->Creer(m);
  }
  Cardinal AjouterClasse(const String& ANom) {
    TypeClasse c{};
    c.Nom = ANom;
    return Classes->Creer(c);
  }
  Cardinal AjouterGroupe(const String& ANomTym, const String& ANomVERDANE, bool AVisible = true,
                         bool AExtrait = false) {
    TypeGroupe g = Groupes->NouvelArticle();
    g.NomTym = ANomTym;
    g.NomVERDANE = ANomVERDANE;
    g.Visible = AVisible;
    g.EstExtrait = AExtrait;
    return Groupes->Creer(g);
  }
  Cardinal AjouterPartition(const String& ANom, Cardinal AClasse, bool AGaev = false) {
    TypePartition p = Partitions->NouvelArticle();
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    p.Gaev = AGaev;
    return Partitions->Creer(p);
  }
  Cardinal AjouterPartie(const String& ANom, Cardinal AClasse, Cardinal APartition,
                         GAP AGeneration = GAP::GAPAucun, Cardinal AValeur = 0) {
    TypePartieDeClasse p = Parties->NouvelArticle();
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    p.NumeroPartition = APartition;
    p.GenerationAutomatique = AGeneration;
    p.ValeurGeneration = AValeur;
    return Parties->Creer(p);
  }
  Cardinal AjouterComposante(Cardinal AGroupe, GR AGenre, Cardinal ANumero) {
    TypeRelationGroupeComposante r = Relations->NouvelArticle();
    r.NumeroGroupe = AGroupe;
    r.GenreComposante = AGenre;
    r.NumeroComposante = ANumero;
    return Relations->Creer(r);
  }

  Possede<TAssocParGenreValeurEtTable> Assoc = CreerPossede<TAssocParGenreValeurEtTable>();
  Possede<TParametresNotation> Notation = CreerPossede<TParametresNotation>();
  Possede<TXiContrat> Contrats = CreerPossede<TXiContrat>();
  Possede<TXiNiveau> Niveaux = CreerPossede<TXiNiveau>();
  // Their own references are not the point: their records are made directly.
  Possede<TXiClasse> Classes = CreerPossede<TXiClasse>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, nullptr, nullptr);
  Possede<TXiMatiere> Matieres = CreerPossede<TXiMatiere>(nullptr, nullptr, nullptr);
  Possede<TXiDivisionGEP> Divisions = CreerPossede<TXiDivisionGEP>(nullptr, nullptr, nullptr);
  Possede<TXiEtablissementBase> EtablissementsBase = CreerPossede<TXiEtablissementBase>(nullptr, nullptr);
  Possede<TXiGroupeGEP> GroupesGEP = CreerPossede<TXiGroupeGEP>(Contrats.get(), EtablissementsBase.get());
  Possede<TXiGroupe> Groupes = CreerPossede<TXiGroupe>(Notation.get(), Contrats.get(), GroupesGEP.get(), Niveaux.get());
  Possede<TXiPartition> Partitions = CreerPossede<TXiPartition>(Classes.get());
  Possede<TXiPartieDeClasse> Parties =
      CreerPossede<TXiPartieDeClasse>(Classes.get(), Divisions.get(), Matieres.get(), Partitions.get());
  Possede<TXiRelationGroupeComposante> Relations =
      CreerPossede<TXiRelationGroupeComposante>(Classes.get(), Groupes.get(), Parties.get());
  Cardinal Public = 0, Prive = 0, ClasseVide = 0, C3A = 0, C3B = 0, Anglais = 0;
};

TEST_F(GroupesPartiesTest, GroupesGEP) {
  TypeEtablissementBase b{};
  b.Rang = TypeRangEtablissement::Et_Principal;
  EtablissementsBase->SuspendreVerifications(true);
  const Cardinal principal = EtablissementsBase->Creer(b);
  TypeGroupeGEP g = GroupesGEP->NouvelArticle();
  EXPECT_EQ(g.NumeroEtablissementBase, principal);
  EXPECT_EQ(g.NumeroContrat, Public);
  g.NumeroEtablissementBase = 0;
  EXPECT_THROW(GroupesGEP->Creer(g), EExceptionReferencementInvalide);
  g.NumeroEtablissementBase = principal;
  g.Nom = u"G1";
  g.NumeroContrat = Prive;
  const Cardinal g1 = GroupesGEP->Creer(g);
  g.Nom = u"G2";
  g.NumeroContrat = Public;
  const Cardinal g2 = GroupesGEP->Creer(g);
  EXPECT_THROW(GroupesGEP->Creer(g), EExceptionCreationImpossible);
  EXPECT_EQ(GroupesGEP->ListeParContrat(Prive), V{g1});
  EXPECT_EQ(GroupesGEP->ListeParContrat(Public), V{g2});
  EXPECT_EQ(GroupesGEP->ListeParContrat(99), V{});
}

TEST_F(GroupesPartiesTest, GroupesDefautsRecherchesEtGroupeVide) {
  TypeGroupe d = Groupes->NouvelArticle();
  EXPECT_EQ(d.OrigineCreation, TypeOrigineCreationGroupe::OCGr_Utilisateur);
  EXPECT_EQ(d.NumeroContrat, Public);
  EXPECT_EQ(d.GenreNotation, TypeGenreNotation::Trimestrielle);
  EXPECT_TRUE(bool(d.Visible));
  EXPECT_FALSE(bool(d.EstExtrait) || bool(d.MAJAutoDepuisTym) || bool(d.CreeDansTym));
  EXPECT_EQ(d.NumeroNiveau + d.NumeroGroupeGEP + d.Effectif, 0u);
  Notation->SetNotationParDefaut(TypeGenreNotation::Semestrielle);
  EXPECT_EQ(Groupes->NouvelArticle().GenreNotation, TypeGenreNotation::Semestrielle);

  const Cardinal vide = AjouterGroupe(u"", u"");
  EXPECT_EQ(Groupes->ChercherParOrigineCreation(TypeOrigineCreationGroupe::OCGr_Vide), 0u);
  TypeGroupe g;
  Groupes->Lire(vide, g);
  g.OrigineCreation = TypeOrigineCreationGroupe::OCGr_Vide;
  Groupes->Modifier(vide, g);
  Groupes->SetNumeroGroupeVide(vide);
  EXPECT_EQ(Groupes->NombreGroupesUtilisateur(), 0);
  EXPECT_FALSE(Groupes->EstModifiable(vide) || Groupes->EstSupprimable(vide));

  const Cardinal a = AjouterGroupe(u"TA", u"A", true, true);
  const Cardinal b = AjouterGroupe(u"TB", u"B", false, true);
  const Cardinal c = AjouterGroupe(u"TC", u"C", true, false);
  const Cardinal sansNom = AjouterGroupe(u"TD", u" ", true, true);
  Groupes->Lire(sansNom, g);
  g.NomVERDANE = u"0";
  Groupes->Modifier(sansNom, g);
  EXPECT_TRUE(Groupes->EstModifiable(a) && Groupes->EstSupprimable(a));
  EXPECT_EQ(Groupes->NombreGroupesUtilisateur(), 4);
  EXPECT_EQ(Groupes->ChercherParOrigineCreation(TypeOrigineCreationGroupe::OCGr_Vide), vide);
  EXPECT_EQ(Groupes->ChercherParOrigineCreation(TypeOrigineCreationGroupe::OCGr_Utilisateur), 0u);
  EXPECT_EQ(Groupes->ChercherParNomTYM(u"TB"), b);
  EXPECT_EQ(Groupes->ChercherParNomVERDANE(u"C"), c);
  EXPECT_EQ(Groupes->ChercherParNomVERDANE(u"Z"), 0u);
  // Both names are unique, the empty one included; a second reserved group is refused.
  EXPECT_THROW(AjouterGroupe(u"TA", u"X"), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterGroupe(u"TX", u"A"), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterGroupe(u"TX", u""), EExceptionCreationImpossible);
  g = Groupes->NouvelArticle();
  g.NomTym = g.NomVERDANE = u"Y";
  g.OrigineCreation = TypeOrigineCreationGroupe::OCGr_Vide;
  EXPECT_THROW(Groupes->Creer(g), EExceptionCreationImpossible);

  EXPECT_EQ(Groupes->ListeParVisibleEstExtrait(), (V{sansNom, a}));
  EXPECT_EQ(Groupes->ListeParContrat(Public).size(), 5u);
  EXPECT_EQ(Groupes->ListeParNiveau(0).size(), 5u);
  EXPECT_EQ(Groupes->ListeParGroupeGEP(7), V{});
  EXPECT_TRUE(Groupes->EstVisible(a) && Groupes->EstExtrait(b));
  EXPECT_FALSE(Groupes->EstVisible(b) || Groupes->EstExtrait(c) || Groupes->EstVisible(99) || Groupes->EstExtrait(99));
  EXPECT_FALSE(Groupes->ExisteGroupeMAJAutoDepuisTym());
  Groupes->Lire(c, g);
  g.MAJAutoDepuisTym = true;
  Groupes->Modifier(c, g);
  EXPECT_TRUE(Groupes->ExisteGroupeMAJAutoDepuisTym() && Groupes->MAJAutoDepuisTym(c));
  EXPECT_FALSE(Groupes->MAJAutoDepuisTym(a) || Groupes->MAJAutoDepuisTym(99));
  EXPECT_TRUE(TXiGroupe::NomVide(u""));
  EXPECT_FALSE(TXiGroupe::NomVide(u" "));

  Groupes->DebuterTransaction();
  Groupes->SetNumeroGroupeVide(0);
  Groupes->AnnulerTransaction();
  EXPECT_EQ(Groupes->NumeroGroupeVide(), vide);
  Groupes->Vider();
  EXPECT_EQ(Groupes->NumeroGroupeVide(), 0u);
}

TEST_F(GroupesPartiesTest, NomTymUnique) {
  const Cardinal g1 = AjouterGroupe(u"G", u"1");
  const Cardinal g2 = AjouterGroupe(u"_G", u"2");
  const struct {
    String Nom;
    Cardinal Groupe;
    String Attendu;
  } cas[] = {{u"H", 0, u"H"}, {u"G", 0, u"__G"}, {u"G", g1, u"G"}, {u"G", g2, u"_G"}, {u"_G", 0, u"__G"}};
  for (const auto& c : cas) EXPECT_EQ(Groupes->ConstruireNomTymUnique(c.Nom, c.Groupe), c.Attendu) << StringToUtf8(c.Nom);
}

TEST_F(GroupesPartiesTest, NomVERDANEUnique) {
  const String vingt = u"ABCDEFGHIJKLMNOPQRST";
  const Cardinal g1 = AjouterGroupe(u"1", u"ABCDEFGHIJKLMNOP");
  AjouterGroupe(u"2", u"_ABCDEFGHIJKLMNO");
  AjouterGroupe(u"3", u"Court");
  const struct {
    String Nom;
    Cardinal Groupe;
    String Attendu;
  } cas[] = {{u"Libre", 0, u"Libre"},
             {vingt, g1, u"ABCDEFGHIJKLMNOP"},
             {vingt, 0, u"__ABCDEFGHIJKLMN"},
             {u"Court", 0, u"_Court"},
             {u"", 0, u""}};
  for (const auto& c : cas) EXPECT_EQ(Groupes->ConstruireNomVERDANEUnique(c.Nom, c.Groupe), c.Attendu) << StringToUtf8(c.Nom);
}

TEST_F(GroupesPartiesTest, NomVERDANEUniqueQuandToutEstPris) {
  Integer nombre = 0;
  const auto prendre = [&](const String& ANom) {
    if (Groupes->ChercherParNomVERDANE(ANom) == 0) AjouterGroupe(u"t" + IntToStr(++nombre), ANom);
  };
  const String soulignes = StringOfChar(u'_', 16);
  // Every shifted form of "1" and fillers taken: the shifts push the prefix out and end in
  // fillers only, which shifting no longer changes; the search goes on with the next prefix.
  prendre(soulignes);
  for (Integer k = 0; k <= 15; ++k) prendre(StringOfChar(u'_', k) + u"1" + StringOfChar(u'_', 15 - k));
  EXPECT_EQ(Groupes->ConstruireNomVERDANEUnique(soulignes, 0), u"2_______________");
  // Every form of every prefix and filler taken: the search ends with the last candidate.
  for (const Char remplissage : {u'_', u'-'})
    for (Integer p = 0; p <= 9; ++p) {
      const String depart = Copy((p == 0 ? String() : IntToStr(p)) + soulignes, 1, 16);
      for (Integer k = 0; k <= 16; ++k) prendre(StringOfChar(remplissage, k) + Copy(depart, 1, 16 - k));
    }
  EXPECT_EQ(Groupes->ConstruireNomVERDANEUnique(soulignes, 0), StringOfChar(u'-', 16));
  // A short name grows behind the fillers before it loses characters.
  prendre(u"AB");
  prendre(u"_AB");
  EXPECT_EQ(Groupes->ConstruireNomVERDANEUnique(u"AB", 0), u"__AB");
}

TEST_F(GroupesPartiesTest, Partitions) {
  // The default class is the reserved one, refused once the base is loaded.
  Partitions->ApresChargement();
  TypePartition defaut = Partitions->NouvelArticle();
  EXPECT_EQ(defaut.NumeroClasse, ClasseVide);
  EXPECT_EQ(defaut.GenerationAutomatique, GAP::GAPAucun);
  EXPECT_THROW(Partitions->Creer(defaut), EExceptionReferencementInvalide);
  TypePartition zero = Partitions->NouvelArticle();
  zero.NumeroClasse = 0;
  EXPECT_THROW(Partitions->Creer(zero), EExceptionReferencementInvalide);
  const Cardinal moities = AjouterPartition(u"Moitiés", C3A);
  const Cardinal aide = AjouterPartition(u"Aide", C3A, true);
  AjouterPartition(u"Moitiés", C3B);
  EXPECT_THROW(AjouterPartition(u"Moitiés", C3A), EExceptionCreationImpossible);
  EXPECT_EQ(Partitions->ListeParClasse(C3A), (V{aide, moities}));
  EXPECT_EQ(Partitions->NumeroClasse(aide), C3A);
  EXPECT_EQ(Partitions->NumeroClasse(99), 0u);
  EXPECT_TRUE(Partitions->Gaev(aide));
  EXPECT_FALSE(Partitions->Gaev(moities) || Partitions->Gaev(99));
}

TEST_F(GroupesPartiesTest, PartiesDeClasse) {
  TypePartieDeClasse d = Parties->NouvelArticle();
  EXPECT_EQ(d.GenerationAutomatique, GAP::GAPAucun);
  EXPECT_EQ(d.Fantomitude, TypeFantomitudePartie::fPartieNonFantome);
  EXPECT_EQ(d.NumeroClasse + d.NumeroPartition + d.ValeurGeneration, 0u);
  EXPECT_THROW(Parties->Creer(d), EExceptionReferencementInvalide);

  const Cardinal vide = AjouterPartie(u"", ClasseVide, 0);
  EXPECT_EQ(Parties->ChercherPartieVide(), vide);
  Parties->SetNumeroPartieVide(vide);
  EXPECT_FALSE(Parties->EstModifiable(vide) || Parties->EstSupprimable(vide));
  const Cardinal moities = AjouterPartition(u"Moitiés", C3A);
  const Cardinal aide = AjouterPartition(u"Aide", C3A, true);
  const Cardinal g2 = AjouterPartie(u"G2", C3A, moities);
  const Cardinal g1 = AjouterPartie(u"G1", C3A, moities);
  const Cardinal a1 = AjouterPartie(u"A1", C3A, aide);
  const Cardinal libre = AjouterPartie(u"Libre", C3A, 0);
  const Cardinal ang = AjouterPartie(u"Ang", C3B, 0, GAP::GAPMatiere, Anglais);
  const Cardinal moitie = AjouterPartie(u"Moitie", C3B, 0, GAP::GAPDedoublement, 2);
  EXPECT_TRUE(Parties->EstModifiable(g1));
  // A part by subject must name an existing subject; the other kinds are not checked.
  EXPECT_THROW(AjouterPartie(u"X", C3B, 0, GAP::GAPMatiere, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(AjouterPartie(u"G1", C3A, moities), EExceptionCreationImpossible);

  EXPECT_EQ(Parties->ListeParPartition(moities), (V{g1, g2}));
  EXPECT_EQ(Parties->ListeParClasse(C3A), (V{g2, g1, a1, libre}));
  EXPECT_EQ(Parties->ListeParClasseHorsPartition(C3A, moities), (V{a1, libre}));
  EXPECT_EQ(Parties->ListeParGenerationAutomatiqueValeurGeneration(Anglais), V{ang});
  EXPECT_EQ(Parties->ListeParGenerationAutomatiqueValeurGeneration(2), V{});
  EXPECT_EQ(Parties->ListeParDivisionGEP(0).size(), 7u);
  EXPECT_EQ(Parties->NumeroClasse(a1), C3A);
  EXPECT_EQ(Parties->NumeroPartition(a1), aide);
  EXPECT_EQ(Parties->NumeroPartition(99) + Parties->NumeroClasse(99), 0u);
  EXPECT_TRUE(Parties->EstGaev(a1));
  EXPECT_FALSE(Parties->EstGaev(g1) || Parties->EstGaev(libre) || Parties->EstGaev(99));
  EXPECT_EQ(Parties->ListePartiesSoeurs(g1), V{g2});
  // Without partition: every other part without partition, the reserved one included.
  EXPECT_EQ(Parties->ListePartiesSoeurs(libre), (V{vide, ang, moitie}));
  EXPECT_EQ(Parties->ListePartiesSoeurs(99), V{});
  EXPECT_TRUE(Parties->SontSoeurs(g1, g2) && Parties->SontSoeurs(libre, vide));
  EXPECT_FALSE(Parties->SontSoeurs(g1, g1) || Parties->SontSoeurs(g1, a1));
  EXPECT_EQ(Parties->ListeGaevDeClasse(C3A), V{a1});
  EXPECT_EQ(Parties->ListeGaevDeClasse(C3B), V{});
  // A subject a part is generated from cannot go.
  EXPECT_THROW(Matieres->Supprimer(Anglais), EExceptionReferencementArticleSurSuppression);
  Parties->Vider();
  EXPECT_EQ(Parties->NumeroPartieVide(), 0u);
}

TEST_F(GroupesPartiesTest, CompositionsDeGroupes) {
  const Cardinal vide = AjouterGroupe(u"", u"");
  Groupes->SetNumeroGroupeVide(vide);
  const Cardinal g = AjouterGroupe(u"G", u"G");
  const Cardinal h = AjouterGroupe(u"H", u"H");
  const Cardinal moities = AjouterPartition(u"Moitiés", C3A);
  const Cardinal p1 = AjouterPartie(u"P1", C3A, moities);
  const Cardinal p2 = AjouterPartie(u"P2", C3A, moities);
  const Cardinal r1 = AjouterComposante(g, GR::PartieDivision, p2);
  const Cardinal r2 = AjouterComposante(g, GR::PartieDivision, p1);
  const Cardinal r3 = AjouterComposante(g, GR::Classe, C3B);
  AjouterComposante(h, GR::PartieDivision, p1);
  EXPECT_THROW(AjouterComposante(g, GR::Classe, C3B), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterComposante(g, GR::Classe, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(AjouterComposante(0, GR::Classe, C3A), EExceptionReferencementInvalide);
  Relations->ApresChargement();
  EXPECT_THROW(AjouterComposante(vide, GR::Classe, C3A), EExceptionReferencementInvalide);

  EXPECT_EQ(Relations->ListeParGroupe(g), (V{r3, r2, r1}));
  TypeListeGenreRessourceEtNumero liste;
  Relations->SelectionParGroupe(g, liste);
  TypeListeGenreRessourceEtNumero attendue;
  for (const TypeGenreRessourceEtNumero& p : {TypeGenreRessourceEtNumero{GR::Classe, C3B},
                                              TypeGenreRessourceEtNumero{GR::PartieDivision, p1},
                                              TypeGenreRessourceEtNumero{GR::PartieDivision, p2}})
    attendue.Ajouter(p);
  EXPECT_EQ(liste, attendue);
  TypeEnsembleGenreRessourceEtNumero ensemble;
  ensemble.Ajouter({GR::Salle, 5});
  Relations->EnsembleComposantesDuGroupe(g, ensemble);
  ASSERT_EQ(ensemble.Count(), 3);
  EXPECT_TRUE(ensemble.Contient({GR::PartieDivision, p2}));
  EXPECT_FALSE(ensemble.Contient({GR::Salle, 5}));

  // Two parts of one class and another class: each class once, in ascending order.
  TypeEnsembleCardinal classes;
  classes.Ajouter(99);
  Relations->EnsembleClassesDuGroupe(g, classes);
  EXPECT_TRUE(classes.EgalTableau({C3A, C3B}));
  EXPECT_EQ(Relations->ListeParGenreComposanteComposante(p1, GR::PartieDivision).size(), 2u);
  EXPECT_EQ(Relations->ListeGroupesDeComposante(GR::PartieDivision, p1), (V{g, h}));
  Relations->SelectionParGenreComposanteComposante(GR::PartieDivision, p1, liste);
  ASSERT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste.GetItem(1), (TypeGenreRessourceEtNumero{GR::Groupe, h}));
  EXPECT_EQ(Relations->ListeClassesComposantesDuGroupe(g), V{C3B});
  EXPECT_EQ(Relations->ListePartiesComposantesDuGroupe(g), (V{p1, p2}));
  EXPECT_EQ(Relations->ListeComposantesDeGenre(GR::Salle, g), V{});
  // A part in a group cannot go.
  EXPECT_THROW(Parties->Supprimer(p2), EExceptionReferencementArticleSurSuppression);
}

TEST(ListesGenreRessourceTest, ListeEtEnsemble) {
  using P = TypeGenreRessourceEtNumero;
  TypeEnsembleGenreRessourceEtNumero ensemble;
  TypeListeGenreRessourceEtNumero liste;
  const P paires[] = {{GR::Salle, 1}, {GR::Classe, 9}, {GR::Classe, 2}, {GR::Salle, 1}, {GR::Professeur, 40}};
  for (const P& p : paires) {
    ensemble.Ajouter(p);
    liste.Ajouter(p);
  }
  // The set in pair order (kind, then number), once each; the list as given.
  ASSERT_EQ(ensemble.Count(), 4);
  const P ordre[] = {{GR::Professeur, 40}, {GR::Classe, 2}, {GR::Classe, 9}, {GR::Salle, 1}};
  for (Integer i = 0; i < 4; ++i) EXPECT_EQ(ensemble.GetItem(i), ordre[i]) << i;
  EXPECT_EQ(ensemble.GetItem(-1), (P{GR::Salle, 1}));
  Integer position = 0;
  EXPECT_FALSE(ensemble.Chercher({GR::Classe, 5}, position));
  EXPECT_EQ(position, 2);
  EXPECT_EQ(liste.Count(), 5);
  EXPECT_EQ(liste.Chercher({GR::Salle, 1}, 1), 3);
  EXPECT_EQ(liste.GetItem(-1), (P{GR::Professeur, 40}));
  // Copies share the storage until one of them changes.
  TypeListeGenreRessourceEtNumero copie = liste;
  copie.Ajouter({GR::Groupe, 3});
  EXPECT_EQ(liste.Count(), 5);
  EXPECT_EQ(copie.Count(), 6);
}

}  // namespace GroupesPartiesTest
}  // namespace ql
