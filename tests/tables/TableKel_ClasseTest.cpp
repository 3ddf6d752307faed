// Classes, wired to every table they refer to.
#include "tables/tables/TableKel_Classe.h"

#include <gtest/gtest.h>

#include "tests/tables/TablesEcoleEssai.h"

namespace ql {
namespace TableKel_ClasseTest {

using ON = TypeOrigineCreationNiveau;

class ClasseTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  ClasseTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Maquettes.get(), EtablissementsBase.get(), Professeurs.get(), Classes.get()})
      t->DeclarerReferences();
    TypeEnteteCP e = Entetes->NouvelArticle();
    e.Libelle = u"Principal";
    const Cardinal entete = Entetes->Creer(e);
    Entetes->SetNumeroEntetePrincipale(entete);
    TypeMaquetteReleve m = Maquettes->NouvelArticle();
    m.Libelle = u"Standard";
    m.OrigineCreation = TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard;
    Standard = Maquettes->Creer(m);
    TypeEtablissement etab = Etablissements->NouvelArticle();
    etab.Nom = u"Collège";
    TypeEtablissementBase b = EtablissementsBase->NouvelArticle();
    b.NumeroEtablissement = Etablissement = Etablissements->Creer(etab);
    b.NumeroEnteteParDefaut = entete;
    Principal = EtablissementsBase->Creer(b);
    Troisieme = AjouterNiveau(u"3EME", ON::OCN_Pre_3EME);
    Quatrieme = AjouterNiveau(u"4EME", ON::OCN_Pre_4EME);
    Seconde = AjouterNiveau(u"2NDE", ON::OCN_Pre_2ND);
  }
  Cardinal AjouterNiveau(const String& ALibelle, ON AOrigine) {
    TypeNiveau n = Niveaux->NouvelArticle();
    n.Libelle = ALibelle;
    n.OrigineCreation = AOrigine;
    return Niveaux->Creer(n);
  }
  Cardinal Ajouter(const String& ANom, Cardinal ANiveau = 0, bool AExtrait = false, bool AVisible = true) {
    TypeClasse c = Classes->NouvelArticle();
    c.Nom = ANom;
    c.NumeroNiveau = ANiveau;
    c.EstExtrait = AExtrait;
    c.Visible = AVisible;
    TypeContraintesClasse k = ContraintesClasse->NouvelArticle();
    c.NumeroContraintes = ContraintesClasse->Creer(k);
    return Classes->Creer(c);
  }
  void Modifier(Cardinal AClasse, void (*AChangement)(TypeClasse&)) {
    TypeClasse c;
    Classes->Lire(AClasse, c);
    AChangement(c);
    Classes->Modifier(AClasse, c);
  }
  Cardinal AjouterProfesseur(const String& ANom) {
    TypeProfesseur p = Professeurs->NouvelArticle();
    p.Nom = ANom;
    p.NumeroStatut = Statut;
    p.NumeroMatierePref = MatiereVide;
    p.NumeroAutorisation = Profil;
    for (Cardinal TypeProfesseur::*champ : {&TypeProfesseur::NumeroAuthentifiant, &TypeProfesseur::NumeroAuthentifiantENT,
                                            &TypeProfesseur::NumeroAuthentifiantQuillary}) {
      TypeAuthentifiant a{};
      CrypterLogin(a.Login, u"prof" + IntToStr(++NombreLogins));
      p.*champ = Authentifiants->Creer(a);
    }
    TypeContraintesProfesseur k = ContraintesProfesseur->NouvelArticle();
    p.NumeroContraintes = ContraintesProfesseur->Creer(k);
    return Professeurs->Creer(p);
  }

  Integer NombreLogins = 0;
  Cardinal Standard = 0, Etablissement = 0, Principal = 0, Troisieme = 0, Quatrieme = 0, Seconde = 0;
  Cardinal Statut = 0, MatiereVide = 0, Profil = 0;
};

TEST_F(ClasseTest, ValeursParDefaut) {
  const TypeClasse c = Classes->NouvelArticle();
  EXPECT_EQ(c.OrigineCreation, TypeOrigineCreationClasse::OCCL_Utilisateur);
  EXPECT_TRUE(bool(c.Visible) && bool(c.PublierBrevet) && bool(c.PublierCompetence));
  EXPECT_FALSE(bool(c.EstExtrait) || bool(c.EstExtraitPostBac));
  EXPECT_EQ(c.Couleur, 0x0099FFFF);
  EXPECT_EQ(c.NumeroEtablissementBase, Principal);
  EXPECT_EQ(c.NumeroMaquetteReleve, Standard);
  EXPECT_EQ(c.GenreNotation, TypeGenreNotation::Trimestrielle);
  EXPECT_EQ(c.NumeroContraintes, 0u);
  Notation->SetNotationParDefaut(TypeGenreNotation::Semestrielle);
  EXPECT_EQ(Classes->NouvelArticle().GenreNotation, TypeGenreNotation::Semestrielle);
}

