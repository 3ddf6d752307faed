#include "business/rules/SubstitutionRessources.h"

#include "database/base/BaseXiVer.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"

namespace ql {

namespace {
TypeDomaine IntersectionSemaines(const TypeDomaine& A, const TypeDomaine& B) { return A - (A - B); }
TypeDomaine DomaineDeSemaines(const TypeDomaineHebdomadaire& ASemaines) { return TypeDomaine(ASemaines); }
}  // namespace

const TVecteurSemaineCardinal* TSubstitutionRessources::Vecteur(Cardinal ARelation) const {
  const auto it = FVecteurs.find(ARelation);
  return it == FVecteurs.end() ? nullptr : &it->second;
}

void TSubstitutionRessources::AjouterNumerosSubstituesPar(Cardinal AValeur, const TypeDomaine& ADomaine,
                                                         TypeEnsembleCardinal& ATab) const {
  for (const auto& [relation, vecteur] : FVecteurs)
    if (!IntersectionSemaines(DomaineDeSemaines(vecteur.OuEstEgal(AValeur)), ADomaine).EstVide()) ATab.Ajouter(relation);
}

TypeDomaine TSubstitutionRessources::DomainePresence(TypeGenreRessource AGenre, Cardinal ANumeroRessource,
                                                      Cardinal ANumeroCours) const {
  TypeDomaine resultat;
  if (!FBase || !FBase->XiCours || !FBase->XiRelationCoursRessource) return resultat;
  TypeCours cours;
  if (!FBase->XiCours->Lire(ANumeroCours, cours)) return resultat;
  TXiRelationCoursRessource* relations = FBase->XiRelationCoursRessource;
  TypeRelationCoursRessource r;
  for (const Cardinal n : relations->ListeParCours(ANumeroCours)) {
    if (!relations->Lire(n, r) || r.GenreRessource != AGenre) continue;
    TypeDomaine semaines = IntersectionSemaines(FDomaineFiltre, cours.DomainePotentiel);
    const TVecteurSemaineCardinal* v = Vecteur(n);
    if (!v) {
      if (r.NumeroRessource == ANumeroRessource) resultat += IntersectionSemaines(r.DomaineRelation, semaines);
      continue;
    }
    for (Integer w = 1; w <= TVecteurSemaineCardinal::NombreSemaines; ++w) {
      if (!semaines.Contient(w)) continue;
      const Cardinal valeur = v->Valeur(w);
      const TypeDomaine memes = IntersectionSemaines(semaines, DomaineDeSemaines(v->OuEstEgal(valeur)));
      semaines -= memes;  // each value once
      if (valeur == ANumeroRessource)
        resultat += memes;
      else if (valeur == 0 && r.NumeroRessource == ANumeroRessource)
        resultat += IntersectionSemaines(r.DomaineRelation, memes);
    }
  }
  return resultat;
}

}  // namespace ql
