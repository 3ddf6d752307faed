#include "tables/tables/TableKel_Service.h"

#include <algorithm>

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_SousMatiere.h"
#include "tables/tables/TableKel_SurMatiere.h"

namespace ql {
using namespace OutilsTables;
using TServ = TypeService;
using GServ = TypeGenreService;

TXiService_Base::TXiService_Base(IParametresServiceParDefaut* AParametresConfiguration, TXiClasse* AClasses,
                                 TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs,
                                 TXiSousMatiere* ASousMatieres, TXiSurMatiere* ASurMatieres)
    : FParametresConfiguration(AParametresConfiguration),
      FClasses(AClasses),
      FGroupes(AGroupes),
      FMatieres(AMatieres),
      FProfesseurs(AProfesseurs),
      FSousMatieres(ASousMatieres),
      FSurMatieres(ASurMatieres) {
  IndexRattachement =
      DeclarerIndex(false, {u"IdentServiceRattachement", u"!GenreService", u"IdentServicePere", u"Ident"});
  IndexGenreMatiere =
      DeclarerIndex(true, {u"GenreService", u"NumeroMatiere", u"NumeroClasse", u"NumeroGroupe", u"NumeroProfesseur"});
  IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
  IndexGroupeClasse = DeclarerIndex(false, {u"NumeroGroupe", u"NumeroClasse"});
  IndexClasseGroupe = DeclarerIndex(false, {u"NumeroClasse", u"NumeroGroupe"});
  IndexPereGenre = DeclarerIndex(false, {u"IdentServicePere", u"GenreService"});
  IndexSurMatiere = DeclarerIndex(false, {u"NumeroSurMatiere"});
}

void TXiService_Base::DeclarerReferences() {
  TXiClientServeur<TServ>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, true);
  DeclarerReference(u"NumeroGroupe", FGroupes, true);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
  DeclarerReferenceParIdent(u"IdentServicePere", this, true);
  DeclarerReferenceParIdent(u"IdentServiceRattachement", this, true);
  DeclarerReference(u"NumeroSurMatiere", FSurMatieres, true);
  DeclarerReferenceParGenre(TypeInfoOf<GServ>(), false, false, u"GenreService", u"NumeroMatiere");
}

std::vector<Cardinal> TXiService_Base::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseur, &TServ::NumeroProfesseur, AProfesseur);
}

void TXiService::InitialiserArticle(TServ& AContenu) {
  TXiService_Base::InitialiserArticle(AContenu);
  AContenu.GenreService = GServ::GS_Matiere;
  AContenu.AfficherProfResponsable = true;
  AContenu.Visible = true;
  AContenu.VisibleDansReleve = true;
  AContenu.OrdreDansReleve = OrdreDansReleveParDefaut;
  AContenu.EstPersonnalise = false;
  AContenu.EstIssuDeCoEnseignement = false;
  AContenu.NumeroSurMatiere = 0;
  const TypeAffichageServiceParDefaut d = FParametresConfiguration->AffichageServiceParDefaut();
  AContenu.AfficherSousMatiere = d.AfficherSousMatiere;
  AContenu.AfficherMoyenneSousMatiere = d.AfficherMoyenneSousMatiere;
  AContenu.AvecMoyenneMatiere = d.AvecMoyenneMatiere;
  AContenu.AppreciationParSousService = d.AppreciationParSousService;
  AContenu.AfficherToutProfSurLigneResponsable = d.AfficherToutProfSurLigneResponsable;
  AContenu.AfficherProfSousMatiere = d.AfficherProfSousMatiere;
  AContenu.AfficherMatiereSousService = d.AfficherMatiereSousService;
  AContenu.AfficherMatiereProfSurMemeLigne = d.AfficherMatiereProfSurMemeLigne;
}

Cardinal TXiService::NumeroMatiereDeArticle(const TServ& AContenu) const {
  return EstServiceMatiere(AContenu) ? AContenu.NumeroMatiere : FSousMatieres->NumeroMatiereMereDe(AContenu.NumeroMatiere);
}

std::vector<Cardinal> TXiService::ListeParSurMatiere(Cardinal ASurMatiere) {
  return ListePar(IndexSurMatiere, &TServ::NumeroSurMatiere, ASurMatiere);
}
std::vector<Cardinal> TXiService::ListeParGenreService(GServ AGenre) {
  return ListePar(IndexGenreMatiere, &TServ::GenreService, AGenre);
}
std::vector<Cardinal> TXiService::ListeParGenreServiceMatiere(Cardinal AMatiere, GServ AGenre) {
  return ListePar(IndexGenreMatiere, &TServ::GenreService, AGenre, &TServ::NumeroMatiere, AMatiere);
}

