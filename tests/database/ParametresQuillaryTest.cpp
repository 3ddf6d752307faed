// This edition's parameter set: origin counters and deleted-article copies.
#include <gtest/gtest.h>

#include "database/ParametresKel_Quillary.h"
#include "engine/base/NetXi.h"
#include "tests/database/BaseParametresEssai.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace ParametresQuillaryTests {
using namespace ql::essai_base_parametres;

essai_jeux::Octets Serialise(TCompteurIdentBaseDOrigine& c) {
  TMemoryStream flux;
  {
    const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    c.Serialiser(f.get(), nullptr);
  }
  return essai_jeux::Octets(reinterpret_cast<const char*>(flux.Memory()), std::size_t(flux.GetSize()));
}

TEST(ParametresQuillary, OriginCountersAndTheirSerialisedForm) {
  Possede<TParametresQuillary> jeu(Construire<TParametresQuillary>());
  TCompteurIdentBaseDOrigine& c = *jeu->GetCompteurIdentBaseDOrigine();
  c.AffecterCompteur(u"TXiDevoir", 120);
  c.AffecterCompteur(u"TXiService", 7);
  EXPECT_EQ(c.GetCompteur(u"TXiDevoir"), 120u);
  EXPECT_EQ(c.GetCompteur(u"TXiEleve"), 0u);
  const essai_jeux::Octets deux = Serialise(c);
  // Read back into another object (emptied first).
  Possede<TCompteurIdentBaseDOrigine> relu(Construire<TCompteurIdentBaseDOrigine>(false));
  relu->AffecterCompteur(u"TXiAutre", 1);
  {
    TMemoryStream flux;
    flux.Write(deux.data(), Integer(deux.size()));
    flux.SetPosition(0);
    const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    relu->Deserialiser(f.get(), nullptr);
  }
  EXPECT_EQ(relu->Nombre(), 2);
  EXPECT_EQ(relu->GetCompteur(u"TXiService"), 7u);
  EXPECT_EQ(relu->GetCompteur(u"TXiAutre"), 0u);
  // A counter set to 0 leaves no entry: one pair fewer.
  c.AffecterCompteur(u"TXiService", 0);
  EXPECT_EQ(c.Nombre(), 1);
  EXPECT_EQ(Serialise(c).size(), deux.size() - (4 + 10 + 4));
  // A count beyond the bytes left is refused.
  essai_jeux::Octets abime = deux;
  const std::size_t compte = deux.size() - (4 + 9 + 4) - (4 + 10 + 4) - 4;
  abime[compte] = '\x7F';
  TMemoryStream flux;
  flux.Write(abime.data(), Integer(abime.size()));
  flux.SetPosition(0);
  const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
  EXPECT_THROW(relu->Deserialiser(f.get(), nullptr), EReadError);
}

TEST(ParametresQuillary, DeletedArticleCopiesAndReset) {
  NetBase::DefinirVersionProgramme({{2, 5, 0, 0}, u"ESSAI"});
  DossierBase d("supprimes");
  BaseParamOuverte b;
  IPtr<IErreur> erreur;
  b.Base->CreerNouvelleBase(d.Nom, {}, erreur, nullptr, 0, 0, nullptr);
  ASSERT_FALSE(erreur);
  const Cardinal n = b.Creer(5);
  const Cardinal ident = b.Table()->IdentDepuisNumero(n);
  TNetXi* netXi = b.Base->ChercherTable(u"ESSP");
  ASSERT_NE(netXi, nullptr);

  Possede<TParametresQuillary> jeu(Construire<TParametresQuillary>());
  TArticlesSupprimes& s = *jeu->GetArticlesSupprimes();
  s.AjouterArticleSupprime(netXi, 999);  // no such record: the copy table alone
  ASSERT_NE(s.GetArticles(netXi), nullptr);
  EXPECT_EQ(s.GetArticles(netXi)->NombreArticles(), 0);
  s.AjouterArticleSupprime(netXi, n);
  ASSERT_EQ(s.GetArticles(netXi)->NombreArticles(), 1);
  EXPECT_EQ(s.GetArticles(netXi)->NumeroDepuisIdent(ident) != 0, true);
  s.EnleverArticleSupprime(u"AUTRE", ident);  // no copy table of that name: nothing
  EXPECT_EQ(s.GetArticles(netXi)->NombreArticles(), 1);
  s.EnleverArticleSupprime(u"ESSP", ident);
  EXPECT_EQ(s.GetArticles(netXi)->NombreArticles(), 0);

  s.AjouterArticleSupprime(netXi, n);
  jeu->GetCompteurIdentBaseDOrigine()->AffecterCompteur(u"TXiParamEssai", 3);
  jeu->SetBaseProfModifiee(true);
  jeu->SetDateExport(TDateTime(45000));
  jeu->InitialiserParDefaut();
  EXPECT_EQ(s.Nombre(), 0);
  EXPECT_EQ(jeu->GetCompteurIdentBaseDOrigine()->Nombre(), 0);
  EXPECT_TRUE(jeu->GetBaseProfModifiee());
  EXPECT_EQ(jeu->GetDateExport(), TDateTime(45000));
  NetBase::DefinirVersionProgramme({});
}

}  // namespace ParametresQuillaryTests
