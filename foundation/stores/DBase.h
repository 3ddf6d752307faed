// dBase III tables (".DBF"): one class reads and writes them, an export object writes one
// behind IExportTable and hands the finished file over as an import/export flow.
//
// Layout (little-endian): a 32-byte header (version 0x03, date of last change, record count,
// header length, record length), one 32-byte descriptor per field, a terminator 0x0D 0x00, the
// records (a deletion byte, then the fields as text of their exact lengths), the end mark 0x1A.
// Field texts are in code page 850; field names in the legacy "ANSI" code page. Memo files are
// neither read nor written.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundation/containers/MappingStringObject.h"
#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"

namespace ql {

class EDBError : public Exception {
  QL_EXCEPTION(EDBError, Exception)
};
// A file that holds fewer whole records than its header announces.
class EDBFichierIncomplet : public EDBError {
  QL_EXCEPTION(EDBFichierIncomplet, EDBError)
};

// ---- Interfaces of the import/export framework that this unit implements ----

// A file produced or read by an import or an export: its name and the stream of its bytes.
struct IFluxImportExport : virtual IInterface {
  QL_INTERFACE(IFluxImportExport, "{BDD24C49-F1F3-4352-88FC-F8DFA7899937}")
  virtual String GetDescription() = 0;
  virtual String GetNom() = 0;
  virtual TStream* GetFlux() = 0;
  virtual TDateTime GetDate() = 0;
};

struct IChampExportDate : virtual IInterface {
  QL_INTERFACE(IChampExportDate, "{DBB4884F-02F7-4020-82B4-E520A958341B}")
  virtual void SetDate(TDateTime valeur) = 0;
  virtual void SetDateHeure(TDateTime valeur) = 0;
};

struct IChampExportBool : virtual IInterface {
  QL_INTERFACE(IChampExportBool, "{1C833129-555D-47D0-A9D4-562A9C2991F9}")
  virtual void SetValeur(bool valeur) = 0;
};

struct IChampExportChaine : virtual IInterface {
  QL_INTERFACE(IChampExportChaine, "{1E272ACF-05F8-436B-BC2A-D7B8ED577750}")
  virtual void SetValeur(const String& valeur, bool cp850) = 0;
};

struct IChampExportNum : virtual IInterface {
  QL_INTERFACE(IChampExportNum, "{C51E4421-B26A-4B19-8168-1C30E233B8EE}")
  virtual void SetValeur(Double valeur) = 0;
};

// A table written field by field and record by record.
struct IExportTable : virtual IInterface {
  QL_INTERFACE(IExportTable, "{BEFC470C-1300-4D61-9F7C-DBCC20E75150}")
  virtual IPtr<IChampExportDate> AjouterChampDate(const String& nom, Integer longueur,
                                                  const String& description) = 0;
  virtual IPtr<IChampExportBool> AjouterChampBooleen(const String& nom, Integer longueur,
                                                     const String& description) = 0;
  virtual IPtr<IChampExportChaine> AjouterChampChaine(const String& nom, Integer longueur,
                                                      const String& description) = 0;
  virtual IPtr<IChampExportNum> AjouterChampNumerique(const String& nom, Integer longueur,
                                                      Integer decimales,
                                                      const String& description) = 0;
  virtual void Commencer() = 0;
  virtual void NouvelEnregistrement() = 0;
  virtual void EcrireEnregistrement() = 0;
  virtual IPtr<IFluxImportExport> Terminer() = 0;
};

// ---- The unit ----

// Code page 850, the text of every field value.
class TEncodageDBase : public TMBCSEncoding {
  QL_CLASS(TEncodageDBase, TMBCSEncoding)