// A class of troisième without a name is no class of troisième to list.
TEST_F(ClasseTest, ClasseDeTroisiemeSansNomLaisseeDeCote) {
  const Cardinal a3 = Ajouter(u"3A", Troisieme);
  Ajouter(u"", Troisieme);
  EXPECT_EQ(Classes->ListeClassesDeTroisieme(), std::vector<Cardinal>{a3});
}

TEST_F(ClasseTest, ListesEtClasseVide) {
  const Cardinal a3 = Ajouter(u"3A", Troisieme, true);
  const Cardinal b3 = Ajouter(u"3B", Troisieme, false);
  const Cardinal c2 = Ajouter(u"2C", Seconde, true);
  const Cardinal cachee = Ajouter(u"1Z", 0, true, false);
  const Cardinal vide = Ajouter(u"", 0);
  Modifier(vide, [](TypeClasse& c) { c.OrigineCreation = TypeOrigineCreationClasse::OCCL_Vide; });
  EXPECT_EQ(Classes->ChercherClasseVide(), vide);
  EXPECT_THROW(Ajouter(u"3a"), EExceptionCreationImpossible);
  EXPECT_EQ(Classes->NombreClasses(), 5);
  Classes->SetNumeroClasseVide(vide);
  EXPECT_FALSE(Classes->EstModifiable(vide) || Classes->EstSupprimable(vide));
  EXPECT_TRUE(Classes->EstModifiable(a3) && Classes->EstSupprimable(a3));

  EXPECT_EQ(Classes->ListeClassesVisibles(), (std::vector<Cardinal>{c2, a3, b3}));
  EXPECT_EQ(Classes->ListeClassesVisiblesExtraites(), (std::vector<Cardinal>{c2, a3}));
  EXPECT_EQ(Classes->ListeClassesParNom(), (std::vector<Cardinal>{cachee, c2, a3, b3}));
  EXPECT_EQ(Classes->ListeClassesDeNiveau(0), (std::vector<Cardinal>{cachee, vide}));
  EXPECT_EQ(Classes->ListeClassesDeNiveauParNom(0), std::vector<Cardinal>{cachee});
  EXPECT_EQ(Classes->ListeClassesDeTroisieme(), (std::vector<Cardinal>{a3, b3}));
  EXPECT_EQ(Classes->NombreClasses(), 4);
  EXPECT_EQ(Classes->NombreClassesDeGenreNotation(TypeGenreNotation::Trimestrielle), 4);
  EXPECT_EQ(Classes->NombreClassesAvecFiliere(), 0);
  EXPECT_TRUE(Classes->ExisteClasseDeTroisieme());
  EXPECT_TRUE(Classes->EstClasseDeTroisieme(a3) && Classes->EstClasseDeCollege(b3));
  EXPECT_FALSE(Classes->EstClasseDeQuatrieme(a3) || Classes->EstClasseDeCollege(c2) || Classes->EstClasseDeCollege(99));
  EXPECT_EQ(Classes->NumeroEtablissement(a3), Etablissement);
  EXPECT_EQ(Classes->NumeroEtablissement(99), 0u);

  Classes->Vider();
  EXPECT_EQ(Classes->NumeroClasseVide(), 0u);
}

TEST_F(ClasseTest, RecherchesParNom) {
  const Cardinal a3 = Ajouter(u"3A", 0, false);
  const Cardinal c3 = Ajouter(u"3C", 0, true);
  const Cardinal premiere = Ajouter(u"Premiere");
  EXPECT_EQ(Classes->SelectionParNomBis(u"3B", false), c3);
  EXPECT_EQ(Classes->SelectionParNomBis(u"3D", false), premiere);
  EXPECT_EQ(Classes->SelectionParNomBis(u"Q", false), 0u);
  EXPECT_EQ(Classes->SelectionParNomBis(u"3", true), c3);
  EXPECT_EQ(Classes->SelectionParNom(u"Première", false), 0u);
  EXPECT_EQ(Classes->SelectionParNom(u"Première", true), premiere);
  EXPECT_EQ(Classes->SelectionParNom(u"3a", false), a3);
  EXPECT_EQ(Classes->SelectionParNom(u"3B", true), 0u);
}

