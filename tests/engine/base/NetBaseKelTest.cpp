// The family's base object: the fixed declaration data, the data file each table goes to, the
// multi-file order, the parameter unit, the tables' class and the external-file folders.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/base/NetBaseKel.h"
#include "engine/base/NetFichier.h"
#include "engine/base/NetXiKel.h"
#include "engine/tables/BaseXiKel.h"
#include "engine/versions/NetBaseClientServeurVER.h"
#include "engine/versions/VerImplNetBaseQuillary.h"
#include "foundation/core/Type_Version.h"
#include "platform/rtl/Exception.h"
#include "tests/engine/BaseXiVide.h"

using namespace ql;

namespace NetBaseKelTests {
namespace {

// A table file object that only needs to be declared.
class TNetXiEssaiKel : public TNetXiKel {
  QL_OBJET_SERIALISABLE(TNetXiEssaiKel, TNetXiKel)

 public:
  using TNetXiKel::TNetXiKel;

 protected:
  void CreerSerialisateur(const TypeOptionsFormat&, IPtr<ISerialisateurParametre>&) override {}
  void ConvertirDepuisFichier(const void*, void*, IPtr<IErreur>& erreur, bool) override {
    erreur = nullptr;
  }
  void ConvertirVersFichier(const void*, void*, TObject*, const String&, bool) override {}
};

TNetXi* CreerNetXiEssai(TNetBase* base, TOpenArray<Byte> version, const String& nom,
                        TXiClientServeur_* table, TBaseXi* tables) {
  return Construire<TNetXiEssaiKel>(base, version, nom, table, tables);
}

// A table unit's instantiator: declares its table under the declaration's tag and extension.
TNetXi* InstancierEssai(TNetBaseKel* base, const TDeclarationTableKel& declaration) {
  return base->DeclarerTable(&CreerNetXiEssai, nullptr, {}, String(declaration.Extension),
                             String(declaration.Tag));
}

class TBaseXiKelEssai : public TBaseXiKel {
  QL_CLASS(TBaseXiKelEssai, TBaseXiKel)

 public:
  TBaseXiKelEssai() : TBaseXiKel(0) {}
  void CreerTables() override {}
};

TypeVersion V(std::vector<Byte> numeros) { return Type_Version::FabriqueVersion(numeros, u""); }

// Three real tags whose declaration order differs from their file order (TEXTE is declared last
// but its file comes first), and one table without a file of its own.
const char16_t* const TagsEssai[] = {u"ACTEMEDICAL", u"CIVILITE", u"AHE", u"TEXTE"};

class NetBaseKel_ : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char16_t* tag : TagsEssai) NetBaseKel::DefinirInstanciateur(tag, &InstancierEssai);
  }
  void TearDown() override {
    for (const char16_t* tag : TagsEssai) NetBaseKel::DefinirInstanciateur(tag, nullptr);
  }

  // A base of kind `genre` whose data are declared for `version`.
  static Possede<TNetBaseKel> Base(Integer genre, std::vector<Byte> version) {
    Possede<TNetBaseKel> base(Construire<TNetBaseKel>(0));
    base->SetGenreFichier(static_cast<Byte>(genre));
    base->SetVersionDonnees(V(std::move(version)), true);
    return base;
  }
  static std::vector<String> Extensions(TNetBase* base) {
    std::vector<String> extensions;
    for (Integer i = 1; i < base->GetNombreFichiers(); ++i)
      extensions.push_back(base->GetFichier(i)->GetExtension());
    return extensions;
  }
};

