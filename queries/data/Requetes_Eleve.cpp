#include "queries/data/Requetes_Eleve.h"

#include <algorithm>

#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

namespace Requetes_Eleve {
namespace {
std::vector<Cardinal> EnTableau(const TypeEnsembleCardinal& AEnsemble) { return OutilsTables::NumerosDeEnsemble(AEnsemble); }
}  // namespace
}  // namespace Requetes_Eleve

TRequetesEleve::TRequetesEleve(TXiRelationRessourceEleve* ARelationsRessourceEleve,
                               TXiRelationGroupeComposante* ARelationsGroupeComposante, TXiClasse* AClasses,
                               TXiEleve* AEleves, TXiPartieDeClasse* APartiesDeClasse, TXiGroupe* AGroupes,
                               TXiEtablissementBase* AEtablissementsBase,
                               TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
                               TParametresAnnee* AParametresAnnee, TRequetesPartiesDeClasse* ARequetesPartiesDeClasse)
    : FRelationsRessourceEleve(ARelationsRessourceEleve),
      FRelationsGroupeComposante(ARelationsGroupeComposante),
      FClasses(AClasses),
      FEleves(AEleves),
      FPartiesDeClasse(APartiesDeClasse),
      FGroupes(AGroupes),
      FEtablissementsBase(AEtablissementsBase),
      FRelationsPersonnelRessource(ARelationsPersonnelRessource),
      FParametresAnnee(AParametresAnnee),
      FRequetesPartiesDeClasse(ARequetesPartiesDeClasse) {}

TDateTime TRequetesEleve::PremierJourAnnee() const { return FParametresAnnee->PremiereDate(); }
TDateTime TRequetesEleve::DernierJourAnnee() const { return FParametresAnnee->DerniereDate(); }

// ---- Helpers over the relation table ----

std::vector<const TypeRelationRessourceEleve*> TRequetesEleve::RelationsDe(Cardinal AEleve, TypeGenreRessource AGenre,
                                                                           Cardinal ARessource, TDateTime ADebut,
                                                                           TDateTime AFin) {
  std::vector<const TypeRelationRessourceEleve*> relations;
  if (AEleve == 0 || ARessource == 0) return relations;
  for (Cardinal n : FRelationsRessourceEleve->ListeRelationsSurPeriode(AEleve, AGenre, ARessource, ADebut, AFin))
    if (const TypeRelationRessourceEleve* r = OutilsTables::ContenuSiExiste(*FRelationsRessourceEleve, n))
      relations.push_back(r);
  return relations;
}

void TRequetesEleve::ElevesDe(TypeGenreRessource AGenre, Cardinal ARessource, std::vector<Cardinal>& AEleves,
                              TDateTime ADebut, TDateTime AFin) {
  AEleves.clear();
  if (ARessource == 0) return;
  AEleves = Requetes_Eleve::EnTableau(
      FRelationsRessourceEleve->ElevesDeRessourceSurPeriode(ARessource, AGenre, ADebut, AFin));
}

TypeEnsembleCardinal TRequetesEleve::RessourcesDe(TypeGenreRessource AGenre, Cardinal AEleve, TDateTime ADebut,
                                                  TDateTime AFin) {
  if (AEleve == 0) return TypeEnsembleCardinal();
  return FRelationsRessourceEleve->SelectionParEleveGenreRessourceDateFin(AGenre, AEleve, ADebut, AFin);
}

bool TRequetesEleve::Intervalles(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource,
                                 TypeListeIntervalDatetime& AIntervalles, bool ABorner, TDateTime ADebut,
                                 TDateTime AFin) {
  TypeListeIntervalDatetime liste;
  bool trouve = false;
  for (const TypeRelationRessourceEleve* r : RelationsDe(AEleve, AGenre, ARessource, ADebut, AFin)) {
    trouve = true;
    TypeIntervalDatetime i{r->DateDebut, r->DateFin};
    if (ABorner) {
      i.DateDebut = std::max(i.DateDebut, ADebut);
      i.DateFin = std::min(i.DateFin, AFin);
    }
    liste.Ajouter(i);
  }
  liste.Regrouper(AIntervalles);
  return trouve;
}

