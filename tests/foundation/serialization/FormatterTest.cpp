#include "foundation/serialization/Formatter.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FSComplet.h"
#include "foundation/serialization/ObjetSerialisable.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace FormatterTests {
namespace {

using Octets = std::vector<Byte>;

Octets Contenu(TMemoryStream& flux) {
  return Octets(flux.Memory(), flux.Memory() + flux.GetSize());
}

Octets Chaine(const char* texte) {
  const std::string s(texte);
  Octets o = {static_cast<Byte>(s.size()), 0, 0, 0};
  for (const char c : s) o.push_back(static_cast<Byte>(c));
  return o;
}

Octets operator+(Octets a, const Octets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Banc {
  TMemoryStream Flux;
  TBinaryFormatter* Formateur;
  IPtr<IFormatter> Tenu;
  explicit Banc(bool lever = true)
      : Formateur(Construire<TBinaryFormatter>(TEncoding::UTF8(), lever, &Flux, false)),
        Tenu(Formateur) {}
  explicit Banc(const Octets& contenu) : Banc() {
    Flux.Write(contenu.data(), static_cast<Int64>(contenu.size()));
    Flux.SetPosition(0);
  }
  TBinaryFormatter* operator->() { return Formateur; }
};

class TEssaiPointFormatter : public TObjetSerialisable {
  QL_OBJET_SERIALISABLE(TEssaiPointFormatter, TObjetSerialisable)

 public:
  using TObjetSerialisable::TObjetSerialisable;
  Integer X = 0;
  String Nom;
  TClasseFormatSerialisation FormatRecu = nullptr;

  void Serialiser(IFormatter* f, TClasseFormatSerialisation format) override {
    EcrireMarqueur(f);
    f->EcrireInteger(X);
    f->EcrireString(Nom);
  }
  void Deserialiser(IFormatter* f, TClasseFormatSerialisation format) override {
    FormatRecu = format;
    LireMarqueur(f);
    f->LireInteger(X);
    f->LireString(Nom);
  }
};

// Answers interfaces but has no class metadata.
struct IEssaiAnonyme : virtual IInterface {
  QL_INTERFACE(IEssaiAnonyme, "{3C1F0E52-7A77-4A0B-9E0D-5C2B7D1E4F01}")
};
class TEssaiAnonymeFormatter : public TObjetInterfacable, public IEssaiAnonyme {
 public:
  TEssaiAnonymeFormatter() : TObjetInterfacable(true) {}
};

const Octets PointEcrit = Chaine("TESSAIPOINTFORMATTER") + Octets{0x00, 0x2A, 0, 0, 0} +
                          Chaine("Nord");

}  // namespace

TEST(Formatter, SerialisableObjectIsItsUpperCaseClassNameThenItsContent) {
  IPtr<IInterface> point(Construire<TEssaiPointFormatter>(true));
  auto* p = dynamic_cast<TEssaiPointFormatter*>(point.get());
  p->X = 42;
  p->Nom = u"Nord";
  Banc e;
  e->EcrireInterface(point.get(), TFSComplet::Format());
  EXPECT_EQ(Contenu(e.Flux), PointEcrit);
  Banc eo;
  eo->EcrireObjet(p, TFSComplet::Format());
  EXPECT_EQ(Contenu(eo.Flux), PointEcrit);

  Banc l(PointEcrit);
  IPtr<IInterface> lu;
  l->LireInterface(TFSComplet::Format(), lu);
  auto* q = dynamic_cast<TEssaiPointFormatter*>(lu.get());
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->X, 42);
  EXPECT_EQ(q->Nom, u"Nord");
  EXPECT_EQ(q->FormatRecu, TFSComplet::Format());
  // The interface is its only holder: it goes with the last release.
  EXPECT_TRUE(q->LiberationAutomatique());
  lu = nullptr;

  Banc lo(PointEcrit);
  TObject* objet = lo->LireObjet(TFSComplet::Format());
  auto* r = dynamic_cast<TEssaiPointFormatter*>(objet);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Nom, u"Nord");
  EXPECT_EQ(lo.Flux.GetPosition(), lo.Flux.GetSize());
  TObject::Free(objet);
}

