// Rooms, imported rooms, groups of rooms and their chains, resource preferences for a group of
// rooms and travel times between sites.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_PrioriteRessourceGroupeDeSalles.h"
#include "tables/tables/TableKel_RelationSalles.h"
#include "tables/tables/TableKel_Salle.h"
#include "tables/tables/TableKel_SalleGEP.h"
#include "tables/tables/TableKel_Site.h"
#include "tables/tables/TableKel_TrajetSite.h"
#include "tests/tables/TablesEcoleEssai.h"

namespace ql {
namespace SallesTest {

using TRS = TXiRelationSalles;

class SallesTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  SallesTest() {
    Associations->Declarer(TypeGenreRessource::Classe, Classes.get());
    Associations->Declarer(TypeGenreRessource::Salle, Salles.get());
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Salles.get(), Relations.get(),
                                                                          Priorites.get(), Trajets.get()}) {
      t->SetAssocGenres(Associations.get());
      t->DeclarerReferences();
    }
    TypeSite s = Sites->NouvelArticle();
    s.Nom = u"Principal";
    Principal = Sites->Creer(s);
    Sites->FixerSitePrincipal(Principal);
    s.Nom = u"Annexe";
    Annexe = Sites->Creer(s);
    Defaut = Salle(u"");
    Salles->SetNumeroArticleParDefaut(Defaut);
  }
  Cardinal Salle(const String& ANom, Integer AOccurences = 1) {
    TypeSalle s = Salles->NouvelArticle();
    s.Nom = ANom;
    s.NombreDOccurences = AOccurences;
    return Salles->Creer(s);
  }
  Cardinal Membre(Cardinal AGroupe, Cardinal ASalle, Cardinal APriorite = 0) {
    TypeRelationSalles r{0, AGroupe, ASalle, APriorite};
    return Relations->Creer(r);
  }

  Possede<TAssocParGenreValeurEtTable> Associations = CreerPossede<TAssocParGenreValeurEtTable>();
  Possede<TXiSite> Sites = CreerPossede<TXiSite>();
  Possede<TXiSalleGEP> SallesGEP = CreerPossede<TXiSalleGEP>();
  Possede<TXiSalle> Salles = CreerPossede<TXiSalle>(SallesGEP.get(), Sites.get());
  Possede<TXiRelationSalles> Relations = CreerPossede<TXiRelationSalles>(Salles.get());
  Possede<TXiPrioriteRessourceGroupeDeSalles> Priorites = CreerPossede<TXiPrioriteRessourceGroupeDeSalles>(
      Classes.get(), nullptr, nullptr, Professeurs.get(), Salles.get());
  Possede<TXiTrajetSite> Trajets = CreerPossede<TXiTrajetSite>(Sites.get());
  Cardinal Principal = 0, Annexe = 0, Defaut = 0;
};

TEST_F(SallesTest, SallesEtSallesImportees) {
  const TypeSalle nouvelle = Salles->NouvelArticle();
  EXPECT_EQ(nouvelle.NombreDOccurences, 1);
  EXPECT_EQ(nouvelle.NumeroSite, Principal);
  const Cardinal s101 = Salle(u"101");
  EXPECT_THROW(Salle(u""), EExceptionCreationImpossible);  // one default room
  EXPECT_THROW(Salle(u"101"), EExceptionCreationImpossible);
  const Cardinal labos = Salle(u"Labos", 3);
  EXPECT_TRUE(Salles->EstGroupeDeSalles(labos));
  EXPECT_FALSE(Salles->EstGroupeDeSalles(s101) || Salles->EstGroupeDeSalles(99));
  EXPECT_EQ(Salles->ListeParSite(Principal), (std::vector<Cardinal>{Defaut, s101, labos}));
  EXPECT_EQ(Salles->ChercherParNom(u""), Defaut);
  EXPECT_FALSE(Salles->EstModifiable(Defaut) || Salles->EstSupprimable(Defaut));
  EXPECT_TRUE(Salles->EstModifiable(s101));

  TypeSalleGEP g{0, u"S101", false};
  const Cardinal gep = SallesGEP->Creer(g);
  EXPECT_THROW(SallesGEP->Creer(g), EExceptionCreationImpossible);
  TypeSalle s = Salles->NouvelArticle();
  s.Nom = u"102";
  s.NumeroSalleGEP = gep;
  const Cardinal s102 = Salles->Creer(s);
  EXPECT_EQ(Salles->ListeParSalleGEP(gep), std::vector<Cardinal>{s102});
  s.Nom = u"103";
  s.NumeroSite = 0;
  EXPECT_THROW(Salles->Creer(s), EExceptionReferencementInvalide);
}

