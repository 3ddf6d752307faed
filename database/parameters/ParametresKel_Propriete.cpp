#include "database/parameters/ParametresKel_Propriete.h"

#include "database/parameters/OutilsParametres.h"
#include "engine/base/NetBase.h"
#include "foundation/values/DictionnaireParametres.h"
#include "platform/rtl/Aleatoire.h"

namespace ql {

namespace ParametresKel_Propriete {
namespace {
// Not to be guessed: bases exchanged between schools are told apart by it.
Cardinal TirageSysteme() { return Aleatoire::EntierCryptographique(65535); }
TTirageIdentificateur& Tirage() {
  static TTirageIdentificateur tirage = &TirageSysteme;
  return tirage;
}
}  // namespace
void DefinirTirageIdentificateur(TTirageIdentificateur tirage) {
  Tirage() = tirage ? tirage : &TirageSysteme;
}
Cardinal TirerIdentificateur() { return Tirage()(); }
}  // namespace ParametresKel_Propriete

void TParametresPropriete::ViderInfosOrigineClientServeur(TypeInfosOrigineClientServeur& infos) {
  infos = TypeInfosOrigineClientServeur{};
}

void TParametresPropriete::InitialiserParDefaut() {
  FIdentificateur = ParametresKel_Propriete::TirerIdentificateur();
  FNomBase.clear();
  FDateDerniereModification = TDateTime();
  FDateDerniereMAJSMS = TDateTime();
  FCarteIdentite.clear();
  FVersionDonnees = NetBase::VersionProgramme();
  ViderInfosOrigineClientServeur(FOrigine);
}

void TParametresPropriete::SetIdentificateur(Cardinal valeur) {
  if (FIdentificateur == valeur) return;
  OutilsParametres::ModifierUn(*this, FIdentificateur, valeur, 0);
  Publier(&FIdentificateur, String(ParametresKel_Propriete::NotifIdentificateur));
}

void TParametresPropriete::SetIdentProfesseurProprietaire(Cardinal valeur) {
  OutilsParametres::ModifierUn(*this, FIdentProfesseur, valeur, 1);
}

void TParametresPropriete::SetNomBaseVerdane(const String& valeur) {
  OutilsParametres::ModifierUn(*this, FNomBase, valeur, 3);
}

void TParametresPropriete::SetDateDerniereModification(TDateTime valeur) {
  if (FDateDerniereModification == valeur) return;
  DebuterModification();
  FDateDerniereModification = valeur;
}

void TParametresPropriete::SetDateDerniereMAJSMS(TDateTime valeur) {
  OutilsParametres::ModifierUn(*this, FDateDerniereMAJSMS, valeur, 5);
}

void TParametresPropriete::SetDateCNIL(TDateTime valeur) { FDateCNIL = valeur; }
void TParametresPropriete::SetDateReceptCNIL(TDateTime valeur) { FDateReceptCNIL = valeur; }

void TParametresPropriete::SetCarteIdentite(const String& valeur) {
  if (FCarteIdentite == valeur) return;
  DebuterModification();
  FCarteIdentite = valeur;
}

void TParametresPropriete::AppliquerParametre(Integer identifiant,
                                              const TDictionnaireParametres& p) {
  switch (identifiant) {
    case 0: SetIdentificateur(p.GetCardinal(u"")); break;
    case 1: SetIdentProfesseurProprietaire(p.GetCardinal(u"")); break;
    case 3: SetNomBaseVerdane(p.GetChaine(u"")); break;
    case 4: SetDateDerniereModification(p.GetDateTime(u"")); break;
    case 5: SetDateDerniereMAJSMS(p.GetDateTime(u"")); break;
    case 7: SetDateCNIL(p.GetDateTime(u"")); break;
    case 8: SetDateReceptCNIL(p.GetDateTime(u"")); break;
    default: break;
  }
}

}  // namespace ql
