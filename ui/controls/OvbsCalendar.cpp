#include "ui/controls/OvbsCalendar.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "platform/rtl/SysUtils.h"
#include "ui/controls/OvPanelArrondi.h"
#include "ui/controls/OvbsSkinBoxCtrls.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

namespace OvbsCalendar {

namespace {
double JourEntier(TDateTime d) { return std::floor(d.Valeur); }

// The ring shapes, relative to the cell centre (left, top, right, bottom; right and bottom
// outside).
constexpr TRect AnneauCommun[] = {
    {2, -6, 8, -4},    {7, -5, 11, -3},   {11, -4, 13, -3}, {11, -3, 14, -2}, {12, -2, 14, 3},
    {10, 3, 13, 4},    {6, 4, 11, 6},     {-10, 5, 7, 7},   {-12, 4, -9, 6},  {-14, 3, -12, 5},
    {-15, 2, -13, 3},  {-16, 1, -14, 2},  {-15, 0, -13, 1}, {-14, -2, -12, 0}, {-12, -3, -10, -1}};
constexpr TRect AnneauSelection[] = {{-10, -4, -7, -2}, {-7, -5, -5, -4}, {-5, -6, 2, -5}};
constexpr TRect AnneauAujourdhui[] = {{-10, -4, -8, -2}, {-16, -7, 3, -5}};
}  // namespace

TbsDaysOfWeek JourDeSemaine(TDateTime ADate) { return static_cast<TbsDaysOfWeek>(DayOfWeek(ADate) - 1); }

bool EstDateInterdite(TDateTime ADate, TDateTime ADateMin, TDateTime ADateMax, TbsDaysOfWeeks AJours,
                      const TypeEnsembleDateTime* ADates) {
  const double jour = JourEntier(ADate);
  if (!ADateMin.EstVide() && jour < JourEntier(ADateMin)) return true;
  if (!ADateMax.EstVide() && jour > JourEntier(ADateMax)) return true;
  if (AJours.Contains(JourDeSemaine(ADate))) return true;
  return ADates && ADates->Contient(TDateTime(jour));
}

TDateTime BornerDate(TDateTime ADate, TDateTime ADateMin, TDateTime ADateMax) {
  if (!ADateMin.EstVide() && ADate < ADateMin) ADate = ADateMin;
  if (!ADateMax.EstVide() && ADate > ADateMax) ADate = ADateMax;
  return ADate;
}

std::array<Byte, 12> MoisProposes(Word AAnnee, TDateTime ADateMin, TDateTime ADateMax) {
  std::array<Byte, 12> mois{};
  std::size_t n = 0;
  for (Word m = 1; m <= 12; ++m) {
    const bool apresMin = ADateMin.EstVide() || YearOf(ADateMin) != AAnnee || m >= MonthOf(ADateMin);
    const bool avantMax = ADateMax.EstVide() || YearOf(ADateMax) != AAnnee || m <= MonthOf(ADateMax);
    if (apresMin && avantMax) mois[n++] = static_cast<Byte>(m);
  }
  return mois;
}

Integer IndexMoisDansListe(const std::array<Byte, 12>& AMois, Word AMoisCourant) {
  Integer dernier = -1;
  for (Integer i = 0; i < 12 && AMois[i] != 0; ++i) {
    if (AMois[i] == AMoisCourant) return i;
    dernier = i;
  }
  if (dernier < 0) return -1;
  return AMoisCourant < AMois[0] ? 0 : dernier;
}

TDateTime DateAvecMois(TDateTime ADate, Word AMois) {
  Word a, m, j;
  DecodeDate(ADate, a, m, j);
  const Word jour = std::min(j, DaysInAMonth(a, AMois));
  return TDateTime(EncodeDate(a, AMois, jour).Valeur + (ADate.Valeur - JourEntier(ADate)));
}

bool DateAvecAnnee(TDateTime ADate, Integer AAnnee, TDateTime& AResultat) {
  if (AAnnee < AnneeMinimum || AAnnee > AnneeMaximum) return false;
  Word a, m, j;
  DecodeDate(ADate, a, m, j);
  const Word annee = static_cast<Word>(AAnnee);
  const Word jour = std::min(j, DaysInAMonth(annee, m));
  AResultat = TDateTime(EncodeDate(annee, m, jour).Valeur + (ADate.Valeur - JourEntier(ADate)));
  return true;
}

TDateTime PremiereCellule(Word AAnnee, Word AMois, TbsDaysOfWeek APremierJour) {
  const TDateTime premier = EncodeDate(AAnnee, AMois, 1);
  const Integer c = (DayOfWeek(premier) - static_cast<Integer>(APremierJour) + 7) % 7;
  // Day 2 - c of the month when c is not 0, day -5 otherwise.
  const Integer jour = c != 0 ? 2 - c : -5;
  return TDateTime(premier.Valeur + (jour - 1));
}

TGeometrieGrille Geometrie(const TRect& AClient, Integer AHauteurEntete, Integer AHauteurTexte) {
  TGeometrieGrille g;
  g.Gauche = AClient.Left + 2;
  g.LargeurCellule = (AClient.Width() - 4) / 7;
  g.YJours = AHauteurEntete + AClient.Top + 8;
  g.YTrait = g.YJours + AHauteurTexte + 1;
  g.HauteurLigne = (AClient.Bottom - g.YTrait - 4) / 6;
  g.HautPremiereLigne = g.YTrait + 3;
  return g;
}

TRect RectCellule(const TGeometrieGrille& AGeo, Integer ACol, Integer ARow) {
  const Integer gauche = AGeo.Gauche + ACol * AGeo.LargeurCellule;
  const Integer haut = AGeo.HautPremiereLigne + ARow * AGeo.HauteurLigne;
  return Rect(gauche, haut, gauche + AGeo.LargeurCellule, haut + AGeo.HauteurLigne);
}

bool CelluleEn(const TGeometrieGrille& AGeo, Integer X, Integer Y, Integer& ACol, Integer& ARow) {
  if (AGeo.LargeurCellule <= 0 || AGeo.HauteurLigne <= 0) return false;
  const Integer gauche = AGeo.Gauche - 1;
  if (X < gauche || Y < AGeo.HautPremiereLigne) return false;
  ACol = (X - gauche) / AGeo.LargeurCellule;
  ARow = (Y - AGeo.HautPremiereLigne) / AGeo.HauteurLigne;
  return ACol < 7 && ARow < 6;
}

TStyleJour StyleJour(bool AInterdit, bool ACourant, bool ADuMois, bool ABoldDays, const TJeuxCouleurs& AJeu) {
  TStyleJour s;
  if (AInterdit) {
    s.Couleur = AJeu.CouleurClaire;
    s.Italique = true;
  } else if (ACourant) {
    s.Couleur = clWhite;
    s.Gras = ABoldDays;
    s.AnneauSelection = true;
  } else if (ADuMois) {
    s.Couleur = AJeu.CouleurFoncee;
  } else {
    s.Couleur = AJeu.CouleurMoyen2;
    s.Italique = true;
  }
  return s;
}

TColor CouleurNomJour(bool AInterdit, const TJeuxCouleurs& AJeu) { return AInterdit ? AJeu.CouleurLegere : clBlack; }

std::vector<TRect> RectanglesAnneau(bool ASelection) {
  std::vector<TRect> r(std::begin(AnneauCommun), std::end(AnneauCommun));
  if (ASelection)
    r.insert(r.end(), std::begin(AnneauSelection), std::end(AnneauSelection));
  else
    r.insert(r.end(), std::begin(AnneauAujourdhui), std::end(AnneauAujourdhui));
  return r;
}

std::vector<TRect> InterieurAnneauSelection() {
  const std::vector<TRect> anneau = RectanglesAnneau(true);
  TRect boite = anneau.front();
  for (const TRect& r : anneau)
    boite = Rect(std::min(boite.Left, r.Left), std::min(boite.Top, r.Top), std::max(boite.Right, r.Right),
                 std::max(boite.Bottom, r.Bottom));
  const Integer l = boite.Width(), h = boite.Height();
  // 0 free, 1 ring, 2 filled.
  std::vector<Byte> grille(static_cast<std::size_t>(l * h), 0);
  auto case_ = [&](Integer x, Integer y) -> Byte& { return grille[static_cast<std::size_t>((y - boite.Top) * l + (x - boite.Left))]; };
  for (const TRect& r : anneau)
    for (Integer y = r.Top; y < r.Bottom; ++y)
      for (Integer x = r.Left; x < r.Right; ++x) case_(x, y) = 1;
  std::vector<TPoint> pile{{-11, 1}};
  while (!pile.empty()) {
    const TPoint p = pile.back();
    pile.pop_back();
    if (!boite.Contient(p) || case_(p.X, p.Y) != 0) continue;
    // Reaching the box's edge means the ring is open: nothing is filled.
    if (p.X == boite.Left || p.Y == boite.Top || p.X == boite.Right - 1 || p.Y == boite.Bottom - 1) return {};
    case_(p.X, p.Y) = 2;
    pile.push_back({p.X + 1, p.Y});
    pile.push_back({p.X - 1, p.Y});
    pile.push_back({p.X, p.Y + 1});
    pile.push_back({p.X, p.Y - 1});
  }
  std::vector<TRect> runs;
  for (Integer y = boite.Top; y < boite.Bottom; ++y)
    for (Integer x = boite.Left; x < boite.Right;) {
      if (case_(x, y) != 2) {
        ++x;
        continue;
      }
      const Integer debut = x;
      while (x < boite.Right && case_(x, y) == 2) ++x;
      runs.push_back(Rect(debut, y, x, y + 1));
    }
  return runs;
}

}  // namespace OvbsCalendar

