#include "app/display/VerGestionMenuContextuelListe.h"

#include <algorithm>

#include "ui/controls/OvMenuItem.h"
#include "ui/vcl/Menus.h"

namespace ql {

namespace VerGestionMenuContextuelListe {

namespace {
TVoisins& Voisins() {
  static TVoisins v;
  return v;
}

TMenuItem* CopieItem(const TMenuItem* ASource) {
  auto* copie = Construire<TOvMenuItem>();
  copie->Caption = ASource->Caption;
  copie->OnClick = ASource->OnClick;
  copie->ImageIndex = ASource->ImageIndex;
  copie->Bitmap = ASource->Bitmap;
  copie->Tag = ASource->Tag;
  copie->Enabled = ASource->Enabled;
  copie->Visible = ASource->Visible;
  copie->Checked = ASource->Checked;
  for (Integer i = 0; i < ASource->Count(); ++i) copie->Add(CopieItem(ASource->Items(i)));
  return copie;
}

// The lowest start and the total count of the entries of one kind (from the menu's size and 0).
std::pair<Integer, Integer> Etendue(const TDicoInfosListeAction& ADico, TypeGenreMenuContextuel AGenre,
                                    const TMenuItem* AMenu) {
  Integer debut = AMenu ? AMenu->Count() : 0;
  Integer nombre = 0;
  for (const auto& [cle, infos] : ADico) {
    if (infos.FGenreMenuContextuel != AGenre) continue;
    debut = std::min(debut, infos.FIndiceDepart);
    nombre += infos.FNombreItems;
  }
  return {debut, nombre};
}
}  // namespace

void DefinirVoisins(TVoisins AVoisins) { Voisins() = std::move(AVoisins); }

Integer CopierItems(TMenuItem* ASource, Integer APosition, Integer ANombre, TMenuItem* ADestination) {
  if (!ASource || !ADestination || APosition < 0 || APosition >= ASource->Count() || ANombre <= 0) return 0;
  const Integer fin = std::min(ASource->Count(), APosition + ANombre);
  for (Integer i = APosition; i < fin; ++i) ADestination->Add(CopieItem(ASource->Items(i)));
  return fin - APosition;
}

void SupprimerItems(TMenuItem* AMenu, Integer APosition, Integer ANombre) {
  if (!AMenu || APosition < 0 || APosition >= AMenu->Count() || ANombre < 1) return;
  for (Integer i = std::min(AMenu->Count(), APosition + ANombre); i-- > APosition;) TObject::Free(AMenu->Extraire(i));
}

}  // namespace VerGestionMenuContextuelListe

using namespace VerGestionMenuContextuelListe;

TGestionnaireMenuContextuelListe::TGestionnaireMenuContextuelListe() : TObjetInterfacable(true) {}

void TGestionnaireMenuContextuelListe::AjouterGroupes(const std::vector<Integer>& AGroupes, TObject* AMenuContextuel) {
  if (FItemsPartages.empty()) {
    TMenuItem* editer = nullptr;
    TMenuItem* extraire = nullptr;
    if (!Voisins().MenusParDefaut || !Voisins().MenusParDefaut(editer, extraire)) return;
    FItemsPartages = {{u"CmdAffecterExamenScolaire", 1, 1}, {u"CmdSupprimerSelection", 1, 2},
                      {u"CmdToutSelectionner", 2, 2},       {u"CmdToutExtraire", 1, 3},
                      {u"CmdExtraireSelection", 2, 3},      {u"CmdEnleverSelection", 3, 3}};
  }
  if (!Voisins().AjouterAuMenuContextuel) return;
  for (const TMenuContextuelItemPartage& item : FItemsPartages)
    if (std::find(AGroupes.begin(), AGroupes.end(), item.Groupe) != AGroupes.end())
      Voisins().AjouterAuMenuContextuel(AMenuContextuel, item);
}

void TGestionnaireMenuContextuelListe::AjouterActions(TypeGenreMenuContextuel AGenre, const String& ATitre,
                                                      TObject* AListeActions) {
  TMenuItem* cible = AGenre == TypeGenreMenuContextuel::GMC_Editer ? FCibleEditer : FCibleExtraire;
  if (!cible) return;
  const Integer debut = cible->Count();
  auto* separateur = Construire<TOvMenuItem>();
  separateur->Caption = u"-";
  cible->Add(separateur);
  Integer nombre = 1;
  if (!ATitre.empty()) {
    auto* titre = Construire<TOvMenuItem>();
    titre->Caption = ATitre;
    cible->Add(titre);
    ++nombre;
  }
  if (Voisins().ConstruireMenu) nombre += Voisins().ConstruireMenu(AListeActions, cible, ATitre.empty());
  if (CiblesParDefaut()) FInsertionsListes.insert({AListeActions, {AGenre, debut, nombre}});
}

void TGestionnaireMenuContextuelListe::AjouterActionsEditer(const String& ATitre, TObject* AListeActions) {
  AjouterActions(TypeGenreMenuContextuel::GMC_Editer, ATitre, AListeActions);
}

void TGestionnaireMenuContextuelListe::AjouterActionsExtraire(const String& ATitre, TObject* AListeActions) {
  AjouterActions(TypeGenreMenuContextuel::GMC_Extraire, ATitre, AListeActions);
}

void TGestionnaireMenuContextuelListe::Retirer(TDicoInfosListeAction& ADico, bool ADecalerInsertions) {
  if (!FMenuEditer || !FMenuExtraire) return;
  for (const auto genre : {TypeGenreMenuContextuel::GMC_Editer, TypeGenreMenuContextuel::GMC_Extraire}) {
    TMenuItem* menu = genre == TypeGenreMenuContextuel::GMC_Editer ? FMenuEditer : FMenuExtraire;
    const auto [debut, nombre] = Etendue(ADico, genre, menu);
    SupprimerItems(menu, debut, nombre);
    if (!ADecalerInsertions || nombre == 0) continue;
    for (auto& [cle, infos] : FInsertionsListes)
      if (infos.FGenreMenuContextuel == genre && infos.FIndiceDepart > debut) infos.FIndiceDepart -= nombre;
  }
  ADico.clear();
}

void TGestionnaireMenuContextuelListe::RetirerActions() {
  Retirer(FMenusCopies, true);
  if (CiblesParDefaut()) Retirer(FInsertionsListes, false);
}

void TGestionnaireMenuContextuelListe::SetCibles(TMenuItem* AMenuEditer, TMenuItem* AMenuExtraire) {
  FCibleEditer = AMenuEditer;
  FCibleExtraire = AMenuExtraire;
}

void TGestionnaireMenuContextuelListe::CopierCibles() {
  for (const auto genre : {TypeGenreMenuContextuel::GMC_Editer, TypeGenreMenuContextuel::GMC_Extraire}) {
    const bool editer = genre == TypeGenreMenuContextuel::GMC_Editer;
    TMenuItem* source = editer ? FCibleEditer : FCibleExtraire;
    TMenuItem* destination = editer ? FMenuEditer : FMenuExtraire;
    if (!source || !destination || source == destination) continue;
    const Integer debut = destination->Count();
    const Integer n = CopierItems(source, 0, source->Count(), destination);
    if (n > 0) FMenusCopies.insert({source, {genre, debut, n}});
  }
}

void TGestionnaireMenuContextuelListe::ReinitialiserCibles() {
  TMenuItem* editer = nullptr;
  TMenuItem* extraire = nullptr;
  if (Voisins().MenusParDefaut && Voisins().MenusParDefaut(editer, extraire)) {
    FMenuEditer = editer;
    FMenuExtraire = extraire;
  }
  FCibleEditer = FMenuEditer;
  FCibleExtraire = FMenuExtraire;
}

void TGestionnaireMenuContextuelListe::TransfererActions(TMenuItem* AMenuEditer, TMenuItem* AMenuExtraire) {
  for (const auto genre : {TypeGenreMenuContextuel::GMC_Editer, TypeGenreMenuContextuel::GMC_Extraire}) {
    const bool editer = genre == TypeGenreMenuContextuel::GMC_Editer;
    TMenuItem* source = editer ? FMenuEditer : FMenuExtraire;
    const auto [debut, nombre] = Etendue(FInsertionsListes, genre, source);
    CopierItems(source, debut, nombre, editer ? AMenuEditer : AMenuExtraire);
    SupprimerItems(source, debut, nombre);
  }
  FInsertionsListes.clear();
}

void TGestionnaireMenuContextuelListe::CopierMenus(TMenuItem* AMenuEditerCopie, TMenuItem* AMenuExtraireCopie,
                                                   TMenuItem* AMenuEditerListe, TMenuItem* AMenuExtraireListe) {
  const struct {
    TMenuItem* Source;
    TypeGenreMenuContextuel Genre;
    TDicoInfosListeAction* Dico;
  } copies[] = {{AMenuEditerCopie, TypeGenreMenuContextuel::GMC_Editer, &FMenusCopies},
                {AMenuExtraireCopie, TypeGenreMenuContextuel::GMC_Extraire, &FMenusCopies},
                {AMenuEditerListe, TypeGenreMenuContextuel::GMC_Editer, &FInsertionsListes},
                {AMenuExtraireListe, TypeGenreMenuContextuel::GMC_Extraire, &FInsertionsListes}};
  for (const auto& c : copies) {
    TMenuItem* destination = c.Genre == TypeGenreMenuContextuel::GMC_Editer ? FMenuEditer : FMenuExtraire;
    if (!c.Source || c.Source->Count() == 0 || !destination) continue;
    const Integer debut = destination->Count();
    const Integer n = CopierItems(c.Source, 0, c.Source->Count(), destination);
    if (n > 0) c.Dico->insert({c.Source, {c.Genre, debut, n}});
  }
}

}  // namespace ql
