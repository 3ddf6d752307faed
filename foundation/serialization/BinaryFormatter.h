// The binary formatter: the byte form of base files, order journals, service calls and
// in-memory copies of bases.
//
// Little-endian, no alignment, no padding, nothing marking the type of a value. Booleans and
// 8-bit values take 1 byte, Char, SmallInt and Word 2, LongInt, Integer, LongWord, Cardinal and
// Single 4, Int64, Double, Real and TDateTime 8, Extended 10 (the x87 80-bit image), GUIDs 16
// in memory order. Strings and streams are a 4-byte signed byte count then the bytes (strings
// in the formatter's encoding, without byte-order mark or terminator). Objects and classes are
// their metadata name as a string ("NIL" for none), then the object's own content.
//
// Sizes read before a string, a stream or a dynamic array are checked before anything is
// allocated: a negative size, or one larger than the bytes left on the stream, is the read
// error (raised, or -1, as the raise-errors flag says).
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "foundation/serialization/Formatter.h"

namespace ql {

struct IBinaryFormatter : virtual IFormatter {
  QL_INTERFACE(IBinaryFormatter, "{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}")
  // EcrireOctets and LireOctets, the first two operations, come from IFormatterTypesSimples.
  // A whole stream, from its beginning, after its size.
  virtual Integer EcrireFlux(TStream* flux) = 0;
  // A size-prefixed stream, written into `flux` at its current position.
  virtual Integer LireFlux(TStream* flux) = 0;
};

class TBinaryFormatter : public TCustomFormatter, public virtual IBinaryFormatter {
  QL_CLASS(TBinaryFormatter, TCustomFormatter)

 public:
  using TCustomFormatter::TCustomFormatter;

  // The stored byte as it is (a 2 stays 2).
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
  Integer EcrireByte(Byte valeur) override;
  Integer LireByte(Byte& valeur) override;
  Integer EcrireWord(Word valeur) override;
  Integer LireWord(Word& valeur) override;
  Integer EcrireLongWord(Cardinal valeur) override;
  Integer LireLongWord(Cardinal& valeur) override;
  Integer EcrireSingle(Single valeur) override;
  Integer LireSingle(Single& valeur) override;
  Integer EcrireDouble(Double valeur) override;
  Integer LireDouble(Double& valeur) override;
  Integer EcrireExtended(Extended valeur) override;
  Integer LireExtended(Extended& valeur) override;
  Integer EcrireDateTime(TDateTime valeur) override;
  Integer LireDateTime(TDateTime& valeur) override;
  Integer EcrireString(const String& valeur) override;
  Integer LireString(String& valeur) override;
  Integer EcrireGUID(const TGUID& valeur) override;
  Integer LireGUID(TGUID& valeur) override;
  Integer EcrireOctets(const void* tampon, Integer nombre) override;
  Integer LireOctets(void* tampon, Integer nombre) override;

  // Adds enumerations (4 bytes whatever their size), sets (their bytes) and dynamic arrays
  // (the count, then each element) to the kinds of TCustomFormatter. Enumeration and set
  // values outside their type raise ERangeError: on writing when the raise-errors flag is set,
  // on reading always.
  Integer EcrireValeur(const void* valeur, PTypeInfo type) override;
  Integer LireValeur(void* valeur, PTypeInfo type) override;

  // The binary form ignores blocks: nothing is written or read, 0 answered.
  Integer DebuterEcritureBloc(const String& nom) override { return 0; }
  Integer DebuterLectureBloc(const String& nom) override { return 0; }
  Integer TerminerEcritureBloc() override { return 0; }
  Integer TerminerLectureBloc() override { return 0; }

  // Raw transfer on the stream GetFlux answers: the count when every byte moved.
  virtual Integer EcrireDansFlux(const void* tampon, Integer nombre);
  virtual Integer LireDepuisFlux(void* tampon, Integer nombre);
  Integer EcrireFlux(TStream* flux) override;
  Integer LireFlux(TStream* flux) override;

 protected:
  // What is left to read on the current stream; 0 when it cannot be known.
  Int64 OctetsRestants();
  // The read error: raised with the flag, else -1.
  Integer ErreurLecture();
  Integer ErreurEcriture();
};

// Every raw value (everything written through EcrireOctets: all simple values except strings,
// metadata names and streams) is preceded by its size as a 4-byte signed count, checked on
// reading. Blocks are size-prefixed streams, nested.
class TBinaryFormatterWithSize : public TBinaryFormatter {
  QL_CLASS(TBinaryFormatterWithSize, TBinaryFormatter)

 public:
  using TBinaryFormatter::TBinaryFormatter;

  // The nested stream of the innermost open block, else the formatter's stream.
  TStream* GetFlux() override;
  Integer TailleEnTeteValeur() override { return 4; }
  Integer EcrireOctets(const void* tampon, Integer nombre) override;
  // A stored size that differs from `nombre` raises with the flag; without it the stored value
  // is skipped and -1 answered, so that the next value is read at its place.
  Integer LireOctets(void* tampon, Integer nombre) override;

  Integer DebuterEcritureBloc(const String& nom) override;
  Integer DebuterLectureBloc(const String& nom) override;
  // -1 when no block is open.
  Integer TerminerEcritureBloc() override;
  Integer TerminerLectureBloc() override;

 private:
  // The nested stream of the current depth, created or emptied.
  TMemoryStream* FluxImbriqueCourant();

  std::vector<Possede<TMemoryStream>> FFluxImbriques;  // one per block depth, reused
  Integer FProfondeur = 0;
};

namespace BinaryFormatter {
// The x87 80-bit image of an Extended, little-endian: 64-bit mantissa with its explicit integer
// bit, then 15-bit biased exponent and sign. Computed from the value's parts, so that it is the
// same whatever the width of long double on the machine.
std::array<Byte, 10> EncoderExtended(Extended valeur);
Extended DecoderExtended(const Byte* image10);
}  // namespace BinaryFormatter

}  // namespace ql
