// The program's own radio button: an 11-pixel circle with a 5-pixel dot; ticking one unticks
// the others of the same parent and group.
#pragma once

#include "ui/dialogs/OvCheckBox.h"

namespace ql {

class TOvCustomRadioButton : public TOvCustomCBRB {
  QL_CLASS(TOvCustomRadioButton, TOvCustomCBRB)

 public:
  using TOvCustomCBRB::TOvCustomCBRB;
  Integer GroupeIndex() const { return FGroupeIndex; }
  void SetGroupeIndex(Integer AValeur) { FGroupeIndex = AValeur; }
  void FocusChange() override;
  // Focus received from another radio button's window: this one is clicked.
  void FocusRecuDe(QWidget* AAutre);

 protected:
  void Changement() override;
  void Basculer() override;
  bool ClavierActif() const override { return false; }
  bool EstRadio() const override { return true; }
  void DessinerMarque(TCanvas& ACanvas, Integer AHautMarque, bool ADroiteAGauche) override;
  TColor CouleurTexteInactif(bool ADroiteAGauche) const override;
  void Resize() override;

 private:
  Integer FGroupeIndex = 0;
};

class TOvRadioButton : public TOvCustomRadioButton {
  QL_CLASS(TOvRadioButton, TOvCustomRadioButton)

 public:
  using TOvCustomRadioButton::TOvCustomRadioButton;
};

}  // namespace ql
