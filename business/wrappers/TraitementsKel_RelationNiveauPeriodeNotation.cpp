#include "business/wrappers/TraitementsKel_RelationNiveauPeriodeNotation.h"

#include <algorithm>
#include <vector>

#include "business/rules/VerParcours.h"
#include "business/rules/VerPeriodeNotation.h"
#include "business/toolkit/Enveloppes.h"
#include "database/base/BaseXiVer.h"
#include "database/services/ServiceKel_RelationNiveauPeriodeNotation.h"
#include "platform/rtl/SysUtils.h"
#include "queries/data/Requetes_Groupe.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_RelationNiveauPeriodeNotation.h"

namespace ql::TraitementsKel_RelationNiveauPeriodeNotation {

namespace {
using S = IServiceRelationNiveauPeriodeNotation;

TXiRelationNiveauPeriodeNotation* TableNiveauxPeriodes() {
  TBaseXiVer* b = GetBaseCourante();
  return b ? b->GetTable<TXiRelationNiveauPeriodeNotation>() : nullptr;
}
// The number at that rank (from 1) of the list; 0 out of it.
Cardinal ARang(const std::vector<Cardinal>& AListe, Cardinal ARang) {
  return ARang >= 1 && ARang <= AListe.size() ? AListe[ARang - 1] : 0;
}
Cardinal ClasseDeRang(TBaseXiVer& ABase, Cardinal ARangClasse) { return ARang(ABase.XiClasse->ListeClassesParNom(), ARangClasse); }
Cardinal GroupeDeRang(TBaseXiVer& ABase, Cardinal ARangGroupe) {
  std::vector<Cardinal> groupes = ABase.XiGroupe->ListeNumerosArticles();
  std::stable_sort(groupes.begin(), groupes.end(), [&](Cardinal a, Cardinal b) {
    return AnsiCompareText(OutilsTables::Champ(*ABase.XiGroupe, a, &TypeGroupe::NomVERDANE),
                           OutilsTables::Champ(*ABase.XiGroupe, b, &TypeGroupe::NomVERDANE)) < 0;
  });
  return ARang(groupes, ARangGroupe);
}
TDateTime DebutCourant() { return VerPeriodeNotation::PeriodeNotationCalculCourante().DateDebutNotation; }
TDateTime FinCourante() { return VerPeriodeNotation::PeriodeNotationCalculCourante().DateFinNotation; }
// The single level of the group's classes over the current range; 0 when none or several.
Cardinal NiveauDuGroupe(TBaseXiVer& ABase, Cardinal AGroupe) {
  return ABase.RequetesGroupe ? ABase.RequetesGroupe->GetNiveauDuGroupe(AGroupe, DebutCourant(), FinCourante()) : 0;
}
bool PeriodeLieeAuNiveau(Cardinal APeriode, Cardinal ANiveau) {
  TXiRelationNiveauPeriodeNotation* t = TableNiveauxPeriodes();
  return t && ANiveau != 0 && t->ChercherParPeriodeNotationNiveau(APeriode, ANiveau) != 0;
}

struct TClassesDuGroupe {
  TBaseXiVer* Base;
  Cardinal Periode;
  std::vector<Cardinal> Classes;
};
bool NoterClasseDuGroupe(void* AData) {
  auto& d = *static_cast<TClassesDuGroupe*>(AData);
  d.Classes.push_back(Parcours::NumeroCourant(d.Base->XiClasse));
  return false;
}
std::vector<Cardinal> ClassesDesElevesDuGroupe(TBaseXiVer& ABase, Cardinal AGroupe) {
  TClassesDuGroupe d{&ABase, 0, {}};
  Parcours::AvecCurseurSur(ABase.XiGroupe, AGroupe, [&] {
    return VerParcours::ParcourirClassesDesElevesDuGroupe(&NoterClasseDuGroupe, &d, DebutCourant(), FinCourante());
  }, false);
  return d.Classes;
}
}  // namespace

bool CreerRelationNiveauPeriodeNotation(Cardinal P, Cardinal N) { return Enveloppe::P<&S::Creer>(TableNiveauxPeriodes(), P, N); }
bool SupprimerRelationNiveauPeriodeNotation(Cardinal N) { return Enveloppe::A<&S::Supprimer>(N); }

bool ChercherRelationNiveauPeriodeNotation(Cardinal APeriode, Cardinal ANiveau) {
  TXiRelationNiveauPeriodeNotation* t = TableNiveauxPeriodes();
  if (!t) return false;
  const Cardinal n = t->ChercherParPeriodeNotationNiveau(APeriode, ANiveau);
  return n != 0 && Parcours::Acceder(t, n);
}

bool LierPeriodeAuNiveauDeLaClasse(Cardinal ARangClasse, Cardinal APeriode) {
  TBaseXiVer* b = GetBaseCourante();
  if (!b || ARangClasse == 0 || APeriode == 0) return false;
  const Cardinal classe = ClasseDeRang(*b, ARangClasse);
  return Parcours::AvecCurseurSur(b->XiClasse, classe, [&] {
    const Cardinal niveau = b->XiClasse->NumeroNiveau(classe);
    return niveau != 0 && CreerRelationNiveauPeriodeNotation(APeriode, niveau);
  }, false);
}

bool LierPeriodeAuNiveauDuGroupe(Cardinal ARangGroupe, Cardinal APeriode) {
  TBaseXiVer* b = GetBaseCourante();
  if (!b || ARangGroupe == 0 || APeriode == 0) return false;
  const Cardinal groupe = GroupeDeRang(*b, ARangGroupe);
  return Parcours::AvecCurseurSur(b->XiGroupe, groupe, [&] {
    if (const Cardinal niveau = NiveauDuGroupe(*b, groupe); niveau != 0)
      return CreerRelationNiveauPeriodeNotation(APeriode, niveau);
    for (const Cardinal classe : ClassesDesElevesDuGroupe(*b, groupe)) {
      const Cardinal niveau = b->XiClasse->NumeroNiveau(classe);
      // A level already linked (through an earlier class) is not linked twice.
      if (niveau != 0 && !PeriodeLieeAuNiveau(APeriode, niveau) && !CreerRelationNiveauPeriodeNotation(APeriode, niveau))
        return false;
    }
    return true;
  }, false);
}

bool LierPeriodeAuNiveau(Cardinal ARangClasse, Cardinal ARangGroupe, Cardinal APeriode) {
  return ARangClasse != 0 ? LierPeriodeAuNiveauDeLaClasse(ARangClasse, APeriode)
                          : LierPeriodeAuNiveauDuGroupe(ARangGroupe, APeriode);
}

Word PeriodeNonLieeALaClasse(Cardinal APeriode, Cardinal AClasse) {
  TBaseXiVer* b = GetBaseCourante();
  if (!b || APeriode == 0 || !b->XiPeriodeNotation->EstModifiable(APeriode)) return 0;
  return PeriodeLieeAuNiveau(APeriode, b->XiClasse->NumeroNiveau(AClasse)) ? 0 : 1;
}

Word PeriodeNonLieeALaClasseDeRang(Cardinal APeriode, Cardinal ARangClasse) {
  TBaseXiVer* b = GetBaseCourante();
  return b ? PeriodeNonLieeALaClasse(APeriode, ClasseDeRang(*b, ARangClasse)) : 0;
}

Word PeriodeNonLieeAuGroupeDeRang(Cardinal APeriode, Cardinal ARangGroupe) {
  TBaseXiVer* b = GetBaseCourante();
  if (!b || !b->XiPeriodeNotation->EstModifiable(APeriode)) return 0;
  const Cardinal groupe = GroupeDeRang(*b, ARangGroupe);
  if (const Cardinal niveau = NiveauDuGroupe(*b, groupe); niveau != 0) return PeriodeLieeAuNiveau(APeriode, niveau) ? 0 : 1;
  bool toutesLiees = true, aucuneLiee = true;
  const std::vector<Cardinal> classes = ClassesDesElevesDuGroupe(*b, groupe);
  for (const Cardinal classe : classes) {
    if (PeriodeLieeAuNiveau(APeriode, b->XiClasse->NumeroNiveau(classe)))
      aucuneLiee = false;
    else
      toutesLiees = false;
  }
  if (classes.empty()) return PeriodeLieeEnPartie;
  if (toutesLiees) return 0;
  return aucuneLiee ? 1 : PeriodeLieeEnPartie;
}

Word PeriodeNonLiee(Cardinal APeriode, Cardinal ARangClasse, Cardinal ARangGroupe) {
  return ARangClasse != 0 ? PeriodeNonLieeALaClasseDeRang(APeriode, ARangClasse)
                          : PeriodeNonLieeAuGroupeDeRang(APeriode, ARangGroupe);
}

Word PeriodeCouranteNonLiee(Cardinal ARangClasse, Cardinal ARangGroupe) {
  return PeriodeNonLiee(VerPeriodeNotation::NumeroPeriodeNotationCourante(), ARangClasse, ARangGroupe);
}

bool ParcourirNiveauxDeLaPeriodeCourante(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* b = GetBaseCourante();
  TXiRelationNiveauPeriodeNotation* t = TableNiveauxPeriodes();
  if (!b || !t) return false;
  const Cardinal periode = Parcours::NumeroCourant(b->XiPeriodeNotation);
  return periode != 0 && Parcours::ParcourirNumeros(t->ListeParPeriodeNotation(periode), t, ARappel, AData);
}

Integer NombreNiveauxDeLaPeriodeCourante() {
  Integer n = 0;
  ParcourirNiveauxDeLaPeriodeCourante([](void* AData) {
    ++*static_cast<Integer*>(AData);
    return false;
  }, &n);
  return n;
}

}  // namespace ql::TraitementsKel_RelationNiveauPeriodeNotation
