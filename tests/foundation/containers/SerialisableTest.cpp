#include "foundation/containers/Serialisable.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/values/ParametreBooleen.h"
#include "foundation/values/ParametreCardinal.h"
#include "foundation/values/ParametreInterface.h"
#include "foundation/values/ParametreObject.h"
#include "foundation/values/ParametreString.h"
#include "foundation/values/Resultat.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FSElements.h"

using namespace ql;

namespace SerialisableTests {
namespace {

using Octets = std::vector<Byte>;

struct Banc {
  TMemoryStream Flux;
  IPtr<IFormatter> Formateur;
  Banc() : Formateur(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &Flux, false)) {}
  explicit Banc(const Octets& contenu) : Banc() {
    Flux.Write(contenu.data(), static_cast<Int64>(contenu.size()));
    Flux.SetPosition(0);
  }
  Octets Ecrits() { return Octets(Flux.Memory(), Flux.Memory() + Flux.GetSize()); }
};

class TEssaiCommande : public TSerializable {
  QL_OBJET_SERIALISABLE(TEssaiCommande, TSerializable)
  QL_PROPRIETES_PUBLIEES(TEssaiCommande, QL_PROPRIETE_INDEX(Identifiant, Cardinal, 0),
                         QL_PROPRIETE_INDEX(Actif, bool, 1), QL_PROPRIETE_INDEX(Nom, String, 2))

 public:
  using TSerializable::TSerializable;
  Cardinal GetIdentifiant() { return GetParametreCardinal(0); }
  void SetIdentifiant(Cardinal v) { SetParametreCardinal(0, v); }
  bool GetActif() { return GetParametreBooleen(1); }
  void SetActif(bool v) { SetParametreBooleen(1, v); }
  String GetNom() { return GetParametreString(2); }
  void SetNom(const String& v) { SetParametreString(2, v); }
  // Misuse: the string accessor on the Boolean's position.
  String NomMalPlace() { return GetParametreString(1); }
  String NomHorsLimites() { return GetParametreString(3); }
};

// Inherits the three properties and adds an interface and an object one.
class TEssaiOrdre : public TEssaiCommande {
  QL_OBJET_SERIALISABLE(TEssaiOrdre, TEssaiCommande)
  QL_PROPRIETES_PUBLIEES(TEssaiOrdre, QL_PROPRIETE_INDEX(Resultat, IPtr<IResultat>, 3),
                         QL_PROPRIETE_INDEX(Lien, TEssaiCommande*, 4))

 public:
  using TEssaiCommande::TEssaiCommande;
  IPtr<IInterface> GetResultat() { return GetParametreInterface(3); }
  void SetResultat(const IPtr<IInterface>& v) { SetParametreInterface(3, v); }
};

class TEssaiVide : public TSerializable {
  QL_OBJET_SERIALISABLE(TEssaiVide, TSerializable)

 public:
  using TSerializable::TSerializable;
};

enum class TypeEssaiSansMeta : Byte { eUn, eDeux };
}  // namespace
}  // namespace SerialisableTests
using SerialisableTests::TypeEssaiSansMeta;

namespace ql {
QL_ENUM(TypeEssaiSansMeta, eUn, eDeux)
}

namespace SerialisableTests {
namespace {

class TEssaiIncomplet : public TSerializable {
  QL_OBJET_SERIALISABLE(TEssaiIncomplet, TSerializable)
  QL_PROPRIETES_PUBLIEES(TEssaiIncomplet, QL_PROPRIETE(Bon, Cardinal),
                         QL_PROPRIETE(Mauvais, TypeEssaiSansMeta))

