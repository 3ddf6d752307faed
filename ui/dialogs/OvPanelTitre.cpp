#include "ui/dialogs/OvPanelTitre.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/dialogs/I_MonsieurFiche.h"
#include "ui/graphics/OvPNGImage.h"
#include "ui/vcl/Graphiques.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/vcl/Couleurs.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace OvPanelTitre {

TDisposition Disposer(const TParametres& p) {
  TDisposition d;
  Integer gauche = p.Largeur;
  for (Integer i = 0; i < p.NombreBoutons; ++i) {
    gauche -= PasBouton;
    d.GaucheBoutons.push_back(gauche);
  }
  const Integer a = p.NombreBoutons > 0 ? gauche : p.Largeur;
  const Integer c = p.AvecImage ? d.GaucheImage + TailleBouton : 0;
  d.LargeurLibelle = std::max(a - c - 8, 0);
  d.GaucheLibelle = c + 8;
  d.HauteurLibelle = p.HauteurLibelle ? p.HauteurLibelle(d.LargeurLibelle) : 0;
  d.Hauteur = p.VertAutoSize ? std::max(d.HauteurLibelle + 8, 22) : p.Hauteur;
  const Integer H = d.Hauteur, h = d.HauteurLibelle;
  switch (p.Alignement) {
    case TVerticalAlignment::taVerticalCenter:
      d.HautLibelle = (H - h) / 2;
      d.HautBoutons = (H - TailleBouton) / 2;
      break;
    case TVerticalAlignment::taAlignBottom:
      d.HautLibelle = std::max(H - h - 4, 0);
      d.HautBoutons = std::max(H - 20, 0);
      break;
    case TVerticalAlignment::taAlignTop:
      d.HautLibelle = std::min(H, 4);
      d.HautBoutons = std::min(H, 2);
      break;
  }
  return d;
}

}  // namespace OvPanelTitre

namespace OvPanelTitreDetail {
const Char* NomImage(TOvCustomPanelTitre::TBoutonTitre b) {
  switch (b) {
    case TOvCustomPanelTitre::btAide: return u"MonsieurFiche";
    case TOvCustomPanelTitre::btAssistant: return u"AssistantSaisieAppreciation";
    case TOvCustomPanelTitre::btFermer: return u"CroixPourFermetureFenetre";
    case TOvCustomPanelTitre::btConfiguration: return u"OutilsPourBandeauTitre";
    case TOvCustomPanelTitre::btPleinEcran: return u"PleinEcranPourBandeauTitre";
    case TOvCustomPanelTitre::btPhoto: return u"PhotoPourBandeauTitre";
    case TOvCustomPanelTitre::btPunaise: return u"PunaisePourBandeauTitre";
    case TOvCustomPanelTitre::btContact: return u"ContactPourBandeauTitre";
    case TOvCustomPanelTitre::btMaximiser: return u"FenetreTailleMaximiser";
    default: return u"";
  }
}
// Toggle buttons, each in a group of its own.
Integer Groupe(TOvCustomPanelTitre::TBoutonTitre b) {
  switch (b) {
    case TOvCustomPanelTitre::btPleinEcran: return 5;
    case TOvCustomPanelTitre::btPunaise: return 1;
    case TOvCustomPanelTitre::btPhoto: return 2;
    case TOvCustomPanelTitre::btContact: return 3;
    case TOvCustomPanelTitre::btAssistant: return 4;
    case TOvCustomPanelTitre::btBasculeCours: return 1;
    default: return 0;
  }
}
bool MemeNom(StringView a, StringView b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](Char x, Char y) {
           return QChar(x).toLower() == QChar(y).toLower();
         });
}
}  // namespace OvPanelTitreDetail

// The caption: a word-wrapped label whose presses act as presses on the band.
struct TOvCustomPanelTitre::TLibelle : QLabel {
  // The band is found from the widget, so a label that outlives it does nothing.
  TOvCustomPanelTitre* Panel() const {
    return dynamic_cast<TOvCustomPanelTitre*>(TControle::DeWidget(parentWidget()));
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (TOvCustomPanelTitre* p = Panel(); p && p->OnDblClick) p->OnDblClick(p);
    else QLabel::mouseDoubleClickEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (TOvCustomPanelTitre* p = Panel(); p && e->button() == Qt::LeftButton && p->OnClick) p->OnClick(p);
    else QLabel::mouseReleaseEvent(e);
  }
};

