// The open file of a base: a formatter over a file stream or a memory stream, with the rules for
// opening, creating, emptying and retrying that every base file follows.
#pragma once

#include "foundation/serialization/BinaryFormatter.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

// Open modes of the data files.
enum class TypeModeOuvertureFichier : Byte {
  GOF_Aucun,
  GOF_LectureSeule,
  GOF_LectureEcriture,
  GOF_LectureEcritureExclusive,
  GOF_LectureSeuleExclusive
};
QL_ENUM(TypeModeOuvertureFichier, GOF_Aucun, GOF_LectureSeule, GOF_LectureEcriture,
        GOF_LectureEcritureExclusive, GOF_LectureSeuleExclusive)

// A class of formatter, with its constructor (encoding, raise-errors flag, stream, owns stream,
// controller): the class reference an open file builds its formatter from.
struct TInfoClasseFormatter;
using TClasseFormatter = const TInfoClasseFormatter*;

struct TInfoClasseFormatter {
  using Createur = TCustomFormatter* (*)(const TEncoding* encodage, bool leverErreurs,
                                         TStream* flux, bool possedeFlux, IInterface* controleur);
  TClass Classe = nullptr;
  Createur FCreer = nullptr;

  TCustomFormatter* Creer(const TEncoding* encodage, bool leverErreurs, TStream* flux,
                          bool possedeFlux, IInterface* controleur) const {
    return FCreer(encodage, leverErreurs, flux, possedeFlux, controleur);
  }
};

// The class reference of formatter class T (which keeps TCustomFormatter's constructor).
template <typename T>
TClasseFormatter ClasseFormatter() {
  static const TInfoClasseFormatter info{
      T::ClassInfo(),
      +[](const TEncoding* encodage, bool leverErreurs, TStream* flux, bool possedeFlux,
          IInterface* controleur) -> TCustomFormatter* {
        return Construire<T>(encodage, leverErreurs, flux, possedeFlux, controleur);
      }};
  return &info;
}

// Owned: its owner frees it (its count is ignored). Its formatter counts on it.
class TFichierReseau : public TObjetInterfacable, public virtual IFormatter {
  QL_CLASS(TFichierReseau, TObjetInterfacable)

 public:
  // A formatter of the class over the stream (a new memory stream when none is given), in UTF-8,
  // raising errors.
  TFichierReseau(TStream* flux, TClasseFormatter classeFormatter, bool possedeFlux);
  // Opens a file (see the .cpp for the rules). Raises EFCreateError "Impossible de créer le
  // fichier <full name>" when the file is missing without `creerSiAbsent` or cannot be emptied;
  // the opening's own error otherwise. Emptying never loses the former content: it comes back
  // under its name when anything fails.
  TFichierReseau(const String& nomFichier, TypeModeOuvertureFichier mode,
                 TClasseFormatter classeFormatter, bool creerSiAbsent, bool viderSiPresent,
                 bool reessayer);
  // Opens a file as above (with the source's formatter class when none is given) and copies the
  // whole source stream into it when that stream is not empty.
  TFichierReseau(TFichierReseau* source, TClasseFormatter classeFormatter, const String& nomFichier,
                 TypeModeOuvertureFichier mode, bool creerSiAbsent, bool viderSiPresent,
                 bool reessayer);
  ~TFichierReseau() override;

  // Whether the stream is a file stream that the system still answers for.
  bool EstValide();
  TCustomFormatter* GetFormatter() const { return FFormatter; }
  TClasseFormatter GetClasseFormatter() const { return FClasseFormatter; }

  // IBinaryFormatter is the formatter's own, when it has one.
  bool ChercherInterface(const TGUID& iid, void** obj) override;

