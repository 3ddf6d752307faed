#include "app/display/OvCompositionAffichage.h"

#include <algorithm>

namespace ql::OvCompositionAffichage {

Integer CoordonneeLue(Integer AStockee, Integer ABorne) {
  if (AStockee == 0) return 0;
  return CoordonneeEcrite(AStockee, ABorne);
}

Integer CoordonneeEcrite(Integer AValeur, Integer ABorne) {
  // Raised first, then lowered: a bound under 40 gives bound - 20.
  return std::min(std::max(AValeur, 20), ABorne - 20);
}

TResultatDisposition Disposer(const TParametresDisposition& AP, IAffichageListe* AListePrincipale,
                              IAffichageListe* AListeSecondaire, IAffichage* AFiche,
                              const std::function<void(Word, TRect&)>& AAjusterZoneListes) {
  TResultatDisposition r;
  if (!AFiche) return r;
  const Word F = AP.ClasseTaille;
  const Integer W = AP.Largeur;
  TSize taille{W - 10, AP.Hauteur - 10};
  AFiche->Dimensionner(F, taille);
  const bool separateurListes = AP.SeparateurListesActif && AListeSecondaire;

  TRect A;
  A.Left = 5;
  A.Top = 5;
  A.Bottom = taille.cy + 5;
  A.Right = AP.SeparateurAffichageActif && AP.CoordonneeAffichage != 0 ? AP.CoordonneeAffichage
                                                                       : std::max(0, W - taille.cx - 15);
  if (AAjusterZoneListes) AAjusterZoneListes(F, A);

  Integer Y = 0;
  TRect P;
  bool repeter = false;
  do {
    ++r.Passes;
    P = A;
    Integer WP = 0;
    if (AListePrincipale) {
      if (separateurListes) {
        if (Y == 0) Y = AP.CoordonneeListes != 0 ? AP.CoordonneeListes : A.Bottom;
        P.Bottom = Y;
      }
      AListePrincipale->Placer(F, P);
      WP = P.Right;
    }
    repeter = false;
    Integer WS = 0;
    if (AListeSecondaire) {
      P.Right = A.Right;
      if (separateurListes) {
        P.Top = P.Bottom + 5;
        P.Bottom = A.Bottom;
      }
      const Integer T0 = P.Top;
      if (AP.ListeSecondaireMemeLargeur) P.Right = WP;
      AListeSecondaire->Placer(F, P);
      if (separateurListes && P.Top < T0) {
        Y = P.Top - 5;
        repeter = true;
      }
      WS = P.Right;
      if (WP > WS) repeter = true;
    }
    A.Right = repeter ? WS : WP;
  } while (repeter && r.Passes < PassesMaxDisposition);

  if (separateurListes) {
    r.SeparateurListesPlace = true;
    r.LongueurSeparateurListes = A.Right - A.Left;
    r.PositionSeparateurListes = P.Top - 5;
  }
  r.LongueurSeparateurAffichage = taille.cy;
  r.PositionSeparateurAffichage = A.Right;

  TPoint origine{AListePrincipale ? A.Right + 5 : A.Left, 5};
  Integer droite = W - 5;
  if (AP.LargeurFicheLimitee && W - 5 - origine.X > taille.cx) droite = origine.X + taille.cx;
  taille.cx = droite - origine.X;
  AFiche->Placer(F, taille, origine);
  r.ZoneListes = A;
  r.TailleFiche = taille;
  r.OrigineFiche = origine;
  return r;
}

}  // namespace ql::OvCompositionAffichage
