// The display managers of list windows: the columns of a list, its display table (one row per
// shown record, in display order), the texts, heights, hints and editability its cells ask for,
// and the selected records kept in display order.
#pragma once

#include "foundation/containers/ArrayOfNumero.h"
#include "foundation/core/ListeCardinal.h"
#include "foundation/core/ListeString.h"
#include "platform/rtl/Delegate.h"
#include "platform/rtl/Object.h"

namespace ql {

class TXiAffichage;
struct TypeAffichage;

// An in-place edit procedure of a column: the column and the row edited.
using TProcEditionColonne = Delegate<void(const String& ANomColonne, Integer ANoLigne)>;

class TGestionAffichageListe : public TObject {
  QL_CLASS(TGestionAffichageListe, TObject)

 public:
  // The key of a record whose sort text is empty: it comes after the others.
  static constexpr const Char* CleTriVide = u"zzzz";

  ~TGestionAffichageListe() override;

  void InitialiserLaListeDesColonnes(std::initializer_list<String> AColonnes);
  void InitialiserLaListeDesColonnesNonEditables(std::initializer_list<String> AColonnes);
  void InitialiserLaListeDesColonnesAffichees(std::initializer_list<String> AColonnes);
  const TypeListeString& ListeDesColonnes() const { return FListeDesColonnes; }
  const TypeListeString& ListeDesColonnesNonEditables() const { return FListeDesColonnesNonEditables; }
  const TypeListeString& ListeDesColonnesAffichees() const { return FListeDesColonnesAffichees; }

  // A new table, its rows, their count, then the sort.
  void ConstruirePointeurDAffichage();
  void GetListeArticlesSelectionnesDApresAffichage(TypeListeCardinal& AListe) const;

  TArrayOfNumero& TabArticlesSelectionnes() const { return *FTabArticlesSelectionnes; }
  const String& NomColonneTri1() const { return FNomColonneTri1; }
  const String& NomColonneTri2() const { return FNomColonneTri2; }
  Integer NombreTotalArticles() const { return FNombreArticles; }

  virtual void InitialiserTableDAffichage() = 0;
  virtual void LibererTableDAffichage() = 0;
  virtual void CompterArticles() = 0;
  virtual void CreerPointeurDAffichage() = 0;
  virtual Integer GetNbLignesDeLArticle(Cardinal ANumero) { return 1; }
  virtual void GetDefinitionDeLaColonne(const String& ANomColonne, String& AHintColonne) { AHintColonne.clear(); }
  virtual void GetDefinitionDeLaColonne(const String& ANomColonne, TProcEditionColonne& AProcEditionColonne,
                                        String& AHintColonne) {
    AProcEditionColonne = {};
    AHintColonne.clear();
  }
  virtual String GetTitreDeLaColonne(const String& ANomColonne) { return {}; }
  // APourTri: the text serves as a sort key (a date may then answer a sortable form).
  virtual void ValeurChaineDeLaColonne(const String& ANomColonne, Cardinal ANumero, String& AValeur,
                                       bool APourTri) = 0;
  virtual void ValeurChaineDeLaColonneEtLigne(const String& ANomColonne, Integer ANoLigne, String& AValeur,
                                              bool APourTri) = 0;
  virtual bool LaColonneDeLaLigneEstEditable(const String& ANomColonne, Integer ANoLigne) { return false; }
  virtual bool LaColonneDeLaLigneEstEditable(const String& ANomColonne, Integer ANoLigne, String& AMessage) {
    AMessage.clear();
    return false;
  }
  virtual Integer GetHauteurDeLaLigne(Integer ANoLigne) { return 1; }
  virtual Cardinal GetNumeroArticle(Integer ANoLigne) { return 0; }
  virtual Integer GetRangArticle(Cardinal ANumero) { return 0; }
  virtual void ReCalculerNbLignesDesArticles() {}
  virtual void ConstruireListeSelectionnee() {}
  virtual void TrierPointeurDAffichage() = 0;
  virtual String GetHintDeLaColonneEtLigne(const String& ANomColonne, Integer ALigne) = 0;
  virtual void AccederPointeurDAffichage(Integer ARang) = 0;
  virtual void SauvegarderPointeurDAffichage() = 0;
  virtual void RestaurerPointeurDAffichage() = 0;

