#include "ui/graphics/OvPopupMenu.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/graphics/MenuUtilitaires.h"
#include "ui/graphics/OvUtilitairesAffichage.h"
#include "ui/graphics/RegionArrondie.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace OvPopupMenu {
const TBitmap& CocheMenu() {
  static const Possede<TBitmap> coche = [] {
    Possede<TBitmap> p(Construire<TBitmap>());
    TBitmap& b = *p;
    b.SetSize(13, 13);
    TCanvas& c = *b.Canvas();
    c.Brush.Color = clWhite;
    c.FillRect(Rect(0, 0, 13, 13));
    // The platform has no check-mark bitmap to lend: the circle stands in for it.
    c.Brush.Color = clBlack;
    c.Pen.Color = clBlack;
    c.Ellipse(Rect(2, 2, 11, 11));
    b.Transparent = true;
    b.TransparentColor = clWhite;
    return p;
  }();
  return *coche;
}
}  // namespace OvPopupMenu

TStyleMenuDessine::TStyleMenuDessine() {
  FontMenuTitre.Name = u"Arial";
  FontMenuTitre.Size = 8;
  FontMenuTitre.Style.Include(TFontStyle::fsBold);
}

TOvPopupMenu::TOvPopupMenu(TComposant* AOwner) : TPopupMenu(AOwner) {}

TOvPopupMenu::~TOvPopupMenu() = default;

bool TStyleMenuDessine::EstTitre(const TMenuItem* AItem) {
  // An item with an action runs it: it is no title.
  return AItem && !AItem->OnClick && !AItem->Action() && !AItem->EstSeparateur() && AItem->Count() == 0;
}

TMenuItem* TOvPopupMenu::AjouterItem(TMenuItem* AItem) {
  Items()->Add(AItem);
  TMenuUtilitaires::Menu_SetItemEvent(
      AItem, [this](TMenuItem* i, TCanvas& c, const TRect& r, bool s) { DessinerItem(i, c, r, s); },
      [this](TMenuItem* i, TCanvas& c, Integer& w, Integer& h) { MesurerItem(i, c, w, h); });
  return AItem;
}

void TOvPopupMenu::Loaded() {
  for (Integer i = 0; i < Items()->Count(); ++i)
    TMenuUtilitaires::Menu_SetItemEvent(
        Items()->Items(i), [this](TMenuItem* it, TCanvas& c, const TRect& r, bool s) { DessinerItem(it, c, r, s); },
        [this](TMenuItem* it, TCanvas& c, Integer& w, Integer& h) { MesurerItem(it, c, w, h); });
}

void TOvPopupMenu::MesurerItem(TMenuItem* AItem, TCanvas& ACanvas, Integer& AWidth, Integer& AHeight) {
  MesurerItemMenu(AItem, ACanvas, AWidth, AHeight, 20);
}

void TOvPopupMenu::DessinerItem(TMenuItem* AItem, TCanvas& ACanvas, const TRect& ARect, bool ASelected) {
  DessinerItemMenu(AItem, ACanvas, ARect, ASelected, Images, false, Menus::LectureDroiteAGauche(BiDiMode));
}

void TStyleMenuDessine::MesurerItemMenu(TMenuItem* AItem, TCanvas& ACanvas, Integer& AWidth, Integer& AHeight,
                                        Integer AMarge) const {
  AHeight = AItem->EstSeparateur() ? SeparatorHeight : MenuItemHeight;
  if (AItem->MenuIndex() == 0) AHeight += 4;
  // Measured in the font the item is drawn in, the short-cut too.
  AWidth = LargeurTexteItem(AItem, ACanvas, false);
  if (!AItem->ShortCutText.empty()) {
    const TFont avant = ACanvas.Font;
    PoliceItem(AItem, false, ACanvas.Font);
    AWidth += ACanvas.TextWidth(AItem->ShortCutText);
    ACanvas.Font = avant;
  }
  AWidth += BarWidth + AMarge;
  for (Integer i = 0; i < AItem->Count(); ++i)
    if (!AItem->Items(i)->OnAdvancedDrawItem)
      TMenuUtilitaires::Menu_SetItemEvent(AItem->Items(i), AItem->OnAdvancedDrawItem, AItem->OnMeasureItem);
}