bool TRequetesEleve::Bornes(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, TDateTime& APremiere,
                            TDateTime& ADerniere, bool ABorner, TDateTime ADebut, TDateTime AFin) {
  APremiere = TDateTime(Requetes_Eleve::DateMax);
  ADerniere = TDateTime(0);
  bool trouve = false;
  for (const TypeRelationRessourceEleve* r : RelationsDe(AEleve, AGenre, ARessource, ADebut, AFin)) {
    trouve = true;
    APremiere = std::min(APremiere, r->DateDebut);
    ADerniere = std::max(ADerniere, r->DateFin);
  }
  if (ABorner) {
    APremiere = std::max(APremiere, ADebut);
    ADerniere = std::min(ADerniere, AFin);
  }
  return trouve;
}

void TRequetesEleve::Domaine(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, TypeDomaine& ADomaine,
                             bool ABorner, TDateTime ADebut, TDateTime AFin) {
  ADomaine = TypeDomaine();
  for (const TypeRelationRessourceEleve* r : RelationsDe(AEleve, AGenre, ARessource, ADebut, AFin)) {
    TDateTime debut = r->DateDebut, fin = r->DateFin;
    if (ABorner) {
      debut = std::max(debut, ADebut);
      fin = std::min(fin, AFin);
    }
    bool dans = false;
    const Integer premiere = std::max(1, FParametresAnnee->NumeroSemaineDansAnnee(debut, dans));
    const Integer derniere = std::min(52, FParametresAnnee->NumeroSemaineDansAnnee(fin, dans));
    if (premiere <= derniere) ADomaine.InclureIntervalle(premiere, derniere);
  }
}

const TypeRelationRessourceEleve* TRequetesEleve::RelationClasseExtreme(Cardinal AEleve, TDateTime ADebut,
                                                                        TDateTime AFin, bool ADerniere) {
  if (AEleve == 0) return nullptr;
  const TypeRelationRessourceEleve* meilleure = nullptr;
  // By end date, then class: the first met keeps a tie.
  for (Cardinal n :
       FRelationsRessourceEleve->SelectionParEleveGenreRessource(AEleve, TypeGenreRessource::Classe, ADebut, AFin)) {
    const TypeRelationRessourceEleve* r = OutilsTables::ContenuSiExiste(*FRelationsRessourceEleve, n);
    if (!r) continue;
    if (!meilleure || (ADerniere ? r->DateFin > meilleure->DateFin : r->DateDebut < meilleure->DateDebut))
      meilleure = r;
  }
  return meilleure;
}

// ---- Pupils of a resource ----

void TRequetesEleve::GetElevesDeRessource(TypeGenreRessource AGenre, Cardinal ARessource,
                                          std::vector<Cardinal>& AEleves, Integer AOption, TDateTime ADebut,
                                          TDateTime AFin) {
  AEleves.clear();
  switch (AGenre) {
    case TypeGenreRessource::Groupe: GetElevesDuGroupe(ARessource, AEleves, ADebut, AFin); break;
    case TypeGenreRessource::Classe: GetElevesDeLaClasse(ARessource, AEleves, ADebut, AFin); break;
    case TypeGenreRessource::PartieDivision: GetElevesDeLaPartie(ARessource, AEleves, ADebut, AFin); break;
    default: break;
  }
}

Integer TRequetesEleve::NombreElevesDuGroupe(Cardinal AGroupe, Integer, TDateTime ADebut, TDateTime AFin) {
  std::vector<Cardinal> eleves;
  GetElevesDuGroupe(AGroupe, eleves, ADebut, AFin);
  return Integer(eleves.size());
}

void TRequetesEleve::GetElevesDeLaClasse(Cardinal AClasse, std::vector<Cardinal>& AEleves, TDateTime ADebut,
                                         TDateTime AFin) {
  ElevesDe(TypeGenreRessource::Classe, AClasse, AEleves, ADebut, AFin);
}

void TRequetesEleve::GetElevesDeLaClasseSurLAnnee(Cardinal AClasse, std::vector<Cardinal>& AEleves) {
  GetElevesDeLaClasse(AClasse, AEleves, PremierJourAnnee(), DernierJourAnnee());
}

Integer TRequetesEleve::NombreElevesDeLaClasse(Cardinal AClasse, TDateTime ADebut, TDateTime AFin) {
  std::vector<Cardinal> eleves;
  GetElevesDeLaClasse(AClasse, eleves, ADebut, AFin);
  return Integer(eleves.size());
}