 protected:
  // The columns come first: the first two are the sort columns.
  explicit TGestionAffichageListe(std::initializer_list<String> AColonnes);
  // The sort key of a record for a column ("zzzz" when its text is empty).
  String CleDeTri(const String& ANomColonne, Cardinal ANumero);

  TypeListeString FListeDesColonnes;
  TypeListeString FListeDesColonnesNonEditables;
  TypeListeString FListeDesColonnesAffichees;
  String FNomColonneTri1;
  String FNomColonneTri2;
  Integer FNombreArticles = 0;
  Possede<TArrayOfNumero> FTabArticlesSelectionnes;
};

class TGestionAffichageListeDeTable : public TGestionAffichageListe {
  QL_CLASS(TGestionAffichageListeDeTable, TGestionAffichageListe)

 public:
  ~TGestionAffichageListeDeTable() override;

  TXiAffichage* TableDAffichage__() const { return FTableDAffichage__.get(); }
  // The selected record when exactly one is selected, else 0.
  Cardinal NumeroArticleCourant() const;
  void GetListeDeTousLesArticlesDApresAffichage(TypeListeCardinal& AListe) const;
  // With more than one selected record: the ones still shown, in display order.
  void ReConstruitArticlesSelectionnesDApresAffichage();

  void InitialiserTableDAffichage() override;
  void LibererTableDAffichage() override;
  void CompterArticles() override;
  void ValeurChaineDeLaColonneEtLigne(const String& ANomColonne, Integer ANoLigne, String& AValeur,
                                      bool APourTri) override;
  Integer GetHauteurDeLaLigne(Integer ANoLigne) override;
  Cardinal GetNumeroArticle(Integer ANoLigne) override;
  Integer GetRangArticle(Cardinal ANumero) override;
  void ReCalculerNbLignesDesArticles() override;
  void ConstruireListeSelectionnee() override;
  void TrierPointeurDAffichage() override;
  String GetHintDeLaColonneEtLigne(const String& ANomColonne, Integer ALigne) override;
  void AccederPointeurDAffichage(Integer ARang) override;
  void SauvegarderPointeurDAffichage() override;
  void RestaurerPointeurDAffichage() override;

 protected:
  using TGestionAffichageListe::TGestionAffichageListe;
  // Row ANoLigne (from 1) of the display order into ALigne; false when none.
  bool LireLigne(Integer ANoLigne, TypeAffichage& ALigne) const;

  Possede<TXiAffichage> FTableDAffichage__;
};

// A list whose rows are the child records of the records selected in the primary list; it
// sorts on its first column only.
class TGestionAffichageListeSecondaire : public TGestionAffichageListeDeTable {
  QL_CLASS(TGestionAffichageListeSecondaire, TGestionAffichageListeDeTable)

 public:
  ~TGestionAffichageListeSecondaire() override;
  TArrayOfNumero& TabArticlesFils() const { return *FTabArticlesFils; }

  void CreerPointeurDAffichage() override;
  // Empty the children, add each parent's (in parent order), then ConstruirePointeurDAffichage.
  virtual void ConstruireLaListeDesArticlesFils(const TArrayOfNumero& ATabArticlesPeres) = 0;
  virtual void ConstruireLaListeDesArticlesFils(const TypeListeCardinal& ALstArticlesPeres) = 0;

 protected:
  explicit TGestionAffichageListeSecondaire(std::initializer_list<String> AColonnes);

  Possede<TArrayOfNumero> FTabArticlesFils;
};

}  // namespace ql