// --- the calendar ---

TOvbsSkinMonthCalendar::TOvbsSkinMonthCalendar(TComposant* AOwner)
    : TCustomControl(AOwner), TLienSkinPack(this) {
  FJeu = OvConstantes::JeuCouleurs(JeuCouleursGris);
  SetName(u"OvCalendar");
  FEntete = Construire<TOvPanelArrondi>(this);
  FEntete->SetParent(this);
  FEntete->SetRayonCourbure(8);
  FEntete->SetParentRayonCourbure(false);
  FEntete->SetParentCoinsArrondis(false);
  FEntete->SetCoinsArrondis(TCoinsArrondis{TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akBasDroit});
  FEntete->Color = FJeu.CouleurFoncee;
  FListeMois = Construire<TOvbsSkinComboBox>(this);
  FListeMois->SetParent(FEntete);
  FListeMois->SetBounds(0, 0, 100, 17);
  FListeMois->DropDownCount = 12;
  FListeMois->OnChange = [this](TObject* s) { SurChangementMois(s); };
  FSpinAnnee = Construire<TOvbsSkinSpinEdit>(this);
  FSpinAnnee->SetParent(FEntete);
  FSpinAnnee->SetBounds(0, 0, 60, 17);
  FSpinAnnee->SetMinValue(OvbsCalendar::AnneeMinimum);
  FSpinAnnee->SetMaxValue(OvbsCalendar::AnneeMaximum);
  FSpinAnnee->OnChange = [this](TObject* s) { SurChangementAnnee(s); };
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvbsSkinMonthCalendar::SurSkinData));
  FDate = Now();
  SetBounds(0, 0, 200, 150);
  Disposer();
  RafraichirEntete();
}

