#include "business/rules/VerParcours.h"

#include <algorithm>

#include "database/base/BaseXiVer.h"
#include "engine/base/ListeNetBases.h"
#include "foundation/core/EnsembleCardinal.h"
#include "platform/rtl/Exception.h"
#include "queries/data/Requetes_Eleve.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "database/parameters/ParametresKel_Brevet.h"
#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql::VerParcours {

namespace {

using TRRE = TypeRelationRessourceEleve;

TXiRelationRessourceEleve* Relations(TBaseXiVer& ABase) { return ABase.XiRelationRessourceEleve; }

TXiCourant* TableDeGenre(TBaseXiVer& ABase, TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Classe ? static_cast<TXiCourant*>(ABase.XiClasse)
                                              : static_cast<TXiCourant*>(ABase.XiGroupe);
}

bool GenreDeGroupeOuClasse(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::Groupe;
}

// The two modes of the relation walks: relation order, or the related records once each in
// ascending number.
bool ParcourirSelonMode(TBaseXiVer& ABase, const std::vector<Cardinal>& ARelations, TXiCourant* ATableVisitee,
                        bool AVersEleve, bool AOrdreRelations, TRappelParcours ARappel, void* AData) {
  TXiRelationRessourceEleve* relations = Relations(ABase);
  auto apparente = [&](Cardinal ARelation) {
    TRRE r;
    if (!relations->Lire(ARelation, r)) return Cardinal(0);
    return AVersEleve ? r.NumeroEleve : r.NumeroRessource;
  };
  if (AOrdreRelations) return Parcours::ParcourirRelations(ARelations, relations, ATableVisitee, apparente, ARappel, AData);
  TypeEnsembleCardinal ensemble;
  for (const Cardinal r : ARelations)
    if (const Cardinal n = apparente(r)) ensemble.Ajouter(n);
  return Parcours::ParcourirNumeros(OutilsTables::NumerosDeEnsemble(ensemble), ATableVisitee, ARappel, AData);
}

}  // namespace

TBaseXiVer* GetBaseXiKel(Integer A_IBase) {
  TBaseXiVer* base = GetBaseDIndice(A_IBase);
  if (!base && ListeNetBases::ObtenirBaseXi(A_IBase)) throw EInvalidCast(u"Transtypage de classe incorrect");
  return base;
}

TBaseXiVer* BaseCourante() { return GetBaseXiKel(ListeNetBases::BaseCourante()); }

Word AnneeDeLaDate(TDateTime ADate) {
  Word annee = 0, mois = 0, jour = 0;
  DecodeDate(ADate, annee, mois, jour);
  return annee;
}

bool ParcourirEleves(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  return Parcours::ParcourirNumeros(base->XiEleve->ListeNumerosArticles(), base->XiEleve, ARappel, AData);
}

bool ParcourirElevesDeRessource(TRappelParcours ARappel, void* AData, TypeGenreRessource AGenre, TDateTime ADateDebut,
                                TDateTime ADateFin, bool AOrdreRelations) {
  TBaseXiVer* base = BaseCourante();
  if (!base || !GenreDeGroupeOuClasse(AGenre)) return false;
  const Cardinal ressource = Parcours::NumeroCourant(TableDeGenre(*base, AGenre));
  const std::vector<Cardinal> relations =
      Relations(*base)->ListeParRessourceSurPeriode(AGenre, ressource, ADateDebut, ADateFin);
  return ParcourirSelonMode(*base, relations, base->XiEleve, true, AOrdreRelations, ARappel, AData);
}

bool ParcourirElevesDuGroupe(TRappelParcours ARappel, void* AData, bool AOrdreRelations, TDateTime ADateDebut,
                             TDateTime ADateFin) {
  return ParcourirElevesDeRessource(ARappel, AData, TypeGenreRessource::Groupe, ADateDebut, ADateFin, AOrdreRelations);
}

bool ParcourirElevesDeLaClasse(TRappelParcours ARappel, void* AData, bool AOrdreRelations, TDateTime ADateDebut,
                               TDateTime ADateFin) {
  return ParcourirElevesDeRessource(ARappel, AData, TypeGenreRessource::Classe, ADateDebut, ADateFin, AOrdreRelations);
}

