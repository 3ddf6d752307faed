// The display managers of list windows: rows in French reading order by two sort columns, empty
// texts last, the selection following the display order across rebuilds, the secondary list of
// the primary selection's children, and the neutral answers for rows that do not exist.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "business/display/Type_PointeurAffichage.h"
#include "business/display/VerUtilitaireAffichageListe.h"

namespace ql {
namespace VerUtilitaireAffichageListeTests {

struct TypePersonneEssai {
  String Nom;
  String Prenom;
  Integer Lignes = 1;
};

using TPersonnes = std::map<Cardinal, TypePersonneEssai>;

// Shows the records of a map: column "Nom" then "Prenom".
class TGestionEssai : public TGestionAffichageListeDeTable {
 public:
  TGestionEssai(const TPersonnes& APersonnes, std::initializer_list<String> AColonnes)
      : TGestionAffichageListeDeTable(AColonnes), FPersonnes(APersonnes) {}
  void CreerPointeurDAffichage() override {
    TypeAffichage ligne;
    for (const auto& [numero, p] : FPersonnes) {
      ligne.Numero = numero;
      TableDAffichage__()->Creer(ligne);
    }
  }
  void ValeurChaineDeLaColonne(const String& ANomColonne, Cardinal ANumero, String& AValeur, bool) override {
    AValeur.clear();
    const auto it = FPersonnes.find(ANumero);
    if (it == FPersonnes.end()) return;
    if (ANomColonne == u"Nom") AValeur = it->second.Nom;
    if (ANomColonne == u"Prenom") AValeur = it->second.Prenom;
  }
  Integer GetNbLignesDeLArticle(Cardinal ANumero) override { return FPersonnes.at(ANumero).Lignes; }