TOvCustomPanelTitre::TOvCustomPanelTitre(TComposant* AOwner)
    : TOvCustomPanelArrondi(AOwner), FLibelle(new TLibelle),
      FRelais(Construire<TOvTransmetteurActivation>(this)) {
  FLibelle->setParent(Widget());
  FLibelle->setWordWrap(true);
  FLibelle->setAttribute(Qt::WA_TranslucentBackground);
  SetLargeurBordure(0);
  TFont f;
  f.Name = u"Arial";
  f.Size = 8;
  f.Style.Include(TFontStyle::fsBold);
  f.Color = clWhite;
  SetFont(f);
  Color = OvConstantes::JeuCouleurs(JeuCouleursGris).CouleurFoncee;
  FLibelle->show();
  Disposer();
}

void TOvCustomPanelTitre::SetPoliceTitre(Integer ATaille, TColor ACouleur) {
  TFont f = Font();
  f.Size = ATaille;
  f.Style.Include(TFontStyle::fsBold);
  f.Color = ACouleur;
  SetFont(f);
  Disposer();
}

void TOvCustomPanelTitre::SuivrePolice() {
  // The caption follows the band's font and its colour, made readable on the band's background
  // (a skin may give a band the caption's own colour).
  const TColor couleur = Couleurs::CouleurLisible(Font().Color, Degrade ? CouleurDebutDegrade : Color,
                                                  Degrade ? CouleurFinDegrade : Color);
  if (FPoliceLibelle && *FPoliceLibelle == Font() && FCouleurLibelle == couleur) return;
  FPoliceLibelle = std::make_unique<TFont>(Font());
  FCouleurLibelle = couleur;
  FLibelle->setFont(PontQt::VersQFont(Font()));
  const QColor c = PontQt::VersQColor(couleur);
  FLibelle->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(c.name()));
}

TOvCustomPanelTitre::~TOvCustomPanelTitre() = default;

String TOvCustomPanelTitre::Caption() const { return PontQt::DepuisQString(FLibelle->text()); }

void TOvCustomPanelTitre::SetCaption(StringView ACaption) {
  FLibelle->setText(PontQt::VersQString(ACaption));
  Disposer();
}

Integer TOvCustomPanelTitre::LargeurTitre() const {
  return FLibelle->fontMetrics().horizontalAdvance(FLibelle->text()) + FLibelle->x() + 4;
}

void TOvCustomPanelTitre::SetBouton(TBoutonTitre ABouton, bool AValeur) {
  Possede<TOvFlatBoutonImage>& b = FBoutons[ABouton];
  if (AValeur && !b) {
    auto creer = [this](TBoutonTitre quel) {
      Possede<TOvFlatBoutonImage> nouveau(Construire<TOvFlatBoutonImage>(nullptr));
      nouveau->SetParent(this);
      nouveau->SetTransparent(true);
      nouveau->SetBounds(0, 0, OvPanelTitre::TailleBouton, OvPanelTitre::TailleBouton);
      nouveau->OnClick = [this, quel](TObject*) { Clic(quel); };
      if (const Integer g = OvPanelTitreDetail::Groupe(quel)) {
        nouveau->GroupIndex = g;
        nouveau->SetAllowAllUp(true);
      }
      return nouveau;
    };
    b = creer(ABouton);
    if (ABouton == btMaximiser) {
      FBoutonRestaurer = creer(btMaximiser);
      FBoutonRestaurer->SetImageParNom(u"FenetreTaillePersonnalisee");
      FBoutonRestaurer->SetVisible(false);
    }
    if (ABouton == btAide) SetHint(btAide, FHintBoutonAide);
    if (ABouton == btBasculeCours) b->SetEnfonce(!FAfficherCoursSelection);
    ChargerImageBouton(ABouton);
  } else if (!AValeur && b) {
    b.reset();
    if (ABouton == btMaximiser) FBoutonRestaurer.reset();
  }
  Disposer();
}

void TOvCustomPanelTitre::ChargerImageBouton(TBoutonTitre ABouton) {
  const Char* nom = OvPanelTitreDetail::NomImage(ABouton);
  if (FBoutons[ABouton] && *nom) FBoutons[ABouton]->SetImageParNom(nom);
}

