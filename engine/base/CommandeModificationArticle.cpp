#include "engine/base/CommandeModificationArticle.h"

#include <vector>

#include "engine/base/ArticleNetXiSerialise.h"
#include "engine/base/NetXi.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/Streams.h"

namespace ql {

namespace {

constexpr TGUID GUID_AliasArticle = QL_GUID("{51FE3DCF-49BA-482C-843B-55AB0950D83A}");

TClasseFormatSerialisation FormatOuComplet(TClasseFormatSerialisation format) {
  return format ? format : TFSComplet::Format();
}

}  // namespace

IPtr<IMetaInfo> TCommandeModificationArticle::GetMetaInfoAlias() {
  return TSingletonMetaInfo::GetMetaInfo(GUID_AliasArticle, u"MA");
}

TCommandeModificationArticle::TCommandeModificationArticle(bool liberationAutomatique)
    : TCommandeModification(liberationAutomatique) {}

TCommandeModificationArticle::TCommandeModificationArticle(TNetXi* netXi, Cardinal numero,
                                                           TypeModificationArticle genre)
    : TCommandeModification(static_cast<TCustomNetDonnee*>(netXi)),
      FArticle(Construire<TArticleNetXiSerialise>(netXi, numero)) {
  SetGenre(genre);
}

TCommandeModificationArticle::~TCommandeModificationArticle() {
  // The reader goes before the stream it reads.
  FLecteur = nullptr;
}

TNetXi* TCommandeModificationArticle::NetXi() const {
  TCustomNetDonnee* donnee = GetNetDonnee();
  return EstDeClasse<TNetXi>(donnee) ? static_cast<TNetXi*>(donnee) : nullptr;
}

Possede<TArticleNetXiSerialise> TCommandeModificationArticle::ImageVide() const {
  // Without the table file the record's layout is unknown: its bytes cannot be read.
  TNetXi* netXi = NetXi();
  if (!netXi) throw EInvalidCast(STranstypageIncorrect);
  return Possede<TArticleNetXiSerialise>(Construire<TArticleNetXiSerialise>(netXi, 0));
}

TConteneurParametre* TCommandeModificationArticle::GetConteneur() {
  Decoder();
  return FArticle ? FArticle->GetConteneur() : nullptr;
}

Cardinal TCommandeModificationArticle::GetIdentifiant() {
  Decoder();
  return FArticle ? FArticle->GetIdentifiant() : 0;
}

void TCommandeModificationArticle::Decoder() {
  if (!FLecteur) return;
  // Taken first: a decoding that fails is not tried again on garbage. The stream outlives its
  // reader.
  const Possede<TMemoryStream> flux = std::move(FFlux);
  const IPtr<IFormatter> lecteur = std::move(FLecteur);
  const TClasseFormatSerialisation format = FFormatLecture;
  FFormatLecture = nullptr;
  FArticle.reset();
  Possede<TArticleNetXiSerialise> image = ImageVide();
  format->DeserialiserObjet(image.get(), lecteur.get());
  // An image that leaves bytes of its block unread was written in another form: applying it
  // would replay a wrong record.
  if (flux && flux->GetPosition() != flux->GetSize()) throw EReadError(SErreurLectureFlux);
  FArticle = std::move(image);
}

// ---- forms ----

void TCommandeModificationArticle::EcrireRequete(IFormatter* formateur,
                                                 TClasseFormatSerialisation format) {
  TCommandeModification::EcrireRequete(formateur, format);
  EcrireGenreEtBloc(formateur, format);
}

void TCommandeModificationArticle::LireRequete(IFormatter* formateur,
                                               TClasseFormatSerialisation format) {
  TCommandeModification::LireRequete(formateur, format);
  LireGenreEtBloc(formateur, format);
}

void TCommandeModificationArticle::EcrireDansFichier(IFormatter* formateur,
                                                     TClasseFormatSerialisation format) {
  TCommandeModification::EcrireDansFichier(formateur, format);
  EcrireGenreEtBloc(formateur, format);
}

void TCommandeModificationArticle::LireDepuisFichier(IFormatter* formateur,
                                                     TClasseFormatSerialisation format) {
  TCommandeModification::LireDepuisFichier(formateur, format);
  LireGenreEtBloc(formateur, format);
}

void TCommandeModificationArticle::LireDepuisFichierPlusFormat(
    IFormatter* formateur, TClasseFormatSerialisation format) {
  TCommandeModification::LireDepuisFichierPlusFormat(formateur, format);
  LireGenreEtArticle(formateur, format);
}

void TCommandeModificationArticle::LireDepuisFichierAvantArticleNetXiSerialise(
    IFormatter* formateur, TClasseFormatSerialisation format) {
  TCommandeModification::LireDepuisFichierAvantArticleNetXiSerialise(formateur, format);
  LireGenreEtArticle(formateur, format);
}

void TCommandeModificationArticle::EcrireGenreEtBloc(IFormatter* formateur,
                                                     TClasseFormatSerialisation format) {
  formateur->EcrireByte(FGenre);
  // A command read but never decoded is written from its own record.
  Decoder();
  TMemoryStream flux;
  {
    const IPtr<IFormatter> ecrivain(
        Construire<TBinaryFormatter>(formateur->GetEncoding(), true, &flux, false));
    if (FArticle)
      FormatOuComplet(format)->SerialiserObjet(FArticle.get(), ecrivain.get());
  }
  IPtr<IBinaryFormatter> binaire;
  if (Supports<IBinaryFormatter>(formateur, binaire)) {
    binaire->EcrireFlux(&flux);
    return;
  }
  formateur->EcrireInteger(Integer(flux.GetSize()));
  formateur->EcrireOctets(flux.Memory(), Integer(flux.GetSize()));
}

void TCommandeModificationArticle::LireGenre(IFormatter* formateur) {
  Byte genre = 0;
  if (formateur->LireByte(genre) < 0) throw EReadError(SErreurLectureFlux);
  FGenre = genre & 0x7F;
}

void TCommandeModificationArticle::LireGenreEtBloc(IFormatter* formateur,
                                                   TClasseFormatSerialisation format) {
  LireGenre(formateur);
  FLecteur = nullptr;
  FArticle.reset();
  auto flux = CreerPossede<TMemoryStream>();
  IPtr<IBinaryFormatter> binaire;
  if (Supports<IBinaryFormatter>(formateur, binaire)) {
    // The binary formatter checks the length against the bytes left before copying.
    if (binaire->LireFlux(flux.get()) < 0) throw EReadError(SErreurLectureFlux);
  } else {
    Integer taille = 0;
    if (formateur->LireInteger(taille) < 0) throw EReadError(SErreurLectureFlux);
    TStream* source = formateur->GetFlux();
    const Int64 restants = source ? source->GetSize() - source->GetPosition() : 0;
    if (taille < 0 || taille > restants) throw EReadError(SErreurLectureFlux);
    std::vector<Byte> octets(static_cast<std::size_t>(taille));
    if (taille > 0 && formateur->LireOctets(octets.data(), taille) != taille)
      throw EReadError(SErreurLectureFlux);
    flux->Write(octets.data(), taille);
  }
  flux->SetPosition(0);
  FLecteur = IPtr<IFormatter>(
      Construire<TBinaryFormatter>(formateur->GetEncoding(), true, flux.get(), false));
  FFlux = std::move(flux);
  FFormatLecture = FormatOuComplet(format);
}

void TCommandeModificationArticle::LireGenreEtArticle(IFormatter* formateur,
                                                      TClasseFormatSerialisation format) {
  LireGenre(formateur);
  FLecteur = nullptr;
  FFlux.reset();
  FArticle = ImageVide();
  FormatOuComplet(format)->DeserialiserObjet(FArticle.get(), formateur);
}

namespace CommandeModificationArticle {
void Initialiser() {
  TSerializable::GetMetaInfoClasse(TCommandeModificationArticle::ClasseSerialisable());
}
}  // namespace CommandeModificationArticle

}  // namespace ql
