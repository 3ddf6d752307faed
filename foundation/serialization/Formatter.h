// The formatter: moves simple values, classes, GUIDs, raw bytes, typed values and whole objects
// between a stream and memory. Every persistent or transmitted object goes through it.
//
// Every write or read answers the number of bytes it moved, or -1 when it failed while the
// raise-errors flag is off; with the flag on, a short transfer raises EReadError "Erreur de
// lecture du flux" or EWriteError "Erreur d'écriture dans le flux". Counts of composite
// operations are sums of their parts, a part's -1 making the whole -1.
//
// Booleans are read as ByteBool: a stored byte other than 0 and 1 is kept as it is.
#pragma once

#include <cstring>

#include "foundation/core/MetaInfo.h"
#include "foundation/core/ObjetInterfacable.h"
#include "foundation/serialization/FormatSerialisation.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

struct IFormatterTypesSimples : virtual IInterface {
  QL_INTERFACE(IFormatterTypesSimples, "{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}")
  virtual Integer EcrireBoolean(ByteBool valeur) = 0;
  virtual Integer LireBoolean(ByteBool& valeur) = 0;
  virtual Integer EcrireChar(Char valeur) = 0;  // one UTF-16 code unit
  virtual Integer LireChar(Char& valeur) = 0;
  virtual Integer EcrireShortInt(ShortInt valeur) = 0;
  virtual Integer LireShortInt(ShortInt& valeur) = 0;
  virtual Integer EcrireSmallInt(SmallInt valeur) = 0;
  virtual Integer LireSmallInt(SmallInt& valeur) = 0;
  virtual Integer EcrireLongInt(Integer valeur) = 0;
  virtual Integer LireLongInt(Integer& valeur) = 0;
  virtual Integer EcrireInt64(Int64 valeur) = 0;
  virtual Integer LireInt64(Int64& valeur) = 0;
  virtual Integer EcrireInteger(Integer valeur) = 0;
  virtual Integer LireInteger(Integer& valeur) = 0;
  virtual Integer EcrireByte(Byte valeur) = 0;
  virtual Integer LireByte(Byte& valeur) = 0;
  virtual Integer EcrireWord(Word valeur) = 0;
  virtual Integer LireWord(Word& valeur) = 0;
  virtual Integer EcrireLongWord(Cardinal valeur) = 0;
  virtual Integer LireLongWord(Cardinal& valeur) = 0;
  virtual Integer EcrireCardinal(Cardinal valeur) = 0;
  virtual Integer LireCardinal(Cardinal& valeur) = 0;
  virtual Integer EcrireSingle(Single valeur) = 0;
  virtual Integer LireSingle(Single& valeur) = 0;
  virtual Integer EcrireDouble(Double valeur) = 0;
  virtual Integer LireDouble(Double& valeur) = 0;
  virtual Integer EcrireExtended(Extended valeur) = 0;
  virtual Integer LireExtended(Extended& valeur) = 0;
  virtual Integer EcrireReal(Double valeur) = 0;
  virtual Integer LireReal(Double& valeur) = 0;
  virtual Integer EcrireDateTime(TDateTime valeur) = 0;
  virtual Integer LireDateTime(TDateTime& valeur) = 0;
  virtual Integer EcrireString(const String& valeur) = 0;
  virtual Integer LireString(String& valeur) = 0;
  virtual Integer EcrireClasse(TClass classe) = 0;
  virtual Integer LireClasse(TClass& classe) = 0;
  virtual Integer EcrireGUID(const TGUID& valeur) = 0;
  virtual Integer LireGUID(TGUID& valeur) = 0;
  virtual Integer EcrireOctets(const void* tampon, Integer nombre) = 0;
  virtual Integer LireOctets(void* tampon, Integer nombre) = 0;
  // A value described by its run-time type information.
  virtual Integer EcrireValeur(const void* valeur, PTypeInfo type) = 0;
  virtual Integer LireValeur(void* valeur, PTypeInfo type) = 0;
  // Named nested blocks, opened and closed in pairs.
  virtual Integer DebuterEcritureBloc(const String& nom) = 0;
  virtual Integer DebuterLectureBloc(const String& nom) = 0;
  virtual Integer TerminerEcritureBloc() = 0;
  virtual Integer TerminerLectureBloc() = 0;
  virtual TStream* GetFlux() = 0;
  virtual const TEncoding* GetEncoding() = 0;
  virtual void SetEncoding(const TEncoding* encodage) = 0;
  virtual bool GetLeverErreurs() = 0;
  virtual void SetLeverErreurs(bool lever) = 0;
};

struct IFormatter : virtual IFormatterTypesSimples {
  QL_INTERFACE(IFormatter, "{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}")
  // An object stored on the formatter by its user, which serialised objects read back.
  virtual IPtr<IInterface> GetContexte() = 0;
  virtual void SetContexte(IInterface* contexte) = 0;
  // Whole objects: their class metadata name ("NIL" for none), then their content in the
  // given format.
  virtual void EcrireInterface(IInterface* objet, TClasseFormatSerialisation format) = 0;
  virtual void LireInterface(TClasseFormatSerialisation format, IPtr<IInterface>& objet) = 0;
  virtual void EcrireObjet(TObject* objet, TClasseFormatSerialisation format) = 0;
  virtual TObject* LireObjet(TClasseFormatSerialisation format) = 0;
};

