// The data units that hold records: every stored record passes through one record buffer, in
// its file form, between the file and the table's memory form.
//
// The format options, the record serializer and the record buffer are made in
// AfterConstruction, once the object knows its own class: a descendant's constructor cannot use
// them yet. When they cannot be made, the object is destroyed before the exception leaves.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tables/CustomNetDonnee.h"
#include "foundation/serialization/SerialisationParametres.h"

namespace ql {

struct IInfosADeclarer;

// The format options of the stored records.
struct TypeOptionsFormat {
  // Records read and written as raw blocks instead of through the record serializer.
  bool ArticlesBruts = false;
  // Each record preceded by a 32-bit marker.
  bool MarqueursArticles = true;
  // Passed to the construction of the record serializer: the typed serializer (each field of
  // the stored record described by its type) rather than one raw block.
  bool SerialisateurType = true;
  // A stored record whose bytes are all 0xFF is skipped on reading.
  bool IgnorerArticlesVides = false;
};

// Kinds of change of a record command.
enum class TypeModificationArticle : Byte { Creation = 0, Modification = 1, Suppression = 2 };

class TCustomNetTable : public TCustomNetDonnee {
  QL_OBJET_SERIALISABLE(TCustomNetTable, TCustomNetDonnee)

 public:
  TCustomNetTable(TObject* proprietaire, TOpenArray<Byte> version, String nom);
  ~TCustomNetTable() override;

  // Options, serializer, containers, then the record buffer named after the class.
  void AfterConstruction() override;

  // The stored record in the buffer converted into the memory record.
  void LireArticle(TConteneurParametre* tampon, void* article, IPtr<IErreur>& erreur,
                   bool drapeau);
  // The buffer emptied through the serializer, then the memory record converted into it.
  void EcrireArticle(const void* article, TConteneurParametre* tampon, TObject* objet,
                     const String& texte, bool drapeau);
  // The size of one stored record.
  Integer TailleArticleFichier();

  // The number of records to write.
  virtual Cardinal NombreArticles() = 0;

  const TypeOptionsFormat& GetOptions() const { return FOptions; }
  ISerialisateurParametre* GetSerialisateur() const { return FSerialisateur.get(); }
  // The record buffer; its value address is the stored record.
  TConteneurParametre* GetTampon() const { return FTampon; }

  // A stored record made only of raw bytes (plain numbers, sets, fixed strings): the runs of its
  // buffer in the order the serializer moves them, adjacent runs joined. The usual binary
  // formatters then move a record in one step instead of field by field. Empty for any other
  // layout.
  struct TypeTronconOctets {
    Integer Position;
    Integer Taille;
  };
  const std::vector<TypeTronconOctets>& GetTronconsBruts() const { return FTronconsBruts; }
  // The byte count of those runs: the size of the stored record on file.
  Integer GetTailleTronconsBruts() const { return FTailleTronconsBruts; }
  // A stored record made of raw bytes and strings (records and fixed arrays of them), with at
  // least one string: its parts in the order the serializer moves them, adjacent runs joined. A
  // string part (`Chaine`) is a String at `Position`, stored as its byte count (32 bits) then
  // its bytes in the formatter's encoding. The engine's formatters then move such a record
  // part by part instead of through the serializer. Empty for any other layout (raw runs alone
  // included).
  struct TypePartieArticle {
    Integer Position;
    Integer Taille;
    bool Chaine;
  };
  const std::vector<TypePartieArticle>& GetPartiesArticle() const { return FPartiesArticle; }
  // A stored record of raw runs or parts emptied as the serializer's Vider does (raw parts
  // zeroed, strings cleared).
  void ViderValeur(void* stocke);
  // Whether the stored record is made of raw runs or parts: it can then live as a plain value
  // (TValeurArticleStocke) outside the containers.
  bool EstValeurSimple() const { return !FTronconsBruts.empty() || !FPartiesArticle.empty(); }
  // The memory record converted into such a plain value, emptied first (EcrireArticle without
  // the buffer's container).
  void EcrireArticleValeur(const void* article, void* stocke);
  // The parts of one plain value copied into another of the same layout (a container's value).
  void CopierValeur(const void* source, void* cible) const;

  // Helpers of the table file formats. A field of a type that a serializer is built for gets
  // that serializer; any other field (no type information, or a kind without serializer) a raw
  // serializer of `taille` bytes.
  static void CreerSerialisateurChamp(const String& nomChamp, PTypeInfo type, Integer taille,
                                      IPtr<ISerialisateurParametre>& serialisateur);
  // An open-array serializer whose element is named after the field followed by ".Elements".
  static void CreerSerialisateurTableauOuvert(const String& nomChamp, PTypeInfo typeElement,
                                              bool drapeau,
                                              IPtr<ISerialisateurParametre>& serialisateur,
                                              IInfosADeclarer* declarations);

 protected:
  // Raw records off, record markers on, typed serializer on, blank records kept.
  virtual void GetOptionsFormat(TypeOptionsFormat& options);
  // The serializer of the stored record type.
  virtual void CreerSerialisateur(const TypeOptionsFormat& options,
                                  IPtr<ISerialisateurParametre>& serialisateur) = 0;
  // Run before a record command is applied while the base is not being read; nothing here.
  virtual void AvantAppliquerModification(TypeModificationArticle genre, Cardinal numero) {}
  // Run after a record command was applied without error while the base is not being read;
  // nothing here.
  virtual void ApresAppliquerModification(TypeModificationArticle genre, Cardinal numero) {}
  virtual void ConvertirDepuisFichier(const void* articleFichier, void* article,
                                      IPtr<IErreur>& erreur, bool drapeau) = 0;
  virtual void ConvertirVersFichier(const void* article, void* articleFichier, TObject* objet,
                                    const String& texte, bool drapeau) = 0;
  // Run after a record command created or modified a record while the base is being read; no
  // error here.
  virtual void ApresLectureArticle(const void* articleFichier, Cardinal numero,
                                   IPtr<IErreur>& erreur, void* article) {
    erreur = nullptr;
  }

 private:
  Possede<TGestionnaireConteneurs> FConteneurs;
  TypeOptionsFormat FOptions;
  IPtr<ISerialisateurParametre> FSerialisateur;
  // The description under which the buffer is registered in the containers.
  Possede<TInfoParametreServiceInvocable> FInfoTampon;
  TConteneurParametre* FTampon = nullptr;  // owned by the containers
  std::vector<TypeTronconOctets> FTronconsBruts;
  Integer FTailleTronconsBruts = 0;
  Integer FTailleTampon = 0;  // the buffer's size, for records of raw runs
  std::vector<TypePartieArticle> FPartiesArticle;
};

// A stored record of raw runs or parts (EstValeurSimple) held as a plain value: the record
// buffer's layout, zeroed, its strings constructed in place. A record captured for the journal
// lives in one of these rather than in the serializer's containers (one object per field).
class TValeurArticleStocke {
 public:
  explicit TValeurArticleStocke(const TCustomNetTable& table);
  ~TValeurArticleStocke();
  TValeurArticleStocke(const TValeurArticleStocke&) = delete;
  TValeurArticleStocke& operator=(const TValeurArticleStocke&) = delete;

  void* Adresse() const { return FOctets.get(); }

 private:
  // Where its strings lie: kept here, the value may outlive its table file.
  std::vector<Integer> FChaines;
  std::unique_ptr<std::max_align_t[]> FOctets;
};

}  // namespace ql
