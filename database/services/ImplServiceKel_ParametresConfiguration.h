// The service of the base's general configuration: forwarding to the set's setters, record
// setters that change one value of a stored record, and the cascades into the teaching services
// and the report-card models.
#pragma once

#include "database/services/ServiceKel_ParametresConfiguration.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceParametresConfiguration : public TServiceKelvra, public virtual IServiceParametresConfiguration {
  QL_CLASS(TServiceParametresConfiguration, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierGestionParEleves(bool AGestionParEleves) override;
  void ModifierGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenreAffichageRessourceEleve,
                                                  Integer ARangRessourceEleve) override;
  void ModifierAffichageRessourceEleve(TypeGenreAffichageRessourceEleve AGenreAffichageRessourceEleve) override;
  void ModifierRangRessourceEleve(Integer ARangRessourceEleve) override;
  void ModifierAfficherSequences(bool AAfficherSequences) override;
  void ModifierDisciplineProfesseurAffichee(bool ADisciplineProfesseurAffichee) override;
  void ModifierCommentaireBase(const String& ACommentaireBase) override;
  void ModifierFichierRacineHTML(const String& AFichierRacineHTML) override;
  void ModifierClotureAutomatiqueSemaines(bool AClotureAutomatique) override;
  void ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaineVerrouillage) override;
  void MAJSemainesClotureesSiClotureAutomatique() override;
  void ModifierNomFichierDOS(bool ANomFichierDOS) override;
  void ModifierCompresserFichierDeNotes(bool ACompresserFichierDeNotes) override;
  void ModifierGestionFilieres(bool AGestionFilieres) override;
  void ModifierTailleMaxDocJointEtablissement(Integer ATailleMaxDocJointEtablissement) override;
  void ModifierDateFinSuspensionImport(TDateTime ADateFin) override;
  void ModifierCreneauxSuspensionImport(Cardinal ANumeroCreneau, bool AActive, TDateTime AHeureDebut,
                                        TDateTime AHeureFin) override;
  void IncrementerNumeroCourrier() override;
  void ModifierGestionEntrepriseActive(bool AGestionEntrepriseActive) override;
  void ModifierGestionENTActive(bool AGestionENTActive) override;
  void ModifierGestionAppelsNonFaits(bool AGestionAppelsNonFaits) override;
  void ModifierActivationParGenreRepas(bool AActivation, TypeGenreRepasEleve AGenreRepasEleve) override;
  void ModifierParametresServiceParDefaut(bool AAvecSousServices, bool AAvecMoyennesSousServices,
                                          bool AAvecMoyenneMatiere, bool AAppreciationParSousService,
                                          bool AProfResponsable, bool AAfficherProfServiceSansSousServices,
                                          bool AAfficherProfServiceMonoEnseignant, bool AToutProfSurLigneResponsable,
                                          bool AProfSousMatiere, bool AMatiereSousService,
                                          bool AMatiereProfSurMemeLigne) override;
  void ModifierActivationDeconnexionAutomatique(bool AActivationDeconnexionAutomatique) override;
  void ModifierDelaiDeconnexionAutomatique(Cardinal ADelaiDeconnexionAutomatique) override;
  void ModifierVerrouillerCDTVises(bool AVerrouillerCDTVises) override;
  void ModifierSemainesCalendaires(bool ASemainesCalendaires) override;
  void ModifierGestionB2I(bool AGestionB2I) override;
  void ModifierGestionECTS(bool AGestionECTS) override;
  void ModifierMiseAJourBrevet(bool AMiseAJourBrevet) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TParametresConfiguration& Parametres() const;
};

}  // namespace ql