void TOvCustomPanelTitre::BasculerBoutonMaximiser(bool ANormal) {
  if (!FBoutons[btMaximiser]) return;
  FBoutons[btMaximiser]->SetVisible(ANormal);
  FBoutonRestaurer->SetVisible(!ANormal);
}

void TOvCustomPanelTitre::Clic(TBoutonTitre ABouton) {
  auto tirer = [this](const std::function<void(TObject*)>& e) {
    if (e) e(this);
  };
  switch (ABouton) {
    case btFermer: tirer(OnFermerClick); break;
    case btMaximiser: tirer(OnMaximiserClick); break;
    case btConfiguration: tirer(OnConfigurationClick); break;
    case btPleinEcran: tirer(OnPleinEcranClick); break;
    case btPhoto: tirer(OnPhotoClick); break;
    case btAssistant: tirer(OnAssistantClick); break;
    case btPunaise: tirer(OnPunaiseClick); break;
    case btContact: tirer(OnContactClick); break;
    case btAide:
      // The sheet of the band's help identifier when the help-sheet service is there; else the
      // band's own event.
      if (!FIdentifiantAide.empty())
        if (const IPtr<IMonsieurFiche> service = GetMonsieurFiche()) {
          service->AfficherFiche(FIdentifiantAide);
          break;
        }
      tirer(OnAideClick);
      break;
    case btBasculeCours:
      FAfficherCoursSelection = !FAfficherCoursSelection;
      if (FBoutons[btBasculeCours]) FBoutons[btBasculeCours]->SetEnfonce(!FAfficherCoursSelection);
      tirer(OnBasculeCoursClick);
      break;
    default: break;
  }
}

TOvFlatBoutonImage* TOvCustomPanelTitre::AjouterBouton(Integer APosition, StringView ANom) {
  Possede<TOvFlatBoutonImage> b(Construire<TOvFlatBoutonImage>(nullptr));
  b->SetParent(this);
  b->SetTransparent(true);
  b->SetBounds(0, 0, OvPanelTitre::TailleBouton, OvPanelTitre::TailleBouton);
  TOvFlatBoutonImage* r = b.get();
  auto& liste = FBoutonsSupplementaires;
  const auto place = APosition < 0 || std::size_t(APosition) >= liste.size()
                         ? liste.end()
                         : liste.begin() + APosition;
  liste.emplace(place, String(ANom), std::move(b));
  Disposer();
  return r;
}

void TOvCustomPanelTitre::SupprimerBouton(StringView ANom) {
  auto& liste = FBoutonsSupplementaires;
  auto it = std::find_if(liste.begin(), liste.end(),
                         [&](const auto& e) { return OvPanelTitreDetail::MemeNom(e.first, ANom); });
  if (it == liste.end()) return;
  liste.erase(it);
  Disposer();
}

TOvFlatBoutonImage* TOvCustomPanelTitre::GetObjetParNom(StringView ANom) const {
  for (const auto& [nom, b] : FBoutonsSupplementaires)
    if (OvPanelTitreDetail::MemeNom(nom, ANom)) return b.get();
  return nullptr;
}

void TOvCustomPanelTitre::SetIdentifiantAide(StringView AValeur) {
  FIdentifiantAide = String(AValeur);
  // The help button's hint is the sheet's title, when the help-sheet service is there.
  String titre;
  if (!FIdentifiantAide.empty())
    if (const IPtr<IMonsieurFiche> service = GetMonsieurFiche()) service->TitreFiche(FIdentifiantAide, titre);
  SetHintBoutonAide(titre);
}

void TOvCustomPanelTitre::SetHint(TBoutonTitre ABouton, StringView AValeur) {
  if (FBoutons[ABouton]) FBoutons[ABouton]->SetHint(AValeur);
}
void TOvCustomPanelTitre::SetHintBoutonAide(StringView AValeur) {
  FHintBoutonAide = String(AValeur);
  SetHint(btAide, AValeur);
}
void TOvCustomPanelTitre::SetHintBoutonConfiguration(StringView AValeur) { SetHint(btConfiguration, AValeur); }
void TOvCustomPanelTitre::SetHintBoutonPleinEcran(StringView AValeur) { SetHint(btPleinEcran, AValeur); }
void TOvCustomPanelTitre::SetHintBoutonPunaise(StringView AValeur) { SetHint(btPunaise, AValeur); }
void TOvCustomPanelTitre::SetHintBoutonAssistant(StringView AValeur) { SetHint(btAssistant, AValeur); }
void TOvCustomPanelTitre::SetHintBoutonPhoto(StringView AValeur) { SetHint(btPhoto, AValeur); }

