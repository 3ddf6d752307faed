#include "ui/dialogs/OvMessagesNCheckBox.h"

#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/dialogs/OvRadioButton.h"
#include "ui/dialogs/OvSkinCadreNCheckBox.h"
#include "ui/dialogs/OvSkinCheckBox.h"
#include "ui/dialogs/OvSkinRadioButton.h"

namespace ql {

// --- the manager ---

TFrameNCheckBox* TOvCustomNCheckBox::Cadre() const {
  return FParent ? dynamic_cast<TFrameNCheckBox*>(FParent->Cadre()) : nullptr;
}

void TOvCustomNCheckBox::Ajuster() {
  if (FParent) FParent->AjusterAuCadre();
}

namespace OvMessagesNCheckBoxDetail {
TOvCustomCBRB* CaseParNom(TFrameNCheckBox* ACadre, StringView ANom) {
  return ACadre ? dynamic_cast<TOvCustomCBRB*>(ACadre->ControleParNom(ANom)) : nullptr;
}
}  // namespace OvMessagesNCheckBoxDetail

#define QL_LIRE_CADRE(Defaut, Expression) \
  TFrameNCheckBox* c = Cadre();           \
  return c ? (Expression) : (Defaut)
#define QL_ECRIRE_CADRE(Instruction) \
  if (TFrameNCheckBox* c = Cadre()) {  \
    Instruction;                       \
    Ajuster();                         \
  }

String TOvCustomNCheckBox::GetTexteMessage() { QL_LIRE_CADRE(String(), c->TexteMessage()); }
String TOvCustomNCheckBox::GetTexteQuestion() { QL_LIRE_CADRE(String(), c->TexteQuestion()); }
String TOvCustomNCheckBox::GetTexteCheckBoxBas() { QL_LIRE_CADRE(String(), c->TexteCheckBoxBas()); }
String TOvCustomNCheckBox::GetTitreMessage() { QL_LIRE_CADRE(String(), c->TitreMessage()); }
String TOvCustomNCheckBox::GetTitreQuestion() { QL_LIRE_CADRE(String(), c->TitreQuestion()); }
void TOvCustomNCheckBox::SetTexteMessage(StringView v) { QL_ECRIRE_CADRE(c->SetTexteMessage(v)) }
void TOvCustomNCheckBox::SetTexteQuestion(StringView v) { QL_ECRIRE_CADRE(c->SetTexteQuestion(v)) }
void TOvCustomNCheckBox::SetTexteCheckBoxBas(StringView v) { QL_ECRIRE_CADRE(c->SetTexteCheckBoxBas(v)) }
void TOvCustomNCheckBox::SetTitreMessage(StringView v) { QL_ECRIRE_CADRE(c->SetTitreMessage(v)) }
void TOvCustomNCheckBox::SetTitreQuestion(StringView v) { QL_ECRIRE_CADRE(c->SetTitreQuestion(v)) }
bool TOvCustomNCheckBox::GetCheckBoxBasChecked() { QL_LIRE_CADRE(false, c->CheckBoxBasChecked()); }
void TOvCustomNCheckBox::SetCheckBoxBasChecked(bool v) {
  // Ticking changes no size: no refit.
  if (TFrameNCheckBox* c = Cadre()) c->SetCheckBoxBasChecked(v);
}

bool TOvCustomNCheckBox::GetCheckedParNom(StringView ANom) {
  TOvCustomCBRB* c = OvMessagesNCheckBoxDetail::CaseParNom(Cadre(), ANom);
  return c && c->Checked();
}
bool TOvCustomNCheckBox::GetEnabledParNom(StringView ANom) {
  TFrameNCheckBox* cadre = Cadre();
  TControle* c = cadre ? cadre->ControleParNom(ANom) : nullptr;
  return c && c->Enabled();
}
Integer TOvCustomNCheckBox::GetGroupeIndexParNom(StringView ANom) {
  auto* r = dynamic_cast<TOvCustomRadioButton*>(OvMessagesNCheckBoxDetail::CaseParNom(Cadre(), ANom));
  return r ? r->GroupeIndex() : 0;
}
TNotifyControle TOvCustomNCheckBox::GetOnClickParNom(StringView ANom) {
  TOvCustomCBRB* c = OvMessagesNCheckBoxDetail::CaseParNom(Cadre(), ANom);
  return c ? c->OnClick : TNotifyControle();
}
void TOvCustomNCheckBox::SetCheckedParNom(StringView ANom, bool AValeur) {
  if (TOvCustomCBRB* c = OvMessagesNCheckBoxDetail::CaseParNom(Cadre(), ANom)) c->SetChecked(AValeur);
}
void TOvCustomNCheckBox::SetEnabledParNom(StringView ANom, bool AValeur) {
  TFrameNCheckBox* cadre = Cadre();
  if (TControle* c = cadre ? cadre->ControleParNom(ANom) : nullptr) c->SetEnabled(AValeur);
}
void TOvCustomNCheckBox::SetGroupeIndexParNom(StringView ANom, Integer AValeur) {
  if (auto* r = dynamic_cast<TOvCustomRadioButton*>(OvMessagesNCheckBoxDetail::CaseParNom(Cadre(), ANom)))
    r->SetGroupeIndex(AValeur);
}
void TOvCustomNCheckBox::SetOnClickParNom(StringView ANom, TNotifyControle AEvenement) {
  if (TOvCustomCBRB* c = OvMessagesNCheckBoxDetail::CaseParNom(Cadre(), ANom)) c->OnClick = std::move(AEvenement);
}
Cardinal TOvCustomNCheckBox::GetNbCheckBox() { QL_LIRE_CADRE(Cardinal(0), c->NbCheckBox()); }
String TOvCustomNCheckBox::GetNomCheckBox(Cardinal N) { QL_LIRE_CADRE(String(), c->NomCheckBox(N)); }
void TOvCustomNCheckBox::SetHauteurMin(Integer v) { QL_ECRIRE_CADRE(c->SetHauteurMin(v)) }
Integer TOvCustomNCheckBox::GetHauteurMin() { QL_LIRE_CADRE(0, c->HauteurMin()); }
void TOvCustomNCheckBox::SetHauteurMax(Integer v) { QL_ECRIRE_CADRE(c->SetHauteurMax(v)) }
Integer TOvCustomNCheckBox::GetHauteurMax() { QL_LIRE_CADRE(0, c->HauteurMax()); }
void TOvCustomNCheckBox::SetLargeur(Integer v) { QL_ECRIRE_CADRE(c->SetLargeur(v)) }
Integer TOvCustomNCheckBox::GetLargeur() { QL_LIRE_CADRE(0, c->Largeur()); }

#undef QL_LIRE_CADRE
#undef QL_ECRIRE_CADRE

void TOvCustomNCheckBox::AjouterUneCheckBox(StringView ATexte, Integer ANiveau, StringView ANom,
                                            Integer APosition, bool AChecked, TNotifyControle AOnClick) {
  TFrameNCheckBox* cadre = Cadre();
  if (!cadre) return;
  auto* c = Construire<TOvSkinCheckBox>(cadre);
  c->SetWordWrap(true);
  c->SetUseSkinFont(false);
  cadre->AjouterControle(c, ATexte, ANiveau, ANom, APosition, AChecked, std::move(AOnClick));
  Ajuster();
}

void TOvCustomNCheckBox::AjouterUnRadioButton(StringView ATexte, Integer ANiveau, StringView ANom,
                                              Integer APosition, bool AChecked, TNotifyControle AOnClick) {
  TFrameNCheckBox* cadre = Cadre();
  if (!cadre) return;
  auto* r = Construire<TOvSkinRadioButton>(cadre);
  r->SetWordWrap(true);
  r->SetUseSkinFont(false);
  cadre->AjouterControle(r, ATexte, ANiveau, ANom, APosition, AChecked, std::move(AOnClick));
  Ajuster();
}

void TOvCustomNCheckBox::AjouterUnBouton(StringView ATitre, StringView ANom, Integer APosition,
                                         TNotifyControle AOnClick) {
  TFrameNCheckBox* cadre = Cadre();
  if (!cadre) return;
  auto* b = Construire<TOvbsSkinButton>(cadre);
  b->SetGroupeAlignement(TLeftRight::taLeftJustify);
  cadre->AjouterControle(b, ATitre, 0, ANom, APosition, false, std::move(AOnClick));
  Ajuster();
}

void TOvCustomNCheckBox::SupprimerUneCkeckBox(StringView ANom) {
  TFrameNCheckBox* cadre = Cadre();
  if (!cadre) return;
  cadre->SupprimerControle(ANom);
  Ajuster();
}

void TOvCustomNCheckBox::SupprimerUnRadioButton(StringView ANom) { SupprimerUneCkeckBox(ANom); }

// --- the boxes ---

TOvInformationNCheckBox::TOvInformationNCheckBox(TComposant* AOwner) : TOvInformationNCheckBox(AOwner, nullptr) {}
TOvInformationNCheckBox::TOvInformationNCheckBox(TComposant* AOwner, TOvbsSkinData* ASkinData)
    : TOvCustomInformation(AOwner, ASkinData, ClasseDeCadre<TFrameNCheckBox>(),
                           OvMessages::CaptionInformationAvecAnnee()),
      TNCheckBoxableParGestionnaire(this) {
  FAvecFermerTitre = false;
}

TOvConfirmationNCheckBox::TOvConfirmationNCheckBox(TComposant* AOwner)
    : TOvConfirmationNCheckBox(AOwner, nullptr, TOvBDBoutons{OvBYes, OvBNo}) {}
TOvConfirmationNCheckBox::TOvConfirmationNCheckBox(TComposant* AOwner, TOvbsSkinData* ASkinData,
                                                   TOvBDBoutons ABoutons)
    : TOvcustomConfirmation(AOwner, ASkinData, ClasseDeCadre<TFrameNCheckBox>(), ABoutons,
                            OvMessages::CaptionConfirmationAvecAnnee()),
      TNCheckBoxableParGestionnaire(this) {}

TOvMrFicheNCheckBox::TOvMrFicheNCheckBox(TComposant* AOwner) : TOvMrFicheNCheckBox(AOwner, nullptr, u"") {}
TOvMrFicheNCheckBox::TOvMrFicheNCheckBox(TComposant* AOwner, TOvbsSkinData* ASkinData, StringView ACaption)
    : TOvMrFiche(AOwner, ASkinData, ClasseDeCadre<TFrameNCheckBox>(), ACaption), TNCheckBoxableParGestionnaire(this) {}

TOvSkinBoiteDeDialogueNCheckBox::TOvSkinBoiteDeDialogueNCheckBox(TComposant* AOwner)
    : TOvSkinBoiteDeDialogueNCheckBox(AOwner, nullptr, u"", TOvBDBoutons{}) {}
TOvSkinBoiteDeDialogueNCheckBox::TOvSkinBoiteDeDialogueNCheckBox(TComposant* AOwner, TOvbsSkinData* ASkinData,
                                                                 StringView ACaption, TOvBDBoutons ABoutons)
    : TOvCustomSkinBoiteDeDialogue(AOwner, ASkinData, ClasseDeCadre<TFrameNCheckBox>(), ACaption, ABoutons),
      TNCheckBoxableParGestionnaire(this) {}

}  // namespace ql