TOvbsSkinMonthCalendar::~TOvbsSkinMonthCalendar() {
  // The children's events must not reach a calendar being freed.
  FListeMois->OnChange = nullptr;
  FSpinAnnee->OnChange = nullptr;
}

bool TOvbsSkinMonthCalendar::EstDateInterdite(TDateTime ADate) const {
  return OvbsCalendar::EstDateInterdite(ADate, FDateMin, FDateMax, FJoursInterdits, &FDatesInterdites);
}

void TOvbsSkinMonthCalendar::SetDate(TDateTime ADate) { PrendreDate(OvbsCalendar::BornerDate(ADate, FDateMin, FDateMax)); }

void TOvbsSkinMonthCalendar::PrendreDate(TDateTime ADate) {
  const bool change = !(ADate == FDate);
  FDate = ADate;
  RafraichirEntete();
  Invalidate();
  if (change && OnChange) OnChange(this);
}

void TOvbsSkinMonthCalendar::SetJoursInterdits(TbsDaysOfWeeks AJours) {
  FJoursInterdits = AJours;
  Invalidate();
}

bool TOvbsSkinMonthCalendar::AjouterDateInterdite(TDateTime ADate) {
  const bool ajoute = FDatesInterdites.Ajouter(TDateTime(std::floor(ADate.Valeur)));
  Invalidate();
  return ajoute;
}