TEST(Formatter, NothingIsNilAndReadsBackAsNull) {
  const Octets nil = Chaine("NIL");
  Banc e;
  e->EcrireInterface(nullptr, TFSComplet::Format());
  e->EcrireObjet(nullptr, TFSComplet::Format());
  e->EcrireClasse(nullptr);
  e->EcrireMetaInfo(nullptr);
  EXPECT_EQ(Contenu(e.Flux), nil + nil + nil + nil);

  Banc l(nil + nil + nil + nil);
  IPtr<IInterface> i(Construire<TEssaiPointFormatter>(true));
  l->LireInterface(TFSComplet::Format(), i);
  EXPECT_FALSE(i);
  EXPECT_EQ(l->LireObjet(TFSComplet::Format()), nullptr);
  TClass c = TObject::ClassInfo();
  EXPECT_EQ(l->LireClasse(c), 7);
  EXPECT_EQ(c, nullptr);
  IPtr<IMetaInfo> m;
  EXPECT_EQ(l->LireMetaInfo(m), 7);
  EXPECT_FALSE(m);
}

TEST(Formatter, ObjectsWithoutMetadataOrInterfacesWriteNothing) {
  Banc e;
  IPtr<IEssaiAnonyme> anonyme(Construire<TEssaiAnonymeFormatter>());
  e->EcrireInterface(anonyme.get(), TFSComplet::Format());
  TMemoryStream sansInterface;
  e->EcrireObjet(&sansInterface, TFSComplet::Format());
  EXPECT_EQ(e.Flux.GetSize(), 0);
  anonyme = nullptr;
}

TEST(Formatter, UnknownOrAmbiguousNamesRaiseTheMetadataMessage) {
  TSingletonMetaInfo::GetMetaInfo(QL_GUID("{6A3E51B0-1111-4C2A-9D11-000000000001}"),
                                  u"EssaiDoublonFormatter");
  TSingletonMetaInfo::GetMetaInfo(QL_GUID("{6A3E51B0-1111-4C2A-9D11-000000000002}"),
                                  u"ESSAIDOUBLONFORMATTER");
  for (const char* nom : {"ESSAIINCONNUFORMATTER", "EssaiDoublonFormatter"}) {
    Banc l(Chaine(nom));
    try {
      l->LireObjet(TFSComplet::Format());
      FAIL() << nom;
    } catch (const Exception& ex) {
      EXPECT_EQ(ex.Message(), u"Les méta-informations de nom \"" + Utf8ToString(nom) +
                                  u"\" sont incomplètes ou manquantes.");
    }
  }
}

TEST(Formatter, ClassesTravelByTheirMetadataName) {
  Banc e;
  EXPECT_EQ(e->EcrireClasse(TMemoryStream::ClassInfo()), 4 + 13);
  EXPECT_EQ(Contenu(e.Flux), Chaine("TMEMORYSTREAM"));
  Banc l(Chaine("TMEMORYSTREAM") + Chaine("TMEMORYSTREAM") + Octets{0xEE});
  TClass c = nullptr;
  EXPECT_EQ(l->LireClasse(c), 17);
  EXPECT_EQ(c, TMemoryStream::ClassInfo());
  // A class without instantiator reads as null and its content is left on the stream.
  EXPECT_EQ(l->LireObjet(TFSComplet::Format()), nullptr);
  EXPECT_EQ(l.Flux.GetPosition(), 34);
  // A simple type's metadata travels under its name as registered.
  const IPtr<IMetaInfo> type = TSingletonMetaInfo::GetMetaInfo(
      QL_GUID("{6A3E51B0-1111-4C2A-9D11-000000000003}"), u"EssaiTypeFormatter");
  Banc m;
  m->EcrireMetaInfo(type.get());
  EXPECT_EQ(Contenu(m.Flux), Chaine("EssaiTypeFormatter"));
  Banc lm(Chaine("essaitypeformatter"));
  IPtr<IMetaInfo> relu;
  lm->LireMetaInfo(relu);
  EXPECT_TRUE(relu == type);
}

