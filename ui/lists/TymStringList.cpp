#include "ui/lists/TymStringList.h"

#include <QImage>
#include <QWidget>

#include <algorithm>

#include "platform/rtl/MessageBox.h"
#include "platform/rtl/SysUtils.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/Ressources.h"

namespace ql {

namespace TymStringList {

namespace {
TTestArticleInexistant& Test() {
  static TTestArticleInexistant t = nullptr;
  return t;
}

// The creation indicators: the program's picture when the resources hold it, else drawn here
// (black arrows and plus sign on the transparent silver).
enum class TIndicateur { Gauche, Droite, Plus };

const TBitmap& Indicateur(TIndicateur AQuel) {
  static std::unique_ptr<TBitmap> images[3];
  auto& image = images[static_cast<int>(AQuel)];
  if (image) return *image;
  image.reset(Construire<TBitmap>());
  const String nom = AQuel == TIndicateur::Gauche ? u"CREATIONGAUCHE" : AQuel == TIndicateur::Droite ? u"CREATIONDROITE" : u"CREATIONPLUS";
  if (Ressources::ImageExiste(nom)) {  // the bundle adds ".png"
    image->DepuisImage(Ressources::Image(nom));
  } else {
    const Integer w = AQuel == TIndicateur::Plus ? 9 : 6, h = 9;
    image->SetSize(w, h);
    for (Integer y = 0; y < h; ++y)
      for (Integer x = 0; x < w; ++x) {
        const Integer d = std::abs(y - 4);
        const bool noir = AQuel == TIndicateur::Plus ? (x == 4 || y == 4)
                          : AQuel == TIndicateur::Gauche ? x >= d : x <= 5 - d;
        image->SetPixel(x, y, noir ? clBlack : clSilver);
      }
  }
  image->Transparent = true;
  image->TransparentColor = clSilver;
  return *image;
}
}  // namespace

TTestArticleInexistant DefinirTestArticleInexistant(TTestArticleInexistant ATest) {
  const TTestArticleInexistant avant = Test();
  Test() = ATest;
  return avant;
}

}  // namespace TymStringList

using TymStringList::TIndicateur;

// ---- descriptors ----

TInfoColonne::TInfoColonne(String ANom, Integer ALargeur, String ADefaultHintCelluleTitre)
    : FDefaultHintCelluleTitre(std::move(ADefaultHintCelluleTitre)), Nom(std::move(ANom)), Largeur(ALargeur) {}

TInfoColonne::TInfoColonne(String ANom, Integer ALargeur, Integer ALargeurMM, String ADefaultHintCelluleTitre)
    : FDefaultHintCelluleTitre(std::move(ADefaultHintCelluleTitre)), Nom(std::move(ANom)), Largeur(ALargeur),
      LargeurMM(ALargeurMM) {}

void TInfoColonneCallbacks::DessinerCellule(Integer ACol, Integer ARow, TRect& ARect, TListTymDrawState AState) {
  if (ProcedureDrawCell)
    ProcedureDrawCell(TymStringList, ACol, ARow, ARect, AState);
  else if (ProcedureDrawCellObj)
    ProcedureDrawCellObj(TymStringList, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::DessinerCelluleTitre(Integer ACol, Integer ARow, TRect& ARect, TListTymDrawState AState) {
  if (ProcedureDrawCellTitre)
    ProcedureDrawCellTitre(TymStringList, ACol, ARow, ARect, AState);
  else if (ProcedureDrawCellTitreObj)
    ProcedureDrawCellTitreObj(TymStringList, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::DessinerCelluleCreation(Integer ACol, Integer ARow, TRect& ARect, TListTymDrawState AState) {
  if (ProcedureDrawCellCreation)
    ProcedureDrawCellCreation(TymStringList, ACol, ARow, ARect, AState);
  else if (ProcedureDrawCellCreationObj)
    ProcedureDrawCellCreationObj(TymStringList, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::AppliquerProcedureEdition(Integer ACol, Integer ARow, TypeToucheDeValidation& ATouche,
                                                      bool& AContinuer) {
  if (ProcedureEdition)
    ProcedureEdition(TymStringList, ACol, ARow, ATouche, AContinuer);
  else if (ProcedureEditionObj)
    ProcedureEditionObj(TymStringList, ACol, ARow, ATouche, AContinuer);
}

// ---- the list ----

TTymStringList::TTymStringList(TComposant* AOwner) : TTymDrawAbstractList(AOwner) {}

TTymStringList::~TTymStringList() = default;

Integer TTymStringList::DeclarerColonne(const String& ANom, Integer ALargeur, TTymDrawCellProc ATitre,
                                        TTymDrawCellProc ACreation, TTymDrawCellProc ACellule, TTymEditCellProc AEdition,
                                        const String& AHint) {
  return DeclarerColonne(ANom, ALargeur, 0, ATitre, ACreation, ACellule, AEdition, AHint);
}

namespace TymStringList {
void SignalerNomColonne(const TTymStringList& l, const String& ANom) {
  if (ANom.empty())
    MessageBox::Afficher(u"", u"ATTENTION : impossible de gérer une colonne nommée '' ", 0);
  else if (l.NumeroColonne(ANom) >= 0)
    MessageBox::Afficher(u"", String(u"ATTENTION : la colonne nommée '") + ANom + u"' existe déjà ", 0);
}
}  // namespace TymStringList

Integer TTymStringList::DeclarerColonne(const String& ANom, Integer ALargeur, Integer ALargeurMM, TTymDrawCellProc ATitre,
                                        TTymDrawCellProc ACreation, TTymDrawCellProc ACellule, TTymEditCellProc AEdition,
                                        const String& AHint) {
  TymStringList::SignalerNomColonne(*this, ANom);
  auto* info = new TInfoColonneCallbacks(ANom, ALargeur, ALargeurMM, AHint);
  info->SetDrawCellTitre(ATitre);
  info->SetDrawCellCreation(ACreation);
  info->SetDrawCell(ACellule);
  info->SetDrawCellEdition(AEdition);
  return AjouterColonne(info);
}

Integer TTymStringList::DeclarerColonne(const String& ANom, Integer ALargeur, TTymDrawCellProcObj ATitre,
                                        TTymDrawCellProcObj ACreation, TTymDrawCellProcObj ACellule,
                                        TTymEditCellProcObj AEdition, const String& AHint) {
  TymStringList::SignalerNomColonne(*this, ANom);
  auto* info = new TInfoColonneCallbacks(ANom, ALargeur, AHint);
  info->SetDrawCellTitre(std::move(ATitre));
  info->SetDrawCellCreation(std::move(ACreation));
  info->SetDrawCell(std::move(ACellule));
  info->SetDrawCellEdition(std::move(AEdition));
  return AjouterColonne(info);
}

Integer TTymStringList::AjouterColonne(TInfoColonne* AInfo) {
  std::unique_ptr<TInfoColonne> possede(AInfo);
  const Integer numero = NombreColonnesNommees() + 1;
  AInfo->Numero = numero;
  AInfo->TymStringList = this;
  FColonnes.push_back(std::move(possede));
  FArrangement.push_back(numero);
  FAffichage.push_back(numero);
  FOrdreEdition.push_back(numero);
  ReconstruireColonnes();
  SetRightFixedCols(0);
  return numero;
}

void TTymStringList::ReconstruireColonnes() {
  const bool visible = Widget()->isVisible();
  if (visible) Widget()->setUpdatesEnabled(false);
  const Integer n = static_cast<Integer>(FAffichage.size());
  if (FixedCols() + RightFixedCols() >= n && n > 0 && ColCount() != n) {
    // Fewer columns than fixed ones: the count lowers them itself.
  }
  SetColCount(n);
  FVerrouLargeurs = true;
  for (Integer p = 0; p < n; ++p) SetColWidths(p, FColonnes[static_cast<std::size_t>(FAffichage[static_cast<std::size_t>(p)] - 1)]->Largeur);
  FVerrouLargeurs = false;
  if (visible) Widget()->setUpdatesEnabled(true);
  InvaliderTout();
}

TInfoColonne* TTymStringList::InfoColonne(Integer ANumero) const {
  if (ANumero < 1 || ANumero > NombreColonnesNommees()) return nullptr;
  return FColonnes[static_cast<std::size_t>(ANumero - 1)].get();
}

TInfoColonne* TTymStringList::Affichee(Integer APosition) const {
  if (APosition < 1 || APosition > static_cast<Integer>(FAffichage.size())) return nullptr;
  return InfoColonne(FAffichage[static_cast<std::size_t>(APosition - 1)]);
}

Integer TTymStringList::NumeroColonne(StringView ANom) const {
  for (const auto& c : FColonnes)
    if (c->Nom == ANom) return c->Numero;
  return -1;
}

String TTymStringList::NomColonne(Integer ANumero) const {
  const TInfoColonne* c = InfoColonne(ANumero);
  return c ? c->Nom : String();
}

Integer TTymStringList::NumeroColonneAffichee(Integer APosition) const {
  const TInfoColonne* c = Affichee(APosition);
  return c ? c->Numero : -1;
}

String TTymStringList::NomColonneAffichee(Integer APosition) const {
  const TInfoColonne* c = Affichee(APosition);
  return c ? c->Nom : String();
}

Integer TTymStringList::NumeroColonneALaPosition(Integer APosition) const {
  if (APosition < 1 || APosition > static_cast<Integer>(FArrangement.size())) return -1;
  return FArrangement[static_cast<std::size_t>(APosition - 1)];
}

Integer TTymStringList::PositionColonne(Integer ANumero) const {
  const auto it = std::find(FArrangement.begin(), FArrangement.end(), ANumero);
  return it == FArrangement.end() ? 0 : static_cast<Integer>(it - FArrangement.begin()) + 1;
}

Integer TTymStringList::PositionColonneNommee(StringView ANom) const {
  const Integer n = NumeroColonne(ANom);
  return n < 0 ? -1 : PositionColonne(n);
}

Integer TTymStringList::PositionAffichageColonne(Integer ANumero) const {
  const auto it = std::find(FAffichage.begin(), FAffichage.end(), ANumero);
  return it == FAffichage.end() ? 0 : static_cast<Integer>(it - FAffichage.begin()) + 1;
}

void TTymStringList::DeplacerColonne(Integer ANumero, Integer APosition) {
  if (APosition == 0 || !InfoColonne(ANumero)) return;
  const Integer c = PositionColonne(ANumero);
  const Integer a = std::clamp(APosition, 1, NombreColonnesNommees());
  if (a != c) {
    FArrangement.erase(FArrangement.begin() + (c - 1));
    FArrangement.insert(FArrangement.begin() + (a - 1), ANumero);
    const Integer d0 = PositionAffichageColonne(ANumero);
    if (d0 > 0) {
      // The first shown neighbour between the new place and the old one gives the display place.
      const Integer pas = a > c ? -1 : 1;
      for (Integer p = a + pas; p >= 1 && p <= NombreColonnesNommees() && (pas < 0 ? p >= c : p <= c); p += pas) {
        const Integer voisin = FArrangement[static_cast<std::size_t>(p - 1)];
        const Integer d = PositionAffichageColonne(voisin);
        if (d > 0) {
          FAffichage.erase(FAffichage.begin() + (d0 - 1));
          const Integer dv = PositionAffichageColonne(voisin);
          FAffichage.insert(FAffichage.begin() + (pas < 0 ? dv : dv - 1), ANumero);
          break;
        }
      }
    }
  }
  ReconstruireColonnes();
}

void TTymStringList::DeplacerColonneNommee(StringView ANom, Integer APosition) {
  const Integer n = NumeroColonne(ANom);
  if (n >= 0) DeplacerColonne(n, APosition);
}

Integer TTymStringList::LargeurColonne(Integer ANumero) const {
  if (const TInfoColonne* c = InfoColonne(ANumero)) return c->Largeur;
  return ANumero > NombreColonnesNommees() ? GetColWidths(ANumero - 1) : 0;
}

void TTymStringList::SetLargeurColonne(Integer ANumero, Integer ALargeur) {
  if (TInfoColonne* c = InfoColonne(ANumero)) {
    if (c->Largeur != ALargeur) {
      c->Largeur = ALargeur;
      ReconstruireColonnes();
    }
  } else if (ANumero > NombreColonnesNommees() && ANumero < ColCount()) {
    SetColWidths(ANumero - 1, ALargeur);
  }
}

Integer TTymStringList::LargeurColonneNommee(StringView ANom) const {
  const Integer n = NumeroColonne(ANom);
  return n < 0 ? GetColWidths(0) : LargeurColonne(n);
}

void TTymStringList::SetLargeurColonneNommee(StringView ANom, Integer ALargeur) {
  const Integer n = NumeroColonne(ANom);
  if (n >= 0) SetLargeurColonne(n, ALargeur);
}

Integer TTymStringList::LargeurMMColonne(Integer ANumero) const {
  const TInfoColonne* c = InfoColonne(ANumero);
  return c ? c->LargeurMM : 0;
}

void TTymStringList::SetLargeurMMColonne(Integer ANumero, Integer AMM) {
  if (TInfoColonne* c = InfoColonne(ANumero)) c->LargeurMM = AMM;
}

bool TTymStringList::ColonneNommeeVisible(StringView ANom) const {
  const Integer n = NumeroColonne(ANom);
  return n >= 0 && ColonneVisible(n);
}

void TTymStringList::SetColonneVisible(Integer ANumero, bool AVisible) {
  const TInfoColonne* c = InfoColonne(ANumero);
  if (!c) return;
  const Integer d = PositionAffichageColonne(ANumero);
  if (AVisible) {
    if (d > 0 || !c->Autorisee) return;
    Integer apres = 0;
    for (Integer p = PositionColonne(ANumero) - 1; p >= 1; --p) {
      apres = PositionAffichageColonne(FArrangement[static_cast<std::size_t>(p - 1)]);
      if (apres > 0) break;
    }
    FAffichage.insert(FAffichage.begin() + apres, ANumero);
  } else {
    if (d == 0) return;
    FAffichage.erase(FAffichage.begin() + (d - 1));
  }
  ReconstruireColonnes();
}

void TTymStringList::SetColonneNommeeVisible(StringView ANom, bool AVisible) {
  const Integer n = NumeroColonne(ANom);
  if (n >= 0) SetColonneVisible(n, AVisible);
}

bool TTymStringList::ColonneAutorisee(Integer ANumero) const {
  const TInfoColonne* c = InfoColonne(ANumero);
  return c && c->Autorisee;
}

void TTymStringList::SetColonneAutorisee(Integer ANumero, bool AAutorisee) {
  TInfoColonne* c = InfoColonne(ANumero);
  if (!c) return;
  c->Autorisee = AAutorisee;
  if (!AAutorisee) SetColonneVisible(ANumero, false);
}

void TTymStringList::SetColonneNommeeAutorisee(StringView ANom, bool AAutorisee) {
  const Integer n = NumeroColonne(ANom);
  if (n >= 0) SetColonneAutorisee(n, AAutorisee);
}

bool TTymStringList::ColonneEditable(Integer ANumero) const {
  TInfoColonne* c = InfoColonne(ANumero);
  return c && c->EditableAvecProcedureEdition();
}

void TTymStringList::SetColonneEditable(Integer ANumero, bool AEditable) {
  if (TInfoColonne* c = InfoColonne(ANumero)) c->Editable = AEditable;
}

void TTymStringList::SetColonneNommeeEditable(StringView ANom, bool AEditable) {
  const Integer n = NumeroColonne(ANom);
  if (n >= 0) SetColonneEditable(n, AEditable);
}

void TTymStringList::SetOrdreEdition(Integer ANumero, Integer APosition) {
  const Integer n = NombreColonnesNommees();
  const Integer p = std::min(APosition, n);
  if (p < 1) return;
  FOrdreEdition[static_cast<std::size_t>(p - 1)] = ANumero;
}

Integer TTymStringList::OrdreEdition(Integer APosition) const {
  if (APosition < 1 || APosition > static_cast<Integer>(FOrdreEdition.size())) return 0;
  return FOrdreEdition[static_cast<std::size_t>(APosition - 1)];
}

void TTymStringList::ViderColonnes() {
  FColonnes.clear();
  FArrangement.clear();
  FAffichage.clear();
  FOrdreEdition.clear();
  FFusions.reset();
}

bool TTymStringList::ColonneEditableEnGrille(Integer ACol) const {
  TInfoColonne* c = Affichee(ACol + 1);
  return c && c->EditableAvecProcedureEdition();
}

// ---- geometry by name ----

String TTymStringList::NomColonneEnX(Integer X) const {
  if (X < 0 || FAffichage.empty()) return String();
  const bool simple = BorderStyle() == TBorderStyle::bsSingle;
  if (simple && X < 2) return NomColonneAffichee(1);
  Integer x = simple ? 2 : 0;
  const Integer l = LargeurLigneEffective(true);
  for (Integer p = 1; p <= static_cast<Integer>(FAffichage.size()); ++p) {
    x += GetColWidths(p - 1) + l;
    if (X < x) return NomColonneAffichee(p);
  }
  return NomColonneAffichee(static_cast<Integer>(FAffichage.size()));
}

Integer TTymStringList::PositionXColonneNommee(StringView ANom) const {
  const Integer d = PositionAffichageColonne(NumeroColonne(ANom));
  if (d <= 0) return -1;
  Integer x = BorderStyle() == TBorderStyle::bsSingle ? 3 : 1;
  const Integer l = LargeurLigneEffective(true);
  for (Integer p = 1; p < d; ++p) x += GetColWidths(p - 1) + l;
  return x;
}

Integer TTymStringList::LargeurNecessaire() const {
  const Integer lv = LargeurLigneEffective(true);
  Integer w = 1;
  for (Integer c = 0; c < ColCount(); ++c) w += GetColWidths(c) + lv;
  if (BorderStyle() == TBorderStyle::bsSingle) w += 4;
  const Integer lh = ListLineWidth();
  Integer h = 0;
  for (Integer r = 0; r < RowCount(); ++r) h += GetRowHeights(r) + lh;
  if (h > HauteurControle() && (ScrollBars() == TScrollStyle::ssVertical || ScrollBars() == TScrollStyle::ssBoth))
    w += LargeurBarreSysteme;
  return w;
}

bool TTymStringList::ColonneAvecInfoTitre(Integer APosition) const {
  TInfoColonne* c = Affichee(APosition);
  if (!c) return false;
  const String h = c->HintCelluleTitre();
  return std::any_of(h.begin(), h.end(), [](Char ch) { return ch > u' '; });
}

String TTymStringList::TexteInfoTitre(Integer ACol, Integer ARow) {
  String t = OnTymHint ? OnTymHint(this, ACol, ARow) : String();
  if (t.empty() && ColonneAvecInfoTitre(ACol + 1)) t = Affichee(ACol + 1)->HintCelluleTitre();
  return t;
}

// ---- merged titles ----

namespace TymStringList {
String CleFusion(Integer ARow, StringView ANom) { return IntToStr(ARow) + u"##" + String(ANom); }
}  // namespace TymStringList

void TTymStringList::DefinirFusionTitre(StringView ANom, Integer AGroupe, Integer ARow) {
  if (!FFusions) FFusions = std::make_unique<std::map<String, Integer>>();
  (*FFusions)[TymStringList::CleFusion(ARow, ANom)] = AGroupe;
}

Integer TTymStringList::GroupeFusion(Integer ARow, StringView ANom) const {
  if (!FFusions) return 0;
  const auto it = FFusions->find(TymStringList::CleFusion(ARow, ANom));
  return it == FFusions->end() ? 0 : it->second;
}

Cardinal TTymStringList::ZoneTitreFusionnee(StringView ANom, Integer APosition, Integer ARow, TRect& ARect) const {
  if (!FFusions) return 0;
  const Integer lv = LargeurLigneEffective(true);
  const Integer lh = LargeurLigneEffective(false);
  const Integer g = GroupeFusion(ARow, ANom);
  if (g != 0) {
    for (Integer p = APosition - 1; p >= 1 && GroupeFusion(ARow, NomColonneAffichee(p)) == g; --p)
      ARect.Left -= GetColWidths(p - 1) + lv;
    for (Integer p = APosition + 1; p <= ColCount() && GroupeFusion(ARow, NomColonneAffichee(p)) == g; ++p)
      ARect.Right += GetColWidths(p - 1) + lv;
    return static_cast<Cardinal>(g);
  }
  const Integer dernier = FixedRows() - 1 - (ATymOption(TTymOption::AvecCreation) ? 1 : 0);
  for (Integer r = 0; r <= dernier; ++r)
    if (GroupeFusion(r, ANom) != 0) return 0;
  for (Integer r = ARow - 1; r >= 0; --r) ARect.Top -= GetRowHeights(r) + lh;
  for (Integer r = ARow + 1; r <= dernier; ++r) ARect.Bottom += GetRowHeights(r) + lh;
  return 0;
}

// ---- drawing, moving, widths, editing ----

Integer TTymStringList::LargeurIndicateur(bool ADroite) const {
  if (ADroite) return TymStringList::Indicateur(TIndicateur::Droite).Width();
  switch (CreateBitmap()) {
    case TCreateBitmap::cbIndicators: return TymStringList::Indicateur(TIndicateur::Gauche).Width();
    case TCreateBitmap::cbPlus: return TymStringList::Indicateur(TIndicateur::Plus).Width();
    case TCreateBitmap::cbCustom: return ImageCreationPerso ? ImageCreationPerso->Width() : 0;
    default: return 0;
  }
}

void TTymStringList::DrawCell(Integer ACol, Integer ARow, TRect& ARect, TListTymDrawState AState) {
  TInfoColonne* info = Affichee(ACol + 1);
  if (info) {
    TCanvas* c = Canvas();
    try {
      if (ARow == FixedRows() - 1 && ATymOption(TTymOption::AvecCreation)) {
        TRect copie = ARect;
        const TCreateBitmap cb = CreateBitmap();
        if (cb != TCreateBitmap::cbNone && ACol == 0) copie.Left += LargeurIndicateur(false) + 2;
        if (cb == TCreateBitmap::cbIndicators && ACol == ColCount() - 1) copie.Right -= LargeurIndicateur(true) + 2;
        info->DessinerCelluleCreation(ACol, ARow, copie, AState);
        if (c) {
          const Integer milieu = (ARect.Top + ARect.Bottom) / 2;
          if (ACol == 0) {
            if (cb == TCreateBitmap::cbIndicators || cb == TCreateBitmap::cbPlus) {
              const TBitmap& b = TymStringList::Indicateur(cb == TCreateBitmap::cbPlus ? TIndicateur::Plus : TIndicateur::Gauche);
              Graphiques::Dessiner(*c, ARect.Left + 1, milieu - b.Height() / 2, b);
            } else if (cb == TCreateBitmap::cbCustom && ImageCreationPerso) {
              Graphiques::Dessiner(*c, ARect.Left + 1, milieu - ImageCreationPerso->Height() / 2, *ImageCreationPerso);
            }
          }
          if (cb == TCreateBitmap::cbIndicators && ACol == ColCount() - RightFixedCols() - 1) {
            const TBitmap& b = TymStringList::Indicateur(TIndicateur::Droite);
            Graphiques::Dessiner(*c, ARect.Right - b.Width() - 1, milieu - b.Height() / 2, b);
          }
        }
      } else if (ARow < FixedRows()) {
        info->DessinerCelluleTitre(ACol, ARow, ARect, AState);
      } else {
        info->DessinerCellule(ACol, ARow, ARect, AState);
      }
    } catch (const std::exception& e) {
      const auto test = TymStringList::DefinirTestArticleInexistant(nullptr);
      TymStringList::DefinirTestArticleInexistant(test);
      if (!test || !test(e)) throw;
      if (c) c->FillRect(ARect);
    }
  }
  TTymDrawAbstractList::DrawCell(ACol, ARow, ARect, AState);
}

void TTymStringList::ColumnMoved(Integer AFrom, Integer ATo) {
  if (AFrom < 0 || AFrom >= static_cast<Integer>(FAffichage.size()) || ATo < 0 ||
      ATo >= static_cast<Integer>(FAffichage.size())) {
    TTymDrawAbstractList::ColumnMoved(AFrom, ATo);
    return;
  }
  const Integer k = FAffichage[static_cast<std::size_t>(AFrom)];
  FAffichage.erase(FAffichage.begin() + AFrom);
  FAffichage.insert(FAffichage.begin() + ATo, k);
  // In the arrangement, right after the column now shown just before it (or first).
  FArrangement.erase(std::find(FArrangement.begin(), FArrangement.end(), k));
  if (ATo == 0) {
    FArrangement.insert(FArrangement.begin(), k);
  } else {
    const Integer avant = FAffichage[static_cast<std::size_t>(ATo - 1)];
    FArrangement.insert(std::find(FArrangement.begin(), FArrangement.end(), avant) + 1, k);
  }
  InvaliderTout();
  TTymDrawAbstractList::ColumnMoved(AFrom, ATo);
}

void TTymStringList::ColWidthsChanged() {
  if (!FVerrouLargeurs) {
    for (Integer p = 1; p <= static_cast<Integer>(FAffichage.size()) && p <= ColCount(); ++p) {
      TInfoColonne* c = Affichee(p);
      const Integer w = GetColWidths(p - 1);
      if (c->Largeur != w) {
        c->Largeur = w;
        c->LargeurMM = 0;
        if (SurTailleColonneChangee) SurTailleColonneChangee(this, c->Numero);
      }
    }
  }
  TTymDrawAbstractList::ColWidthsChanged();
}

void TTymStringList::AppliquerEdition(Integer ACol, Integer ARow, bool& AContinuer, TypeToucheDeValidation& ATouche) {
  if (TInfoColonne* c = Affichee(ACol + 1)) c->AppliquerProcedureEdition(ACol, ARow, ATouche, AContinuer);
}

TObject* FicheProprietaireListe(TObject* AObjet) {
  auto* l = dynamic_cast<TTymCustomAbstractList*>(AObjet);
  return l ? l->FicheProprietaire() : nullptr;
}

}  // namespace ql
