// The product's list display managers: the sort depth, the selection kept by rows across a new
// sort, the type-ahead rank and the neutral answers of missing rows.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "business/display/VerUtilitaireAffichageVD.h"

namespace ql {
namespace VerUtilitaireAffichageVDTests {

struct TypeMatiereEssai {
  String Libelle;
  String Code;
};

class TGestionVDEssai : public TGestionAffichageVDListeArticle {
 public:
  TGestionVDEssai(Integer ANbTri, std::map<Cardinal, TypeMatiereEssai> AMatieres)
      : TGestionAffichageVDListeArticle(nullptr, ANbTri, {u"Libelle", u"Code"}), Matieres(std::move(AMatieres)) {}
  void RemplirTableAffichage() override {
    TableAffichage()->Vider();
    TypeAffichageArticleVD ligne;
    for (const auto& [numero, m] : Matieres) {
      ligne.Numero = numero;
      TableAffichage()->Creer(ligne);
    }
  }
  void ValeurChaineDeColonneEtArticle(const String& ANomColonne, const TypeAffichageArticleVD& ALigne, String& AValeur,
                                      bool, bool) override {
    const auto it = Matieres.find(ALigne.Numero);
    if (it == Matieres.end()) return;
    AValeur = ANomColonne == u"Libelle" ? it->second.Libelle : it->second.Code;
  }
  Integer GetNbLignesDeLaLigne(Integer ANoLigne) override { return ANoLigne + 1; }

  std::vector<Cardinal> Ordre() {
    std::vector<Cardinal> r;
    TypeAffichageArticleVD l;
    for (Integer rang = 1; rang <= NombreArticles(); ++rang) {
      TableAffichage()->LireLigne(rang, l);
      r.push_back(l.Numero);
    }
    return r;
  }

  std::map<Cardinal, TypeMatiereEssai> Matieres;
};

const std::map<Cardinal, TypeMatiereEssai>& Matieres() {
  static const std::map<Cardinal, TypeMatiereEssai> m = {
      {1, {u"Français", u"FR2"}}, {2, {u"anglais", u"AN"}}, {3, {u"Français", u"FR1"}}, {4, {u"", u"SANS"}},
      {5, {u"Éducation civique", u"EC"}}};
  return m;
}

TEST(GestionAffichageVD, ProfondeurDeTriEtTexteVide) {
  // Depth 2: equal names ordered by their codes; an empty name ("zzzz") last.
  TGestionVDEssai deux(2, Matieres());
  deux.Construire();
  EXPECT_EQ(deux.Ordre(), (std::vector<Cardinal>{2, 5, 3, 1, 4}));
  // Depth 1: the two "Français" rows compare equal (they keep the table's own order for ties).
  TGestionVDEssai un(1, Matieres());
  un.Construire();
  EXPECT_EQ(un.Ordre(), (std::vector<Cardinal>{2, 5, 1, 3, 4}));
}

TEST(GestionAffichageVD, LaSelectionSuitLesLignesApresUnNouveauTri) {
  TGestionVDEssai g(2, Matieres());
  g.Construire();
  g.SetArticlesSelectionnes({1, 2, 99});
  EXPECT_EQ(g.ArticlesSelectionnes(), (std::vector<Cardinal>{1, 2}));
  EXPECT_EQ(g.LignesSelectionnees(), (std::vector<Integer>{1, 4}));
  // Subject 2 renamed: a new sort moves it; the same records stay selected at their new ranks.
  g.Matieres[2].Libelle = u"Sciences";
  g.Trier();
  EXPECT_EQ(g.Ordre(), (std::vector<Cardinal>{5, 3, 1, 2, 4}));
  EXPECT_EQ(g.LignesSelectionnees(), (std::vector<Integer>{3, 4}));
  EXPECT_EQ(g.ArticlesSelectionnes(), (std::vector<Cardinal>{1, 2}));
  // By ranks, in the given order; ranks that do not exist are skipped; nothing leaves nothing.
  g.SetLignesSelectionnees({5, 2, 9});
  EXPECT_EQ(g.ArticlesSelectionnes(), (std::vector<Cardinal>{4, 3}));
  g.SetLignesSelectionnees({});
  EXPECT_TRUE(g.ArticlesSelectionnes().empty());
  EXPECT_TRUE(g.LignesSelectionnees().empty());
  // Filling again empties the table and its selection.
  g.SetArticlesSelectionnes({1});
  g.Construire();
  EXPECT_TRUE(g.ArticlesSelectionnes().empty());
}

TEST(GestionAffichageVD, RangPourLaSaisieAuClavier) {
  TGestionVDEssai g(2, Matieres());
  EXPECT_EQ(g.GetRangPourParseur(u"f"), 0);  // no rows
  g.Construire();
  EXPECT_EQ(g.GetRangPourParseur(u"f"), 3);
  EXPECT_EQ(g.GetRangPourParseur(u"ED"), 2);  // case and accents of the typed text ignored at first
  EXPECT_EQ(g.GetRangPourParseur(u"a"), 1);
  EXPECT_EQ(g.GetRangPourParseur(u"zzzzz"), 5);  // after every key: the last rank
}

TEST(GestionAffichageVD, HauteursEtLignesAbsentes) {
  TGestionVDEssai g(3, Matieres());
  g.Construire();
  EXPECT_EQ(g.GetHauteurLigne(2), 1);
  g.ReCalculerNbLignes();
  EXPECT_EQ(g.GetHauteurLigne(2), 3);
  EXPECT_EQ(g.GetHauteurLigne(9), 0);
  String texte = u"x";
  g.ValeurChaineDeColonneEtLigne(u"Libelle", 9, texte);
  EXPECT_EQ(texte, u"");
  g.GetHintDeLaColonneEtLigne(u"Code", 1, texte);
  EXPECT_EQ(texte, u"AN");
}

}  // namespace VerUtilitaireAffichageVDTests
}  // namespace ql
