// A school base made empty, filled in several tables, written to one base file through the
// engine's base objects, read back into a new tables object and found equal: every table's
// records, field by field.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "database/BaseXiVer.h"
#include "engine/base/NetBaseKel.h"
#include "engine/base/NetXiKel.h"
#include "engine/formats/NetBaseClientServeurVER.h"
#include "engine/formats/VerFormattersVerdane.h"
#include "engine/tables/XiCS.h"
#include "foundation/serialization/AttributsRTTI.h"
#include "foundation/values/Resultat.h"
#include "platform/rtl/SysUtils.h"
#include "tables/TableKel_Authentifiant.h"
#include "tables/TableKel_Civilite.h"
#include "tables/TableKel_Coordonnees.h"
#include "tables/TableKel_Departement.h"
#include "tables/TableKel_Eleve.h"
#include "tables/TableKel_Niveau.h"
#include "tables/TableKel_Pays.h"
#include "tables/TableKel_RegimeSortie.h"
#include "tables/TableKel_Ville.h"
#include "tests/database/BaseParametresEssai.h"

namespace ql {
namespace BaseEcoleFichierTest {

// The file form of a table until the table file formats exist: its record, field by field
// through the record's description.
class TNetXiEcoleEssai : public TNetXiKel {
  QL_OBJET_SERIALISABLE(TNetXiEcoleEssai, TNetXiKel)

 public:
  using TNetXiKel::TNetXiKel;
  Integer NumeroFormatArticle() const override { return 1; }

 protected:
  void CreerSerialisateur(const TypeOptionsFormat&, IPtr<ISerialisateurParametre>& s) override {
    const TypeDescripteurArticle& d = GetTable()->Descripteur();
    CreerSerialisateurChamp(u"Article", d.TypeInfo, d.TailleContenu, s);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur, bool) override {
    erreur = nullptr;
    GetTable()->Descripteur().Copier(fichier, article);
  }
  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&, bool) override {
    GetTable()->Descripteur().Copier(article, fichier);
  }
};

// The stored tables by the tag of their data unit (the table's name in capitals).
std::vector<std::pair<String, TClass>>& ClassesParTag() {
  static std::vector<std::pair<String, TClass>> classes;
  return classes;
}

TNetXi* InstancierTable(TNetBaseKel* base, const TDeclarationTableKel& declaration) {
  for (const auto& [tag, classe] : ClassesParTag())
    if (tag == declaration.Tag)
      return base->DeclarerTable(&TNetXi::Instancier<TNetXiEcoleEssai>, classe, {}, String(declaration.Extension),
                                 String(declaration.Tag));
  return nullptr;
}

std::string Messages(IResultat* resultat) {
  if (!resultat) return {};
  std::string texte = StringToUtf8(resultat->GetMessage());
  for (const IPtr<IResultat>& r : resultat->GetTousLesResultats()) texte += " / " + StringToUtf8(r->GetMessage());
  return texte;
}

// One school base with its product base object.
struct BaseEcole {
  Possede<TBaseXiVer> Tables{Construire<TBaseXiVer>(0)};
  Possede<TNetBaseClientServeurVER> Base{Construire<TNetBaseClientServeurVER>(
      0, nullptr, nullptr, nullptr, nullptr, 0, static_cast<TBaseXi*>(Tables.get()))};
  BaseEcole() {
    Base->SetGestionnaireFichier(
        static_cast<IListeNetFormatterClass*>(Construire<TListeNetFormatterClassVerdane>()));
  }
  ~BaseEcole() {
    Base.reset();  // the base object leaves the tables first
    Tables.reset();
  }
};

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
  void SetUp() override {
    // Every table whose name is a tag of the school base's declaration order is stored.
    Possede<TBaseXiVer> modele(Construire<TBaseXiVer>(0));
    for (Integer i = 0; i < modele->NombreTables(); ++i) {
      const TXiClientServeur_* table = modele->GetTableParIndice(i);
      String tag = table->ClassName().substr(3);
      for (char16_t& c : tag)
        if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
      for (const TDeclarationTableKel& d : NetBaseKel::OrdreDeclaration())
        if (d.Tag == tag) {
          ClassesParTag().emplace_back(tag, table->ClassType());
          break;
        }
    }
    for (const auto& [tag, classe] : ClassesParTag()) NetBaseKel::DefinirInstanciateur(tag, &InstancierTable);
  }
  void TearDown() override {
    for (const auto& [tag, classe] : ClassesParTag()) NetBaseKel::DefinirInstanciateur(tag, nullptr);
    ClassesParTag().clear();
  }
  essai_base_parametres::DossierBase D{"base-ecole"};
};

// What a base holds: every table's records (number and every field as text) in table order.
struct Image {
  std::vector<std::pair<String, std::vector<String>>> Tables;
};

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
  return image;
}

// A few records in several tables, linked as a school's are.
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
}

TEST_F(BaseEcoleFichier, UneBaseRemplieEnregistreeEtReluEstLaMeme) {
  ASSERT_GT(ClassesParTag().size(), 200u);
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
}

}  // namespace BaseEcoleFichierTest
}  // namespace ql