TEST_F(SallesTest, GroupesDeSalles) {
  const Cardinal a = Salle(u"A"), b = Salle(u"B"), c = Salle(u"C");
  const Cardinal sousGroupe = Salle(u"Sous-groupe", 2);
  const Cardinal groupe = Salle(u"Groupe", 3);
  const Cardinal racine = Salle(u"Racine", 4);
  const Cardinal mA = Membre(groupe, a, 2);
  const Cardinal mSous = Membre(groupe, sousGroupe, 5);
  const Cardinal mB = Membre(sousGroupe, b);
  const Cardinal mC = Membre(sousGroupe, c);
  const Cardinal mGroupe = Membre(racine, groupe);
  EXPECT_THROW(Membre(groupe, a), EExceptionCreationImpossible);

  EXPECT_EQ(Relations->GroupeDeSalle(b), sousGroupe);
  EXPECT_EQ(Relations->GroupeRacineDeSalle(b), racine);
  EXPECT_EQ(Relations->GroupeRacineDeSalle(racine), 0u);
  EXPECT_EQ(Relations->GroupeRacineOuSalle(racine), racine);
  EXPECT_EQ(Relations->ListeParSalle(a), std::vector<Cardinal>{mA});

  struct Cas {
    Integer Quoi;
    std::vector<Cardinal> Attendu;
  };
  for (const Cas& q : {Cas{TRS::SallesSimples, {mA}}, Cas{TRS::GroupesDeSalles, {mSous}},
                       Cas{TRS::GroupesDeSalles | TRS::SallesDesSousGroupes, {mSous, mB, mC}},
                       Cas{TRS::SallesSimples | TRS::SallesDesSousGroupes, {mA, mB, mC}}, Cas{0, {}}})
    EXPECT_EQ(Relations->SelectionParGroupe(groupe, q.Quoi), q.Attendu) << q.Quoi;
  EXPECT_EQ(Relations->SallesDuGroupe(groupe, TRS::SallesSimples | TRS::SallesDesSousGroupes),
            (std::vector<Cardinal>{a, b, c}));
  EXPECT_EQ(Relations->NombreDOccurencesDuGroupe(groupe, TRS::SallesSimples | TRS::GroupesDeSalles), 3);
  EXPECT_EQ(Relations->PrioriteMaxDuGroupe(groupe), 5u);
  EXPECT_EQ(Relations->PrioriteMaxDuGroupe(a), 0u);

  struct Situation {
    Cardinal Salle;
    Integer Attendu;
  };
  const Cardinal seule = Salle(u"Seule");
  for (const Situation& s : {Situation{99, 0}, Situation{seule, 1}, Situation{a, 13}, Situation{b, 13},
                             Situation{racine, 2}, Situation{groupe, 6}})
    EXPECT_EQ(Relations->SituationDeSalle(s.Salle), s.Attendu) << s.Salle;
  Relations->Supprimer(mGroupe);
  EXPECT_EQ(Relations->SituationDeSalle(a), 5);
  EXPECT_EQ(Relations->SituationDeSalle(groupe), 2);
}

TEST_F(SallesTest, AucunGroupeNeSeContientLuiMeme) {
  const Cardinal g1 = Salle(u"G1", 2), g2 = Salle(u"G2", 2), g3 = Salle(u"G3", 2);
  Membre(g1, g2);
  const Cardinal m23 = Membre(g2, g3);
  EXPECT_THROW(Membre(g3, g1), EExceptionCreationImpossible);
  EXPECT_THROW(Membre(g1, g1), EExceptionCreationImpossible);
  EXPECT_EQ(Relations->AjouterArticle(TypeRelationSalles{0, g3, g2, 0}), 0u);  // loaders are checked too
  // A modification that would close the chain is refused; one that does not passes.
  TypeRelationSalles r;
  Relations->Lire(m23, r);
  r.NumeroSalle = g1;
  EXPECT_THROW(Relations->Modifier(m23, r), EExceptionModificationImpossible);
  r.NumeroGroupe = g3;  // g3 holds nothing
  r.NumeroSalle = g2;
  EXPECT_TRUE(Relations->Modifier(m23, r));
  EXPECT_EQ(Relations->GroupeRacineDeSalle(g2), g1);
}

