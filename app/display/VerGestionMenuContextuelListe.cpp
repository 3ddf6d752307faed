#include "app/display/VerGestionMenuContextuelListe.h"

#include <algorithm>

#include "ui/controls/MenuContextuel.h"
#include "ui/controls/OvMenuItem.h"
#include "ui/vcl/Actions.h"
#include "ui/vcl/Menus.h"

namespace ql {

namespace VerGestionMenuContextuelListe {

namespace {
std::function<const TMenusFiche*()>& AccesFicheMenus() {
  static std::function<const TMenusFiche*()> f;
  return f;
}

const TMenusFiche* FicheMenus() { return AccesFicheMenus() ? AccesFicheMenus()() : nullptr; }

TMenuItem* CopieItem(const TMenuItem* ASource) {
  auto* copie = Construire<TOvMenuItem>();
  if (ASource->Action()) copie->SetAction(ASource->Action());
  copie->Caption = ASource->Caption;
  copie->OnClick = ASource->OnClick;
  copie->ImageIndex = ASource->ImageIndex;
  copie->Bitmap = ASource->Bitmap;
  copie->Tag = ASource->Tag;
  copie->Enabled = ASource->Enabled;
  copie->Visible = ASource->Visible;
  copie->Checked = ASource->Checked;
  copie->ShortCutText = ASource->ShortCutText;
  for (Integer i = 0; i < ASource->Count(); ++i) copie->Add(CopieItem(ASource->Items(i)));
  copie->InitiateAction();
  return copie;
}

// The sub-menu of that caption among the items this build made under AParent, made when missing.
TMenuItem* SousMenu(TMenuItem* AParent, const String& ACaption, std::vector<TMenuItem*>& AFaits) {
  for (TMenuItem* i : AFaits)
    if (i->Parent() == AParent && !i->Action() && i->Caption == ACaption) return i;
  auto* sous = Construire<TOvMenuItem>();
  sous->Caption = ACaption;
  AParent->Add(sous);
  AFaits.push_back(sous);
  return sous;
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

void DefinirFicheMenus(std::function<const TMenusFiche*()> AFicheMenus) { AccesFicheMenus() = std::move(AFicheMenus); }

Integer ConstruireMenu(TActionList* AListeActions, TMenuItem* AMenu, bool AAvecSeparateurs) {
  if (!AListeActions || !AMenu) return 0;
  const Integer avant = AMenu->Count();
  if (AAvecSeparateurs) {
    auto* separateur = Construire<TOvMenuItem>();
    separateur->Caption = u"-";
    AMenu->Add(separateur);
  }
  std::vector<TMenuItem*> sousMenus;
  for (Integer i = 0; i < AListeActions->ActionCount(); ++i) {
    TContainedAction* action = AListeActions->Actions(i);
    TMenuItem* parent = AMenu;
    const String& categorie = action->Category;
    for (std::size_t debut = 0; debut < categorie.size();) {
      std::size_t fin = categorie.find(u'/', debut);
      if (fin == String::npos) fin = categorie.size();
      if (fin > debut) parent = SousMenu(parent, categorie.substr(debut, fin - debut), sousMenus);
      debut = fin + 1;
    }
    auto* item = Construire<TOvMenuItem>();
    item->SetAction(action);
    parent->Add(item);
  }
  return AMenu->Count() - avant;
}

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

// Out of line: the list of shared entries is only declared in the header.
TGestionnaireMenuContextuelListe::~TGestionnaireMenuContextuelListe() = default;

void TGestionnaireMenuContextuelListe::AjouterGroupes(const std::vector<Integer>& AGroupes,
                                                      TMenuContextuel* AMenuContextuel) {
  if (!FItemsPartages) {
    const TMenusFiche* fiche = FicheMenus();
    if (!fiche) return;
    FItemsPartages = std::make_unique<TListeMenuContextuelItem>();
    FItemsPartages->ImageList = fiche->Images;
    const struct {
      TBasicAction* Commande;
      Cardinal Rang, Groupe;
    } commandes[] = {{fiche->CmdAffecterExamenScolaire, 1, 1}, {fiche->CmdSupprimerSelection, 1, 2},
                     {fiche->CmdToutSelectionner, 2, 2},       {fiche->CmdToutExtraire, 1, 3},
                     {fiche->CmdExtraireSelection, 2, 3},      {fiche->CmdEnleverSelection, 3, 3}};
    for (const auto& c : commandes) {
      // A command the form lacks gives no entry rather than an item that runs nothing.
      if (!c.Commande) continue;
      auto& item = FItemsCommandes.emplace_back(Construire<TOvMenuItem>());
      item->SetAction(c.Commande);
      FItemsPartages->Ajouter(item.get(), c.Groupe, c.Rang, String(), 9, -1);
    }
  }
  if (!AMenuContextuel) return;
  AMenuContextuel->CopierGroupes(std::vector<Cardinal>(AGroupes.begin(), AGroupes.end()), *FItemsPartages);
}

void TGestionnaireMenuContextuelListe::AjouterActions(TypeGenreMenuContextuel AGenre, const String& ATitre,
                                                      TActionList* AListeActions) {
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
  nombre += ConstruireMenu(AListeActions, cible, ATitre.empty());
  if (CiblesParDefaut()) FInsertionsListes.insert({AListeActions, {AGenre, debut, nombre}});
}

void TGestionnaireMenuContextuelListe::AjouterActionsEditer(const String& ATitre, TActionList* AListeActions) {
  AjouterActions(TypeGenreMenuContextuel::GMC_Editer, ATitre, AListeActions);
}

void TGestionnaireMenuContextuelListe::AjouterActionsExtraire(const String& ATitre, TActionList* AListeActions) {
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
  if (const TMenusFiche* fiche = FicheMenus()) {
    FMenuEditer = fiche->Editer1;
    FMenuExtraire = fiche->MenuExtraction;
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