TEST_F(NetBaseKel_, DeclarationDataMatchTheFamilysModel) {
  const auto declarations = NetBaseKel::OrdreDeclaration();
  ASSERT_EQ(declarations.size(), 344u);
  EXPECT_EQ(declarations.front().Tag, u"ACTEMEDICAL");
  EXPECT_EQ(declarations.front().Extension, u".ACM");
  EXPECT_EQ(declarations.back().Tag, u"ETABLISSEMENTACCUEIL");
  EXPECT_EQ(declarations.back().Extension, u".ETC");
  // The one instantiator that declares nothing, just before the last two.
  EXPECT_TRUE(declarations[341].Tag.empty());
  EXPECT_EQ(declarations[342].Tag, u"TEXTE");
  // The teachers' information is declared twice: in the single file, then in its own file.
  std::vector<StringView> infos;
  for (const auto& d : declarations)
    if (d.Tag == u"INFOSPROFESSEUR") infos.push_back(d.Extension);
  EXPECT_EQ(infos, (std::vector<StringView>{u"", u".IFP"}));

  const auto fichiers = NetBaseKel::OrdreFichiers();
  ASSERT_EQ(fichiers.size(), 175u);
  EXPECT_EQ(fichiers[0], u".VER");
  EXPECT_EQ(fichiers[1], u".TLG");
  EXPECT_EQ(fichiers[174], u".EDO");
  // Every extension of the file order belongs to a declared table, once.
  std::set<StringView> declarees;
  for (const auto& d : declarations) {
    if (d.Extension.empty()) continue;
    EXPECT_TRUE(declarees.insert(d.Extension).second) << StringToUtf8(String(d.Extension));
  }
  EXPECT_EQ(declarees.size(), 182u);
  for (std::size_t i = 1; i < fichiers.size(); ++i)
    EXPECT_EQ(declarees.count(fichiers[i]), 1u) << StringToUtf8(String(fichiers[i]));

  const auto parametres = NetBaseKel::OrdreParametres();
  ASSERT_EQ(parametres.size(), 21u);
  EXPECT_EQ(parametres.front(), u"TNetParametresAbsenceEleve");
  EXPECT_EQ(parametres[7], u"TNetParametresAnnee");
  EXPECT_EQ(parametres.back(), u"TNetParametresTachesAuto");
}

TEST_F(NetBaseKel_, EachTableGoesToItsOwnFileOnlyInOldFamilyBases) {
  struct Cas {
    Integer Genre;
    std::vector<Byte> Version;
    bool Enseignant;
    String Extension;
    bool FichierPropre;
  };
  const Cas cas[] = {
      {3, {10, 0, 0, 5}, false, u".CIV", true},  // old multi-file base: its own file
      {3, {10, 2}, false, u".CIV", true},
      {3, {11, 0, 0, 0}, false, u".CIV", false},  // from 11 on, a block of the single file
      {3, {21, 0, 0, 13}, false, u".CIV", false},
      {3, {10, 0, 0, 0}, true, u".CIV", false},   // a teachers' grade file: always the main file
      {2, {10, 0, 0, 0}, false, u".CIV", false},  // another kind of file
      {3, {10, 0, 0, 0}, false, u"", false},      // no file of its own
  };
  for (const Cas& c : cas) {
    Possede<TNetBaseKel> base(
        c.Enseignant ? static_cast<TNetBaseKel*>(Construire<TNetBaseClientServeurVER>(0))
                     : Construire<TNetBaseKel>(0));
    if (c.Enseignant)
      static_cast<TNetBaseClientServeurVER*>(base.get())
          ->SetCrochetQuillary(
              Construire<TVerImplNetBaseQuillary>(static_cast<TNetBase*>(base.get())));
    base->SetGenreFichier(static_cast<Byte>(c.Genre));
    base->SetVersionDonnees(V(c.Version), true);
    String fichier;
    base->GetFichierTable(c.Extension, fichier);
    EXPECT_EQ(fichier, c.FichierPropre ? c.Extension : base->GetExtensionPrincipale())
        << c.Genre << " " << StringToUtf8(Type_Version::VersionEnTexte(V(c.Version), u".", 0))
        << (c.Enseignant ? " enseignant" : "");
  }
}

TEST_F(NetBaseKel_, Version10_0FilesFollowTheMultiFileOrder) {
  // Declared ACM, CIV, TLG; filed TLG, ACM, CIV after the main file.
  Possede<TNetBaseKel> base = Base(3, {10, 0, 0, 7});
  EXPECT_EQ(Extensions(base.get()), (std::vector<String>{u".TLG", u".ACM", u".CIV"}));
  EXPECT_EQ(base->ChercherFichier(u".TLG")->GetNombreDonnees(), 1);
  // The table without a file of its own is a block of the main file, with the parameter unit.
  EXPECT_EQ(base->GetFichierPrincipal()->GetNombreDonnees(), 2);
  EXPECT_EQ(base->GetTableDeclaree(u"TEXTE"), base->ChercherTable(u"TEXTE"));
  EXPECT_NE(base->GetTableDeclaree(u"AHE"), nullptr);
  EXPECT_EQ(base->GetTableDeclaree(u"ELEVE"), nullptr);  // no instantiator: nothing declared

  // 10.1 keeps the files in declaration order; 11 puts every table in the main file.
  EXPECT_EQ(Extensions(Base(3, {10, 1}).get()), (std::vector<String>{u".ACM", u".CIV", u".TLG"}));
  Possede<TNetBaseKel> unique = Base(3, {11, 0, 0, 0});
  EXPECT_EQ(unique->GetNombreFichiers(), 1);
  EXPECT_EQ(unique->GetFichierPrincipal()->GetNombreDonnees(), 5);

  // Data declared again for no version: the kept objects are gone with the units.
  base->SetVersionDonnees(TypeVersion{}, true);
  EXPECT_EQ(base->GetTableDeclaree(u"TEXTE"), nullptr);
}

