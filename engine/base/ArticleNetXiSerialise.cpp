#include "engine/base/ArticleNetXiSerialise.h"

#include "engine/base/NetXi.h"

#include <cstring>
#include <vector>

#include "engine/tables/XiCS.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* netXi, Cardinal numero)
    : TObjetSerialisable(false), FNetXi(netXi) {
  if (!FNetXi) return;
  FSerialisateur = IPtr<ISerialisateurParametre>(FNetXi->GetSerialisateur());
  if (!FSerialisateur) return;
  if (numero != 0 && FNetXi->EstValeurSimple()) {
    // Same identifier and stored form as the containers would hold (an absent record leaves
    // identifier 0 and an empty value).
    FValeur = std::make_unique<TValeurArticleStocke>(*FNetXi);
    FNetXi->CapturerValeur(numero, FIdentifiant, FValeur->Adresse());
    return;
  }
  CreerConteneur();
  if (numero != 0) FNetXi->CapturerArticle(numero, FIdentifiant, FConteneur);
}

void TArticleNetXiSerialise::CreerConteneur() {
  const String nom = FNetXi->ClassName();
  FConteneurs = CreerPossede<TGestionnaireConteneurs>();
  FInfo = CreerPossede<TInfoParametreServiceInvocable>(nom, nom, 0, Byte(0), FSerialisateur.get());
  FConteneur = FConteneurs->GetOrCreate(FInfo.get());
  if (!FValeur) return;
  FNetXi->CopierValeur(FValeur->Adresse(), FConteneur->GetAdresseValeur());
  FValeur.reset();
}

TConteneurParametre* TArticleNetXiSerialise::GetConteneur() {
  if (FValeur) CreerConteneur();
  return FConteneur;
}

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* netXi, const void* article)
    : TArticleNetXiSerialise(netXi, Cardinal(0)) {
  if (!FNetXi || !article || !FConteneur) return;
  if (const TXiClientServeur_* table = FNetXi->GetTable(); table && table->IndexIdent())
    std::memcpy(&FIdentifiant, static_cast<const Byte*>(article) + table->OffsetIdent(), sizeof FIdentifiant);
  FNetXi->EcrireArticle(article, FConteneur, nullptr, String(), false);
}

TArticleNetXiSerialise::~TArticleNetXiSerialise() {
  FValeur.reset();
  if (FConteneur && FSerialisateur) FSerialisateur->LibererConteneur(FConteneur, false);
  FConteneur = nullptr;
  FConteneurs.reset();
}

void TArticleNetXiSerialise::Serialiser(IFormatter* formateur, TClasseFormatSerialisation) {
  // The plain value is encoded as the serializer writes into the plain binary formatter (no
  // size before values, the encoding's bytes); any other formatter takes the containers.
  const auto* binaire = FValeur ? dynamic_cast<const TBinaryFormatter*>(formateur) : nullptr;
  const bool direct = binaire && binaire->ClassType() == TBinaryFormatter::ClassInfo() && formateur->GetEncoding();
  if (FValeur && !direct) CreerConteneur();
  EcrireMarqueur(formateur);
  formateur->EcrireCardinal(FIdentifiant);
  formateur->EcrireInteger(FNetXi ? FNetXi->NumeroFormatArticle() : 0);
  if (direct) {
    std::vector<Byte> octets;
    FNetXi->EncoderValeur(FValeur->Adresse(), formateur->GetEncoding(), octets);
    if (!octets.empty()) formateur->EcrireOctets(octets.data(), Integer(octets.size()));
  } else if (FConteneur) {
    FSerialisateur->SerialiserValeur(FConteneur, formateur, true);
  }
}

void TArticleNetXiSerialise::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation) {
  if (FValeur) CreerConteneur();
  LireMarqueur(formateur);
  if (formateur->LireCardinal(FIdentifiant) < 0) throw EReadError(SErreurLectureFlux);
  Integer numeroFormat = 0;
  if (formateur->LireInteger(numeroFormat) < 0) throw EReadError(SErreurLectureFlux);
  if (FConteneur) FSerialisateur->DeserialiserValeur(FConteneur, formateur, true);
}

}  // namespace ql
