#include "ui/dialogs/FrameSaisieDiverse.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/stores/EncodageSetOf.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "ui/controls/OvSkinPanel.h"
#include "ui/controls/OvbsSkinBoxCtrls.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/dialogs/OvSkinBoiteDeDialogue.h"
#include "ui/dialogs/OvSkinCheckBox.h"
#include "ui/vcl/BoucleQt.h"

namespace ql {

namespace FrameSaisieDiverse {

TRect PlacementControle(Integer ALargeurScrollBox) { return Bounds(10, 10, (ALargeurScrollBox - 10) * 80 / 100, 17); }

std::vector<TRect> PlacementCases(Integer ALargeurScrollBox, Integer ANombre) {
  std::vector<TRect> places;
  Integer haut = 10;
  for (Integer i = 0; i < ANombre; ++i) {
    places.push_back(Bounds(10, haut, PlacementControle(ALargeurScrollBox).Width(), 15));
    haut += 15 + 5;
  }
  return places;
}

TPoint PositionCentree(const TRect& AControle, Integer ALargeurBoite, Integer AHauteurBoite) {
  return {AControle.Left + (AControle.Width() - ALargeurBoite) / 2, AControle.Top + (AControle.Height() - AHauteurBoite) / 2};
}

TBarresNecessaires BarresNecessaires(Integer ALargeur, Integer AHauteur, const std::vector<TRect>& AEnfants) {
  TBarresNecessaires b;
  for (const TRect& r : AEnfants) {
    b.EtendueH = std::max(b.EtendueH, r.Right);
    b.EtendueV = std::max(b.EtendueV, r.Bottom);
  }
  b.Horizontale = b.EtendueH > ALargeur;
  b.Verticale = b.EtendueV > AHauteur;
  return b;
}

}  // namespace FrameSaisieDiverse

// Enter released in an edit.
struct TFrameDeSaisieDiverse::TFiltre : QObject {
  explicit TFiltre(TFrameDeSaisieDiverse& ACadre) : Cadre(ACadre) {}
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::KeyRelease) {
      const int touche = static_cast<QKeyEvent*>(AEvenement)->key();
      if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        Word cle = 13;
        Cadre.EditKeyDown(TControle::DeWidget(static_cast<QWidget*>(AObjet)), cle);
      }
    }
    return QObject::eventFilter(AObjet, AEvenement);
  }
  TFrameDeSaisieDiverse& Cadre;
};

TFrameDeSaisieDiverse::TFrameDeSaisieDiverse(TComposant* AOwner)
    : TOvSkinFrame(AOwner), FFiltre(std::make_unique<TFiltre>(*this)) {
  SetName(u"FrameDeSaisieDiverse");
  SetBounds(0, 0, FrameSaisieDiverse::LargeurConception, FrameSaisieDiverse::HauteurConception);
  TFont police;
  police.Name = u"Arial";
  police.SetHeight(-14);
  PanelScrollBox = Construire<TOvSkinPanel>(this);
  PanelScrollBox->SetName(u"PanelScrollBox");
  PanelScrollBox->BevelOuter = TBevelCut::bvNone;
  PanelScrollBox->SetParent(this);
  ScrollBoxSaisie = Construire<TOvbsSkinScrollBox>(this);
  ScrollBoxSaisie->SetName(u"ScrollBoxSaisie");
  ScrollBoxSaisie->SetFont(police);
  ScrollBoxSaisie->SetParent(PanelScrollBox);
  ComboSaisie = Construire<TOvbsSkinComboBox>(this);
  ComboSaisie->SetName(u"ComboSaisie");
  ComboSaisie->DropDownCount = 8;
  EditChaine = Construire<TOvbsSkinEdit>(this);
  EditChaine->SetName(u"EditChaine");
  EditNumerique = Construire<TOvbsSkinNumericEdit>(this);
  EditNumerique->SetName(u"EditNumerique");
  EditNumerique->Increment = 1;
  EditNumerique->UseUpDownKeys = false;
  EditNumerique->Decimal = 14;
  // The date edit: dd/MM/yyyy, weeks from Monday, no forbidden day.
  EditDate = Construire<TOvbsSkinDateEdit>(this);
  EditDate->SetName(u"EditDate");
  for (TControle* c : std::initializer_list<TControle*>{ComboSaisie, EditChaine, EditNumerique, EditDate}) {
    c->SetFont(police);
    c->SetParent(ScrollBoxSaisie);
    c->SetVisible(false);
  }
  EditChaine->Widget()->installEventFilter(FFiltre.get());
  EditNumerique->Widget()->installEventFilter(FFiltre.get());
  ScrollBarH = Construire<TOvbsSkinScrollBar>(this, false);
  ScrollBarH->SetName(u"ScrollBarH");
  ScrollBarV = Construire<TOvbsSkinScrollBar>(this, true);
  ScrollBarV->SetName(u"ScrollBarV");
  for (TOvbsSkinScrollBar* b : {ScrollBarH, ScrollBarV}) {
    b->SetParent(PanelScrollBox);
    b->SetVisible(false);
    b->OnChange = [this](TObject*) { Defiler(); };
  }
  OnShowingChanged = [this] { OvSkinFrameShowingChanged(); };
  Disposer();
}