  TPersonnes FPersonnes;
};

std::vector<Cardinal> Ordre(TGestionAffichageListeDeTable& g) {
  TypeListeCardinal l;
  g.GetListeDeTousLesArticlesDApresAffichage(l);
  std::vector<Cardinal> r;
  for (Cardinal n : l) r.push_back(n);
  return r;
}

std::vector<Cardinal> Selection(TGestionAffichageListe& g) {
  TypeListeCardinal l;
  g.GetListeArticlesSelectionnesDApresAffichage(l);
  std::vector<Cardinal> r;
  for (Cardinal n : l) r.push_back(n);
  return r;
}

const TPersonnes& Classe() {
  static const TPersonnes p = {
      {1, {u"Émery", u"Zoé"}}, {2, {u"emery", u"Anne"}}, {3, {u"Dupont", u"Luc"}}, {4, {u"", u"Sans"}},
      {5, {u"Eda", u"Paul"}},  {6, {u"", u"Avant"}},     {7, {u"Zola", u"Émile", 3}}};
  return p;
}

TEST(GestionAffichageListe, OrdreFrancaisEtTextesVidesALaFin) {
  TGestionEssai g(Classe(), {u"Nom", u"Prenom"});
  EXPECT_EQ(g.NomColonneTri1(), u"Nom");
  EXPECT_EQ(g.NomColonneTri2(), u"Prenom");
  g.ConstruirePointeurDAffichage();
  EXPECT_EQ(g.NombreTotalArticles(), 7);
  // Case ignored, accents after the plain letter at equal base letters; the second column orders
  // equal names; empty names ("zzzz") after every name, ordered by their first names.
  EXPECT_EQ(Ordre(g), (std::vector<Cardinal>{3, 5, 2, 1, 7, 6, 4}));
  String texte;
  g.ValeurChaineDeLaColonneEtLigne(u"Prenom", 2, texte, false);
  EXPECT_EQ(texte, u"Paul");
  EXPECT_EQ(g.GetNumeroArticle(5), 7u);
  EXPECT_EQ(g.GetRangArticle(7), 5);
  EXPECT_EQ(g.GetHintDeLaColonneEtLigne(u"Nom", 5), u"Zola");
  EXPECT_EQ(g.GetHintDeLaColonneEtLigne(u"Inconnue", 5), u"");
}

TEST(GestionAffichageListe, UneSeuleColonneTrieParElleSeule) {
  TGestionEssai g(Classe(), {u"Prenom"});
  EXPECT_EQ(g.NomColonneTri2(), u"");
  g.ConstruirePointeurDAffichage();
  TypeAffichage ligne;
  for (Integer rang = 1; rang <= g.NombreTotalArticles(); ++rang) {
    g.TableDAffichage__()->LireAffichageALaPosition(g.TableDAffichage__()->IndexAffichage, rang, ligne);
    EXPECT_EQ(ligne.Rang2, u"zzzz");
  }
  EXPECT_EQ(Ordre(g), (std::vector<Cardinal>{2, 6, 7, 3, 5, 4, 1}));
}

TEST(GestionAffichageListe, LaSelectionSuitLOrdreEtPerdLesLignesDisparues) {
  TGestionEssai g(Classe(), {u"Nom", u"Prenom"});
  g.TabArticlesSelectionnes().Ajouter(7);
  g.TabArticlesSelectionnes().Ajouter(4);
  g.TabArticlesSelectionnes().Ajouter(3);
  g.ConstruirePointeurDAffichage();
  EXPECT_EQ(Selection(g), (std::vector<Cardinal>{3, 7, 4}));
  EXPECT_EQ(g.NumeroArticleCourant(), 0u);
  // Record 7 leaves the list: the rebuild keeps the others.
  g.FPersonnes.erase(7);
  g.ConstruirePointeurDAffichage();
  EXPECT_EQ(Selection(g), (std::vector<Cardinal>{3, 4}));
  // A single selected record without a row stays selected.
  g.TabArticlesSelectionnes().SetNombreElements(0);
  g.TabArticlesSelectionnes().Ajouter(99);
  g.ConstruirePointeurDAffichage();
  EXPECT_EQ(Selection(g), (std::vector<Cardinal>{99}));
  EXPECT_EQ(g.NumeroArticleCourant(), 99u);
  // The selection shown alone.
  g.TabArticlesSelectionnes().SetNombreElements(0);
  g.TabArticlesSelectionnes().Ajouter(5);
  g.TabArticlesSelectionnes().Ajouter(1);
  g.ConstruireListeSelectionnee();
  EXPECT_EQ(Ordre(g), (std::vector<Cardinal>{5, 1}));
}

TEST(GestionAffichageListe, ReponsesNeutresSansLigne) {
  TGestionEssai g(Classe(), {u"Nom"});
  // Before any build: no table.
  EXPECT_EQ(g.GetNumeroArticle(1), 0u);
  EXPECT_EQ(g.GetRangArticle(3), 0);
  EXPECT_EQ(g.GetHauteurDeLaLigne(1), 1);
  g.ConstruirePointeurDAffichage();
  EXPECT_EQ(g.GetRangArticle(0), 0);
  EXPECT_EQ(g.GetNumeroArticle(0), 0u);
  EXPECT_EQ(g.GetNumeroArticle(8), 0u);
  EXPECT_EQ(g.GetHauteurDeLaLigne(8), 1);
  String texte = u"x";
  g.ValeurChaineDeLaColonneEtLigne(u"Nom", 8, texte, false);
  EXPECT_EQ(texte, u"");
  // Heights come from the rows once computed.
  g.ReCalculerNbLignesDesArticles();
  EXPECT_EQ(g.GetHauteurDeLaLigne(g.GetRangArticle(7)), 3);
  // The display cursor goes to a rank, and comes back after a move.
  g.AccederPointeurDAffichage(2);
  EXPECT_EQ(g.TableDAffichage__()->Contenu()->Contenu.Numero, g.GetNumeroArticle(2));
  g.SauvegarderPointeurDAffichage();
  g.AccederPointeurDAffichage(4);
  g.RestaurerPointeurDAffichage();
  EXPECT_EQ(g.TableDAffichage__()->Contenu()->Contenu.Numero, g.GetNumeroArticle(2));
}

// Children: record N's children are 10N+1 .. 10N+K; texts give them a name whose order is not
// their numbers'.
class TGestionFilsEssai : public TGestionAffichageListeSecondaire {
 public:
  TGestionFilsEssai() : TGestionAffichageListeSecondaire({u"Nom", u"Autre"}) {}
  void ConstruireLaListeDesArticlesFils(const TArrayOfNumero& APeres) override {
    TypeListeCardinal l;
    for (Integer i = 0; i < APeres.GetNombreElements(); ++i) l.Ajouter(APeres.GetElement(i));
    ConstruireLaListeDesArticlesFils(l);
  }
  void ConstruireLaListeDesArticlesFils(const TypeListeCardinal& APeres) override {
    TabArticlesFils().SetNombreElements(0);
    for (Cardinal p : APeres)
      for (Cardinal k = 1; k <= 2; ++k) TabArticlesFils().Ajouter(10 * p + k);
    ConstruirePointeurDAffichage();
  }
  void ValeurChaineDeLaColonne(const String& ANomColonne, Cardinal ANumero, String& AValeur, bool) override {
    AValeur = ANomColonne == u"Nom" ? String(1, Char(u'z' - ANumero % 26)) : String(u"b");
  }
  Integer GetNbLignesDeLArticle(Cardinal ANumero) override { return Integer(ANumero % 3) + 1; }
};

TEST(GestionAffichageListe, ListeSecondaireDesFilsDeLaSelection) {
  TGestionFilsEssai g;
  EXPECT_EQ(g.NomColonneTri2(), u"");
  TypeListeCardinal peres;
  peres.Ajouter(1);
  peres.Ajouter(3);
  g.ConstruireLaListeDesArticlesFils(peres);
  EXPECT_EQ(Ordre(g), (std::vector<Cardinal>{12, 11, 32, 31}));
  EXPECT_EQ(g.GetHauteurDeLaLigne(3), 3);  // 32 % 3 + 1
  TypeAffichage ligne;
  g.TableDAffichage__()->LireAffichageALaPosition(g.TableDAffichage__()->IndexAffichage, 1, ligne);
  EXPECT_EQ(ligne.Rang2, u"zzzz");
}

}  // namespace VerUtilitaireAffichageListeTests
}  // namespace ql
