#include "engine/base/ListeNetFormatterClass.h"

#include <memory>

#include "engine/journal/FichierReseau.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Systeme.h"

namespace ql {

void TListeNetFormatterClass::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  EnregistrerClasses();
}

TClasseNetFormatter TListeNetFormatterClass::TrouverClasseLecture(INetFichier* fichier) {
  if (!fichier) return nullptr;
  return TrouverClasseLectureDansFormatter(fichier->GetFichierReseau(), fichier->GetExtension());
}

TClasseNetFormatter TListeNetFormatterClass::TrouverClasseLectureDansFormatter(
    IFormatter* formatter, const String& extension) {
  Word premierMot = 0;
  TStream* flux = formatter ? formatter->GetFlux() : nullptr;
  if (flux && flux->GetSize() >= 2) {
    const Int64 position = flux->GetPosition();
    flux->SetPosition(0);
    try {
      formatter->LireWord(premierMot);
    } catch (...) {
      flux->SetPosition(position);
      throw;
    }
    flux->SetPosition(position);
  }
  for (const TClasseNetFormatter classe : FClassesLecture)
    if (classe->ReconnaitFichier(premierMot, extension, formatter)) return classe;
  return nullptr;
}

Integer TListeNetFormatterClass::ExaminerFormatter(IBinaryFormatter* formatter,
                                                   const String& extension, Byte& genre,
                                                   TypeVersion& version,
                                                   TClasseNetFormatter& classe) {
  version = TypeVersion{};
  classe = TrouverClasseLectureDansFormatter(formatter, extension);
  if (!classe) return DetectionFichier::FichierInvalide;
  TStream* flux = formatter->GetFlux();
  const Int64 position = flux->GetPosition();
  struct Restauration {
    TStream* Flux;
    Int64 Position;
    ~Restauration() { Flux->SetPosition(Position); }
  } restauration{flux, position};
  const IPtr<INetFormatter> examen(classe->CreerSurFormatter(formatter));
  return dynamic_cast<TNetFormatter*>(examen.get())->LireVersionFichier(version, genre);
}

Integer TListeNetFormatterClass::ExaminerFichier(const String& nomFichier,
                                                 TClasseNetFormatter& classe, Byte& genre,
                                                 TypeVersion& version) {
  classe = nullptr;
  version = TypeVersion{};
  if (!FileExists(nomFichier)) return DetectionFichier::FichierAbsent;
  std::unique_ptr<TFileStream> flux;
  try {
    flux = std::make_unique<TFileStream>(nomFichier, Word(fmOpenRead | fmShareDenyNone));
  } catch (EFOpenError&) {
    // A file this process may read but cannot open is held by an opening that denies reading.
    if (Systeme::PeutLire(nomFichier)) return DetectionFichier::FichierUtilise;
    throw;
  }
  const IPtr<IBinaryFormatter> formatter(
      Construire<TBinaryFormatter>(TEncoding::UTF8(), true, flux.get(), false));
  const Integer code =
      ExaminerFormatter(formatter.get(), ExtractFileExt(nomFichier), genre, version, classe);
  if (code != DetectionFichier::VersionLue) version = TypeVersion{};
  return code;
}

}  // namespace ql
