#include "business/rules/VerParcours.h"

#include "database/base/BaseXiVer.h"
#include "engine/base/ListeNetBases.h"
#include "foundation/core/EnsembleCardinal.h"
#include "platform/rtl/Exception.h"
#include "queries/data/Requetes_Eleve.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Classe.h"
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
