#include "business/display/VerUtilitaireAffichageListe.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "business/display/Type_PointeurAffichage.h"

namespace ql {

namespace VerUtilitaireAffichageListe {
namespace {

void Remplir(TypeListeString& AListe, std::initializer_list<String> AColonnes) {
  AListe.Vider();
  for (const String& c : AColonnes) AListe.Ajouter(c);
}

// The rows in storage order, taken before a walk that rewrites them.
std::vector<Cardinal> Lignes(const TXiAffichage& ATable) {
  std::vector<Cardinal> r;
  for (Cardinal n : ATable) r.push_back(n);
  return r;
}

// A selection array keeps the display order: neither sorted nor deduplicated.
Possede<TArrayOfNumero> NouveauTableauOrdonne() { return Possede<TArrayOfNumero>(Construire<TArrayOfNumero>(true, false)); }

}  // namespace
}  // namespace VerUtilitaireAffichageListe

// ---- TGestionAffichageListe

TGestionAffichageListe::TGestionAffichageListe(std::initializer_list<String> AColonnes)
    : FTabArticlesSelectionnes(VerUtilitaireAffichageListe::NouveauTableauOrdonne()) {
  VerUtilitaireAffichageListe::Remplir(FListeDesColonnes, AColonnes);
  if (FListeDesColonnes.Count() > 0) FNomColonneTri1 = FListeDesColonnes.GetItem(0);
  if (FListeDesColonnes.Count() > 1) FNomColonneTri2 = FListeDesColonnes.GetItem(1);
}

TGestionAffichageListe::~TGestionAffichageListe() = default;

void TGestionAffichageListe::InitialiserLaListeDesColonnes(std::initializer_list<String> AColonnes) {
  VerUtilitaireAffichageListe::Remplir(FListeDesColonnes, AColonnes);
}

void TGestionAffichageListe::InitialiserLaListeDesColonnesNonEditables(std::initializer_list<String> AColonnes) {
  VerUtilitaireAffichageListe::Remplir(FListeDesColonnesNonEditables, AColonnes);
}

void TGestionAffichageListe::InitialiserLaListeDesColonnesAffichees(std::initializer_list<String> AColonnes) {
  VerUtilitaireAffichageListe::Remplir(FListeDesColonnesAffichees, AColonnes);
}

void TGestionAffichageListe::ConstruirePointeurDAffichage() {
  InitialiserTableDAffichage();
  CreerPointeurDAffichage();
  CompterArticles();
  TrierPointeurDAffichage();
}

void TGestionAffichageListe::GetListeArticlesSelectionnesDApresAffichage(TypeListeCardinal& AListe) const {
  AListe.Vider();
  const Integer n = FTabArticlesSelectionnes->GetNombreElements();
  for (Integer i = 0; i < n; ++i) AListe.Ajouter(FTabArticlesSelectionnes->GetElement(i));
}

String TGestionAffichageListe::CleDeTri(const String& ANomColonne, Cardinal ANumero) {
  String valeur;
  if (!ANomColonne.empty()) ValeurChaineDeLaColonne(ANomColonne, ANumero, valeur, true);
  return valeur.empty() ? String(CleTriVide) : valeur;
}

// ---- TGestionAffichageListeDeTable

TGestionAffichageListeDeTable::~TGestionAffichageListeDeTable() { LibererTableDAffichage(); }

void TGestionAffichageListeDeTable::InitialiserTableDAffichage() {
  LibererTableDAffichage();
  FTableDAffichage__.reset(Construire<TXiAffichage>());
}

void TGestionAffichageListeDeTable::LibererTableDAffichage() { FTableDAffichage__.reset(); }

void TGestionAffichageListeDeTable::CompterArticles() {
  FNombreArticles = FTableDAffichage__ ? FTableDAffichage__->IndexAffichage->NombreElements() : 0;
}

bool TGestionAffichageListeDeTable::LireLigne(Integer ANoLigne, TypeAffichage& ALigne) const {
  if (!FTableDAffichage__ || ANoLigne < 1) return false;
  return FTableDAffichage__->LireAffichageALaPosition(FTableDAffichage__->IndexAffichage, ANoLigne, ALigne) != 0;
}

void TGestionAffichageListeDeTable::ValeurChaineDeLaColonneEtLigne(const String& ANomColonne, Integer ANoLigne,
                                                                   String& AValeur, bool APourTri) {
  AValeur.clear();
  TypeAffichage ligne;
  if (LireLigne(ANoLigne, ligne)) ValeurChaineDeLaColonne(ANomColonne, ligne.Numero, AValeur, APourTri);
}

Integer TGestionAffichageListeDeTable::GetHauteurDeLaLigne(Integer ANoLigne) {
  TypeAffichage ligne;
  return LireLigne(ANoLigne, ligne) ? Integer(ligne.ValUtile1) : 1;
}

Cardinal TGestionAffichageListeDeTable::GetNumeroArticle(Integer ANoLigne) {
  TypeAffichage ligne;
  return LireLigne(ANoLigne, ligne) ? ligne.Numero : 0;
}

Integer TGestionAffichageListeDeTable::GetRangArticle(Cardinal ANumero) {
  if (ANumero == 0 || !FTableDAffichage__) return 0;
  const Cardinal ligne = FTableDAffichage__->LigneDuNumero(ANumero);
  return ligne == 0 ? 0 : FTableDAffichage__->IndexAffichage->RangDeNumero(ligne);
}

Cardinal TGestionAffichageListeDeTable::NumeroArticleCourant() const {
  return FTabArticlesSelectionnes->GetNombreElements() == 1 ? FTabArticlesSelectionnes->GetElement(0) : 0;
}

void TGestionAffichageListeDeTable::GetListeDeTousLesArticlesDApresAffichage(TypeListeCardinal& AListe) const {
  AListe.Vider();
  if (!FTableDAffichage__) return;
  for (Cardinal n : FTableDAffichage__->NumerosDansOrdreAffichage()) AListe.Ajouter(n);
}

void TGestionAffichageListeDeTable::ReConstruitArticlesSelectionnesDApresAffichage() {
  TArrayOfNumero& selection = *FTabArticlesSelectionnes;
  const Integer n = selection.GetNombreElements();
  if (n <= 1) return;
  std::vector<std::pair<Integer, Cardinal>> rangs;
  for (Integer i = 0; i < n; ++i) {
    const Cardinal numero = selection.GetElement(i);
    if (const Integer rang = GetRangArticle(numero)) rangs.emplace_back(rang, numero);
  }
  std::stable_sort(rangs.begin(), rangs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  selection.SetNombreElements(0);
  for (const auto& r : rangs) selection.Ajouter(r.second);
}

void TGestionAffichageListeDeTable::ReCalculerNbLignesDesArticles() {
  if (!FTableDAffichage__) return;
  TXiAffichage& t = *FTableDAffichage__;
  TypeAffichage ligne;
  for (Cardinal n : VerUtilitaireAffichageListe::Lignes(t)) {
    if (!t.Lire(n, ligne)) continue;
    ligne.ValUtile1 = Cardinal(GetNbLignesDeLArticle(ligne.Numero));
    t.Modifier(n, ligne);
  }
}

void TGestionAffichageListeDeTable::ConstruireListeSelectionnee() {
  InitialiserTableDAffichage();
  TypeAffichage ligne;
  const Integer n = FTabArticlesSelectionnes->GetNombreElements();
  for (Integer i = 0; i < n; ++i) {
    ligne.Numero = FTabArticlesSelectionnes->GetElement(i);
    FTableDAffichage__->Creer(ligne);
  }
  CompterArticles();
  TrierPointeurDAffichage();
}

void TGestionAffichageListeDeTable::TrierPointeurDAffichage() {
  if (FTableDAffichage__) {
    TXiAffichage& t = *FTableDAffichage__;
    TypeAffichage ligne;
    // Storage order; the rewrite moves each row to its place in the display index.
    for (Cardinal n : VerUtilitaireAffichageListe::Lignes(t)) {
      if (!t.Lire(n, ligne)) continue;
      ligne.Rang1 = CleDeTri(FNomColonneTri1, ligne.Numero);
      ligne.Rang2 = CleDeTri(FNomColonneTri2, ligne.Numero);
      t.Modifier(n, ligne);
    }
  }
  ReConstruitArticlesSelectionnesDApresAffichage();
}

String TGestionAffichageListeDeTable::GetHintDeLaColonneEtLigne(const String& ANomColonne, Integer ALigne) {
  String r;
  TypeAffichage ligne;
  if (FListeDesColonnes.Contient(ANomColonne) && LireLigne(ALigne, ligne))
    ValeurChaineDeLaColonne(ANomColonne, ligne.Numero, r, false);
  return r;
}

void TGestionAffichageListeDeTable::AccederPointeurDAffichage(Integer ARang) {
  if (FTableDAffichage__) FTableDAffichage__->Contenu()->AccederParRang(FTableDAffichage__->IndexAffichage, ARang);
}

void TGestionAffichageListeDeTable::SauvegarderPointeurDAffichage() {
  if (FTableDAffichage__) FTableDAffichage__->Contenu()->Sauver();
}

void TGestionAffichageListeDeTable::RestaurerPointeurDAffichage() {
  if (FTableDAffichage__) FTableDAffichage__->Contenu()->Restaurer();
}

// ---- TGestionAffichageListeSecondaire

TGestionAffichageListeSecondaire::TGestionAffichageListeSecondaire(std::initializer_list<String> AColonnes)
    : TGestionAffichageListeDeTable(AColonnes), FTabArticlesFils(VerUtilitaireAffichageListe::NouveauTableauOrdonne()) {
  FNomColonneTri2.clear();
}

TGestionAffichageListeSecondaire::~TGestionAffichageListeSecondaire() = default;

void TGestionAffichageListeSecondaire::CreerPointeurDAffichage() {
  TypeAffichage ligne;
  const Integer n = FTabArticlesFils->GetNombreElements();
  for (Integer i = 0; i < n; ++i) {
    const Cardinal fils = FTabArticlesFils->GetElement(i);
    ligne.Numero = fils;
    ligne.Rang1 = CleDeTri(FNomColonneTri1, fils);
    ligne.Rang2 = CleDeTri(FNomColonneTri2, fils);
    ligne.ValUtile1 = Cardinal(GetNbLignesDeLArticle(fils));
    FTableDAffichage__->Creer(ligne);
  }
}

}  // namespace ql