 public:
  using TSerializable::TSerializable;
};

}  // namespace

TEST(SerialisableTest, ElementsFormIsTheValuesInPositionOrder) {
  const IPtr<IInterface> tenu(Construire<TEssaiCommande>(true));
  auto* c = dynamic_cast<TEssaiCommande*>(tenu.get());
  ASSERT_EQ(c->GetParametres().size(), 3u);
  c->SetIdentifiant(0x01020304);
  c->SetActif(true);
  c->SetNom(u"é");
  Banc b;
  c->Serialiser(b.Formateur.get(), TFSElements::Format());
  EXPECT_EQ(b.Ecrits(), (Octets{0x04, 0x03, 0x02, 0x01,                 // Identifiant
                                0x01,                                   // Actif
                                0x02, 0x00, 0x00, 0x00, 0xC3, 0xA9}));  // Nom
}

TEST(SerialisableTest, CompleteFormWritesEachParameterCompletely) {
  const IPtr<IInterface> tenu(Construire<TEssaiCommande>(true));
  auto* c = dynamic_cast<TEssaiCommande*>(tenu.get());
  c->SetIdentifiant(7);
  Banc b;
  c->Serialiser(b.Formateur.get(), TFSComplet::Format());
  EXPECT_EQ(b.Ecrits(),
            (Octets{0x00, 0x0B, 0x00, 0x00, 0x00, 'I', 'd', 'e', 'n', 't', 'i', 'f', 'i', 'a', 'n',
                    't', 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00,  // Identifiant
                    0x00, 0x05, 0x00, 0x00, 0x00, 'A', 'c', 't', 'i', 'f', 0x00, 0x00, 0x00,
                    0x00, 0x00, 0x00,  // Actif
                    0x00, 0x03, 0x00, 0x00, 0x00, 'N', 'o', 'm', 0x00, 0x00, 0x00, 0x00, 0x00,
                    0x00, 0x00, 0x00, 0x00}));  // Nom
}

TEST(SerialisableTest, ReadingFillsTheParametersInPlace) {
  Banc b({0x2A, 0x00, 0x00, 0x00, 0x01, 0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c'});
  const IPtr<IInterface> tenu(Construire<TEssaiCommande>(true));
  auto* c = dynamic_cast<TEssaiCommande*>(tenu.get());
  c->Deserialiser(b.Formateur.get(), TFSElements::Format());
  EXPECT_EQ(c->GetIdentifiant(), 42u);
  EXPECT_TRUE(c->GetActif());
  EXPECT_EQ(c->GetNom(), u"abc");
  EXPECT_EQ(b.Flux.GetPosition(), b.Flux.GetSize());
}

TEST(SerialisableTest, NoPublishedPropertyWritesTheInheritedForm) {
  const IPtr<IInterface> tenu(Construire<TEssaiVide>(true));
  auto* v = dynamic_cast<TEssaiVide*>(tenu.get());
  EXPECT_TRUE(v->GetParametres().empty());
  Banc b;
  v->Serialiser(b.Formateur.get(), TFSComplet::Format());
  EXPECT_TRUE(b.Ecrits().empty());
}

TEST(SerialisableTest, InstancesShareTheClassInstantiatorBuiltOnce) {
  const IPtr<IInterface> a(Construire<TEssaiOrdre>(true));
  const IPtr<IMetaInfoClasse> meta = TSerializable::GetMetaInfoClasse(TEssaiOrdre::ClasseSerialisable());
  const IPtr<IInstanciateurParametres> premier = QueryAs<IInstanciateurParametres>(meta);
  ASSERT_TRUE(premier);
  const IPtr<IInterface> b(Construire<TEssaiOrdre>(true));
  const IPtr<IInstanciateurParametres> second =
      QueryAs<IInstanciateurParametres>(dynamic_cast<TEssaiOrdre*>(b.get())->GetMetaInfoClasse());
  EXPECT_EQ(premier.get(), second.get());
  auto* liste = dynamic_cast<TInstanciateurParametres*>(premier.get());
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->Count(), 5);
  EXPECT_EQ(liste->Nom(0), u"Identifiant");
  EXPECT_EQ(liste->Nom(3), u"Resultat");
  EXPECT_EQ(liste->Nom(4), u"Lien");

  // Each instance has its own parameters, of the classes the property types call for.
  auto* oa = dynamic_cast<TEssaiOrdre*>(a.get());
  auto* ob = dynamic_cast<TEssaiOrdre*>(b.get());
  ASSERT_EQ(oa->GetParametres().size(), 5u);
  EXPECT_NE(oa->GetParametres()[0].get(), ob->GetParametres()[0].get());
  EXPECT_NE(dynamic_cast<TParametreInterface*>(oa->GetParametres()[3].get()), nullptr);
  EXPECT_NE(dynamic_cast<TParametreObject*>(oa->GetParametres()[4].get()), nullptr);
  EXPECT_EQ(oa->GetParametres()[4]->GetNom(), u"Lien");
  oa->SetIdentifiant(3);
  EXPECT_EQ(ob->GetIdentifiant(), 0u);

  const IPtr<IResultat> r(Construire<TResultat>());
  oa->SetResultat(r);
  EXPECT_TRUE(MemeObjet(oa->GetResultat().get(), r.get()));
  EXPECT_FALSE(ob->GetResultat());
}

TEST(SerialisableTest, MissingMetadataFailsTheFirstCreationNamingTheType) {
  for (int essai = 0; essai < 2; ++essai) {
    try {
      Construire<TEssaiIncomplet>(true);
      FAIL() << "no exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.ClassType(), Exception::ClassInfo());
      EXPECT_EQ(e.Message(),
                u"Les méta-informations de nom \"TYPEESSAISANSMETA\" sont incomplètes ou "
                u"manquantes.");
    }
  }
  // No partial list was kept on the class.
  EXPECT_FALSE(QueryAs<IInstanciateurParametres>(
      TObjetSerialisable::GetMetaInfoClasse(TEssaiIncomplet::ClasseSerialisable())));
}

TEST(SerialisableTest, AccessorOfTheWrongClassIsAnInvalidCast) {
  const IPtr<IInterface> tenu(Construire<TEssaiCommande>(true));
  auto* c = dynamic_cast<TEssaiCommande*>(tenu.get());
  EXPECT_THROW(c->NomMalPlace(), EInvalidCast);
  EXPECT_THROW(c->NomHorsLimites(), EListError);
}

TEST(SerialisableTest, TraceListsTheParametersAndIsEmptyWhenOff) {
  const IPtr<IInterface> tenu(Construire<TEssaiCommande>(true));
  auto* c = dynamic_cast<TEssaiCommande*>(tenu.get());
  c->SetIdentifiant(9);
  TCustomTraceur traceur;
  EXPECT_EQ(c->Tracer(true, &traceur),
            u"TEssaiCommande\r\n"
            u"  TParametreCardinal\r\n"
            u"    CARDINAL\r\n"
            u"    Valeur = 9\r\n"
            u"  TParametreBooleen\r\n"
            u"    BOOLEAN\r\n"
            u"    Valeur = FALSE\r\n"
            u"  TParametreString\r\n"
            u"    STRING\r\n"
            u"    Valeur = \r\n");
  EXPECT_EQ(c->TracerAttributs(&traceur), u"");

  c->SetTracable(false);
  EXPECT_EQ(c->DescriptionTrace(), u"");
  EXPECT_EQ(c->Tracer(true, &traceur), u"");
  EXPECT_EQ(c->TracerElements(true, &traceur), u"");
}

}  // namespace SerialisableTests