bool ParcourirElevesDuService(TRappelParcours ARappel, void* AData, TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  TypeService service;
  if (!base->XiService->Lire(Parcours::NumeroCourant(base->XiService), service)) return false;
  TXiRelationRessourceEleve* relations = Relations(*base);
  TypeEnsembleCardinal eleves;
  if (service.NumeroGroupe != 0) {
    eleves = relations->ElevesDeRessourceSurPeriode(service.NumeroGroupe, TypeGenreRessource::Groupe, ADateDebut, ADateFin);
    if (service.NumeroClasse != 0) {
      const TypeEnsembleCardinal classe =
          relations->ElevesDeRessourceSurPeriode(service.NumeroClasse, TypeGenreRessource::Classe, ADateDebut, ADateFin);
      TypeEnsembleCardinal communs;
      for (const Cardinal e : OutilsTables::NumerosDeEnsemble(eleves))
        if (classe.Contient(e)) communs.Ajouter(e);
      eleves = communs;
    }
  } else {
    eleves = relations->ElevesDeRessourceSurPeriode(service.NumeroClasse, TypeGenreRessource::Classe, ADateDebut, ADateFin);
  }
  TGardeCurseur groupes(base->XiGroupe);
  TGardeCurseur classes(base->XiClasse);
  return Parcours::ParcourirNumeros(OutilsTables::NumerosDeEnsemble(eleves), base->XiEleve, ARappel, AData);
}

bool ParcourirGroupesDeRessourceEleve(Cardinal AEleve, TRappelParcours ARappel, void* AData, bool AOrdreRelations,
                                      TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  const std::vector<Cardinal> relations =
      Relations(*base)->SelectionParEleveGenreRessource(AEleve, TypeGenreRessource::Groupe, ADateDebut, ADateFin);
  return ParcourirSelonMode(*base, relations, base->XiGroupe, false, AOrdreRelations, ARappel, AData);
}

bool ParcourirGroupesDeLEleve(TRappelParcours ARappel, void* AData, bool AOrdreRelations, TDateTime ADateDebut,
                              TDateTime ADateFin) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  return ParcourirGroupesDeRessourceEleve(Parcours::NumeroCourant(base->XiEleve), ARappel, AData, AOrdreRelations,
                                          ADateDebut, ADateFin);
}

bool ParcourirClassesDeLEleve(Cardinal AEleve, TRappelParcours ARappel, void* AData, bool AOrdreRelations,
                              TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  const std::vector<Cardinal> relations =
      Relations(*base)->SelectionParEleveGenreRessource(AEleve, TypeGenreRessource::Classe, ADateDebut, ADateFin);
  return ParcourirSelonMode(*base, relations, base->XiClasse, false, AOrdreRelations, ARappel, AData);
}

bool ParcourirClassesDuNiveau(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  const std::vector<Cardinal> classes = base->XiClasse->ListeClassesDeNiveau(Parcours::NumeroCourant(base->XiNiveau));
  TGardeCurseur garde(base->XiClasse);
  bool resultat = false;
  for (const Cardinal c : classes)
    if (Parcours::Acceder(base->XiClasse, c)) resultat = ARappel(AData);
  return resultat;
}

bool ParcourirClassesDuProfesseur(Cardinal AProfesseur, TRappelParcours ARappel, void* AData) {
  TBaseXiVer* base = BaseCourante();
  if (!base || AProfesseur == 0) return false;
  if (Parcours::ParcourirNumeros(base->XiClasse->ListeParProfPrincipal(AProfesseur), base->XiClasse, ARappel, AData))
    return true;
  return Parcours::ParcourirNumeros(base->XiClasse->ListeParProfPrincipal2(AProfesseur), base->XiClasse, ARappel, AData);
}

bool ParcourirClassesDuProfesseurCourant(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  return ParcourirClassesDuProfesseur(Parcours::NumeroCourant(base->XiProfesseur), ARappel, AData);
}

