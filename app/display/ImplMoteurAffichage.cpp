#include "app/display/ImplMoteurAffichage.h"

#include "app/display/Affichage.h"
#include "app/display/OvAffichage.h"
#include "app/display/I_ControleCollectionAffichage.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/display/SelectionAffichage.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

IPtr<IMoteurAffichage> GetMoteurAffichage() {
  const IPtr<IInterface> i = TSingletonDictionnaireExtensions::GetExtension(IMoteurAffichage::IID);
  if (!i) return nullptr;
  IPtr<IMoteurAffichage> m = QueryAs<IMoteurAffichage>(i);
  if (!m) throw EIntfCastError(SInterfaceNonSupportee);
  return m;
}

TMoteurAffichage::TMoteurAffichage(TOvGroupesDeTravail* AGroupesDeTravail, String AAdresse,
                                   TMulticastEventsManager* AGestionnaireEvenements,
                                   std::unique_ptr<TOvCompositionAffichage> AComposition)
    : TObjetInterfacable(true),
      FGroupesDeTravail(AGroupesDeTravail),
      FComposition(std::move(AComposition)),
      FAdresse(std::move(AAdresse)) {
  if (FGroupesDeTravail) FGroupesDeTravail->GestionnaireEvenements = AGestionnaireEvenements;
  if (FComposition) FComposition->SetGroupesDeTravail(FGroupesDeTravail);
  if (FGroupesDeTravail) FGroupesDeTravail->Init();
}

TMoteurAffichage::~TMoteurAffichage() {
  TMoteurAffichage::SetControles(nullptr, nullptr);
  for (auto& [classe, selection] : FSelections) TObject::Free(selection);
  FSelections.clear();
  if (FGroupesDeTravail) TObject::Free(FGroupesDeTravail);
  FComposition.reset();
}

void TMoteurAffichage::SetControles(IControleCollectionAffichage* AControleOngletsEtAffichages,
                                    IControleCollectionAffichage* AControleGroupesDeTravail) {
  for (IControleCollectionAffichage* c : {FControleOngletsEtAffichages, FControleGroupesDeTravail})
    if (c) c->RetirerSurLiberation(this);
  FControleOngletsEtAffichages = AControleOngletsEtAffichages;
  FControleGroupesDeTravail = AControleGroupesDeTravail;
  // The window's controls may go before the engine: it forgets them then.
  const auto oublier = [this](IControleCollectionAffichage* AControle) {
    if (FControleOngletsEtAffichages == AControle) FControleOngletsEtAffichages = nullptr;
    if (FControleGroupesDeTravail == AControle) FControleGroupesDeTravail = nullptr;
  };
  for (IControleCollectionAffichage* c : {FControleOngletsEtAffichages, FControleGroupesDeTravail})
    if (c) c->SurLiberation(this, oublier);
}

void TMoteurAffichage::ValiderAdresse() {
  if (FAdresse.empty()) return;
  const std::vector<String> parties = TCollectionAffichage::SplitAdresse(FAdresse);
  TObjetAffichage* noeud = nullptr;
  bool valide = FGroupesDeTravail && parties.size() >= 3;
  TCollectionAffichage* collection = FGroupesDeTravail;
  for (std::size_t i = 0; valide && i < 3; ++i) {
    noeud = collection ? collection->Chercher(parties[i]) : nullptr;
    valide = noeud && noeud->EstDisponible();
    collection = noeud ? noeud->Enfants() : nullptr;
  }
  if (!valide) FAdresse.clear();
}

TOvAffichage* TMoteurAffichage::AffichageAffiche() const {
  return FComposition ? FComposition->AffichageCourant() : nullptr;
}

bool TMoteurAffichage::EstDansGroupeDeTravail(StringView AIDGroupe) {
  TOvAffichage* a = AffichageAffiche();
  return a && a->IdentifiantGroupeDeTravail() == AIDGroupe;
}

bool TMoteurAffichage::EstDansUnGroupeDeTravail(const std::vector<String>& AIDGroupes) {
  for (const String& id : AIDGroupes)
    if (EstDansGroupeDeTravail(id)) return true;
  return false;
}

bool TMoteurAffichage::EstDansOnglet(StringView AIDGroupe, StringView AIDOnglet) {
  TOvAffichage* a = AffichageAffiche();
  return a && a->AdresseOnglet() == TGroupesDeTravail::Adresse(AIDGroupe, AIDOnglet, u"");
}

bool TMoteurAffichage::EstAffichage(StringView AIDGroupe, StringView AIDOnglet,
                                    StringView AIDAffichage) {
  TOvAffichage* a = AffichageAffiche();
  return a && a->EstAdresse(AIDGroupe, AIDOnglet, AIDAffichage);
}

String TMoteurAffichage::GetAdresse() {
  TOvAffichage* a = AffichageAffiche();
  return a ? a->GetAdresse() : FAdresse;
}