void TRequetesEleve::GetElevesRestesDansLaClasse(Cardinal AClasse, std::vector<Cardinal>& AEleves, TDateTime ADebut,
                                                 TDateTime AFin) {
  std::vector<Cardinal> eleves;
  GetElevesDeLaClasse(AClasse, eleves, ADebut, AFin);
  AEleves.clear();
  for (Cardinal e : eleves)
    if (GetDerniereClasseDeLEleveSurLaPeriode(e, ADebut, AFin) == AClasse) AEleves.push_back(e);
}

void TRequetesEleve::GetElevesRestesDansLaClasseSurLAnnee(Cardinal AClasse, std::vector<Cardinal>& AEleves) {
  GetElevesRestesDansLaClasse(AClasse, AEleves, PremierJourAnnee(), DernierJourAnnee());
}

void TRequetesEleve::GetElevesDeLaClasseDansLeGroupe(Cardinal AClasse, Cardinal AGroupe,
                                                     std::vector<Cardinal>& AEleves, TDateTime ADebut,
                                                     TDateTime AFin) {
  AEleves.clear();
  if (AClasse == 0 || AGroupe == 0) return;
  TypeEnsembleCardinal eleves;
  for (Cardinal n :
       FRelationsRessourceEleve->ListeParRessourceSurPeriode(TypeGenreRessource::Classe, AClasse, ADebut, AFin)) {
    const TypeRelationRessourceEleve* r = OutilsTables::ContenuSiExiste(*FRelationsRessourceEleve, n);
    if (!r || eleves.Contient(r->NumeroEleve)) continue;
    if (EleveEstDansLeGroupe(r->NumeroEleve, AGroupe, std::max(r->DateDebut, ADebut), std::min(r->DateFin, AFin)))
      eleves.Ajouter(r->NumeroEleve);
  }
  AEleves = Requetes_Eleve::EnTableau(eleves);
}

void TRequetesEleve::GetElevesDeLaClasseDansLeGroupeSurLAnnee(Cardinal AClasse, Cardinal AGroupe,
                                                              std::vector<Cardinal>& AEleves) {
  GetElevesDeLaClasseDansLeGroupe(AClasse, AGroupe, AEleves, PremierJourAnnee(), DernierJourAnnee());
}

Integer TRequetesEleve::NombreElevesDeLaClasseDansLeGroupe(Cardinal AClasse, Cardinal AGroupe, TDateTime ADebut,
                                                           TDateTime AFin) {
  std::vector<Cardinal> eleves;
  GetElevesDeLaClasseDansLeGroupe(AClasse, AGroupe, eleves, ADebut, AFin);
  return Integer(eleves.size());
}

Integer TRequetesEleve::NombreElevesDeLaClasseDansLeGroupeSurLAnnee(Cardinal AClasse, Cardinal AGroupe) {
  return NombreElevesDeLaClasseDansLeGroupe(AClasse, AGroupe, PremierJourAnnee(), DernierJourAnnee());
}

void TRequetesEleve::GetElevesDuNiveau(Cardinal ANiveau, std::vector<Cardinal>& AEleves) {
  AEleves.clear();
  if (ANiveau == 0) return;
  TypeEnsembleCardinal eleves;
  for (Cardinal classe : FClasses->ListeClassesDeNiveau(ANiveau)) {
    std::vector<Cardinal> deLaClasse;
    GetElevesDeLaClasseSurLAnnee(classe, deLaClasse);
    eleves.UnirTableau(TOpenArray<Cardinal>(deLaClasse.data(), deLaClasse.size()));
  }
  AEleves = Requetes_Eleve::EnTableau(eleves);
}

// ---- Resources of a pupil ----

void TRequetesEleve::GetRessourcesDeLEleve(TypeGenreRessource AGenre, Cardinal AEleve,
                                           std::vector<Cardinal>& ARessources, Integer AOption, TDateTime ADebut,
                                           TDateTime AFin) {
  ARessources.clear();
  switch (AGenre) {
    case TypeGenreRessource::Groupe: GetGroupesDeLEleve(AEleve, AOption, ARessources, ADebut, AFin); break;
    case TypeGenreRessource::Classe: GetClassesDeLEleve(AEleve, ARessources, ADebut, AFin); break;
    case TypeGenreRessource::PartieDivision: GetPartiesDeLEleve(AEleve, AOption, ARessources, ADebut, AFin); break;
    default: break;
  }
}

