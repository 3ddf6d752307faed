// The service of the notation set: each operation forwards to one setter, except the general
// average, which is copied into every report-card model in a transaction of its own.
#pragma once

#include "database/services/ServiceKel_ParametresNotation.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceParametresNotation : public TServiceKelvra, public virtual IServiceParametresNotation {
  QL_CLASS(TServiceParametresNotation, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierGenreSurmarkParDefaut(TypeGenreSurmark AGenre) override;
  void ModifierEcartSurmarkHaut(Cardinal AEcart) override;
  void ModifierEcartSurmarkBas(Cardinal AEcart) override;
  void ModifierAfficherMoyenneGenerale(bool AAfficher) override;
  void ModifierResultatAfficherRegroupement(bool AAfficher) override;
  void ModifierNotationParDefaut(TypeGenreNotation ANotationParDefaut) override;
  void ModifierBaremeServiceNotation(Cardinal ABaremeServiceNotation) override;
  void ModifierTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation, Cardinal ATailleMax) override;
  void ModifierAfficherMoyenneAnnuelleDesServices(bool AAfficher) override;
  void ModifierAfficherMoyenneGeneraleSuiviPluriannuel(bool AAfficher) override;
  void ModifierAfficherAbbreviationNiveauDAcquisition(bool AAfficher) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TParametresNotation& Parametres() const;
};

}  // namespace ql