String TMoteurAffichage::IdentifiantNiveau(Integer ANiveau) {
  if (ANiveau < 0 || !FGroupesDeTravail) return {};
  TObjetAffichage* noeud = FGroupesDeTravail->ObjetAffichageCourant();
  for (Integer i = 0; noeud && i < std::min<Integer>(ANiveau, 2); ++i)
    noeud = noeud->Enfants() ? noeud->Enfants()->ObjetAffichageCourant() : nullptr;
  return noeud ? noeud->Identifiant() : String();
}

bool TMoteurAffichage::IdentifiantNiveauParmi(Integer ANiveau,
                                              const std::vector<String>& AIdentifiants) {
  const String id = IdentifiantNiveau(ANiveau);
  for (const String& i : AIdentifiants)
    if (i == id) return true;
  return false;
}

void TMoteurAffichage::ChangerAffichage(TOvAffichage* AAffichage, TControle* AParent) {
  if (!FComposition) return;
  const bool fermeture = !AAffichage && !AParent;
  if (fermeture) FAdresse = GetAdresse();
  FComposition->ChangerAffichage(AAffichage, AParent);
  if (fermeture) {
    // Walk by iterator so that erasing never skips an entry.
    for (auto it = FSelections.begin(); it != FSelections.end();) {
      if (!QueryAs<ISelectionAffichagePersistant>(it->second)) {
        TObject::Free(it->second);
        it = FSelections.erase(it);
      } else {
        ++it;
      }
    }
  }
  if (FControleGroupesDeTravail) FControleGroupesDeTravail->SetEnabled(AParent != nullptr);
  if (FControleOngletsEtAffichages)
    FControleOngletsEtAffichages->SetVisible(
        FControleGroupesDeTravail ? FControleGroupesDeTravail->Enabled() : AParent != nullptr);
}

bool TMoteurAffichage::AllerA(StringView AAdresse, bool AForcer) {
  const String adresse = AAdresse.empty() ? FAdresse : String(AAdresse);
  if (adresse.empty() || !FControleGroupesDeTravail) return false;
  bool active = FControleGroupesDeTravail->ActiverAdresse(adresse, AForcer) != nullptr;
  const std::vector<String> parties = TCollectionAffichage::SplitAdresse(adresse);
  if (!active && parties.size() > 1 && FControleOngletsEtAffichages) {
    String reste = parties[1];
    for (std::size_t i = 2; i < parties.size(); ++i)
      reste = TCollectionAffichage::FabriqueAdresse(reste, parties[i]);
    active = FControleOngletsEtAffichages->ActiverAdresse(
                 reste, AForcer || GetAdresse() != AAdresse) != nullptr;
  }
  return active;
}

bool TMoteurAffichage::AllerAAffichage(StringView AIDGroupe, StringView AIDOnglet,
                                       StringView AIDAffichage, bool AForcer) {
  return AllerA(TGroupesDeTravail::Adresse(AIDGroupe, AIDOnglet, AIDAffichage), AForcer);
}

bool TMoteurAffichage::ActualiserEtats(bool AChoisirSuivant, bool ARepeindre) {
  if (!FGroupesDeTravail) return false;
  TypeChangementsUpdateCollectionAffichage changements;
  FGroupesDeTravail->Update(changements);
  if (!changements.Empty()) {
    if (const IPtr<IMoteurAffichage> principal = GetMoteurAffichage()) {
      TOvCompositionAffichage* c = principal->GetComposition();
      TOvAffichage* affiche = c ? c->AffichageCourant() : nullptr;
      if (affiche && !affiche->EstDisponible() && AChoisirSuivant)
        if (TObjetAffichage* suivant = affiche->SuivantDisponible(false))
          principal->AllerA(suivant->GetAdresse(), false);
    }
    if (FControleGroupesDeTravail) FControleGroupesDeTravail->Resynchroniser(true);
    return true;
  }
  if (ARepeindre) {
    for (IControleCollectionAffichage* c : {FControleGroupesDeTravail, FControleOngletsEtAffichages})
      if (c) {
        c->Reorganiser();
        c->Repeindre();
      }
  }
  return false;
}

void TMoteurAffichage::Rafraichir() {
  if (!FControleGroupesDeTravail) return;
  FControleGroupesDeTravail->Repeindre();
  FControleGroupesDeTravail->Resynchroniser(false);
}

void TMoteurAffichage::MemoriserSelection(TSelectionAffichage* ASelection) {
  if (!ASelection) return;
  TSelectionAffichage*& place = FSelections[ASelection->ClassType()];
  if (place && place != ASelection) TObject::Free(place);
  place = ASelection;
}

TSelectionAffichage* TMoteurAffichage::SelectionPourClasse(TClass AClasse) {
  const auto it = FSelections.find(AClasse);
  if (it != FSelections.end()) return it->second;
  TSelectionAffichage* s = TSelectionAffichage::Instancier(AClasse);
  FSelections[AClasse] = s;
  return s;
}

}  // namespace ql
