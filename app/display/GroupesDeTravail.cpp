#include "app/display/GroupesDeTravail.h"

#include "app/display/Affichage.h"
#include "app/display/GroupeDeTravail.h"
#include "app/display/Onglet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

TGroupeDeTravail* TGroupesDeTravail::GroupeDeTravail(Integer APosition) const {
  return dynamic_cast<TGroupeDeTravail*>(Items(APosition));
}

TGroupeDeTravail* TGroupesDeTravail::GroupeDeTravail(StringView AIdentifiant) const {
  return dynamic_cast<TGroupeDeTravail*>(Chercher(AIdentifiant));
}

TGroupeDeTravail* TGroupesDeTravail::GroupeDeTravailCourant() const {
  return dynamic_cast<TGroupeDeTravail*>(ObjetAffichageCourant());
}

TOnglet* TGroupesDeTravail::Onglet(StringView AIDGroupeDeTravail, StringView AIDOnglet) const {
  TObjetAffichage* groupe = Chercher(AIDGroupeDeTravail);
  if (!groupe || !groupe->Enfants()) return nullptr;
  TObjetAffichage* onglet = AIDOnglet.empty() ? groupe->Enfants()->ObjetAffichageCourant()
                                              : groupe->Enfants()->Chercher(AIDOnglet);
  return dynamic_cast<TOnglet*>(onglet);
}

TAffichage* TGroupesDeTravail::Affichage(StringView AIDGroupeDeTravail, StringView AIDOnglet,
                                         StringView AIDAffichage) const {
  TOnglet* onglet = Onglet(AIDGroupeDeTravail, AIDOnglet);
  if (!onglet || !onglet->Enfants()) return nullptr;
  TObjetAffichage* a = AIDAffichage.empty() ? onglet->Enfants()->ObjetAffichageCourant()
                                            : onglet->Enfants()->Chercher(AIDAffichage);
  return dynamic_cast<TAffichage*>(a);
}

TOnglet* TGroupesDeTravail::OngletFromAdresse(StringView AAdresse) const {
  const std::vector<String> parties = SplitAdresse(AAdresse);
  if (parties.size() < 2) return nullptr;
  return Onglet(parties[0], parties[1]);
}

TAffichage* TGroupesDeTravail::AffichageFromAdresse(StringView AAdresse) const {
  const std::vector<String> parties = SplitAdresse(AAdresse);
  if (parties.empty()) return nullptr;
  TObjetAffichage* noeud = Chercher(parties[0]);
  for (std::size_t i = 1; noeud && i < parties.size(); ++i)
    noeud = noeud->Enfants() ? noeud->Enfants()->Chercher(parties[i]) : nullptr;
  if (!noeud) return nullptr;
  auto* affichage = dynamic_cast<TAffichage*>(noeud);
  if (!affichage) throw EInvalidCast(STranstypageIncorrect);
  return affichage;
}

String TGroupesDeTravail::Adresse(StringView AIDGroupe, StringView AIDOnglet,
                                  StringView AIDAffichage) {
  String r(AIDGroupe);
  if (!AIDOnglet.empty()) {
    r = FabriqueAdresse(r, AIDOnglet);
    if (!AIDAffichage.empty()) r = FabriqueAdresse(r, AIDAffichage);
  }
  return r;
}

}  // namespace ql