bool ParcourirServicesDeLaClasseNumero(Cardinal AClasse, TRappelParcours ARappel, void* AData, bool AAvecGroupes) {
  TBaseXiVer* base = BaseCourante();
  if (!base || AClasse == 0) return false;
  const std::vector<Cardinal> services = base->XiService->ListeServicesDeClasse(AClasse, AAvecGroupes);
  TGardeCurseur garde(base->XiService);
  for (const Cardinal s : services) {
    if (!Parcours::Acceder(base->XiService, s)) continue;
    TGardeCurseur classe(base->XiClasse);
    if (ARappel(AData)) return true;
  }
  return false;
}

bool ParcourirServicesDeLaClasse(TRappelParcours ARappel, void* AData, bool AAvecGroupes) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  return ParcourirServicesDeLaClasseNumero(Parcours::NumeroCourant(base->XiClasse), ARappel, AData, AAvecGroupes);
}

bool ParcourirServicesDuGroupe(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  const Cardinal groupe = Parcours::NumeroCourant(base->XiGroupe);
  if (groupe == 0) return false;
  const std::vector<Cardinal> services = base->XiService->SelectionParGroupe(groupe, true);
  TGardeCurseur garde(base->XiService);
  for (const Cardinal s : services) {
    if (!Parcours::Acceder(base->XiService, s)) continue;
    TGardeCurseur groupes(base->XiGroupe);
    if (ARappel(AData)) return true;
  }
  return false;
}

namespace {
// The distinct pupils of the current resource over the period, by name, first name, birth date.
bool ElevesParNom(TypeGenreRessource AGenre, TRappelParcours ARappel, void* AData, TDateTime ADateDebut,
                  TDateTime ADateFin) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  const Cardinal ressource = Parcours::NumeroCourant(TableDeGenre(*base, AGenre));
  std::vector<Cardinal> eleves = OutilsTables::NumerosDeEnsemble(
      Relations(*base)->ElevesDeRessourceSurPeriode(ressource, AGenre, ADateDebut, ADateFin));
  std::vector<TypeEleve> fiches(eleves.size());
  for (std::size_t i = 0; i < eleves.size(); ++i) base->XiEleve->Lire(eleves[i], fiches[i]);
  std::vector<std::size_t> ordre(eleves.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) {
    const TypeEleve &x = fiches[a], &y = fiches[b];
    if (const Integer c = AnsiCompareText(x.Nom, y.Nom)) return c < 0;
    if (const Integer c = AnsiCompareText(x.Prenom, y.Prenom)) return c < 0;
    return x.InfoNaissance.Date.Valeur < y.InfoNaissance.Date.Valeur;
  });
  std::vector<Cardinal> tries;
  for (const std::size_t i : ordre) tries.push_back(eleves[i]);
  return Parcours::ParcourirNumeros(tries, base->XiEleve, ARappel, AData);
}

// Whether the service's subject belongs to the art-history meta-subject.
bool EstHistoireDesArts(TBaseXiVer& ABase, Cardinal AService) {
  TypeMatiere matiere;
  TypeMetaMatiere meta;
  return ABase.XiMatiere->Lire(ABase.XiService->NumeroMatiereDuService(AService), matiere) &&
         ABase.XiMetaMatiere->Lire(matiere.NumeroMetaMatiere, meta) &&
         meta.OrigineCreation == TypeOrigineCreationMetaMatiere::OCMM_Pre_HistoireDesArts;
}

bool ServicesDeLEleve(TBaseXiVer& ABase, Cardinal AEleve, bool ASansHistoireDesArts, TDateTime ADateDebut,
                      TDateTime ADateFin, TRappelParcours ARappel, void* AData) {
  TXiRelationRessourceEleve* relations = Relations(ABase);
  TypeEnsembleCardinal services;
  TRRE r;
  for (const Cardinal n :
       relations->SelectionParEleveGenreRessource(AEleve, TypeGenreRessource::Classe, ADateDebut, ADateFin)) {
    if (!relations->Lire(n, r)) continue;
    for (const Cardinal s : ABase.XiService->ListeServicesDeClasse(r.NumeroRessource, false)) services.Ajouter(s);
    const TDateTime d1(std::max(r.DateDebut.Valeur, ADateDebut.Valeur));
    const TDateTime d2(std::min(r.DateFin.Valeur, ADateFin.Valeur));
    for (const Cardinal g : OutilsTables::NumerosDeEnsemble(
             relations->SelectionParEleveGenreRessourceDateFin(TypeGenreRessource::Groupe, AEleve, d1, d2)))
      for (const Cardinal s : ABase.XiService->SelectionParGroupe(g, true))
        if (ABase.XiService->NumeroClasse(s) == r.NumeroRessource) services.Ajouter(s);
  }
  const bool filtrer = ASansHistoireDesArts && ABase.ParametresBrevet &&
                       ABase.ParametresBrevet->GetMasquerMatiereHistoireDesArts();
  std::vector<Cardinal> liste;
  for (const Cardinal s : OutilsTables::NumerosDeEnsemble(services))
    if (!filtrer || !EstHistoireDesArts(ABase, s)) liste.push_back(s);
  TGardeCurseur eleves(ABase.XiEleve), classes(ABase.XiClasse);
  return Parcours::ParcourirNumeros(liste, ABase.XiService, ARappel, AData);
}