TEST_F(NetBaseKel_, OrdonnerFichiersSkipsAbsentExtensions) {
  Possede<TNetBaseKel> base = Base(3, {10, 1});
  for (const char16_t* extension : {u".SAN", u".ZZZ", u".PAY", u".IEV"})
    base->AjouterDonneeAuFichier(extension, nullptr);
  base->OrdonnerFichiers();
  // Listed files in list order (.PAY and .IEV after .CIV though their list neighbours are
  // absent); unlisted files stay behind them.
  EXPECT_EQ(Extensions(base.get()),
            (std::vector<String>{u".TLG", u".ACM", u".CIV", u".PAY", u".IEV", u".SAN", u".ZZZ"}));
}

TNetParametresBase* CreerGrille(TNetBaseKel* base) {
  return CreerPossede<TNetParametresBase>(base, nullptr, u"GRL").release();
}
TNetParametresBase* CreerAbsences(TNetBaseKel* base) {
  return CreerPossede<TNetParametresBase>(base, nullptr, u"ABS").release();
}

TEST_F(NetBaseKel_, ParameterUnitHoldsTheRegisteredParameterObjects) {
  NetBaseKel::DefinirCreationParametres(u"TNetParametresGrille", &CreerGrille);
  NetBaseKel::DefinirCreationParametres(u"TNetParametresAbsenceEleve", &CreerAbsences);
  Possede<TNetBaseKel> base = Base(3, {21, 0, 0, 13});
  NetBaseKel::DefinirCreationParametres(u"TNetParametresGrille", nullptr);
  NetBaseKel::DefinirCreationParametres(u"TNetParametresAbsenceEleve", nullptr);

  TNetDonneeParametresBaseKel* donnee = base->GetDonneeParametres();
  ASSERT_NE(donnee, nullptr);
  EXPECT_EQ(base->GetDonnee(u"PARAMBASE"), donnee);
  EXPECT_EQ(base->GetFichierPrincipal()->GetDonnee(0), donnee);
  EXPECT_EQ(donnee->GetDictionnaire().Nombre(), 2);
  EXPECT_EQ(base->GetNetParametres(u"GRL")->GetNom(), u"GRL");
  EXPECT_EQ(base->GetNetParametres(u"IMP"), nullptr);
  // The parameter unit learns the product code from the base: version 11.0.0.0.
  EXPECT_EQ(base->GetCodeProduit(), 3);
  EXPECT_EQ(Type_Version::VersionEnTexte(donnee->GetVersion(), u".", 0), u"11.0.0.0");
}

std::vector<String>* gNomsExternes = nullptr;
void NoterNomExterne(TBaseXi*, const String& nom) { gNomsExternes->push_back(nom); }

TEST_F(NetBaseKel_, ExternalFileFoldersFollowTheBaseButNotItsCopies) {
  std::vector<String> noms;
  gNomsExternes = &noms;
  const auto precedente = NetBaseKel::DefinirNomBaseFichierExterne(&NoterNomExterne);
  Possede<TBaseXiKelEssai> tables(Construire<TBaseXiKelEssai>());
  {
    Possede<TNetBaseKel> base(
        Construire<TNetBaseKel>(0, nullptr, nullptr, nullptr, nullptr, 0, tables.get()));
    EXPECT_EQ(base->GetBaseXiKel(), tables.get());
    base->SetNomFichier(u"/tmp/bases/ecole.ver", true);
    Possede<TNetBaseKel> copie(Construire<TNetBaseKel>(0, nullptr, nullptr, nullptr, nullptr,
                                                       EtatsNetBase::Copie, tables.get()));
    copie->SetNomFichier(u"/tmp/bases/copie.ver", true);
  }
  NetBaseKel::DefinirNomBaseFichierExterne(precedente);
  EXPECT_EQ(noms, (std::vector<String>{u"/tmp/bases/ecole.ver"}));
}

TEST_F(NetBaseKel_, TablesOfAnotherClassAreRefused) {
  Possede<TBaseXiVide> autres(Construire<TBaseXiVide>());
  EXPECT_THROW(Construire<TNetBaseKel>(0, nullptr, nullptr, nullptr, nullptr, 0, autres.get()),
               EInvalidCast);
  Possede<TNetBaseKel> base(Construire<TNetBaseKel>(0));
  EXPECT_THROW(base->SetBaseXi(autres.get()), EInvalidCast);
  EXPECT_EQ(base->GetBaseXi(), nullptr);
}

}  // namespace

}  // namespace NetBaseKelTests
