// The message boxes that hold the message frame with check boxes, and the manager through which
// callers reach the frame (texts, sizes, added check boxes, radio buttons and buttons); every
// change refits the box to the frame.
#pragma once

#include <functional>

#include "platform/rtl/Interface.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/dialogs/OvMrFiche.h"
#include "ui/dialogs/OvSkinBoiteDeDialogue.h"

namespace ql {

class TFrameNCheckBox;

using TNotifyControle = std::function<void(TObject*)>;

struct INCheckBoxable : virtual IInterface {
  QL_INTERFACE(INCheckBoxable, "{AD9A1CDA-A97F-4F4F-8E42-B47B917A2C1F}")
  virtual String GetTexteMessage() = 0;
  virtual String GetTexteQuestion() = 0;
  virtual String GetTexteCheckBoxBas() = 0;
  virtual String GetTitreMessage() = 0;
  virtual String GetTitreQuestion() = 0;
  virtual void SetTexteMessage(StringView AValeur) = 0;
  virtual void SetTexteQuestion(StringView AValeur) = 0;
  virtual void SetTexteCheckBoxBas(StringView AValeur) = 0;
  virtual void SetTitreMessage(StringView AValeur) = 0;
  virtual void SetTitreQuestion(StringView AValeur) = 0;
  virtual bool GetCheckBoxBasChecked() = 0;
  virtual void SetCheckBoxBasChecked(bool AValeur) = 0;
  virtual bool GetCheckedParNom(StringView ANom) = 0;
  virtual bool GetEnabledParNom(StringView ANom) = 0;
  virtual Integer GetGroupeIndexParNom(StringView ANom) = 0;
  virtual TNotifyControle GetOnClickParNom(StringView ANom) = 0;
  virtual void SetCheckedParNom(StringView ANom, bool AValeur) = 0;
  virtual void SetEnabledParNom(StringView ANom, bool AValeur) = 0;
  virtual void SetGroupeIndexParNom(StringView ANom, Integer AValeur) = 0;
  virtual void SetOnClickParNom(StringView ANom, TNotifyControle AEvenement) = 0;
  virtual Cardinal GetNbCheckBox() = 0;
  virtual String GetNomCheckBox(Cardinal N) = 0;
  virtual void SetHauteurMin(Integer AValeur) = 0;
  virtual Integer GetHauteurMin() = 0;
  virtual void SetHauteurMax(Integer AValeur) = 0;
  virtual Integer GetHauteurMax() = 0;
  virtual void SetLargeur(Integer AValeur) = 0;
  virtual Integer GetLargeur() = 0;
  virtual void AjouterUneCheckBox(StringView ATexte, Integer ANiveau, StringView ANom, Integer APosition,
                                  bool AChecked, TNotifyControle AOnClick) = 0;
  virtual void AjouterUnRadioButton(StringView ATexte, Integer ANiveau, StringView ANom, Integer APosition,
                                    bool AChecked, TNotifyControle AOnClick) = 0;
  virtual void AjouterUnBouton(StringView ATitre, StringView ANom, Integer APosition,
                               TNotifyControle AOnClick) = 0;
  virtual void SupprimerUneCkeckBox(StringView ANom) = 0;
  virtual void SupprimerUnRadioButton(StringView ANom) = 0;
};

// The manager: every operation checks that the dialog holds a message frame (otherwise it does
// nothing and readers answer 0, false or empty), then forwards and refits the dialog.
class TOvCustomNCheckBox : public TObject {
  QL_CLASS(TOvCustomNCheckBox, TObject)

 public:
  explicit TOvCustomNCheckBox(TOvCustomBoiteDeDialogue* AParent) : FParent(AParent) {}
  ~TOvCustomNCheckBox() override { FParent = nullptr; }