// A list of services walked with a cursor saved around each callback.
bool ServicesAvecGarde(TBaseXiVer& ABase, const std::vector<Cardinal>& AServices, const TXiCourant* AGardee,
                       TRappelParcours ARappel, void* AData) {
  TGardeCurseur garde(ABase.XiService);
  for (const Cardinal s : AServices) {
    if (!Parcours::Acceder(ABase.XiService, s)) continue;
    TGardeCurseur autour(AGardee);
    if (ARappel(AData)) return true;
  }
  return false;
}

std::vector<Cardinal> ServicesDeMatiere(TBaseXiVer& ABase, Cardinal AMatiere) {
  std::vector<Cardinal> services;
  for (const Cardinal s : ABase.XiService->ListeNumerosArticles())
    if (ABase.XiService->NumeroMatiereDuService(s) == AMatiere) services.push_back(s);
  return services;
}
}  // namespace

bool ParcourirElevesDeLaClasseParNom(TRappelParcours ARappel, void* AData, TDateTime ADateDebut, TDateTime ADateFin) {
  return ElevesParNom(TypeGenreRessource::Classe, ARappel, AData, ADateDebut, ADateFin);
}

bool ParcourirElevesDuGroupeParNom(TRappelParcours ARappel, void* AData, TDateTime ADateDebut, TDateTime ADateFin) {
  return ElevesParNom(TypeGenreRessource::Groupe, ARappel, AData, ADateDebut, ADateFin);
}

bool ParcourirClassesDesElevesDuGroupe(TRappelParcours ARappel, void* AData, TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  TXiRelationRessourceEleve* relations = Relations(*base);
  TypeEnsembleCardinal classes;
  const Cardinal groupe = Parcours::NumeroCourant(base->XiGroupe);
  for (const Cardinal e : OutilsTables::NumerosDeEnsemble(
           relations->ElevesDeRessourceSurPeriode(groupe, TypeGenreRessource::Groupe, ADateDebut, ADateFin)))
    for (const Cardinal c : OutilsTables::NumerosDeEnsemble(
             relations->SelectionParEleveGenreRessourceDateFin(TypeGenreRessource::Classe, e, ADateDebut, ADateFin)))
      classes.Ajouter(c);
  return Parcours::ParcourirNumeros(OutilsTables::NumerosDeEnsemble(classes), base->XiClasse, ARappel, AData);
}

bool ParcourirServicesDeLEleve(TRappelParcours ARappel, void* AData, bool ASansHistoireDesArts, TDateTime ADateDebut,
                               TDateTime ADateFin) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  return ServicesDeLEleve(*base, Parcours::NumeroCourant(base->XiEleve), ASansHistoireDesArts, ADateDebut, ADateFin,
                          ARappel, AData);
}

bool ParcourirServicesDeLEleveNumero(TRappelParcours ARappel, void* AData, Cardinal AEleve, TDateTime ADateDebut,
                                     TDateTime ADateFin) {
  TBaseXiVer* base = BaseCourante();
  return base && ServicesDeLEleve(*base, AEleve, false, ADateDebut, ADateFin, ARappel, AData);
}

bool ParcourirServicesSousMatiere(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  TypeService s;
  if (!base->XiService->Lire(Parcours::NumeroCourant(base->XiService), s) || !EstServiceMatiere(s)) return false;
  return Parcours::ParcourirNumeros(base->XiService->ListeServicesSousMatiere(Parcours::NumeroCourant(base->XiService)),
                                    base->XiService, ARappel, AData);
}

