// Violation identities and their comparer, violations and the courses involved in them.
#include <gtest/gtest.h>

#include <cstring>

#include "tables/tables/TableKel_ContrainteMatiereClasse.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_RelationViolationCours.h"
#include "tables/tables/TableKel_Salle.h"
#include "tables/tables/TableKel_SalleGEP.h"
#include "tables/tables/TableKel_Site.h"
#include "tables/tables/TableKel_Violation.h"
#include "tests/tables/TablesEcoleEssai.h"

namespace ql {
namespace ViolationsTest {

using GR = TypeGenreRessource;
using PV = TypePlageViolation;
using TD = TypeDiagnostic;

TypeIdentiteViolation Identite(GR AGenre, Cardinal ANumero, PV APlage, TD ADiagnostic, Cardinal AContrainte = 0) {
  TypeIdentiteViolation i;
  i.FGenreRessource = AGenre;
  i.FNumeroRessource = ANumero;
  i.FPremierJour = 1;
  i.FDernierJour = 3;
  i.FPlage = APlage;
  i.FDiagnostic = ADiagnostic;
  i.FNumeroContrainteMatiere = AContrainte;
  return i;
}

TEST(IdentiteViolation, ImageDeVingtOctetsChampParChamp) {
  const TypeIdentiteViolation i =
      Identite(GR::Salle, 0x01020304, PV::pvJournee, TD::DiagChangementSemaineGAEV, 0xA0B0C0D0);
  const TComparerIdentiteViolation::TypeImage attendu = {4, 0, 0, 0, 0x04, 0x03, 0x02, 0x01, 1, 3,
                                                         4, 0, 65, 0, 0, 0, 0xD0, 0xC0, 0xB0, 0xA0};
  EXPECT_EQ(TComparerIdentiteViolation::ImageIdentite(i), attendu);
}

TEST(IdentiteViolation, EgalesQuelQueSoitLeRemplissage) {
  // One record built field by field over storage full of junk, one from zeroes: padding differs.
  alignas(TypeIdentiteViolation) unsigned char sale[sizeof(TypeIdentiteViolation)];
  std::memset(sale, 0xEE, sizeof sale);
  auto* a = new (sale) TypeIdentiteViolation;
  a->FGenreRessource = GR::Classe;
  a->FNumeroRessource = 12;
  a->FPremierJour = 1;
  a->FDernierJour = 3;
  a->FPlage = PV::pvMatin;
  a->FDiagnostic = TD::DiagOccupe;
  a->FNumeroContrainteMatiere = 0;
  const TypeIdentiteViolation b = Identite(GR::Classe, 12, PV::pvMatin, TD::DiagOccupe);
  EXPECT_EQ(TComparerIdentiteViolation::ComparerIdentitesViolations(a, &b), 0);
  EXPECT_EQ(TComparerIdentiteViolation::GetComparateur()(&b, a), 0);
}

TEST(IdentiteViolation, OrdreOctetParOctetNonSigne) {
  const TypeIdentiteViolation base = Identite(GR::Professeur, 0x0100, PV::pvMatin, TD::DiagOccupe);
  struct Cas {
    const char* Nom;
    TypeIdentiteViolation Autre;
    Integer Attendu;  // base compared with Autre
  } cas[] = {
      // The kind comes first, whatever the number.
      {"genre", Identite(GR::Groupe, 0, PV::pvMatin, TD::DiagOccupe), -1},
      // Least significant byte first: 0x0100 is below 0x00FF.
      {"numero", Identite(GR::Professeur, 0x00FF, PV::pvMatin, TD::DiagOccupe), -1},
      {"plage", Identite(GR::Professeur, 0x0100, PV::pvSoir, TD::DiagOccupe), -1},
      {"diagnostic", Identite(GR::Professeur, 0x0100, PV::pvMatin, TD::DiagAucun), 1},
      {"contrainte", Identite(GR::Professeur, 0x0100, PV::pvMatin, TD::DiagOccupe, 0x80000000u), -1},
      {"egales", base, 0},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(TComparerIdentiteViolation::ComparerIdentitesViolations(&base, &c.Autre), c.Attendu) << c.Nom;
    EXPECT_EQ(TComparerIdentiteViolation::ComparerIdentitesViolations(&c.Autre, &base), -c.Attendu) << c.Nom;
  }
}

TEST(QuantiteViolation, LesAlternativesPartagentUnStockage) {
  TypeQuantiteViolation q;
  EXPECT_EQ(q.DemiJours[6].TotalSoir, 0);
  q.Places = 5;
  EXPECT_EQ(q.Couples, 5);
  EXPECT_EQ(q.DemiJours[0].TotalMatin, 5);
  q.LimitesAuPlus[0].TotalAuPlusTard = -2;
  EXPECT_EQ(q.DemiJours[0].TotalMidi, -2);
}

class ViolationsTablesTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  ViolationsTablesTest() {
    Associations->Declarer(GR::Professeur, Professeurs.get());
    Associations->Declarer(GR::Classe, Classes.get());
    Associations->Declarer(GR::PartieDivision, Parties.get());
    Associations->Declarer(GR::Salle, Salles.get());
    Associations->Declarer(GR::Groupe, Professeurs.get());  // any table: kind Groupe forbids nothing
    Violations->SetAssocGenres(Associations.get());
    Violations->DeclarerReferences();
    Relations->DeclarerReferences();
    TypeProfesseur p{};
    p.Nom = u"Vide";
    Professeurs->SetNumeroProfesseurVide(Professeurs->AjouterArticle(p));
    p.Nom = u"Durand";
    p.Ident = 2;  // records added without the checks carry their own identifiers
    Prof = Professeurs->AjouterArticle(p);
    TypeClasse c{};
    c.Nom = u"Vide";
    Classes->SetNumeroClasseVide(Classes->AjouterArticle(c));
    TypePartieDeClasse pc{};
    Parties->SetNumeroPartieVide(Parties->AjouterArticle(pc));
    TypeSalle s{};
    Salles->SetNumeroArticleParDefaut(Salles->AjouterArticle(s));
    TypeContrainteMatiereClasse cmc{};
    Contrainte = Contraintes->AjouterArticle(cmc);
    for (auto& numero : CoursCrees) {
      TypeCours co{};
      co.Ident = Cardinal(&numero - CoursCrees.data() + 1);
      numero = Cours->AjouterArticle(co);
    }
  }
  Cardinal Violation(const TypeIdentiteViolation& AIdentite) {
    TypeViolation v = Violations->NouvelArticle();
    v.FIdentite = AIdentite;
    return Violations->Creer(v);
  }
  Cardinal Relation(Cardinal AViolation, Cardinal ACours, Cardinal APere, Cardinal AComplice) {
    TypeRelationViolationCours r = Relations->NouvelArticle();
    r.FNumeroViolation = AViolation;
    r.FNumeroCours = ACours;
    r.FNumeroCoursPere = APere;
    r.FContribution.FNumeroCompliceEsclave = AComplice;
    return Relations->Creer(r);
  }
  Possede<TAssocParGenreValeurEtTable> Associations = CreerPossede<TAssocParGenreValeurEtTable>();
  Possede<TXiPartieDeClasse> Parties = CreerPossede<TXiPartieDeClasse>(Classes.get(), nullptr, Matieres.get(), nullptr);
  Possede<TXiSalleGEP> SallesGEP = CreerPossede<TXiSalleGEP>();
  Possede<TXiSite> Sites = CreerPossede<TXiSite>();
  Possede<TXiSalle> Salles = CreerPossede<TXiSalle>(SallesGEP.get(), Sites.get());
  Possede<TXiContrainteMatiereClasse> Contraintes = CreerPossede<TXiContrainteMatiereClasse>(Classes.get(), Matieres.get());
  Possede<TXiCours> Cours =
      CreerPossede<TXiCours>(nullptr, Calendriers.get(), nullptr, Matieres.get(), nullptr, nullptr, nullptr);
  Possede<TXiViolation> Violations = CreerPossede<TXiViolation>(Classes.get(), Contraintes.get(), Parties.get(),
                                                                Professeurs.get(), Salles.get());
  Possede<TXiRelationViolationCours> Relations = CreerPossede<TXiRelationViolationCours>(Cours.get(), Violations.get());
  Cardinal Prof = 0, Contrainte = 0;
  std::array<Cardinal, 3> CoursCrees{};
};

TEST_F(ViolationsTablesTest, IdentitesUniquesEtRecherches) {
  const Cardinal a = Violation(Identite(GR::Professeur, Prof, PV::pvMatin, TD::DiagOccupe, Contrainte));
  EXPECT_THROW(Violation(Identite(GR::Professeur, Prof, PV::pvMatin, TD::DiagOccupe, Contrainte)),
               EExceptionCreationImpossible);
  const Cardinal b = Violation(Identite(GR::Professeur, Prof, PV::pvSoir, TD::DiagOccupe, Contrainte));  // FPlage only
  const Cardinal c = Violation(Identite(GR::Professeur, Prof, PV::pvSoir, TD::DiagVoeuRessource));
  EXPECT_EQ(Violations->ChercherParIdentite(Identite(GR::Professeur, Prof, PV::pvSoir, TD::DiagOccupe, Contrainte)), b);
  // Number first, kind second; by diagnostic.
  EXPECT_EQ(Violations->ListeParFIdentiteFGenreRessourceFIdentiteFNumeroRessource(Prof, GR::Professeur),
            (std::vector<Cardinal>{c, a, b}));
  EXPECT_TRUE(Violations->ListeParFIdentiteFGenreRessourceFIdentiteFNumeroRessource(Prof, GR::Salle).empty());
  EXPECT_EQ(Violations->ListeParFIdentiteFNumeroContrainteMatiere(Contrainte), (std::vector<Cardinal>{a, b}));
  // References: the resource by kind, the constraint (0 allowed).
  EXPECT_THROW(Violation(Identite(GR::Professeur, Prof + 40, PV::pvMatin, TD::DiagOccupe)),
               EExceptionReferencementInvalide);
  EXPECT_THROW(Violation(Identite(GR::Professeur, Prof, PV::pvJournee, TD::DiagOccupe, Contrainte + 40)),
               EExceptionReferencementInvalide);
  EXPECT_THROW(Contraintes->Supprimer(Contrainte), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ViolationsTablesTest, RessourcesReserveesRefuseesApresChargement) {
  const Cardinal avant = Violation(Identite(GR::Professeur, Professeurs->NumeroProfesseurVide(), PV::pvMatin,
                                            TD::DiagOccupe));
  EXPECT_NE(avant, 0u);
  Violations->ApresChargement();
  const std::pair<GR, Cardinal> reserves[] = {{GR::Professeur, Professeurs->NumeroProfesseurVide()},
                                              {GR::Classe, Classes->NumeroClasseVide()},
                                              {GR::PartieDivision, Parties->NumeroPartieVide()},
                                              {GR::Salle, Salles->NumeroArticleParDefaut()}};
  for (const auto& [genre, vide] : reserves)
    EXPECT_THROW(Violation(Identite(genre, vide, PV::pvSoir, TD::DiagOccupe)), EExceptionReferencementInvalide)
        << int(genre);
  // Kind Groupe forbids nothing; a teacher who is not the reserved one is accepted.
  EXPECT_NE(Violation(Identite(GR::Groupe, Professeurs->NumeroProfesseurVide(), PV::pvSoir, TD::DiagOccupe)), 0u);
  EXPECT_NE(Violation(Identite(GR::Professeur, Prof, PV::pvSoir, TD::DiagOccupe)), 0u);
}

TEST_F(ViolationsTablesTest, CoursDUneViolation) {
  const Cardinal v = Violation(Identite(GR::Professeur, Prof, PV::pvMatin, TD::DiagOccupe));
  const Cardinal w = Violation(Identite(GR::Professeur, Prof, PV::pvSoir, TD::DiagOccupe));
  const auto [c1, c2, c3] = CoursCrees;
  const Cardinal r1 = Relation(v, c2, c2, 0);  // no accomplice
  const Cardinal r2 = Relation(v, c1, c1, c3);
  const Cardinal r3 = Relation(w, c1, c1, c3);
  EXPECT_THROW(Relation(v, c1, c1, c3), EExceptionCreationImpossible);
  const Cardinal r4 = Relation(v, c1, c1, c2);
  EXPECT_THROW(Relation(v, 0, c1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(v, c3, 0, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(0, c3, c3, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(Relations->ListeParFNumeroViolation(v), (std::vector<Cardinal>{r4, r2, r1}));
  EXPECT_EQ(Relations->ListeParFNumeroCours(c1), (std::vector<Cardinal>{r2, r4, r3}));
  EXPECT_EQ(Relations->ListeParFContributionFNumeroCompliceEsclave(c3), (std::vector<Cardinal>{r2, r3}));
  EXPECT_TRUE(Relations->ListeParFNumeroCours(c3).empty());
  EXPECT_THROW(Violations->Supprimer(v), EExceptionReferencementArticleSurSuppression);
  // A contribution keeps its variant amount through a write.
  TypeRelationViolationCours r;
  ASSERT_TRUE(Relations->Lire(r1, r));
  r.FContribution.FQuantiteContribuee.DemiJours[6].TotalSoir = 3;
  ASSERT_TRUE(Relations->Modifier(r1, r));
  TypeRelationViolationCours relue;
  ASSERT_TRUE(Relations->Lire(r1, relue));
  EXPECT_EQ(relue.FContribution.FQuantiteContribuee.DemiJours[6].TotalSoir, 3);
}

}  // namespace ViolationsTest
}  // namespace ql
