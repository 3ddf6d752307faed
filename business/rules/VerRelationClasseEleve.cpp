#include "business/rules/VerRelationClasseEleve.h"

#include <algorithm>

#include "business/rules/VerParcours.h"
#include "business/toolkit/Enveloppes.h"
#include "database/services/ServiceInvocable.h"
#include "database/services/ServiceVer_RelationRessourceEleve.h"
#include "database/base/BaseXiVer.h"
#include "foundation/core/EnsembleCardinal.h"
#include "platform/rtl/SysUtils.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Niveau.h"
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

namespace {
TDateTime DebutAnneeRelations() {
  TBaseXiVer* base = GetBaseCourante();
  return base && base->ParametresAnnee ? base->ParametresAnnee->PremiereDate() : TDateTime();
}
TDateTime FinAnneeRelations() {
  TBaseXiVer* base = GetBaseCourante();
  return base && base->ParametresAnnee ? base->ParametresAnnee->DerniereDate() : TDateTime();
}
// The current pupil's class relations covering the date (end date order).
std::vector<Cardinal> RelationsALaDate(TBaseXiVer& ABase, TDateTime ADate) {
  return ABase.XiRelationRessourceEleve->SelectionParEleveGenreRessource(Parcours::NumeroCourant(ABase.XiEleve),
                                                                         TypeGenreRessource::Classe, ADate, ADate);
}
}  // namespace

String TRelationClasseEleve::StrClasse(Cardinal ANumero) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return {};
  const TypeRelationRessourceEleve& r = base->XiRelationRessourceEleve->GetArticleExistant(ANumero)->Contenu;
  TypeClasse c;
  return base->XiClasse->Lire(r.NumeroRessource, c) ? c.Nom : String();
}

String TRelationClasseEleve::StrPeriode(Cardinal ANumero, bool AAvecAnnee) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return {};
  const TypeRelationRessourceEleve& r = base->XiRelationRessourceEleve->GetArticleExistant(ANumero)->Contenu;
  const TDateTime debut(std::max(r.DateDebut.Valeur, DebutAnneeRelations().Valeur));
  const TDateTime fin(std::min(r.DateFin.Valeur, FinAnneeRelations().Valeur));
  const StringView format = AAvecAnnee ? u"dd/mm/yy" : u"dd/mm";
  return u"du " + FormatDateTime(format, debut) + u" au " + FormatDateTime(format, fin);
}

String TRelationClasseEleve::StrClasseEtPeriode(Cardinal ANumero, bool AAvecAnnee) {
  return StrClasse(ANumero) + u" " + StrPeriode(ANumero, AAvecAnnee);
}

namespace VerRelationClasseEleve {

bool AccederDerniereRelationEleveCourantDansClasseCouranteEntreDates(TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return false;
  const Cardinal n = base->XiRelationRessourceEleve->DerniereRelationSurPeriode(
      Parcours::NumeroCourant(base->XiEleve), TypeGenreRessource::Classe, Parcours::NumeroCourant(base->XiClasse),
      ADateDebut, ADateFin);
  return n != 0 && Parcours::Acceder(base->XiRelationRessourceEleve, n);
}

bool AccederDerniereRelationEleveCourantDansClasseCourante() {
  return AccederDerniereRelationEleveCourantDansClasseCouranteEntreDates(
      DebutAnneeRelations(), TDateTime(TXiRelationRessourceEleve::DateSansFin));
}

TDateTime DateSortieEleveCourantDeLaClasseCourante(TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return {};
  TGardeCurseur garde(base->XiRelationRessourceEleve);
  if (!AccederDerniereRelationEleveCourantDansClasseCouranteEntreDates(ADateDebut, ADateFin)) return {};
  TypeRelationRessourceEleve r;
  base->XiRelationRessourceEleve->Lire(Parcours::NumeroCourant(base->XiRelationRessourceEleve), r);
  return TDateTime(std::min(r.DateFin.Valeur, FinAnneeRelations().Valeur));
}

TDateTime DateEntreeEleveCourantDansLaClasseCourante(TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return {};
  TGardeCurseur garde(base->XiRelationRessourceEleve);
  if (!AccederDerniereRelationEleveCourantDansClasseCouranteEntreDates(ADateDebut, ADateFin)) return {};
  TypeRelationRessourceEleve r;
  base->XiRelationRessourceEleve->Lire(Parcours::NumeroCourant(base->XiRelationRessourceEleve), r);
  return TDateTime(std::max(r.DateDebut.Valeur, DebutAnneeRelations().Valeur));
}

TDateTime DateFinClasseEleveCourantALaDate(TDateTime ADate) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return {};
  bool trouve = false;
  TypeRelationRessourceEleve r, meilleure;
  for (const Cardinal n : RelationsALaDate(*base, ADate))
    if (base->XiRelationRessourceEleve->Lire(n, r) && (!trouve || r.DateDebut.Valeur < meilleure.DateDebut.Valeur)) {
      meilleure = r;
      trouve = true;
    }
  return trouve ? TDateTime(std::min(meilleure.DateFin.Valeur, FinAnneeRelations().Valeur)) : TDateTime();
}

TDateTime DateDebutClasseEleveCourantALaDate(TDateTime ADate) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return {};
  bool trouve = false;
  TypeRelationRessourceEleve r, meilleure;
  for (const Cardinal n : RelationsALaDate(*base, ADate))
    if (base->XiRelationRessourceEleve->Lire(n, r) && (!trouve || r.DateFin.Valeur > meilleure.DateFin.Valeur)) {
      meilleure = r;
      trouve = true;
    }
  if (!trouve || meilleure.DateDebut.Valeur <= 0) return {};
  return TDateTime(std::max(meilleure.DateDebut.Valeur, DebutAnneeRelations().Valeur));
}

