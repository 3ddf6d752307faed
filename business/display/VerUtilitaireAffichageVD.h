// The product's list display managers: the same job as the list windows' managers, with the rows
// in the product's display table, cell texts asked from the whole row, the selection kept in the
// table and a type-ahead rank.
#pragma once

#include <vector>

#include "business/display/TableAff_ArticleVD.h"
#include "foundation/core/ListeString.h"

namespace ql {

class TBaseXiVer;

class TGestionAffichageVDAbstract : public TObject {
  QL_CLASS(TGestionAffichageVDAbstract, TObject)

 public:
  static constexpr const Char* CleTriVide = u"zzzz";

  void InitialiserLaListeDesColonnes(std::initializer_list<String> AColonnes);
  void InitialiserLaListeDesColonnesNonEditables(std::initializer_list<String> AColonnes);
  void InitialiserLaListeDesColonnesAffichees(std::initializer_list<String> AColonnes);
  const TypeListeString& ListeDesColonnesAffichees() const { return FListeDesColonnesAffichees; }
  const String& NomColonneTri1() const { return FNomColonneTri1; }
  const String& NomColonneTri2() const { return FNomColonneTri2; }
  TBaseXiVer* BaseXi() const { return FBaseXi; }

  // Fills the rows, then sorts them.
  void Construire();
  void ValeurChaineDeColonneEtLigne(const String& ANomColonne, Integer ANoLigne, String& AValeur) {
    ValeurChaineDeColonneEtLigne(ANomColonne, ANoLigne, AValeur, false, false);
  }
  void GetHintDeLaColonneEtLigne(const String& ANomColonne, Integer ANoLigne, String& AValeur) {
    ValeurChaineDeColonneEtLigne(ANomColonne, ANoLigne, AValeur, true, false);
  }

  virtual void RemplirTableAffichage() = 0;
  virtual Integer GetNbLignesDeLaLigne(Integer ANoLigne) { return 1; }
  virtual void ValeurChaineDeColonneEtLigne(const String& ANomColonne, Integer ANoLigne, String& AValeur,
                                            bool APourHint, bool APourTri) = 0;
  virtual Integer NombreArticles() = 0;
  virtual std::vector<Integer> LignesSelectionnees() { return {}; }
  virtual void SetLignesSelectionnees(const std::vector<Integer>& ALignes) {}
  virtual std::vector<Cardinal> ArticlesSelectionnes() { return {}; }
  virtual void SetArticlesSelectionnes(const std::vector<Cardinal>& AArticles) {}
  virtual void GetDefinitionDeLaColonne(const String& ANomColonne, String& AHintColonne) { AHintColonne.clear(); }
  virtual String GetTitreDeLaColonne(const String& ANomColonne) { return {}; }
  virtual bool ColonneEstVisible(const String& ANomColonne) { return true; }
  virtual bool LaColonneDeLaLigneEstEditable(const String& ANomColonne, Integer ANoLigne) { return false; }
  virtual bool LaColonneDeLaLigneEstEditable(const String& ANomColonne, Integer ANoLigne, String& AMessage) {
    AMessage.clear();
    return false;
  }
  virtual Integer GetHauteurLigne(Integer ANoLigne) { return 1; }
  virtual void ReCalculerNbLignes() {}
  virtual void Trier() {}

 protected:
  // The columns come first: the first two are the sort columns.
  TGestionAffichageVDAbstract(TBaseXiVer* ABaseXi, std::initializer_list<String> AColonnes);

  TBaseXiVer* FBaseXi;
  TypeListeString FListeDesColonnes;
  TypeListeString FListeDesColonnesNonEditables;
  TypeListeString FListeDesColonnesAffichees;
  String FNomColonneTri1;
  String FNomColonneTri2;
};

class TGestionAffichageVDListeArticle : public TGestionAffichageVDAbstract {
  QL_CLASS(TGestionAffichageVDListeArticle, TGestionAffichageVDAbstract)

 public:
  ~TGestionAffichageVDListeArticle() override;
  TAffichageListeArticleVD* TableAffichage() const { return FTableAffichage.get(); }

  void ValeurChaineDeColonneEtLigne(const String& ANomColonne, Integer ANoLigne, String& AValeur, bool APourHint,
                                    bool APourTri) override;
  using TGestionAffichageVDAbstract::ValeurChaineDeColonneEtLigne;
  Integer NombreArticles() override;
  // Ascending ranks of the selected rows still shown, without duplicates.
  std::vector<Integer> LignesSelectionnees() override;
  void SetLignesSelectionnees(const std::vector<Integer>& ALignes) override;
  // The selected rows' records, in selection order.
  std::vector<Cardinal> ArticlesSelectionnes() override;
  void SetArticlesSelectionnes(const std::vector<Cardinal>& AArticles) override;
  Integer GetHauteurLigne(Integer ANoLigne) override;
  void ReCalculerNbLignes() override;
  void Trier() override;
  virtual void ValeurChaineDeColonneEtArticle(const String& ANomColonne, const TypeAffichageArticleVD& ALigne,
                                              String& AValeur, bool APourHint, bool APourTri) = 0;
  // Type-ahead: the rank of the first row whose first key is not before the text; the last rank
  // when none is (0 without rows).
  Integer GetRangPourParseur(const String& AChaine);

 protected:
  TGestionAffichageVDListeArticle(TBaseXiVer* ABaseXi, Integer ANbTri, std::initializer_list<String> AColonnes);
  String CleDeTri(const String& ANomColonne, const TypeAffichageArticleVD& ALigne);

  Possede<TAffichageListeArticleVD> FTableAffichage;
};

class TGestionAffichageVDListeSecondaire : public TGestionAffichageVDListeArticle {
  QL_CLASS(TGestionAffichageVDListeSecondaire, TGestionAffichageVDListeArticle)

 public:
  ~TGestionAffichageVDListeSecondaire() override;
  std::vector<Cardinal>& ArticlesFils() { return FArticlesFils; }
  void RemplirTableAffichage() override {}

 protected:
  TGestionAffichageVDListeSecondaire(TBaseXiVer* ABaseXi, Integer ANbTri, std::initializer_list<String> AColonnes);

  std::vector<Cardinal> FArticlesFils;
};

}  // namespace ql