TFrameDeSaisieDiverse::~TFrameDeSaisieDiverse() {
  *FVivant = false;
  if (EditChaine && EditChaine->Widget()) EditChaine->Widget()->removeEventFilter(FFiltre.get());
  if (EditNumerique && EditNumerique->Widget()) EditNumerique->Widget()->removeEventFilter(FFiltre.get());
}

void TFrameDeSaisieDiverse::Disposer() {
  // The panel fills the frame; the scroll box fills the panel less the bars shown.
  const Integer w = Width(), h = Height();
  PanelScrollBox->SetBounds(0, 0, w, h);
  const Integer barreV = ScrollBarV->Visible() ? 19 : 0, barreH = ScrollBarH->Visible() ? 19 : 0;
  ScrollBoxSaisie->SetBounds(0, 0, w - barreV, h - barreH);
  ScrollBarV->SetBounds(w - 19, 0, 19, h - barreH);
  ScrollBarH->SetBounds(0, h - 19, w - barreV, 19);
}

void TFrameDeSaisieDiverse::LibererCases() {
  for (TOvSkinCheckBox* c : FCases) TObject::Free(c);
  FCases.clear();
}

void TFrameDeSaisieDiverse::Initialiser(TypeSaisieDiverse AType, const void* AValeur, Integer ATailleSet,
                                        const TypeListeString& ANoms) {
  FType = AType;
  FNoms = ANoms;
  FTailleSet = ATailleSet;
  FControleAFocaliser = nullptr;
  for (TControle* c : ScrollBoxSaisie->Controls()) c->SetVisible(false);
  ScrollBarH->SetVisible(false);
  ScrollBarV->SetVisible(false);
  Disposer();
  const TRect place = FrameSaisieDiverse::PlacementControle(ScrollBoxSaisie->Width());
  const auto montrer = [&](TControle* c) {
    c->SetVisible(true);
    c->SetBounds(place.Left, place.Top, place.Width(), place.Height());
  };
  const bool avecNoms = FNoms.Count() > 0;
  switch (AType) {
    case TypeSaisieDiverse::sdInteger:
    case TypeSaisieDiverse::sdCardinal:
      if (avecNoms) {
        montrer(ComboSaisie);
        TOvbsSkinComboBox::ViderComboBox(ComboSaisie);
        for (Integer i = 0; i < FNoms.Count(); ++i) ComboSaisie->AjouterItem(FNoms.GetItem(i));
        const Int64 position = AType == TypeSaisieDiverse::sdInteger ? *static_cast<const Integer*>(AValeur)
                                                                     : *static_cast<const Cardinal*>(AValeur);
        ComboSaisie->SetItemIndexSansEvenement(position >= 0 && position < ComboSaisie->ItemCount()
                                                   ? static_cast<Integer>(position)
                                                   : -1);
        FControleAFocaliser = ComboSaisie;
      } else {
        EditNumerique->ValueType = TValueType::vtInteger;
        EditNumerique->SetValue(AType == TypeSaisieDiverse::sdInteger ? *static_cast<const Integer*>(AValeur)
                                                                      : *static_cast<const Cardinal*>(AValeur));
        montrer(EditNumerique);
        FControleAFocaliser = EditNumerique;
      }
      break;
    case TypeSaisieDiverse::sdInt64:
      montrer(EditChaine);
      EditChaine->SetText(IntToStr(*static_cast<const Int64*>(AValeur)));
      FControleAFocaliser = EditChaine;
      break;
    case TypeSaisieDiverse::sdExtended:
      EditNumerique->ValueType = TValueType::vtFloat;
      EditNumerique->SetValue(*static_cast<const Extended*>(AValeur));
      montrer(EditNumerique);
      FControleAFocaliser = EditNumerique;
      break;
    case TypeSaisieDiverse::sdString:
      montrer(EditChaine);
      EditChaine->SetText(*static_cast<const String*>(AValeur));
      FControleAFocaliser = EditChaine;
      break;
    case TypeSaisieDiverse::sdSet: {
      TEncodageSetOf::TypeSet ensemble{};
      const Integer taille = std::clamp<Integer>(ATailleSet, 0, FrameSaisieDiverse::TailleSetMax);
      std::memcpy(ensemble.data(), AValeur, static_cast<std::size_t>(taille));
      if (avecNoms) {
        LibererCases();
        const std::vector<TRect> places = FrameSaisieDiverse::PlacementCases(ScrollBoxSaisie->Width(), FNoms.Count());
        for (Integer i = 0; i < FNoms.Count(); ++i) {
          auto* c = Construire<TOvSkinCheckBox>(this);
          c->SetParent(ScrollBoxSaisie);
          c->SetCaption(FNoms.GetItem(i));
          const TRect& r = places[static_cast<std::size_t>(i)];
          c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
          // The element is the position of the name's first occurrence.
          const Integer element = FNoms.Chercher(FNoms.GetItem(i));
          c->SetCheckedSansEvenement(element < 256 && (ensemble[static_cast<std::size_t>(element / 8)] & (1 << (element % 8))) != 0);
          c->SetVisible(true);
          FCases.push_back(c);
        }
      } else {
        montrer(EditChaine);
        EditChaine->SetText(TEncodageSetOf::EncoderSetOfEnCHaine(ensemble));
        FControleAFocaliser = EditChaine;
      }
      break;
    }
    case TypeSaisieDiverse::sdDate:
      montrer(EditDate);
      EditDate->SetDateSansEvenement(*static_cast<const TDateTime*>(AValeur));
      break;
  }
  FPlaces.clear();
  for (TControle* c : ScrollBoxSaisie->Controls()) FPlaces.emplace_back(c, c->BoundsRect());
}

