// Table files: the data unit of one table of a base. It moves the table's records to and from the
// base file through the stored record layout that its subclasses supply (record serializer and
// the two converters), and it is the table's persistence handler: every checked creation,
// modification and deletion passes through it, so that identifiers are given here, the work
// session is told and subclasses can record the change for the journal. It also applies a
// replayed record command to the table.
#pragma once

#include <vector>

#include "engine/tables/CustomNetTable.h"
#include "engine/tables/XiCS.h"
#include "foundation/core/EnsembleCardinal.h"
#include "foundation/values/Erreur.h"
#include "platform/rtl/Delegate.h"

namespace ql {

// A record that cannot be converted to or from its stored form (the table file's name as argument).
inline constexpr StringView RS_ErreurConversionSerialisation = u"Erreur conversion sérialisation %s";

class TNetBase;
class TBaseXi;
class TDictionnaireConvertisseurs;
struct ISessionDeTravail;
class TNetXi;
class TMemoryStream;
class TEncoding;

// The table-file class's constructor, as DeclarerTable calls it.
using TInstanciationNetXi = TNetXi* (*)(TNetBase* base, TOpenArray<Byte> version, const String& nom,
                                        TXiClientServeur_* table, TBaseXi* tables);

// Told of each record read from a file: the table, the record's new number and the stream
// position where the stored record began.
using TObservateurLectureArticle =
    Delegate<void(TXiClientServeur_* table, Cardinal numero, Int64 position)>;

// Marks a conversion error that asks for the stored record to be dropped without a word.
struct IAbandonLectureArticle : virtual IInterface {
  QL_INTERFACE(IAbandonLectureArticle, "{8D3F6A21-5C47-4B9E-A1D2-7E0C93B4F658}")
};

// The error a converter returns to drop a stored record silently.
class TErreurAbandonLectureArticle : public TErreur, public virtual IAbandonLectureArticle {
  QL_OBJET_SERIALISABLE(TErreurAbandonLectureArticle, TErreur)

 public:
  using TErreur::TErreur;
};

namespace NetXi {
// What became of a record read from a file.
enum class TypeDecodage : Byte { Rien, Creer, Abandonner };

// The strings of stored records as an engine formatter moves them, in its encoding: UTF-8, and
// the characters windows-1252 shares with Latin-1, are converted here; any other encoding or
// character by the encoding object. The bytes are the encoding object's in every case.
class TCodeurChaines {
 public:
  TCodeurChaines() = default;
  explicit TCodeurChaines(const TEncoding* encodage);
  // The byte count of the string once encoded.
  std::size_t Taille(StringView s) const;
  // Its bytes written at `o`; answers their end.
  Byte* Ecrire(StringView s, Byte* o) const;
  // The string of `n` bytes at `o`.
  void Lire(const Byte* o, std::size_t n, String& s) const;

 private:
  enum class TypeGenre : Byte { Autre, Utf8, Latin };
  bool Direct(StringView s) const;
  const TEncoding* FEncodage = nullptr;
  TypeGenre FGenre = TypeGenre::Autre;
};
}  // namespace NetXi

class TNetXi : public TCustomNetTable, public virtual IPersistanceXi {
  QL_OBJET_SERIALISABLE(TNetXi, TCustomNetTable)

 public:
  // The work session is taken from the base object now. The table and the table base are not
  // owned; the table may be nil.
  TNetXi(TNetBase* base, TOpenArray<Byte> version, String nom, TXiClientServeur_* table,
         TBaseXi* tables);
  // Detaches from the table when it attached itself.
  ~TNetXi() override;
  void BeforeDestruction() override;

  // The inherited construction, then the table file becomes the table's persistence handler
  // (unless the base is a copy).
  void AfterConstruction() override;

  // The constructor of a table-file class, in the form DeclarerTable takes.
  template <typename T>
  static TNetXi* Instancier(TNetBase* base, TOpenArray<Byte> version, const String& nom,
                            TXiClientServeur_* table, TBaseXi* tables) {
    return Construire<T>(base, version, nom, table, tables);
  }

