#include "engine/journal/FichierReseau.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "engine/journal/OvFactoryGUID.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace FichierReseau {
Word ModeFluxFichier(TypeModeOuvertureFichier mode) {
  switch (mode) {
    case TypeModeOuvertureFichier::GOF_LectureSeule:
      return fmOpenRead | fmShareDenyNone;
    case TypeModeOuvertureFichier::GOF_LectureEcriture:
      return fmOpenReadWrite | fmShareDenyWrite;
    case TypeModeOuvertureFichier::GOF_LectureEcritureExclusive:
      return fmOpenReadWrite | fmShareExclusive;
    case TypeModeOuvertureFichier::GOF_Aucun:
    case TypeModeOuvertureFichier::GOF_LectureSeuleExclusive:
      break;
  }
  return fmOpenRead | fmShareDenyWrite;
}
}  // namespace FichierReseau

namespace {

[[noreturn]] void ErreurCreation(const String& nomFichier) {
  throw EFCreateError(Format(SImpossibleCreerFichier, {ExpandFileName(nomFichier)}));
}

}  // namespace

TFichierReseau::TFichierReseau(TStream* flux, TClasseFormatter classeFormatter, bool possedeFlux)
    : TObjetInterfacable(false), FClasseFormatter(classeFormatter) {
  CreerFormatter(flux, possedeFlux);
}

TFichierReseau::TFichierReseau(const String& nomFichier, TypeModeOuvertureFichier mode,
                               TClasseFormatter classeFormatter, bool creerSiAbsent,
                               bool viderSiPresent, bool reessayer)
    : TObjetInterfacable(false), FClasseFormatter(classeFormatter) {
  Ouvrir(nomFichier, mode, creerSiAbsent, viderSiPresent, reessayer);
}

TFichierReseau::TFichierReseau(TFichierReseau* source, TClasseFormatter classeFormatter,
                               const String& nomFichier, TypeModeOuvertureFichier mode,
                               bool creerSiAbsent, bool viderSiPresent, bool reessayer)
    : TObjetInterfacable(false),
      FClasseFormatter(classeFormatter ? classeFormatter : source->GetClasseFormatter()) {
  Ouvrir(nomFichier, mode, creerSiAbsent, viderSiPresent, reessayer);
  try {
    TStream* depuis = source->GetFlux();
    const Int64 taille = depuis->GetSize();
    if (taille > 0) {
      TStream* vers = GetFlux();
      depuis->SetPosition(0);
      std::vector<Byte> tampon(static_cast<std::size_t>(std::min<Int64>(taille, 1 << 16)));
      for (Int64 reste = taille; reste > 0;) {
        const Int64 n = std::min<Int64>(reste, static_cast<Int64>(tampon.size()));
        depuis->ReadBuffer(tampon.data(), n);
        vers->WriteBuffer(tampon.data(), n);
        reste -= n;
      }
    }
  } catch (...) {
    LibererFormatter();
    throw;
  }
}

TFichierReseau::~TFichierReseau() { LibererFormatter(); }

void TFichierReseau::CreerFormatter(TStream* flux, bool possedeFlux) {
  FFormatter = FClasseFormatter->Creer(TEncoding::UTF8(), true, flux, possedeFlux,
                                       static_cast<IInterface*>(this));
  // The formatter counts on this object, which its owner frees: it must not free itself when
  // that count passes through zero.
  FFormatter->AnnulerLiberationAutomatique();
}

void TFichierReseau::LibererFormatter() { TObject::Free(std::exchange(FFormatter, nullptr)); }

