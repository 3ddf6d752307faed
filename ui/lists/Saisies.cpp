#include "ui/lists/Saisies.h"

#include <QEventLoop>
#include <QWidget>

#include <cmath>

#include "platform/rtl/ChainesRessources.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/SysUtils.h"
#include "foundation/serialization/Formatter.h"
#include "ui/lists/TymStringList.h"
#include "ui/lists/VCLListe.h"

namespace ql {

QL_RESOURCESTRING(Saisies_RS_TitreEntreeInvalide, u"Saisie incorrecte");
QL_RESOURCESTRING(Saisies_RS_ErreurMinMaxEntier, u"Le nombre saisi doit être compris entre %d et %d.");
QL_RESOURCESTRING(Saisies_RS_ErreurMinMaxReel, u"Le nombre saisi doit être compris entre %f et %f.");

using T = TypeToucheDeValidation;

// ---- key handlers ----

bool ValiderSurEntree(Word AKey, TShiftState, bool, TypeToucheDeValidation& ATouche, bool) {
  if (AKey != VK_RETURN) return false;
  ATouche = T::tvRetour;
  return true;
}

bool ValiderSurTabulation(Word AKey, TShiftState, bool, TypeToucheDeValidation& ATouche, bool) {
  if (AKey != VK_TAB) return false;
  ATouche = T::tvTabulationAvant;
  return true;
}

bool ValiderSurEntreeOuTabulation(Word AKey, TShiftState s, bool d, TypeToucheDeValidation& ATouche, bool f) {
  return ValiderSurEntree(AKey, s, d, ATouche, f) || ValiderSurTabulation(AKey, s, d, ATouche, f);
}

bool ValiderSurNavigation(Word AKey, TShiftState s, bool ADebut, TypeToucheDeValidation& ATouche, bool AFin) {
  const bool shift = s.Contains(TShiftStateItem::ssShift);
  const bool ctrl = s.Contains(TShiftStateItem::ssCtrl);
  T t = T::tvAucune;
  switch (AKey) {
    case VK_TAB: t = shift ? T::tvTabulationArriere : T::tvTabulationAvant; break;
    case VK_RETURN:
      if (!shift) t = T::tvRetour;
      break;
    case VK_PRIOR: t = T::tvPageHaut; break;
    case VK_NEXT: t = T::tvPageBas; break;
    case VK_END:
      if (ctrl) t = T::tvFin;
      break;
    case VK_HOME:
      if (ctrl) t = T::tvDebut;
      break;
    case VK_LEFT:
      if (ADebut || ctrl) t = T::tvFlecheGauche;
      break;
    case VK_RIGHT:
      if (AFin || ctrl) t = T::tvFlecheDroite;
      break;
    case VK_UP:
      if (!shift) t = T::tvFlecheHaut;
      break;
    case VK_DOWN:
      if (!shift) t = T::tvFlecheBas;
      break;
    default: break;
  }
  if (t == T::tvAucune) return false;
  ATouche = t;
  return true;
}

// ---- the fields ----

template <typename TBase>
TChampsSaisieEdit<TBase>::TChampsSaisieEdit(TComposant* AOwner, bool ACurseurDonne)
    : TBase(AOwner), FCurseurDonne(ACurseurDonne) {
  this->SetVisible(false);
  this->SetSansBordure(true);
  EtatSaisie = 0;
}

template <typename TBase>
void TChampsSaisieEdit<TBase>::Terminer(bool AValider) {
  if (AValider && !VideInterdit())
    EtatSaisie |= static_cast<Byte>(esValidee | esNavigation | esSortie);
  else
    EtatSaisie |= esAnnulee;
}

template <typename TBase>
void TChampsSaisieEdit<TBase>::KeyDown(Word& AKey, TShiftState AShift) {
  TBase::KeyDown(AKey, AShift);
  if (AKey == 0 || AKey == VK_ESCAPE) return;
  const ProcedureToucheSaisie p = ProcedureTouche ? ProcedureTouche : &ValiderSurEntree;
  const Integer n = static_cast<Integer>(this->Text().size());
  const bool sansSelection = this->SelLength() == 0;
  const bool debut = FCurseurDonne && sansSelection && this->SelStart() == 0;
  const bool fin = FCurseurDonne && sansSelection && this->SelStart() == n;
  T touche = ToucheFinale;
  if (!p(AKey, AShift, debut, touche, fin)) return;
  AKey = 0;
  if (VideInterdit()) return;
  ToucheFinale = touche;
  EtatSaisie |= static_cast<Byte>(esValidee | esNavigation);
}

template <typename TBase>
void TChampsSaisieEdit<TBase>::KeyPress(Char& AKey) {
  if (AKey == VK_ESCAPE) {
    EtatSaisie |= esAnnulee;
    AKey = 0;
    return;
  }
  if (AKey == VK_RETURN) {
    if (!VideInterdit()) EtatSaisie |= esValidee;
    AKey = 0;
    return;
  }
  TBase::KeyPress(AKey);
}

template <typename TBase>
void TChampsSaisieEdit<TBase>::DoExit() {
  TBase::DoExit();
  if (EtatSaisie == 0) {
    if (VideInterdit())
      EtatSaisie = esAnnulee;
    else
      EtatSaisie |= static_cast<Byte>(esValidee | esNavigation | esSortie);
  } else if ((EtatSaisie & esSortie) != 0 && VideInterdit()) {
    EtatSaisie = esAnnulee;
  }
}

template <typename TBase>
bool TChampsSaisieEdit<TBase>::ToucheSpeciale(Word AKey) const {
  if (AKey == VK_RETURN || AKey == VK_ESCAPE) return true;
  if (AKey == VK_TAB) {
    // Tab reaches the field only when its key handler ends the entry on it.
    T t = T::tvAucune;
    const ProcedureToucheSaisie p = ProcedureTouche ? ProcedureTouche : &ValiderSurEntree;
    return p(VK_TAB, TShiftState{}, false, t, false);
  }
  return TBase::ToucheSpeciale(AKey) || AKey == VK_LEFT || AKey == VK_RIGHT;
}

template class TChampsSaisieEdit<TEditLigne>;
template class TChampsSaisieEdit<TOvEditHeure>;
template class TChampsSaisieEdit<TOvEditEntier>;
template class TChampsSaisieEdit<TOvEditReel>;

TChampsSaisieSimple::TChampsSaisieSimple(TComposant* AOwner) : TChampsSaisieEdit<TEditLigne>(AOwner, true) {}
TChampsSaisieHeure::TChampsSaisieHeure(TComposant* AOwner) : TChampsSaisieEdit<TOvEditHeure>(AOwner, false) {}
TChampsSaisieEntier::TChampsSaisieEntier(TComposant* AOwner) : TChampsSaisieEdit<TOvEditEntier>(AOwner, false) {}
TChampsSaisieReel::TChampsSaisieReel(TComposant* AOwner) : TChampsSaisieEdit<TOvEditReel>(AOwner, false) {}

TChampsSaisieTexte::TChampsSaisieTexte(TComposant* AOwner) : TEditLigne(AOwner, true) {
  SetVisible(false);
  SetSansBordure(true);
  EtatSaisie = 0;
}

void TChampsSaisieTexte::Terminer(bool AValider) {
  if (AValider && !VideInterdit())
    EtatSaisie |= static_cast<Byte>(esValidee | esNavigation | esSortie);
  else
    EtatSaisie |= esAnnulee;
}

void TChampsSaisieTexte::KeyDown(Word& AKey, TShiftState AShift) {
  TEditLigne::KeyDown(AKey, AShift);
  MajEnfoncee = AShift.Contains(TShiftStateItem::ssShift);
  if (AKey == 0 || AKey == VK_ESCAPE) return;
  const ProcedureToucheSaisie p = ProcedureTouche ? ProcedureTouche : &ValiderSurEntree;
  const Integer n = static_cast<Integer>(Text().size());
  const bool sansSelection = SelLength() == 0;
  T touche = ToucheFinale;
  if (p(AKey, AShift, sansSelection && SelStart() == 0, touche, sansSelection && SelStart() == n)) {
    AKey = 0;
    if (VideInterdit()) return;
    ToucheFinale = touche;
    EtatSaisie |= static_cast<Byte>(esValidee | esNavigation);
    return;
  }
  // Shift+Enter goes on as a plain Enter: a new line.
  if (AKey == VK_RETURN && MajEnfoncee) {
    AKey = 0;
    Taper(static_cast<Char>(VK_RETURN));
  }
}

void TChampsSaisieTexte::KeyPress(Char& AKey) {
  if (AKey == VK_ESCAPE) {
    EtatSaisie |= esAnnulee;
    AKey = 0;
    return;
  }
  if (AKey == VK_RETURN && EntreeValide && !MajEnfoncee && !VideInterdit()) {
    EtatSaisie |= esValidee;
    AKey = 0;
    return;
  }
  TEditLigne::KeyPress(AKey);
}

void TChampsSaisieTexte::DoExit() {
  TEditLigne::DoExit();
  if (EtatSaisie == 0) {
    if (!ValiderEnSortie || Obligatoire)
      EtatSaisie = Text().empty() ? esAnnulee : static_cast<Byte>(esValidee | esSortie);
    else
      EtatSaisie |= static_cast<Byte>(esValidee | esSortie);
  } else if ((EtatSaisie & esSortie) != 0 && VideInterdit()) {
    EtatSaisie = esAnnulee;
  }
}

bool TChampsSaisieTexte::ToucheSpeciale(Word AKey) const {
  if (AKey != VK_TAB) return AKey == VK_RETURN || AKey == VK_ESCAPE;
  T t = T::tvAucune;
  const ProcedureToucheSaisie p = ProcedureTouche ? ProcedureTouche : &ValiderSurEntree;
  return p(VK_TAB, TShiftState{}, false, t, false);
}

// ---- the local loop ----

namespace Saisies {

namespace {

bool PasParDefaut(TEditLigne&) {
  QEventLoop boucle;
  boucle.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
  return true;
}

TPasSaisie& Pas() {
  static TPasSaisie p = &PasParDefaut;
  return p;
}

// One turn of the loop; an exception is shown and ends the entry.
void Tour(TEditLigne& AChamp) {
  try {
    if (!Pas()(AChamp) && EtatSaisie == 0) EtatSaisie = esAnnulee;
  } catch (const Exception& e) {
    EtatSaisie |= esErreur;
    MessageBox::Afficher(u"", e.Message(), MB_OK | MB_ICONERROR);
  } catch (const std::exception& e) {
    EtatSaisie |= esErreur;
    MessageBox::Afficher(u"", String(e.what(), e.what() + std::strlen(e.what())), MB_OK | MB_ICONERROR);
  }
}

// The field laid over the rectangle of the control, registered as the entry in progress, and
// everything put back at the end whatever happened.
template <typename TChamp>
class TOuverture {
 public:
  TOuverture(TControle* AControle, QWidget* AHote, const TRect& ARect) : Champ(Construire<TChamp>(AControle)) {
    Champ->SetParentWidget(AHote ? AHote : (AControle ? AControle->Widget() : nullptr));
    if (AControle) Champ->SetFont(AControle->Font());
    SaisieEnCours::DefinirControleCourant(Champ);
    Rect = ARect;
  }
  ~TOuverture() {
    SaisieEnCours::DefinirControleCourant(nullptr);
    TObject::Free(Champ);
  }
  void Montrer() {
    if (Rect.EstVide()) {
      Champ->SetVisible(false);
      return;
    }
    Champ->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
    Champ->SetVisible(true);
    Champ->Widget()->raise();
    Champ->Widget()->update();
    Champ->SetFocus();
  }
  void Boucler() {
    while (EtatSaisie == 0) Tour(*Champ);
  }
  void Cacher() { Champ->SetVisible(false); }
  TChamp* Champ;
  TRect Rect;
};

}  // namespace

TPasSaisie DefinirPas(TPasSaisie APas) {
  TPasSaisie avant = Pas();
  Pas() = APas ? std::move(APas) : TPasSaisie(&PasParDefaut);
  return avant;
}

Integer HauteurNecessaire(Integer ALargeurW, Integer AHauteurCaractere, Integer ALargeurTexte, bool ATexteVide,
                          Integer ALargeur, Integer ALongueurMax, const TRect& ACellule, bool AHauteurFixe) {
  if (AHauteurFixe) return ACellule.Height();
  if (ALargeur <= 0) return ACellule.Height();
  if (ALongueurMax > 0)
    return (static_cast<Integer>(std::lround(static_cast<double>(ALongueurMax) * ALargeurW / ALargeur)) + 1) *
           (AHauteurCaractere + 2);
  if (ATexteVide) return ACellule.Height();
  const Integer lignes = (ALargeurTexte + ALargeur - 1) / ALargeur;
  return std::max(lignes * (AHauteurCaractere + 6), ACellule.Height());
}

void Initialiser() { Formatter::TracerModule(u"Initialisation du module Saisies."); }

}  // namespace Saisies

namespace SaisiesDetail {

QWidget* SurfaceDe(TTymCustomAbstractList* AListe) { return AListe ? AListe->Surface() : nullptr; }

bool RectangleFacade(TControle* AControle, Integer AMode, TRect& ARect) {
  auto* f = dynamic_cast<IControleFacadeEdition*>(AControle);
  if (!f) return false;
  f->RectangleEdition(AMode, ARect);
  return true;
}

bool Valide() { return (EtatSaisie & esValidee) != 0 && (EtatSaisie & esAnnulee) == 0; }

bool EditerTexte(TControle* AControle, QWidget* AHote, const TRect& ARect, Integer ALongueurMax,
                 TypeToucheDeValidation& AToucheFinale, bool AVerifier, ProcedureToucheSaisie AProcedure,
                 bool AObligatoire, bool ATouSelectionner, String& ATexte) {
  Saisies::TOuverture<TChampsSaisieSimple> o(AControle, AHote, ARect);
  TChampsSaisieSimple& c = *o.Champ;
  c.SetBounds(0, 0, ARect.Width(), ARect.Height());
  c.SetMaxLength(ALongueurMax);
  c.SetText(ATexte);
  c.SetSelection(0, 0);
  if (ATouSelectionner) c.SelectAll();
  c.Obligatoire = AObligatoire;
  c.ProcedureTouche = AProcedure ? AProcedure : &ValiderSurEntree;
  EtatSaisie = 0;
  o.Montrer();
  o.Boucler();
  o.Cacher();
  AToucheFinale = c.ToucheFinale;
  if (AVerifier && (EtatSaisie & esSortie) != 0 && c.VideInterdit()) EtatSaisie = esAnnulee;
  if (!Valide()) return false;
  ATexte = c.Text();
  return true;
}

bool EditerHeure(TControle* AControle, QWidget* AHote, const TRect& ARect, Char ASeparateur, bool ATouSelectionner,
                 bool AObligatoire, ProcedureToucheSaisie AProcedure, TypeToucheDeValidation& AToucheFinale,
                 TDateTime& AHeure, String& ATexte) {
  ATexte.clear();
  Saisies::TOuverture<TChampsSaisieHeure> o(AControle, AHote, ARect);
  TChampsSaisieHeure& c = *o.Champ;
  c.SetSeparateur(ASeparateur);
  c.SetHeure(AHeure);
  c.SetSelection(static_cast<Integer>(c.Text().size()), 0);
  if (ATouSelectionner) c.SelectAll();
  c.Obligatoire = AObligatoire;
  c.ProcedureTouche = AProcedure ? AProcedure : &ValiderSurEntree;
  EtatSaisie = 0;
  o.Montrer();
  o.Boucler();
  o.Cacher();
  AToucheFinale = c.ToucheFinale;
  if (!Valide()) return false;
  AHeure = c.GetHeure();
  ATexte = c.Text();
  return true;
}

// The integer and real entries: a validated value outside the bounds is refused with a message
// and the entry goes on; a placeholder left as it is cancels.
template <typename TChamp, typename TMessage>
void BouclerAvecBornes(Saisies::TOuverture<TChamp>& o, TMessage AMessage) {
  TChamp& c = *o.Champ;
  while (EtatSaisie == 0) {
    Saisies::Tour(c);
    if (!Valide()) continue;
    if (c.EstTexteSpecial()) {
      EtatSaisie = esAnnulee;
    } else if (!c.DansBornes()) {
      MessageBox::Afficher(LoadResString(Saisies_RS_TitreEntreeInvalide), AMessage(), MB_OK | MB_ICONERROR);
      EtatSaisie = 0;
      c.SelectAll();
    }
  }
}

}  // namespace SaisiesDetail
using namespace SaisiesDetail;

bool EditerDansRectangle(TControle* AControle, const TRect& ARect, Integer ALongueurMax, TypeToucheDeValidation& AToucheFinale,
                         bool AVerifierEnSortie, ProcedureToucheSaisie AProcedure, bool AObligatoire, bool ATouSelectionner,
                         String& ATexte) {
  return EditerTexte(AControle, nullptr, ARect, ALongueurMax, AToucheFinale, AVerifierEnSortie, AProcedure, AObligatoire,
                     ATouSelectionner, ATexte);
}

bool EditerCellule(TTymCustomAbstractList* AListe, Integer ACol, Integer ARow, Integer ALongueurMax, bool ATouSelectionner,
                   bool AObligatoire, ProcedureToucheSaisie AProcedure, TypeToucheDeValidation& AToucheFinale, String& ATexte) {
  return EditerTexte(AListe, SurfaceDe(AListe), AListe->CellRect(ACol, ARow), ALongueurMax, AToucheFinale, true,
                     AProcedure, AObligatoire, ATouSelectionner, ATexte);
}

bool EditerDansControle(TControle* AControle, Integer ALongueurMax, bool ATouSelectionner, bool AObligatoire,
                        ProcedureToucheSaisie AProcedure, TypeToucheDeValidation& AToucheFinale, String& ATexte) {
  if (SaisieEnCours::ControleCourant()) {
    TerminerSaisieEnCours(false);
    return false;
  }
  TRect r;
  if (!RectangleFacade(AControle, 0, r)) r = Rect(0, 0, AControle->Width(), AControle->Height());
  return EditerTexte(AControle, nullptr, r, ALongueurMax, AToucheFinale, false, AProcedure, AObligatoire, ATouSelectionner,
                     ATexte);
}

bool EditerCelluleMultiLigne(TTymStringList* AListe, Integer ACol, Integer ARow, Integer ALongueurMax, bool AObligatoire,
                             bool AValiderEnSortie, bool AHauteurFixe, ProcedureToucheSaisie AProcedure,
                             TypeToucheDeValidation& AToucheFinale, String& ATexte) {
  TCanvas c(nullptr);
  c.Font = AListe->Font();
  c.Font.Color = clBlack;
  TRect cellule = AListe->CellRect(ACol, ARow);
  const Integer largeur = AListe->GetColWidths(ACol);
  const Integer hauteur = Saisies::HauteurNecessaire(c.TextWidth(u"w"), c.TextHeight(u"Wg"), c.TextWidth(ATexte), ATexte.empty(),
                                                     largeur, ALongueurMax, cellule, AHauteurFixe);
  // The list scrolls down until the field fits (or the cell reaches the first data row).
  while (AListe->Height() < cellule.Top + hauteur) {
    if (AListe->FixedRows() > 0 && AListe->GetRowHeights(0) + 1 >= cellule.Top) break;
    const Integer avant = AListe->TopRow();
    if (avant >= AListe->TopLeftMaximal().Y && avant >= ARow) break;
    AListe->SetTopRow(avant + 1);
    if (AListe->TopRow() == avant) break;
    cellule = AListe->CellRect(ACol, ARow);
    if (cellule.EstVide()) break;
  }
  Saisies::TOuverture<TChampsSaisieTexte> o(AListe, AListe->Surface(), Bounds(cellule.Left, cellule.Top, largeur, hauteur + 1));
  TChampsSaisieTexte& champ = *o.Champ;
  TFont police = AListe->Font();
  police.Color = clBlack;
  champ.SetFont(police);
  champ.SetMaxLength(ALongueurMax);
  champ.SetMargesTexte(2, 1);
  champ.SetText(ATexte);
  champ.Obligatoire = AObligatoire;
  champ.ValiderEnSortie = AValiderEnSortie;
  champ.ProcedureTouche = AProcedure ? AProcedure : &ValiderSurEntree;
  EtatSaisie = 0;
  o.Montrer();
  AListe->Repeindre();
  o.Boucler();
  o.Cacher();
  AToucheFinale = champ.ToucheFinale;
  if (!Valide()) return false;
  ATexte = champ.Text();
  return true;
}

bool EditerHeureDansRectangle(TControle* AControle, const TRect& ARect, Char ASeparateur, bool ATouSelectionner,
                              bool AObligatoire, ProcedureToucheSaisie AProcedure, TypeToucheDeValidation& AToucheFinale,
                              TDateTime& AHeure, String& ATexte) {
  return EditerHeure(AControle, nullptr, ARect, ASeparateur, ATouSelectionner, AObligatoire, AProcedure, AToucheFinale,
                     AHeure, ATexte);
}

bool EditerHeureCellule(TTymCustomAbstractList* AListe, Integer ACol, Integer ARow, Char ASeparateur, bool ATouSelectionner,
                        bool AObligatoire, ProcedureToucheSaisie AProcedure, TypeToucheDeValidation& AToucheFinale,
                        TDateTime& AHeure, String& ATexte) {
  return EditerHeure(AListe, SurfaceDe(AListe), AListe->CellRect(ACol, ARow), ASeparateur, ATouSelectionner, AObligatoire,
                     AProcedure, AToucheFinale, AHeure, ATexte);
}

bool EditerHeureDansControle(TControle* AControle, Char ASeparateur, bool ATouSelectionner, bool AObligatoire,
                             ProcedureToucheSaisie AProcedure, TypeToucheDeValidation& AToucheFinale, TDateTime& AHeure,
                             String& ATexte) {
  if (SaisieEnCours::ControleCourant()) {
    TerminerSaisieEnCours(false);
    return false;
  }
  TRect r;
  if (!RectangleFacade(AControle, 2, r)) r = Rect(0, 0, AControle->Width(), AControle->Height());
  return EditerHeure(AControle, nullptr, r, ASeparateur, ATouSelectionner, AObligatoire, AProcedure, AToucheFinale, AHeure,
                     ATexte);
}

namespace SaisiesDetail {
TDateTime HeureDepuisTexte(const String& ATexte, Char ASeparateur) {
  const String t = Trim(ATexte);
  const auto p = t.find(ASeparateur);
  Integer h = 0, m = 0;
  if (t.empty() || p == String::npos || !TryStrToInt(t.substr(0, p), h) || !TryStrToInt(t.substr(p + 1), m) || h < 0 ||
      h > 23 || m < 0 || m > 59)
    return TDateTime(0.0);
  return TDateTime((h * 60.0 + m) / 1440.0);
}
}  // namespace SaisiesDetail
using namespace SaisiesDetail;

bool EditerHeureTexteDansRectangle(TControle* AControle, const TRect& ARect, Char ASeparateur, bool ATouSelectionner,
                                   bool AObligatoire, ProcedureToucheSaisie AProcedure,
                                   TypeToucheDeValidation& AToucheFinale, String& ATexte) {
  TDateTime h = HeureDepuisTexte(ATexte, ASeparateur);
  return EditerHeure(AControle, nullptr, ARect, ASeparateur, ATouSelectionner, AObligatoire, AProcedure, AToucheFinale, h,
                     ATexte);
}

bool EditerHeureTexteCellule(TTymCustomAbstractList* AListe, Integer ACol, Integer ARow, Char ASeparateur,
                             bool ATouSelectionner, bool AObligatoire, ProcedureToucheSaisie AProcedure,
                             TypeToucheDeValidation& AToucheFinale, String& ATexte) {
  TDateTime h = HeureDepuisTexte(ATexte, ASeparateur);
  return EditerHeure(AListe, SurfaceDe(AListe), AListe->CellRect(ACol, ARow), ASeparateur, ATouSelectionner, AObligatoire,
                     AProcedure, AToucheFinale, h, ATexte);
}

namespace SaisiesDetail {
bool EditerEntier(TControle* AControle, QWidget* AHote, const TRect& ARect, bool AAutoriserNegatif, Integer AMin,
                  Integer AMax, bool ATouSelectionner, bool AObligatoire, ProcedureToucheSaisie AProcedure,
                  TypeToucheDeValidation& AToucheFinale, Integer& AValeur, bool* AVide, bool AAutoriserVide,
                  bool AAfficherTexteSpecial, const String& AMessageErreur) {
  Saisies::TOuverture<TChampsSaisieEntier> o(AControle, AHote, ARect);
  TChampsSaisieEntier& c = *o.Champ;
  c.AutoriserVide = AAutoriserVide;
  c.DefinirBornes(AAutoriserNegatif, AMin, AMax);
  if (AAfficherTexteSpecial)
    c.AfficherTexteSpecial(u"");
  else
    c.SetValeur(AValeur);
  if (ATouSelectionner) c.SelectAll();
  c.Obligatoire = AObligatoire;
  c.ProcedureTouche = AProcedure ? AProcedure : &ValiderSurEntree;
  EtatSaisie = 0;
  o.Montrer();
  BouclerAvecBornes(o, [&] {
    return AMessageErreur.empty() ? Format(LoadResString(Saisies_RS_ErreurMinMaxEntier), {AMin, AMax}) : AMessageErreur;
  });
  o.Cacher();
  AToucheFinale = c.ToucheFinale;
  if ((EtatSaisie & esSortie) != 0 && c.VideInterdit()) EtatSaisie = esAnnulee;
  if (!Valide()) return false;
  AValeur = c.Valeur;
  if (AVide) *AVide = c.Text().empty();
  return true;
}
}  // namespace SaisiesDetail
using namespace SaisiesDetail;

bool EditerEntierOuVideDansRectangle(TControle* AControle, const TRect& ARect, bool AAutoriserNegatif, Integer AMin,
                                     Integer AMax, bool ATouSelectionner, bool AObligatoire,
                                     ProcedureToucheSaisie AProcedure, TypeToucheDeValidation& AToucheFinale,
                                     Integer& AValeur, bool& AVide, bool AAutoriserVide, bool AAfficherTexteSpecial,
                                     const String& AMessageErreur) {
  return EditerEntier(AControle, nullptr, ARect, AAutoriserNegatif, AMin, AMax, ATouSelectionner, AObligatoire, AProcedure,
                      AToucheFinale, AValeur, &AVide, AAutoriserVide, AAfficherTexteSpecial, AMessageErreur);
}

bool EditerEntierDansRectangle(TControle* AControle, const TRect& ARect, bool AAutoriserNegatif, Integer AMin, Integer AMax,
                               bool ATouSelectionner, bool AObligatoire, ProcedureToucheSaisie AProcedure,
                               TypeToucheDeValidation& AToucheFinale, Integer& AValeur, bool AAfficherTexteSpecial,
                               const String& AMessageErreur) {
  return EditerEntier(AControle, nullptr, ARect, AAutoriserNegatif, AMin, AMax, ATouSelectionner, AObligatoire, AProcedure,
                      AToucheFinale, AValeur, nullptr, false, AAfficherTexteSpecial, AMessageErreur);
}

bool EditerEntierCellule(TTymCustomAbstractList* AListe, Integer ACol, Integer ARow, bool AAutoriserNegatif, Integer AMin,
                         Integer AMax, bool ATouSelectionner, bool AObligatoire, ProcedureToucheSaisie AProcedure,
                         TypeToucheDeValidation& AToucheFinale, Integer& AValeur, bool AAfficherTexteSpecial,
                         const String& AMessageErreur) {
  return EditerEntier(AListe, SurfaceDe(AListe), AListe->CellRect(ACol, ARow), AAutoriserNegatif, AMin, AMax,
                      ATouSelectionner, AObligatoire, AProcedure, AToucheFinale, AValeur, nullptr, false,
                      AAfficherTexteSpecial, AMessageErreur);
}

bool EditerEntierDansControle(TControle* AControle, bool AAutoriserNegatif, Integer AMin, Integer AMax,
                              bool ATouSelectionner, bool AObligatoire, ProcedureToucheSaisie AProcedure,
                              TypeToucheDeValidation& AToucheFinale, Integer& AValeur, bool AAfficherTexteSpecial,
                              const String& AMessageErreur) {
  if (SaisieEnCours::ControleCourant()) {
    TerminerSaisieEnCours(false);
    return false;
  }
  TRect r;
  if (!RectangleFacade(AControle, 2, r)) r = Rect(0, 0, AControle->Width(), AControle->Height());
  return EditerEntier(AControle, nullptr, r, AAutoriserNegatif, AMin, AMax, ATouSelectionner, AObligatoire, AProcedure,
                      AToucheFinale, AValeur, nullptr, false, AAfficherTexteSpecial, AMessageErreur);
}

namespace SaisiesDetail {
bool EditerReel(TControle* AControle, QWidget* AHote, const TRect& ARect, bool AAutoriserNegatif, double AMin, double AMax,
                Integer ADecimales, bool AObligatoire, ProcedureToucheSaisie AProcedure,
                TypeToucheDeValidation& AToucheFinale, double& AValeur, bool AAfficherTexteSpecial,
                const String& AMessageErreur) {
  Saisies::TOuverture<TChampsSaisieReel> o(AControle, AHote, ARect);
  TChampsSaisieReel& c = *o.Champ;
  c.DefinirBornes(AAutoriserNegatif, ADecimales, AMin, AMax);
  if (AAfficherTexteSpecial)
    c.AfficherTexteSpecial(u"");
  else
    c.SetValeur(AValeur);
  c.SelectAll();
  c.Obligatoire = AObligatoire;
  c.ProcedureTouche = AProcedure ? AProcedure : &ValiderSurEntree;
  EtatSaisie = 0;
  o.Montrer();
  BouclerAvecBornes(o, [&] {
    if (!AMessageErreur.empty()) return AMessageErreur;
    String m = LoadResString(Saisies_RS_ErreurMinMaxReel);
    const auto p1 = m.find(u"%f");
    m.replace(p1, 2, FormatFloat(u"0.00", AMin));
    const auto p2 = m.find(u"%f");
    m.replace(p2, 2, FormatFloat(u"0.00", AMax));
    return m;
  });
  o.Cacher();
  AToucheFinale = c.ToucheFinale;
  if ((EtatSaisie & esSortie) != 0 && c.VideInterdit()) EtatSaisie = esAnnulee;
  if (!Valide()) return false;
  AValeur = c.Valeur;
  return true;
}
}  // namespace SaisiesDetail
using namespace SaisiesDetail;

bool EditerReelDansRectangle(TControle* AControle, const TRect& ARect, bool AAutoriserNegatif, double AMin, double AMax,
                             Integer ANombreDecimales, bool AObligatoire, ProcedureToucheSaisie AProcedure,
                             TypeToucheDeValidation& AToucheFinale, double& AValeur, bool AAfficherTexteSpecial,
                             const String& AMessageErreur) {
  return EditerReel(AControle, nullptr, ARect, AAutoriserNegatif, AMin, AMax, ANombreDecimales, AObligatoire, AProcedure,
                    AToucheFinale, AValeur, AAfficherTexteSpecial, AMessageErreur);
}

bool EditerReelCellule(TTymCustomAbstractList* AListe, Integer ACol, Integer ARow, bool AAutoriserNegatif, double AMin,
                       double AMax, Integer ANombreDecimales, bool AObligatoire, ProcedureToucheSaisie AProcedure,
                       TypeToucheDeValidation& AToucheFinale, double& AValeur, bool AAfficherTexteSpecial,
                       const String& AMessageErreur) {
  return EditerReel(AListe, SurfaceDe(AListe), AListe->CellRect(ACol, ARow), AAutoriserNegatif, AMin, AMax,
                    ANombreDecimales, AObligatoire, AProcedure, AToucheFinale, AValeur, AAfficherTexteSpecial,
                    AMessageErreur);
}

}  // namespace ql