String TStyleMenuDessine::SansEperluettes(StringView ATexte) {
  String r;
  for (std::size_t i = 0; i < ATexte.size(); ++i) {
    if (ATexte[i] != u'&') {
      r += ATexte[i];
    } else if (i + 1 < ATexte.size() && ATexte[i + 1] == u'&') {
      r += u'&';
      ++i;
    }
  }
  return r;
}

void TStyleMenuDessine::PoliceItem(const TMenuItem* AItem, bool ATitre, TFont& AFont) const {
  if (ATitre) {
    AFont = FontMenuTitre;
    return;
  }
  if (UseSystemFont) {
    TMenuUtilitaires::Menu_GetSystemFont(AFont);
  } else {
    AFont.Name = FontName;
    AFont.Size = FontSize;
  }
  AFont.Style = TFontStyles();
  // The default item is bold; the custom styles only change colours' companions (added below).
  if (AItem && AItem->Default && !OnCustomStyleColorNonSelected) AFont.Style.Include(TFontStyle::fsBold);
}

Integer TStyleMenuDessine::LargeurTexteItem(const TMenuItem* AItem, TCanvas& ACanvas, bool ABarreDeMenu) const {
  const TFont avant = ACanvas.Font;
  const bool titre = !ABarreDeMenu && EstTitre(AItem);
  PoliceItem(AItem, titre, ACanvas.Font);
  String texte = AItem->Caption;
  if (OnCustomText) OnCustomText(const_cast<TMenuItem*>(AItem), texte);
  // Bold styles an item may take from the custom style are counted in.
  if (OnCustomStyleColorNonSelected && !titre) {
    const TFontStyles styles = OnCustomStyleColorNonSelected(const_cast<TMenuItem*>(AItem));
    if (styles.Contains(TFontStyle::fsBold)) ACanvas.Font.Style.Include(TFontStyle::fsBold);
  }
  const Integer l = ACanvas.TextWidth(SansEperluettes(texte));
  ACanvas.Font = avant;
  return l;
}