// 1. A missing file is created empty (EFCreateError without `creerSiAbsent`).
// 2. An existing file to be emptied is first moved aside, in its folder, under a new GUID name
//    with its extension, and an empty file is created under its name.
// 3. The file is opened in the mode and the formatter built over it.
// 4. The copy moved aside is deleted; when it cannot be, the new file is deleted and
//    EFCreateError raised.
// 5. When 3 or 4 fails: with `reessayer` they are attempted again, a bounded number of times;
//    then the copy comes back under the file's name and the error passes on.
void TFichierReseau::Ouvrir(const String& nomFichier, TypeModeOuvertureFichier mode,
                            bool creerSiAbsent, bool viderSiPresent, bool reessayer) {
  String copie;
  if (!FileExists(nomFichier)) {
    if (!creerSiAbsent) ErreurCreation(nomFichier);
    const TFileStream cree(nomFichier, fmCreate);
  } else if (viderSiPresent) {
    copie = ExtractFilePath(nomFichier) + TOvFactoryGUID::CreateGUID() + ExtractFileExt(nomFichier);
    {
      // Held while it moves, so that a file another opening holds is never moved from under it.
      std::optional<TFileStream> tenu;
      try {
        tenu.emplace(nomFichier, Word(fmOpenRead | fmShareExclusive));
      } catch (const Exception&) {
        ErreurCreation(nomFichier);
      }
      if (!RenameFile(nomFichier, copie)) ErreurCreation(nomFichier);
    }
    try {
      const TFileStream cree(nomFichier, fmCreate);
    } catch (...) {
      RenameFile(copie, nomFichier);
      throw;
    }
  }

  const Integer essais = reessayer ? FichierReseau::NombreEssaisOuverture : 1;
  for (Integer essai = 1;; ++essai) {
    const bool dernier = essai >= essais;
    try {
      Possede<TFileStream> flux(
          Construire<TFileStream>(nomFichier, FichierReseau::ModeFluxFichier(mode)));
      CreerFormatter(flux.get(), true);
      flux.release();
      if (!copie.empty() && !SupprimerFichierOuLien(copie, true)) {
        LibererFormatter();
        if (dernier) SupprimerFichierOuLien(nomFichier, true);
        ErreurCreation(nomFichier);
      }
      return;
    } catch (...) {
      LibererFormatter();
      if (dernier) {
        if (!copie.empty()) RenameFile(copie, nomFichier);
        throw;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(FichierReseau::PauseEntreEssaisMs));
  }
}

bool TFichierReseau::EstValide() {
  try {
    auto* fichier = dynamic_cast<TFileStream*>(FFormatter ? FFormatter->GetFlux() : nullptr);
    return fichier && fichier->GetSize() >= 0;
  } catch (...) {
    return false;
  }
}

bool TFichierReseau::ChercherInterface(const TGUID& iid, void** obj) {
  if (iid == IBinaryFormatter::IID) {
    *obj = nullptr;
    return FFormatter && FFormatter->ChercherInterface(iid, obj);
  }
  return TObjetInterfacable::ChercherInterface(iid, obj);
}

// ---- IFormatter, forwarded ----

Integer TFichierReseau::EcrireBoolean(ByteBool v) { return FFormatter->EcrireBoolean(v); }
Integer TFichierReseau::LireBoolean(ByteBool& v) { return FFormatter->LireBoolean(v); }
Integer TFichierReseau::EcrireChar(Char v) { return FFormatter->EcrireChar(v); }
Integer TFichierReseau::LireChar(Char& v) { return FFormatter->LireChar(v); }
Integer TFichierReseau::EcrireShortInt(ShortInt v) { return FFormatter->EcrireShortInt(v); }
Integer TFichierReseau::LireShortInt(ShortInt& v) { return FFormatter->LireShortInt(v); }
Integer TFichierReseau::EcrireSmallInt(SmallInt v) { return FFormatter->EcrireSmallInt(v); }
Integer TFichierReseau::LireSmallInt(SmallInt& v) { return FFormatter->LireSmallInt(v); }
Integer TFichierReseau::EcrireLongInt(Integer v) { return FFormatter->EcrireLongInt(v); }
Integer TFichierReseau::LireLongInt(Integer& v) { return FFormatter->LireLongInt(v); }
Integer TFichierReseau::EcrireInt64(Int64 v) { return FFormatter->EcrireInt64(v); }
Integer TFichierReseau::LireInt64(Int64& v) { return FFormatter->LireInt64(v); }
Integer TFichierReseau::EcrireInteger(Integer v) { return FFormatter->EcrireInteger(v); }
Integer TFichierReseau::LireInteger(Integer& v) { return FFormatter->LireInteger(v); }
Integer TFichierReseau::EcrireByte(Byte v) { return FFormatter->EcrireByte(v); }
Integer TFichierReseau::LireByte(Byte& v) { return FFormatter->LireByte(v); }
Integer TFichierReseau::EcrireWord(Word v) { return FFormatter->EcrireWord(v); }
Integer TFichierReseau::LireWord(Word& v) { return FFormatter->LireWord(v); }
Integer TFichierReseau::EcrireLongWord(Cardinal v) { return FFormatter->EcrireLongWord(v); }
Integer TFichierReseau::LireLongWord(Cardinal& v) { return FFormatter->LireLongWord(v); }
Integer TFichierReseau::EcrireCardinal(Cardinal v) { return FFormatter->EcrireCardinal(v); }
Integer TFichierReseau::LireCardinal(Cardinal& v) { return FFormatter->LireCardinal(v); }
Integer TFichierReseau::EcrireSingle(Single v) { return FFormatter->EcrireSingle(v); }
Integer TFichierReseau::LireSingle(Single& v) { return FFormatter->LireSingle(v); }
Integer TFichierReseau::EcrireDouble(Double v) { return FFormatter->EcrireDouble(v); }
Integer TFichierReseau::LireDouble(Double& v) { return FFormatter->LireDouble(v); }
Integer TFichierReseau::EcrireExtended(Extended v) { return FFormatter->EcrireExtended(v); }
Integer TFichierReseau::LireExtended(Extended& v) { return FFormatter->LireExtended(v); }
Integer TFichierReseau::EcrireReal(Double v) { return FFormatter->EcrireReal(v); }
Integer TFichierReseau::LireReal(Double& v) { return FFormatter->LireReal(v); }
Integer TFichierReseau::EcrireDateTime(TDateTime v) { return FFormatter->EcrireDateTime(v); }
Integer TFichierReseau::LireDateTime(TDateTime& v) { return FFormatter->LireDateTime(v); }
Integer TFichierReseau::EcrireString(const String& v) { return FFormatter->EcrireString(v); }
Integer TFichierReseau::LireString(String& v) { return FFormatter->LireString(v); }
Integer TFichierReseau::EcrireClasse(TClass v) { return FFormatter->EcrireClasse(v); }
Integer TFichierReseau::LireClasse(TClass& v) { return FFormatter->LireClasse(v); }
Integer TFichierReseau::EcrireGUID(const TGUID& v) { return FFormatter->EcrireGUID(v); }
Integer TFichierReseau::LireGUID(TGUID& v) { return FFormatter->LireGUID(v); }
Integer TFichierReseau::EcrireOctets(const void* tampon, Integer nombre) {
  return FFormatter->EcrireOctets(tampon, nombre);
}
Integer TFichierReseau::LireOctets(void* tampon, Integer nombre) {
  return FFormatter->LireOctets(tampon, nombre);
}
Integer TFichierReseau::EcrireValeur(const void* valeur, PTypeInfo type) {
  return FFormatter->EcrireValeur(valeur, type);
}
Integer TFichierReseau::LireValeur(void* valeur, PTypeInfo type) {
  return FFormatter->LireValeur(valeur, type);
}
Integer TFichierReseau::DebuterEcritureBloc(const String& nom) {
  return FFormatter->DebuterEcritureBloc(nom);
}
Integer TFichierReseau::DebuterLectureBloc(const String& nom) {
  return FFormatter->DebuterLectureBloc(nom);
}
Integer TFichierReseau::TerminerEcritureBloc() { return FFormatter->TerminerEcritureBloc(); }
Integer TFichierReseau::TerminerLectureBloc() { return FFormatter->TerminerLectureBloc(); }
TStream* TFichierReseau::GetFlux() { return FFormatter->GetFlux(); }
const TEncoding* TFichierReseau::GetEncoding() { return FFormatter->GetEncoding(); }
void TFichierReseau::SetEncoding(const TEncoding* encodage) { FFormatter->SetEncoding(encodage); }
bool TFichierReseau::GetLeverErreurs() { return FFormatter->GetLeverErreurs(); }
void TFichierReseau::SetLeverErreurs(bool lever) { FFormatter->SetLeverErreurs(lever); }
IPtr<IInterface> TFichierReseau::GetContexte() { return FFormatter->GetContexte(); }
void TFichierReseau::SetContexte(IInterface* contexte) { FFormatter->SetContexte(contexte); }
void TFichierReseau::EcrireInterface(IInterface* objet, TClasseFormatSerialisation format) {
  FFormatter->EcrireInterface(objet, format);
}
void TFichierReseau::LireInterface(TClasseFormatSerialisation format, IPtr<IInterface>& objet) {
  FFormatter->LireInterface(format, objet);
}
void TFichierReseau::EcrireObjet(TObject* objet, TClasseFormatSerialisation format) {
  FFormatter->EcrireObjet(objet, format);
}
TObject* TFichierReseau::LireObjet(TClasseFormatSerialisation format) {
  return FFormatter->LireObjet(format);
}

}  // namespace ql
