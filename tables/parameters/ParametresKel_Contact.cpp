#include "tables/parameters/ParametresKel_Contact.h"

#include "foundation/values/DictionnaireParametres.h"
#include "tables/types/Type_ParametresCalculateur.h"

namespace ql {
namespace ParametresKel_Contact {
constexpr Integer OrdreIndicatifTelephonique = 0;
}

void TParametresContact::InitialiserParDefaut() {
  FIndicatifTelephonique = Type_ParametresCalculateur::ParametresSelonPays().IndicatifTelephoniqueDef;
}

void TParametresContact::AppliquerParametre(Integer AIdentifiant, const TDictionnaireParametres& AParametres) {
  if (AIdentifiant == ParametresKel_Contact::OrdreIndicatifTelephonique)
    SetIndicatifTelephonique(AParametres.GetChaine(u""));
}

void TParametresContact::SetIndicatifTelephonique(const String& AIndicatif) {
  ModifierValeur(FIndicatifTelephonique, AIndicatif, ParametresKel_Contact::OrdreIndicatifTelephonique, u"");
}

}  // namespace ql
