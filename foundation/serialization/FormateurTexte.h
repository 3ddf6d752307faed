// Text formatters: every value written as text in the formatter's encoding. TFormateurTexte puts
// each value on a line of its own, indented by the nesting of blocks (traces, event journal,
// export files).
#pragma once

#include "foundation/serialization/Formatter.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

class TCustomFormateurTexte : public TCustomFormatter {
  QL_CLASS(TCustomFormateurTexte, TCustomFormatter)

 public:
  // A memory stream of its own when AFlux is null. APrefixe is written once, before the first
  // text written at position 0 of the stream.
  TCustomFormateurTexte(const TEncoding* AEncodage, IInterface* AControleur, String APrefixe,
                        bool APossedeFlux, TStream* AFlux, bool ALeverErreurs);

  // Booleans as "true" and "false"; reading any other text raises EConvertError.
  Integer EcrireBoolean(ByteBool AValeur) override;
  Integer LireBoolean(ByteBool& AValeur) override;
  // Reading raises EConvertError unless the text is exactly one character.
  Integer EcrireChar(Char AValeur) override;
  Integer LireChar(Char& AValeur) override;
  // Integers in decimal; a text read out of the type's range raises EConvertError.
  Integer EcrireShortInt(ShortInt AValeur) override;
  Integer LireShortInt(ShortInt& AValeur) override;
  Integer EcrireSmallInt(SmallInt AValeur) override;
  Integer LireSmallInt(SmallInt& AValeur) override;
  Integer EcrireLongInt(Integer AValeur) override;
  Integer LireLongInt(Integer& AValeur) override;
  Integer EcrireInt64(Int64 AValeur) override;
  Integer LireInt64(Int64& AValeur) override;
  Integer EcrireByte(Byte AValeur) override;
  Integer LireByte(Byte& AValeur) override;
  Integer EcrireWord(Word AValeur) override;
  Integer LireWord(Word& AValeur) override;
  Integer EcrireLongWord(Cardinal AValeur) override;
  Integer LireLongWord(Cardinal& AValeur) override;
  // Reals through Extended, in the general format with "." whatever the user's settings;
  // Single and Double change only when something was read.
  Integer EcrireSingle(Single AValeur) override;
  Integer LireSingle(Single& AValeur) override;
  Integer EcrireDouble(Double AValeur) override;
  Integer LireDouble(Double& AValeur) override;
  Integer EcrireExtended(Extended AValeur) override;
  Integer LireExtended(Extended& AValeur) override;
  // "2011-03-15T14:05:09"; reading takes six numbers of 4, 2, 2, 2, 2 and 2 digits, skipping
  // what is not a digit before each, and raises Exception "Mauvais format" when the text ends.
  Integer EcrireDateTime(TDateTime AValeur) override;
  Integer LireDateTime(TDateTime& AValeur) override;
  Integer EcrireString(const String& AValeur) override;
  Integer LireString(String& AValeur) override;
  // The braced form "{...}".
  Integer EcrireGUID(const TGUID& AValeur) override;
  Integer LireGUID(TGUID& AValeur) override;
  // Enumerations by value name (ERangeError "Erreur d'écriture dans le flux" for a value outside
  // the type, "Erreur de lecture du flux" for an unknown name); other kinds as the base.
  Integer EcrireValeur(const void* AValeur, PTypeInfo AType) override;
  Integer LireValeur(void* AValeur, PTypeInfo AType) override;

  // The text of every value goes through these two.
  virtual Integer EcrireTexte(const String& ATexte);
  // Nothing to read in the base: an empty text and 0 bytes.
  virtual Integer LireTexte(String& ATexte);

 protected:
  // Encodes the text (no byte-order mark) and writes it; nothing for an empty text. A short
  // write raises EWriteError "Erreur d'écriture dans le flux" with the raise-errors flag, else
  // answers -1.
  Integer EcrireTexteBrut(const String& ATexte);

  TFormatSettings FFormatSettings;
  String FPrefixe;
};

class TFormateurTexte : public TCustomFormateurTexte {
  QL_CLASS(TFormateurTexte, TCustomFormateurTexte)

 public:
  // AIndentation is one indentation step.
  TFormateurTexte(const TEncoding* AEncodage, String AIndentation, String APrefixe,
                  bool APossedeFlux, TStream* AFlux, bool ALeverErreurs);

  // One line: the current indentation, the text and CR LF.
  Integer EcrireTexte(const String& ATexte) override;
  // The name as a line, then one step more; answers the bytes of that line.
  Integer DebuterEcritureBloc(const String& ANom) override;
  // One step more; 0.
  Integer DebuterLectureBloc(const String& ANom) override;
  // One step less; 0.
  Integer TerminerEcritureBloc() override;
  Integer TerminerLectureBloc() override;

 private:
  void RetirerIndentation();

  String FIndentation;
  String FIndentationCourante;
};

}  // namespace ql
