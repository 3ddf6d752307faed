// The tab-and-display strip: one drawn tab per visible tab of the current workspace and, in the
// current tab, one flat image button per visible display of that tab, over a band in the
// workspace's colours.
#pragma once

#include <functional>
#include <vector>

#include "app/display/OvControleCollectionAffichage.h"
#include "ui/controls/OvFlatBoutonImage.h"

namespace ql {

class TAffichage;
class TGroupeDeTravail;
class TOnglet;
class TOnglets;

// A display's button; the class library's realignment request does nothing for it.
class TOvFlatBoutonImageOptim : public TOvFlatBoutonImage {
  QL_CLASS(TOvFlatBoutonImageOptim, TOvFlatBoutonImage)

 public:
  using TOvFlatBoutonImage::TOvFlatBoutonImage;
  // The display's position in its tab (hidden displays count).
  Integer Tag = 0;
};

// A tab of the strip: only its top-right corner rounded, small squares for its displays when it
// is not the current one, the band under the down display button when it is.
class TGraphicOnglet : public TGraphicTab {
  QL_CLASS(TGraphicOnglet, TGraphicTab)

 public:
  using TGraphicTab::TGraphicTab;
  TOnglet* Onglet() const;
  // The visible displays of its tab.
  Integer NombreAffichagesVisibles() const;

  bool DansZoneMenu(TPoint APoint) override;
  TFormeOnglet CreerRegion() override;
  TColor CouleurSurvol() override;
  void PositionTexte(TPoint& APoint) override;
  void PointMenu(TPoint& APoint) override;
  Integer LargeurPour(Byte AMode) override;
  bool Contient(TPoint APoint, bool AEnCoordonneesClient) override;
  void Paint() override;

 private:
  bool CourantEtActif() const;
};

class TOvControleOngletsEtAffichages : public TOvControleCollectionAffichage {
  QL_CLASS(TOvControleOngletsEtAffichages, TOvControleCollectionAffichage)

 public:
  explicit TOvControleOngletsEtAffichages(TComposant* AOwner);
  ~TOvControleOngletsEtAffichages() override;

  // Shows the tabs of a workspace in its colours.
  void AfficherGroupeDeTravail(TOnglets* AOnglets);
  TOnglets* Onglets() const;
  TGroupeDeTravail* GroupeDeTravail() const { return FGroupeDeTravail; }
  // The first display button that is down, or nil.
  TOvFlatBoutonImageOptim* BoutonEnfonce() const;
  TOvFlatBoutonImageOptim* BoutonDe(const TAffichage* AAffichage) const;
  const std::vector<TOvFlatBoutonImageOptim*>& Boutons() const { return FBoutons; }
  TOvFlatBoutonImageOptim* BoutonSurvole() const { return FBoutonSurvole; }
  bool ActivationEnCours() const { return FActivationEnCours; }

  void CreerBoutons(TGraphicOnglet* ATab, bool AImmediat);
  void PlacerBoutons(TGraphicOnglet* ATab, bool AImmediat);
  // A display button clicked, entered, left (the buttons' handlers; tests call them too).
  void BoutonClic(TOvFlatBoutonImageOptim* ABouton);
  void BoutonEntree(TOvFlatBoutonImageOptim* ABouton);
  void BoutonSortie(TOvFlatBoutonImageOptim* ABouton);

  // A display was activated.
  TNotifyActionObjetAffichage OnAffichageActivate;

  void SetHauteurOnglet(Integer AValeur) override;
  void SignalerActivation(TGraphicTab* ATab, bool AImmediat) override;
  void Synchroniser(bool AConserverOnglets) override;
  void ModeLibelleChange() override;
  void ViderOnglets() override;
  void OrdonnerPlans() override;
  void InitialiserCouleursPolices() override;
  void EnabledChanged() override;
  void Paint() override;

  // The pause between two buttons of a placing that is not immediate (10 ms, a short
  // animation); tests replace it. Answers the previous one.
  using TPause = std::function<void(Integer AMillisecondes)>;
  static TPause DefinirPause(TPause APause);

 private:
  TGraphicOnglet* OngletCourant() const;
  void ViderBoutons();
  // The band under a button (strip coordinates), from 4 pixels left to 4 right of it.
  TRect ZoneSousBouton(const TOvFlatBoutonImageOptim* ABouton) const;

  TGroupeDeTravail* FGroupeDeTravail = nullptr;
  std::vector<TOvFlatBoutonImageOptim*> FBoutons;
  bool FActivationEnCours = false;
  TOvFlatBoutonImageOptim* FBoutonSurvole = nullptr;
};

}  // namespace ql
