// The help-sheet dialog: the assistant box whose frame is the rich-text frame, with a single
// "&Fermer" button; in design mode an edit laid over the title band holds the caption.
#pragma once

#include "ui/dialogs/OvMrFiche.h"
#include "ui/dialogs/OvSkinCadreEditeur.h"

class QLineEdit;

namespace ql {

class TOvMrFicheEditeur : public TOvCustomMrFiche {
  QL_CLASS(TOvMrFicheEditeur, TOvCustomMrFiche)

 public:
  TOvMrFicheEditeur(TComposant* AOwner, TOvModeEditeur AMode, TOvbsSkinData* ASkinData, const String& AFichier);
  ~TOvMrFicheEditeur() override;
  void AfterConstruction() override;

  String Caption() const;
  void SetCaption(StringView ACaption);
  TOvSkinCadreEditeur* CadreEditeur() const;
  TOvModeEditeur Mode() const { return FMode; }
  void SetMode(TOvModeEditeur AMode);
  // The design-mode title edit (nil in viewing mode).
  QLineEdit* EditTitre() const { return FEditTitre; }
  const String& NomFichier() const { return FFichier; }

 private:
  void Montrer();
  TOvModeEditeur FMode;
  String FFichier;
  QLineEdit* FEditTitre = nullptr;  // owned by the title band's widget
};

}  // namespace ql