bool ParcourirServicesFils(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  return Parcours::ParcourirNumeros(base->XiService->ListeServicesFils(Parcours::NumeroCourant(base->XiService)),
                                    base->XiService, ARappel, AData);
}

bool ParcourirServicesRattaches(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  const Cardinal courant = Parcours::NumeroCourant(base->XiService);
  if (!base->XiService->ArticleExiste(courant)) return false;
  return Parcours::ParcourirNumeros(base->XiService->ListeParServiceRattachementGenreService(courant), base->XiService,
                                    ARappel, AData);
}

bool ParcourirServicesDeLaMatiere(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  return ServicesAvecGarde(*base, ServicesDeMatiere(*base, Parcours::NumeroCourant(base->XiMatiere)), base->XiMatiere,
                           ARappel, AData);
}

bool ParcourirServicesDeLaMatiereNumero(Cardinal AMatiere, TRappelParcours ARappel, void* AData) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  Parcours::AvecCurseurSur(base->XiMatiere, AMatiere, [&] { return ParcourirServicesDeLaMatiere(ARappel, AData); });
  return false;
}

bool ParcourirServicesDuDevoir(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  const std::vector<Cardinal> relations =
      base->XiRelationDevoirService->ListeParDevoir(Parcours::NumeroCourant(base->XiDevoir));
  return Parcours::ParcourirRelations(
      relations, base->XiRelationDevoirService, base->XiService,
      [&](Cardinal ARelation) {
        TypeRelationDevoirService r;
        return base->XiRelationDevoirService->Lire(ARelation, r) ? r.NumeroService : Cardinal(0);
      },
      ARappel, AData);
}

bool ParcourirProfesseursDuCours(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  TXiRelationCoursRessource* rcr = base->XiRelationCoursRessource;
  std::vector<Cardinal> relations;
  TypeRelationCoursRessource r;
  for (const Cardinal n : rcr->ListeParCours(Parcours::NumeroCourant(base->XiCours)))
    if (rcr->Lire(n, r) && r.GenreRessource == TypeGenreRessource::Professeur) relations.push_back(n);
  return Parcours::ParcourirRelations(
      relations, rcr, base->XiProfesseur,
      [&](Cardinal ARelation) { return rcr->Lire(ARelation, r) ? r.NumeroRessource : Cardinal(0); }, ARappel, AData);
}

bool ParcourirCoursDuProfesseur(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* base = BaseCourante();
  if (!base) return false;
  TXiRelationCoursRessource* rcr = base->XiRelationCoursRessource;
  TypeRelationCoursRessource r;
  return Parcours::ParcourirRelations(
      rcr->ListeParGenreRessourceRessource(Parcours::NumeroCourant(base->XiProfesseur), TypeGenreRessource::Professeur),
      rcr, base->XiCours, [&](Cardinal ARelation) { return rcr->Lire(ARelation, r) ? r.NumeroCours : Cardinal(0); },
      ARappel, AData);
}

Cardinal DerniereClasseDeLEleveDansLAnnee(Cardinal AEleve) {
  TBaseXiVer* base = BaseCourante();
  if (!base || AEleve == 0 || !base->ParametresAnnee) return 0;
  if (base->RequetesEleve)
    return base->RequetesEleve->GetDerniereClasseDeLEleveSurLaPeriode(AEleve, base->ParametresAnnee->PremiereDate(),
                                                                       base->ParametresAnnee->DerniereDate());
  // Without the pupil query (a base built without the query layer): relations come by end
  // date, the first of the last end date wins.
  const std::vector<Cardinal> relations = Relations(*base)->SelectionParEleveGenreRessource(
      AEleve, TypeGenreRessource::Classe, base->ParametresAnnee->PremiereDate(), base->ParametresAnnee->DerniereDate());
  Cardinal classe = 0;
  double fin = -1;
  for (const Cardinal n : relations) {
    TRRE r;
    if (Relations(*base)->Lire(n, r) && r.DateFin.Valeur > fin) {
      fin = r.DateFin.Valeur;
      classe = r.NumeroRessource;
    }
  }
  return classe;
}

}  // namespace ql::VerParcours
