#include "ui/lists/VclTableauMensuel.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/ChainesRessources.h"
#include "platform/rtl/SysUtils.h"
#include "ui/dialogs/OvCheckBox.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/lists/TymStringList.h"
#include "ui/vcl/Graphiques.h"

namespace ql {

QL_RESOURCESTRING(VclTableauMensuel_RS_Midi, u"Midi");
QL_RESOURCESTRING(VclTableauMensuel_RS_Soir, u"Soir");
QL_RESOURCESTRING(VclTableauMensuel_RS_Jours, u"Jours");

namespace VclTableauMensuel {

namespace {
TDateTime GMoisParDefaut;
}  // namespace

void Initialiser() {
  const TDateTime aujourdhui = Date();
  GMoisParDefaut = EncodeDate(YearOf(aujourdhui), MonthOf(aujourdhui), 1);
}

TDateTime MoisParDefaut() {
  if (GMoisParDefaut.EstVide()) Initialiser();
  return GMoisParDefaut;
}

Integer ComparerDates(TDateTime A, TDateTime B) {
  const double d = A.Valeur - B.Valeur;
  if (std::fabs(d) < ToleranceDate) return 0;
  return d < 0 ? -1 : 1;
}

// A day has one or two columns; another count is taken as one (never a division by zero).
Integer ColonnesParJourValide(Integer AColonnesParJour) { return AColonnesParJour == 2 ? 2 : 1; }

Integer JourDeColonne(Integer AColonne, Integer AColonnesParJour) {
  return (AColonne - 1) / ColonnesParJourValide(AColonnesParJour) + 1;
}

Integer DemiJourneeDeColonne(Integer AColonne, Integer AColonnesParJour, bool ADemiJourneeUnique, bool AMidi) {
  const Integer k = ColonnesParJourValide(AColonnesParJour);
  if (k == 1 && ADemiJourneeUnique) return AMidi ? 1 : 2;
  return (AColonne - 1) % k + 1;
}

TDateTime LundiDeLaSemaine(TDateTime ADate) {
  const double jour = std::floor(ADate.Valeur);
  // DayOfWeek: 1 Sunday .. 7 Saturday.
  const Integer depuisLundi = (DayOfWeek(TDateTime(jour)) + 5) % 7;
  return TDateTime(jour - depuisLundi);
}

TDateTime DateCellule(TDateTime APremiereDate, Integer AJourSemaine, Integer ALigne, Integer ADemiJournee) {
  const double dimanche = LundiDeLaSemaine(APremiereDate).Valeur - 1;
  return TDateTime(dimanche + AJourSemaine + 7.0 * (ALigne - 1) + (ADemiJournee == 2 ? 0.5 : 0.0));
}

String TitreSemaine(TDateTime ALundi) {
  const TFormatSettings& r = TFormatSettings::Courant();
  const TDateTime dimanche(ALundi.Valeur + 6);
  return u"Du " + IntToStr(DayOf(ALundi)) + u" " + r.LongMonthNames[MonthOf(ALundi) - 1] + u"\r\nau " +
         IntToStr(DayOf(dimanche)) + u" " + r.LongMonthNames[MonthOf(dimanche) - 1];
}

Integer LigneSousPoint(Integer AY, Integer AHauteurBande, Integer AHauteurLigne) {
  if (AY < AHauteurBande || AHauteurLigne < 0) return 0;
  return (AY - AHauteurBande) / (AHauteurLigne + 1) + 1;
}

Integer HauteurLigneTableau(Integer AHauteurLigne, Integer ANombreLignes, Integer AHauteurBande) {
  return (AHauteurLigne + 1) * ANombreLignes + AHauteurBande;
}

TColor ChoisirCouleurTexteSurFond(TColor AFond) {
  // Lightness and hue on the platform's 0-240 scales.
  const TColor c = Couleurs::ColorToRGB(AFond);
  const Integer r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  const Integer max = std::max({r, g, b}), min = std::min({r, g, b});
  const Integer l = ((max + min) * 240 + 255) / (2 * 255);
  Integer h = 160;  // no hue for greys
  if (max != min) {
    const Integer d = max - min;
    const Integer dr = ((max - r) * 40 + d / 2) / d, dg = ((max - g) * 40 + d / 2) / d, db = ((max - b) * 40 + d / 2) / d;
    h = r == max ? db - dg : g == max ? 80 + dr - db : 160 + dg - dr;
    if (h < 0) h += 240;
    if (h > 240) h -= 240;
  }
  return l <= 90 || (l < 161 && h > 120) ? clWhite : clBlack;
}

TColor CouleurFondCellule(bool AvecElements, bool ACocheeOuHorsDates, bool AEnregistrementCellule,
                          TColor ACouleurLegereListe, TColor ACouleurLightJeu) {
  if (AvecElements) return clWhite;
  if (ACocheeOuHorsDates) return AEnregistrementCellule ? clWhite : ACouleurLegereListe;
  return ACouleurLightJeu;
}

}  // namespace VclTableauMensuel

// --- tables ---

std::map<double, TypeAffichageCellule>::const_iterator TXiAffichageCellule::Trouver(TDateTime ADate) const {
  auto it = FArticles.lower_bound(ADate.Valeur - VclTableauMensuel::ToleranceDate);
  if (it == FArticles.end() || VclTableauMensuel::ComparerDates(TDateTime(it->first), ADate) != 0)
    return FArticles.end();
  return it;
}

void TXiAffichageCellule::Ajouter(const TypeAffichageCellule& AArticle) {
  const auto it = Trouver(AArticle.Date);
  // The record of that half day keeps its key.
  const double cle = it != FArticles.end() ? it->first : AArticle.Date.Valeur;
  FArticles[cle] = AArticle;
  FArticles[cle].Date = TDateTime(cle);
}

const TypeAffichageCellule* TXiAffichageCellule::ChercherParDate(TDateTime ADate) const {
  const auto it = Trouver(ADate);
  return it == FArticles.end() ? nullptr : &it->second;
}

void TXiAffichageZone::Ajouter(TypeAffichageZone AArticle) {
  // Kept in the (date, title) order; equal keys in the order of creation.
  auto avant = [](const TypeAffichageZone& a, const TypeAffichageZone& b) {
    const Integer c = VclTableauMensuel::ComparerDates(a.Date, b.Date);
    return c != 0 ? c < 0 : CompareText(a.Titre, b.Titre) < 0;
  };
  FArticles.insert(std::upper_bound(FArticles.begin(), FArticles.end(), AArticle, avant), std::move(AArticle));
}

std::vector<const TypeAffichageZone*> TXiAffichageZone::ListeParDate(TDateTime ADate) const {
  std::vector<const TypeAffichageZone*> r;
  for (const TypeAffichageZone& z : FArticles)
    if (VclTableauMensuel::ComparerDates(z.Date, ADate) == 0) r.push_back(&z);
  return r;
}

const TypeAffichageZone* TXiAffichageZone::ChercherParDateEtRang(TDateTime ADate, Cardinal ARang) const {
  for (const TypeAffichageZone* z : ListeParDate(ADate))
    if (z->Rang == ARang) return z;
  return nullptr;
}

// --- the table ---

TTableauMensuel::TTableauMensuel(TComposant* AOwner) : TOvSkinListe(AOwner) {
  PremiereDate = VclTableauMensuel::MoisParDefaut();
  // The list's mouse: a press selects, a double click edits.
  OnMouseDown = [this](TObject*, TMouseButton ABouton, TShiftState, Integer X, Integer Y) {
    if (ABouton == TMouseButton::mbLeft) Cliquer(X, Y);
  };
  OnDblClick = [this](TObject*) { DoubleCliquer(); };
}

TTableauMensuel::~TTableauMensuel() = default;

bool TTableauMensuel::DateUtilisable(TDateTime ADate) const {
  const double j = std::floor(ADate.Valeur);
  return (DateMinUtilisable.EstVide() || j >= std::floor(DateMinUtilisable.Valeur)) &&
         (DateMaxUtilisable.EstVide() || j <= std::floor(DateMaxUtilisable.Valeur));
}

TDateTime TTableauMensuel::DateDeCellule(Integer ACol, Integer ARow) const {
  const Integer jour = VclTableauMensuel::JourDeColonne(ACol, ColonnesParJour);
  if (jour < 1 || jour > static_cast<Integer>(JoursAffiches.size())) return TDateTime();
  return VclTableauMensuel::DateCellule(
      PremiereDate, JoursAffiches[jour - 1], ARow,
      VclTableauMensuel::DemiJourneeDeColonne(ACol, ColonnesParJour, DemiJourneeUnique, DemiJourneeMidi));
}

void TTableauMensuel::Reconstruire() {
  FCellules.Vider();
  FZones.Vider();
  if (!DateMinUtilisable.EstVide() && !DateMaxUtilisable.EstVide()) {
    // One record every 12 hours from the first to the last usable date; bounded so that
    // swapped or far-apart dates cannot run for ever.
    const double debut = std::floor(DateMinUtilisable.Valeur), fin = std::floor(DateMaxUtilisable.Valeur) + 0.5;
    for (Integer i = 0; i < 2 * 3700 && debut + 0.5 * i <= fin; ++i) {
      TypeAffichageCellule c;
      c.Date = TDateTime(debut + 0.5 * i);
      FCellules.Ajouter(c);
    }
  }
  if (Ecran) Ecran->RemplirTables(FCellules, FZones);
  FMaximumLignes = std::max(1, MinimumLignes);
  for (Integer r = 1; r <= NombreSemaines; ++r)
    for (Integer n = 1;
         n <= static_cast<Integer>(JoursAffiches.size()) * VclTableauMensuel::ColonnesParJourValide(ColonnesParJour); ++n)
      if (const TypeAffichageCellule* c = FCellules.ChercherParDate(DateDeCellule(n, r)))
        FMaximumLignes = std::max<Integer>(FMaximumLignes, static_cast<Integer>(std::min<Cardinal>(c->RangMax, 13)));
  Disposer();
  std::fill(JoursCoches.begin(), JoursCoches.end(), false);
  AfficherCoches(false);
  if (Ecran) Ecran->SelectionChangee();
}

TOvCheckBox* TTableauMensuel::Coche(Integer AColonne) const {
  if (AColonne < 1 || AColonne > static_cast<Integer>(FCoches.size())) return nullptr;
  return FCoches[static_cast<std::size_t>(AColonne - 1)];
}

void TTableauMensuel::AfficherCoches(bool AAfficher) {
  FCochesAffichees = AAfficher;
  PlacerCoches();
}

void TTableauMensuel::PlacerCoches() {
  const Integer nombre = static_cast<Integer>(JoursCoches.size());
  while (static_cast<Integer>(FCoches.size()) > nombre) {
    TObject::Free(FCoches.back());
    FCoches.pop_back();
  }
  while (static_cast<Integer>(FCoches.size()) < nombre) {
    const Integer colonne = static_cast<Integer>(FCoches.size()) + 1;
    auto* c = Construire<TOvCheckBox>(this);
    c->SetParent(Liste());
    c->OnClick = [this, colonne](TObject*) {
      if (TOvCheckBox* coche = Coche(colonne)) JoursCoches[static_cast<std::size_t>(colonne - 1)] = coche->Checked();
      Liste()->Invalidate();
    };
    FCoches.push_back(c);
  }
  for (Integer n = 1; n <= nombre; ++n) {
    TOvCheckBox* c = FCoches[static_cast<std::size_t>(n - 1)];
    c->SetCheckedSansEvenement(JoursCoches[static_cast<std::size_t>(n - 1)]);
    // At the left of the title's second line (the half day's name).
    const TRect r = CellRect(n, 0);
    c->SetBounds(r.Left + 2, r.Top + r.Height() / 2, 13, 13);
    c->SetVisible(FCochesAffichees && !r.EstVide());
  }
}

void TTableauMensuel::Disposer() {
  SupprimerColonnes(false);
  TTymStringList* l = Liste();
  const Integer nombre =
      static_cast<Integer>(JoursAffiches.size()) * VclTableauMensuel::ColonnesParJourValide(ColonnesParJour);
  JoursCoches.resize(static_cast<std::size_t>(nombre), false);
  auto titre = [this](TTymStringList*, Integer c, Integer r, TRect& rect, TListTymDrawState s) { DessinerTitre(c, r, rect, s); };
  auto cellule = [this](TTymStringList*, Integer c, Integer r, TRect& rect, TListTymDrawState s) {
    DessinerCellule(c, r, rect, s);
  };
  AjouterColonneObjet(LoadResString(VclTableauMensuel_RS_Jours), LargeurPremiereColonne, titre, TTymDrawCellProcObj(),
                      titre, TTymEditCellProcObj());
  for (Integer n = 1; n <= nombre; ++n)
    AjouterColonneObjet(u"J" + IntToStr(n), LargeurColonneJour, titre, TTymDrawCellProcObj(), cellule,
                        TTymEditCellProcObj());
  l->SetFixedCols(1);
  l->SetDefaultRowHeight(VclTableauMensuel::HauteurLigneTableau(HauteurLigne, FMaximumLignes, HauteurBande));
  InitialiserLignes(NombreSemaines, 0, 0);
  Invalidate();
}

void TTableauMensuel::DessinerTitre(Integer ACol, Integer ARow, TRect& ARect, TListTymDrawState) {
  TCanvas& c = *Liste()->Canvas();
  c.Font.Style = TFontStyles{TFontStyle::fsBold};
  c.Font.Color = clBlack;
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = clBtnFace;
  c.FillRect(ARect);
  c.Brush.Style = TBrushStyle::bsClear;
  TRect r = ARect;
  if (ARow == 0 && ACol == 0) {
    c.DrawText(LoadResString(VclTableauMensuel_RS_Jours), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  } else if (ARow == 0) {
    const Integer index = VclTableauMensuel::JourDeColonne(ACol, ColonnesParJour);
    // Weekday numbers from the screen are 1 (Monday) to 7 (Sunday); anything else has no name.
    const Integer jour = index >= 1 && index <= static_cast<Integer>(JoursAffiches.size())
                             ? JoursAffiches[static_cast<std::size_t>(index - 1)]
                             : 0;
    if (jour < 1 || jour > 7) {
      c.Brush.Style = TBrushStyle::bsSolid;
      return;
    }
    String texte = TFormatSettings::Courant().LongDayNames[jour % 7];
    if (VclTableauMensuel::ColonnesParJourValide(ColonnesParJour) == 2)
      texte += u"\r\n" + LoadResString(VclTableauMensuel::DemiJourneeDeColonne(ACol, 2, false, true) == 1
                                           ? VclTableauMensuel_RS_Midi
                                           : VclTableauMensuel_RS_Soir);
    c.DrawText(texte, r, DT_CENTER | DT_WORDBREAK);
  } else {
    c.Font.Style = TFontStyles{};
    c.DrawText(VclTableauMensuel::TitreSemaine(VclTableauMensuel::LundiDeLaSemaine(DateDeCellule(1, ARow))), r,
               DT_CENTER | DT_WORDBREAK);
  }
  c.Brush.Style = TBrushStyle::bsSolid;
}

bool TTableauMensuel::SelectionUtilisable() const {
  return FCol > 0 && FRow > 0 && !FDateSelection.EstVide() && DateUtilisable(FDateSelection);
}

void TTableauMensuel::DessinerCellule(Integer ACol, Integer ARow, TRect& ARect, TListTymDrawState) {
  TCanvas& c = *Liste()->Canvas();
  const TDateTime date = DateDeCellule(ACol, ARow);
  const auto elements = FZones.ListeParDate(date);
  const bool cochee = ACol >= 1 && ACol <= static_cast<Integer>(JoursCoches.size()) && JoursCoches[ACol - 1];
  c.Font.Name = u"Arial";
  c.Font.Size = 8;
  c.Font.Style = TFontStyles{TFontStyle::fsBold};
  c.Font.Color = clBlack;
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = VclTableauMensuel::CouleurFondCellule(!elements.empty(), cochee || !DateUtilisable(date),
                                                        FCellules.ChercherParDate(date) != nullptr,
                                                        TOvSkinListe::CouleurLegereListe(Liste()),
                                                        TOvSkinListe::JeuCouleursListe(Liste()).CouleurLight);
  c.FillRect(ARect);
  const Integer demi = VclTableauMensuel::DemiJourneeDeColonne(ACol, ColonnesParJour, DemiJourneeUnique, DemiJourneeMidi);
  if (demi == 1 || VclTableauMensuel::ColonnesParJourValide(ColonnesParJour) == 1) {
    c.Brush.Style = TBrushStyle::bsClear;
    c.TextOut(ARect.Left + 2, ARect.Top + 1, IntToStr(DayOf(date)));
  }
  const Integer premiereColonneJour = 1;
  const Integer jour = VclTableauMensuel::JourDeColonne(ACol, ColonnesParJour);
  Integer ligneLibre = 1;
  for (const TypeAffichageZone* z : elements) {
    const bool selection = Mode == TypeModeTableauMensuel::tmAgenda && z->NumeroArticle == FArticle && FArticle != 0;
    const TColor fond = selection ? clHighlight : z->Couleur;
    const TColor texte = selection ? clWhite : VclTableauMensuel::ChoisirCouleurTexteSurFond(z->Couleur);
    if (Mode == TypeModeTableauMensuel::tmMenus) {
      c.Font.Style = TFontStyles{TFontStyle::fsBold};
      c.Font.Size = 9;
      c.Font.Color = clBlack;
      c.Brush.Style = TBrushStyle::bsClear;
      TRect bande = Rect(ARect.Left + 2 * HauteurBande, ARect.Top, ARect.Right, ARect.Top + HauteurBande);
      c.DrawText(z->Titre, bande, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      if (z->Texte.empty()) continue;
    }
    const bool montrer = z->Debut || jour == premiereColonneJour;
    const Integer ligne = Mode == TypeModeTableauMensuel::tmAgenda ? static_cast<Integer>(z->Rang) : ligneLibre++;
    if (ligne < 1) continue;
    const Integer haut = ARect.Top + HauteurBande + (ligne - 1) * (HauteurLigne + 1);
    const TRect r = Rect(ARect.Left, haut, ARect.Right, haut + HauteurLigne);
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = fond;
    c.FillRect(r);
    c.Font.Style = TFontStyles{};
    c.Font.Size = 9;
    c.Font.Color = texte;
    c.Brush.Style = TBrushStyle::bsClear;
    const TRect carreGauche = Rect(r.Left, r.Top, r.Left + HauteurLigne, r.Bottom);
    if (Mode == TypeModeTableauMensuel::tmAgenda) {
      if (jour == premiereColonneJour && !z->Debut) {
        TRect t = carreGauche;
        c.DrawText(u"...", t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      }
      if (jour == 7 && !z->Fin) {
        TRect t = Rect(r.Right - HauteurLigne, r.Top, r.Right, r.Bottom);
        c.DrawText(u"...", t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      }
      if (z->Debut)
        if (TGraphic* image = z->Publie ? ImagePublie : ImageNonPublie) Graphiques::Dessiner(c, carreGauche.Left, carreGauche.Top, *image);
    }
    if (montrer) {
      TRect t = Rect(r.Left + HauteurLigne, r.Top, r.Right, r.Bottom);
      c.DrawText(z->Texte, t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    if (Mode == TypeModeTableauMensuel::tmMenus)
      if (TGraphic* image = z->Publie ? ImagePublie : ImageNonPublie)
        Graphiques::Dessiner(c, ARect.Right - 20, ARect.Bottom - 20, *image);
  }
  c.Brush.Style = TBrushStyle::bsSolid;
  if (SelectionUtilisable() && ACol == FCol && ARow == FRow &&
      (FArticle == 0 || Mode == TypeModeTableauMensuel::tmMenus)) {
    c.Brush.Color = clHighlight;
    const Integer l = LargeurSelection;
    c.FillRect(Rect(ARect.Left, ARect.Top, ARect.Right, ARect.Top + l));
    c.FillRect(Rect(ARect.Left, ARect.Bottom - l, ARect.Right, ARect.Bottom));
    c.FillRect(Rect(ARect.Left, ARect.Top, ARect.Left + l, ARect.Bottom));
    c.FillRect(Rect(ARect.Right - l, ARect.Top, ARect.Right, ARect.Bottom));
  }
}

void TTableauMensuel::Cliquer(Integer X, Integer Y) {
  const TListCoord cellule = MouseCoord(X, Y);
  if (cellule.X < 1 || cellule.Y < 1 || cellule.Y > NombreSemaines) {
    ViderSelection();
  } else {
    FCol = cellule.X;
    FRow = cellule.Y;
    FDateSelection = DateDeCellule(FCol, FRow);
    const TRect r = CellRect(FCol, FRow);
    FLigneCellule = VclTableauMensuel::LigneSousPoint(Y - r.Top, HauteurBande, HauteurLigne);
    FArticle = 0;
    if (Mode == TypeModeTableauMensuel::tmAgenda && FLigneCellule > 0)
      if (const TypeAffichageZone* z = FZones.ChercherParDateEtRang(FDateSelection, static_cast<Cardinal>(FLigneCellule)))
        FArticle = z->NumeroArticle;
  }
  if (Ecran) Ecran->SelectionChangee();
  Invalidate();
  Liste()->Invalidate();
}

void TTableauMensuel::DoubleCliquer() {
  if (!Ecran || !SelectionUtilisable()) return;
  if (FArticle == 0 && !Ecran->CreationPermise()) return;
  EditerSelection(false);
}

bool TTableauMensuel::EditerSelection(bool ACreation) {
  if (!Ecran || !SelectionUtilisable()) return false;
  if (!Ecran->Editer(FDateSelection, ACreation ? 0 : FArticle)) return false;
  Reconstruire();
  return true;
}

void TTableauMensuel::ViderSelection() {
  FCol = FRow = FLigneCellule = 0;
  FDateSelection = TDateTime();
  FArticle = 0;
  Invalidate();
}

// --- main menu commands ---

void TCommandesTableauMensuel::Creer() {
  if (Present()) Tableau->EditerSelection(true);
}

void TCommandesTableauMensuel::Modifier() {
  if (Present() && Tableau->ArticleSelectionne() != 0) Tableau->EditerSelection(false);
}

void TCommandesTableauMensuel::Supprimer() {
  if (!Present() || Tableau->ArticleSelectionne() == 0) return;
  if (Confirmer(FQuestionSuppression) != static_cast<Integer>(TModalResult::mrYes)) return;
  if (!Ecran->SupprimerArticle(Tableau->ArticleSelectionne())) return;
  Tableau->ViderSelection();
  Tableau->Reconstruire();
}

bool TCommandesTableauMensuel::CreerActif() const { return Present() && Tableau->SelectionUtilisable(); }
bool TCommandesTableauMensuel::ModifierActif() const { return Present() && Tableau->ArticleSelectionne() != 0; }
bool TCommandesTableauMensuel::SupprimerActif() const { return ModifierActif(); }

}  // namespace ql