void TOvbsSkinMonthCalendar::AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) {
  // The days that are dates only: far beyond them a day more is the same number, and the walk
  // would never end.
  const double premier = std::max(std::floor(ADebut.Valeur), EncodeDate(1, 1, 1).Valeur);
  const double dernier = std::min(AFin.Valeur, EncodeDate(9999, 12, 31).Valeur);
  for (double j = premier; j <= dernier; j += 1) FDatesInterdites.Ajouter(TDateTime(j));
  Invalidate();
}

void TOvbsSkinMonthCalendar::AjouterDatesInterdites(const std::vector<TDateTime>& ADates) {
  for (const TDateTime d : ADates) FDatesInterdites.Ajouter(TDateTime(std::floor(d.Valeur)));
  Invalidate();
}

void TOvbsSkinMonthCalendar::DefinirDatesInterdites(const std::vector<TDateTime>& ADates) {
  FDatesInterdites.Vider();
  AjouterDatesInterdites(ADates);
}

void TOvbsSkinMonthCalendar::SetDateMin(TDateTime ADate) {
  FDateMin = ADate;
  if (!ADate.EstVide() && FDate < ADate) FDate = ADate;
  FSpinAnnee->SetMinValue(ADate.EstVide() ? OvbsCalendar::AnneeMinimum : YearOf(ADate));
  RafraichirEntete();
  Invalidate();
}

void TOvbsSkinMonthCalendar::SetDateMax(TDateTime ADate) {
  FDateMax = ADate;
  if (!ADate.EstVide() && FDate > ADate) FDate = ADate;
  FSpinAnnee->SetMaxValue(ADate.EstVide() ? OvbsCalendar::AnneeMaximum : YearOf(ADate));
  RafraichirEntete();
  Invalidate();
}

void TOvbsSkinMonthCalendar::AjouterJourInterdit(TbsDaysOfWeek AJour) {
  FJoursInterdits.Include(AJour);
  Invalidate();
}

void TOvbsSkinMonthCalendar::Loaded() {
  if (TodayDefault) SetDate(Now());
}

void TOvbsSkinMonthCalendar::RemplirListeMois() {
  const auto mois = OvbsCalendar::MoisProposes(YearOf(FDate), FDateMin, FDateMax);
  if (mois == FMois && FListeMois->ItemCount() > 0) return;
  FMois = mois;
  TOvbsSkinComboBox::ViderComboBox(FListeMois);
  const TFormatSettings& reglages = TFormatSettings::Courant();
  for (const Byte m : FMois)
    if (m != 0) FListeMois->AjouterItem(reglages.LongMonthNames[m - 1]);
}

