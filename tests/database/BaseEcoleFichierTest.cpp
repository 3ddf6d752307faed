// A school base made empty, filled in several tables and parameter sets, written to one base
// file through the engine's base objects, read back into a new tables object and found equal:
// every table's records field by field, every parameter set's block byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "database/parameters/ParametresKel_Libelle.h"
#include "database/parameters/ParametresKel_Site.h"
#include "engine/base/NetParametresBase.h"
#include "foundation/serialization/AttributsRTTI.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_Departement.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Pays.h"
#include "tables/tables/TableKel_RegimeSortie.h"
#include "tables/tables/TableKel_Ville.h"
#include "tests/database/BaseEcoleEssai.h"
#include "tests/database/BaseParametresEssai.h"
#include "tests/database/JeuParametresEssai.h"

namespace ql {
namespace BaseEcoleFichierTest {

using essai_base_ecole::BaseEcole;
using essai_base_ecole::Messages;

template <typename T, typename X>
Cardinal Creer(X* table, const std::function<void(T&)>& remplir) {
  T contenu = table->NouvelArticle();
  remplir(contenu);
  const Cardinal numero = table->Creer(&contenu);
  EXPECT_NE(numero, 0u) << StringToUtf8(table->ClassName());
  return numero;
}

class BaseEcoleFichier : public ::testing::Test {
 protected:
  essai_base_ecole::TablesStockees Stockees;
  essai_base_parametres::DossierBase D{"base-ecole"};
};

// What a base holds: every table's records (number and every field as text) in table order, and
// every block of its parameter file in the file's order.
struct Image {
  std::vector<std::pair<String, std::vector<String>>> Tables;
  std::vector<std::pair<String, essai_jeux::Octets>> Blocs;
};

// Where two blocks first differ (npos when equal): a whole block is too long to print.
std::size_t PremiereDifference(const std::string& a, const std::string& b) {
  const auto [pa, pb] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (pa == a.end() && pb == b.end()) return std::string::npos;
  return std::size_t(pa - a.begin());
}

Image ImageDe(BaseEcole& b) {
  Image image;
  for (Integer i = 0; i < b.Tables->NombreTables(); ++i) {
    TXiClientServeur_* table = b.Tables->GetTableParIndice(i);
    std::vector<String> articles;
    for (Cardinal n : table->ListeNumerosArticles()) {
      String texte = IntToStr(Integer(n));
      for (const String& champ : table->GetInfosChamps()->StrContenu(table->ContenuDe(n), true)) texte += u"; " + champ;
      articles.push_back(texte);
    }
    image.Tables.emplace_back(table->ClassName(), std::move(articles));
  }
  for (const String& tag : TNetFichierParametresKelvra::OrdreCourant()) {
    TNetParametresBase* bloc = b.Base->GetNetParametres(tag);
    EXPECT_NE(bloc, nullptr) << StringToUtf8(tag);
    if (bloc) image.Blocs.emplace_back(tag, essai_jeux::BlocDe(*bloc));
  }
  return image;
}

// A few records in several tables, linked as a school's are, and settings of several sets.
void Remplir(TBaseXiVer& t) {
  const Cardinal madame = Creer<TypeCivilite>(t.XiCivilite, [](TypeCivilite& c) { c.Nom = u"Madame"; });
  const Cardinal france = Creer<TypePays>(t.XiPays, [](TypePays& p) {
    p.Code = u"100";
    p.Nom = u"France";
    p.Nationalite = u"Française";
  });
  const Cardinal rhone = Creer<TypeDepartement>(t.XiDepartement, [](TypeDepartement& d) {
    d.Code = u"69";
    d.Libelle = u"Rhône";
  });
  const Cardinal lyon = Creer<TypeVille>(t.XiVille, [&](TypeVille& v) {
    v.Libelle = u"Lyon";
    v.NumeroDepartement = rhone;
  });
  const Cardinal adresse = Creer<TypeCoordonnees>(t.XiCoordonnees, [&](TypeCoordonnees& c) {
    c.Adresse1 = u"3 rue des Écoles";
    c.NumeroPays = france;
    c.NumeroVille = lyon;
    c.NumeroDepartement = rhone;
  });
  Creer<TypeNiveau>(t.XiNiveau, [](TypeNiveau& n) { n.Libelle = u"6EME"; });
  Creer<TypeNiveau>(t.XiNiveau, [](TypeNiveau& n) { n.Libelle = u"5EME"; });
  const Cardinal eleve = Creer<TypeAuthentifiant>(t.XiAuthentifiant, [](TypeAuthentifiant&) {});
  const Cardinal ent = Creer<TypeAuthentifiant>(t.XiAuthentifiant, [](TypeAuthentifiant& a) {
    a.GenreConnexion = TypeGenreConnexion(1);
  });
  const Cardinal externe = Creer<TypeRegimeSortie>(t.XiRegimeSortie, [](TypeRegimeSortie& r) {
    r.Code = u"EXT";
    r.Description = u"Externe libre";
  });
  Creer<TypeEleve>(t.XiEleve, [&](TypeEleve& e) {
    e.ScolariteActive.NumeroRegimeSortie = externe;
    e.Nom = u"DURAND";
    e.Prenom = u"Léa";
    e.NumeroCivilite = madame;
    e.NumeroCoordonnees = adresse;
    e.NumeroAuthentifiant = eleve;
    e.NumeroAuthentifiantENT = ent;
  });
  t.ParametresAnnee->SetNombreSemaines(40);
  t.ParametresGrille->SetJourneeContinue(true);
  t.ParametresGrille->SetSequencesParJour(8);
  t.ParametresLibelle->InitialiserParDefaut();  // the labels follow the grid
  t.ParametresSite->SetPositionPause(2, 3);
}

TEST_F(BaseEcoleFichier, UneBaseRemplieEnregistreeEtReluEstLaMeme) {
  ASSERT_GT(essai_base_ecole::TablesStockees::Nombre(), 200u);
  Image avant;
  {
    BaseEcole ecrite;
    {
      IPtr<IErreur> erreur;
      ecrite.Base->CreerNouvelleBase(D.Nom, {}, erreur, nullptr, 0, 0, nullptr);
      ASSERT_FALSE(erreur) << StringToUtf8(erreur->GetMessage());
    }
    Remplir(*ecrite.Tables);
    {
      IPtr<IResultat> resultat;
      ecrite.Base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
      ASSERT_FALSE(resultat) << Messages(resultat.get());
    }

    avant = ImageDe(ecrite);
  }  // the base file is closed

  BaseEcole relue;
  {
    IPtr<IResultat> resultat;
    relue.Base->LireBase(D.Nom, {}, resultat, nullptr, 0, 0, nullptr);
    ASSERT_FALSE(resultat) << Messages(resultat.get());
    ASSERT_TRUE(relue.Base->EstChargee());
  }
  const Image apres = ImageDe(relue);
  ASSERT_EQ(apres.Tables.size(), avant.Tables.size());
  Integer articles = 0;
  for (std::size_t i = 0; i < avant.Tables.size(); ++i) {
    SCOPED_TRACE(StringToUtf8(avant.Tables[i].first));
    EXPECT_EQ(apres.Tables[i].first, avant.Tables[i].first);
    EXPECT_EQ(apres.Tables[i].second, avant.Tables[i].second);
    articles += Integer(avant.Tables[i].second.size());
  }
  EXPECT_EQ(articles, 11);
  // The texts hold the values themselves: the pupil read back is the one written.
  const auto eleves = std::find_if(apres.Tables.begin(), apres.Tables.end(),
                                   [](const auto& table) { return table.first == u"TXiEleve"; });
  ASSERT_NE(eleves, apres.Tables.end());
  ASSERT_EQ(eleves->second.size(), 1u);
  EXPECT_NE(eleves->second[0].find(u"DURAND"), String::npos);
  EXPECT_NE(eleves->second[0].find(u"Léa"), String::npos);
  // Every parameter set, its block byte for byte.
  EXPECT_EQ(relue.Tables->ParametresAnnee->NombreSemaines(), 40u);
  EXPECT_TRUE(relue.Tables->ParametresGrille->JourneeContinue());
  EXPECT_EQ(relue.Tables->ParametresGrille->SequencesParJour(), 8u);
  EXPECT_EQ(relue.Tables->ParametresSite->GetPositionPause(2), 3u);
  ASSERT_EQ(apres.Blocs.size(), avant.Blocs.size());
  EXPECT_EQ(avant.Blocs.size(), TNetFichierParametresKelvra::OrdreCourant().size());
  for (std::size_t i = 0; i < avant.Blocs.size(); ++i) {
    SCOPED_TRACE(StringToUtf8(avant.Blocs[i].first));
    EXPECT_EQ(apres.Blocs[i].first, avant.Blocs[i].first);
    EXPECT_EQ(PremiereDifference(apres.Blocs[i].second, avant.Blocs[i].second), std::string::npos);
  }
}

}  // namespace BaseEcoleFichierTest
}  // namespace ql
