#include "app/display/CollectionAffichage.h"

#include <algorithm>

#include "app/display/ObjetAffichage.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

TCollectionAffichage::TCollectionAffichage(TObject* AOwner) : FOwner(AOwner) {}

TCollectionAffichage::~TCollectionAffichage() {
  FCourant = nullptr;
  std::vector<TObjetAffichage*> liste;
  liste.swap(FListe);
  for (TObjetAffichage* o : liste) {
    o->FCollection = nullptr;
    TObject::Free(o);
  }
}

bool TCollectionAffichage::MemeIdentifiant(StringView A, StringView B) {
  return AnsiUpperCase(A) == AnsiUpperCase(B);
}

Integer TCollectionAffichage::Ajouter(TObjetAffichage* AObjetAffichage) {
  if (!AObjetAffichage || Chercher(AObjetAffichage->Identifiant())) return -1;
  FListe.push_back(AObjetAffichage);
  AObjetAffichage->FCollection = this;
  return static_cast<Integer>(FListe.size()) - 1;
}

Integer TCollectionAffichage::Inserer(TObjetAffichage* AObjetAffichage, Cardinal AIndex) {
  if (!AObjetAffichage || Chercher(AObjetAffichage->Identifiant())) return -1;
  const std::size_t i = std::min<std::size_t>(AIndex, FListe.size());
  FListe.insert(FListe.begin() + static_cast<std::ptrdiff_t>(i), AObjetAffichage);
  AObjetAffichage->FCollection = this;
  return static_cast<Integer>(AIndex);
}

Cardinal TCollectionAffichage::Supprimer(TObjetAffichage* AObjetAffichage) {
  const auto it = std::find(FListe.begin(), FListe.end(), AObjetAffichage);
  if (it != FListe.end()) {
    FListe.erase(it);
    AObjetAffichage->FCollection = nullptr;
    if (FCourant == AObjetAffichage) FCourant = nullptr;
  }
  return static_cast<Cardinal>(FListe.size());
}

Integer TCollectionAffichage::IndexOf(const TObjetAffichage* AObjetAffichage) const {
  const auto it = std::find(FListe.begin(), FListe.end(), AObjetAffichage);
  return it == FListe.end() ? -1 : static_cast<Integer>(it - FListe.begin());
}

Integer TCollectionAffichage::NombreVisibles() const {
  return static_cast<Integer>(
      std::count_if(FListe.begin(), FListe.end(), [](const TObjetAffichage* o) { return o->Visible; }));
}

TObjetAffichage* TCollectionAffichage::Items(Integer APosition) const {
  if (APosition < 0 || APosition >= Nombre()) return nullptr;
  return FListe[static_cast<std::size_t>(APosition)];
}

TObjetAffichage* TCollectionAffichage::Chercher(StringView AIdentifiant) const {
  const String cle = AnsiUpperCase(AIdentifiant);
  for (TObjetAffichage* o : FListe)
    if (AnsiUpperCase(o->Identifiant()) == cle) return o;
  return nullptr;
}

String TCollectionAffichage::FabriqueAdresse(StringView AAdresse, StringView AID) {
  return Format(u"%s%s%s", {String(AAdresse), String(u"."), String(AID)});
}

std::vector<String> TCollectionAffichage::SplitAdresse(StringView AAdresse) {
  std::vector<String> parties;
  std::size_t debut = 0;
  while (debut <= AAdresse.size()) {
    std::size_t fin = AAdresse.find(u'.', debut);
    if (fin == StringView::npos) fin = AAdresse.size();
    if (fin > debut) parties.emplace_back(AAdresse.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return parties;
}

bool TCollectionAffichage::IDValide(StringView AID) { return AID.find(u'.') == StringView::npos; }

void TCollectionAffichage::Update(TObject* AContexte,
                                  TypeChangementsUpdateCollectionAffichage& AChangements) {
  using enum TypeChangementUpdateCollectionAffichage;
  for (TObjetAffichage* o : FListe) {
    const bool ancienVisible = o->Visible;
    const bool ancienActif = o->Actif;
    const String ancienLibelle = o->Libelle;
    const String ancienLibelleCourt = o->LibelleCourt;
    const String ancienneBulle = o->Bulle;
    TypeEtatObjetAffichage etat;
    etat.Actif = o->Actif;
    if (o->OnEtat) o->OnEtat(AContexte, o, etat);
    if (o->Libelle != ancienLibelle || o->LibelleCourt != ancienLibelleCourt ||
        o->Bulle != ancienneBulle)
      AChangements.Include(CUCA_Libelles);
    TCollectionAffichage* enfants = o->Enfants();
    if (enfants && etat.Visible && etat.Actif && enfants->Nombre() > 0) {
      TypeChangementsUpdateCollectionAffichage changementsEnfants;
      enfants->Update(AContexte, changementsEnfants);
      AChangements = AChangements + changementsEnfants;
      etat.Visible = enfants->NombreVisibles() > 0;
    }
    if (etat.Visible != ancienVisible || etat.Actif != ancienActif || etat.ForcerMiseAJour) {
      AChangements.Include(CUCA_Structure);
      o->Actif = etat.Actif;
      o->Visible = etat.Visible;
    }
  }
  // A current node that is no longer available gives way to the first available sibling,
  // without any activation handler.
  if (AChangements.Contains(CUCA_Structure) && FCourant && !(FCourant->Visible && FCourant->Actif))
    if (TObjetAffichage* suivant = FCourant->SuivantDisponible(true)) FCourant = suivant;
}

}  // namespace ql