Cardinal TXiService::ChercherParGenreServiceMatiereClasseGroupeProfesseur(GServ AGenre, Cardinal AMatiere,
                                                                          Cardinal AClasse, Cardinal AGroupe,
                                                                          Cardinal AProfesseur) {
  return ChercherPar(IndexGenreMatiere, &TServ::GenreService, AGenre, &TServ::NumeroMatiere, AMatiere,
                     &TServ::NumeroClasse, AClasse, &TServ::NumeroGroupe, AGroupe, &TServ::NumeroProfesseur,
                     AProfesseur);
}

bool TXiService::ChercherParGenreServiceMatiereClasseGroupeProfesseurTer(Cardinal ASousMatiere, Cardinal AClasse,
                                                                         Cardinal AGroupe, Cardinal AProfesseur,
                                                                         Cardinal& ANumero) {
  ANumero = ChercherParGenreServiceMatiereClasseGroupeProfesseur(GServ::GS_SousMatiere, ASousMatiere, AClasse, AGroupe,
                                                                 AProfesseur);
  return ANumero != 0;
}

Cardinal TXiService::ChercherParGenreServiceMatiereClasseGroupeProfesseurQuater(Cardinal AService, Cardinal AClasse) {
  const TServ* service = ContenuSiExiste(*this, AService);
  if (!service) return 0;
  return ChercherParGenreServiceMatiereClasseGroupeProfesseur(GServ::GS_Matiere, NumeroMatiereDeArticle(*service),
                                                              AClasse, service->NumeroGroupe, service->NumeroProfesseur);
}

Cardinal TXiService::NumeroServiceDuGroupe(Cardinal AService) {
  const TServ* service = ContenuSiExiste(*this, AService);
  if (!service || service->NumeroClasse == 0 || service->NumeroGroupe == 0) return 0;
  return ChercherParGenreServiceMatiereClasseGroupeProfesseur(service->GenreService, service->NumeroMatiere, 0,
                                                              service->NumeroGroupe, service->NumeroProfesseur);
}

std::vector<Cardinal> TXiService::SelectionParGroupe(Cardinal AGroupe, bool ATous) {
  return SelectionPar(
      IndexGroupeClasse, [ATous](Cardinal, const TServ& s) { return ATous || s.NumeroClasse == 0; }, &TServ::NumeroGroupe,
      AGroupe);
}

std::vector<Cardinal> TXiService::ListeServicesDeClasse(Cardinal AClasse, bool ATous) {
  return SelectionPar(
      IndexClasseGroupe, [ATous](Cardinal, const TServ& s) { return ATous || s.NumeroGroupe == 0; }, &TServ::NumeroClasse,
      AClasse);
}

std::vector<Cardinal> TXiService::ListeServicesMatiereDeClasse(Cardinal AClasse, bool ATous) {
  std::vector<Cardinal> services = ListeServicesDeClasse(AClasse, ATous);
  std::erase_if(services, [this](Cardinal n) { return !EstServiceMatiereNumero(n); });
  return services;
}

std::vector<Cardinal> TXiService::SelectionParGroupeClasse(Cardinal AGroupe, Cardinal AClasse, bool ATous) {
  return SelectionPar(
      IndexGroupeClasse, [ATous](Cardinal, const TServ& s) { return ATous || EstServiceMatiere(s); },
      &TServ::NumeroGroupe, AGroupe, &TServ::NumeroClasse, AClasse);
}

std::vector<Cardinal> TXiService::ListeParServiceRattachementGenreService(Cardinal AService) {
  const TServ* service = ContenuSiExiste(*this, AService);
  if (!service) return {};
  return ListePar(IndexRattachement, &TServ::IdentServiceRattachement, service->Ident, &TServ::GenreService,
                  GServ::GS_Matiere);
}

std::vector<Cardinal> TXiService::ListeServicesFils(Cardinal AService) {
  const TServ* service = ContenuSiExiste(*this, AService);
  if (!service) return {};
  std::vector<Cardinal> fils =
      ListePar(IndexPereGenre, &TServ::IdentServicePere, service->Ident, &TServ::GenreService, service->GenreService);
  std::erase(fils, AService);
  return fils;
}

