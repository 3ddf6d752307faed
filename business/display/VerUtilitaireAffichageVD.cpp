#include "business/display/VerUtilitaireAffichageVD.h"

#include <algorithm>

namespace ql {

namespace VerUtilitaireAffichageVD {
namespace {
void Remplir(TypeListeString& AListe, std::initializer_list<String> AColonnes) {
  AListe.Vider();
  for (const String& c : AColonnes) AListe.Ajouter(c);
}
}  // namespace
}  // namespace VerUtilitaireAffichageVD

// ---- TGestionAffichageVDAbstract

TGestionAffichageVDAbstract::TGestionAffichageVDAbstract(TBaseXiVer* ABaseXi, std::initializer_list<String> AColonnes)
    : FBaseXi(ABaseXi) {
  VerUtilitaireAffichageVD::Remplir(FListeDesColonnes, AColonnes);
  if (FListeDesColonnes.Count() > 0) FNomColonneTri1 = FListeDesColonnes.GetItem(0);
  if (FListeDesColonnes.Count() > 1) FNomColonneTri2 = FListeDesColonnes.GetItem(1);
}

void TGestionAffichageVDAbstract::InitialiserLaListeDesColonnes(std::initializer_list<String> AColonnes) {
  VerUtilitaireAffichageVD::Remplir(FListeDesColonnes, AColonnes);
  VerUtilitaireAffichageVD::Remplir(FListeDesColonnesAffichees, AColonnes);
}

void TGestionAffichageVDAbstract::InitialiserLaListeDesColonnesNonEditables(std::initializer_list<String> AColonnes) {
  VerUtilitaireAffichageVD::Remplir(FListeDesColonnesNonEditables, AColonnes);
}

void TGestionAffichageVDAbstract::InitialiserLaListeDesColonnesAffichees(std::initializer_list<String> AColonnes) {
  VerUtilitaireAffichageVD::Remplir(FListeDesColonnesAffichees, AColonnes);
}

void TGestionAffichageVDAbstract::Construire() {
  RemplirTableAffichage();
  Trier();
}

// ---- TGestionAffichageVDListeArticle

TGestionAffichageVDListeArticle::TGestionAffichageVDListeArticle(TBaseXiVer* ABaseXi, Integer ANbTri,
                                                                 std::initializer_list<String> AColonnes)
    : TGestionAffichageVDAbstract(ABaseXi, AColonnes),
      FTableAffichage(ql::Construire<TAffichageListeArticleVD>(ANbTri)) {
  FTableAffichage->Vider();
}

TGestionAffichageVDListeArticle::~TGestionAffichageVDListeArticle() = default;

void TGestionAffichageVDListeArticle::ValeurChaineDeColonneEtLigne(const String& ANomColonne, Integer ANoLigne,
                                                                   String& AValeur, bool APourHint, bool APourTri) {
  TypeAffichageArticleVD ligne;
  FTableAffichage->LireLigne(ANoLigne, ligne);
  AValeur.clear();
  ValeurChaineDeColonneEtArticle(ANomColonne, ligne, AValeur, APourHint, APourTri);
}

Integer TGestionAffichageVDListeArticle::NombreArticles() { return FTableAffichage->NombreLignes(); }

std::vector<Integer> TGestionAffichageVDListeArticle::LignesSelectionnees() {
  std::vector<Integer> r;
  for (Cardinal ligne : FTableAffichage->Selection)
    if (const Integer rang = FTableAffichage->IndexAffichage->RangDeNumero(ligne)) r.push_back(rang);
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

void TGestionAffichageVDListeArticle::SetLignesSelectionnees(const std::vector<Integer>& ALignes) {
  std::vector<Cardinal> s;
  for (Integer rang : ALignes)
    if (const Cardinal ligne = rang >= 1 ? FTableAffichage->IndexAffichage->NumeroDeRang(rang) : 0) s.push_back(ligne);
  FTableAffichage->Selection = std::move(s);
}

std::vector<Cardinal> TGestionAffichageVDListeArticle::ArticlesSelectionnes() {
  std::vector<Cardinal> r;
  TypeAffichageArticleVD l;
  for (Cardinal ligne : FTableAffichage->Selection)
    if (FTableAffichage->Lire(ligne, l)) r.push_back(l.Numero);
  return r;
}

void TGestionAffichageVDListeArticle::SetArticlesSelectionnes(const std::vector<Cardinal>& AArticles) {
  std::vector<Cardinal> s;
  for (Cardinal numero : AArticles)
    if (const Cardinal ligne = FTableAffichage->LigneDuNumero(numero)) s.push_back(ligne);
  FTableAffichage->Selection = std::move(s);
}

Integer TGestionAffichageVDListeArticle::GetHauteurLigne(Integer ANoLigne) {
  TypeAffichageArticleVD ligne;
  return FTableAffichage->LireLigne(ANoLigne, ligne) != 0 ? ligne.NbLignes : 0;
}

void TGestionAffichageVDListeArticle::ReCalculerNbLignes() {
  const Integer nombre = NombreArticles();
  // Ranks do not move: the line count is not a sort key.
  for (Integer rang = 1; rang <= nombre; ++rang) {
    TypeAffichageArticleVD ligne;
    const Cardinal n = FTableAffichage->LireLigne(rang, ligne);
    if (n == 0) continue;
    ligne.NbLignes = GetNbLignesDeLaLigne(rang);
    FTableAffichage->Modifier(n, ligne);
  }
}

String TGestionAffichageVDListeArticle::CleDeTri(const String& ANomColonne, const TypeAffichageArticleVD& ALigne) {
  String valeur;
  if (!ANomColonne.empty()) ValeurChaineDeColonneEtArticle(ANomColonne, ALigne, valeur, false, true);
  return valeur.empty() ? String(CleTriVide) : valeur;
}

void TGestionAffichageVDListeArticle::Trier() {
  TAffichageListeArticleVD& t = *FTableAffichage;
  std::vector<Cardinal> lignes;
  for (Integer rang = 1, n = t.IndexNumero->NombreElements(); rang <= n; ++rang)
    lignes.push_back(t.IndexNumero->NumeroDeRang(rang));
  TypeAffichageArticleVD ligne;
  for (Cardinal n : lignes) {
    if (!t.Lire(n, ligne)) continue;
    const String cle1 = CleDeTri(FNomColonneTri1, ligne);
    const String cle2 = CleDeTri(FNomColonneTri2, ligne);
    ligne.Rang1 = cle1;
    ligne.Rang2 = cle2;
    ligne.Rang3.clear();
    t.Modifier(n, ligne);
  }
}

Integer TGestionAffichageVDListeArticle::GetRangPourParseur(const String& AChaine) {
  const Integer nombre = NombreArticles();
  TypeAffichageArticleVD cle;
  cle.Rang1 = AChaine;
  bool trouve = false;
  const Integer rang = FTableAffichage->IndexAffichage->ChercherRang(&cle, 1, trouve);
  return std::min(rang, nombre);
}

// ---- TGestionAffichageVDListeSecondaire

TGestionAffichageVDListeSecondaire::TGestionAffichageVDListeSecondaire(TBaseXiVer* ABaseXi, Integer ANbTri,
                                                                       std::initializer_list<String> AColonnes)
    : TGestionAffichageVDListeArticle(ABaseXi, ANbTri, AColonnes) {
  FNomColonneTri2.clear();
}

TGestionAffichageVDListeSecondaire::~TGestionAffichageVDListeSecondaire() { FArticlesFils.clear(); }

}  // namespace ql