  String GetTexteMessage();
  String GetTexteQuestion();
  String GetTexteCheckBoxBas();
  String GetTitreMessage();
  String GetTitreQuestion();
  void SetTexteMessage(StringView AValeur);
  void SetTexteQuestion(StringView AValeur);
  void SetTexteCheckBoxBas(StringView AValeur);
  void SetTitreMessage(StringView AValeur);
  void SetTitreQuestion(StringView AValeur);
  bool GetCheckBoxBasChecked();
  void SetCheckBoxBasChecked(bool AValeur);
  bool GetCheckedParNom(StringView ANom);
  bool GetEnabledParNom(StringView ANom);
  Integer GetGroupeIndexParNom(StringView ANom);
  TNotifyControle GetOnClickParNom(StringView ANom);
  void SetCheckedParNom(StringView ANom, bool AValeur);
  void SetEnabledParNom(StringView ANom, bool AValeur);
  void SetGroupeIndexParNom(StringView ANom, Integer AValeur);
  void SetOnClickParNom(StringView ANom, TNotifyControle AEvenement);
  Cardinal GetNbCheckBox();
  String GetNomCheckBox(Cardinal N);
  void SetHauteurMin(Integer AValeur);
  Integer GetHauteurMin();
  void SetHauteurMax(Integer AValeur);
  Integer GetHauteurMax();
  void SetLargeur(Integer AValeur);
  Integer GetLargeur();
  void AjouterUneCheckBox(StringView ATexte, Integer ANiveau, StringView ANom, Integer APosition,
                          bool AChecked, TNotifyControle AOnClick);
  void AjouterUnRadioButton(StringView ATexte, Integer ANiveau, StringView ANom, Integer APosition,
                            bool AChecked, TNotifyControle AOnClick);
  void AjouterUnBouton(StringView ATitre, StringView ANom, Integer APosition, TNotifyControle AOnClick);
  void SupprimerUneCkeckBox(StringView ANom);
  void SupprimerUnRadioButton(StringView ANom);

 private:
  TFrameNCheckBox* Cadre() const;
  void Ajuster();
  TOvCustomBoiteDeDialogue* FParent;
};

// The check-box interface of a box, forwarded to its owned manager.
class TNCheckBoxableParGestionnaire : public INCheckBoxable {
 public:
  TOvCustomNCheckBox& Gestionnaire() { return *FGestionnaire; }
  String GetTexteMessage() override { return FGestionnaire->GetTexteMessage(); }
  String GetTexteQuestion() override { return FGestionnaire->GetTexteQuestion(); }
  String GetTexteCheckBoxBas() override { return FGestionnaire->GetTexteCheckBoxBas(); }
  String GetTitreMessage() override { return FGestionnaire->GetTitreMessage(); }
  String GetTitreQuestion() override { return FGestionnaire->GetTitreQuestion(); }
  void SetTexteMessage(StringView v) override { FGestionnaire->SetTexteMessage(v); }
  void SetTexteQuestion(StringView v) override { FGestionnaire->SetTexteQuestion(v); }
  void SetTexteCheckBoxBas(StringView v) override { FGestionnaire->SetTexteCheckBoxBas(v); }
  void SetTitreMessage(StringView v) override { FGestionnaire->SetTitreMessage(v); }
  void SetTitreQuestion(StringView v) override { FGestionnaire->SetTitreQuestion(v); }
  bool GetCheckBoxBasChecked() override { return FGestionnaire->GetCheckBoxBasChecked(); }
  void SetCheckBoxBasChecked(bool v) override { FGestionnaire->SetCheckBoxBasChecked(v); }
  bool GetCheckedParNom(StringView n) override { return FGestionnaire->GetCheckedParNom(n); }
  bool GetEnabledParNom(StringView n) override { return FGestionnaire->GetEnabledParNom(n); }
  Integer GetGroupeIndexParNom(StringView n) override { return FGestionnaire->GetGroupeIndexParNom(n); }
  TNotifyControle GetOnClickParNom(StringView n) override { return FGestionnaire->GetOnClickParNom(n); }
  void SetCheckedParNom(StringView n, bool v) override { FGestionnaire->SetCheckedParNom(n, v); }
  void SetEnabledParNom(StringView n, bool v) override { FGestionnaire->SetEnabledParNom(n, v); }
  void SetGroupeIndexParNom(StringView n, Integer v) override { FGestionnaire->SetGroupeIndexParNom(n, v); }
  void SetOnClickParNom(StringView n, TNotifyControle e) override { FGestionnaire->SetOnClickParNom(n, std::move(e)); }
  Cardinal GetNbCheckBox() override { return FGestionnaire->GetNbCheckBox(); }
  String GetNomCheckBox(Cardinal N) override { return FGestionnaire->GetNomCheckBox(N); }
  void SetHauteurMin(Integer v) override { FGestionnaire->SetHauteurMin(v); }
  Integer GetHauteurMin() override { return FGestionnaire->GetHauteurMin(); }
  void SetHauteurMax(Integer v) override { FGestionnaire->SetHauteurMax(v); }
  Integer GetHauteurMax() override { return FGestionnaire->GetHauteurMax(); }
  void SetLargeur(Integer v) override { FGestionnaire->SetLargeur(v); }
  Integer GetLargeur() override { return FGestionnaire->GetLargeur(); }
  void AjouterUneCheckBox(StringView t, Integer niv, StringView n, Integer p, bool c, TNotifyControle e) override {
    FGestionnaire->AjouterUneCheckBox(t, niv, n, p, c, std::move(e));
  }
  void AjouterUnRadioButton(StringView t, Integer niv, StringView n, Integer p, bool c, TNotifyControle e) override {
    FGestionnaire->AjouterUnRadioButton(t, niv, n, p, c, std::move(e));
  }
  void AjouterUnBouton(StringView t, StringView n, Integer p, TNotifyControle e) override {
    FGestionnaire->AjouterUnBouton(t, n, p, std::move(e));
  }
  void SupprimerUneCkeckBox(StringView n) override { FGestionnaire->SupprimerUneCkeckBox(n); }
  void SupprimerUnRadioButton(StringView n) override { FGestionnaire->SupprimerUnRadioButton(n); }

