// A display: the leaf of the tree, one screen, with its button picture.
#pragma once

#include <memory>

#include "app/display/ObjetAffichage.h"

class QImage;

namespace ql {

class TOnglet;

class TAffichage : public TObjetAffichage {
  QL_CLASS(TAffichage, TObjetAffichage)

 public:
  TAffichage(TObject* ACollection, String AIdentifiant);
  ~TAffichage() override;
  // Decides whether the display owns its picture, then makes an empty one when it does.
  void AfterConstruction() override;

  // The button picture: a strip of button states. Shared with the tab's cache when not owned.
  const std::shared_ptr<QImage>& Image() const { return FImage; }
  bool PossedeImage() const { return FPossedeImage; }
  // Takes the picture; the display no longer owns one.
  void SetImage(std::shared_ptr<QImage> AImage);
  // Takes the picture, keeping the ownership flag.
  void RemplacerImage(std::shared_ptr<QImage> AImage);

  bool Transparent = true;
  TColor CouleurTransparente = 0xFF00FF;
  bool AvecSelecteurPeriode = false;
  Integer PositionSeparateurAffichage = 0;
  Integer PositionSeparateurListes = 0;

  // The workspace's identifier; empty without one.
  String IdentifiantGroupeDeTravail();
  String AdresseOnglet() const;
  bool EstAdresse(StringView AIDGroupe, StringView AIDOnglet, StringView AIDAffichage) const;
  // The fourth state of the strip as a square picture whose transparent pixels take
  // CouleurTransparente; built once. Nil without a picture.
  const QImage* ImageMenu();

  TColor CouleurCourante() override;
  TColor CouleurFond() override { return TObjetAffichage::CouleurFond(); }
  TColor CouleurSelection() override { return TObjetAffichage::CouleurSelection(); }
  TColor CouleurClaire() override { return 0; }

 protected:
  virtual void InitialiserPossessionImage() { FPossedeImage = true; }
  bool FPossedeImage = false;

 private:
  std::shared_ptr<QImage> FImage;
  std::unique_ptr<QImage> FImageMenu;
};

}  // namespace ql
