#include "database/services/ImplServiceKEL_ParametresLibelle.h"

#include "database/parameters/OutilsParametres.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {


// The set indexes its arrays with the position and the output: a value outside its enumeration
// is refused first.

void TServiceParametresLibelle::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresLibelle::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresLibelle>(),
                   TypeDeClient::Ordinaire);
}

TParametresLibelle& TServiceParametresLibelle::Parametres() const { return TServiceKelvra::Parametres(GetBaseKel()->ParametresLibelle); }

void TServiceParametresLibelle::ModifierLibelleSemaineA(const String& AValeur) { Parametres().SetLibelleSemaineA(AValeur); }

void TServiceParametresLibelle::ModifierLibelleSemaineB(const String& AValeur) { Parametres().SetLibelleSemaineB(AValeur); }

void TServiceParametresLibelle::ModifierHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace,
                                                            TDateTime AHoraire) {
  Parametres().SetHeureLibelleHoraire(OutilsParametres::EnumVerifiee(APosition), APlace, AHoraire);
}

void TServiceParametresLibelle::ModifierStrLibelleHoraire(TypePositionPlage APosition, Cardinal APlace,
                                                          const String& AStrHeure) {
  Parametres().SetStrLibelleHoraire(OutilsParametres::EnumVerifiee(APosition), APlace, AStrHeure);
}

void TServiceParametresLibelle::ModifierAfficherHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace,
                                                                    TypeSortie ATypeSortie, bool AVisible) {
  Parametres().SetAfficherHeureLibelleHoraire(OutilsParametres::EnumVerifiee(APosition), APlace, OutilsParametres::EnumVerifiee(ATypeSortie), AVisible);
}

void TServiceParametresLibelle::RemplirLibelleHeures(Cardinal APlaceDebut, TypePositionPlage APositionPlage,
                                                     bool ARepercuter, bool ADepuisSaisie, TDateTime AHoraire) {
  Parametres().RemplirLibelleHeures(APlaceDebut, OutilsParametres::EnumVerifiee(APositionPlage), ARepercuter, ADepuisSaisie, AHoraire);
}

void TServiceParametresLibelle::ModifierStrSequence(Cardinal APlace, const String& AValeur) {
  Parametres().SetStrSequence(APlace, AValeur);
}

void TServiceParametresLibelle::ModifierAffichageSequence(Cardinal APlace, TypeSortie ATypeSortie, bool AValeur) {
  Parametres().SetAffichageSequence(APlace, OutilsParametres::EnumVerifiee(ATypeSortie), AValeur);
}

void TServiceParametresLibelle::RemplirSequencesParDefaut() { Parametres().RemplirSequencesParDefaut(); }

}  // namespace ql