  TXiClientServeur_* GetTable() const { return FTable; }
  TBaseXi* GetBaseXi() const { return FBaseXi; }
  TNetBase* GetNetBase() const { return FNetBase; }
  // The base's converters for the time of a reading (not owned; may be nil).
  void SetConvertisseurs(TDictionnaireConvertisseurs* convertisseurs) {
    FConvertisseurs = convertisseurs;
  }
  TDictionnaireConvertisseurs* GetConvertisseurs() const { return FConvertisseurs; }
  void SetObservateurLecture(const TObservateurLectureArticle& observateur) {
    FObservateurLecture = observateur;
  }

  // The record count announced by the table header on reading, or prepared for the write in
  // progress (what the table header writes).
  Integer GetNombreArticlesEntete() const { return FNombreArticlesEntete; }
  void SetNombreArticlesEntete(Integer nombre) { FNombreArticlesEntete = nombre; }

  // Told by the base before a state bit is added and after it is removed; nothing here.
  virtual void ChangementEtatBase(Integer bit, bool ajoute) {}
  // The creation step run when a new empty base is made; nothing here.
  virtual void CreationDonnees() {}

  // --- Identifiers to send (partial sending) -----------------------------------------------
  void AjouterIdentEnvoi(Cardinal ident) { FIdentsEnvoi.Ajouter(ident); }
  bool ContientIdentEnvoi(Cardinal ident) const { return FIdentsEnvoi.Contient(ident); }
  Cardinal GetIdentEnvoi(Integer index) const { return FIdentsEnvoi.GetItem(index); }
  Integer NombreIdentsEnvoi() const { return FIdentsEnvoi.Count(); }

  // When the record exists: its identifier and its stored form in the container; otherwise
  // identifier 0 and the container untouched.
  void CapturerArticle(Cardinal numero, Cardinal& ident, TConteneurParametre* conteneur);
  // The same into a plain value of the stored form (EstValeurSimple).
  void CapturerValeur(Cardinal numero, Cardinal& ident, void* stocke);
  // One record of this table in stored form, through the record buffer; the conversion error,
  // when there is one, is raised.
  // A stored record held as a plain value (EstValeurSimple) encoded as the record serializer
  // writes it into a binary formatter of that encoding: its runs, and its strings as a 32-bit
  // byte count then their bytes.
  void EncoderValeur(const void* valeur, const TEncoding* encodage, std::vector<Byte>& octets);
  void LireArticleFormatter(void* article, IFormatter* formatter);
  void EcrireArticleFormatter(const void* article, IFormatter* formatter);
  // Applies a replayed record command: the stored form in the container, the kind, the record's
  // identifier. A modification or deletion of an identifier that no longer exists does nothing.
  void AppliquerModification(TConteneurParametre* conteneur, TypeModificationArticle genre,
                             IPtr<IErreur>& erreur, Cardinal ident);

  // --- IPersistanceXi: the three changes, raising their result when there is one -------------
  Cardinal Creer(void* article) override;
  bool Modifier(Cardinal numero, const void* article) override;
  bool Supprimer(Cardinal numero) override;
  // The data unit's name (the const form stays the data unit's).
  using TCustomNetDonnee::GetNom;
  String GetNom() override { return TCustomNetDonnee::GetNom(); }

  // The three changes with their result (nil when done).
  void CreerArticle(void* article, Cardinal& numero, IPtr<IResultat>& resultat);
  void ModifierArticle(Cardinal numero, const void* article, IPtr<IResultat>& resultat);
  void SupprimerArticle(Cardinal numero, IPtr<IResultat>& resultat);

  // --- Overrides of the data unit ------------------------------------------------------------
  // Prepares the count, then runs the write sequence.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // Both empty the set of identifiers to send.
  void ActiverEnvoiPartiel() override;
  void DesactiverEnvoiPartiel() override;
  // The table's class name, or empty without table.
  String NomAffiche() override;
  // The table's count, 0 without table.
  Cardinal NombreArticles() override;

  // --- Slots added here ------------------------------------------------------------------------
  // True when the skip-blank option is on and every byte of the stored record is 0xFF.
  virtual bool EstArticleVide(TConteneurParametre* tampon);
  // The layout number of the stored record format, written with each record image of an order
  // (readers do not use it); 0 here, the per-table formats give theirs.
  virtual Integer NumeroFormatArticle() const { return 0; }
  // A record read but not created; nothing here.
  virtual void AbandonnerArticle(void* article) {}
  // Before a create (no number), modify or delete (no record); answers the table file.
  virtual TNetXi* AvantModification(TypeModificationArticle genre, Cardinal numero,
                                    const void* article) {
    return this;
  }
  virtual void ApresModification(TypeModificationArticle genre, Cardinal numero) {}
  // "Article inexistant %s (%s)": the data unit's name and the class name.
  virtual void TexteArticleInexistant(String& texte);
  // The table's existing record numbers, ascending.
  virtual void ListeNumeros(std::vector<Cardinal>& numeros);