TEST_F(ClasseTest, ProfesseursPrincipaux) {
  TypeStatut s = Statuts->NouvelArticle();
  s.Libelle = u"Titulaire";
  Statut = Statuts->Creer(s);
  TypeMatiere m = Matieres->NouvelArticle();
  MatiereVide = Matieres->Creer(m);
  TypeAutorisationProfesseur a{};
  a.Libelle = u"Profil";
  Profil = Autorisations->Creer(a);
  const Cardinal videProf = AjouterProfesseur(u"");
  Professeurs->SetNumeroProfesseurVide(videProf);
  const Cardinal p1 = AjouterProfesseur(u"Martin");
  const Cardinal p2 = AjouterProfesseur(u"Durand");
  const Cardinal a3 = Ajouter(u"3A");
  const Cardinal b3 = Ajouter(u"3B");
  Modifier(a3, [](TypeClasse& c) { c.NumeroProfPrincipal = 2; c.NumeroProfPrincipal2 = 3; });
  Modifier(b3, [](TypeClasse& c) { c.NumeroProfPrincipal2 = 2; });
  ASSERT_EQ(p1, 2u);
  ASSERT_EQ(p2, 3u);
  EXPECT_EQ(Classes->ListeProfsPrincipaux(a3), (std::vector<Cardinal>{p1, p2}));
  EXPECT_EQ(Classes->NombreProfsPrincipaux(b3), 1);
  EXPECT_EQ(Classes->NombreProfsPrincipaux(99), 0);
  EXPECT_EQ(Classes->ListeClassesDeProfPrincipal(p1), (std::vector<Cardinal>{a3, b3}));
  EXPECT_EQ(Classes->ListeParProfPrincipal2(p1), std::vector<Cardinal>{b3});
  const struct {
    Cardinal Classe, Prof;
    Integer Genre;
    bool Attendu;
  } cas[] = {{a3, p1, 0, true},  {a3, p2, 0, true},  {a3, p1, 1, true}, {a3, p2, 1, false}, {a3, p2, 2, true},
             {a3, p1, 3, false}, {b3, p1, 1, false}, {b3, p1, 2, true}, {99, p1, 0, false},  {a3, 99, 0, false}};
  for (const auto& c : cas) EXPECT_EQ(Classes->EstProfPrincipal(c.Classe, c.Prof, c.Genre), c.Attendu);

  // After loading, the reserved empty teacher is refused as a main teacher.
  Modifier(b3, [](TypeClasse& c) { c.NumeroProfPrincipal = 1; });
  Classes->ApresChargement();
  TypeClasse c;
  Classes->Lire(a3, c);
  c.NumeroProfPrincipal = videProf;
  EXPECT_THROW(Classes->Modifier(a3, c), EExceptionReferencementInvalide);
  EXPECT_THROW(Professeurs->Supprimer(p2), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ClasseTest, ValeursCommunesEtDates) {
  const Cardinal sans = Ajouter(u"A");
  const Cardinal cinq = Ajouter(u"B", Quatrieme);
  const Cardinal autre = Ajouter(u"C", Troisieme);
  EXPECT_EQ(Classes->NiveauCommun({sans, cinq}), Quatrieme);
  EXPECT_EQ(Classes->NiveauCommun({cinq, sans}), 0u);
  EXPECT_EQ(Classes->NiveauCommun({cinq, cinq}), Quatrieme);
  EXPECT_EQ(Classes->NiveauCommun({cinq, autre}), 0u);
  EXPECT_EQ(Classes->NiveauCommun({}), 0u);
  EXPECT_EQ(Classes->CouleurCommune({}), 0x0099FFFF);
  Modifier(sans, [](TypeClasse& c) { c.Couleur = 0x123456; });
  Modifier(cinq, [](TypeClasse& c) { c.Couleur = 0x123456; });
  EXPECT_EQ(Classes->CouleurCommune({sans, cinq}), 0x123456);
  EXPECT_EQ(Classes->CouleurCommune({sans, autre}), 0x0099FFFF);
  EXPECT_FALSE(Classes->ExisteMaquetteAvecAppreciations({sans, 99}));
  EXPECT_FALSE(Classes->ExisteMaquetteAvecAppreciations({}));

  TypeClasse c = Classes->NouvelArticle();
  const struct {
    TypeGenreNotation Genre;
    Double Attendu;
  } dates[] = {{TypeGenreNotation::Trimestrielle, Annee->DateDebutPeriode(TypePeriodeNotationOfficielle(1)).Valeur + 1},
               {TypeGenreNotation::Semestrielle, Annee->DateDebutPeriode(TypePeriodeNotationOfficielle(3)).Valeur + 1},
               {TypeGenreNotation::Annuelle, Annee->PremiereDate().Valeur},
               {TypeGenreNotation::Multiple, 0},
               {TypeGenreNotation::Aucun, 0}};
  for (const auto& d : dates) {
    c.GenreNotation = d.Genre;
    EXPECT_EQ(Classes->DatePublierBrevetParDefaut(c).Valeur, d.Attendu);
  }
  EXPECT_NE(Annee->PremiereDate().Valeur, 0.0);
}

}  // namespace TableKel_ClasseTest
}  // namespace ql