void TOvbsSkinMonthCalendar::RafraichirEntete() {
  if (FMiseAJourEntete) return;
  FMiseAJourEntete = true;
  FSpinAnnee->SetValue(YearOf(FDate));
  RemplirListeMois();
  const Integer index = OvbsCalendar::IndexMoisDansListe(FMois, MonthOf(FDate));
  FListeMois->SetItemIndexSansEvenement(index);
  FMiseAJourEntete = false;
  // A month outside the list takes the nearest offered one.
  if (index >= 0 && FMois[index] != MonthOf(FDate)) {
    FDate = OvbsCalendar::DateAvecMois(FDate, FMois[index]);
    FSpinAnnee->SetValue(YearOf(FDate));
  }
  Invalidate();
}

void TOvbsSkinMonthCalendar::SurChangementMois(TObject*) {
  if (FMiseAJourEntete) return;
  const Integer index = FListeMois->ItemIndex();
  if (index < 0 || index >= 12 || FMois[index] == 0) return;
  if (FMois[index] == MonthOf(FDate)) return;
  const QPointer<QWidget> garde(Widget());
  PrendreDate(OvbsCalendar::DateAvecMois(FDate, FMois[index]));
  // OnChange may have freed the calendar.
  if (garde && TControle::DeWidget(garde) == this) Click();
}

void TOvbsSkinMonthCalendar::SurChangementAnnee(TObject*) {
  if (FMiseAJourEntete) return;
  const Integer annee = FSpinAnnee->Value();
  TDateTime d;
  if (annee == YearOf(FDate) || !OvbsCalendar::DateAvecAnnee(FDate, annee, d)) return;
  const QPointer<QWidget> garde(Widget());
  PrendreDate(d);
  if (garde && TControle::DeWidget(garde) == this) Click();
}

void TOvbsSkinMonthCalendar::Disposer() {
  FEntete->SetBounds(1, 1, Width() - 1, 29);
  const Integer h = FEntete->Height();
  FListeMois->SetBounds(8, (h - FListeMois->Height()) / 2, FListeMois->Width(), FListeMois->Height());
  FSpinAnnee->SetBounds(FListeMois->BoundsRect().Right + 8, (h - FSpinAnnee->Height()) / 2, FSpinAnnee->Width(),
                        FSpinAnnee->Height());
}

void TOvbsSkinMonthCalendar::Resize() {
  Disposer();
  Invalidate();
}

void TOvbsSkinMonthCalendar::SurSkinData(TOvbsSkinData* ASkinData) {
  FListeMois->SetOvSkinData(ASkinData);
  FSpinAnnee->SetOvSkinData(ASkinData);
  FJeu = ASkinData->SkinJeuxCouleurs();
  Color = FJeu.CouleurLight;
  FEntete->Color = FJeu.CouleurFoncee;
  Invalidate();
}

Integer TOvbsSkinMonthCalendar::HauteurTexte() {
  TCanvas mesure(nullptr);
  mesure.Font = Font();
  return mesure.TextHeight(u"Wq");
}

OvbsCalendar::TGeometrieGrille TOvbsSkinMonthCalendar::GeometrieCourante() {
  return OvbsCalendar::Geometrie(ClientRect(), FEntete->Height(), HauteurTexte());
}

void TOvbsSkinMonthCalendar::DessinerAnneau(TCanvas& ACanvas, Integer ACentreX, Integer ACentreY, bool ASelection,
                                            TColor ACouleur) {
  ACanvas.Brush.Style = TBrushStyle::bsSolid;
  ACanvas.Brush.Color = ACouleur;
  for (const TRect& r : OvbsCalendar::RectanglesAnneau(ASelection))
    ACanvas.FillRect(Rect(ACentreX + r.Left, ACentreY + r.Top, ACentreX + r.Right, ACentreY + r.Bottom));
  if (!ASelection) return;
  // The inside of the selection ring, filled up to the ring.
  for (const TRect& r : OvbsCalendar::InterieurAnneauSelection())
    ACanvas.FillRect(Rect(ACentreX + r.Left, ACentreY + r.Top, ACentreX + r.Right, ACentreY + r.Bottom));
}

