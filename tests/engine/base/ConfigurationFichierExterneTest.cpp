#include <gtest/gtest.h>

#include "engine/base/Chemin.h"
#include "engine/base/ConfigurationFichierExterneVer.h"
#include "engine/base/DisqueVolumeInformations.h"
#include "foundation/containers/AssociationCardinalObjet.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace {

// The tables of a base, as far as the folders need them.
class TTablesEssai : public TObjetInterfacable, public IIdentificateurBase {
  QL_CLASS(TTablesEssai, TObjetInterfacable)

 public:
  explicit TTablesEssai(Cardinal n) : TObjetInterfacable(false), N(n) {}
  Cardinal GetIdentificateurBase() override { return N; }
  Cardinal N;
};

class TRepertoiresEssai : public TObjetInterfacable, public IRepertoireRacineParCle {
  QL_CLASS(TRepertoiresEssai, TObjetInterfacable)

 public:
  TRepertoiresEssai() : TObjetInterfacable(true) {}
  String GetRepertoireRacine(const String& ACle) override {
    if (ACle.empty()) return u"/srv/defaut/";
    if (ACle == u"INTERNETCATEGORIE") return u"";  // no folder for that key
    return u"/srv/" + ACle + u"/";
  }
};

struct Attendu {
  Cardinal genre;
  String racine;
  String sous;
  String originaux;
};

void Verifier(IConfigurationFichierExterne& c, const std::vector<Attendu>& attendus) {
  EXPECT_EQ(c.Genres()->NombreCles(), static_cast<Integer>(attendus.size()));
  for (const Attendu& a : attendus) {
    SCOPED_TRACE(a.genre);
    TInfosGenreFichierExterne* i = c.InfosGenre(a.genre);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->FGenre, a.genre);
    EXPECT_EQ(i->FRepertoireRacinePrincipal, a.racine);
    EXPECT_EQ(i->FSousRepertoireGenre, a.sous);
    EXPECT_EQ(i->FSousRepertoireOriginaux, a.originaux);
  }
}

const String App() { return TDisqueInfos::GetRepertoireApplication(); }

TEST(ConfigurationFichierExterne, GenresKel) {
  IPtr<IConfigurationFichierExterne> c(Construire<TConfigurationFichierExterneKEL>(nullptr));
  c->Initialiser(u"/bases/college.qly");  // the base's path is not used
  EXPECT_EQ(dynamic_cast<TConfigurationFichierExterne&>(*c).GetRepertoireRacineParDefaut(), App());
  EXPECT_EQ(c->RepertoireApplication(), App());
  Verifier(*c, {{2, App(), u"Courrier", u"Originaux"},
                {3, App(), u"Courriers envoyés", u""},
                {8, App(), u"Rapports import", u""}});
  EXPECT_EQ(c->InfosGenre(1), nullptr);
  // Made again: the kinds are replaced, not added.
  c->Initialiser(u"");
  EXPECT_EQ(c->Genres()->NombreCles(), 3);
}

TEST(ConfigurationFichierExterne, ConversionControlee) {
  IPtr<IConfigurationFichierExterne> c(Construire<TConfigurationFichierExterneKEL>(nullptr));
  c->Genres()->Associer(5, Construire<TChemin>());  // not a kind's information
  EXPECT_THROW(c->InfosGenre(5), EInvalidCast);
}

class TConfigurationCompletee : public TConfigurationFichierExterneKEL {
  QL_CLASS(TConfigurationCompletee, TConfigurationFichierExterneKEL)

 public:
  using TConfigurationFichierExterneKEL::TConfigurationFichierExterneKEL;
  void CompleterInfosGenre(TInfosGenreFichierExterne* AInfos) override {
    AInfos->FOptions.Include(TypeOptionGenreFichierExterne::OGFEX_APublier);
  }
};

TEST(ConfigurationFichierExterne, CrochetAvantEnregistrement) {
  IPtr<IConfigurationFichierExterne> c(Construire<TConfigurationCompletee>(nullptr));
  c->Initialiser(u"");
  for (Cardinal g : {2u, 3u, 8u})
    EXPECT_TRUE(c->InfosGenre(g)->FOptions.Contains(TypeOptionGenreFichierExterne::OGFEX_APublier));
}

TEST(ConfigurationFichierExterne, GenresVerSansService) {
  TTablesEssai tables(42);
  Possede<TInstanciateurConfigurationFichierExterneVer> inst(
      Construire<TInstanciateurConfigurationFichierExterneVer>(&tables));
  inst->AnnulerLiberationAutomatique();
  IPtr<IConfigurationFichierExterne> c = inst->Instancier();
  ASSERT_TRUE(EstDeClasse<TConfigurationFichierExterneVer>(dynamic_cast<TObject*>(c.get())));
  c->Initialiser(u"");
  Verifier(*c, {{1, App(), u"DocJoint/42", u""},
                {2, App(), u"Courrier/", App() + u"Originaux/"},
                {3, App(), u"Archive/42", u""},
                {6, App(), u"InternetCategorie/42", u""},
                {7, App(), u"DocJointEtablissement/42", u""},
                {8, App(), u"Rapports import", u""}});
}

