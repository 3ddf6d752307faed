// A list window shown as a frame: while shown, it is the current list of its kind.
#pragma once

#include "app/display/EcnAffichage.h"
#include "app/display/OvCompositionAffichage.h"
#include "screens/lists/ImplFrameAffichage.h"

namespace ql {

class TImplFrameAffichageListe : public TImplFrameAffichage, public virtual IAffichageListe {
  QL_CLASS(TImplFrameAffichageListe, TImplFrameAffichage)

 public:
  using TImplFrameAffichage::TImplFrameAffichage;

  virtual TypeGenreListe GenreListe() { return TypeGenreListe::GL_Aucune; }

  TControle* Controle() override { return this; }
  Byte GetGenreListe() override { return Byte(GenreListe()); }
  void Inserer(TControle* AHote) override { Afficher(AHote); }
  void Retirer() override { Masquer(); }
  void Placer(Word ACodeTaille, TRect& ARect) override {
    SetBounds(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  }
  void Actualiser() override {}

 protected:
  void Activer() override;
  void Desactiver() override;
};

}  // namespace ql
