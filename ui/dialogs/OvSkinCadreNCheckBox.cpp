#include "ui/dialogs/OvSkinCadreNCheckBox.h"

#include <QLabel>

#include <algorithm>

#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/dialogs/OvCheckBox.h"
#include "ui/dialogs/OvSkinCheckBox.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace OvSkinCadreNCheckBoxDetail {
QLabel* CreerLibelle(QWidget* AParent, const char* ANom, bool AGras) {
  auto* l = new QLabel(AParent);
  l->setObjectName(ANom);
  // Message texts are shown as they are, never as markup.
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  f.setBold(AGras);
  l->setFont(f);
  l->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
  l->hide();
  return l;
}
Integer HauteurLibelle(QLabel* ALibelle, Integer ALargeur) {
  return ALibelle->text().isEmpty() ? 0 : Integer(ALibelle->heightForWidth(ALargeur));
}
}  // namespace OvSkinCadreNCheckBoxDetail

TFrameNCheckBox::TFrameNCheckBox(TComposant* AOwner) : TOvFrame(AOwner) {
  using namespace OvSkinCadreNCheckBoxDetail;
  FScrollBar = Construire<TOvbsSkinScrollBar>(this);
  FScrollBar->SetName(u"FScrollBar");
  FScrollBar->SetKind(TScrollBarKind::sbVertical);
  FScrollBar->SetParent(this);
  FScrollBar->SetVisible(false);
  FScrollBar->OnChange = [this](TObject* s) { FScrollBarChange(s); };
  FPanelMessages = Construire<TControle>(this);
  FPanelMessages->SetName(u"FPanelMessages");
  FPanelMessages->SetParent(this);
  TFont police;
  police.Name = u"Arial";
  police.Size = 9;
  police.Color = clBlack;
  FPanelMessages->SetFont(police);
  QWidget* panneau = FPanelMessages->Widget();
  FLabelTitreMessage = CreerLibelle(panneau, "FLabelTitreMessage", true);
  FLabelMessage = CreerLibelle(panneau, "FLabelMessage", false);
  FLabelTitreQuestion = CreerLibelle(panneau, "FLabelTitreQuestion", true);
  FLabelMessageQuestion = CreerLibelle(panneau, "FLabelMessageQuestion", false);
  FPanelCheckBox = Construire<TControle>(this);
  FPanelCheckBox->SetName(u"FPanelCheckBox");
  FPanelCheckBox->SetParent(FPanelMessages);
  FPanelCheckBox->SetFont(police);
  FPanelCheckBox->SetVisible(false);
  FCheckBoxBas = Construire<TOvSkinCheckBox>(this);
  FCheckBoxBas->SetName(u"FCheckBoxBas");
  FCheckBoxBas->SetParent(FPanelMessages);
  FCheckBoxBas->SetVisible(false);
  FPanelMessages->SetBounds(0, 0, FLargeur, FHauteurMin);
  for (QLabel* l : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion})
    l->move(15, l->y());
  FCheckBoxBas->SetBounds(7, 0, FCheckBoxBas->Width(), FCheckBoxBas->Height());
  FPanelCheckBox->SetBounds(30, 0, FPanelCheckBox->Width(), 0);
  DisposerLargeur();
  AfficherTextes();
  EmpilerOptions();
  DisposerVerticalement();
}

TFrameNCheckBox::~TFrameNCheckBox() {
  for (auto& [nom, c] : FControles) TObject::Free(c);
  FControles.clear();
}

Integer TFrameNCheckBox::LargeurTextes() const {
  return FLargeur - 30 - (FScrollBar->Visible() ? TOvbsSkinScrollBar::Epaisseur() + 2 : 0);
}

void TFrameNCheckBox::ChangerTexte(String& AChamp, StringView AValeur) {
  if (AChamp == AValeur) return;
  AChamp = String(AValeur);
  AfficherTextes();
  DisposerVerticalement();
}

void TFrameNCheckBox::SetTexteCheckBoxBas(StringView AValeur) {
  if (FTexteCheckBoxBas == AValeur) return;
  TFont f = FCheckBoxBas->Font();
  f.Size = 9;
  FCheckBoxBas->SetFont(f);
  ChangerTexte(FTexteCheckBoxBas, AValeur);
}

bool TFrameNCheckBox::CheckBoxBasChecked() const { return FCheckBoxBas->Checked(); }
void TFrameNCheckBox::SetCheckBoxBasChecked(bool AValeur) { FCheckBoxBas->SetChecked(AValeur); }

