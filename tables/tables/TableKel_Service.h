// Teaching services: one subject (or sub-subject) taught by one teacher to a class, a group, or
// the pupils of one class inside a group. A subject service may have sub-subject services (its
// sub-services); parents and attachments are held as identifiers.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/parameters/ParametresServiceParDefaut.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreService.h"

namespace ql {

class TXiClasse;
class TXiGroupe;
class TXiMatiere;
class TXiProfesseur;
class TXiSousMatiere;
class TXiSurMatiere;

struct TypeService {
  Cardinal Ident = 0;
  TypeGenreService GenreService{};
  ByteBool AfficherSurMatiere;
  ByteBool AfficherSousMatiere;
  ByteBool AfficherMoyenneSousMatiere;
  ByteBool AfficherProfResponsable;
  ByteBool AfficherProfSousMatiere;
  ByteBool AfficherToutProfSurLigneResponsable;
  ByteBool AfficherMatiereProfSurMemeLigne;
  ByteBool AfficherMatiereSousService;
  ByteBool AvecMoyenneMatiere;
  ByteBool AfficherMoyenneRegroupement;
  ByteBool AppreciationParSousService;
  ByteBool Facultatif;
  ByteBool Visible;
  ByteBool EstPersonnalise;
  Cardinal IdentServicePere = 0;
  Cardinal IdentServiceRattachement = 0;
  Cardinal NumeroSurMatiere = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroProfesseur = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroGroupe = 0;
  Cardinal OrdreRegroupement = 0;
  Cardinal OrdreDansRegroupement = 0;
  Cardinal OrdreDansReleve = 0;
  Cardinal VolumeHoraire = 0;
  ByteBool EstEnCoEnseignement;
  ByteBool EstIssuDeCoEnseignement;
  ByteBool VisibleDansReleve;
};
QL_RECORD(TypeService, Ident, GenreService, AfficherSurMatiere, AfficherSousMatiere, AfficherMoyenneSousMatiere,
          AfficherProfResponsable, AfficherProfSousMatiere, AfficherToutProfSurLigneResponsable,
          AfficherMatiereProfSurMemeLigne, AfficherMatiereSousService, AvecMoyenneMatiere, AfficherMoyenneRegroupement,
          AppreciationParSousService, Facultatif, Visible, EstPersonnalise, IdentServicePere, IdentServiceRattachement,
          NumeroSurMatiere, NumeroMatiere, NumeroProfesseur, NumeroClasse, NumeroGroupe, OrdreRegroupement,
          OrdreDansRegroupement, OrdreDansReleve, VolumeHoraire, EstEnCoEnseignement, EstIssuDeCoEnseignement,
          VisibleDansReleve)

inline bool EstServiceMatiere(const TypeService& AContenu) { return AContenu.GenreService == TypeGenreService::GS_Matiere; }
inline void FixerGenreService(TypeService& AContenu, TypeGenreService AGenre) { AContenu.GenreService = AGenre; }

class TXiService_Base : public TXiClientServeur<TypeService> {
  QL_CLASS(TXiService_Base, TXiClientServeur<TypeService>)

 public:
  TXiService_Base(IParametresServiceParDefaut* AParametresConfiguration, TXiClasse* AClasses, TXiGroupe* AGroupes,
                  TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs, TXiSousMatiere* ASousMatieres,
                  TXiSurMatiere* ASurMatieres);
  void DeclarerReferences() override;

  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);

  IParametresServiceParDefaut* FParametresConfiguration;
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;
  TXiSousMatiere* FSousMatieres;
  TXiSurMatiere* FSurMatieres;

 protected:
  using TIndex = TIndexComparaison<TypeService>;
  TIndex* IndexRattachement;       // N (IdentServiceRattachement, !GenreService, IdentServicePere, Ident)
  TIndex* IndexGenreMatiere;       // U (GenreService, NumeroMatiere, NumeroClasse, NumeroGroupe, NumeroProfesseur)
  TIndex* IndexProfesseur;         // N (NumeroProfesseur)
  TIndex* IndexGroupeClasse;       // N (NumeroGroupe, NumeroClasse)
  TIndex* IndexClasseGroupe;       // N (NumeroClasse, NumeroGroupe)
  TIndex* IndexPereGenre;          // N (IdentServicePere, GenreService)
  TIndex* IndexSurMatiere;         // N (NumeroSurMatiere)
};

// Lists follow their index; sets are ascending without repeats. A missing service or number 0
// gives 0, false or an empty result.
class TXiService : public TXiService_Base {
  QL_CLASS(TXiService, TXiService_Base)

 public:
  static constexpr Cardinal OrdreDansReleveParDefaut = 0xFFFFFFFF;

  using TXiService_Base::TXiService_Base;
  // A visible subject service with the configuration's layout, read at the time of the call.
  void InitialiserArticle(TypeService& AContenu) override;

  Cardinal NumeroServicePereDeArticle(const TypeService& AContenu) { return NumeroDepuisIdent(AContenu.IdentServicePere); }
  // The subject; for a sub-subject service its sub-subject's parent.
  Cardinal NumeroMatiereDeArticle(const TypeService& AContenu) const;

