// The service of the notation set; showing the general average is copied into every report-card
// model in a transaction of its own.
#pragma once

#include "tables/parameters/ParametresKel_Notation.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresNotation : virtual IInterface {
  QL_INTERFACE(IServiceParametresNotation, "{9BB47BCC-C42B-4BE0-A691-3802D9705B43}")
  virtual void ModifierGenreSurmarkParDefaut(TypeGenreSurmark AGenre) = 0;
  virtual void ModifierEcartSurmarkHaut(Cardinal AEcart) = 0;
  virtual void ModifierEcartSurmarkBas(Cardinal AEcart) = 0;
  virtual void ModifierAfficherMoyenneGenerale(bool AAfficher) = 0;
  virtual void ModifierResultatAfficherRegroupement(bool AAfficher) = 0;
  virtual void ModifierNotationParDefaut(TypeGenreNotation ANotationParDefaut) = 0;
  virtual void ModifierBaremeServiceNotation(Cardinal ABaremeServiceNotation) = 0;
  // A kind outside the enumeration raises ERangeError "Valeur hors limites".
  virtual void ModifierTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation, Cardinal ATailleMax) = 0;
  virtual void ModifierAfficherMoyenneAnnuelleDesServices(bool AAfficher) = 0;
  virtual void ModifierAfficherMoyenneGeneraleSuiviPluriannuel(bool AAfficher) = 0;
  virtual void ModifierAfficherAbbreviationNiveauDAcquisition(bool AAfficher) = 0;
};

const TDescriptionInterface& DescriptionInterface(const IServiceParametresNotation*);
// The service registered in the registry (see GetService).
IPtr<IServiceParametresNotation> GetServiceParametresNotation(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