TDateTime DateDebutClasseEleveEntreDates(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return {};
  bool trouve = false;
  TypeRelationRessourceEleve r, meilleure;
  for (const Cardinal n : base->XiRelationRessourceEleve->SelectionParEleveGenreRessource(
           ANumeroEleve, TypeGenreRessource::Classe, ADateDebut, ADateFin))
    if (base->XiRelationRessourceEleve->Lire(n, r) && (!trouve || r.DateFin.Valeur > meilleure.DateFin.Valeur)) {
      meilleure = r;
      trouve = true;
    }
  return trouve ? meilleure.DateDebut : TDateTime();
}

String StrDateSortieEleveDeLaClasse(Cardinal ANumeroEleve, Cardinal ANumeroClasse, StringView AFormat,
                                    bool ASansFinDAnnee) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return {};
  TGardeCurseur eleves(base->XiEleve), classes(base->XiClasse), relations(base->XiRelationRessourceEleve);
  Parcours::Acceder(base->XiEleve, ANumeroEleve);
  Parcours::Acceder(base->XiClasse, ANumeroClasse);
  if (!AccederDerniereRelationEleveCourantDansClasseCourante()) return {};
  TypeRelationRessourceEleve r;
  base->XiRelationRessourceEleve->Lire(Parcours::NumeroCourant(base->XiRelationRessourceEleve), r);
  if (ASansFinDAnnee && r.DateFin.Valeur == FinAnneeRelations().Valeur) return {};
  return FormatDateTime(AFormat, r.DateFin);
}

bool AccederDerniereClasseEleveCourant() {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return false;
  const Cardinal classe = VerParcours::DerniereClasseDeLEleveDansLAnnee(Parcours::NumeroCourant(base->XiEleve));
  return classe != 0 && Parcours::Acceder(base->XiClasse, classe);
}

bool DerniereClasseEleveCourantEstClasseCourante() {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return false;
  const Cardinal classe = VerParcours::DerniereClasseDeLEleveDansLAnnee(Parcours::NumeroCourant(base->XiEleve));
  return classe != 0 && classe == Parcours::NumeroCourant(base->XiClasse);
}

bool DerniereClasseEleveCourantEstDeTroisieme() {
  TBaseXiVer* base = GetBaseCourante();
  if (!base || !base->XiNiveau) return false;
  const Cardinal classe = VerParcours::DerniereClasseDeLEleveDansLAnnee(Parcours::NumeroCourant(base->XiEleve));
  const Cardinal troisieme = base->XiNiveau->NumeroNiveauTroisieme();
  return classe != 0 && troisieme != 0 && base->XiClasse->NumeroNiveau(classe) == troisieme;
}

bool ExisteEleveEnClasseDeTroisieme() {
  TBaseXiVer* base = GetBaseCourante();
  if (!base || !base->XiNiveau) return false;
  for (const Cardinal c : base->XiClasse->ListeClassesDeTroisieme())
    if (!base->XiRelationRessourceEleve->ListeParGenreRessourceRessource(c, TypeGenreRessource::Classe).empty())
      return true;
  return false;
}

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

void CorrigerRelationsClasseEleve(bool AOptionCorrection) {
  TBaseXiVer* b = GetBaseCourante();
  if (!AOptionCorrection || !b) return;
  TXiRelationRessourceEleve* t = b->XiRelationRessourceEleve;
  std::vector<Cardinal> aSupprimer = t->ListeParGenreRessourceRessource(0, TypeGenreRessource::Classe);
  const std::vector<Cardinal> sansEleve = t->ListeParGenreRessourceEleve(TypeGenreRessource::Classe, 0);
  aSupprimer.insert(aSupprimer.end(), sansEleve.begin(), sansEleve.end());
  for (const Cardinal n : t->SelectionParGenreRessource(TypeGenreRessource::Classe)) {
    TypeRelationRessourceEleve r;
    if (t->Lire(n, r) && r.DateDebut.Valeur > r.DateFin.Valeur) aSupprimer.push_back(n);
  }
  if (aSupprimer.empty()) return;
  Enveloppe::TAvecOption<&IServiceRelationRessourceEleve::SupprimerTableau>(
      aSupprimer, TypeOptionOperationTableau::OOT_ContinuerSiErreur, false, false, false);
}

void CorrigerDatesFinRelationsRessourceEleve(TBaseXiVer& ABase) {
  Enveloppe::Garder([&] {
    TXiRelationRessourceEleve* t = ABase.XiRelationRessourceEleve;
    if (!t || !ABase.ParametresAnnee) return;
    const TDateTime fin = ABase.ParametresAnnee->DerniereDate();
    std::vector<Cardinal> relations;
    for (const Cardinal n : t->ListeNumerosArticles()) {
      TypeRelationRessourceEleve r;
      if (t->Lire(n, r) && r.DateFin.Valeur > fin.Valeur) relations.push_back(n);
    }
    const IPtr<IServiceRelationRessourceEleve> service = GetService<IServiceRelationRessourceEleve>(ABase.GetServices());
    if (!service) ServiceInvocable::LeverInterfaceAbsente(IServiceRelationRessourceEleve::IID);
    // Called also with no relation: an empty array changes nothing.
    service->ModifierDateFinTableau(relations, fin, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  });
}

}  // namespace VerRelationClasseEleve
}  // namespace ql