  std::vector<Cardinal> ListeParSurMatiere(Cardinal ASurMatiere);
  std::vector<Cardinal> ListeParGenreService(TypeGenreService AGenre);
  std::vector<Cardinal> ListeParGenreServiceMatiere(Cardinal AMatiere, TypeGenreService AGenre);
  std::vector<Cardinal> ListeServicesDeMatiere(Cardinal AMatiere) {
    return ListeParGenreServiceMatiere(AMatiere, TypeGenreService::GS_Matiere);
  }
  std::vector<Cardinal> ListeServicesDeSousMatiere(Cardinal ASousMatiere) {
    return ListeParGenreServiceMatiere(ASousMatiere, TypeGenreService::GS_SousMatiere);
  }
  Cardinal ChercherParGenreServiceMatiereClasseGroupeProfesseur(TypeGenreService AGenre, Cardinal AMatiere,
                                                                Cardinal AClasse, Cardinal AGroupe, Cardinal AProfesseur);
  Cardinal ChercherParGenreServiceMatiereClasseGroupeProfesseurBis(TypeGenreService AGenre, Cardinal AMatiere,
                                                                   Cardinal AClasse, Cardinal AGroupe,
                                                                   Cardinal AProfesseur) {
    return ChercherParGenreServiceMatiereClasseGroupeProfesseur(AGenre, AMatiere, AClasse, AGroupe, AProfesseur);
  }
  bool ChercherParGenreServiceMatiereClasseGroupeProfesseurTer(Cardinal ASousMatiere, Cardinal AClasse, Cardinal AGroupe,
                                                               Cardinal AProfesseur, Cardinal& ANumero);
  // The subject service of the service's subject, group and teacher for class AClasse.
  Cardinal ChercherParGenreServiceMatiereClasseGroupeProfesseurQuater(Cardinal AService, Cardinal AClasse);
  // For a class-and-group service, the group service it is part of; 0 otherwise.
  Cardinal NumeroServiceDuGroupe(Cardinal AService);
  std::vector<Cardinal> SelectionParGroupe(Cardinal AGroupe, bool ATous);
  std::vector<Cardinal> ListeServicesDeClasse(Cardinal AClasse, bool ATous);
  std::vector<Cardinal> ListeServicesMatiereDeClasse(Cardinal AClasse, bool ATous);
  std::vector<Cardinal> SelectionParGroupeClasse(Cardinal AGroupe, Cardinal AClasse, bool ATous);
  std::vector<Cardinal> ListeParServiceRattachementGenreService(Cardinal AService);
  // Services of the same kind whose parent it is, itself excepted.
  std::vector<Cardinal> ListeServicesFils(Cardinal AService);
  std::vector<Cardinal> ListeServicesSousMatiere(Cardinal AService);
  Integer NombreServicesSousMatiere(Cardinal AService) { return Integer(ListeServicesSousMatiere(AService).size()); }
  std::vector<Cardinal> ListeServicesDependants(Cardinal AService);
  std::vector<Cardinal> ListeServicesDependantsDeLaRacine(Cardinal AService) {
    return ListeServicesDependants(NumeroServiceRacine(AService));
  }

  Cardinal NumeroClasse(Cardinal N) const { return OutilsTables::Champ(*this, N, &TypeService::NumeroClasse); }
  Cardinal NumeroGroupe(Cardinal N) const { return OutilsTables::Champ(*this, N, &TypeService::NumeroGroupe); }
  Cardinal NumeroMatiere(Cardinal N) const { return OutilsTables::Champ(*this, N, &TypeService::NumeroMatiere); }
  Cardinal NumeroProfesseur(Cardinal N) const { return OutilsTables::Champ(*this, N, &TypeService::NumeroProfesseur); }
  bool AppreciationParSousService(Cardinal N) const {
    return bool(OutilsTables::Champ(*this, N, &TypeService::AppreciationParSousService));
  }
  Cardinal NumeroServicePere(Cardinal AService);
  Cardinal NumeroServiceRattachement(Cardinal AService);
  // A root gives itself; otherwise the parent, or the parent's parent when the parent is not a
  // root.
  Cardinal NumeroServiceRacine(Cardinal AService);
  // The empty record and false when there is no parent.
  bool LireServicePere(Cardinal AService, TypeService& AContenu);
  // Raises EExceptionArticleInexistant when there is no parent.
  void LireServicePereExistant(Cardinal AService, TypeService& AContenu);
  bool AUnServicePereDistinct(Cardinal AService);
  Cardinal NumeroMatiereDuService(Cardinal AService) const;
  Cardinal NumeroMetaMatiere(Cardinal AService) const;
  bool EstServiceLVE(Cardinal AService) const;
  bool EstServiceMatiereNumero(Cardinal AService) const;
  bool ContientServiceMatiere(const std::vector<Cardinal>& AServices) const;
  bool EstServiceClasseEtGroupe(Cardinal AService) const;
  bool EstSansClasse(Cardinal AService) const;
  bool EstSansGroupe(Cardinal AService) const;
  // A sub-subject service follows its parent.
  bool EstEnCoEnseignement(Cardinal AService);
  bool EstProfesseurResponsableEnCoEnseignement(Cardinal AService, Cardinal AProfesseur);

  std::vector<Cardinal> EnsembleProfesseursAvecSousServices(Cardinal AService, bool AAvecPropre);
  std::vector<Cardinal> EnsembleProfesseursDuService(Cardinal AService);
  std::vector<Cardinal> EnsembleProfesseursDesDependantsDeLaRacine(Cardinal AService, bool AAvecPropre);
  bool EstProfesseurDuService(Cardinal AService, Cardinal AProfesseur);
  std::vector<Cardinal> EnsembleMatieresDuProfesseur(Cardinal AProfesseur);
  std::vector<Cardinal> EnsembleServicesDuProfesseur(Cardinal AProfesseur);
};

}  // namespace ql
