#include "engine/base/ArticleNetXiSerialise.h"

#include "engine/base/NetXi.h"

#include <cstring>

#include "engine/tables/XiCS.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* netXi, Cardinal numero)
    : TObjetSerialisable(false), FNetXi(netXi) {
  if (!FNetXi) return;
  FSerialisateur = IPtr<ISerialisateurParametre>(FNetXi->GetSerialisateur());
  if (FSerialisateur) {
    const String nom = FNetXi->ClassName();
    FConteneurs = CreerPossede<TGestionnaireConteneurs>();
    FInfo = CreerPossede<TInfoParametreServiceInvocable>(nom, nom, 0, Byte(0),
                                                         FSerialisateur.get());
    FConteneur = FConteneurs->GetOrCreate(FInfo.get());
  }
  if (numero != 0 && FConteneur) FNetXi->CapturerArticle(numero, FIdentifiant, FConteneur);
}

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* netXi, const void* article)
    : TArticleNetXiSerialise(netXi, Cardinal(0)) {
  if (!FNetXi || !article || !FConteneur) return;
  if (const TXiClientServeur_* table = FNetXi->GetTable(); table && table->IndexIdent())
    std::memcpy(&FIdentifiant, static_cast<const Byte*>(article) + table->OffsetIdent(), sizeof FIdentifiant);
  FNetXi->EcrireArticle(article, FConteneur, nullptr, String(), false);
}

TArticleNetXiSerialise::~TArticleNetXiSerialise() {
  if (FConteneur && FSerialisateur) FSerialisateur->LibererConteneur(FConteneur, false);
  FConteneur = nullptr;
  FConteneurs.reset();
}

void TArticleNetXiSerialise::Serialiser(IFormatter* formateur, TClasseFormatSerialisation) {
  EcrireMarqueur(formateur);
  formateur->EcrireCardinal(FIdentifiant);
  formateur->EcrireInteger(FNetXi ? FNetXi->NumeroFormatArticle() : 0);
  if (FConteneur) FSerialisateur->SerialiserValeur(FConteneur, formateur, true);
}

void TArticleNetXiSerialise::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation) {
  LireMarqueur(formateur);
  if (formateur->LireCardinal(FIdentifiant) < 0) throw EReadError(SErreurLectureFlux);
  Integer numeroFormat = 0;
  if (formateur->LireInteger(numeroFormat) < 0) throw EReadError(SErreurLectureFlux);
  if (FConteneur) FSerialisateur->DeserialiserValeur(FConteneur, formateur, true);
}

}  // namespace ql
