#include <gtest/gtest.h>

#include "foundation/values/Erreur.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/values/NetException.h"
#include "foundation/serialization/BinaryFormatter.h"

using namespace ql;

TEST(NetException, EveryClassRoundTripsByNameAndIsRaisedWithItsType) {
  ql::NetException::Initialiser();
  const TClasseExceptionSerialisable classes[] = {
      EExceptionNet::ClasseSerialisable(),
      EExceptionAbandonUtilisateur::ClasseSerialisable(),
      EExceptionDeserializationNetDonnee::ClasseSerialisable(),
      EExceptionSerializationNetDonnee::ClasseSerialisable(),
      EExceptionLectureStream::ClasseSerialisable(),
      EExceptionLectureFichier::ClasseSerialisable(),
      EExceptionFormatFichierInconnu::ClasseSerialisable(),
      EExceptionFichierManquant::ClasseSerialisable(),
      EExceptionLectureCommandesSurConversion::ClasseSerialisable(),
      EExceptionAbandonLecture::ClasseSerialisable(),
      EExceptionEcritureFichier::ClasseSerialisable(),
      EExceptionEcritureFichierPhysique::ClasseSerialisable(),
      EExceptionEcritureCommande::ClasseSerialisable(),
      EExceptionSerialisationArticle::ClasseSerialisable(),
      EExceptionDeserialisationArticle::ClasseSerialisable(),
      EExceptionVerrouillageFichier::ClasseSerialisable(),
      EExceptionControlePostLecture::ClasseSerialisable(),
      EExceptionArretServeurNecessaire::ClasseSerialisable(),
  };
  TMemoryStream flux;
  IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
  for (const TClasseExceptionSerialisable classe : classes) {
    Possede<TObject> original(classe->Creer());
    auto* e = dynamic_cast<EExceptionNet*>(original.get());
    ASSERT_NE(e, nullptr) << classe->Classe->Nom;
    IPtr<IResultat> r(Construire<TErreur>(classe->Classe->ClassName()));
    e->AjouterResultatParent(r.get());
    f->EcrireObjet(e, TFSComplet::Format());
  }
  flux.SetPosition(0);
  for (const TClasseExceptionSerialisable classe : classes) {
    Possede<TObject> lu(f->LireObjet(TFSComplet::Format()));
    auto* copie = dynamic_cast<EExceptionNet*>(lu.get());
    ASSERT_NE(copie, nullptr) << classe->Classe->Nom;
    try {
      copie->Lever();
    } catch (const EExceptionNet& leve) {
      EXPECT_EQ(leve.ClassType(), classe->Classe);
      EXPECT_EQ(leve.Message(), classe->Classe->ClassName());
      EXPECT_EQ(const_cast<EExceptionNet&>(leve).GetResultat()->GetMessage(), leve.Message());
    }
  }
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
}

TEST(NetException, StartUpDeclaresTheClassesByName) {
  ql::NetException::Initialiser();
  for (const char16_t* nom :
       {u"EExceptionArretServeurNecessaire", u"EEXCEPTIONLECTUREFICHIER", u"eexceptionnet"}) {
    IPtr<IMetaInfo> meta;
    {
      TVerrouMetaInfo verrou;
      meta = TSingletonMetaInfo::GetMetaInfoParNom(nom);
    }
    IPtr<IInstanciateur> instanciateur;
    ASSERT_TRUE(Supports<IInstanciateur>(meta.get(), instanciateur)) << StringToUtf8(nom);
    EXPECT_EQ(dynamic_cast<TObject*>(instanciateur.get())->ClassType(),
              TInstanciateurEResultat::ClassInfo());
  }
}

TEST(NetException, AbandonLectureCarriesCauseAndResult) {
  EExceptionAbandonLecture silencieux(TypeCauseAbandonLecture::ResterSilencieux);
  EXPECT_EQ(silencieux.Cause(), TypeCauseAbandonLecture::ResterSilencieux);
  EXPECT_EQ(silencieux.Message(), u"");
  EXPECT_FALSE(silencieux.GetResultat());

  IPtr<IResultat> r(Construire<TErreur>(NetException::RS_LectureImpossibleVersionUlterieure.data()));
  EExceptionAbandonLecture e(TypeCauseAbandonLecture::VersionUlterieure, r.get());
  e.SetTitre(u"Ouverture impossible");
  EXPECT_EQ(e.Cause(), TypeCauseAbandonLecture::VersionUlterieure);
  EXPECT_EQ(e.Message(), u"Cette base est illisible car enregistrée avec une version ultérieure !");
  EXPECT_EQ(e.Titre(), u"Ouverture impossible");
  try {
    e.Lever();
  } catch (const EExceptionAbandonLecture& copie) {
    EXPECT_EQ(copie.Cause(), TypeCauseAbandonLecture::VersionUlterieure);
    EXPECT_EQ(copie.Titre(), u"Ouverture impossible");
  }
}

TEST(NetException, OnlyTheServerStopExceptionAsksForTheStop) {
  EExceptionArretServeurNecessaire arret;
  EExceptionEcritureFichierPhysique physique;
  EXPECT_TRUE(Supports<IArretServeurNecessaire>(static_cast<IInterface*>(static_cast<IFSComplet*>(&arret))));
  EXPECT_FALSE(Supports<IArretServeurNecessaire>(static_cast<IInterface*>(static_cast<IFSComplet*>(&physique))));
  EXPECT_TRUE(physique.InheritsFrom(EExceptionEcritureFichier::ClassInfo()));
}
