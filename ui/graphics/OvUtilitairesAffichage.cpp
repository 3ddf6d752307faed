#include "ui/graphics/OvUtilitairesAffichage.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "ui/vcl/ControlesStandard.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/PontQt.h"

namespace ql {

// --- TOvRetaillageObjet ---

Integer TOvRetaillageObjet::LargeurTexteSelonPolice(const TFont& AFont, StringView ATexte) {
  TCanvas c(nullptr);
  c.Font = AFont;
  return c.TextWidth(ATexte);
}

Integer TOvRetaillageObjet::HauteurTexteSelonPolice(const TFont& AFont, StringView ATexte) {
  TCanvas c(nullptr);
  c.Font = AFont;
  return c.TextHeight(ATexte);
}

TSize TOvRetaillageObjet::TailleBoutonPourTexte(Integer ALargeurTexte, Integer AHauteurActuelle,
                                                bool ASelonCharte) {
  if (!ASelonCharte) return {ALargeurTexte, AHauteurActuelle};
  return {std::max<Integer>(ALargeurTexte + 30, 75), 26};
}

void TOvRetaillageObjet::RetaillerBoutonPourTexte(TButton* ABouton, StringView ATexte, bool ASelonCharte) {
  if (!ABouton) return;
  if (ASelonCharte) {
    TFont f;
    f.Name = u"Arial";
    f.Size = 8;
    ABouton->SetFont(f);
  }
  const TRect r = ABouton->BoundsRect();
  const TSize t = TailleBoutonPourTexte(LargeurTexteSelonPolice(ABouton->Font(), ATexte), r.Height(), ASelonCharte);
  ABouton->SetBounds(r.Left, r.Top, t.cx, t.cy);
}

Integer TOvRetaillageObjet::LargeurCombo(Integer ALargeurTexteEdition, bool AAucuneSelection,
                                         const std::vector<Integer>& ALargeursItems) {
  Integer w = AAucuneSelection ? ALargeurTexteEdition : 0;
  for (const Integer l : ALargeursItems) w = std::max(w, l);
  return w + 25;
}

void TOvRetaillageObjet::RetaillerComboFonctionContenu(TComboBox* ACombo, bool ASelonCharte) {
  if (!ACombo) return;
  TRect r = ACombo->BoundsRect();
  if (ASelonCharte) {
    TFont f;
    f.Name = u"Arial";
    f.Size = 8;
    f.Style.Include(TFontStyle::fsBold);
    ACombo->SetFont(f);
    r.Bottom = r.Top + 20;
  }
  std::vector<Integer> largeurs;
  for (Integer i = 0; i < ACombo->ItemCount(); ++i)
    largeurs.push_back(LargeurTexteSelonPolice(ACombo->Font(), ACombo->Item(i)));
  const Integer w = LargeurCombo(LargeurTexteSelonPolice(ACombo->Font(), ACombo->Text()),
                                 ACombo->ItemIndex() == -1, largeurs);
  ACombo->SetBounds(r.Left, r.Top, w, r.Height());
}

// --- TOvDessinerObjet ---

void TOvDessinerObjet::DoTrans(TCanvas& ACanvas, TControle* AControl, bool APaint) {
  if (!AControl || !AControl->Widget() || !ACanvas.Painter()) return;
  QWidget* parent = AControl->Widget()->parentWidget();
  if (!parent) return;
  QPainter* p = ACanvas.Painter();
  p->save();
  const QPoint position = AControl->Widget()->pos();
  p->translate(-position.x(), -position.y());
  p->setClipRect(parent->rect(), Qt::IntersectClip);
  p->fillRect(parent->rect(), parent->palette().brush(parent->backgroundRole()));
  // The parent alone is painted, not its children: this control is one of them.
  if (APaint) parent->render(p, QPoint(), QRegion(parent->rect()), QWidget::RenderFlags());
  p->restore();
}

std::vector<TSommetDegrade> TOvDessinerObjet::SommetsDegrade(const TRect& ARect, Integer ANombre,
                                                            bool AHorizontal) {
  if (ANombre < 2) throw EZeroDivide(SDivisionParZero);
  const double w = ARect.Width(), h = ARect.Height();
  std::vector<TSommetDegrade> sommets;
  for (Integer i = 0; i < ANombre; ++i) {
    const bool impair = (i % 2) == 1;
    if (AHorizontal)
      sommets.push_back({static_cast<Integer>(std::nearbyint(w / (ANombre - 1) * i)),
                         impair ? static_cast<Integer>(h) : 0});
    else
      sommets.push_back({impair ? static_cast<Integer>(w) : 0,
                         static_cast<Integer>(std::nearbyint(h / (ANombre - 1) * i))});
  }
  return sommets;
}

void TOvDessinerObjet::DrawGradient(TCanvas& ACanvas, const TRect& ARect, const std::vector<TColor>& AColors,
                                    bool AHorizontal) {
  const auto sommets = SommetsDegrade(ARect, static_cast<Integer>(AColors.size()), AHorizontal);
  for (std::size_t i = 0; i + 1 < sommets.size(); ++i) {
    // Each band runs from vertex i to vertex i + 1 (their corners in either order).
    const TRect bande = Rect(std::min(sommets[i].X, sommets[i + 1].X), std::min(sommets[i].Y, sommets[i + 1].Y),
                             std::max(sommets[i].X, sommets[i + 1].X), std::max(sommets[i].Y, sommets[i + 1].Y));
    ACanvas.GradientFill(bande, AColors[i], AColors[i + 1], !AHorizontal);
  }
}

void TOvDessinerObjet::DessinerHachures(TBitmap& ABitmap, const TRect& ARect, Cardinal AEspacement,
                                        Cardinal AEpaisseur, TColor ACouleur) {
  if (ARect.Top < 0 || ARect.Left < 0 || ARect.Bottom <= 0) throw ERangeError(SErreurVerificationEtendue);
  const Integer espacement = static_cast<Integer>(AEspacement);
  const Integer epaisseur = static_cast<Integer>(AEpaisseur);
  for (Integer y = ARect.Top; y < ARect.Bottom; ++y) {
    Integer x = ARect.Left;
    auto remplir = [&](Integer n) {
      for (Integer k = 0; k < n && x < ARect.Right; ++k) ABitmap.SetPixel(x++, y, ACouleur);
    };
    remplir((y - ARect.Top + 1) % (espacement + 1));
    // Nothing to leave or fill would never reach the right edge.
    if (espacement <= 0 && epaisseur <= 0) continue;
    while (x < ARect.Right) {
      x += epaisseur;
      remplir(espacement);
    }
  }
}

// --- TOvEcrireTexte ---

void TOvEcrireTexte::PreparerAffichage(TRect& ARect, Cardinal& AFormat, Integer ALargeurTexte,
                                       bool ACentreSiRetourLigne) {
  if ((AFormat & DT_CENTER) && ALargeurTexte + 4 > ARect.Width() + 1) {
    ARect.Left += 3;
    ARect.Right -= 3;
    if (!(ACentreSiRetourLigne && (AFormat & DT_WORDBREAK))) AFormat &= ~DT_CENTER;
  }
  if (!(AFormat & DT_WORDBREAK)) AFormat |= DT_SINGLELINE;
  AFormat |= DT_NOPREFIX;
}

void TOvEcrireTexte::AfficherChaineDansCanvas(TCanvas& ACanvas, const TRect& ARect, StringView AText,
                                              Word AFormat) {
  TRect r = ARect;
  Cardinal format = AFormat;
  PreparerAffichage(r, format, ACanvas.TextWidth(AText));
  const TBrushStyle style = ACanvas.Brush.Style;
  ACanvas.Brush.Style = TBrushStyle::bsClear;
  ACanvas.DrawText(AText, r, format);
  ACanvas.Brush.Style = style;
}

String TOvEcrireTexte::DoublerEperluette(StringView ACaption) {
  String r;
  r.reserve(ACaption.size());
  for (const Char c : ACaption) {
    r += c;
    if (c == u'&') r += u'&';
  }
  return r;
}

namespace {
namespace OvUtilitairesAffichage_ {
TMesureTexte MesureDe(TCanvas* c) {
  if (!c) return {};
  return [c](StringView t) { return c->TextWidth(t); };
}
// Paths of either family of separators: a network path of the other system keeps its server.
bool EstSeparateur(Char c) { return c == u'\\' || c == u'/'; }
}  // namespace OvUtilitairesAffichage_
}  // namespace

void TOvEcrireTexte::Truncate(String& AChaine, TCanvas* ACanvas, Integer ATaille,
                              StringView AStrAAjouterSiDepassement) {
  Truncate(AChaine, OvUtilitairesAffichage_::MesureDe(ACanvas), ATaille, AStrAAjouterSiDepassement);
}

void TOvEcrireTexte::Truncate(String& AChaine, const TMesureTexte& AMesure, Integer ATaille,
                              StringView AStrAAjouterSiDepassement) {
  if (AChaine.empty() || !AMesure) return;
  if (ATaille <= 0) {
    AChaine.clear();
    return;
  }
  String s = AChaine, t = AChaine;
  while (!s.empty() && AMesure(t) >= ATaille) {
    s.pop_back();
    t = s + String(AStrAAjouterSiDepassement);
  }
  if (!s.empty()) AChaine = t;
}

String TOvEcrireTexte::TruncatePath(StringView APath, TCanvas* ACanvas, Integer ATaille) {
  return TruncatePath(APath, OvUtilitairesAffichage_::MesureDe(ACanvas), ATaille);
}

String TOvEcrireTexte::TruncatePath(StringView APath, const TMesureTexte& AMesure, Integer ATaille) {
  using OvUtilitairesAffichage_::EstSeparateur;
  const String chemin(APath);
  if (!AMesure || AMesure(chemin) <= ATaille) return chemin;
  const Integer n = static_cast<Integer>(chemin.size());
  // Positions are counted from 1, as the rule is written.
  auto car = [&](Integer p) { return chemin[static_cast<std::size_t>(p - 1)]; };
  auto separateurNumero = [&](Integer rang) {
    Integer vus = 0;
    for (Integer p = 1; p <= n; ++p)
      if (EstSeparateur(car(p)) && ++vus == rang) return p;
    return 0;
  };
  const Integer i = (n > 0 && EstSeparateur(car(1)) ? separateurNumero(3) : separateurNumero(1)) + 1;
  Integer a = 0, b = 0;
  for (Integer p = n; p > i; --p) {
    if (!EstSeparateur(car(p))) continue;
    if (a == 0) {
      a = p;
    } else {
      b = p;
      break;
    }
  }
  if (a == 0) return chemin;
  Integer c = b - 1;
  if (b == 0 || i + 3 >= c) c = a - 1;
  if (i + 3 >= c) return chemin;
  String r = chemin.substr(0, static_cast<std::size_t>(c - 3)) + u"..." + chemin.substr(static_cast<std::size_t>(c));
  Integer j = c - 3;
  while (j >= i && AMesure(r) >= ATaille) {
    r.erase(static_cast<std::size_t>(j - 1), 1);
    --j;
  }
  while (static_cast<Integer>(r.size()) >= j + 4 && AMesure(r) >= ATaille)
    r.erase(static_cast<std::size_t>(j + 3), 1);
  return r;
}

// --- TOvSauvegardeCanvas ---

TOvSauvegardeCanvas::TOvSauvegardeCanvas(TCanvas& ACanvas)
    : TObjetInterfacable(true), FFont(ACanvas.Font), FPen(ACanvas.Pen), FBrush(ACanvas.Brush) {
  if (ACanvas.Painter()) {
    ACanvas.Painter()->save();
    FSaveDC = 1;
  }
}

void TOvSauvegardeCanvas::Restaure(TCanvas& ACanvas) {
  if (FSaveDC != 0 && ACanvas.Painter()) {
    ACanvas.Painter()->restore();
    FSaveDC = 0;
  }
  ACanvas.Font = FFont;
  ACanvas.Pen = FPen;
  ACanvas.Brush = FBrush;
}

TRect RectangleEcranControle(TControle* AControl) {
  if (!AControl) return {};
  const TRect r = AControl->BoundsRect();
  QWidget* w = AControl->Widget();
  if (!w || !w->parentWidget()) return r;
  const QPoint hg = w->parentWidget()->mapToGlobal(QPoint(r.Left, r.Top));
  const QPoint bd = w->parentWidget()->mapToGlobal(QPoint(r.Right, r.Bottom));
  return Rect(hg.x(), hg.y(), bd.x(), bd.y());
}

}  // namespace ql