bool TFrameDeSaisieDiverse::LireValeur(void* AValeur) const {
  const bool avecNoms = FNoms.Count() > 0;
  // The numeric edit's value as typed (its own value follows the text when it loses the focus).
  const auto numerique = [this]() -> Extended {
    Extended v = EditNumerique->Value();
    Extended lu = 0;
    if (TryStrToFloat(EditNumerique->Text(), lu)) v = lu;
    return v;
  };
  switch (FType) {
    case TypeSaisieDiverse::sdInteger:
    case TypeSaisieDiverse::sdCardinal: {
      Int64 valeur = 0;
      if (avecNoms) {
        if (ComboSaisie->ItemIndex() < 0) return false;
        valeur = ComboSaisie->ItemIndex();
      } else {
        const Extended v = std::trunc(numerique());
        if (!std::isfinite(static_cast<double>(v)) || v < -9.2e18L || v > 9.2e18L) return false;
        valeur = static_cast<Int64>(v);
      }
      if (FType == TypeSaisieDiverse::sdInteger)
        *static_cast<Integer*>(AValeur) = static_cast<Integer>(valeur);
      else
        *static_cast<Cardinal*>(AValeur) = static_cast<Cardinal>(valeur);
      return true;
    }
    case TypeSaisieDiverse::sdInt64: {
      Int64 v = 0;
      if (!TryStrToInt64(EditChaine->Text(), v)) return false;
      *static_cast<Int64*>(AValeur) = v;
      return true;
    }
    case TypeSaisieDiverse::sdExtended:
      *static_cast<Extended*>(AValeur) = numerique();
      return true;
    case TypeSaisieDiverse::sdString:
      *static_cast<String*>(AValeur) = EditChaine->Text();
      return true;
    case TypeSaisieDiverse::sdSet: {
      TEncodageSetOf::TypeSet ensemble{};
      if (avecNoms) {
        for (std::size_t i = 0; i < FCases.size() && i < 256; ++i)
          if (FCases[i]->Checked()) ensemble[i / 8] = static_cast<Byte>(ensemble[i / 8] | (1 << (i % 8)));
      } else if (!TEncodageSetOf::DecoderChaineEnSetOf(EditChaine->Text(), ensemble) || FTailleSet < 1) {
        return false;
      }
      const Integer taille = std::clamp<Integer>(FTailleSet, 0, FrameSaisieDiverse::TailleSetMax);
      std::memcpy(AValeur, ensemble.data(), static_cast<std::size_t>(taille));
      return true;
    }
    case TypeSaisieDiverse::sdDate:
      // The edit refuses what is no date: it holds a date, or 0 while none is finished.
      *static_cast<TDateTime*>(AValeur) = EditDate->Date();
      return true;
  }
  return false;
}

