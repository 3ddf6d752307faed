#include "queries/data/Requetes_Domaines.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/tables/TableKel_JourFerie.h"
#include "tables/tables/TableKel_PeriodeCalendrier.h"
#include "tables/tables/TableKel_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace ql {

TRequetesDomaines::TRequetesDomaines(TXiCalendrier* ACalendriers, TXiPeriodeCalendrier* APeriodes,
                                     TXiRelationAlternancePeriodeCalendrierCalendrier* ARelations,
                                     TXiJourFerie* AJoursFeries, TParametresAnnee* AParametresAnnee,
                                     TParametresGrille* AParametresGrille,
                                     TParametresConfiguration* AParametresConfiguration)
    : FCalendriers(ACalendriers),
      FPeriodes(APeriodes),
      FRelations(ARelations),
      FJoursFeries(AJoursFeries),
      FParametresAnnee(AParametresAnnee),
      FParametresGrille(AParametresGrille),
      FParametresConfiguration(AParametresConfiguration) {}

bool TRequetesDomaines::InvaliderCache() {
  const bool valide = FCacheValide;
  FCacheValide = false;
  return valide;
}

void TRequetesDomaines::CalculerSemainesFermees() {
  constexpr Integer Semaines = 52;
  std::array<Byte, Semaines> masques{};
  const double d0 = std::trunc(FParametresAnnee->PremiereDateGrille().Valeur);
  const double fin = std::trunc(FParametresAnnee->DerniereDateGrille().Valeur);
  Byte ouvres = 0;
  for (Integer j = 0; j < 7; ++j)
    if (FParametresGrille->JoursOuvres()[std::size_t(j)]) ouvres |= Byte(1u << j);
  const Integer derniereSemaine = std::clamp(Integer((fin - d0) / 7) + 1, 0, Semaines);
  for (Integer s = 0; s < derniereSemaine; ++s) masques[std::size_t(s)] = ouvres;
  // Day d counted from the first day of week 1 is bit d mod 7 of week d div 7; days outside the
  // weeks are left alone, which also bounds every loop below.
  const Integer jours = derniereSemaine * 7;
  const auto effacer = [&](double ADebut, double AFin) {
    const Integer de = Integer(std::max<double>(0, std::trunc(ADebut) - d0));
    const Integer a = Integer(std::min<double>(jours - 1, std::trunc(AFin) - d0));
    for (Integer d = de; d <= a; ++d) masques[std::size_t(d / 7)] &= Byte(~(1u << (d % 7)));
  };
  effacer(d0, std::trunc(FParametresAnnee->PremiereDate().Valeur) - 1);
  effacer(std::trunc(FParametresAnnee->DerniereDate().Valeur) + 1, fin);
  if (FJoursFeries) {
    TypeParcoursIndexT<TypeJourFerie> parcours;
    FJoursFeries->DebuterParcours(parcours);
    while (FJoursFeries->ParcoursSuivant(parcours))
      effacer(parcours.FArticle->Contenu.DateDebut.Valeur, parcours.FArticle->Contenu.DateFin.Valeur);
  }
  FSemainesFermees = TypeDomaine();
  for (Integer s = 0; s < Semaines; ++s)
    if (masques[std::size_t(s)] == 0) FSemainesFermees.Inclure(s + 1);
  FCacheValide = true;
}

void TRequetesDomaines::GetSemainesFermees(TypeDomaine& AResultat) {
  if (!FCacheValide) CalculerSemainesFermees();
  AResultat = FSemainesFermees;
}

Integer TRequetesDomaines::NombreSemainesOuvertes(const TypeDomaine& ADomaine) {
  TypeDomaine fermees;
  GetSemainesFermees(fermees);
  return (ADomaine - fermees).NombreSemaines();
}

