#include <gtest/gtest.h>

#include <string>

#include "engine/journal/FSFichierCommandes.h"
#include "engine/journal/FSModeReponse.h"
#include "engine/journal/FSModeRequete.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace FSFichierCommandesTests {
namespace {

// Records which of its forms each format asked for.
class TObjetFormes : public TObjetInterfacable,
                     public virtual IFSComplet,
                     public virtual IFSFichierCommandes,
                     public virtual IFSFichierCommandesPlusFormat,
                     public virtual IFSFichierCommandesAvantArticleNetXiSerialise,
                     public virtual IFSModeRequete,
                     public virtual IFSModeReponse {
  QL_CLASS(TObjetFormes, TObjetInterfacable)

 public:
  TObjetFormes() : TObjetInterfacable(true) {}
  void Serialiser(IFormatter*, TClasseFormatSerialisation f) override { Noter("complet", f); }
  void Deserialiser(IFormatter*, TClasseFormatSerialisation f) override { Noter("complet", f); }
  void EcrireDansFichier(IFormatter*, TClasseFormatSerialisation f) override {
    Noter("fichier", f);
  }
  void LireDepuisFichier(IFormatter*, TClasseFormatSerialisation f) override {
    Noter("fichier", f);
  }
  void LireDepuisFichierPlusFormat(IFormatter*, TClasseFormatSerialisation f) override {
    Noter("plus", f);
  }
  void LireDepuisFichierAvantArticleNetXiSerialise(IFormatter*,
                                                   TClasseFormatSerialisation f) override {
    Noter("avant", f);
  }
  void EcrireRequete(IFormatter*, TClasseFormatSerialisation f) override { Noter("requete", f); }
  void LireRequete(IFormatter*, TClasseFormatSerialisation f) override { Noter("requete", f); }
  void EcrireReponse(IFormatter*, TClasseFormatSerialisation f) override { Noter("reponse", f); }
  void LireReponse(IFormatter*, TClasseFormatSerialisation f) override { Noter("reponse", f); }

  std::string Forme;
  TClasseFormatSerialisation Format = nullptr;

 private:
  void Noter(const char* forme, TClasseFormatSerialisation f) {
    Forme = forme;
    Format = f;
  }
};

// Only the complete form.
class TObjetComplet : public TObjetInterfacable, public virtual IFSComplet {
  QL_CLASS(TObjetComplet, TObjetInterfacable)

 public:
  TObjetComplet() : TObjetInterfacable(true) {}
  void Serialiser(IFormatter*, TClasseFormatSerialisation f) override { Format = f; }
  void Deserialiser(IFormatter*, TClasseFormatSerialisation f) override { Format = f; }
  TClasseFormatSerialisation Format = nullptr;
};

struct Cas {
  TClasseFormatSerialisation Format;
  const char* Ecriture;  // nullptr: writing raises
  const char* Lecture;
};

}  // namespace

TEST(FSFichierCommandesTest, EachFormatUsesItsInterfaceElseTheCompleteForm) {
  const Cas cas[] = {
      {TFSFichierCommandes::Format(), "fichier", "fichier"},
      {TFSFichierCommandesPlusFormat::Format(), nullptr, "plus"},
      {TFSFichierCommandesAvantArticleNetXiSerialise::Format(), nullptr, "avant"},
      {TFSModeRequete::Format(), "requete", "requete"},
      {TFSModeReponse::Format(), "reponse", "reponse"},
  };
  const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, nullptr, true));
  for (const Cas& c : cas) {
    SCOPED_TRACE(StringToUtf8(c.Format->Classe->ClassName()));
    const IPtr<IInterface> tenu(static_cast<IFSComplet*>(Construire<TObjetFormes>()));
    auto* objet = dynamic_cast<TObjetFormes*>(tenu.get());
    const IPtr<IInterface> tenuComplet(static_cast<IFSComplet*>(Construire<TObjetComplet>()));
    auto* complet = dynamic_cast<TObjetComplet*>(tenuComplet.get());
    if (c.Ecriture) {
      c.Format->Serialiser(tenu.get(), f.get());
      EXPECT_EQ(objet->Forme, c.Ecriture);
      EXPECT_EQ(objet->Format, c.Format);
      c.Format->Serialiser(tenuComplet.get(), f.get());
      EXPECT_EQ(complet->Format, c.Format);
    } else {
      try {
        c.Format->Serialiser(tenuComplet.get(), f.get());
        ADD_FAILURE() << "no exception";
      } catch (const Exception& e) {
        EXPECT_EQ(e.ClassType(), Exception::ClassInfo());
        EXPECT_EQ(e.Message(), u"L'écriture dans un ancien format n'est pas supportée");
      }
      EXPECT_THROW(c.Format->Serialiser(tenu.get(), f.get()), Exception);
    }
    c.Format->Deserialiser(tenu.get(), f.get());
    EXPECT_EQ(objet->Forme, c.Lecture);
    EXPECT_EQ(objet->Format, c.Format);
    complet->Format = nullptr;
    c.Format->Deserialiser(tenuComplet.get(), f.get());
    EXPECT_EQ(complet->Format, c.Format);
  }
}

TEST(FSFichierCommandesTest, FormatsAreKnownByName) {
  for (const char16_t* nom :
       {u"TFSFichierCommandes", u"TFSFichierCommandesPlusFormat",
        u"TFSFichierCommandesAvantArticleNetXiSerialise", u"TFSModeReponse"}) {
    TVerrouMetaInfo verrou;
    EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(nom)) << StringToUtf8(nom);
  }
}

}  // namespace FSFichierCommandesTests