void TFrameDeSaisieDiverse::EditKeyDown(TObject* ASender, Word& AKey) {
  if (AKey != 13 || (ASender != EditChaine && ASender != EditNumerique)) return;
  if (TOvCustomBoiteDeDialogue* boite = TOvCustomBoiteDeDialogue::BoiteDeDialogueDe(this)) boite->FocaliserBouton(OvBOK);
}

void TFrameDeSaisieDiverse::OvSkinFrameShowingChanged() {
  if (FControleAFocaliser && FControleAFocaliser->EstControleFenetre() && FControleAFocaliser->Visible())
    FControleAFocaliser->Widget()->setFocus();
  // The bars once the loop turns (the frame's size is then settled).
  BoucleQt::AppelDiffere([this, vivant = FVivant] {
    if (*vivant) AjusterBarres();
  });
}

void TFrameDeSaisieDiverse::AjusterBarres() {
  ScrollBarH->SetVisible(false);
  ScrollBarV->SetVisible(false);
  Disposer();
  std::vector<TRect> enfants;
  for (const auto& [c, r] : FPlaces)
    if (c->Visible()) enfants.push_back(r);
  FrameSaisieDiverse::TBarresNecessaires b =
      FrameSaisieDiverse::BarresNecessaires(ScrollBoxSaisie->Width(), ScrollBoxSaisie->Height(), enfants);
  // A bar shown narrows the box: the other may then be needed too.
  ScrollBarV->SetVisible(b.Verticale);
  ScrollBarH->SetVisible(b.Horizontale);
  Disposer();
  b = FrameSaisieDiverse::BarresNecessaires(ScrollBoxSaisie->Width(), ScrollBoxSaisie->Height(), enfants);
  ScrollBarV->SetVisible(b.Verticale);
  ScrollBarH->SetVisible(b.Horizontale);
  Disposer();
  if (b.Verticale)
    ScrollBarV->SetRange(0, b.EtendueV, ScrollBoxSaisie->Height(), 0);
  if (b.Horizontale)
    ScrollBarH->SetRange(0, b.EtendueH, ScrollBoxSaisie->Width(), 0);
  Defiler();
}

void TFrameDeSaisieDiverse::Defiler() {
  const Integer dx = ScrollBarH->Visible() ? ScrollBarH->Position() : 0;
  const Integer dy = ScrollBarV->Visible() ? ScrollBarV->Position() : 0;
  for (const auto& [c, r] : FPlaces) c->SetBounds(r.Left - dx, r.Top - dy, r.Width(), r.Height());
}

// ---------------------------------------------------------------------------------------------