void TStyleMenuDessine::DessinerItemMenu(TMenuItem* AItem, TCanvas& ACanvas, const TRect& ARect, bool ASelected,
                                         const TImageList* Images, bool ABarreDeMenu, bool ADroiteAGauche) const {
  const bool rtl = ADroiteAGauche;
  const bool titre = !ABarreDeMenu && EstTitre(AItem);
  const Integer largeurImage =
      (Images && AItem->ImageIndex >= 0 && AItem->ImageIndex < Images->Count()) ? Images->Width() : 0;
  const Integer barre = ABarreDeMenu ? 0 : largeurImage > BarWidth ? largeurImage + 2 : BarWidth;
  TRect r = ARect;
  // The last visible item covers the menu's bottom edge.
  if (!ABarreDeMenu && AItem->Parent() && AItem->MenuIndex() == TMenuUtilitaires::GetLastVisibleMenuIndex(AItem->Parent()))
    r.Bottom += 7;
  const bool premier = !ABarreDeMenu && AItem->MenuIndex() == 0;
  // A gradient no text colour reads on (white to black) is drawn plain: captions first.
  const bool degrade = Degrade && !ABarreDeMenu && Couleurs::FondLisible(Color, EndGradientColor);
  if (premier && degrade) ACanvas.GradientFill(r, Color, EndGradientColor, false);
  TRect contenu = r;
  if (premier) contenu.Top += 4;

  auto fond = [&] {
    // The bar runs along the reading start: the right edge when reading right to left.
    const TRect bande = rtl ? Rect(contenu.Right - barre, contenu.Top, contenu.Right, contenu.Bottom)
                            : Rect(contenu.Left, contenu.Top, contenu.Left + barre, contenu.Bottom);
    if (barre > 0) TMenuUtilitaires::Menu_DrawBackGround(ACanvas, bande, BarColor);
    const TRect reste = rtl ? Rect(contenu.Left, contenu.Top, contenu.Right - barre, contenu.Bottom)
                            : Rect(contenu.Left + barre, contenu.Top, contenu.Right, contenu.Bottom);
    if (degrade)
      ACanvas.GradientFill(reste, Color, EndGradientColor, false);
    else
      TMenuUtilitaires::Menu_DrawBackGround(ACanvas, reste, Color);
  };

  if (AItem->EstSeparateur()) {
    fond();
    TMenuUtilitaires::Menu_DrawLineItem(ACanvas, contenu, SeparatorColor, barre, !rtl);
    return;
  }
  const bool surligne = ASelected && AItem->Enabled && !titre;
  if (surligne) {
    TMenuUtilitaires::Menu_DrawBackGround(ACanvas, contenu, SelectedColor);
    TMenuUtilitaires::Menu_DrawBorder(ACanvas, contenu, SelectedBorderColor);
  } else {
    fond();
  }
  // The last item's background runs down to the menu's edge; its caption stays in its own
  // line.
  contenu.Bottom = std::min(contenu.Bottom, ARect.Bottom);
  // The background under the caption, both ends of it: every colour the skin gives is made
  // readable there (a skin's text colour may be the background's).
  const TColor fond1 = surligne ? SelectedColor : Color;
  const TColor fond2 = surligne ? SelectedColor : degrade ? EndGradientColor : Color;
  String texte = AItem->Caption;
  if (OnCustomText) OnCustomText(AItem, texte);
  PoliceItem(AItem, titre, ACanvas.Font);
  ACanvas.Brush.Style = TBrushStyle::bsClear;
  if (titre) {
    ACanvas.Font.Color = Couleurs::CouleurLisible(ACanvas.Font.Color, fond1, fond2);
    TRect t = contenu;
    ACanvas.DrawText(SansEperluettes(texte), t, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  } else {
    const TColor voulue = !AItem->Enabled ? clGray
                          : ASelected     ? SelectedFontColor
                          : OnCustomFontColorNonSelected ? OnCustomFontColorNonSelected(AItem)
                                                         : FontColor;
    ACanvas.Font.Color = Couleurs::CouleurLisible(voulue, fond1, fond2, !AItem->Enabled);
    if (OnCustomStyleColorNonSelected && !ASelected && AItem->Enabled) {
      const TFontStyles styles = OnCustomStyleColorNonSelected(AItem);
      for (TFontStyle s : {TFontStyle::fsBold, TFontStyle::fsItalic, TFontStyle::fsUnderline, TFontStyle::fsStrikeOut})
        if (styles.Contains(s)) ACanvas.Font.Style.Include(s);
    } else if (AItem->Default) {
      ACanvas.Font.Style.Include(TFontStyle::fsBold);
    }
    // The ampersand marks the accelerator (the platform's prefix handling).
    if (rtl) {
      TRect t = Rect(contenu.Left, contenu.Top + 4, contenu.Right - barre, contenu.Bottom);
      ACanvas.DrawText(texte, t, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    } else {
      // On the bar the case is the caption's width: the caption fills it from its left edge.
      TRect t = Rect(contenu.Left + barre + (ABarreDeMenu ? 0 : 4), contenu.Top, contenu.Right, contenu.Bottom);
      ACanvas.DrawText(texte, t, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    }
    if (!AItem->ShortCutText.empty()) {
      const Integer l = ACanvas.TextWidth(AItem->ShortCutText);
      TRect rc = rtl ? Rect(contenu.Left + 16, contenu.Top, contenu.Left + 16 + l, contenu.Bottom)
                     : Rect(contenu.Right - l - 16, contenu.Top, contenu.Right - 16, contenu.Bottom);
      ACanvas.DrawText(AItem->ShortCutText, rc, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
  }
  const Integer x0 = rtl ? contenu.Right - 20 : contenu.Left + 4;
  const bool imageListe = Images && AItem->ImageIndex >= 0;
  if (AItem->Checked) {
    ACanvas.Brush.Style = TBrushStyle::bsSolid;
    if (AItem->Bitmap && !imageListe) {
      TMenuUtilitaires::Menu_DrawBackGround(
          ACanvas, Rect(x0 - 2, contenu.Top + 1, x0 + AItem->Bitmap->Width() + 2, contenu.Bottom - 1), CheckedColor);
    } else if (imageListe && AItem->ImageIndex < Images->Count()) {
      TMenuUtilitaires::Menu_DrawBackGround(ACanvas, Rect(x0 - 2, contenu.Top + 1, x0 + 17, contenu.Top + 20), clBlack);
      TMenuUtilitaires::Menu_DrawBackGround(ACanvas, Rect(x0 - 1, contenu.Top + 2, x0 + 16, contenu.Top + 19), CheckedColor);
    } else {
      Graphiques::Dessiner(ACanvas, x0, contenu.Top + 3, OvPopupMenu::CocheMenu());
    }
  }
  if (!imageListe) {
    if (AItem->Bitmap)
      Graphiques::Dessiner(ACanvas, x0, contenu.Top + (contenu.Height() - AItem->Bitmap->Height()) / 2, *AItem->Bitmap);
  } else if (AItem->ImageIndex < Images->Count()) {
    Images->Draw(ACanvas, x0, contenu.Top + 3, AItem->ImageIndex, AItem->Enabled);
  }
}

TPoint TOvPopupMenu::PositionCommeMenuBarre(TPoint APoint, Integer ALargeur, const TRect& AMoniteur,
                                            bool AAligneGauche) {
  if (AAligneGauche && APoint.X + ALargeur > AMoniteur.Right) return {AMoniteur.Right - ALargeur, APoint.Y};
  if (!AAligneGauche && APoint.X - ALargeur < AMoniteur.Left) return {AMoniteur.Left, APoint.Y};
  return APoint;
}

void TOvPopupMenu::AjusterFenetre(QWidget* AFenetre) {
  if (!AFenetre) return;
  if (FAjustementEnAttente && PositionnementLikeBarMenu) {
    FAjustementEnAttente = false;
    const QScreen* ecran = QGuiApplication::screenAt(QPoint(FPointPopup.X, FPointPopup.Y));
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    if (ecran) {
      const TPoint p = PositionCommeMenuBarre(FPointPopup, AFenetre->width(), PontQt::DepuisQRect(ecran->geometry()), true);
      AFenetre->move(p.X, p.Y);
    }
  }
  if (FlatMenu && RayonCourbure > 0) {
    AFenetre->setMask(RegionArrondie::VersQRegion(RegionArrondie::MenuPlat(AFenetre->width(), AFenetre->height(), RayonCourbure)));
  } else {
    AFenetre->clearMask();
  }
}

void TOvPopupMenu::DoPopupClosed() {
  if (OnPopupClosed) OnPopupClosed(this);
}

void TOvPopupMenu::Popup(Integer X, Integer Y) {
  if (OnInitBeforePopup) OnInitBeforePopup(this);
  Loaded();
  FAjustementEnAttente = true;
  FPointPopup = {X, Y};
  // The user's menu animation setting is off while the menu shows, and back afterwards.
  const bool animation = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
  if (animation) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  struct TFin {
    TOvPopupMenu* Menu;
    bool Animation;
    ~TFin() {
      Menu->FPopupEnCours = false;
      if (Animation) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
      Menu->DoPopupClosed();
    }
  } fin{this, animation};
  FPopupEnCours = true;
  TPopupMenu::Popup(X, Y);
}

}  // namespace ql