 public:
  TEncodageDBase() : TMBCSEncoding(CodePage::Cp850) {}
  std::string CharToBytes(StringView texte) const { return GetBytes(texte); }
  String BytesToChars(std::string_view octets) const { return GetString(octets); }
};

class TFichierDBase_;
class TFichierDBase;

namespace DBase {
// Kind codes of the fields.
inline constexpr Integer GenreDate = 0;
inline constexpr Integer GenreBool = 1;
inline constexpr Integer GenreMemo = 2;
inline constexpr Integer GenreChaine = 3;
inline constexpr Integer GenreNum = 4;

inline constexpr Integer TailleEntete = 32;
inline constexpr Integer TailleDescripteur = 32;
}  // namespace DBase

using TypeDescripteurDBase = std::array<Byte, DBase::TailleDescripteur>;

// One field: its place in the record and its descriptor. Counted: its file holds one
// reference and the callers of an export hold theirs, so a field may outlive its file; it is
// then cut off from it, and its setters raise EDBError.
class TInfoChampDBase : public TObjetInterfacable {
  QL_CLASS(TInfoChampDBase, TObjetInterfacable)

 public:
  // A field read from a file: the name is the descriptor's bytes 0-9 up to the first zero byte.
  TInfoChampDBase(TFichierDBase_* fichier, const TypeDescripteurDBase& descripteur, Integer offset);
  // A new field; the name is cut to 10 bytes. Raises EDBError for a length outside 1..255 or
  // decimals outside 0..255, which the descriptor's bytes could not hold.
  TInfoChampDBase(TFichierDBase_* fichier, const String& nom, Integer longueur, Integer decimales,
                  Integer offset, const String& description);

  virtual Integer Genre() const = 0;
  // The type letter written into a new descriptor.
  virtual char LettreType() const = 0;

  const String& Nom() const { return FNom; }
  const String& Description() const { return FDescription; }
  Integer Offset() const { return FOffset; }
  Integer Longueur() const { return FDescripteur[16]; }
  Integer Decimales() const { return FDescripteur[17]; }
  const TypeDescripteurDBase& Descripteur() const { return FDescripteur; }

  // Writes a text into the field's place of the record buffer: padded on the right with
  // spaces, cut to the field's length. Code page 850 when cp850, else the "ANSI" code page.
  // Raises EDBError once the file is gone.
  void EcrireTexte(StringView texte, bool cp850);
  // The field's text: trailing characters below 33 removed (and leading ones too for a
  // character field).
  String LireTexte(bool cp850) const;

 protected:
  TFichierDBase_& Fichier() const;

 private:
  friend class TFichierDBase_;  // sets the type letter of a new field, cuts the field off

  TFichierDBase_* FFichier;
  Integer FOffset;
  TypeDescripteurDBase FDescripteur{};
  String FNom;
  String FDescription;
};

class TChampDBaseDate : public TInfoChampDBase, public virtual IChampExportDate {
  QL_CLASS(TChampDBaseDate, TInfoChampDBase)

 public:
  using TInfoChampDBase::TInfoChampDBase;
  Integer Genre() const override { return DBase::GenreDate; }
  char LettreType() const override { return 'D'; }
  // "yyyymmdd" (date) or "yyyymmddhhnnsszzz" (date-time) for a date above zero, spaces
  // otherwise; cut to the field's length.
  void SetDate(TDateTime valeur) override;
  void SetDateHeure(TDateTime valeur) override;
};

class TChampDBaseBool : public TInfoChampDBase, public virtual IChampExportBool {
  QL_CLASS(TChampDBaseBool, TInfoChampDBase)

 public:
  using TInfoChampDBase::TInfoChampDBase;
  Integer Genre() const override { return DBase::GenreBool; }
  char LettreType() const override { return 'L'; }
  void SetValeur(bool valeur) override;
};

class TChampDBaseMemo : public TInfoChampDBase {
  QL_CLASS(TChampDBaseMemo, TInfoChampDBase)

 public:
  using TInfoChampDBase::TInfoChampDBase;
  Integer Genre() const override { return DBase::GenreMemo; }
  char LettreType() const override { return 'M'; }
};

class TChampDBaseChaine : public TInfoChampDBase, public virtual IChampExportChaine {
  QL_CLASS(TChampDBaseChaine, TInfoChampDBase)

 public:
  using TInfoChampDBase::TInfoChampDBase;
  Integer Genre() const override { return DBase::GenreChaine; }
  char LettreType() const override { return 'C'; }
  void SetValeur(const String& valeur, bool cp850) override { EcrireTexte(valeur, cp850); }
};

class TChampDBaseNum : public TInfoChampDBase, public virtual IChampExportNum {
  QL_CLASS(TChampDBaseNum, TInfoChampDBase)