void TRequetesEleve::GetGroupesDeLEleveALaDate(Cardinal AEleve, Integer AOption, std::vector<Cardinal>& AGroupes,
                                               TDateTime ADate) {
  GetGroupesDeLEleve(AEleve, AOption, AGroupes, ADate, ADate);
}

void TRequetesEleve::GetClassesDeLEleve(Cardinal AEleve, std::vector<Cardinal>& AClasses, TDateTime ADebut,
                                        TDateTime AFin) {
  AClasses = Requetes_Eleve::EnTableau(RessourcesDe(TypeGenreRessource::Classe, AEleve, ADebut, AFin));
}

void TRequetesEleve::GetClassesDeLEleveALaDate(Cardinal AEleve, std::vector<Cardinal>& AClasses, TDateTime ADate) {
  GetClassesDeLEleve(AEleve, AClasses, ADate, ADate);
}

void TRequetesEleve::GetClassesDeLEleveSurLAnnee(Cardinal AEleve, std::vector<Cardinal>& AClasses) {
  GetClassesDeLEleve(AEleve, AClasses, PremierJourAnnee(), DernierJourAnnee());
}

Cardinal TRequetesEleve::GetClasseDeLEleveALaDate(Cardinal AEleve, TDateTime ADate) {
  const TypeEnsembleCardinal classes = RessourcesDe(TypeGenreRessource::Classe, AEleve, ADate, ADate);
  return classes.Count() == 0 ? 0 : classes.GetItem(0);
}

Cardinal TRequetesEleve::GetPremiereClasseDeLEleveSurLaPeriode(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
  const TypeRelationRessourceEleve* r = RelationClasseExtreme(AEleve, ADebut, AFin, false);
  return r ? r->NumeroRessource : 0;
}

Cardinal TRequetesEleve::GetPremiereClasseDeLEleveSurLAnnee(Cardinal AEleve) {
  return GetPremiereClasseDeLEleveSurLaPeriode(AEleve, PremierJourAnnee(), DernierJourAnnee());
}

Cardinal TRequetesEleve::GetDerniereClasseDeLEleveSurLaPeriode(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
  const TypeRelationRessourceEleve* r = RelationClasseExtreme(AEleve, ADebut, AFin, true);
  return r ? r->NumeroRessource : 0;
}

Cardinal TRequetesEleve::GetDerniereClasseDeLEleve(Cardinal AEleve) {
  return GetDerniereClasseDeLEleveSurLaPeriode(AEleve, PremierJourAnnee(), DernierJourAnnee());
}

TDateTime TRequetesEleve::GetDateFinPremiereClasse(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
  const TypeRelationRessourceEleve* r = RelationClasseExtreme(AEleve, ADebut, AFin, false);
  return r ? r->DateFin : TDateTime(0);
}

TDateTime TRequetesEleve::GetDateEntreeDerniereClasse(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
  const TypeRelationRessourceEleve* r = RelationClasseExtreme(AEleve, ADebut, AFin, true);
  return r ? r->DateDebut : TDateTime(0);
}

TDateTime TRequetesEleve::GetDateSortieDerniereClasse(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
  const TypeRelationRessourceEleve* r = RelationClasseExtreme(AEleve, ADebut, AFin, true);
  return r ? r->DateFin : TDateTime(0);
}

void TRequetesEleve::GetRessourcesLieesParLesEleves(TypeGenreRessource AGenreResultat,
                                                    TypeGenreRessource AGenreSource,
                                                    std::vector<Cardinal>& ARessources, TDateTime ADebut,
                                                    TDateTime AFin, Cardinal ARessource) {
  ARessources.clear();
  TypeEnsembleCardinal resultat;
  std::vector<Cardinal> eleves;
  GetElevesDeRessource(AGenreSource, ARessource, eleves, 0, ADebut, AFin);
  for (Cardinal eleve : eleves) {
    TypeListeIntervalDatetime intervalles;
    GetIntervallesDAppartenance(eleve, AGenreSource, intervalles, true, ADebut, AFin, ARessource);
    for (const TypeIntervalDatetime& i : intervalles) {
      std::vector<Cardinal> ressources;
      GetRessourcesDeLEleve(AGenreResultat, eleve, ressources, 0, i.DateDebut, i.DateFin);
      resultat.UnirTableau(TOpenArray<Cardinal>(ressources.data(), ressources.size()));
    }
  }
  ARessources = Requetes_Eleve::EnTableau(resultat);
}

