// The generations of the product's base file and the ordered list of their formatter classes.
// The current generation is the single file under the product's signature; the older ones are
// declared so that their version can be read and the file either read (old multi-file bases) or
// refused with the right message by the product's base object. Every class here holds files of
// kind 3.
#pragma once

#include <array>

#include "engine/base/ListeNetFormatterClass.h"
#include "engine/base/NetDatabaseFormatter.h"
#include "engine/base/NetXiMultiFichierFormatter.h"

namespace ql {

// Sixty-four bytes that describe the version of a product file.
using TypeBlocVersionFichier = std::array<Byte, 64>;

struct IFormattersFichierVer : virtual INetFormatter {
  QL_INTERFACE(IFormattersFichierVer, "{68570DE2-8F12-4209-9472-9712067C2C95}")
  // All zero when the bytes cannot be read. The stream position is kept.
  virtual TypeBlocVersionFichier LireBlocVersion() = 0;
};

namespace VerFormattersVerdane {

inline constexpr Word SignatureFichierVer = 0xFF00;
inline constexpr Word SignatureFichierVerAgrege = 0xFFF0;
inline constexpr Word SignatureXiCompteur = 0xEDBD;
inline constexpr Word SignatureAncienMonoFichier = 0xFFFF;
inline constexpr Word SignatureVERMonoFichier = 0x0B50;
inline constexpr Byte GenreFichierVer = 3;
// The header of the old multi-file base: the 276-byte file header, then the base identifier.
inline constexpr Integer TailleEnteteFichierVer = 316;
inline constexpr Integer PositionIdentifiantFichierVer = 276;

// The old-version test over five 16-bit words w1..w5 at `position`: w1 <= 10, w2 = 0, w3 < 100,
// w4 < 100, and w5 = 0 (w5 != 0 when `cinquiemeMotNul` is false: the teachers' old file). Too
// few bytes or a read error fail. The stream position is restored in every case.
bool TestVersionAncienne(IFormatter* formatter, Int64 position, bool cinquiemeMotNul = true);
// The version of the old files: the low bytes of four 16-bit words at `position`. False (and an
// empty version) when they cannot be read; the stream position is restored.
bool LireVersionAncienne(IFormatter* formatter, Int64 position, TypeVersion& version);
// The version of a 276-byte file header at the start of the stream; position restored.
bool LireVersionEnteteNetFichier(IFormatter* formatter, TypeVersion& version);
// Sixty-four bytes at `position`, all zero when fewer remain; position restored.
TypeBlocVersionFichier LireBlocOctets(IFormatter* formatter, Int64 position);

// The table files without header of the one-file-per-table bases, as the product lists
// them: that class's recognition and reading, with the product's kind of file.
TClasseNetFormatter ClasseXiSansEntete();

// The current name of a data block stored as `nom` in a file of the given version (names compare
// without regard to case): the renamings of the versions before 12, then those of the versions
// before 20; any other name is kept.
String TraduireNomNetDonnee(const String& nom, const TypeVersion& version);

}  // namespace VerFormattersVerdane

// The old multi-file base: a 316-byte header (first word 0xFF00) followed by the parameters;
// its tables lie in table files of their own. Legacy 8-bit texts.
class TVerFormatterFichierVer : public TNetFormatter, public virtual IFormattersFichierVer {
  QL_NET_FORMATTER(TVerFormatterFichierVer, TNetFormatter)

 public:
  using TNetFormatter::TNetFormatter;

  // Reads the 316 bytes (a short file raises EExceptionLectureStream "LireEnteteFichier %s :
  // Erreur chargement"), gives the identifier to the base, then lets the parameter file read.
  void LireEnteteFichier(IPtr<IErreur>& erreur) override;
  // The 316 bytes from the base's version and identifier, then the parameters.
  void EcrireEnteteFichier(IPtr<IErreur>& erreur) override;
  Integer LireVersionFichier(TypeVersion& version, Byte& genre) override;
  // The 64 bytes at offset 276.
  TypeBlocVersionFichier LireBlocVersion() override;

  static const TEncoding* EncodageTexte() { return TEncoding::ANSI(); }
  static bool ReconnaitFichier(Word premierMot, const String& extension, IFormatter* formatter) {
    return premierMot == VerFormattersVerdane::SignatureFichierVer;
  }
  static Byte GenreFichier() { return VerFormattersVerdane::GenreFichierVer; }
};

// The aggregated old base (first word 0xFFF0): only its version is read.
class TVerFormatterFichierVerAgrege : public TNetFormatter, public virtual IFormattersFichierVer {
  QL_NET_FORMATTER(TVerFormatterFichierVerAgrege, TNetFormatter)

 public:
  using TNetFormatter::TNetFormatter;

  Integer LireVersionFichier(TypeVersion& version, Byte& genre) override;
  // Nothing of it is read: all zero.
  TypeBlocVersionFichier LireBlocVersion() override { return {}; }