void TFrameNCheckBox::ChangerDimension(Integer& AChamp, Integer AValeur) {
  if (AChamp == AValeur) return;
  AChamp = AValeur;
  DisposerLargeur();
  AfficherTextes();
  DisposerVerticalement();
}

void TFrameNCheckBox::DisposerLargeur() {
  const Integer barre = FScrollBar->Visible() ? TOvbsSkinScrollBar::Epaisseur() + 2 : 0;
  const Integer w = LargeurTextes();
  const TRect r = BoundsRect();
  SetBounds(r.Left, r.Top, FLargeur, std::clamp(r.Height(), FHauteurMin, std::max(FHauteurMin, FHauteurMax)));
  const TRect p = FPanelMessages->BoundsRect();
  FPanelMessages->SetBounds(p.Left, p.Top, FLargeur - barre, p.Height());
  for (QLabel* l : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion})
    l->setGeometry(15, l->y(), std::max(w, 0), OvSkinCadreNCheckBoxDetail::HauteurLibelle(l, std::max(w, 0)));
  const TRect b = FCheckBoxBas->BoundsRect();
  FCheckBoxBas->SetBounds(7, b.Top, w, b.Height());
  const TRect o = FPanelCheckBox->BoundsRect();
  FPanelCheckBox->SetBounds(30, o.Top, std::max(w - 15, 0), o.Height());
  for (auto& [nom, c] : FControles)
    if (auto* cbrb = dynamic_cast<TOvCustomCBRB*>(c)) {
      const String caption = cbrb->Caption;
      cbrb->SetCaption(u"");
      cbrb->SetAutoSize(false);
      const TRect cr = cbrb->BoundsRect();
      cbrb->SetBounds(cr.Left, cr.Top, std::max(FPanelCheckBox->Width() - cr.Left, 0), cr.Height());
      cbrb->SetAutoSize(true);
      cbrb->SetCaption(caption);
    }
  EmpilerOptions();
}

void TFrameNCheckBox::AfficherTextes() {
  const Integer w = std::max(LargeurTextes(), 0);
  const std::pair<QLabel*, const String*> libelles[] = {{FLabelTitreMessage, &FTitreMessage},
                                                       {FLabelMessage, &FTexteMessage},
                                                       {FLabelTitreQuestion, &FTitreQuestion},
                                                       {FLabelMessageQuestion, &FTexteQuestion}};
  for (const auto& [l, texte] : libelles) {
    l->setText(PontQt::VersQString(*texte));
    l->setVisible(!texte->empty());
    l->resize(w, OvSkinCadreNCheckBoxDetail::HauteurLibelle(l, w));
  }
  FCheckBoxBas->SetCaption(FTexteCheckBoxBas);
  FCheckBoxBas->SetVisible(!FTexteCheckBoxBas.empty());
}

void TFrameNCheckBox::EmpilerOptions() {
  Integer y = 0;
  for (auto& [nom, c] : FControles) {
    const TRect r = c->BoundsRect();
    c->SetBounds(r.Left, y, r.Width(), r.Height());
    y += r.Height() + 4;
  }
  const TRect o = FPanelCheckBox->BoundsRect();
  FPanelCheckBox->SetBounds(o.Left, o.Top, o.Width(), FControles.empty() ? 0 : y - 2);
}

