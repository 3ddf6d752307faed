#include "app/display/OvControleCollectionAffichage.h"

#include <algorithm>

#include "app/display/CollectionAffichage.h"
#include "app/display/ObjetAffichage.h"

namespace ql::OvControleCollectionAffichage {

TReglagesOnglets ReglagesBandeau() { return TReglagesOnglets{0, 21, 6, 5}; }

Integer LargeurOnglet(Integer ALargeurTexte, const TReglagesOnglets& R) {
  return std::max(40, ALargeurTexte + R.MargeTexte + R.RayonCourbure);
}

Integer LargeurOngletBandeau(Integer ALargeurTexte, bool ACourantActif, Integer c, const TReglagesOnglets& R) {
  const Integer base = LargeurOnglet(ALargeurTexte, R);
  if (ACourantActif) return base + 18 * c + (c > 0 ? c * 10 + 10 : 0);
  return std::max(base, R.RayonCourbure + 2 * R.MargeTexte + 7 * c - 2);
}

Byte ModeLibelle(const std::vector<Integer>& ALargeursMode0, Integer AChevauchement, Integer ALargeurControle) {
  Integer besoin = 8;
  for (std::size_t i = 0; i < ALargeursMode0.size(); ++i) besoin += ALargeursMode0[i] - (i > 0 ? AChevauchement : 0);
  return besoin < ALargeurControle ? 0 : 1;
}

std::vector<Integer> PositionsOnglets(const std::vector<Integer>& ALargeurs, Integer AChevauchement,
                                      bool AAlignementDroite, Integer ALargeurControle) {
  std::vector<Integer> gauches(ALargeurs.size());
  if (!AAlignementDroite) {
    Integer x = 8;
    for (std::size_t i = 0; i < ALargeurs.size(); ++i) {
      gauches[i] = x;
      x += ALargeurs[i] - AChevauchement;
    }
  } else {
    Integer x = ALargeurControle - 8;
    for (std::size_t i = ALargeurs.size(); i-- > 0;) {
      gauches[i] = x - ALargeurs[i];
      x = gauches[i] + AChevauchement;
    }
  }
  return gauches;
}

TPoint PositionTexte(Integer AHauteur, Integer AHauteurTexte, const TReglagesOnglets& R) {
  return TPoint{R.MargeTexte, AHauteur / 2 - AHauteurTexte / 2};
}

TPoint PositionTexteBandeau(Integer AHauteur, Integer AHauteurTexte, bool ACourantActif, bool AAvecAffichages,
                            const TReglagesOnglets& R) {
  const Integer d = AAvecAffichages ? (ACourantActif ? 2 : 1) : 0;
  return TPoint{R.MargeTexte, (AAvecAffichages ? AHauteur - 7 : AHauteur) / 2 + d - AHauteurTexte / 2};
}

String LibelleMenu(const TObjetAffichage* ANoeud) {
  if (!ANoeud) return String();
  return ANoeud->Libelle.empty() ? ANoeud->Identifiant() + u" Oubli de la description !" : ANoeud->Libelle;
}

namespace {
bool DansRect(TPoint P, Integer L, Integer T, Integer R, Integer B) { return P.X >= L && P.X < R && P.Y >= T && P.Y < B; }
// The pixel's centre inside the ellipse bounded by the rectangle.
bool DansEllipse(TPoint P, Integer L, Integer T, Integer R, Integer B) {
  const double rx = (R - L) / 2.0;
  const double ry = (B - T) / 2.0;
  if (rx <= 0 || ry <= 0) return false;
  const double dx = (P.X + 0.5 - (L + rx)) / rx;
  const double dy = (P.Y + 0.5 - (T + ry)) / ry;
  return dx * dx + dy * dy <= 1.0;
}
}  // namespace

bool DansForme(TPoint P, Integer W, Integer H, Integer R, bool AOngletBandeau) {
  if (DansRect(P, 0, 0, W - R, H)) return true;
  if (!AOngletBandeau) return DansRect(P, 0, 0, W, H) && DansEllipse(P, W - 2 * R, 0, W, 2 * H);
  if (DansRect(P, 0, 0, W, H) && DansEllipse(P, W - 2 * R, 0, W, 2 * R)) return true;
  return R < H && DansRect(P, W - R, R, W, H);
}

bool DansZoneMenuBandeau(TPoint P, Integer W, Integer H) { return DansRect(P, 0, H, W, H + 5); }

bool ContientOngletBandeau(TPoint P, Integer W, Integer H, Integer ALargeurTexte, bool ACourant,
                           const TReglagesOnglets& R) {
  if (ACourant) return DansRect(P, 0, 0, LargeurOnglet(ALargeurTexte, R), H);
  return DansForme(P, W, H, R.RayonCourbure, true);
}

std::vector<TObjetAffichage*> NoeudsAvecOnglet(TCollectionAffichage* ACollection, bool AControleActif) {
  std::vector<TObjetAffichage*> noeuds;
  if (!ACollection) return noeuds;
  const TObjetAffichage* courant = ACollection->ObjetAffichageCourant();
  const bool manquant = AControleActif && (!courant || !courant->Visible || !courant->Actif);
  bool remplace = false;
  for (Integer i = ACollection->Nombre(); i-- > 0;) {
    TObjetAffichage* n = ACollection->Items(i);
    if (!n || !n->Visible) continue;
    noeuds.push_back(n);
    if (manquant && !remplace) {
      ACollection->SetObjetAffichageCourant(n);
      remplace = true;
    }
  }
  return noeuds;
}

TObjetAffichage* CibleAdresse(TCollectionAffichage* ACollection, StringView AAdresse, bool AForcer,
                              bool& AAvecParents) {
  AAvecParents = true;
  if (!ACollection) return nullptr;
  const std::vector<String> parties = TCollectionAffichage::SplitAdresse(AAdresse);
  if (parties.empty()) return nullptr;
  TObjetAffichage* premier = ACollection->Chercher(parties[0]);
  if (!premier || (premier == ACollection->ObjetAffichageCourant() && !AForcer)) return nullptr;
  TObjetAffichage* reference = ACollection->ObjetAffichageCourant();
  TObjetAffichage* cible = premier;
  // One part per level; parts beyond the levels below the bar are ignored.
  for (std::size_t i = 1; i < parties.size() && cible; ++i) {
    reference = reference && reference->Enfants() ? reference->Enfants()->ObjetAffichageCourant() : nullptr;
    TCollectionAffichage* enfants = cible->Enfants();
    if (!enfants) break;
    TObjetAffichage* suivant = enfants->Chercher(parties[i]);
    cible = suivant ? suivant : enfants->ObjetAffichageCourant();
  }
  if (!cible) return premier;
  AAvecParents = cible != reference;
  return cible;
}

bool TSurvolOnglet::Tic(Int64 AMaintenant) {
  if (FAvecFermeture && AMaintenant - FFermeture < Delai) return true;
  if (FEcoule != Delai) {
    FEcoule += Intervalle;
    return false;
  }
  return true;
}

}  // namespace ql::OvControleCollectionAffichage
