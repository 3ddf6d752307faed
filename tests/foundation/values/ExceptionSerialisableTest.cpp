#include <gtest/gtest.h>

#include <vector>

#include "foundation/values/ExceptionSerialisable.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/BinaryFormatter.h"

using namespace ql;

namespace ExceptionSerialisableTests {
namespace {

class EEssaiSerialisable : public EExceptionSerialisable {
  QL_EXCEPTION_SERIALISABLE(EEssaiSerialisable, EExceptionSerialisable)

 public:
  EEssaiSerialisable() = default;
};

std::vector<Byte> Octets(TMemoryStream& flux) {
  return std::vector<Byte>(flux.Memory(), flux.Memory() + flux.GetSize());
}

std::vector<Byte> ChaineUtf8(const std::string& s) {
  std::vector<Byte> r{Byte(s.size()), 0, 0, 0};
  r.insert(r.end(), s.begin(), s.end());
  return r;
}

}  // namespace

TEST(ExceptionSerialisable, InterfacesAreNotCounted) {
  EExceptionSerialisable e(u"message");
  IInterface* i = static_cast<IInterface*>(static_cast<IFSComplet*>(&e));
  EXPECT_EQ(i->_AddRef(), 1);
  EXPECT_EQ(i->_Release(), 1);
  EXPECT_EQ(i->_Release(), 1);
  EXPECT_TRUE(Supports<IFSComplet>(i));
  EXPECT_TRUE(Supports<IAvecMetaInfoClasse>(i));
  EXPECT_FALSE(Supports<IInstanciateur>(i));
}

TEST(ExceptionSerialisable, WireFormIsTheClassNameThenTheMessage) {
  EEssaiSerialisable e;
  e.SetMessage(u"é");
  TMemoryStream flux;
  IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
  f->EcrireObjet(&e, TFSComplet::Format());
  std::vector<Byte> attendu = ChaineUtf8("EESSAISERIALISABLE");
  for (Byte b : {2, 0, 0, 0, 0xC3, 0xA9}) attendu.push_back(b);
  EXPECT_EQ(Octets(flux), attendu);
}

TEST(ExceptionSerialisable, ReadBackExceptionIsRaisedWithItsOwnClass) {
  for (const TClasseExceptionSerialisable classe :
       {EExceptionSerialisable::ClasseSerialisable(), EEssaiSerialisable::ClasseSerialisable()}) {
    Possede<TObject> original(classe->Creer());
    auto* e = dynamic_cast<EExceptionSerialisable*>(original.get());
    ASSERT_NE(e, nullptr);
    e->SetMessage(u"Erreur d'écriture");
    TMemoryStream flux;
    IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
    f->EcrireObjet(e, TFSComplet::Format());
    flux.SetPosition(0);
    Possede<TObject> lu(f->LireObjet(TFSComplet::Format()));
    auto* copie = dynamic_cast<Exception*>(lu.get());
    ASSERT_NE(copie, nullptr);
    try {
      copie->Lever();
    } catch (const Exception& leve) {
      EXPECT_EQ(leve.ClassType(), classe->Classe);
      EXPECT_EQ(leve.Message(), u"Erreur d'écriture");
    }
  }
}

TEST(ExceptionSerialisable, ClassIsDeclaredWithItsInstantiator) {
  ql::ExceptionSerialisable::Initialiser();
  IPtr<IMetaInfo> meta;
  {
    TVerrouMetaInfo verrou;
    meta = TSingletonMetaInfo::GetMetaInfoParNom(u"EExceptionSerialisable");
  }
  IPtr<IInstanciateur> instanciateur;
  ASSERT_TRUE(Supports<IInstanciateur>(meta.get(), instanciateur));
  EXPECT_EQ(dynamic_cast<TObject*>(instanciateur.get())->ClassType(),
            TInstanciateurExceptionSerialisable::ClassInfo());
  Possede<TObject> cree(instanciateur->Instancier());
  ASSERT_NE(cree, nullptr);
  EXPECT_EQ(cree->ClassType(), EExceptionSerialisable::ClassInfo());
  EXPECT_EQ(dynamic_cast<Exception*>(cree.get())->Message(), u"");
}

TEST(ExceptionSerialisable, DeclaringTwiceKeepsTheFirstInstantiator) {
  const TClasseExceptionSerialisable classe = EEssaiSerialisable::ClasseSerialisable();
  const IPtr<IMetaInfoClasse> meta = classe->GetMetaInfoClasse();
  IPtr<IInstanciateur> premier, second;
  ASSERT_TRUE(Supports<IInstanciateur>(meta.get(), premier));
  EExceptionSerialisable::DeclarerMetaInfoClasse(classe);
  ASSERT_TRUE(Supports<IInstanciateur>(meta.get(), second));
  EXPECT_EQ(Identite(premier.get()), Identite(second.get()));
}

}  // namespace ExceptionSerialisableTests
