// Readers of the table files of the old one-file-per-table bases. Such a file holds no orders and
// exactly one data unit, the table whose file it is. The formatter reads (or recognises) the
// file's own header and hands the stream to the table's data unit, which reads the rest. These
// formats write nothing.
//
// Files without header start with a marker area whose first four bytes are 0xFF. Files with
// header start with the 316-byte TypeEnteteNetXiMultiFichier; the concrete class gives the
// signature that recognises them and the making of that header.
#pragma once

#include <cstddef>

#include "engine/base/NetDatabaseFormatter.h"
#include "engine/base/NetFormatter.h"
#include "foundation/stores/ChaineCourte.h"

namespace ql {

// The header of a table file with header: 316 bytes, little-endian, no padding.
struct TypeEnteteNetXiMultiFichier {
  Word Signature = 0;                        // 0
  Byte Octet2 = 0;                           // 2: the product puts 2
  Byte Octet3 = 0;                           // 3: the product puts 0
  TypeNetVersion Version;                    // 4
  TypeChaineCourteAnsi<39> IdentifiantBase;  // 276: length byte, then windows-1252 bytes
};
static_assert(sizeof(TypeEnteteNetXiMultiFichier) == 316);
static_assert(offsetof(TypeEnteteNetXiMultiFichier, Version) == 4);
static_assert(offsetof(TypeEnteteNetXiMultiFichier, IdentifiantBase) == 276);

// Marks the formats whose files carry the table's last automatic identifier after the header.
struct INetXiMultiFichierAvecEnteteEtCompteur : virtual IInterface {
  QL_INTERFACE(INetXiMultiFichierAvecEnteteEtCompteur, "{6D526C65-D1A9-41AB-B7B9-A4BF7A383D9A}")
};

class TNetXiMultiFichierFormatter : public TNetFormatter {
  QL_CLASS(TNetXiMultiFichierFormatter, TNetFormatter)

 public:
  using TNetFormatter::TNetFormatter;

  // No error; the file's one data unit is to be read again.
  void LireEnteteFichier(IPtr<IErreur>& erreur) override;
  // True the first time it is asked after LireEnteteFichier, false afterwards.
  bool EstNetDonneeSuivante() override;
  // The data file's data unit, deserialised completely from the current position; none when the
  // formatter serves no data file. The unit's own reading error is answered, not raised.
  void LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IErreur>& erreur) override;
  // -4: these files hold no version of their own.
  Integer LireVersionFichier(TypeVersion& version, Byte& genre) override { return -4; }

 protected:
  // The data file's name; empty for a formatter that serves none.
  String NomFichier() const;

 private:
  Integer FNombreDonneesLues = 0;
};

class TNetXiMultiFichierSansEnteteFormatter : public TNetXiMultiFichierFormatter {
  QL_CLASS(TNetXiMultiFichierSansEnteteFormatter, TNetXiMultiFichierFormatter)

 public:
  using TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter;

  // True when the first word is 0xFFFF and the stream's first four bytes are 0xFF; the
  // stream's position is restored.
  static bool ReconnaitFichier(Word premierMot, const String& extension, IFormatter* formatter);
};

class TNetXiMultiFichierAvecEnteteFormatter : public TNetXiMultiFichierFormatter {
  QL_CLASS(TNetXiMultiFichierAvecEnteteFormatter, TNetXiMultiFichierFormatter)

 public:
  static constexpr Integer TailleEntete = sizeof(TypeEnteteNetXiMultiFichier);

  using TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter;

  // Reads the 316-byte header; a shorter file raises EExceptionLectureStream ("LireEnteteFichier
  // %s : Erreur chargement"). A header whose base identifier is not the base's is answered as
  // the error "IdentifiantBase différent dans le fichier %s" and the reading goes on. The
  // signature, bytes 2 and 3 and the version are not checked.
  void LireEnteteFichier(IPtr<IErreur>& erreur) override;
  // The header that the concrete format would write.
  virtual TypeEnteteNetXiMultiFichier FabriquerEntete() = 0;

  static Integer GetCodeFormat() { return TailleEntete; }
  // Recognition goes by the concrete class's signature: see QL_NET_XI_MULTI_FICHIER_AVEC_ENTETE.
  static bool ReconnaitFichier(Word premierMot, const String& extension,
                               IFormatter* formatter) = delete;
};

class TNetXiMultiFichierAvecEnteteEtCompteurFormatter
    : public TNetXiMultiFichierAvecEnteteFormatter,
      public virtual INetXiMultiFichierAvecEnteteEtCompteur {
  QL_CLASS(TNetXiMultiFichierAvecEnteteEtCompteurFormatter, TNetXiMultiFichierAvecEnteteFormatter)

 public:
  using TNetXiMultiFichierAvecEnteteFormatter::TNetXiMultiFichierAvecEnteteFormatter;
};

// Declared in place of QL_NET_FORMATTER by a concrete format with header: gives the class its
// 16-bit signature and recognises the files whose first word is that signature.
#define QL_NET_XI_MULTI_FICHIER_AVEC_ENTETE(Self, Parent_, ASignature)                       \
  QL_NET_FORMATTER(Self, Parent_)                                                            \
                                                                                             \
 public:                                                                                     \
  static ::ql::Word Signature() { return ASignature; }                                       \
  static bool ReconnaitFichier(::ql::Word premierMot, const ::ql::String& extension,          \
                               ::ql::IFormatter* formatter) {                                \
    return premierMot == Signature();                                                        \
  }                                                                                          \
                                                                                             \
 private:

}  // namespace ql
