// The single-file base format: a whole base in one binary file. A 276-byte file header, a
// 44-byte base header, the parameter section ("PARAM"), one block per data unit ("DATA"), then
// the journal of orders ("CMD"), each block behind a 32-bit size so that a reader can skip what
// it does not know. The product formats are descendants that give their signature and kind.
#pragma once

#include <cstddef>

#include "engine/base/Type_ChaineCourte255.h"
#include "engine/base/NetFormatter.h"
#include "platform/rtl/SetOf.h"

namespace ql {

// A data unit written in the file that the base no longer declares (its name as argument).
inline constexpr StringView RS_NetDonneeInconnue =
    u"La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)";

class TConstructeurSquelette;
class TSqueletteNetFichier;
class TypeListeString;
struct IDecoupeurDonneesBrutes;
struct INetFichierParametres;
enum class TypeGenreElementSquelette : Byte;  // engine/base/SqueletteNetFichier.h
using TypeEnsembleGenreElementSquelette = SetOf<TypeGenreElementSquelette, 0, 4>;

// The version of a base in the file header: 272 bytes, little-endian, no padding.
struct TypeNetVersion {
  TypeChaineCourte255Ansi NomApplication;  // offset 0: length byte then 255 windows-1252 bytes
  Cardinal NoVersion = 0;                  // 256
  Cardinal NoSousVersion = 0;              // 260
  Cardinal NoRelease = 0;                  // 264
  Cardinal NoSousRelease = 0;              // 268
};
static_assert(sizeof(TypeNetVersion) == 272);
static_assert(offsetof(TypeNetVersion, NoVersion) == 256);
QL_RECORD(TypeNetVersion, NomApplication, NoVersion, NoSousVersion, NoRelease, NoSousRelease)

// The file header: the first 276 bytes of the file.
struct TypeEnteteNetFichier {
  Word Signature = 0;          // offset 0
  Byte VersionFichier = 0;     // 2
  Byte SousVersionFichier = 0; // 3
  TypeNetVersion VersionBase;  // 4
};
static_assert(sizeof(TypeEnteteNetFichier) == 276);
static_assert(offsetof(TypeEnteteNetFichier, VersionBase) == 4);
QL_RECORD(TypeEnteteNetFichier, Signature, VersionFichier, SousVersionFichier, VersionBase)

// The base header: 44 bytes after the file header (only the count in layout 1.0).
struct TypeEnteteNetBase {
  Integer NombreNetDonnees = 0;               // offset 0
  TypeChaineCourteAnsi<39> IdentifiantBase;   // 4: length byte, then 8-bit characters
};
static_assert(sizeof(TypeEnteteNetBase) == 44);

// The two names in front of a data block.
struct TypeEnteteNetDonnee {
  String NomDonnee;
  String NomDeLaClasse;
};
QL_RECORD(TypeEnteteNetDonnee, NomDonnee, NomDeLaClasse)

namespace NetDatabaseFormatter {
inline constexpr Integer TailleEnteteNetFichier = 276;
inline constexpr Integer TailleEnteteNetBase = 44;
// The writer keeps at most this many characters of the base identifier.
inline constexpr Integer LongueurMaxIdentifiant = 38;

// The little-endian byte images of the headers, whatever the machine's byte order.
void EnteteNetFichierEnOctets(const TypeEnteteNetFichier& entete, Byte* octets276);
TypeEnteteNetFichier OctetsEnEnteteNetFichier(const Byte* octets276);
void EnteteNetBaseEnOctets(const TypeEnteteNetBase& entete, Byte* octets44);
TypeEnteteNetBase OctetsEnEnteteNetBase(const Byte* octets44);
// Layout 1.0 has no base identifier: its base header is the 4-byte count alone.
bool EstVersionSansIdentifiant(const TypeEnteteNetFichier& entete);
}  // namespace NetDatabaseFormatter

// What a single-file formatter offers beyond INetFormatter: the reading steps with a skeleton
// builder, which records where each part lies instead of deserialising it, and the raw copy of
// chosen parts. A caller that finds it on a formatter knows that the base is one file.
struct INetFormatterMonoFichier : virtual IInterface {
  QL_INTERFACE(INetFormatterMonoFichier, "{5E0B7C29-A413-4D86-9F52-C38D1B6E70A4}")
  // Without a builder, exactly the INetFormatter operations of the same names.
  virtual void LireEnteteFichier(TConstructeurSquelette* constructeur, IPtr<IErreur>& erreur) = 0;
  virtual void LireNetDonnee(TConstructeurSquelette* constructeur, TCustomNetDonnee*& donnee,
                             IPtr<IErreur>& erreur) = 0;
  virtual void LireCommande(TConstructeurSquelette* constructeur,
                            TCommandeModification*& commande, IPtr<IErreur>& erreur) = 0;
  // The skeleton of the whole file; the caller owns it. The stream position is kept.
  virtual TSqueletteNetFichier* ConstruireSquelette(IDecoupeurDonneesBrutes* decoupeur) = 0;
  // Copies the chosen parts of the file, as raw bytes, to the target; an empty set of kinds
  // copies everything. Data blocks named in `nomsExclus` are left out.
  virtual void CopierElementsSquelette(TSqueletteNetFichier* squelette, IBinaryFormatter* cible,
                                       TypeEnsembleGenreElementSquelette genres,
                                       const TypeListeString& nomsExclus) = 0;
};

// Declared by every concrete descendant in place of QL_NET_FORMATTER: it also binds the class
// operations of this format (Signature, GestionEnteteNetBase, ClasseFormatCommandes) to the
// instance, and recognises the files by the class's signature. The descendant still gives its
// static GenreFichier.
#define QL_NET_DATABASE_FORMATTER(Self, Parent_)                                             \
  QL_NET_FORMATTER(Self, Parent_)                                                            \
                                                                                             \
 public:                                                                                     \
  static bool ReconnaitFichier(::ql::Word premierMot, const ::ql::String&, ::ql::IFormatter*) { \
    return premierMot == Self::Signature();                                                  \
  }                                                                                          \
  ::ql::Word GetSignature() const override { return Self::Signature(); }                    \
  bool GetGestionEnteteNetBase() const override { return Self::GestionEnteteNetBase(); }     \
  ::ql::TClasseFormatSerialisation GetClasseFormatCommandes() const override {               \
    return Self::ClasseFormatCommandes();                                                    \
  }                                                                                          \
                                                                                             \
 private:

// Abstract: GenreFichier is given by each descendant. Frees itself on its last release.
class TNetDatabaseFormatter : public TNetFormatter, public virtual INetFormatterMonoFichier {
  QL_CLASS(TNetDatabaseFormatter, TNetFormatter)

