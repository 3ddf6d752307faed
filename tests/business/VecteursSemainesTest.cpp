// Week vectors, the refusal lists of the course services and the substitution of resources.
#include <gtest/gtest.h>

#include "business/rules/SubstitutionRessources.h"
#include "business/rules/VecteurSemaineCardinal.h"
#include "database/services/Types_TraitementEmploiDuTemps.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"
#include "tests/business/BaseCouranteEssai.h"

namespace VecteursSemainesTest {
using namespace ql;
using namespace ql::Types_TraitementEmploiDuTemps;
using C = TypeCodeRefus;
using V = TVecteurSemaineCardinal;

TypeDomaineHebdomadaire Semaines(std::initializer_list<Byte> s) {
  TypeDomaineHebdomadaire d;
  for (Byte w : s) d.Include(w);
  return d;
}

TEST(Refus, ListesDeRefus) {
  TypeRefusMultiple r;
  EXPECT_FALSE(AjouterRefus(r, TypeRefus()));
  EXPECT_TRUE(r.empty());
  EXPECT_TRUE(AjouterRefus(r, TypeRefus{C::CODE_REFUS_OK}));
  EXPECT_EQ(r, (TypeRefusMultiple{{C::CODE_REFUS_OK, 1}}));
  TypeRefusMultiple trois;
  for (int i = 0; i < 3; ++i) AjouterCodeRefus(trois, C::CODE_REFUS_SUPERPOSITION);
  EXPECT_EQ(trois, (TypeRefusMultiple{{C::CODE_REFUS_SUPERPOSITION, 3}}));
  TypeRefusMultiple dest{{C::CODE_REFUS_DOMAINE_INVALIDE, 4}};
  CumulerRefusMultiple(dest, {{C::CODE_REFUS_SUPERPOSITION, 2}, {C::CODE_REFUS_DOMAINE_INVALIDE, 1}});
  EXPECT_EQ(dest, (TypeRefusMultiple{{C::CODE_REFUS_DOMAINE_INVALIDE, 5}, {C::CODE_REFUS_SUPERPOSITION, 2}}));
  EXPECT_EQ(RefusMultipleEnRefus({{C::CODE_REFUS_COURS_VERROUILLE, 0}}), (TypeRefus{C::CODE_REFUS_COURS_VERROUILLE}));
}

TEST(VecteursSemaines, OperationsEtRecherches) {
  V v;
  v.Incrementer(1, 1);
  v.Decrementer(1, 2);
  EXPECT_EQ(v.Valeur(1), 4294967295u);  // wraps
  V s;
  s.Incrementer(2, 2);
  v.Soustraire(s, Semaines({2}));
  EXPECT_EQ(v.Valeur(2), 4294967294u);

  V m;
  m.Incrementer(1, 3);
  m.Incrementer(2, 7);
  V n = m;
  m.GarderMin(5, Semaines({1, 2}));
  n.GarderMax(5, Semaines({1, 2}));
  EXPECT_EQ(m.Valeur(1), 3u);
  EXPECT_EQ(m.Valeur(2), 5u);
  EXPECT_EQ(n.Valeur(1), 5u);
  EXPECT_EQ(n.Valeur(2), 7u);

  V h;
  Cardinal val = 99;
  EXPECT_TRUE(h.ValeurHomogene(TypeDomaineHebdomadaire(), val));
  EXPECT_EQ(val, 0u);
  h.Incrementer(2, 4);
  h.Incrementer(9, 4);
  EXPECT_TRUE(h.ValeurHomogene(Semaines({2, 9}), val));
  EXPECT_EQ(val, 4u);
  h.Incrementer(9, 2);
  EXPECT_FALSE(h.ValeurHomogene(Semaines({2, 9}), val));
  EXPECT_EQ(val, 4u);

  const V neuf;
  EXPECT_TRUE(neuf.OuEstPlusGrand(0).Empty());
  EXPECT_EQ(neuf.OuEstEgal(0), V::Toutes());

  V d;
  d.OpererScalaire(V::TypeOperation::opAjouter, 1, Semaines({5, 12}), 10);
  EXPECT_EQ(d.Valeur(5), 0u);  // before the first week given
  EXPECT_EQ(d.Valeur(12), 1u);
  EXPECT_EQ(d.OuEstPlusGrand(d), TypeDomaineHebdomadaire());
  EXPECT_EQ(neuf.OuEstPlusPetit(d), Semaines({12}));
  const Cardinal source[] = {10, 20, 30};
  d.OpererVecteur(V::TypeOperation::opAjouter, source, 3, V::Toutes(), 51);  // weeks 51 and 52 only
  EXPECT_EQ(d.Valeur(51), 10u);
  EXPECT_EQ(d.Valeur(52), 20u);
}


TEST(SubstitutionRessources, PresenceDUneRessourceDansUnCours) {
  essai_metier::BaseCouranteEssai b;
  TypeDomaine potentiel;
  potentiel.InclureIntervalle(1, 20);
  const Cardinal cours = essai_metier::BaseCouranteEssai::Creer<TypeCours>(b.Base->XiCours, [&](TypeCours& c) {
    c.DomainePotentiel = potentiel;
  });
  const Cardinal Prof = essai_metier::BaseCouranteEssai::Creer<TypeProfesseur>(b.Base->XiProfesseur);
  const Cardinal Remplacant = essai_metier::BaseCouranteEssai::Creer<TypeProfesseur>(b.Base->XiProfesseur);
  TypeDomaine domaine;
  domaine.InclureIntervalle(1, 10);
  const Cardinal relation = essai_metier::BaseCouranteEssai::Creer<TypeRelationCoursRessource>(
      b.Base->XiRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
        r.NumeroCours = cours;
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource = Prof;
        r.DomaineRelation = domaine;
      });
  TypeDomaine filtre;
  filtre.InclureIntervalle(2, 52);
  TSubstitutionRessources s(b.Base.get(), filtre);
  TypeDomaine attendu;
  attendu.InclureIntervalle(2, 10);
  EXPECT_EQ(s.DomainePresence(TypeGenreRessource::Professeur, Prof, cours), attendu);  // no vector
  EXPECT_TRUE(s.DomainePresence(TypeGenreRessource::Groupe, Prof, cours).EstVide());

  V v;
  v.Incrementer(3, Remplacant);
  v.Incrementer(4, Remplacant);
  v.Incrementer(15, Remplacant);  // beyond the relation's weeks, within the potential ones
  s.Definir(relation, v);
  TypeDomaine remplace;
  remplace.Inclure(3);
  remplace.Inclure(4);
  remplace.Inclure(15);
  EXPECT_EQ(s.DomainePresence(TypeGenreRessource::Professeur, Remplacant, cours), remplace);
  TypeDomaine propre = attendu;
  propre -= remplace;
  EXPECT_EQ(s.DomainePresence(TypeGenreRessource::Professeur, Prof, cours), propre);

  TypeEnsembleCardinal relations;
  s.AjouterNumerosSubstituesPar(Remplacant, TypeDomaine(), relations);
  EXPECT_EQ(relations.Count(), 0);
  TypeDomaine trois;
  trois.Inclure(3);
  s.AjouterNumerosSubstituesPar(Remplacant, trois, relations);
  EXPECT_TRUE(relations.Contient(relation));
}

}  // namespace VecteursSemainesTest