bool TOvCustomPanelTitre::BoutonConfigurationEnabled() const {
  return FBoutons[btConfiguration] && FBoutons[btConfiguration]->Enabled();
}
void TOvCustomPanelTitre::SetBoutonConfigurationEnabled(bool AValeur) {
  if (FBoutons[btConfiguration]) FBoutons[btConfiguration]->SetEnabled(AValeur);
}
void TOvCustomPanelTitre::SetBoutonPleinEcranEnabled(bool AValeur) {
  if (FBoutons[btPleinEcran]) FBoutons[btPleinEcran]->SetEnabled(AValeur);
}
bool TOvCustomPanelTitre::GetBoutonPhotoEnabled() const {
  return FBoutons[btPhoto] && FBoutons[btPhoto]->Enabled();
}
void TOvCustomPanelTitre::SetBoutonPhotoEnabled(bool AValeur) {
  if (FBoutons[btPhoto]) FBoutons[btPhoto]->SetEnabled(AValeur);
}
void TOvCustomPanelTitre::SetBoutonAssistantEnabled(bool AValeur) {
  if (FBoutons[btAssistant]) FBoutons[btAssistant]->SetEnabled(AValeur);
}
bool TOvCustomPanelTitre::GetBoutonPunaiseEnfonce() const {
  return FBoutons[btPunaise] && FBoutons[btPunaise]->GetEnfonce();
}
void TOvCustomPanelTitre::SetBoutonPunaiseEnfonce(bool AValeur) {
  if (FBoutons[btPunaise]) FBoutons[btPunaise]->SetEnfonce(AValeur);
}
bool TOvCustomPanelTitre::GetBoutonPhotoEnfonce() const {
  return FBoutons[btPhoto] && FBoutons[btPhoto]->GetEnfonce();
}
void TOvCustomPanelTitre::SetBoutonPhotoEnfonce(bool AValeur) {
  if (FBoutons[btPhoto]) FBoutons[btPhoto]->SetEnfonce(AValeur);
}
void TOvCustomPanelTitre::SetBoutonAssistantEnfonce(bool AValeur) {
  if (FBoutons[btAssistant]) FBoutons[btAssistant]->SetEnfonce(AValeur);
}
void TOvCustomPanelTitre::CliquerPleinEcran() {
  if (FBoutons[btPleinEcran] && FBoutons[btPleinEcran]->Enabled()) Clic(btPleinEcran);
}

void TOvCustomPanelTitre::SetVertAutoSize(bool AValeur) {
  FVertAutoSize = AValeur;
  Disposer();
}
void TOvCustomPanelTitre::SetVerticalAlignment(TVerticalAlignment AValeur) {
  FVerticalAlignment = AValeur;
  Disposer();
}

void TOvCustomPanelTitre::SetAlignment(TAlignment AValeur) {
  FAlignment = AValeur;
  const Qt::Alignment horizontal = AValeur == TAlignment::taCenter        ? Qt::AlignHCenter
                                   : AValeur == TAlignment::taRightJustify ? Qt::AlignRight
                                                                           : Qt::AlignLeft;
  FLibelle->setAlignment(horizontal | Qt::AlignTop);
  Disposer();
}

