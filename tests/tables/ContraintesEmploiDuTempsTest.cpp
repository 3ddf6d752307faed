// Timetable constraints between subjects of a class, layout preferences and relaxations of
// diagnostics, over real class, subject and teacher tables.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_ContrainteMatiereClasse.h"
#include "tables/tables/TableKel_PrefsOptim.h"
#include "tables/tables/TableKel_RelationAssouplissementMatiereRessource.h"
#include "tests/tables/TablesEcoleEssai.h"

namespace ql {
namespace ContraintesEmploiDuTempsTest {

using I = TypeIncompatibiliteMatiereClasse;

TEST(IncompatibiliteMatiereClasse, Compatibilites) {
  struct Cas {
    I A, B;
    bool Compatibles;
  };
  for (const Cas& c : {
           Cas{I::MemeDemiJournee, I::MaxHJournee, false},
           Cas{I::MaxHJournee, I::MemeDemiJournee, false},
           Cas{I::MemeDemiJournee, I::MaxHDemiJournee, true},
           Cas{I::MemeJournee, I::MaxHJournee, true},
           Cas{I::MemeJournee, I::MemeJournee, false},
           Cas{I::DeuxJours, I::SuccessionImposee, true},
           Cas{I::SuccessionImposee, I::DeuxJours, true},
           Cas{I::SuccessionImposee, I::OrdreHebdo, true},
           Cas{I::OrdreHebdo, I::SuccessionImposee, true},
           Cas{I::OrdreHebdo, I::DeuxJours, false},
           Cas{I::MemeJournee, I::OrdreHebdo, false},
           Cas{I::SuccessionInterdite, I::MaxHDemiJournee, false},
           Cas{I::SuccessionInterdite, I::MemeJournee, true},
           Cas{I::MaxHDemiJournee, I::SuccessionInterdite, false},
           Cas{I::MaxHJournee, I::MemeJournee, true},
           Cas{I::Rien, I::MemeJournee, false},
           Cas{I::MemeJournee, I::Rien, true},
           Cas{I(9), I::MemeJournee, false},
       })
    EXPECT_EQ(IncompatibilitesCompatibles(c.A, c.B), c.Compatibles) << int(c.A) << " " << int(c.B);
  EXPECT_TRUE(IncompatibilitesOrientees.Contains(I::OrdreHebdo));
  EXPECT_EQ(IncompatibilitesOrientees.Count(), 2);
  EXPECT_EQ(LibelleCourtSuccessionImposee(TypeGenreSuccessionImposee::gsiDemiJournee), u"1/2 jou.");
  EXPECT_EQ(LibelleCourtSuccessionImposee(TypeGenreSuccessionImposee::gsiAucune), u"");
  EXPECT_EQ(LibelleLongSuccessionImposee(TypeGenreSuccessionImposee::gsiJplus1), u"journée successive");
  EXPECT_THROW(LibelleLongSuccessionImposee(TypeGenreSuccessionImposee(3)), ERangeError);
  EXPECT_EQ(LibellesPrefAmenagementOptim[int(TypePrefAmenagementOptim::paoMatin)], u"Finir tôt");
}

class ContraintesTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  ContraintesTest() {
    Associations->Declarer(TypeGenreRessource::Professeur, Professeurs.get());
    Associations->Declarer(TypeGenreRessource::Classe, Classes.get());
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{Contraintes.get(), Prefs.get(), Assouplissements.get()}) {
      t->SetAssocGenres(Associations.get());
      t->DeclarerReferences();
    }
    ClasseVide = Classe(u"");
    Classes->SetNumeroClasseVide(ClasseVide);
    C3A = Classe(u"3A");
    MatiereVide = Matiere(u"");
    Matieres->SetNumeroMatiereVide(MatiereVide);
    Maths = Matiere(u"Maths");
    Francais = Matiere(u"Français");
    Sport = Matiere(u"Sport");
    TypeProfesseur p = Professeurs->NouvelArticle();
    Prof = Professeurs->Creer(p);
  }
  Cardinal Classe(const String& ANom) {
    TypeClasse c = Classes->NouvelArticle();
    c.Nom = ANom;
    return Classes->Creer(c);
  }
  Cardinal Matiere(const String& ALibelle) {
    TypeMatiere m = Matieres->NouvelArticle();
    m.Libelle = ALibelle;
    return Matieres->Creer(m);
  }
  Cardinal Contrainte(Cardinal AClasse, Cardinal AMatiere1, Cardinal AMatiere2, I AIncompatibilite) {
    TypeContrainteMatiereClasse c = Contraintes->NouvelArticle();
    c.NumeroClasse = AClasse;
    c.NumeroMatiere1 = AMatiere1;
    c.NumeroMatiere2 = AMatiere2;
    c.Incompatibilite = AIncompatibilite;
    return Contraintes->Creer(c);
  }
  Cardinal Assouplissement(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre, Cardinal ARessource,
                           Cardinal AMatiere) {
    TypeRelationAssouplissementMatiereRessource r = Assouplissements->NouvelArticle();
    r.Diagnostic = ADiagnostic;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroMatiere = AMatiere;
    return Assouplissements->Creer(r);
  }

