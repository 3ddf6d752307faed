#include "screens/lists/FicheListeDeTable.h"

#include "ui/lists/TymStringList.h"
#include "ui/vcl/Canvas.h"

namespace ql {

TFicheListeDeTable::TFicheListeDeTable(TComposant* AOwner, TypeGenreListe AGenre,
                                       Possede<TGestionAffichageListeDeTable> AGestion)
    : TImplFormAffichageListe(AOwner), FGenre(AGenre), FGestion(std::move(AGestion)) {
  FContenu = Construire<TCadre>(this);
  FContenu->SetName(u"PanelContenu");
  FContenu->SetParent(this);
  FListe = Construire<TTymStringList>(FContenu);
  FListe->SetName(u"Liste");
  FListe->SetParent(FContenu);
  FListe->SetAlign(TAlign::alClient);
  FListe->SetFixedRows(1);
  FListe->SetTymOptions({TTymOption::AvecMultiSelec});
  FListe->InitialiserLignes(0, 0, 0);
  // The paint walk: rows by rank of the display order.
  FListe->SurAccederAuPremier = [this](TObject*, TListCoord c) {
    FRangPeint = c.Y - FListe->FixedRows() + 1;
    return FRangPeint >= 1 && FRangPeint <= FGestion->NombreTotalArticles();
  };
  FListe->SurAvancer = [this](TObject*, TListCoord) {
    ++FRangPeint;
    return FRangPeint <= FGestion->NombreTotalArticles();
  };
  FListe->SurSelection = [this](TObject*) { SelectionChangee(); };
}

TFicheListeDeTable::~TFicheListeDeTable() = default;

void TFicheListeDeTable::DeclarerColonne(const String& ANom, Integer ALargeur, const String& ATitre) {
  FListe->DeclarerColonne(
      ANom, ALargeur,
      [ATitre](TTymStringList* s, Integer, Integer, TRect& r, TListTymDrawState) {
        s->Canvas()->DrawText(ATitre, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      },
      TTymDrawCellProcObj(),
      [this, ANom](TTymStringList* s, Integer, Integer, TRect& r, TListTymDrawState) {
        String texte;
        FGestion->ValeurChaineDeLaColonneEtLigne(ANom, FRangPeint, texte, false);
        TRect t = r;
        t.Left += 3;
        s->Canvas()->DrawText(texte, t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
      },
      TTymEditCellProcObj(), String());
}

void TFicheListeDeTable::ConstruireLignes() { FGestion->ConstruirePointeurDAffichage(); }

void TFicheListeDeTable::Actualiser() {
  if (FActualisationEnCours) return;
  FActualisationEnCours = true;
  try {
    TypeInfoListe& info = EcnAffichage::InfoListe(FGenre);
    TypeEnsembleCardinal sauve;
    if (info.SauverSelection) info.SauverSelection(sauve);
    // The manager keeps the selected records in display order across the rebuild.
    TArrayOfNumero& selection = FGestion->TabArticlesSelectionnes();
    selection.SetNombreElements(0);
    for (Cardinal n : sauve) selection.Ajouter(n);
    ConstruireLignes();
    if (info.RestaurerSelection) info.RestaurerSelection(sauve);
    if (String* colonne = ColonneTriMemorisee()) *colonne = FGestion->NomColonneTri1();
    FListe->ViderSelection();
    FListe->InitialiserLignes(FGestion->NombreTotalArticles(), 0, 0);
    ReselectionnerDepuisSelection();
    FListe->Invalidate();
  } catch (...) {
    FActualisationEnCours = false;
    throw;
  }
  FActualisationEnCours = false;
}

void TFicheListeDeTable::AppliquerSelection(const TypeEnsembleCardinal& ALignes) {
  TypeInfoListe& info = EcnAffichage::InfoListe(FGenre);
  info.Selection.Vider();
  TArrayOfNumero& selection = FGestion->TabArticlesSelectionnes();
  selection.SetNombreElements(0);
  Cardinal courant = 0;
  if (ALignes.Count() == 0) {
    AccederAuPremierDuGenre();
  } else {
    bool premier = true;
    for (Cardinal rang : ALignes) {
      FGestion->AccederPointeurDAffichage(Integer(rang));
      const Cardinal numero = FGestion->GetNumeroArticle(Integer(rang));
      if (numero == 0) continue;
      RendreCourant(numero);
      info.Selection.Ajouter(numero);
      selection.Ajouter(numero);
      if (premier) {
        PremierSelectionne(numero);
        courant = numero;
        premier = false;
      }
    }
  }
  FEvenementsSelection.FireEvents(courant);
  ImplFormAffichageClientGraphique::ActualiserListesAffichage(false, true);
}

void TFicheListeDeTable::SelectionChangee() { AppliquerSelection(FListe->LignesSelectionnees); }

void TFicheListeDeTable::ReselectionnerDepuisSelection() {
  TypeInfoListe& info = EcnAffichage::InfoListe(FGenre);
  TypeEnsembleCardinal lignes;
  for (Cardinal numero : info.Selection)
    if (const Integer rang = FGestion->GetRangArticle(numero)) lignes.Ajouter(Cardinal(rang));
  FListe->DefinirSelection(lignes);
  AppliquerSelection(lignes);
}

void TFicheListeDeTable::ContenuInsere() {
  TImplFormAffichageListe::ContenuInsere();
  if (FGenre != TypeGenreListe::GL_Aucune) EcnAffichage::InfoListe(FGenre).Liste = FListe;
  // Docked, the window shows the current rows.
  Actualiser();
}

void TFicheListeDeTable::ContenuRecupere() {
  FListe->ViderSelection();
  if (FGenre != TypeGenreListe::GL_Aucune) EcnAffichage::InfoListe(FGenre).Liste = nullptr;
  TImplFormAffichageListe::ContenuRecupere();
}

}  // namespace ql
