#include "foundation/serialization/CustomParametre.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/BinaryFormatter.h"

using namespace ql;

namespace CustomParametreTests {
namespace {

using Octets = std::vector<Byte>;

IPtr<IMetaInfo> MetaInfoEssaiEntier() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{6D0E1A52-3B7C-4F1D-9A2E-5C8B7D6E4F31}"),
                                         u"ESSAIENTIER");
}

class TEssaiParametre : public TCustomParametre {
  QL_PARAMETRE(TEssaiParametre, TCustomParametre)

 public:
  explicit TEssaiParametre(bool liberationAutomatique)
      : TCustomParametre(liberationAutomatique) {}
  TEssaiParametre(const String& nom, Integer valeur) : TCustomParametre(nom, true), Valeur(valeur) {}

  void SerialiserContenu(IFormatter* formateur, TClasseFormatSerialisation) override {
    formateur->EcrireInteger(Valeur);
  }
  void DeserialiserContenu(IFormatter* formateur, TClasseFormatSerialisation) override {
    formateur->LireInteger(Valeur);
  }
  String TracerValeur(TCustomTraceur* traceur) override {
    return traceur->TracerChaine(u"valeur");
  }
  String TracerDetails(bool options, TCustomTraceur* traceur) override {
    return traceur->TracerChaine(options ? u"complet" : u"court");
  }
  static IPtr<IMetaInfo> GetMetaInfoTypeDonnee() { return MetaInfoEssaiEntier(); }

  Integer Valeur = 0;
};

// Two classes of a value type of their own, asked for by one test only: which class the value
// type links back to must not depend on the order the tests run in.
IPtr<IMetaInfo> MetaInfoEssaiLien() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{0B7E4C21-96D3-4A58-B1F0-7E2D5A9C8364}"),
                                         u"ESSAILIEN");
}

class TEssaiLienParametre : public TEssaiParametre {
  QL_PARAMETRE(TEssaiLienParametre, TEssaiParametre)

 public:
  using TEssaiParametre::TEssaiParametre;
  static IPtr<IMetaInfo> GetMetaInfoTypeDonnee() { return MetaInfoEssaiLien(); }
};

class TEssaiLienParametreBis : public TEssaiLienParametre {
  QL_PARAMETRE(TEssaiLienParametreBis, TEssaiLienParametre)

 public:
  using TEssaiLienParametre::TEssaiLienParametre;
};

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

}  // namespace

TEST(CustomParametre, ElementsFormIsTheValueAlone) {
  const IPtr<ICustomParametre> tenu(Construire<TEssaiParametre>(u"Nb", 5));
  auto* p = dynamic_cast<TEssaiParametre*>(tenu.get());
  Banc b;
  p->SerialiserElements(b.Formateur.get(), nullptr);
  EXPECT_EQ(b.Ecrits(), (Octets{0x05, 0x00, 0x00, 0x00}));
}

TEST(CustomParametre, CompleteFormHasMarkerNameFlagAttributeThenValue) {
  const IPtr<ICustomParametre> tenu(Construire<TEssaiParametre>(u"Nb", 5));
  auto* p = dynamic_cast<TEssaiParametre*>(tenu.get());
  p->SetPossedeValeur(true);
  p->SetAttribut(0x0102);
  Banc b;
  p->Serialiser(b.Formateur.get(), nullptr);
  EXPECT_EQ(b.Ecrits(), (Octets{0x00,                          // marker
                                0x02, 0x00, 0x00, 0x00, 'N', 'b',  // name
                                0x01,                          // owns-value flag
                                0x02, 0x01, 0x00, 0x00,        // attribute
                                0x05, 0x00, 0x00, 0x00}));     // value
}

TEST(CustomParametre, CompleteFormReadsBackWhateverTheMarker) {
  for (const Byte marqueur : {Byte{0x00}, Byte{0x01}}) {
    Banc b({marqueur, 0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c', 0x01, 0xFF, 0xFF, 0xFF, 0xFF,
            0x2A, 0x00, 0x00, 0x00});
    const IPtr<ICustomParametre> tenu(Construire<TEssaiParametre>(u"ancien nom", 0));
    auto* p = dynamic_cast<TEssaiParametre*>(tenu.get());
    p->Deserialiser(b.Formateur.get(), nullptr);
    EXPECT_EQ(p->GetNom(), u"abc") << int(marqueur);
    EXPECT_TRUE(p->GetPossedeValeur());
    EXPECT_EQ(p->GetAttribut(), -1);
    EXPECT_EQ(p->Valeur, 42);
    EXPECT_EQ(b.Flux.GetPosition(), b.Flux.GetSize());
  }
}