void TOvbsSkinMonthCalendar::Paint() {
  LienSkin().InitSiNecessaire();
  TCanvas& c = *Canvas();
  const TRect client = ClientRect();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = Color;
  c.FillRect(client);
  const OvbsCalendar::TGeometrieGrille g = GeometrieCourante();
  const TFormatSettings& reglages = TFormatSettings::Courant();
  // The weekday names.
  c.Brush.Style = TBrushStyle::bsClear;
  for (Integer i = 0; i < 7; ++i) {
    const auto jour = static_cast<TbsDaysOfWeek>((static_cast<Integer>(FirstDayOfWeek) + i) % 7);
    c.Font.Color = OvbsCalendar::CouleurNomJour(FJoursInterdits.Contains(jour), FJeu);
    c.Font.Style = TFontStyles{};
    TRect r = Rect(g.Gauche + i * g.LargeurCellule, g.YJours, g.Gauche + (i + 1) * g.LargeurCellule, g.YTrait);
    c.DrawText(reglages.ShortDayNames[static_cast<Integer>(jour)], r, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  c.Pen.Color = FJeu.CouleurFoncee;
  c.Pen.Width = 1;
  c.MoveTo(client.Left + 1, g.YTrait);
  c.LineTo(client.Right - 1, g.YTrait);
  // The six weeks.
  Word annee, mois, jourCourant;
  DecodeDate(FDate, annee, mois, jourCourant);
  const double premier = OvbsCalendar::PremiereCellule(annee, mois, FirstDayOfWeek).Valeur;
  const double aujourdhui = std::floor(Now().Valeur);
  const double courant = std::floor(FDate.Valeur);
  for (Integer ligne = 0; ligne < 6; ++ligne)
    for (Integer col = 0; col < 7; ++col) {
      const TDateTime jour(premier + ligne * 7 + col);
      const TRect r = OvbsCalendar::RectCellule(g, col, ligne);
      const Integer a = r.Left + g.LargeurCellule / 2;
      const Integer centreY = r.Bottom - g.HauteurLigne / 2;
      const OvbsCalendar::TStyleJour st =
          OvbsCalendar::StyleJour(EstDateInterdite(jour), jour.Valeur == courant, MonthOf(jour) == mois, BoldDays, FJeu);
      if (st.AnneauSelection) DessinerAnneau(c, a, centreY, true, clHighlight);
      TFontStyles style;
      if (st.Italique) style.Include(TFontStyle::fsItalic);
      if (st.Gras) style.Include(TFontStyle::fsBold);
      c.Font.Color = st.Couleur;
      c.Font.Style = style;
      c.Brush.Style = TBrushStyle::bsClear;
      TRect texte = Rect(a - g.LargeurCellule, centreY - g.HauteurLigne, a + g.LargeurCellule, centreY + g.HauteurLigne);
      c.DrawText(IntToStr(DayOf(jour)), texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      if (jour.Valeur == aujourdhui) DessinerAnneau(c, a, centreY, false, FJeu.CouleurFoncee);
    }
  c.Font.Style = TFontStyles{};
}

void TOvbsSkinMonthCalendar::MouseUp(TMouseButton AButton, Integer X, Integer Y) {
  if (AButton != TMouseButton::mbLeft) return;
  Integer col, ligne;
  if (!OvbsCalendar::CelluleEn(GeometrieCourante(), X, Y, col, ligne)) return;
  Word annee, mois, jour;
  DecodeDate(FDate, annee, mois, jour);
  const TDateTime choisi(OvbsCalendar::PremiereCellule(annee, mois, FirstDayOfWeek).Valeur + ligne * 7 + col);
  if (EstDateInterdite(choisi)) return;
  const QPointer<QWidget> garde(Widget());
  PrendreDate(TDateTime(choisi.Valeur + (FDate.Valeur - std::floor(FDate.Valeur))));
  // OnChange may have freed the calendar.
  if (garde && TControle::DeWidget(garde) == this && OnNumberClick) OnNumberClick(this);
}

}  // namespace ql