// ---- Intervals, bounds and week domains ----

bool TRequetesEleve::GetIntervallesDAppartenance(Cardinal AEleve, TypeGenreRessource AGenre,
                                                 TypeListeIntervalDatetime& AIntervalles, bool ABorner,
                                                 TDateTime ADebut, TDateTime AFin, Cardinal ARessource) {
  switch (AGenre) {
    case TypeGenreRessource::Groupe:
      return GetIntervallesDansLeGroupe(AEleve, ARessource, AIntervalles, ABorner, ADebut, AFin);
    case TypeGenreRessource::Classe:
      return GetIntervallesDansLaClasse(AEleve, ARessource, AIntervalles, ABorner, ADebut, AFin);
    case TypeGenreRessource::PartieDivision:
      return GetIntervallesDansLaPartie(AEleve, ARessource, AIntervalles, ABorner, ADebut, AFin);
    default: AIntervalles = TypeListeIntervalDatetime(); return false;
  }
}

bool TRequetesEleve::GetIntervallesDansLaClasse(Cardinal AEleve, Cardinal AClasse,
                                                TypeListeIntervalDatetime& AIntervalles, bool ABorner,
                                                TDateTime ADebut, TDateTime AFin) {
  return Intervalles(AEleve, TypeGenreRessource::Classe, AClasse, AIntervalles, ABorner, ADebut, AFin);
}

bool TRequetesEleve::GetBornesDansLaClasse(Cardinal AEleve, Cardinal AClasse, TDateTime& APremiere,
                                           TDateTime& ADerniere, bool ABorner, TDateTime ADebut, TDateTime AFin) {
  return Bornes(AEleve, TypeGenreRessource::Classe, AClasse, APremiere, ADerniere, ABorner, ADebut, AFin);
}

void TRequetesEleve::GetDomaineDAppartenance(Cardinal AEleve, TypeGenreRessource AGenre, TypeDomaine& ADomaine,
                                             bool ABorner, TDateTime ADebut, TDateTime AFin, Cardinal ARessource) {
  switch (AGenre) {
    case TypeGenreRessource::Groupe: GetDomaineDansLeGroupe(AEleve, ARessource, ADomaine, ABorner, ADebut, AFin); break;
    case TypeGenreRessource::Classe: GetDomaineDansLaClasse(AEleve, ARessource, ADomaine, ABorner, ADebut, AFin); break;
    case TypeGenreRessource::PartieDivision:
      GetDomaineDansLaPartie(AEleve, ARessource, ADomaine, ABorner, ADebut, AFin);
      break;
    default: ADomaine = TypeDomaine(); break;
  }
}

void TRequetesEleve::GetDomaineDansLaClasse(Cardinal AEleve, Cardinal AClasse, TypeDomaine& ADomaine, bool ABorner,
                                            TDateTime ADebut, TDateTime AFin) {
  Domaine(AEleve, TypeGenreRessource::Classe, AClasse, ADomaine, ABorner, ADebut, AFin);
}

// ---- Tests ----

bool TRequetesEleve::EleveEstDansRessource(Cardinal AEleve, TypeGenreRessource AGenre, TDateTime ADebut,
                                           TDateTime AFin, Cardinal ARessource) {
  switch (AGenre) {
    case TypeGenreRessource::Groupe: return EleveEstDansLeGroupe(AEleve, ARessource, ADebut, AFin);
    case TypeGenreRessource::Classe: return EleveEstDansLaClasse(AEleve, ARessource, ADebut, AFin);
    case TypeGenreRessource::PartieDivision: {
      TypeDomaine domaine;
      GetDomaineDansLaPartie(AEleve, ARessource, domaine, true, ADebut, AFin);
      return !domaine.EstVide();
    }
    default: return false;
  }
}