  Possede<TAssocParGenreValeurEtTable> Associations = CreerPossede<TAssocParGenreValeurEtTable>();
  Possede<TXiContrainteMatiereClasse> Contraintes =
      CreerPossede<TXiContrainteMatiereClasse>(Classes.get(), Matieres.get());
  Possede<TXiPrefsOptim> Prefs = CreerPossede<TXiPrefsOptim>(Classes.get(), Professeurs.get());
  Possede<TXiRelationAssouplissementMatiereRessource> Assouplissements =
      CreerPossede<TXiRelationAssouplissementMatiereRessource>(Classes.get(), Matieres.get());
  Cardinal ClasseVide = 0, C3A = 0, MatiereVide = 0, Maths = 0, Francais = 0, Sport = 0, Prof = 0;
};

TEST_F(ContraintesTest, ContraintesEntreMatieres) {
  const TypeContrainteMatiereClasse nouvelle = Contraintes->NouvelArticle();
  EXPECT_EQ(nouvelle.Incompatibilite, I::Rien);
  EXPECT_EQ(nouvelle.GenreSuccessionImposee, TypeGenreSuccessionImposee::gsiAucune);

  const Cardinal mf = Contrainte(C3A, Maths, Francais, I::MemeDemiJournee);
  const Cardinal fm = Contrainte(C3A, Francais, Maths, I::MemeDemiJournee);
  const Cardinal ms = Contrainte(C3A, Maths, Sport, I::SuccessionInterdite);
  const Cardinal sm = Contrainte(C3A, Sport, Maths, I::SuccessionInterdite);
  const Cardinal toutes = Contrainte(0, Maths, Maths, I::MaxHJournee);  // every class
  EXPECT_THROW(Contrainte(C3A, Maths, Francais, I::MemeDemiJournee), EExceptionCreationImpossible);
  EXPECT_EQ(Contraintes->ListeParClasse(C3A), (std::vector<Cardinal>{fm, sm, mf, ms}));  // by second subject
  EXPECT_EQ(Contraintes->ListeParMatiere1(Maths), (std::vector<Cardinal>{toutes, mf, ms}));
  EXPECT_EQ(Contraintes->ListeParMatiere2(Maths), (std::vector<Cardinal>{fm, sm, toutes}));
  EXPECT_EQ(Contraintes->ListeParMatiere(Maths), (std::vector<Cardinal>{mf, fm, ms, sm, toutes}));

  Cardinal n = 99;
  EXPECT_TRUE(Contraintes->ChercherParClasseMatiere1Matiere2Incompatibilite(C3A, Sport, Maths, I::SuccessionInterdite, n));
  EXPECT_EQ(n, sm);
  EXPECT_FALSE(Contraintes->ChercherParClasseMatiere1Matiere2Incompatibilite(0, Sport, Maths, I::SuccessionInterdite, n));
  EXPECT_EQ(n, 0u);
  EXPECT_TRUE(Contraintes->ExisteParClasseMatiere1Matiere2Incompatibilite(0, Maths, Maths, I::MaxHJournee));

  TypeContrainteMatiereClasse c;
  Contraintes->Lire(mf, c);
  EXPECT_TRUE(Contraintes->ChercherSymetrique(c, n));
  EXPECT_EQ(n, fm);
  Contraintes->Lire(ms, c);  // oriented: the swapped one is another constraint
  EXPECT_FALSE(Contraintes->ChercherSymetrique(c, n));
  EXPECT_EQ(n, 0u);
  Contraintes->Lire(toutes, c);
  EXPECT_FALSE(Contraintes->ChercherSymetrique(c, n));

  EXPECT_THROW(Contrainte(C3A, 0, Maths, I::MemeJournee), EExceptionReferencementInvalide);
  EXPECT_THROW(Contrainte(99, Maths, Francais, I::MemeJournee), EExceptionReferencementInvalide);
  Contraintes->ApresChargement();
  EXPECT_THROW(Contrainte(ClasseVide, Maths, Francais, I::MemeJournee), EExceptionReferencementInvalide);
  EXPECT_THROW(Contrainte(C3A, MatiereVide, Francais, I::MemeJournee), EExceptionReferencementInvalide);
  EXPECT_THROW(Contrainte(C3A, Francais, MatiereVide, I::MemeJournee), EExceptionReferencementInvalide);
  EXPECT_THROW(Matieres->Supprimer(Sport), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ContraintesTest, PreferencesDAmenagement) {
  TypePrefsOptim p = Prefs->NouvelArticle();
  EXPECT_EQ(p.Preference, TypePrefAmenagementOptim::paoAucune);
  EXPECT_EQ(p.NbTrous, 2);
  p.GenreRessource = TypeGenreRessource::Professeur;
  p.NumeroRessource = Prof;
  const Cardinal duProf = Prefs->Creer(p);
  EXPECT_THROW(Prefs->Creer(p), EExceptionCreationImpossible);  // one per resource
  p.GenreRessource = TypeGenreRessource::Classe;
  p.NumeroRessource = Prof;  // the class of the same number is another resource
  const Cardinal deLaClasse = Prefs->Creer(p);
  EXPECT_EQ(Prefs->ListeParGenreRessourceRessource(Prof, TypeGenreRessource::Professeur), std::vector<Cardinal>{duProf});
  EXPECT_EQ(Prefs->ListeParGenreRessourceRessource(Prof, TypeGenreRessource::Classe), std::vector<Cardinal>{deLaClasse});
  p.NumeroRessource = 99;
  EXPECT_THROW(Prefs->Creer(p), EExceptionReferencementInvalide);
  p.NumeroRessource = 0;
  EXPECT_THROW(Prefs->Creer(p), EExceptionReferencementInvalide);
  EXPECT_THROW(Professeurs->Supprimer(Prof), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ContraintesTest, Assouplissements) {
  using D = TypeDiagnostic;
  using G = TypeGenreRessource;
  EXPECT_EQ(Assouplissements->NouvelArticle().OrigineCreation,
            TypeOrigineCreationRelationAssouplissementMatiereRessource::OCRAMR_Utilisateur);
  const Cardinal a1 = Assouplissement(D::DiagOccupe, G::Classe, C3A, Maths);
  const Cardinal a2 = Assouplissement(D::DiagRecreation, G::Classe, C3A, Francais);
  const Cardinal a3 = Assouplissement(D::DiagRecreation, G::Professeur, Prof, Maths);
  EXPECT_THROW(Assouplissement(D::DiagOccupe, G::Classe, C3A, Maths), EExceptionCreationImpossible);
  EXPECT_THROW(Assouplissement(D::DiagOccupe, G::Classe, 99, Maths), EExceptionReferencementInvalide);
  EXPECT_THROW(Assouplissement(D::DiagOccupe, G::Classe, C3A, 99), EExceptionReferencementInvalide);
  EXPECT_EQ(Assouplissements->ListeParClasse(C3A), (std::vector<Cardinal>{a1, a2}));
  EXPECT_EQ(Assouplissements->ListeParClasse(Prof), std::vector<Cardinal>{});
  EXPECT_EQ(Assouplissements->ListeParMatiere(Maths), (std::vector<Cardinal>{a1, a3}));

  TypeRelationAssouplissementMatiereRessource vide = Assouplissements->NouvelArticle();
  vide.OrigineCreation = TypeOrigineCreationRelationAssouplissementMatiereRessource::OCRAMR_Vide;
  vide.GenreRessource = G::Classe;
  vide.NumeroRessource = ClasseVide;
  vide.NumeroMatiere = MatiereVide;
  EXPECT_TRUE(Assouplissements->EstRelationVide(vide));
  const Cardinal v = Assouplissements->Creer(vide);
  EXPECT_EQ(Assouplissements->ChercherParOrigineCreation(TypeOrigineCreationRelationAssouplissementMatiereRessource::OCRAMR_Vide), v);
  EXPECT_EQ(Assouplissements->ChercherParOrigineCreation(
                TypeOrigineCreationRelationAssouplissementMatiereRessource::OCRAMR_Utilisateur), 0u);
  TypeRelationAssouplissementMatiereRessource r;
  Assouplissements->Lire(a1, r);
  EXPECT_FALSE(Assouplissements->EstRelationVide(r));
  Assouplissements->SetNumeroArticleParDefaut(v);
  EXPECT_FALSE(Assouplissements->EstModifiable(a1) || Assouplissements->EstModifiable(v));
  EXPECT_FALSE(Assouplissements->EstSupprimable(v));
  EXPECT_TRUE(Assouplissements->EstSupprimable(a1));
}

}  // namespace ContraintesEmploiDuTempsTest
}  // namespace ql