 public:
  using TInfoChampDBase::TInfoChampDBase;
  Integer Genre() const override { return DBase::GenreNum; }
  char LettreType() const override { return 'N'; }
  // Fixed-point text with the field's decimals, "." as separator, right-aligned. A number
  // whose text is wider than the field raises EDBError: cut, it would read as another number.
  void SetValeur(Double valeur) override;
};

// The current record given to a scan's action; true stops the scan.
using TypeActionDBase = std::function<bool(TFichierDBase* fichier)>;

class TFichierDBase_ : public TObjetInterfacable {
  QL_CLASS(TFichierDBase_, TObjetInterfacable)

 public:
  // Reader: reads the header, the descriptors and the terminator from the stream's current
  // position, then moves the stream to the header length. Raises EDBError for a header whose
  // sizes do not hold together, EReadError for a stream that ends inside the header.
  TFichierDBase_(const String& nomFichier, Possede<TStream> flux, bool liberationAutomatique);
  // The same over a stream that stays the caller's.
  TFichierDBase_(const String& nomFichier, TStream& flux, bool liberationAutomatique);
  // Writer: an empty file without fields and without stream.
  TFichierDBase_(const String& nomFichier, bool liberationAutomatique);
  ~TFichierDBase_() override;

  // ---- Reading ----
  // Reads the records into the record buffer from the header length on, at most the header's
  // count; calls the action for each record not marked deleted until it answers true. A record
  // that cannot be read whole (a file cut short, or a count above what it holds) raises
  // EDBFichierIncomplet after the records before it went to the action. Nothing without a
  // stream.
  void Parcourir(const TypeActionDBase& action);

  // Typed readers of the current record. A missing field gives the empty value; a field of
  // another kind raises EDBError; a text that is not a number or a date raises EConvertError.
  String LireValeurChaine(const String& nom, bool cp850 = true);
  bool LireValeurBooleen(const String& nom);
  TDateTime LireValeurDate(const String& nom);
  TDateTime LireValeurDateHeure(const String& nom);
  Double LireValeurReel(const String& nom);

  bool ExisteChamp(const String& nom) { return ChercherChamp(nom) != nullptr; }
  // Look-up by name (case-sensitive), remembered under the name as asked, found or not.
  TInfoChampDBase* ChercherChamp(const String& nom);

  // ---- Writing ----
  // Appends a field of that kind at the end of the record. Raises EDBError for an unknown
  // kind and when the record or the header would outgrow their 16-bit lengths.
  TInfoChampDBase* CreerChamp(const String& nom, Integer genre, Integer longueur, Integer decimales,
                              const String& description);
  TChampDBaseDate* AjouterChampDate(const String& nom, Integer longueur, const String& description);
  TChampDBaseBool* AjouterChampBooleen(const String& nom, Integer longueur,
                                       const String& description);
  TChampDBaseChaine* AjouterChampChaine(const String& nom, Integer longueur,
                                        const String& description);
  TChampDBaseNum* AjouterChampNumerique(const String& nom, Integer longueur, Integer decimales,
                                        const String& description);

  void EcrireEntete(TStream& flux) const;
  // Fills the record buffer with spaces.
  void EffacerEnregistrement();
  // Appends the record buffer and counts it in the header.
  void EcrireEnregistrement(TStream& flux);
  // Appends the end mark, then writes the header again at the start of the stream.
  void EcrireFin(TStream& flux);

  // ---- State ----
  const String& NomFichier() const { return FNomFichier; }
  Integer NombreChamps() const { return static_cast<Integer>(FChamps.size()); }
  TInfoChampDBase* Champ(Integer index) const { return FChamps.at(index); }
  // Compared as a signed count when reading, as stored.
  Integer NombreEnregistrements() const;
  Word LongueurEntete() const;
  Word LongueurEnregistrement() const;
  const std::array<Byte, DBase::TailleEntete>& Entete() const { return FEntete; }
  const std::array<Byte, 2>& Terminateur() const { return FTerminateur; }
  std::string& Enregistrement() { return FEnregistrement; }
  const std::string& Enregistrement() const { return FEnregistrement; }
  const TEncodageDBase& Encodage() const { return *FEncodage; }
  TStream* Flux() const { return FFlux; }
  // Frees a stream the file owns and takes a new one.
  void RemplacerFlux(Possede<TStream> flux);

