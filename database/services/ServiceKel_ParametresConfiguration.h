// The service of the base's general configuration; a few operations carry the change into the
// report-card models or the teaching services.
#pragma once

#include "database/parameters/ParametresKel_Configuration.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresConfiguration : virtual IInterface {
  QL_INTERFACE(IServiceParametresConfiguration, "{6863822B-4D95-4C01-A239-280E8EFEE3B2}")
  virtual void ModifierGestionParEleves(bool AGestionParEleves) = 0;
  virtual void ModifierGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenreAffichageRessourceEleve,
                                                          Integer ARangRessourceEleve) = 0;
  virtual void ModifierAffichageRessourceEleve(TypeGenreAffichageRessourceEleve AGenreAffichageRessourceEleve) = 0;
  virtual void ModifierRangRessourceEleve(Integer ARangRessourceEleve) = 0;
  virtual void ModifierAfficherSequences(bool AAfficherSequences) = 0;
  virtual void ModifierDisciplineProfesseurAffichee(bool ADisciplineProfesseurAffichee) = 0;
  virtual void ModifierCommentaireBase(const String& ACommentaireBase) = 0;
  virtual void ModifierFichierRacineHTML(const String& AFichierRacineHTML) = 0;
  virtual void ModifierClotureAutomatiqueSemaines(bool AClotureAutomatique) = 0;
  // Weeks 1 to 52 only.
  virtual void ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaineVerrouillage) = 0;
  virtual void MAJSemainesClotureesSiClotureAutomatique() = 0;
  virtual void ModifierNomFichierDOS(bool ANomFichierDOS) = 0;
  virtual void ModifierCompresserFichierDeNotes(bool ACompresserFichierDeNotes) = 0;
  virtual void ModifierGestionFilieres(bool AGestionFilieres) = 0;
  virtual void ModifierTailleMaxDocJointEtablissement(Integer ATailleMaxDocJointEtablissement) = 0;
  virtual void ModifierDateFinSuspensionImport(TDateTime ADateFin) = 0;
  // Window 1 or 2; another raises ERangeError "Valeur hors limites".
  virtual void ModifierCreneauxSuspensionImport(Cardinal ANumeroCreneau, bool AActive, TDateTime AHeureDebut,
                                                TDateTime AHeureFin) = 0;
  virtual void IncrementerNumeroCourrier() = 0;
  virtual void ModifierGestionEntrepriseActive(bool AGestionEntrepriseActive) = 0;
  virtual void ModifierGestionENTActive(bool AGestionENTActive) = 0;
  virtual void ModifierGestionAppelsNonFaits(bool AGestionAppelsNonFaits) = 0;
  virtual void ModifierActivationParGenreRepas(bool AActivation, TypeGenreRepasEleve AGenreRepasEleve) = 0;
  virtual void ModifierParametresServiceParDefaut(bool AAvecSousServices, bool AAvecMoyennesSousServices,
                                                  bool AAvecMoyenneMatiere, bool AAppreciationParSousService,
                                                  bool AProfResponsable, bool AAfficherProfServiceSansSousServices,
                                                  bool AAfficherProfServiceMonoEnseignant,
                                                  bool AToutProfSurLigneResponsable, bool AProfSousMatiere,
                                                  bool AMatiereSousService, bool AMatiereProfSurMemeLigne) = 0;
  virtual void ModifierActivationDeconnexionAutomatique(bool AActivationDeconnexionAutomatique) = 0;
  virtual void ModifierDelaiDeconnexionAutomatique(Cardinal ADelaiDeconnexionAutomatique) = 0;
  virtual void ModifierVerrouillerCDTVises(bool AVerrouillerCDTVises) = 0;
  virtual void ModifierSemainesCalendaires(bool ASemainesCalendaires) = 0;
  virtual void ModifierGestionB2I(bool AGestionB2I) = 0;
  // Off: no report-card model shows ECTS credits any more.
  virtual void ModifierGestionECTS(bool AGestionECTS) = 0;
  virtual void ModifierMiseAJourBrevet(bool AMiseAJourBrevet) = 0;
};

const TDescriptionInterface& DescriptionInterface(const IServiceParametresConfiguration*);
// The service registered in the registry (see GetService).
IPtr<IServiceParametresConfiguration> GetServiceParametresConfiguration(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
