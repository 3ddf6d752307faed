#include "foundation/serialization/ObjetSerialisable.h"

#include <gtest/gtest.h>

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/BinaryFormatter.h"

using namespace ql;

namespace {

class TEssaiBaseSerialisable : public TObjetSerialisable {
  QL_OBJET_SERIALISABLE(TEssaiBaseSerialisable, TObjetSerialisable)

 public:
  using TObjetSerialisable::TObjetSerialisable;
};

// Registers one more facet on top of its parent's instantiators.
struct IEssaiFacette : virtual IInterface {
  QL_INTERFACE(IEssaiFacette, "{D0A3C2B1-5E4F-4A6B-8C7D-9E0F1A2B3C4D}")
};
class TEssaiFacette : public TObjetInterfacable, public IEssaiFacette {
 public:
  TEssaiFacette() : TObjetInterfacable(true) {}
};

class TEssaiDeriveSerialisable : public TEssaiBaseSerialisable {
  QL_OBJET_SERIALISABLE(TEssaiDeriveSerialisable, TEssaiBaseSerialisable)

 public:
  using TEssaiBaseSerialisable::TEssaiBaseSerialisable;
  static inline int Declarations = 0;
  static void DeclarerMetaInfoClasse(TClasseObjetSerialisable classe, IMetaInfoClasse* meta) {
    ++Declarations;
    TEssaiBaseSerialisable::DeclarerMetaInfoClasse(classe, meta);
    const IPtr<IAvecConteneur> facette(Construire<TEssaiFacette>());
    meta->Etendre(IEssaiFacette::IID, facette.get());
  }
};

// Its constructor decides: always self-freeing.
class TEssaiToujoursLibre : public TObjetSerialisable {
  QL_OBJET_SERIALISABLE(TEssaiToujoursLibre, TObjetSerialisable)

 public:
  explicit TEssaiToujoursLibre(bool) : TObjetSerialisable(true) {}
};

class TEssaiAbstraitSerialisable : public TObjetSerialisable {
  QL_OBJET_SERIALISABLE(TEssaiAbstraitSerialisable, TObjetSerialisable)

 public:
  using TObjetSerialisable::TObjetSerialisable;
  virtual void Rien() = 0;
};

}  // namespace

TEST(ObjetSerialisable, FirstUseDeclaresTwoInstantiatorsOfTheClass) {
  const IPtr<IMetaInfoClasse> meta = TEssaiBaseSerialisable::ClasseSerialisable()->GetMetaInfoClasse();
  ASSERT_TRUE(meta);
  EXPECT_EQ(meta->GetNom(), u"TESSAIBASESERIALISABLE");
  EXPECT_EQ(meta->GetClasse(), TEssaiBaseSerialisable::ClassInfo());
  EXPECT_TRUE(meta->GetParent() == TObjetSerialisable::ClasseSerialisable()->GetMetaInfoClasse());

  const IPtr<IInstanciateur> instanciateur = QueryAs<IInstanciateur>(meta);
  const IPtr<IInstanciateurObjetSerialisable> instanciateurSerialisable =
      QueryAs<IInstanciateurObjetSerialisable>(meta);
  ASSERT_TRUE(instanciateur);
  ASSERT_TRUE(instanciateurSerialisable);

  TObject* objet = instanciateur->Instancier();
  auto* cree = dynamic_cast<TEssaiBaseSerialisable*>(objet);
  ASSERT_NE(cree, nullptr);
  EXPECT_EQ(cree->ClassType(), TEssaiBaseSerialisable::ClassInfo());
  EXPECT_FALSE(cree->LiberationAutomatique());
  TObject::Free(objet);

  TObjetSerialisable* libre = instanciateurSerialisable->Instancier(true);
  EXPECT_TRUE(libre->LiberationAutomatique());
  IPtr<IInterface> tenu(static_cast<IFSComplet*>(libre));  // freed by its last release
  tenu = nullptr;

  // The instance answers the same metadata.
  IPtr<IAvecMetaInfoClasse> avecMeta(Construire<TEssaiBaseSerialisable>(true));
  EXPECT_TRUE(avecMeta->GetMetaInfoClasse() == meta);
}

TEST(ObjetSerialisable, DescendantsDeclareTheirOwnFacetsOnce) {
  const int avant = TEssaiDeriveSerialisable::Declarations;
  const IPtr<IMetaInfoClasse> meta =
      TEssaiDeriveSerialisable::ClasseSerialisable()->GetMetaInfoClasse();
  const IPtr<IMetaInfoClasse> encore =
      TObjetSerialisable::GetMetaInfoClasse(TEssaiDeriveSerialisable::ClasseSerialisable());
  EXPECT_TRUE(meta == encore);
  EXPECT_EQ(TEssaiDeriveSerialisable::Declarations, avant + 1);
  EXPECT_TRUE(Supports<IEssaiFacette>(meta.get()));
  TObject* objet = QueryAs<IInstanciateur>(meta)->Instancier();
  EXPECT_EQ(objet->ClassType(), TEssaiDeriveSerialisable::ClassInfo());
  TObject::Free(objet);
}

TEST(ObjetSerialisable, ConstructorsDecideAndAbstractClassesMakeNothing) {
  TObject* objet = QueryAs<IInstanciateur>(
                       TEssaiToujoursLibre::ClasseSerialisable()->GetMetaInfoClasse())
                       ->Instancier();
  auto* libre = dynamic_cast<TEssaiToujoursLibre*>(objet);
  ASSERT_NE(libre, nullptr);
  EXPECT_TRUE(libre->LiberationAutomatique());
  { IPtr<IInterface> dernier(static_cast<IFSComplet*>(libre)); }

  const IPtr<IInstanciateur> abstrait =
      QueryAs<IInstanciateur>(TEssaiAbstraitSerialisable::ClasseSerialisable()->GetMetaInfoClasse());
  ASSERT_TRUE(abstrait);
  EXPECT_EQ(abstrait->Instancier(), nullptr);
  EXPECT_FALSE(abstrait->InstancierInterface());
}

TEST(ObjetSerialisable, MarkerIsOneFalseByte) {
  TMemoryStream flux;
  IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
  TObjetSerialisable::EcrireMarqueur(f.get());
  f->EcrireByte(7);
  ASSERT_EQ(flux.GetSize(), 2);
  EXPECT_EQ(flux.Memory()[0], 0x00);
  flux.SetPosition(0);
  TObjetSerialisable::LireMarqueur(f.get());
  Byte suivant = 0;
  f->LireByte(suivant);
  EXPECT_EQ(suivant, 7);
}

TEST(ObjetSerialisable, BaseContentIsEmpty) {
  TMemoryStream flux;
  IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
  IPtr<IInterface> objet(Construire<TEssaiBaseSerialisable>(true));
  f->EcrireInterface(objet.get(), TFSComplet::Format());
  EXPECT_EQ(flux.GetSize(), 4 + 22);
  flux.SetPosition(0);
  IPtr<IInterface> lu;
  f->LireInterface(TFSComplet::Format(), lu);
  auto* relu = dynamic_cast<TEssaiBaseSerialisable*>(lu.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_TRUE(relu->LiberationAutomatique());  // freed with the last release
  lu = nullptr;
}