void TRequetesDomaines::GetDomaineDesPeriodes(const TypeDomaine& ADomaine, Cardinal ACalendrier,
                                              TypeDomaine& AResultat) {
  AResultat = TypeDomaine();
  if (ADomaine.EstVide()) return;
  const Cardinal parDefaut = FPeriodes->NumeroArticleParDefaut();
  const auto ajouter = [&](Cardinal APeriode) {
    if (APeriode == parDefaut) return;
    TypePeriodeCalendrier p;
    if (!FPeriodes->Lire(APeriode, p)) return;
    if (!(p.DomainePeriode - (p.DomainePeriode - ADomaine)).EstVide()) AResultat += p.DomainePeriode;
  };
  if (ACalendrier != 0) {
    const TypeEnsembleCardinal periodes = FRelations->PeriodesDuCalendrier(ACalendrier, 2);
    if (periodes.Count() == 1) {
      if (parDefaut != 0 && FPeriodes->ArticleExiste(parDefaut)) AResultat = TypeDomaine::Plein();
      return;
    }
    for (Cardinal periode : periodes) ajouter(periode);
  } else {
    if (FPeriodes->NombreArticles() == 1) {
      AResultat = TypeDomaine::Plein();
      return;
    }
    TypeParcoursIndexT<TypePeriodeCalendrier> parcours;
    FPeriodes->DebuterParcours(parcours);
    while (FPeriodes->ParcoursSuivant(parcours)) ajouter(parcours.FNumero);
  }
  const TypeDomaine annee = FParametresAnnee->DomaineAnnee();
  if ((annee - AResultat).EstVide() && !annee.EstVide()) AResultat = TypeDomaine::Plein();
}

void TRequetesDomaines::RepartirSemainesAB(Integer ADecalage, Integer ALongueurCible, TypeDomaine& AResultatB,
                                           TypeDomaine& AResultatA, const TypeDomaine& ASourceB,
                                           const TypeDomaine& ASourceA, Integer ALongueurSource) const {
  AResultatA = TypeDomaine();
  AResultatB = TypeDomaine();
  const Int64 decalage = Int64(ADecalage) - 1;
  const Int64 cible = std::clamp<Int64>(ALongueurCible, 0, 52);
  const Int64 source = std::clamp<Int64>(ALongueurSource, 0, 52);
  const Int64 borne = std::min<Int64>(52, cible - decalage);
  for (Int64 i = 1; i <= source; ++i) {
    const Int64 t = i - decalage;
    if (t < 1 || t > borne) continue;
    if (ASourceA.Contient(Integer(i))) AResultatA.Inclure(Integer(t));
    if (ASourceB.Contient(Integer(i))) AResultatB.Inclure(Integer(t));
  }
  const TypeDomaine anneeA = FParametresAnnee->DomainesFrequences(TypeFrequencePlace::QZ1);
  const TypeDomaine anneeB = FParametresAnnee->DomainesFrequences(TypeFrequencePlace::QZ2);
  // Fills target weeks [ADe, AA] alternately, each kind copying the source's week of that kind.
  const auto remplir = [&](Int64 ADe, Int64 AA, Integer ASemaineA, Integer ASemaineB) {
    const bool avecA = ASemaineA != 0 && ASourceA.Contient(ASemaineA);
    const bool avecB = ASemaineB != 0 && ASourceB.Contient(ASemaineB);
    bool a;
    if (ASemaineA != 0 && ASemaineB != 0)
      a = ASemaineA < ASemaineB;
    else if (ASemaineA != 0 || ASemaineB != 0)
      a = ASemaineA != 0;
    else
      a = (decalage + 1) % 2 == 0;  // no A and no B week: by the shift's parity
    for (Int64 t = std::max<Int64>(ADe, 1); t <= std::min<Int64>(AA, 52); ++t, a = !a)
      if (a ? avecA : avecB) (a ? AResultatA : AResultatB).Inclure(Integer(t));
  };
  if (decalage + 1 <= 0) remplir(1, std::min<Int64>(52, -decalage), anneeA.PremiereSemaine(), anneeB.PremiereSemaine());
  if (source < cible) remplir(source - decalage + 1, cible, anneeA.DerniereSemaine(), anneeB.DerniereSemaine());
}

}  // namespace ql