  // IFormatter, forwarded to the formatter.
  Integer EcrireBoolean(ByteBool valeur) override;
  Integer LireBoolean(ByteBool& valeur) override;
  Integer EcrireChar(Char valeur) override;
  Integer LireChar(Char& valeur) override;
  Integer EcrireShortInt(ShortInt valeur) override;
  Integer LireShortInt(ShortInt& valeur) override;
  Integer EcrireSmallInt(SmallInt valeur) override;
  Integer LireSmallInt(SmallInt& valeur) override;
  Integer EcrireLongInt(Integer valeur) override;
  Integer LireLongInt(Integer& valeur) override;
  Integer EcrireInt64(Int64 valeur) override;
  Integer LireInt64(Int64& valeur) override;
  Integer EcrireInteger(Integer valeur) override;
  Integer LireInteger(Integer& valeur) override;
  Integer EcrireByte(Byte valeur) override;
  Integer LireByte(Byte& valeur) override;
  Integer EcrireWord(Word valeur) override;
  Integer LireWord(Word& valeur) override;
  Integer EcrireLongWord(Cardinal valeur) override;
  Integer LireLongWord(Cardinal& valeur) override;
  Integer EcrireCardinal(Cardinal valeur) override;
  Integer LireCardinal(Cardinal& valeur) override;
  Integer EcrireSingle(Single valeur) override;
  Integer LireSingle(Single& valeur) override;
  Integer EcrireDouble(Double valeur) override;
  Integer LireDouble(Double& valeur) override;
  Integer EcrireExtended(Extended valeur) override;
  Integer LireExtended(Extended& valeur) override;
  Integer EcrireReal(Double valeur) override;
  Integer LireReal(Double& valeur) override;
  Integer EcrireDateTime(TDateTime valeur) override;
  Integer LireDateTime(TDateTime& valeur) override;
  Integer EcrireString(const String& valeur) override;
  Integer LireString(String& valeur) override;
  Integer EcrireClasse(TClass classe) override;
  Integer LireClasse(TClass& classe) override;
  Integer EcrireGUID(const TGUID& valeur) override;
  Integer LireGUID(TGUID& valeur) override;
  Integer EcrireOctets(const void* tampon, Integer nombre) override;
  Integer LireOctets(void* tampon, Integer nombre) override;
  Integer EcrireValeur(const void* valeur, PTypeInfo type) override;
  Integer LireValeur(void* valeur, PTypeInfo type) override;
  Integer DebuterEcritureBloc(const String& nom) override;
  Integer DebuterLectureBloc(const String& nom) override;
  Integer TerminerEcritureBloc() override;
  Integer TerminerLectureBloc() override;
  TStream* GetFlux() override;
  const TEncoding* GetEncoding() override;
  void SetEncoding(const TEncoding* encodage) override;
  bool GetLeverErreurs() override;
  void SetLeverErreurs(bool lever) override;
  IPtr<IInterface> GetContexte() override;
  void SetContexte(IInterface* contexte) override;
  void EcrireInterface(IInterface* objet, TClasseFormatSerialisation format) override;
  void LireInterface(TClasseFormatSerialisation format, IPtr<IInterface>& objet) override;
  void EcrireObjet(TObject* objet, TClasseFormatSerialisation format) override;
  TObject* LireObjet(TClasseFormatSerialisation format) override;

 private:
  void Ouvrir(const String& nomFichier, TypeModeOuvertureFichier mode, bool creerSiAbsent,
              bool viderSiPresent, bool reessayer);
  // Builds the formatter over the stream, which it then owns when told to.
  void CreerFormatter(TStream* flux, bool possedeFlux);
  void LibererFormatter();

  TClasseFormatter FClasseFormatter;
  TCustomFormatter* FFormatter = nullptr;
};

namespace FichierReseau {
// How many times, and how far apart, a retried opening is attempted before its last error passes
// on.
inline constexpr Integer NombreEssaisOuverture = 5;
inline constexpr Integer PauseEntreEssaisMs = 100;
// The open mode of the class library standing for a mode (access and sharing).
Word ModeFluxFichier(TypeModeOuvertureFichier mode);
}  // namespace FichierReseau

}  // namespace ql