 protected:
  // One stored record into or out of the buffer: raw blocks or the record serializer. Any
  // exception becomes EExceptionLectureFichier / EExceptionEcritureFichier.
  virtual void LireArticleFichier(IFormatter* lecteur, TConteneurParametre* tampon);
  virtual void EcrireArticleFichier(IFormatter* ecrivain, TConteneurParametre* tampon);
  // The raw forms; nothing here.
  virtual void LireBlocArticle(IFormatter* lecteur, void* tampon) {}
  virtual void EcrireBlocArticle(IFormatter* ecrivain, const void* tampon) {}
  // A record of the table changed through this handler; a subclass records it for the journal.
  virtual void NotifierModification(TypeModificationArticle genre, Cardinal numero) = 0;
  // Whether the records of raw bytes are read all before they are created, then created in one
  // step (each index sorted once, its uniqueness checked on that order). A table file whose
  // conversion of a read record, or whose step after it, consults the table being read answers
  // false: it then reads and creates its records one by one.
  virtual bool LectureEnBloc() { return true; }

  // The record-reading step: the announced count of records.
  void LireContenu(IFormatter* formateur, IPtr<IErreur>& erreur) override;
  // The inherited step, then the initial-records manager of the table's class.
  void ApresLecture(IPtr<IErreur>& erreur) override;
  // The record-writing step.
  void EcrireContenu(IFormatter* formateur, IPtr<IErreur>& erreur) override;

  // Helpers: a converter's message wrapped under "Erreur conversion déserialisation %s (%s)"
  // or "Erreur conversion sérialisation %s", added to a result.
  void AjouterErreurConversionDeserialisation(const String& message, IPtr<IErreur>& erreur);
  void AjouterErreurConversionSerialisation(const String& message, IPtr<IErreur>& erreur);

  // Whether the base has that state bit (a mask of EtatsNetBase); false without base.
  bool EtatBase(Cardinal masque) const;
  ISessionDeTravail* GetSessionDeTravail() const { return FSessionDeTravail; }