void TFrameNCheckBox::DisposerVerticalement() {
  Integer y = 0;
  const TRect p = FPanelMessages->BoundsRect();
  FPanelMessages->SetBounds(p.Left, 0, p.Width(), p.Height());
  for (QLabel* l : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion})
    if (!l->isHidden()) {
      l->move(l->x(), y);
      y += l->height() + 15;
    }
  if (FPanelCheckBox->Visible()) {
    if (y != 0) y -= 7;
    const TRect o = FPanelCheckBox->BoundsRect();
    FPanelCheckBox->SetBounds(o.Left, y, o.Width(), o.Height());
    y += o.Height() + (o.Height() != 0 ? 5 : 0);
  }
  if (FCheckBoxBas->Visible()) {
    const TRect b = FCheckBoxBas->BoundsRect();
    const Integer haut = std::max(y, FHauteurMin - b.Height() - 4);
    FCheckBoxBas->SetBounds(b.Left, haut, b.Width(), b.Height());
    y = haut + b.Height();
  }
  const bool barre = FScrollBar->Visible();
  if ((y <= FHauteurMax && barre) || (y > FHauteurMax && !barre)) {
    // The bar's breadth rewraps the texts, which may call for the other state again: after two
    // switches in one layout the bar stays shown, so the layout always ends.
    if (FBasculesBarre < 2 || !barre) {
      ++FBasculesBarre;
      FScrollBar->SetVisible(!barre);
      DisposerLargeur();
      AfficherTextes();
      DisposerVerticalement();
      --FBasculesBarre;
      return;
    }
  }
  const TRect pm = FPanelMessages->BoundsRect();
  FPanelMessages->SetBounds(pm.Left, pm.Top, pm.Width(), y);
  const TRect r = BoundsRect();
  SetBounds(r.Left, r.Top, FLargeur, std::clamp(y, FHauteurMin, std::max(FHauteurMin, FHauteurMax)));
  if (FScrollBar->Visible()) {
    FScrollBar->SetBounds(FLargeur - 18, 0, TOvbsSkinScrollBar::Epaisseur(), FHauteurMax);
    FScrollBar->SetMin(0);
    FScrollBar->SetMax(y - FHauteurMax);
    FScrollBar->SetPosition(0);
  }
}

void TFrameNCheckBox::FScrollBarChange(TObject*) {
  const TRect p = FPanelMessages->BoundsRect();
  FPanelMessages->SetBounds(p.Left, -FScrollBar->Position(), p.Width(), p.Height());
}

void TFrameNCheckBox::AjouterControle(TControle* AControle, StringView ATexte, Integer ANiveau,
                                      StringView ANom, Integer APosition, bool AChecked, TNotify AOnClick) {
  if (AControle->Owner() != this) AControle->ChangerProprietaire(this);
  AControle->SetParent(FPanelCheckBox);
  const TRect r = AControle->BoundsRect();
  AControle->SetBounds(8 * ANiveau, r.Top, r.Width(), r.Height());
  if (auto* cbrb = dynamic_cast<TOvCustomCBRB*>(AControle)) {
    cbrb->SetParentFont(true);
    cbrb->SetChecked(AChecked);
    if (AOnClick) cbrb->OnClick = std::move(AOnClick);
    const bool automatique = cbrb->AutoSize();
    cbrb->SetAutoSize(false);
    const TRect cr = cbrb->BoundsRect();
    cbrb->SetBounds(cr.Left, cr.Top, std::max(FPanelCheckBox->Width() - cr.Left, 0), cr.Height());
    cbrb->SetAutoSize(automatique);
    cbrb->SetCaption(ATexte);
  } else if (auto* bouton = dynamic_cast<TOvbsSkinButton*>(AControle)) {
    bouton->SetCaption(ATexte);
    if (AOnClick) bouton->OnClick = std::move(AOnClick);
  }
  const String nom = ANom.empty() ? String(ATexte) : String(ANom);
  AControle->SetName(nom);
  const auto place = APosition < 0 || std::size_t(APosition) >= FControles.size()
                         ? FControles.end()
                         : FControles.begin() + APosition;
  FControles.insert(place, {nom, AControle});
  EmpilerOptions();
  FPanelCheckBox->SetVisible(!FControles.empty());
  DisposerVerticalement();
}

bool TFrameNCheckBox::SupprimerControle(StringView ANom) {
  const auto it = std::find_if(FControles.begin(), FControles.end(),
                               [&](const auto& e) { return AnsiSameText(e.first, ANom); });
  if (it == FControles.end()) return false;
  TObject::Free(it->second);
  FControles.erase(it);
  FPanelCheckBox->SetVisible(!FControles.empty());
  return true;
}

TControle* TFrameNCheckBox::ControleParNom(StringView ANom) const {
  for (const auto& [nom, c] : FControles)
    if (AnsiSameText(nom, ANom)) return c;
  return nullptr;
}

Cardinal TFrameNCheckBox::NbCheckBox() const {
  Cardinal n = 0;
  for (const auto& [nom, c] : FControles) n += c->Visible() ? 1 : 0;
  return n;
}

String TFrameNCheckBox::NomCheckBox(Cardinal N) const {
  Cardinal n = 0;
  for (const auto& [nom, c] : FControles)
    if (c->Visible() && ++n == N) return nom;
  return {};
}

}  // namespace ql