// The abstract formatter: the concrete ones give the byte form of the simple values.
class TCustomFormatter : public TObjetInterfacable, public virtual IFormatter {
  QL_CLASS(TCustomFormatter, TObjetInterfacable)

 public:
  // Frees itself on its last release (or counts on `controleur` when one is given). Without a
  // stream, a new memory stream is created and owned. A null encoding stands for UTF-8.
  TCustomFormatter(const TEncoding* encodage, bool leverErreurs, TStream* flux, bool possedeFlux,
                   IInterface* controleur = nullptr);
  ~TCustomFormatter() override;

  TStream* GetFlux() override;
  // The metadata's name as a string; "NIL" for none.
  virtual Integer EcrireMetaInfo(IMetaInfo* metaInfo);
  // "NIL" gives none; any other name must designate exactly one registered metadata, else
  // Exception "Les méta-informations de nom "<name>" sont incomplètes ou manquantes.".
  virtual Integer LireMetaInfo(IPtr<IMetaInfo>& metaInfo);
  // Size of the length prefix put before each raw value.
  virtual Integer TailleEnTeteValeur() { return 0; }
  virtual Integer ValeurReservee() { return 0; }

  // Through the class's metadata, inside the metadata lock; a null class is "NIL".
  Integer EcrireClasse(TClass classe) override;
  // The class of a class metadata, else null.
  Integer LireClasse(TClass& classe) override;

  // Integer and unsigned kinds, Single, Double, Extended, Int64, strings and class references
  // (TClass, tkClassRef). Comp and Currency move nothing and answer 0. Any other kind raises
  // "<formatter>.Write () ne sait pas écrire une donnée de type <kind>" (Read and lire when
  // reading). A variable of the object kind (tkClass) holds an object, not a class: objects
  // travel through EcrireObjet and EcrireInterface, so that kind is refused too.
  Integer EcrireValeur(const void* valeur, PTypeInfo type) override;
  Integer LireValeur(void* valeur, PTypeInfo type) override;

  // Byte by byte through EcrireByte and LireByte.
  Integer EcrireOctets(const void* tampon, Integer nombre) override;
  Integer LireOctets(void* tampon, Integer nombre) override;

  // The original's non-virtual operations.
  Integer EcrireInteger(Integer valeur) final;
  Integer LireInteger(Integer& valeur) final;  // the variable changes only on success
  Integer EcrireCardinal(Cardinal valeur) final;
  Integer LireCardinal(Cardinal& valeur) final;
  Integer EcrireReal(Double valeur) final;
  Integer LireReal(Double& valeur) final;
  const TEncoding* GetEncoding() final { return FEncodage; }
  void SetEncoding(const TEncoding* encodage) final;
  bool GetLeverErreurs() final { return FLeverErreurs; }
  void SetLeverErreurs(bool lever) final { FLeverErreurs = lever; }
  IPtr<IInterface> GetContexte() final { return FContexte; }
  void SetContexte(IInterface* contexte) final { FContexte = contexte; }
  void EcrireInterface(IInterface* objet, TClasseFormatSerialisation format) final;
  // Objects made by TInstanciateurObjetSerialisable do not free themselves on their last
  // release (unless their constructor decides otherwise): whoever reads them frees them.
  // LireInterface holds a reference on the new object.
  void LireInterface(TClasseFormatSerialisation format, IPtr<IInterface>& objet) final;
  void EcrireObjet(TObject* objet, TClasseFormatSerialisation format) final;
  // The caller owns the object and frees it; one whose constructor made it self-freeing is
  // turned into an owned one rather than freed by the end of its reading.
  TObject* LireObjet(TClasseFormatSerialisation format) final;

 protected:
  // The summing rule of composite operations.
  static Integer Sommer(Integer total, Integer partie) {
    return total < 0 || partie < 0 ? -1 : total + partie;
  }
  // Instantiates the object named on the stream, inside the metadata lock; null for "NIL" or
  // a class without instantiator.
  TObject* LireEtInstancier();
  [[noreturn]] void ErreurTypeNonGere(bool ecriture, PTypeInfo type) const;

 private:
  bool FPossedeFlux;
  bool FLeverErreurs;
  TStream* FFlux;
  const TEncoding* FEncodage;
  IPtr<IInterface> FContexte;
};

namespace Formatter {
// A value of type T read from or stored at an untyped address (a field of a record described by
// its type information), whatever the address's alignment.
template <typename T>
T Charger(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}
template <typename T>
void Ranger(void* p, const T& v) {
  std::memcpy(p, &v, sizeof(T));
}

// Called by start-up code with "Initialisation du module <unit>." and "Finalisation du module
// <unit>."; traces nothing.
void TracerModule(const String& message);
}  // namespace Formatter

}  // namespace ql