TEST(Formatter, TypedValuesOfTheBaseKinds) {
  const ShortInt si = -3;
  const Byte by = 200;
  const SmallInt sm = -300;
  const Word w = 60000;
  const Integer i = -70000;
  const Cardinal c = 4000000000u;
  const Single s = 1.5f;
  const Double d = -0.25;
  const Extended x = 2.0L;
  const TDateTime dt(1.0);
  const Int64 i64 = -5;
  const TClass classe = TMemoryStream::ClassInfo();
  const String texte = u"é";
  Banc e;
  EXPECT_EQ(e->EcrireValeur(&si, TypeInfoOf<ShortInt>()), 1);
  EXPECT_EQ(e->EcrireValeur(&by, TypeInfoOf<Byte>()), 1);
  EXPECT_EQ(e->EcrireValeur(&sm, TypeInfoOf<SmallInt>()), 2);
  EXPECT_EQ(e->EcrireValeur(&w, TypeInfoOf<Word>()), 2);
  EXPECT_EQ(e->EcrireValeur(&i, TypeInfoOf<Integer>()), 4);
  EXPECT_EQ(e->EcrireValeur(&c, TypeInfoOf<Cardinal>()), 4);
  EXPECT_EQ(e->EcrireValeur(&s, TypeInfoOf<Single>()), 4);
  EXPECT_EQ(e->EcrireValeur(&d, TypeInfoOf<Double>()), 8);
  EXPECT_EQ(e->EcrireValeur(&x, TypeInfoOf<Extended>()), 10);
  EXPECT_EQ(e->EcrireValeur(&dt, TypeInfoOf<TDateTime>()), 8);
  EXPECT_EQ(e->EcrireValeur(&i64, TypeInfoOf<Int64>()), 8);
  EXPECT_EQ(e->EcrireValeur(&classe, TypeInfoOf<TClass>()), 17);
  EXPECT_EQ(e->EcrireValeur(&texte, TypeInfoOf<String>()), 6);
  const Octets attendu = Octets{0xFD, 200, 0xD4, 0xFE, 0x60, 0xEA, 0x90, 0xEE, 0xFE, 0xFF,
                                     0x00, 0x28, 0x6B, 0xEE, 0x00, 0x00, 0xC0, 0x3F, 0, 0, 0,
                                     0, 0, 0, 0xD0, 0xBF, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x40,
                                     0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0xFB, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0xFF, 0xFF, 0xFF} +
                          Chaine("TMEMORYSTREAM") + Octets{2, 0, 0, 0, 0xC3, 0xA9};
  EXPECT_EQ(Contenu(e.Flux), attendu);

  Banc l(Contenu(e.Flux));
  ShortInt si2 = 0;
  Byte by2 = 0;
  SmallInt sm2 = 0;
  Word w2 = 0;
  Integer i2 = 0;
  Cardinal c2 = 0;
  Single s2 = 0;
  Double d2 = 0;
  Extended x2 = 0;
  TDateTime dt2;
  Int64 i642 = 0;
  TClass classe2 = nullptr;
  String texte2 = u"ancien";
  l->LireValeur(&si2, TypeInfoOf<ShortInt>());
  l->LireValeur(&by2, TypeInfoOf<Byte>());
  l->LireValeur(&sm2, TypeInfoOf<SmallInt>());
  l->LireValeur(&w2, TypeInfoOf<Word>());
  l->LireValeur(&i2, TypeInfoOf<Integer>());
  l->LireValeur(&c2, TypeInfoOf<Cardinal>());
  l->LireValeur(&s2, TypeInfoOf<Single>());
  l->LireValeur(&d2, TypeInfoOf<Double>());
  l->LireValeur(&x2, TypeInfoOf<Extended>());
  l->LireValeur(&dt2, TypeInfoOf<TDateTime>());
  l->LireValeur(&i642, TypeInfoOf<Int64>());
  l->LireValeur(&classe2, TypeInfoOf<TClass>());
  EXPECT_EQ(l->LireValeur(&texte2, TypeInfoOf<String>()), 6);
  EXPECT_EQ(si2, si);
  EXPECT_EQ(by2, by);
  EXPECT_EQ(sm2, sm);
  EXPECT_EQ(w2, w);
  EXPECT_EQ(i2, i);
  EXPECT_EQ(c2, c);
  EXPECT_EQ(s2, s);
  EXPECT_EQ(d2, d);
  EXPECT_EQ(x2, x);
  EXPECT_EQ(dt2, dt);
  EXPECT_EQ(i642, i64);
  EXPECT_EQ(classe2, classe);
  EXPECT_EQ(texte2, texte);
}

TEST(Formatter, CompAndCurrencyMoveNothing) {
  for (const TFloatType ft : {TFloatType::ftComp, TFloatType::ftCurr}) {
    TTypeInfo type;
    type.Kind = TTypeKind::tkFloat;
    type.FloatType = ft;
    type.Size = 8;
    const Int64 valeur = 1234;
    Int64 lu = 99;
    Banc e;
    EXPECT_EQ(e->EcrireValeur(&valeur, &type), 0);
    EXPECT_EQ(e->LireValeur(&lu, &type), 0);
    EXPECT_EQ(e.Flux.GetSize(), 0);
    EXPECT_EQ(lu, 99);
  }
}

