// The content of the message boxes: a bold message title, the message text, a bold question
// title, the question text, check boxes, radio buttons and push buttons added by name, and one
// check box at the bottom; a fixed width and a height that follows the content between a minimum
// and a maximum, with a scroll bar beyond.
#pragma once

#include <functional>
#include <vector>

#include "ui/dialogs/OvFrame.h"

class QLabel;

namespace ql {

class TOvbsSkinScrollBar;
class TOvSkinCheckBox;

class TFrameNCheckBox : public TOvFrame {
  QL_CLASS(TFrameNCheckBox, TOvFrame)

 public:
  using TNotify = std::function<void(TObject*)>;

  explicit TFrameNCheckBox(TComposant* AOwner);
  ~TFrameNCheckBox() override;

  const String& TitreMessage() const { return FTitreMessage; }
  void SetTitreMessage(StringView AValeur) { ChangerTexte(FTitreMessage, AValeur); }
  const String& TexteMessage() const { return FTexteMessage; }
  void SetTexteMessage(StringView AValeur) { ChangerTexte(FTexteMessage, AValeur); }
  const String& TitreQuestion() const { return FTitreQuestion; }
  void SetTitreQuestion(StringView AValeur) { ChangerTexte(FTitreQuestion, AValeur); }
  const String& TexteQuestion() const { return FTexteQuestion; }
  void SetTexteQuestion(StringView AValeur) { ChangerTexte(FTexteQuestion, AValeur); }
  const String& TexteCheckBoxBas() const { return FTexteCheckBoxBas; }
  void SetTexteCheckBoxBas(StringView AValeur);
  bool CheckBoxBasChecked() const;
  void SetCheckBoxBasChecked(bool AValeur);

  Integer Largeur() const { return FLargeur; }
  void SetLargeur(Integer AValeur) { ChangerDimension(FLargeur, AValeur); }
  Integer HauteurMin() const { return FHauteurMin; }
  void SetHauteurMin(Integer AValeur) { ChangerDimension(FHauteurMin, AValeur); }
  Integer HauteurMax() const { return FHauteurMax; }
  void SetHauteurMax(Integer AValeur) { ChangerDimension(FHauteurMax, AValeur); }

  // Places a control made by the caller in the options (parent, indentation 8 × ANiveau, state,
  // event, caption) under ANom (its text when empty) at APosition (appended when negative or
  // beyond the count). The frame owns it.
  void AjouterControle(TControle* AControle, StringView ATexte, Integer ANiveau, StringView ANom,
                       Integer APosition, bool AChecked, TNotify AOnClick);
  // Frees the control of that name; false when there is none.
  bool SupprimerControle(StringView ANom);
  // The added control of that name (first match, regardless of case), or nil.
  TControle* ControleParNom(StringView ANom) const;
  // The added controls that are visible, and the name of the N-th of them (from 1).
  Cardinal NbCheckBox() const;
  String NomCheckBox(Cardinal N) const;

  // The parts of the frame.
  TOvbsSkinScrollBar* FScrollBar = nullptr;
  TControle* FPanelMessages = nullptr;
  QLabel* FLabelTitreMessage = nullptr;
  QLabel* FLabelMessage = nullptr;
  QLabel* FLabelTitreQuestion = nullptr;
  QLabel* FLabelMessageQuestion = nullptr;
  TControle* FPanelCheckBox = nullptr;
  TOvSkinCheckBox* FCheckBoxBas = nullptr;

 private:
  void ChangerTexte(String& AChamp, StringView AValeur);
  void ChangerDimension(Integer& AChamp, Integer AValeur);
  void DisposerLargeur();
  void AfficherTextes();
  void EmpilerOptions();
  void DisposerVerticalement();
  void FScrollBarChange(TObject*);
  Integer LargeurTextes() const;

  String FTitreMessage, FTexteMessage, FTitreQuestion, FTexteQuestion, FTexteCheckBoxBas;
  Integer FLargeur = 418;
  Integer FHauteurMin = 118;
  Integer FHauteurMax = 418;
  std::vector<std::pair<String, TControle*>> FControles;  // owned by the frame
  Integer FBasculesBarre = 0;
};

}  // namespace ql