std::vector<Cardinal> TXiService::ListeServicesSousMatiere(Cardinal AService) {
  const TServ* service = ContenuSiExiste(*this, AService);
  if (!service) return {};
  TypeEnsembleCardinal sousServices;
  if (service->NumeroClasse != 0 && service->NumeroGroupe != 0) {
    const Cardinal classe = service->NumeroClasse;
    const Cardinal duGroupe = NumeroServiceDuGroupe(AService);
    if (duGroupe == 0 || duGroupe == AService) return {};
    for (Cardinal sousServiceDuGroupe : ListeServicesSousMatiere(duGroupe))
      for (Cardinal fils : ListeServicesFils(sousServiceDuGroupe))
        if (NumeroClasse(fils) == classe) sousServices.Ajouter(fils);
  } else {
    for (Cardinal n : ListePar(IndexPereGenre, &TServ::IdentServicePere, service->Ident, &TServ::GenreService,
                               GServ::GS_SousMatiere))
      sousServices.Ajouter(n);
  }
  return NumerosDeEnsemble(sousServices);
}

std::vector<Cardinal> TXiService::ListeServicesDependants(Cardinal AService) {
  std::vector<Cardinal> dependants = ListeServicesSousMatiere(AService);
  for (Cardinal fils : ListeServicesFils(AService))
    if (std::find(dependants.begin(), dependants.end(), fils) == dependants.end()) dependants.push_back(fils);
  return dependants;
}

Cardinal TXiService::NumeroServicePere(Cardinal AService) {
  const TServ* service = ContenuSiExiste(*this, AService);
  return service ? NumeroDepuisIdent(service->IdentServicePere) : 0;
}

Cardinal TXiService::NumeroServiceRattachement(Cardinal AService) {
  const TServ* service = ContenuSiExiste(*this, AService);
  return service ? NumeroDepuisIdent(service->IdentServiceRattachement) : 0;
}

Cardinal TXiService::NumeroServiceRacine(Cardinal AService) {
  const Cardinal pere = NumeroServicePere(AService);
  const TServ* contenuPere = ContenuSiExiste(*this, pere);
  if (!contenuPere) return 0;
  if (contenuPere->IdentServicePere == contenuPere->Ident) return pere;
  return NumeroDepuisIdent(contenuPere->IdentServicePere);
}

bool TXiService::LireServicePere(Cardinal AService, TServ& AContenu) { return Lire(NumeroServicePere(AService), AContenu); }

void TXiService::LireServicePereExistant(Cardinal AService, TServ& AContenu) {
  LireVerifie(NumeroServicePere(AService), AContenu);
}

bool TXiService::AUnServicePereDistinct(Cardinal AService) {
  return ArticleExiste(AService) && AService != NumeroServicePere(AService);
}

Cardinal TXiService::NumeroMatiereDuService(Cardinal AService) const {
  const TServ* service = ContenuSiExiste(*this, AService);
  return service ? NumeroMatiereDeArticle(*service) : 0;
}

Cardinal TXiService::NumeroMetaMatiere(Cardinal AService) const {
  return FMatieres->NumeroMetaMatiere(NumeroMatiereDuService(AService));
}

bool TXiService::EstServiceLVE(Cardinal AService) const { return FMatieres->EstLVE(NumeroMatiereDuService(AService)); }

bool TXiService::EstServiceMatiereNumero(Cardinal AService) const {
  const TServ* service = ContenuSiExiste(*this, AService);
  return service && EstServiceMatiere(*service);
}

bool TXiService::ContientServiceMatiere(const std::vector<Cardinal>& AServices) const {
  return std::any_of(AServices.begin(), AServices.end(), [this](Cardinal n) { return EstServiceMatiereNumero(n); });
}

bool TXiService::EstServiceClasseEtGroupe(Cardinal AService) const {
  const TServ* service = ContenuSiExiste(*this, AService);
  return service && service->NumeroClasse != 0 && service->NumeroGroupe != 0;
}

bool TXiService::EstSansClasse(Cardinal AService) const {
  const TServ* service = ContenuSiExiste(*this, AService);
  return service && service->NumeroClasse == 0;
}

bool TXiService::EstSansGroupe(Cardinal AService) const {
  const TServ* service = ContenuSiExiste(*this, AService);
  return service && service->NumeroGroupe == 0;
}

bool TXiService::EstEnCoEnseignement(Cardinal AService) {
  const TServ* service = ContenuSiExiste(*this, AService);
  if (!service) return false;
  if (EstServiceMatiere(*service)) return bool(service->EstEnCoEnseignement);
  return bool(Champ(*this, NumeroServicePere(AService), &TServ::EstEnCoEnseignement));
}

bool TXiService::EstProfesseurResponsableEnCoEnseignement(Cardinal AService, Cardinal AProfesseur) {
  return ArticleExiste(AService) && NumeroProfesseur(AService) == AProfesseur && EstEnCoEnseignement(AService);
}