// Writes past the cycle check, as a damaged file could leave the table.
class TRelationsSallesSansControle : public TXiRelationSalles {
 public:
  using TXiRelationSalles::TXiRelationSalles;
  Cardinal CreerSansControle(const TypeRelationSalles& AContenu) { return TXiRelationSalles_Base::CreerXi(&AContenu); }
};

TEST_F(SallesTest, UneChaineQuiBoucleSeTermine) {
  Possede<TRelationsSallesSansControle> relations = CreerPossede<TRelationsSallesSansControle>(Salles.get());
  const Cardinal g1 = Salle(u"G1", 2), g2 = Salle(u"G2", 2), r = Salle(u"R");
  relations->CreerSansControle({1, g1, g2, 0});
  relations->CreerSansControle({2, g2, r, 0});
  relations->CreerSansControle({3, g2, g1, 0});
  EXPECT_EQ(relations->GroupeRacineDeSalle(r), g1);  // g2, then g1, whose group g2 was met
  EXPECT_EQ(relations->GroupeRacineDeSalle(g1), g2);
  EXPECT_TRUE(relations->FormeraitUnCycle(r, g1));  // r would hold g1, which holds r
}

TEST_F(SallesTest, PreferencesEtTrajets) {
  const Cardinal groupe = Salle(u"Groupe", 2);
  TypeClasse cl = Classes->NouvelArticle();
  cl.Nom = u"3A";
  const Cardinal classe = Classes->Creer(cl);
  TypePrioriteRessourceGroupeDeSalles p = Priorites->NouvelArticle();
  EXPECT_EQ(p.GenreRessource, TypeGenreRessource::Classe);
  p.NumeroGroupeDeSalles = groupe;
  p.NumeroRessource = classe;
  p.PrioriteRessource = 2;
  const Cardinal pClasse = Priorites->Creer(p);
  EXPECT_THROW(Priorites->Creer(p), EExceptionCreationImpossible);
  p.GenreRessource = TypeGenreRessource::Salle;
  p.NumeroRessource = groupe;
  p.PrioriteRessource = 1;
  const Cardinal pSalle = Priorites->Creer(p);
  EXPECT_EQ(Priorites->ListeParGroupeDeSalles(groupe), (std::vector<Cardinal>{pClasse, pSalle}));
  EXPECT_EQ(Priorites->ListeParGenreRessourceRessource(classe, TypeGenreRessource::Classe), std::vector<Cardinal>{pClasse});
  p.NumeroRessource = 99;
  EXPECT_THROW(Priorites->Creer(p), EExceptionReferencementInvalide);

  Relations->ApresChargement();
  Priorites->ApresChargement();
  EXPECT_THROW(Membre(groupe, Defaut), EExceptionReferencementInvalide);
  EXPECT_THROW(Membre(Defaut, groupe), EExceptionReferencementInvalide);
  p.NumeroGroupeDeSalles = Defaut;
  p.NumeroRessource = groupe;
  EXPECT_THROW(Priorites->Creer(p), EExceptionReferencementInvalide);

  TypeTrajetSite t{0, Principal, Annexe, TypeDuree(0.01)};
  const Cardinal ab = Trajets->Creer(t);
  EXPECT_THROW(Trajets->Creer(t), EExceptionCreationImpossible);
  t = TypeTrajetSite{0, Annexe, Principal, TypeDuree(0.02)};
  const Cardinal ba = Trajets->Creer(t);
  EXPECT_EQ(Trajets->ListeParSiteA(Principal), std::vector<Cardinal>{ab});
  EXPECT_EQ(Trajets->ListeParSiteB(Principal), std::vector<Cardinal>{ba});
  t.NumeroSiteB = 0;
  EXPECT_THROW(Trajets->Creer(t), EExceptionReferencementInvalide);
  EXPECT_THROW(Sites->Supprimer(Annexe), EExceptionReferencementArticleSurSuppression);
}

}  // namespace SallesTest
}  // namespace ql