 private:
  // Stops being the table's persistence handler.
  void Detacher();
  // One record of the table written with its marker; its errors in `erreur`.
  void EcrireUnArticle(IFormatter* formateur, Cardinal numero, IPtr<IErreur>& erreur);
  // The record converted into the buffer; false (and why in `erreur`) when it does not exist or
  // its conversion failed.
  bool ConvertirPourEcriture(Cardinal numero, IPtr<IErreur>& erreur);
  // The records of raw runs written as EcrireUnArticle writes them, straight into the memory
  // stream at its end: room made once, each record's runs copied in place.
  void EcrireContenuEnMemoire(TMemoryStream& memoire, const std::vector<Cardinal>& numeros,
                              IPtr<IErreur>& erreur, const String& entete);
  // One record read from the file; its errors in `erreur`.
  void LireUnArticle(IFormatter* formateur, IPtr<IErreur>& erreur);
  // Every record of the table read, then created in one step when the table can (one by one,
  // from what was read, otherwise).
  void LireContenuEnBloc(IFormatter* formateur, IPtr<IErreur>& erreur, const String& entete);
  // Marker and stored record read, converted into `article` (nil: read and dropped): whether the
  // record is to be created or handed to AbandonnerArticle. `position`: where it began.
  NetXi::TypeDecodage DecoderUnArticle(IFormatter* formateur, void* article, Int64& position, IPtr<IErreur>& erreur);
  // The same for the reading in memory in progress: the record taken from the memory stream's
  // bytes at `curseur` (moved past it; `fin`: the stream's size), the stream's position left
  // where it was unless the generic path is needed (a record cut short) or the read fails.
  NetXi::TypeDecodage DecoderEnMemoire(IFormatter* formateur, Int64& curseur, Int64 fin, void* article,
                                       IPtr<IErreur>& erreur);
  // The stored record in the buffer converted into `article` (nil: dropped): whether it is to be
  // created or handed to AbandonnerArticle.
  NetXi::TypeDecodage ConvertirArticleLu(void* article, IPtr<IErreur>& erreur);
  // A record read is created (numero 0) or was created with that number: the steps after it, or
  // the refusal reported.
  void CreerArticleLu(void* article, const void* stocke, Int64 position, Cardinal numero, IPtr<IErreur>& erreur);
  // The stored record taken from the memory stream of the reading in progress, as raw runs or
  // parts; false when the generic path must read it.
  bool LireTronconsEnMemoire(IFormatter* lecteur, void* valeur);
  // Records of parts (GetPartiesArticle): the size of the stored record at `o` (`reste` bytes
  // left), or -1 when it does not fit or a string's count is wrong (the generic path then
  // reports it as always); a stored record so measured decoded into `valeur`; the size of the
  // stored form in `valeur` once encoded, and its encoding at `o` (answers the end).
  Int64 MesurerParties(const Byte* o, Int64 reste) const;
  void DecoderParties(const Byte* o, void* valeur) const;
  // A stored record of raw runs or parts encoded side by side into `octets`.
  void EncoderDans(const void* valeur, const NetXi::TCodeurChaines& codeur, std::vector<Byte>& octets) const;
  // The record to capture, with its identifier; nil (identifier 0) when it does not exist.
  const void* ArticleACapturer(Cardinal numero, Cardinal& ident) const;
  Int64 TailleParties(const void* valeur, const NetXi::TCodeurChaines& codeur) const;
  Byte* EncoderParties(const void* valeur, Byte* o, const NetXi::TCodeurChaines& codeur) const;
  // The records of parts written as EcrireUnArticle writes them, straight into the memory
  // stream at its end.
  void EcrirePartiesEnMemoire(TMemoryStream& memoire, const std::vector<Cardinal>& numeros,
                              IPtr<IErreur>& erreur, const String& entete);
  // Whether the stream can still hold `nombre` records.
  void VerifierNombreArticles(IFormatter* formateur, Integer nombre);

  TypeEnsembleCardinal FIdentsEnvoi;
  Integer FNombreArticlesEntete = 0;
  TXiClientServeur_* FTable;
  TBaseXi* FBaseXi;
  TNetBase* FNetBase;
  // The base's (the base owns its table files and outlives them): not counted.
  ISessionDeTravail* FSessionDeTravail = nullptr;
  TDictionnaireConvertisseurs* FConvertisseurs = nullptr;
  TObservateurLectureArticle FObservateurLecture;
  bool FAttache = false;
  // The memory stream of the reading in progress, when its records can be taken straight from it.
  TMemoryStream* FMemoireBrute = nullptr;
  // The formatter of the writing in progress, when it takes records of raw runs in one write.
  IFormatter* FEcritureBrute = nullptr;
  std::vector<Byte> FOctetsBruts;
  // The strings' codec of that reading or writing, for records of parts.
  NetXi::TCodeurChaines FCodeur;
  // The codec of the journal's record images and its encoding (EncoderValeur).
  NetXi::TCodeurChaines FCodeurJournal;
  const TEncoding* FEncodageJournal = nullptr;
};

// The stand-by handler of a table that no file holds in the base's version: the changes are made
// on the table alone, identifiers given from its counter.
class TPersistanceBidonPourIdentsAuto : public TObjetInterfacable, public virtual IPersistanceXi {
  QL_CLASS(TPersistanceBidonPourIdentsAuto, TObjetInterfacable)

 public:
  // Freed by its last release (the table holds it).
  explicit TPersistanceBidonPourIdentsAuto(TXiClientServeur_* table);

  Cardinal Creer(void* article) override;
  bool Modifier(Cardinal numero, const void* article) override;
  bool Supprimer(Cardinal numero) override;
  // The table's class name followed by "_tmp".
  String GetNom() override;

 private:
  TXiClientServeur_* FTable;
};

namespace NetXi {
inline constexpr Cardinal MarqueurArticleEcrit = 0x69547241;     // "ArTi"
inline constexpr Cardinal MarqueurArticleNonEcrit = 0x63456E41;  // "AnEc"
}  // namespace NetXi

}  // namespace ql