std::vector<Cardinal> TXiService::EnsembleProfesseursAvecSousServices(Cardinal AService, bool AAvecPropre) {
  const TServ* service = ContenuSiExiste(*this, AService);
  if (!service) return {};
  if (!EstServiceMatiere(*service)) return {service->NumeroProfesseur};
  TypeEnsembleCardinal professeurs;
  const Cardinal propre = service->NumeroProfesseur;
  if (AAvecPropre) professeurs.Ajouter(propre);
  if (service->EstEnCoEnseignement)
    for (Cardinal sousService : ListeServicesSousMatiere(AService)) {
      const Cardinal prof = NumeroProfesseur(sousService);
      if (ArticleExiste(sousService) && (AAvecPropre || prof != propre)) professeurs.Ajouter(prof);
    }
  return NumerosDeEnsemble(professeurs);
}

std::vector<Cardinal> TXiService::EnsembleProfesseursDuService(Cardinal AService) {
  const TServ* service = ContenuSiExiste(*this, AService);
  if (!service) return {};
  TypeEnsembleCardinal professeurs;
  professeurs.Ajouter(service->NumeroProfesseur);
  Cardinal coEnseigne = 0;
  if (EstServiceMatiere(*service)) {
    if (service->EstEnCoEnseignement) coEnseigne = AService;
  } else {
    const TServ* racine = ContenuSiExiste(*this, NumeroServiceRacine(AService));
    if (racine) {
      professeurs.Ajouter(racine->NumeroProfesseur);
      if (racine->EstEnCoEnseignement) coEnseigne = NumeroServiceRacine(AService);
    }
  }
  if (coEnseigne != 0)
    for (Cardinal prof : EnsembleProfesseursAvecSousServices(coEnseigne, true)) professeurs.Ajouter(prof);
  return NumerosDeEnsemble(professeurs);
}

std::vector<Cardinal> TXiService::EnsembleProfesseursDesDependantsDeLaRacine(Cardinal AService, bool AAvecPropre) {
  const TServ* service = ContenuSiExiste(*this, AService);
  if (!service) return {};
  if (!EstServiceMatiere(*service)) return {service->NumeroProfesseur};
  TypeEnsembleCardinal professeurs;
  const Cardinal propre = service->NumeroProfesseur;
  if (AAvecPropre) professeurs.Ajouter(propre);
  for (Cardinal dependant : ListeServicesDependantsDeLaRacine(AService)) {
    const Cardinal prof = NumeroProfesseur(dependant);
    if (ArticleExiste(dependant) && (AAvecPropre || prof != propre)) professeurs.Ajouter(prof);
  }
  return NumerosDeEnsemble(professeurs);
}

bool TXiService::EstProfesseurDuService(Cardinal AService, Cardinal AProfesseur) {
  const std::vector<Cardinal> professeurs = EnsembleProfesseursAvecSousServices(AService, true);
  return std::binary_search(professeurs.begin(), professeurs.end(), AProfesseur);
}

std::vector<Cardinal> TXiService::EnsembleMatieresDuProfesseur(Cardinal AProfesseur) {
  TypeEnsembleCardinal matieres;
  for (Cardinal n : ListeParProfesseur(AProfesseur)) {
    const TServ* service = ContenuSiExiste(*this, n);
    if (service && EstServiceMatiere(*service)) matieres.Ajouter(service->NumeroMatiere);
  }
  return NumerosDeEnsemble(matieres);
}

std::vector<Cardinal> TXiService::EnsembleServicesDuProfesseur(Cardinal AProfesseur) {
  std::vector<Cardinal> siens = ListeParProfesseur(AProfesseur);
  std::sort(siens.begin(), siens.end());
  TypeEnsembleCardinal services;
  for (Cardinal s : siens) {
    const TServ* service = ContenuSiExiste(*this, s);
    if (!service) continue;
    services.Ajouter(s);
    Cardinal x;
    if (EstServiceMatiere(*service))
      x = s;
    else if (service->NumeroClasse != 0 && service->NumeroGroupe != 0)
      x = ChercherParGenreServiceMatiereClasseGroupeProfesseurQuater(NumeroServiceRacine(s), service->NumeroClasse);
    else
      x = NumeroServicePere(s);
    const TServ* coEnseigne = ContenuSiExiste(*this, x);
    if (!coEnseigne || !coEnseigne->EstEnCoEnseignement) continue;
    services.Ajouter(x);
    for (Cardinal fils : ListeServicesFils(x)) services.Ajouter(fils);
    for (Cardinal sousService : ListeServicesSousMatiere(x)) services.Ajouter(sousService);
  }
  return NumerosDeEnsemble(services);
}

}  // namespace ql