TEST(CustomParametre, AssignerCopiesNameAndFlagButNotTheAttribute) {
  const IPtr<ICustomParametre> tenuSource(Construire<TEssaiParametre>(u"source", 1));
  const IPtr<ICustomParametre> tenuCible(Construire<TEssaiParametre>(u"cible", 2));
  auto* source = dynamic_cast<TEssaiParametre*>(tenuSource.get());
  auto* cible = dynamic_cast<TEssaiParametre*>(tenuCible.get());
  source->SetPossedeValeur(true);
  source->SetAttribut(7);
  cible->SetAttribut(3);
  cible->Assigner(source);
  EXPECT_EQ(cible->GetNom(), u"source");
  EXPECT_TRUE(cible->GetPossedeValeur());
  EXPECT_EQ(cible->GetAttribut(), 3);
  EXPECT_EQ(cible->Valeur, 2);  // the base leaves the value to descendants
}

TEST(CustomParametre, ClassMetadataLinksToTheValueTypeAndTheFirstClassStays) {
  const IPtr<IMetaInfoClasse> metaBis = TEssaiLienParametreBis::MetaInfoClasse();
  const IPtr<IMetaInfoClasse> meta = TEssaiLienParametre::MetaInfoClasse();
  ASSERT_TRUE(meta);
  ASSERT_TRUE(metaBis);
  const IPtr<IMetaInfo> metaType = MetaInfoEssaiLien();

  for (const auto& m : {meta, metaBis}) {
    const IPtr<IAvecMetaInfoTypeDonnee> lien = QueryAs<IAvecMetaInfoTypeDonnee>(m);
    ASSERT_TRUE(lien);
    EXPECT_TRUE(lien->GetMetaInfoTypeDonnee() == metaType);
  }
  // TEssaiLienParametreBis was asked for first.
  const IPtr<IAvecClasseParametre> retour = QueryAs<IAvecClasseParametre>(metaType);
  ASSERT_TRUE(retour);
  EXPECT_EQ(retour->GetMetaInfoClasseParametre(), metaBis.get());

  // An instance answers the same metadata.
  const IPtr<ICustomParametre> tenu(Construire<TEssaiLienParametre>(u"x", 0));
  EXPECT_TRUE(dynamic_cast<TEssaiLienParametre*>(tenu.get())->GetMetaInfoClasse() == meta);
}

TEST(CustomParametre, InstantiatorsCreateSelfFreeingParametersOfTheClass) {
  const IPtr<IMetaInfoClasse> meta = TEssaiParametre::MetaInfoClasse();
  const IPtr<IInstanciateurParametre> parNom = QueryAs<IInstanciateurParametre>(meta);
  ASSERT_TRUE(parNom);
  IPtr<ICustomParametre> p;
  parNom->Instancier(u"Nom", p);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetNom(), u"Nom");
  auto* objet = dynamic_cast<TEssaiParametre*>(p.get());
  ASSERT_NE(objet, nullptr);
  EXPECT_EQ(objet->ClassType(), TEssaiParametre::ClassInfo());
  EXPECT_TRUE(objet->LiberationAutomatique());

  const IPtr<IInstanciateur> simple = QueryAs<IInstanciateur>(meta);
  ASSERT_TRUE(simple);
  const IPtr<IInterface> i = simple->InstancierInterface();
  const IPtr<ICustomParametre> sansNom = QueryAs<ICustomParametre>(i);
  ASSERT_TRUE(sansNom);
  EXPECT_EQ(sansNom->GetNom(), u"");
}

TEST(CustomParametre, ObjectFormWritesTheClassNameAndReadsTheSameClassBack) {
  const IPtr<ICustomParametre> tenu(Construire<TEssaiParametre>(u"N", 9));
  Banc b;
  b.Formateur->EcrireInterface(tenu.get(), TFSComplet::Format());
  b.Flux.SetPosition(0);
  IPtr<IInterface> lu;
  b.Formateur->LireInterface(TFSComplet::Format(), lu);
  auto* p = dynamic_cast<TEssaiParametre*>(lu.get());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetNom(), u"N");
  EXPECT_EQ(p->Valeur, 9);
}

TEST(CustomParametre, TraceHoldsValueAndDetailsInAClassParagraphWhenTracingIsOn) {
  const IPtr<ICustomParametre> tenu(Construire<TEssaiParametre>(u"N", 9));
  auto* p = dynamic_cast<TEssaiParametre*>(tenu.get());
  TTraceurTexte traceur;
  EXPECT_TRUE(p->GetTracable());
  EXPECT_EQ(p->Tracer(true, &traceur), u"TEssaiParametre\r\n    valeur\r\n    complet\r\n");
  EXPECT_EQ(traceur.GetIndentation(), 0);
  // ITracable answers with the parameter's own texts.
  const IPtr<ITracable> tracable = QueryAs<ITracable>(tenu);
  ASSERT_TRUE(tracable);
  EXPECT_EQ(tracable->TracerAttributs(&traceur), u"valeur\r\n");
  p->SetTracable(false);
  EXPECT_EQ(p->Tracer(true, &traceur), u"");
  EXPECT_EQ(p->TracerTexte(), u"");
}

}  // namespace CustomParametreTests