 protected:
  explicit TNCheckBoxableParGestionnaire(TOvCustomBoiteDeDialogue* ABoite)
      : FGestionnaire(Construire<TOvCustomNCheckBox>(ABoite)) {}
  // Freed before the box itself goes.
  void LibererGestionnaire() { FGestionnaire = nullptr; }

 private:
  Possede<TOvCustomNCheckBox> FGestionnaire;
};

class TOvInformationNCheckBox : public TOvCustomInformation, public TNCheckBoxableParGestionnaire {
  QL_CLASS(TOvInformationNCheckBox, TOvCustomInformation)

 public:
  explicit TOvInformationNCheckBox(TComposant* AOwner);
  TOvInformationNCheckBox(TComposant* AOwner, TOvbsSkinData* ASkinData);
  ~TOvInformationNCheckBox() override { LibererGestionnaire(); }
};

class TOvConfirmationNCheckBox : public TOvcustomConfirmation, public TNCheckBoxableParGestionnaire {
  QL_CLASS(TOvConfirmationNCheckBox, TOvcustomConfirmation)

 public:
  // "&Oui" and "&Non".
  explicit TOvConfirmationNCheckBox(TComposant* AOwner);
  TOvConfirmationNCheckBox(TComposant* AOwner, TOvbsSkinData* ASkinData, TOvBDBoutons ABoutons);
  ~TOvConfirmationNCheckBox() override { LibererGestionnaire(); }
};

class TOvMrFicheNCheckBox : public TOvMrFiche, public TNCheckBoxableParGestionnaire {
  QL_CLASS(TOvMrFicheNCheckBox, TOvMrFiche)

 public:
  explicit TOvMrFicheNCheckBox(TComposant* AOwner);
  TOvMrFicheNCheckBox(TComposant* AOwner, TOvbsSkinData* ASkinData, StringView ACaption);
  ~TOvMrFicheNCheckBox() override { LibererGestionnaire(); }
};

class TOvSkinBoiteDeDialogueNCheckBox : public TOvCustomSkinBoiteDeDialogue, public TNCheckBoxableParGestionnaire {
  QL_CLASS(TOvSkinBoiteDeDialogueNCheckBox, TOvCustomSkinBoiteDeDialogue)

 public:
  // Without buttons, skin data or caption.
  explicit TOvSkinBoiteDeDialogueNCheckBox(TComposant* AOwner);
  TOvSkinBoiteDeDialogueNCheckBox(TComposant* AOwner, TOvbsSkinData* ASkinData, StringView ACaption,
                                  TOvBDBoutons ABoutons);
  ~TOvSkinBoiteDeDialogueNCheckBox() override { LibererGestionnaire(); }
};

}  // namespace ql