bool TRequetesEleve::EleveEstDansLaClasse(Cardinal AEleve, Cardinal AClasse, TDateTime ADebut, TDateTime AFin) {
  return AEleve != 0 && AClasse != 0 &&
         FRelationsRessourceEleve->ExisteRelationSurPeriode(AEleve, TypeGenreRessource::Classe, AClasse, ADebut, AFin);
}

bool TRequetesEleve::EleveEstDansLaClasseALaDate(Cardinal AEleve, Cardinal AClasse, TDateTime ADate) {
  return EleveEstDansLaClasse(AEleve, AClasse, ADate, ADate);
}

bool TRequetesEleve::EleveEstDansLeGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) {
  TypeDomaine domaine;
  GetDomaineDansLeGroupe(AEleve, AGroupe, domaine, true, ADebut, AFin);
  return !domaine.EstVide();
}

bool TRequetesEleve::EleveEstDansLeGroupeALaDate(Cardinal AEleve, Cardinal AGroupe, TDateTime ADate) {
  return EleveEstDansLeGroupe(AEleve, AGroupe, ADate, ADate);
}

bool TRequetesEleve::EleveEstDansLaClassePendantLeGroupe(Cardinal AEleve, Cardinal AClasse, TDateTime ADebut,
                                                         TDateTime AFin, Cardinal AGroupe) {
  TypeListeIntervalDatetime intervalles;
  GetIntervallesDansLeGroupe(AEleve, AGroupe, intervalles, true, ADebut, AFin);
  for (const TypeIntervalDatetime& i : intervalles)
    if (EleveEstDansLaClasse(AEleve, AClasse, i.DateDebut, i.DateFin)) return true;
  return false;
}

bool TRequetesEleve::MemesPartiesDeClasse(Cardinal AEleve1, Cardinal AEleve2) {
  std::vector<Cardinal> parties1, parties2;
  GetPartiesDeLEleveSurLAnnee(AEleve1, 0, parties1);
  GetPartiesDeLEleveSurLAnnee(AEleve2, 0, parties2);
  return parties1 == parties2;
}

bool TRequetesEleve::PartiesConformesALaClasse(Cardinal APartie, const TypeDomaine& ADomaine) {
  TDateTime debut, fin;
  FParametresAnnee->DatesDuDomaine(ADomaine, debut, fin);
  std::vector<Cardinal> eleves;
  GetElevesDeLaPartie(APartie, eleves, debut, fin);
  const Cardinal classe = OutilsTables::Champ(*FPartiesDeClasse, APartie, &TypePartieDeClasse::NumeroClasse);
  for (Cardinal eleve : eleves) {
    TypeDomaine dansPartie, dansClasse;
    GetDomaineDansLaPartie(eleve, APartie, dansPartie, true, debut, fin);
    GetDomaineDansLaClasse(eleve, classe, dansClasse, true, debut, fin);
    if (!(dansPartie == dansClasse)) return false;
  }
  return true;
}

bool TRequetesEleve::EleveEstDeLEtablissement(Cardinal AEleve, Cardinal AEtablissement, bool ADefaut,
                                              TDateTime ADate) {
  const Cardinal classe = GetClasseDeLEleveALaDate(AEleve, ADate);
  if (classe != 0) return FClasses->NumeroEtablissementBase(classe) == AEtablissement;
  if (ADefaut && FEtablissementsBase && FEtablissementsBase->NombreArticles() > 1) {
    const Cardinal parDefaut = OutilsTables::Champ(*FEleves, AEleve, &TypeEleve::NumeroDefautEtablissementBase);
    if (parDefaut != 0 && parDefaut != AEtablissement) return false;
  }
  return ADefaut;
}

void TRequetesEleve::GetElevesDeLEtablissement(Cardinal AEtablissement, bool ADefaut, std::vector<Cardinal>& AEleves,
                                               TDateTime ADate) {
  AEleves.clear();
  TypeParcoursIndexT<TypeEleve> parcours;
  FEleves->DebuterParcours(parcours);
  while (FEleves->ParcoursSuivant(parcours))
    if (EleveEstDeLEtablissement(parcours.FNumero, AEtablissement, ADefaut, ADate)) AEleves.push_back(parcours.FNumero);
}

}  // namespace ql
