#include "foundation/serialization/FSElements.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/ObjetSerialisable.h"

using namespace ql;

namespace FSElementsTests {
namespace {

// Records which form was asked for, and with which format.
class TEssaiFormesCompletes : public TObjetSerialisable {
  QL_OBJET_SERIALISABLE(TEssaiFormesCompletes, TObjetSerialisable)

 public:
  using TObjetSerialisable::TObjetSerialisable;
  std::vector<String> Appels;
  std::vector<TClasseFormatSerialisation> Formats;
  void Serialiser(IFormatter* f, TClasseFormatSerialisation format) override {
    Appels.push_back(u"complet");
    Formats.push_back(format);
    f->EcrireByte(0xC0);
  }
  void Deserialiser(IFormatter* f, TClasseFormatSerialisation format) override {
    Appels.push_back(u"lecture complete");
    Formats.push_back(format);
    Byte b;
    f->LireByte(b);
  }
};

class TEssaiFormesElements : public TEssaiFormesCompletes, public virtual IFSElements {
  QL_OBJET_SERIALISABLE(TEssaiFormesElements, TEssaiFormesCompletes)

 public:
  using TEssaiFormesCompletes::TEssaiFormesCompletes;
  void SerialiserElements(IFormatter* f, TClasseFormatSerialisation format) override {
    Appels.push_back(u"elements");
    Formats.push_back(format);
    f->EcrireByte(0xE1);
  }
  void DeserialiserElements(IFormatter* f, TClasseFormatSerialisation format) override {
    Appels.push_back(u"lecture elements");
    Formats.push_back(format);
    Byte b;
    f->LireByte(b);
  }
};

struct IEssaiSansForme : virtual IInterface {
  QL_INTERFACE(IEssaiSansForme, "{B8F1E0D2-3C4B-4A59-8E7F-6D5C4B3A2918}")
};
class TEssaiSansForme : public TObjetInterfacable, public IEssaiSansForme {
 public:
  TEssaiSansForme() : TObjetInterfacable(true) {}
};

struct Banc {
  TMemoryStream Flux;
  IPtr<IFormatter> F{Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &Flux, false)};
};

}  // namespace

TEST(FSElements, ElementsFormFallsBackOnTheCompleteFormWithItsOwnClass) {
  const TClasseFormatSerialisation elements = TFSElements::Format();
  const TClasseFormatSerialisation complet = TFSComplet::Format();
  EXPECT_EQ(elements->Classe, TFSElements::ClassInfo());
  EXPECT_TRUE(TFSElements::ClassInfo()->InheritsFrom(TFSComplet::ClassInfo()));

  Banc b;
  IPtr<IInterface> seul(Construire<TEssaiFormesCompletes>(true));
  auto* s = dynamic_cast<TEssaiFormesCompletes*>(seul.get());
  elements->Serialiser(seul.get(), b.F.get());
  b.Flux.SetPosition(0);
  elements->Deserialiser(seul.get(), b.F.get());
  EXPECT_EQ(s->Appels, (std::vector<String>{u"complet", u"lecture complete"}));
  EXPECT_EQ(s->Formats, (std::vector<TClasseFormatSerialisation>{elements, elements}));

  Banc d;
  IPtr<IInterface> deux(Construire<TEssaiFormesElements>(true));
  auto* e = dynamic_cast<TEssaiFormesElements*>(deux.get());
  elements->Serialiser(deux.get(), d.F.get());
  complet->Serialiser(deux.get(), d.F.get());
  d.Flux.SetPosition(0);
  elements->Deserialiser(deux.get(), d.F.get());
  complet->Deserialiser(deux.get(), d.F.get());
  EXPECT_EQ(e->Appels, (std::vector<String>{u"elements", u"complet", u"lecture elements",
                                            u"lecture complete"}));
  EXPECT_EQ(e->Formats,
            (std::vector<TClasseFormatSerialisation>{elements, complet, elements, complet}));
  EXPECT_EQ(d.Flux.GetSize(), 2);
  EXPECT_EQ(d.Flux.Memory()[0], 0xE1);
  EXPECT_EQ(d.Flux.Memory()[1], 0xC0);
}

TEST(FSElements, ObjectsWithoutAFormOrWithoutInterfacesAreSkipped) {
  Banc b;
  IPtr<IEssaiSansForme> rien(Construire<TEssaiSansForme>());
  TFSElements::Format()->Serialiser(rien.get(), b.F.get());
  TFSComplet::Format()->Deserialiser(rien.get(), b.F.get());
  TMemoryStream pasInterface;
  TFSComplet::Format()->SerialiserObjet(&pasInterface, b.F.get());
  TFSComplet::Format()->DeserialiserObjet(&pasInterface, b.F.get());
  EXPECT_EQ(b.Flux.GetSize(), 0);

  IPtr<IInterface> tenu(Construire<TEssaiFormesCompletes>(true));
  auto* objet = dynamic_cast<TEssaiFormesCompletes*>(tenu.get());
  TFSComplet::Format()->SerialiserObjet(objet, b.F.get());
  EXPECT_EQ(objet->Appels, std::vector<String>{u"complet"});
  EXPECT_EQ(b.Flux.GetSize(), 1);
}

}  // namespace FSElementsTests