TEST(Formatter, UnsupportedKindsRaiseWithTheFormatterAndKindNames) {
  TTypeInfo objet;
  objet.Kind = TTypeKind::tkClass;
  objet.Name = "TObject";
  const struct {
    PTypeInfo Type;
    const char16_t* Genre;
  } cas[] = {{TypeInfoOf<TGUID>(), u"tkRecord"},
             {TypeInfoOf<Char>(), u"tkWChar"},
             {&objet, u"tkClass"}};
  for (const auto& c : cas) {
    Byte tampon[32] = {};
    Banc e;
    try {
      e->EcrireValeur(tampon, c.Type);
      FAIL() << StringToUtf8(c.Genre);
    } catch (const Exception& ex) {
      EXPECT_EQ(ex.Message(),
                String(u"TBinaryFormatter.Write () ne sait pas écrire une donnée de type ") +
                    c.Genre);
    }
    try {
      e->LireValeur(tampon, c.Type);
      FAIL() << StringToUtf8(c.Genre);
    } catch (const Exception& ex) {
      EXPECT_EQ(ex.Message(),
                String(u"TBinaryFormatter.Read () ne sait pas lire une donnée de type ") +
                    c.Genre);
    }
    EXPECT_EQ(e.Flux.GetSize(), 0);
  }
}

namespace {
class TFluxSurveille : public TMemoryStream {
 public:
  explicit TFluxSurveille(bool& detruit) : FDetruit(detruit) {}
  ~TFluxSurveille() override { FDetruit = true; }

 private:
  bool& FDetruit;
};

// Writes and reads raw bytes one by one, as the abstract formatter does.
class TFormatterOctetParOctet : public TBinaryFormatter {
 public:
  using TBinaryFormatter::TBinaryFormatter;
  Integer EcrireOctets(const void* t, Integer n) override {
    return TCustomFormatter::EcrireOctets(t, n);
  }
  Integer LireOctets(void* t, Integer n) override { return TCustomFormatter::LireOctets(t, n); }
  Integer EcrireByte(Byte v) override { return EcrireDansFlux(&v, 1); }
  Integer LireByte(Byte& v) override { return LireDepuisFlux(&v, 1); }
};
}  // namespace

TEST(Formatter, StreamOwnershipContextAndFlags) {
  bool detruit = false;
  {
    IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), false,
                                                     Construire<TFluxSurveille>(detruit), true));
    EXPECT_FALSE(f->GetLeverErreurs());
    f->SetLeverErreurs(true);
    EXPECT_TRUE(f->GetLeverErreurs());
    IPtr<IInterface> contexte(Construire<TEssaiPointFormatter>(true));
    f->SetContexte(contexte.get());
    EXPECT_TRUE(f->GetContexte() == contexte);
  }
  EXPECT_TRUE(detruit);

  bool emprunte = false;
  auto flux = CreerPossede<TFluxSurveille>(emprunte);
  { IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, flux.get(), false)); }
  EXPECT_FALSE(emprunte);

  // Without a stream, the formatter makes its own memory stream.
  IPtr<IFormatter> propre(Construire<TBinaryFormatter>(nullptr, true, nullptr, false));
  ASSERT_NE(propre->GetFlux(), nullptr);
  propre->EcrireString(u"é");
  EXPECT_EQ(propre->GetFlux()->GetSize(), 6);
  EXPECT_EQ(propre->GetEncoding(), TEncoding::UTF8());
}

TEST(Formatter, RawBytesOneByOneFollowTheSummingRule) {
  TMemoryStream flux;
  IPtr<IFormatter> f(Construire<TFormatterOctetParOctet>(TEncoding::UTF8(), false, &flux, false));
  const Byte octets[] = {1, 2, 3};
  EXPECT_EQ(f->EcrireOctets(octets, 3), 3);
  EXPECT_EQ(f->EcrireOctets(octets, 0), 0);
  flux.SetPosition(1);
  Byte lus[3] = {9, 9, 9};
  // Two bytes remain: the third read fails and the whole read answers -1.
  EXPECT_EQ(f->LireOctets(lus, 3), -1);
  EXPECT_EQ(lus[0], 2);
  EXPECT_EQ(lus[1], 3);
}

}  // namespace FormatterTests