TEST(ConfigurationFichierExterne, GenresVerAvecService) {
  TTablesEssai tables(7);
  TSingletonDictionnaireExtensions::AjouterExtension(IRepertoireRacineParCle::IID,
                                                     Construire<TRepertoiresEssai>());
  IPtr<IConfigurationFichierExterne> c(Construire<TConfigurationFichierExterneVer>(&tables));
  c->Initialiser(u"");
  TSingletonDictionnaireExtensions::SupprimerExtension(IRepertoireRacineParCle::IID);
  EXPECT_EQ(dynamic_cast<TConfigurationFichierExterne&>(*c).GetRepertoireRacineParDefaut(), u"/srv/defaut/");
  EXPECT_EQ(c->RepertoireApplication(), App());
  Verifier(*c, {{1, u"/srv/DOCUMENTJOINT/", u"DocJoint/7", u""},
                {2, u"/srv/defaut/", u"Courrier/", u"/srv/defaut/Originaux/"},
                {3, u"/srv/COURRIERARCHIVES/", u"Archive/7", u""},
                {6, App(), u"InternetCategorie/7", u""},  // empty answer: the program's folder
                {7, u"/srv/DOCJOINTETABLISSEMENT/", u"DocJointEtablissement/7", u""},
                {8, App(), u"Rapports import", u""}});
}

TEST(ConfigurationFichierExterne, TablesSansIdentificateur) {
  IPtr<IConfigurationFichierExterne> c(Construire<TConfigurationFichierExterneVer>(nullptr));
  c->Initialiser(u"");
  EXPECT_EQ(c->InfosGenre(1)->FSousRepertoireGenre, u"DocJoint/0");
  // The Kel instantiator makes its own class over the same tables.
  TTablesEssai tables(1);
  Possede<TInstanciateurConfigurationFichierExterneKEL> inst(
      Construire<TInstanciateurConfigurationFichierExterneKEL>(&tables));
  inst->AnnulerLiberationAutomatique();
  IPtr<IConfigurationFichierExterne> k = inst->Instancier();
  auto* objet = dynamic_cast<TConfigurationFichierExterne*>(k.get());
  ASSERT_NE(objet, nullptr);
  EXPECT_FALSE(EstDeClasse<TConfigurationFichierExterneVer>(objet));
  EXPECT_EQ(objet->Tables(), &tables);
}

TEST(ConfigurationFichierExterne, LecteurIdentifiantEtReconstruction) {
  // The reader given to the instantiator wins over the tables and is read at each rebuild.
  TTablesEssai tables(42);
  Cardinal identifiant = 4217;
  Possede<TInstanciateurConfigurationFichierExterneVer> inst(
      Construire<TInstanciateurConfigurationFichierExterneVer>(&tables, [&] { return identifiant; }));
  inst->AnnulerLiberationAutomatique();
  IPtr<IConfigurationFichierExterne> c = inst->Instancier();
  c->Initialiser(u"");
  EXPECT_EQ(c->InfosGenre(1)->FSousRepertoireGenre, u"DocJoint/4217");
  EXPECT_EQ(c->InfosGenre(3)->FSousRepertoireGenre, u"Archive/4217");
  // A rebuild keeps no kind of the former configuration.
  c->Genres()->Associer(4, Construire<TInfosGenreFichierExterne>());
  identifiant = 12;
  c->Initialiser(u"");
  EXPECT_EQ(c->InfosGenre(4), nullptr);
  EXPECT_EQ(c->Genres()->NombreCles(), 6);
  EXPECT_EQ(c->InfosGenre(7)->FSousRepertoireGenre, u"DocJointEtablissement/12");
}

TEST(ConfigurationFichierExterne, ChoisirPalier) {
  using ConfigurationFichierExterneKel::ChoisirPalier;
  const std::array<Integer, 10> paliers = {0, 640, 800, 1024, 1280, 1600, 1920, 2560, 3840, 7680};
  struct Cas {
    Integer valeur;
    Integer attendu;
  };
  const Cas cas[] = {{900, 3}, {640, 2}, {639, 1}, {-5, 1}, {100000, 10}, {1024, 4}};
  for (const Cas& c : cas) EXPECT_EQ(ChoisirPalier(c.valeur, paliers), c.attendu) << c.valeur;
  // Equal thresholds: the later index wins.
  EXPECT_EQ(ChoisirPalier(700, {0, 640, 640, 900, 900, 900, 900, 900, 900, 900}), 3);
  EXPECT_EQ(ChoisirPalier(0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 10);
}

}  // namespace
