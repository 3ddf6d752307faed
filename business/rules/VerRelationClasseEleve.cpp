#include "business/rules/VerRelationClasseEleve.h"

#include <algorithm>

#include "business/rules/VerParcours.h"
#include "database/base/BaseXiVer.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

namespace {
TXiRelationRessourceEleve* Relations() {
  TBaseXiVer* base = GetBaseCourante();
  return base ? base->XiRelationRessourceEleve : nullptr;
}
bool Compter(void* AData) {
  ++*static_cast<Integer*>(AData);
  return false;
}
}  // namespace

Integer TRelationClasseEleve::NombreDElevesDeLaClasseNumero(Cardinal ANumeroClasse, TDateTime ADateDebut,
                                                            TDateTime ADateFin) {
  return Integer(VerRelationClasseEleve::ListeElevesDeLaClasseEntreDates(ANumeroClasse, ADateDebut, ADateFin).size());
}

std::vector<Cardinal> TRelationClasseEleve::ListeDesClassesDeLEleveNumeroSansDoublon(Cardinal ANumeroEleve,
                                                                                     TDateTime ADateDebut,
                                                                                     TDateTime ADateFin) {
  std::vector<Cardinal> classes;
  TXiRelationRessourceEleve* relations = Relations();
  if (!relations) return classes;
  TypeRelationRessourceEleve r;
  for (const Cardinal n :
       relations->SelectionParEleveGenreRessource(ANumeroEleve, TypeGenreRessource::Classe, ADateDebut, ADateFin)) {
    if (!relations->Lire(n, r)) continue;
    std::erase(classes, r.NumeroRessource);
    classes.push_back(r.NumeroRessource);
  }
  return classes;
}

namespace VerRelationClasseEleve {

std::vector<Cardinal> ListeElevesDeLaClasseEntreDates(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin) {
  TXiRelationRessourceEleve* relations = Relations();
  if (!relations || ANumeroClasse == 0) return {};
  return OutilsTables::NumerosDeEnsemble(
      relations->ElevesDeRessourceSurPeriode(ANumeroClasse, TypeGenreRessource::Classe, ADateDebut, ADateFin));
}

Integer NombreDElevesDeLaClasseCouranteEntreDates(TDateTime ADateDebut, TDateTime ADateFin) {
  Integer n = 0;
  VerParcours::ParcourirElevesDeLaClasse(&Compter, &n, false, ADateDebut, ADateFin);
  return n;
}

Integer NombreDElevesDeLaClasseEntreDates(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return 0;
  return Parcours::AvecCurseurSur(base->XiClasse, ANumeroClasse,
                                  [&] { return NombreDElevesDeLaClasseCouranteEntreDates(ADateDebut, ADateFin); });
}

Integer NombreDeClassesDeLEleveCourant(TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return 0;
  Integer n = 0;
  VerParcours::ParcourirClassesDeLEleve(Parcours::NumeroCourant(base->XiEleve), &Compter, &n, false, ADateDebut, ADateFin);
  return n;
}

Cardinal RelationClasseDeLEleveCourantALaDate(TDateTime ADate) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return 0;
  const std::vector<Cardinal> relations = base->XiRelationRessourceEleve->SelectionParEleveGenreRessource(
      Parcours::NumeroCourant(base->XiEleve), TypeGenreRessource::Classe, ADate, ADate);
  return relations.size() == 1 ? relations[0] : 0;
}

bool ClasseCommuneDesEleves(TOpenArray<Cardinal> ATableauEleves, Cardinal& ANumeroClasse) {
  ANumeroClasse = 0;
  if (ATableauEleves.empty()) return false;
  ANumeroClasse = VerParcours::DerniereClasseDeLEleveDansLAnnee(ATableauEleves[0]);
  for (std::size_t i = 1; i < ATableauEleves.size(); ++i)
    if (VerParcours::DerniereClasseDeLEleveDansLAnnee(ATableauEleves[i]) != ANumeroClasse) {
      ANumeroClasse = 0;
      return false;
    }
  return true;
}

bool EleveDeLaRelationCouranteANotesDansLeGroupe() {
  TBaseXiVer* base = GetBaseCourante();
  if (!base || !base->XiNoteDEleve || !base->XiRelationDevoirService) return false;
  TypeRelationRessourceEleve relation;
  if (!base->XiRelationRessourceEleve->Lire(Parcours::NumeroCourant(base->XiRelationRessourceEleve), relation)) return false;
  TypeService service;
  for (const Cardinal devoir : base->XiNoteDEleve->ListeDevoirsDeEleve(relation.NumeroEleve))
    for (const Cardinal s : base->XiRelationDevoirService->ListeServicesDuDevoir(devoir)) {
      if (!base->XiService->Lire(s, service)) continue;
      const bool duGroupe = relation.GenreRessource == TypeGenreRessource::Groupe;
      if (duGroupe ? service.NumeroGroupe == relation.NumeroRessource : service.NumeroClasse == relation.NumeroRessource)
        return true;
    }
  return false;
}

}  // namespace VerRelationClasseEleve
}  // namespace ql
