// The contact-details and establishment tables that people and school tables point to, wired as
// the school base wires them. Nothing is initialised and nothing declares its references: a test
// does what it checks.
#pragma once

#include "tables/parameters/ParametresKel_Contact.h"
#include "tables/tables/TableKel_Contrat.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_Departement.h"
#include "tables/tables/TableKel_DisciplineGEP.h"
#include "tables/tables/TableKel_DivisionGEP.h"
#include "tables/tables/TableKel_Entete.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_GenreEtablissement.h"
#include "tables/tables/TableKel_Pays.h"
#include "tables/tables/TableKel_ProfesseurGEP.h"
#include "tables/tables/TableKel_Ville.h"
#include "tables/tables/TableKel_Zone.h"

namespace ql::EtablissementsEssai {

// Contact parameters, departments, countries, towns and the contact details built on them.
struct TCoordonneesEssai {
  Possede<TParametresContact> Contact = CreerPossede<TParametresContact>();
  Possede<TXiDepartement> Departements = CreerPossede<TXiDepartement>();
  Possede<TXiPays> Pays = CreerPossede<TXiPays>();
  Possede<TXiVille> Villes = CreerPossede<TXiVille>(Departements.get());
  Possede<TXiCoordonnees> Coordonnees =
      CreerPossede<TXiCoordonnees>(Contact.get(), Departements.get(), Pays.get(), Villes.get());
};

// Letterheads, establishments and base establishments, contracts and the national-import
// disciplines, teachers and divisions.
struct TEtablissementsEssai : TCoordonneesEssai {
  Possede<TXiEntete> Entetes = CreerPossede<TXiEntete>();
  Possede<TXiGenreEtablissement> Genres = CreerPossede<TXiGenreEtablissement>();
  Possede<TXiZone> Zones = CreerPossede<TXiZone>();
  Possede<TXiEtablissement> Etablissements =
      CreerPossede<TXiEtablissement>(Coordonnees.get(), Genres.get(), Zones.get());
  Possede<TXiEtablissementBase> EtablissementsBase =
      CreerPossede<TXiEtablissementBase>(Entetes.get(), Etablissements.get());
  Possede<TXiContrat> Contrats = CreerPossede<TXiContrat>();
  Possede<TXiDisciplineGEP> DisciplinesGEP = CreerPossede<TXiDisciplineGEP>();
  Possede<TXiProfesseurGEP> ProfesseursGEP =
      CreerPossede<TXiProfesseurGEP>(DisciplinesGEP.get(), EtablissementsBase.get());
  Possede<TXiDivisionGEP> DivisionsGEP =
      CreerPossede<TXiDivisionGEP>(Contrats.get(), EtablissementsBase.get(), ProfesseursGEP.get());
};

}  // namespace ql::EtablissementsEssai
