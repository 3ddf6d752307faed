// The people, courses, periods and rooms that councils, meetings, internships, families and
// web tables point to, on top of the school chain; the pupil, staff and guardian tables are
// built light (the tables their own references need are left out). Nothing declares its
// references; a test's association of kinds starts empty.
#pragma once

#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_PeriodeCalendrier.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_Responsable.h"
#include "tables/tables/TableKel_Salle.h"
#include "tests/tables/TablesEcoleEssai.h"

namespace ql::ReunionsEssai {

// A record of table X with only its name set (the table checks no reference of its own).
template <typename X>
Cardinal AjouterNomme(X& ATable, const String& ANom) {
  auto contenu = decltype(ATable.NouvelArticle()){};
  contenu.Nom = ANom;
  // Guardians without a private identifier stay out of its unique index.
  if constexpr (requires { contenu.IdPrv; }) contenu.IdPrv = TXiResponsable::IdPrvNonAttribue;
  return ATable.Creer(contenu);
}

template <typename X>
Cardinal AjouterVide(X& ATable) {
  auto contenu = decltype(ATable.NouvelArticle()){};
  return ATable.Creer(contenu);
}

struct TReunionsEssai : TablesEcoleEssai::TTablesEcoleEssai {
  Possede<TXiEleve> Eleves = CreerPossede<TXiEleve>(
      Authentifiants.get(), Civilites.get(), nullptr, Coordonnees.get(), DivisionsGEP.get(), nullptr, nullptr,
      Etablissements.get(), EtablissementsBase.get(), Examens.get(), VeraDud.get(), nullptr, nullptr, Pays.get(),
      nullptr, nullptr, nullptr, nullptr, Villes.get());
  Possede<TXiResponsable> Responsables =
      CreerPossede<TXiResponsable>(Authentifiants.get(), Civilites.get(), Coordonnees.get(), VeraDud.get(), nullptr,
                                   nullptr);
  Possede<TXiPersonnel> Personnels = CreerPossede<TXiPersonnel>(Authentifiants.get(), nullptr, Civilites.get(),
                                                                Coordonnees.get(), nullptr, nullptr, VeraDud.get());
  Possede<TXiGroupe> Groupes = CreerPossede<TXiGroupe>(Notation.get(), Contrats.get(), nullptr, Niveaux.get());
  Possede<TXiCours> Cours =
      CreerPossede<TXiCours>(nullptr, Calendriers.get(), nullptr, Matieres.get(), nullptr, nullptr, nullptr);
  Possede<TXiPeriodeNotation> PeriodesNotation = CreerPossede<TXiPeriodeNotation>(Annee.get());
  Possede<TXiPeriodeCalendrier> PeriodesCalendrier = CreerPossede<TXiPeriodeCalendrier>();
  Possede<TXiSalle> Salles = CreerPossede<TXiSalle>(nullptr, nullptr);
  Possede<TAssocParGenreValeurEtTable> Associations = CreerPossede<TAssocParGenreValeurEtTable>();
};

}  // namespace ql::ReunionsEssai