bool SaisirValeurDiverse(TOvbsSkinData* ASkinData, void* AValeur, const String& ACaption, Integer ATailleSet,
                         const TypeListeString& ANoms, TypeSaisieDiverse AType, TControle* AControleCentrage) {
  Possede<TOvSkinBoiteDeDialogue> boite(Construire<TOvSkinBoiteDeDialogue>(
      nullptr, ASkinData, ClasseDeCadre<TFrameDeSaisieDiverse>(), ACaption, TOvBDBoutons{OvBCancel, OvBOK}));
  auto* cadre = dynamic_cast<TFrameDeSaisieDiverse*>(boite->Cadre());
  if (!cadre) return false;
  cadre->Initialiser(AType, AValeur, ATailleSet, ANoms);
  boite->AjusterAuCadre();
  if (AControleCentrage) {
    const TRect r = AControleCentrage->BoundsRect();
    const TPoint p = FrameSaisieDiverse::PositionCentree(r, boite->Width(), boite->Height());
    boite->SetBounds(p.X, p.Y, boite->Width(), boite->Height());
    boite->CentrerSurFenetre = false;  // centred over its control, not its window
  }
  boite->Afficher();
  if (TOvCustomBoiteDeDialogue::ModalResultBouton(boite->BoutonPresse()) != 1) return false;
  return cadre->LireValeur(AValeur);
}

namespace FrameSaisieDiverse {
namespace {
// The entry of a property value of one kind: the value read from the tree's value, the new value
// built from the entry.
template <typename T>
bool SaisirPropriete(TOvbsSkinData* ASkinData, TProprietes::TypeValeurProp& AValeur, T AValeurInitiale,
                     TypeSaisieDiverse AType, const String& ACaption, const TypeListeString& ANoms,
                     TControle* AControleCentrage, TProprietes::TypeValeurProp (*AFaire)(T)) {
  if (!SaisirValeurDiverse(ASkinData, &AValeurInitiale, ACaption, -1, ANoms, AType, AControleCentrage)) return false;
  AValeur = AFaire(AValeurInitiale);
  return true;
}
}  // namespace
}  // namespace FrameSaisieDiverse

bool SaisirValeurPropriete(TOvbsSkinData* ASkinData, TProprietes::TypeValeurProp& AValeur, const String& ACaption,
                           const TypeListeString& ANoms, TControle* AControleCentrage) {
  using T = TProprietes::TypeTypeProp;
  using V = TProprietes::TypeValeurProp;
  using FrameSaisieDiverse::SaisirPropriete;
  const auto chaine = [](String s) { return V::DepuisChaine(s); };
  switch (AValeur.TypeProp) {
    case T::tvInteger:
      return SaisirPropriete<Integer>(ASkinData, AValeur, AValeur.EnInteger(), TypeSaisieDiverse::sdInteger, ACaption,
                                      ANoms, AControleCentrage, &V::DepuisInteger);
    case T::tvCardinal:
      return SaisirPropriete<Cardinal>(ASkinData, AValeur, AValeur.EnCardinal(), TypeSaisieDiverse::sdCardinal,
                                       ACaption, ANoms, AControleCentrage, &V::DepuisCardinal);
    case T::tvInt64:
      return SaisirPropriete<Int64>(ASkinData, AValeur, AValeur.EnInt64(), TypeSaisieDiverse::sdInt64, ACaption, ANoms,
                                    AControleCentrage, &V::DepuisInt64);
    case T::tvExtended:
      return SaisirPropriete<Extended>(ASkinData, AValeur, AValeur.VExtended, TypeSaisieDiverse::sdExtended, ACaption,
                                       ANoms, AControleCentrage, &V::DepuisExtended);
    case T::tvString:
      return SaisirPropriete<String>(ASkinData, AValeur, AValeur.EnChaine(), TypeSaisieDiverse::sdString, ACaption,
                                     ANoms, AControleCentrage, +chaine);
    case T::tvTDateTime:
      return SaisirPropriete<TDateTime>(ASkinData, AValeur, AValeur.VTDateTime, TypeSaisieDiverse::sdDate, ACaption,
                                        ANoms, AControleCentrage, &V::DepuisTDateTime);
    case T::tvSet: {
      // The 32 set bytes are written back into the value itself.
      TProprietes::TypeByteSet v = AValeur.VSet;
      if (!SaisirValeurDiverse(ASkinData, v.data(), ACaption, 32, ANoms, TypeSaisieDiverse::sdSet, AControleCentrage))
        return false;
      AValeur.VSet = v;
      return true;
    }
    case T::tvBoolean:
    case T::tvProprietes:
    case T::tvBlob:
      return false;
  }
  return false;
}

}  // namespace ql
