#include "queries/texts/RequetesVisuVer_Classe.h"

#include "tables/tables/TableKel_Classe.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

void TRequetesVisuClasse::StrNomDeClasse(Cardinal AClasse, String& ATexte) const {
  ATexte = OutilsTables::Champ(*FClasses, AClasse, &TypeClasse::Nom);
}

void TRequetesVisuClasse::StrNomDeClasseDeLArticle(const TypeClasse& AClasse, String& ATexte) { ATexte = AClasse.Nom; }

void TRequetesVisuClasse::StrNomsDeClasses(const std::vector<Cardinal>& AClasses, StringView ASeparateur,
                                           String& ATexte) const {
  ATexte.clear();
  for (Cardinal classe : AClasses) {
    String nom;
    StrNomDeClasse(classe, nom);
    if (ATexte.empty())
      ATexte = nom;
    else
      ATexte += String(ASeparateur) + nom;
  }
}

}  // namespace ql