  static const TEncoding* EncodageTexte() { return TEncoding::ANSI(); }
  static bool ReconnaitFichier(Word premierMot, const String& extension, IFormatter* formatter) {
    return premierMot == VerFormattersVerdane::SignatureFichierVerAgrege;
  }
  static Byte GenreFichier() { return VerFormattersVerdane::GenreFichierVer; }
};

// A table file of the old multi-file base, with header and identifier counter (signature
// 0xEDBD). Read only.
class TVerFormatterXiCompteur : public TNetXiMultiFichierAvecEnteteEtCompteurFormatter,
                                public virtual IFormattersFichierVer {
  QL_NET_XI_MULTI_FICHIER_AVEC_ENTETE(TVerFormatterXiCompteur,
                                      TNetXiMultiFichierAvecEnteteEtCompteurFormatter,
                                      VerFormattersVerdane::SignatureXiCompteur)

 public:
  using TNetXiMultiFichierAvecEnteteEtCompteurFormatter::
      TNetXiMultiFichierAvecEnteteEtCompteurFormatter;

  // Zero-filled; signature, 2, 0, the base's version without application name, and the base
  // identifier cut to 38 characters at offset 276.
  TypeEnteteNetXiMultiFichier FabriquerEntete() override;
  // Kind 3; these files hold no version of their own (-4).
  Integer LireVersionFichier(TypeVersion& version, Byte& genre) override;
  TypeBlocVersionFichier LireBlocVersion() override { return {}; }

  static Byte GenreFichier() { return VerFormattersVerdane::GenreFichierVer; }
};

// The oldest base file: it begins with its version words (no header), then the parameters.
class TVerFormatterFichierVerAncien : public TNetFormatter, public virtual IFormattersFichierVer {
  QL_NET_FORMATTER(TVerFormatterFichierVerAncien, TNetFormatter)

 public:
  using TNetFormatter::TNetFormatter;

  // Only the parameters.
  void LireEnteteFichier(IPtr<IErreur>& erreur) override;
  void EcrireEnteteFichier(IPtr<IErreur>& erreur) override;
  // Four words at offset 0.
  Integer LireVersionFichier(TypeVersion& version, Byte& genre) override;
  // The first 64 bytes.
  TypeBlocVersionFichier LireBlocVersion() override;

  static const TEncoding* EncodageTexte() { return TEncoding::ANSI(); }
  // The ten bytes at offset 0 pass the old-version test.
  static bool ReconnaitFichier(Word premierMot, const String& extension, IFormatter* formatter);
  static Byte GenreFichier() { return VerFormattersVerdane::GenreFichierVer; }
};

// The old single-user backup: 0xFFFF, then its version words at offset 4. Its version is read;
// the file itself is refused by the product's base object.
class TVerFormatterVerdaneAncienMonoFichier : public TNetFormatter,
                                              public virtual IFormattersFichierVer {
  QL_NET_FORMATTER(TVerFormatterVerdaneAncienMonoFichier, TNetFormatter)

 public:
  using TNetFormatter::TNetFormatter;

  // Four words at offset 4.
  Integer LireVersionFichier(TypeVersion& version, Byte& genre) override;
  // The 64 bytes at offset 4.
  TypeBlocVersionFichier LireBlocVersion() override;

  static const TEncoding* EncodageTexte() { return TEncoding::ANSI(); }
  // First word 0xFFFF and the ten bytes at offset 4 pass the old-version test with w5 = 0.
  static bool ReconnaitFichier(Word premierMot, const String& extension, IFormatter* formatter);
  static Byte GenreFichier() { return VerFormattersVerdane::GenreFichierVer; }
};

// The product's single-file formats: data blocks of older files are looked up under their
// current names.
class TCustomNetDataBaseFormatterVer : public TNetDatabaseFormatter,
                                       public virtual IFormattersFichierVer {
  QL_CLASS(TCustomNetDataBaseFormatterVer, TNetDatabaseFormatter)

 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;

  String TraduireNomNetDonnee(const String& nom, const TypeVersion& version) override;
  // Zero but for the first three 16-bit words: the header's version, minor and release.
  TypeBlocVersionFichier LireBlocVersion() override;
};

// The current product base file (signature 0x0B50).
class TVerFormatterVERMonoFichier : public TCustomNetDataBaseFormatterVer {
  QL_NET_DATABASE_FORMATTER(TVerFormatterVERMonoFichier, TCustomNetDataBaseFormatterVer)

 public:
  using TCustomNetDataBaseFormatterVer::TCustomNetDataBaseFormatterVer;

  static Word Signature() { return VerFormattersVerdane::SignatureVERMonoFichier; }
  static Byte GenreFichier() { return VerFormattersVerdane::GenreFichierVer; }
};

// The product's list: writes the current single file, recognises every generation.
class TListeNetFormatterClassVerdane : public TListeNetFormatterClass {
  QL_CLASS(TListeNetFormatterClassVerdane, TListeNetFormatterClass)

 protected:
  void EnregistrerClasses() override;
};

}  // namespace ql