void TOvCustomPanelTitre::Disposer() {
  if (FDansDisposition) return;
  SuivrePolice();
  FDansDisposition = true;
  // Right to left: the fixed buttons, then the visible extra buttons in list order.
  std::vector<TOvFlatBoutonImage*> places;
  for (Integer i = 0; i < NombreBoutonsTitre; ++i) {
    TOvFlatBoutonImage* b = FBoutons[i].get();
    if (!b) continue;
    if (i == btBasculeCours && !b->Visible()) continue;
    places.push_back(b);
  }
  for (auto& [nom, b] : FBoutonsSupplementaires)
    if (b->Visible()) places.push_back(b.get());
  OvPanelTitre::TParametres p;
  p.Largeur = Width();
  p.Hauteur = Height();
  p.NombreBoutons = Integer(places.size());
  p.VertAutoSize = FVertAutoSize;
  p.AvecImage = FImage != nullptr;
  p.Alignement = FVerticalAlignment;
  p.HauteurLibelle = [this](Integer largeur) {
    if (FLibelle->text().isEmpty()) return Integer(FLibelle->fontMetrics().height());
    return Integer(FLibelle->heightForWidth(largeur));
  };
  const OvPanelTitre::TDisposition d = OvPanelTitre::Disposer(p);
  const Integer ancienne = Height();
  for (std::size_t i = 0; i < places.size(); ++i) {
    places[i]->SetBounds(d.GaucheBoutons[i], d.HautBoutons, OvPanelTitre::TailleBouton,
                         OvPanelTitre::TailleBouton);
    if (places[i] == FBoutons[btMaximiser].get() && FBoutonRestaurer)
      FBoutonRestaurer->SetBounds(d.GaucheBoutons[i], d.HautBoutons, OvPanelTitre::TailleBouton,
                                  OvPanelTitre::TailleBouton);
  }
  FHautImage = d.HautBoutons;
  FLibelle->setGeometry(d.GaucheLibelle, d.HautLibelle, d.LargeurLibelle, d.HauteurLibelle);
  if (d.Hauteur != ancienne) {
    const TRect r = BoundsRect();
    SetBounds(r.Left, r.Top, r.Width(), d.Hauteur);
    if (SurHauteurChange) SurHauteurChange(this, ancienne, d.Hauteur);
  }
  Invalidate();
  FDansDisposition = false;
}

void TOvCustomPanelTitre::Resize() {
  TOvCustomPanelArrondi::Resize();
  Disposer();
}

void TOvCustomPanelTitre::Paint() {
  SuivrePolice();
  TOvCustomPanelArrondi::Paint();
  if (Degrade) Canvas()->GradientFill(ClientRect(), CouleurDebutDegrade, CouleurFinDegrade, false);
  if (FBitmapImage && Canvas()->Painter()) {
    // The picture control is 18 × 18: a larger picture shows its top-left corner.
    QPainter& p = *Canvas()->Painter();
    const Integer gauche = OvPanelTitre::TDisposition{}.GaucheImage;
    p.save();
    p.setClipRect(gauche, FHautImage, OvPanelTitre::TailleBouton, OvPanelTitre::TailleBouton);
    Graphiques::Dessiner(*Canvas(), gauche, FHautImage, *FBitmapImage);
    p.restore();
  }
}

void TOvCustomPanelTitre::SetImage(const TGraphic* AImage) {
  if (AImage && !AImage->Empty()) {
    // A picture with an alpha stays one: the band's bitmap is made from it.
    Possede<TGraphic> copie(AImage->AvecAlpha() ? static_cast<TGraphic*>(Construire<TOvPngImage>())
                                                : Construire<TBitmap>());
    copie->Assign(AImage);
    FImage = std::move(copie);
  } else {
    FImage = nullptr;
  }
  ConstruireBitmapImage();
  Disposer();
}

void TOvCustomPanelTitre::SetImageTransparentColor(TColor AValeur) {
  FImageTransparentColor = AValeur;
  ConstruireBitmapImage();
  Disposer();
}

void TOvCustomPanelTitre::ConstruireBitmapImage() {
  if (!FImage) {
    FBitmapImage = nullptr;
    return;
  }
  // The band draws a bitmap transparent in ImageTransparentColor: a picture with an alpha is
  // laid on that colour, another is copied as it is.
  Possede<TBitmap> bitmap(Construire<TBitmap>());
  if (const auto* png = dynamic_cast<const TOvPngImage*>(FImage.get()))
    png->InitTransparentBitmap(*bitmap, FImageTransparentColor);
  else
    bitmap->Assign(FImage.get());
  bitmap->Transparent = true;
  bitmap->TransparentColor = FImageTransparentColor;
  FBitmapImage = std::move(bitmap);
}

void TOvCustomPanelTitre::SetEnabled(bool AValeur) {
  TOvCustomPanelArrondi::SetEnabled(AValeur);
  MAJActivationDesDescandants(AValeur);
}
TNotifyEventControle TOvCustomPanelTitre::GetSurActivation() { return FRelais->GetSurActivationB(); }
void TOvCustomPanelTitre::SetSurActivation(TNotifyEventControle AEvenement) {
  FRelais->SetSurActivationB(std::move(AEvenement));
}
void TOvCustomPanelTitre::MAJActivationDesDescandants(bool AActivation) {
  FRelais->MAJActivationDesDescandants(AActivation);
}

}  // namespace ql
