#include "foundation/stores/Storage.h"

#include "platform/rtl/Debogueur.h"
#include "platform/rtl/Streams.h"

namespace ql {

void TStringBuffer::adln() {
  const String ligne = std::move(fBuffer);
  fBuffer.clear();
  flush(ligne);
}

void TStringBuffer::BeforeDestruction() {
  if (!fBuffer.empty()) {
    const String ligne = std::move(fBuffer);
    fBuffer.clear();
    flush(ligne);
  }
  TStringStorage::BeforeDestruction();
}

void TDebugStorage::flush(const String& ligne) { Debogueur::Sortie(ligne); }

void TUTF8StreamStorage::clear() {
  FStream->SetSize(0);
  FStream->Seek(0, TSeekOrigin::soBeginning);
}

void TUTF8StreamStorage::ad(const String& texte) {
  const std::string octets = StringToUtf8(texte);
  FStream->WriteBuffer(octets.data(), static_cast<Int64>(octets.size()));
}

void TUTF8StreamStorage::ad_() { FStream->WriteBuffer(" ", 1); }

void TUTF8StreamStorage::adln() { FStream->WriteBuffer("\r\n", 2); }

TMemStreamStorage::TMemStreamStorage(TMemoryStream* flux) : TUTF8StreamStorage(flux) {}

void TDualStorage::clear() {
  FStorage1->clear();
  FStorage2->clear();
}

void TDualStorage::ad(const String& texte) {
  FStorage1->ad(texte);
  FStorage2->ad(texte);
}

void TDualStorage::ad_() {
  FStorage1->ad_();
  FStorage2->ad_();
}

void TDualStorage::adln() {
  FStorage1->adln();
  FStorage2->adln();
}

TDbgStorage::TDbgStorage()
    : TDualStorage(nullptr, nullptr),
      FMemStream(CreerPossede<TMemoryStream>()),
      FPremier(CreerPossede<TMemStreamStorage>(FMemStream.get())),
      FSecond(CreerPossede<TNilStorage>()) {
  FStorage1 = FPremier.get();
  FStorage2 = FSecond.get();
}

// The sinks go before the stream the first one writes to (reverse order of the members).
TDbgStorage::~TDbgStorage() = default;

void TDbgStorage::adln() {
  if (!FLineEnd.empty()) {
    const String fin = std::move(FLineEnd);
    FLineEnd.clear();
    TDualStorage::ad(fin);
  }
  TDualStorage::adln();
}

void TDbgStorage::SetStorage2(Possede<TTextStorage> second) {
  if (!second) second = CreerPossede<TNilStorage>();
  FSecond = std::move(second);
  FStorage2 = FSecond.get();
}

}  // namespace ql