 public:
  using TNetFormatter::TNetFormatter;

  // An order's metadata is written under its alias, and an alias read back stands for the
  // order's metadata.
  Integer EcrireMetaInfo(IMetaInfo* metaInfo) override;
  Integer LireMetaInfo(IPtr<IMetaInfo>& metaInfo) override;

  // INetFormatter.
  void LireEnteteFichier(IPtr<IErreur>& erreur) override;
  // A missing "DATA" keyword ends the blocks; the count announced by the base header must then
  // match the blocks read.
  bool EstNetDonneeSuivante() override;
  void LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IErreur>& erreur) override;
  bool EstCommandeSuivante() override;
  void LireCommande(TCommandeModification*& commande, IPtr<IErreur>& erreur) override;
  void EcrireEnteteFichier(IPtr<IErreur>& erreur) override;
  void EcrireNetDonnee(TCustomNetDonnee* donnee, IPtr<IErreur>& erreur) override;
  // Appends at the end of the stream; any failure is EExceptionEcritureCommande.
  void EcrireCommande(TCommandeModification* commande, IPtr<IErreur>& erreur) override;
  Integer LireVersionFichier(TypeVersion& version, Byte& genre) override;

  // INetFormatterMonoFichier.
  void LireEnteteFichier(TConstructeurSquelette* constructeur, IPtr<IErreur>& erreur) override;
  void LireNetDonnee(TConstructeurSquelette* constructeur, TCustomNetDonnee*& donnee,
                     IPtr<IErreur>& erreur) override;
  void LireCommande(TConstructeurSquelette* constructeur, TCommandeModification*& commande,
                    IPtr<IErreur>& erreur) override;
  TSqueletteNetFichier* ConstruireSquelette(IDecoupeurDonneesBrutes* decoupeur) override;
  void CopierElementsSquelette(TSqueletteNetFichier* squelette, IBinaryFormatter* cible,
                               TypeEnsembleGenreElementSquelette genres,
                               const TypeListeString& nomsExclus) override;

  // Class operations: a file is recognised by its first word; the base header is present; no
  // signature here; orders are stored in the order-file format.
  static bool ReconnaitFichier(Word premierMot, const String& extension, IFormatter* formatter) {
    return premierMot == Signature();
  }
  static bool GestionEnteteNetBase() { return true; }
  static Word Signature() { return 0; }
  static TClasseFormatSerialisation ClasseFormatCommandes();

  // The class operations of the instance's class (see QL_NET_DATABASE_FORMATTER).
  virtual Word GetSignature() const { return Signature(); }
  virtual bool GetGestionEnteteNetBase() const { return GestionEnteteNetBase(); }
  virtual TClasseFormatSerialisation GetClasseFormatCommandes() const {
    return ClasseFormatCommandes();
  }

  // The headers as last read or written.
  const TypeEnteteNetFichier& GetEnteteNetFichier() const { return FEnteteNetFichier; }
  const TypeEnteteNetBase& GetEnteteNetBase() const { return FEnteteNetBase; }
  Integer GetNombreNetDonneesLues() const { return FNombreNetDonneesLues; }

 private:
  class TSansLeverErreurs;
  // The file name for messages: the data file's, else the base's.
  String NomFichier();
  // The parameter object: the data file this formatter serves, else the context.
  IPtr<INetFichierParametres> Parametres();
  Int64 Position();
  Int64 Restants();
  bool EstMotCleSuivant(StringView motCle);
  // A string or an integer; false on a short read, never raises.
  bool LireChaineSansErreur(String& valeur);
  bool LireEntierSansErreur(Integer& valeur);
  void EcrireChaine(const String& valeur);
  Int64 ReserverTaille();
  void CorrigerTaille(Int64 position);
  template <typename F>
  void EcrireBloc(F&& contenu);
  void CopierVers(TStream* cible, Int64 debut, Int64 taille);

  TypeEnteteNetFichier FEnteteNetFichier{};
  TypeEnteteNetBase FEnteteNetBase{};
  Integer FNombreNetDonneesLues = 0;
};

}  // namespace ql