 private:
  void LireEntete();
  // Takes a reference on the new field.
  void AjouterChamp(TInfoChampDBase* champ);
  // The field for a typed reader: nil when absent, EDBError when of another kind.
  TInfoChampDBase* ChampDeGenre(const String& nom, Integer genre, StringView message);

  std::array<Byte, 2> FTerminateur{0x0D, 0x00};
  std::vector<TInfoChampDBase*> FChamps;
  std::vector<IPtr<IAvecConteneur>> FReferencesChamps;  // the file's hold on its fields
  MappingStringObject::_TEMPLATE_MAPPING FCacheChamps;
  Possede<TEncodageDBase> FEncodage;
  std::string FEnregistrement;
  std::array<Byte, DBase::TailleEntete> FEntete{};
  String FNomFichier;
  Possede<TStream> FFluxPossede;
  TStream* FFlux = nullptr;
};

class TFichierDBase : public TFichierDBase_, public virtual IFluxImportExport {
  QL_CLASS(TFichierDBase, TFichierDBase_)

 public:
  using TFichierDBase_::TFichierDBase_;

  // "%s; %s; %s; %s\r\n" with the short name, "Nom", "Genre", "Description", then one such
  // line per field: "", the name, the kind label, the description.
  String GetDescription() override;
  String GetNom() override { return NomFichier(); }
  TStream* GetFlux() override { return Flux(); }
  TDateTime GetDate() override { return TDateTime(); }
};

// Writes one file in a memory stream; Terminer hands the file over as a flow.
class TExportDBase : public TObjetInterfacable, public virtual IExportTable {
  QL_CLASS(TExportDBase, TObjetInterfacable)

 public:
  // Frees itself on its last release.
  explicit TExportDBase(const String& nomFichier);

  // Fields must be declared before the first record: later, or after Terminer, EDBError.
  IPtr<IChampExportDate> AjouterChampDate(const String& nom, Integer longueur,
                                          const String& description) override;
  IPtr<IChampExportBool> AjouterChampBooleen(const String& nom, Integer longueur,
                                             const String& description) override;
  IPtr<IChampExportChaine> AjouterChampChaine(const String& nom, Integer longueur,
                                              const String& description) override;
  IPtr<IChampExportNum> AjouterChampNumerique(const String& nom, Integer longueur,
                                              Integer decimales,
                                              const String& description) override;
  void Commencer() override;
  void NouvelEnregistrement() override;
  void EcrireEnregistrement() override;
  IPtr<IFluxImportExport> Terminer() override;

 private:
  TFichierDBase& Fichier(bool pourDeclarer);

  // Held by one reference until Terminer hands it over.
  IPtr<IFluxImportExport> FTenue;
  TFichierDBase* FFichier;
};

namespace DBase {

// Opens the file read-only and builds the reader (any file passed in is freed first). On
// failure shows "Impossible d'ouvrir le fichier %s. ..." and returns false with no file.
bool OuvrirFichierDBase(const String& nomFichier, Possede<TFichierDBase>& fichier);
// Opens, scans and frees the file. An EDBError of the action is shown and ends the scan
// quietly; a conversion error is shown ("Des données du fichier %s sont non conformes.") and
// passed on, and so is a file holding fewer records than announced (EDBFichierIncomplet);
// anything else is passed on unchanged.
void ParcourirFichierDBase(const String& nomFichier, const TypeActionDBase& action);
// The same over the caller's stream, read from position 0 and left open. A stream whose
// header cannot be read raises its error to the caller.
void ParcourirFluxDBase(TStream& flux, const String& nomFichier, const TypeActionDBase& action);

IPtr<IExportTable> CreerExportDBase(const String& nomFichier);

// Stores the flow's bytes in the folder under the flow's name; an existing file is kept as
// ".BAK". Raises EDBError "Impossible de créer le fichier %s." on failure.
void EnregistrerFluxDansRepertoire(IFluxImportExport* flux, const String& repertoire);

}  // namespace DBase
}  // namespace ql
