#include "queries/data/Requetes_Ressource.h"

#include "engine/tables/XiCS.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_RelationGroupeComposante.h"
#include "tables/tables/TableKel_RelationPartiesDeClasse.h"
#include "tables/tables/TableKel_RelationSalles.h"
#include "tables/tables/TableKel_Salle.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

TRequetesRessource::TRequetesRessource(TXiProfesseur* AProfesseurs, TXiGroupe* AGroupes, TXiClasse* AClasses,
                                       TXiPartieDeClasse* APartiesDeClasse, TXiSalle* ASalles,
                                       TXiRelationGroupeComposante* ARelationsGroupeComposante,
                                       TXiRelationPartiesDeClasse* ARelationsPartiesDeClasse,
                                       TXiRelationSalles* ARelationsSalles, TAssocParGenreValeurEtTable* AAssociation,
                                       TRequetesDomaines* ARequetesDomaines)
    : FProfesseurs(AProfesseurs),
      FGroupes(AGroupes),
      FClasses(AClasses),
      FPartiesDeClasse(APartiesDeClasse),
      FSalles(ASalles),
      FRelationsGroupeComposante(ARelationsGroupeComposante),
      FRelationsPartiesDeClasse(ARelationsPartiesDeClasse),
      FRelationsSalles(ARelationsSalles),
      FRequetesDomaines(ARequetesDomaines) {
  if (AAssociation)
    for (Byte g = 0; g < 5; ++g) FTables[g] = AAssociation->TableDuGenre(TypeGenreRessource(g));
}

bool TRequetesRessource::Existe(TypeGenreRessource AGenre, Cardinal ARessource) const {
  const std::size_t g = std::size_t(AGenre);
  return g < 5 && FTables[g] && FTables[g]->ArticleExiste(ARessource);
}

Cardinal TRequetesRessource::GetCalendrierDeRessource(TypeGenreRessource AGenre, Cardinal ARessource) const {
  if (!Existe(AGenre, ARessource)) return 0;
  switch (AGenre) {
    case TypeGenreRessource::Classe: return OutilsTables::Champ(*FClasses, ARessource, &TypeClasse::NumeroCalendrier);
    case TypeGenreRessource::PartieDivision:
      return GetCalendrierDeRessource(TypeGenreRessource::Classe,
                                      OutilsTables::Champ(*FPartiesDeClasse, ARessource, &TypePartieDeClasse::NumeroClasse));
    case TypeGenreRessource::Groupe: {
      TypeListeGenreRessourceEtNumero composantes;
      FRelationsGroupeComposante->SelectionParGroupe(ARessource, composantes);
      for (const TypeGenreRessourceEtNumero& c : composantes) return GetCalendrierDeRessource(c.Genre, c.Numero);
      return 0;
    }
    default: return 0;
  }
}

void TRequetesRessource::GetRessourcesLiees(TypeGenreRessource AGenre, Cardinal ARessource,
                                            TypeListeGenreRessourceEtNumero& AListe, bool AGroupeDeSallesEntier,
                                            bool AAvecGroupesContenant, bool AAvecParents,
                                            bool AAvecSousRessources) const {
  AListe = TypeListeGenreRessourceEtNumero();
  const auto ajouter = [&](TypeGenreRessource G, Cardinal N) { AListe.Ajouter({G, N}); };
  const auto groupesContenant = [&] {
    for (Cardinal g : FRelationsGroupeComposante->ListeGroupesDeComposante(AGenre, ARessource))
      ajouter(TypeGenreRessource::Groupe, g);
  };
  switch (AGenre) {
    case TypeGenreRessource::Professeur: ajouter(AGenre, ARessource); break;
    case TypeGenreRessource::Groupe:
      ajouter(AGenre, ARessource);
      if (AAvecSousRessources) {
        TypeListeGenreRessourceEtNumero composantes;
        FRelationsGroupeComposante->SelectionParGroupe(ARessource, composantes);
        for (const TypeGenreRessourceEtNumero& c : composantes) AListe.Ajouter(c);
      }
      break;
    case TypeGenreRessource::Classe:
      if (AAvecGroupesContenant) groupesContenant();
      ajouter(AGenre, ARessource);
      if (AAvecSousRessources)
        for (Cardinal p : FPartiesDeClasse->ListeParClasse(ARessource)) ajouter(TypeGenreRessource::PartieDivision, p);
      break;
    case TypeGenreRessource::PartieDivision:
      if (AAvecGroupesContenant) groupesContenant();
      if (AAvecParents) {
        const Cardinal classe = OutilsTables::Champ(*FPartiesDeClasse, ARessource, &TypePartieDeClasse::NumeroClasse);
        if (classe != 0) ajouter(TypeGenreRessource::Classe, classe);
      }
      ajouter(AGenre, ARessource);
      if (AAvecSousRessources)
        for (Cardinal p : FRelationsPartiesDeClasse->PartiesLiees(ARessource)) ajouter(AGenre, p);
      break;
    case TypeGenreRessource::Salle: {
      const Integer situation = FRelationsSalles->SituationDeSalle(ARessource);
      const bool multiple = situation == 2 || situation == 6;
      const Cardinal groupe = FRelationsSalles->GroupeDeSalle(ARessource);
      if (situation == 1) {
        ajouter(AGenre, ARessource);
      } else if (AGroupeDeSallesEntier) {
        const Cardinal racine = FRelationsSalles->GroupeRacineOuSalle(ARessource);
        ajouter(AGenre, racine);
        for (Cardinal s : FRelationsSalles->SallesDuGroupe(racine, TXiRelationSalles::SallesSimples |
                                                                     TXiRelationSalles::GroupesDeSalles |
                                                                     TXiRelationSalles::SallesDesSousGroupes))
          ajouter(AGenre, s);
      } else {
        if (AAvecParents && groupe != 0) ajouter(AGenre, groupe);
        if (AAvecSousRessources && (AAvecParents || multiple)) {
          if (multiple) ajouter(AGenre, ARessource);
          for (Cardinal s : FRelationsSalles->SallesDuGroupe(multiple ? ARessource : groupe, TXiRelationSalles::SallesSimples))
            ajouter(AGenre, s);
        } else {
          ajouter(AGenre, ARessource);
        }
      }
      break;
    }
  }
}

bool TRequetesRessource::EstSousRessource(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AAutre) const {
  switch (AGenre) {
    case TypeGenreRessource::PartieDivision:
      return FRelationsPartiesDeClasse->ExisteParPartie1Partie2(ARessource, AAutre) ||
             FRelationsPartiesDeClasse->ExisteParPartie1Partie2(AAutre, ARessource);
    case TypeGenreRessource::Salle:
      return AAutre != 0 && (FRelationsSalles->GroupeDeSalle(AAutre) == ARessource ||
                             FRelationsSalles->GroupeRacineDeSalle(AAutre) == ARessource);
    default: return false;
  }
}

}  // namespace ql
