// The serialisers of service-call parameters that know the base's tables: a record number never
// travels as such, but as its record's stable identifier, turned back into the local record
// number on arrival. Services declare them on their proxies while registering.
#pragma once

#include <vector>

#include "foundation/serialization/SerialisationParametres.h"

namespace ql {

class TXiClientServeur_;
class TProxyGeneriqueServiceInvocable;
class TNetXi;

class TConteneurParametreCardinal : public TConteneurParametre {
  QL_CLASS(TConteneurParametreCardinal, TConteneurParametre)

 public:
  explicit TConteneurParametreCardinal(String nom) : TConteneurParametre(std::move(nom)) {
    FAdresseValeur = &FValeur;
  }
  Cardinal GetValeur() const { return FValeur; }
  void SetValeur(Cardinal valeur) { FValeur = valeur; }

 private:
  Cardinal FValeur = 0;
};

// The number's container, linked to the container of the kind parameter of the same call.
class TConteneurNumeroEtGenreArticle : public TConteneurParametreCardinal {
  QL_CLASS(TConteneurNumeroEtGenreArticle, TConteneurParametreCardinal)

 public:
  using TConteneurParametreCardinal::TConteneurParametreCardinal;
  TConteneurParametre* FConteneurGenreArticle = nullptr;  // not owned
};

// A 32-bit unsigned value, with a container of its own.
class TSerialisateurParametreCardinal : public TSerialisateurParametre {
  QL_OBJET_SERIALISABLE(TSerialisateurParametreCardinal, TSerialisateurParametre)

 public:
  using TSerialisateurParametre::TSerialisateurParametre;

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire, const String& nom) override;
  void Copier(const void* source, void* destination, bool liberer) override;
  void Vider(void* adresse, bool liberer) override;
  // The value as it is.
  void SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur, bool contenuSeul) override;
  void DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur, bool contenuSeul) override;
  Integer GetTaille() override { return 4; }
  void InitialiserValeur(void* adresse) override;
  void FinaliserValeur(void* adresse) override {}
  Integer TailleMinimaleMessage(bool contenuSeul) override { return 4; }
  // Four plain bytes, as the 32-bit number a signature describes.
  ISerialisateurParametre* Disposition() override;

 protected:
  static Cardinal& Valeur(TConteneurParametre* conteneur);

 private:
  IPtr<ISerialisateurParametre> FDisposition;
};

// A record number of one table, sent as its record's identifier (0 stays 0).
class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
  QL_OBJET_SERIALISABLE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)

 public:
  using TSerialisateurParametreCardinal::TSerialisateurParametreCardinal;
  explicit TSerialisateurNumeroArticle(TXiClientServeur_* table);

  // The table's class name; read back, the table of that name in the base being read.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // EExceptionArticleInexistant for a number without identifier.
  void SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur, bool contenuSeul) override;
  // EExceptionArticleInexistant for an identifier no record has.
  void DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur, bool contenuSeul) override;
  // "Classe", then "NomTable".
  void Tracer(IFormatter* formateur, TClasseFormatSerialisation format) override;

  TXiClientServeur_* GetTable() const { return FTable; }

 private:
  TXiClientServeur_* FTable = nullptr;  // not owned
};

// A record number whose table is chosen by the value of another parameter of the call (its
// kind): the kind byte travels before the number.
class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreCardinal {
  QL_OBJET_SERIALISABLE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal)

 public:
  using TSerialisateurParametreCardinal::TSerialisateurParametreCardinal;
  // Table i serves kind i; nil entries leave their numbers unchanged.
  TSerialisateurNumeroEtGenreArticle(TInfoParametreServiceInvocable* parametreGenre,
                                     std::vector<TXiClientServeur_*> tables);

  // The kind parameter's full name, the number of tables (32 bits), each table's class name
  // (empty for nil). Read back, tables are looked up in the base being read; the kind
  // parameter is linked again by its full name (ResoudreReferences).
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void ResoudreReferences(TInfosParametresParNomComplet* infos) override;
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire, const String& nom) override;
  // The kind is copied from the frame first, whatever the parameters' order.
  void PreparerEnvoi(Byte* adresseAppel, Integer tailleAppel, TConteneurParametre* conteneur) override;
  // The kind byte, then the number (an identifier when the kind has a table). A kind beyond
  // the tables declared is refused (ERangeError), sending and reading alike.
  void SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur, bool contenuSeul) override;
  void DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur, bool contenuSeul) override;
  Integer TailleMinimaleMessage(bool contenuSeul) override { return 5; }
  // "Classe", "InfoParametreGenre", then "Tables" with one "Table" per entry (name or "NIL").
  void Tracer(IFormatter* formateur, TClasseFormatSerialisation format) override;

  const std::vector<TXiClientServeur_*>& GetTables() const { return FTables; }
  TInfoParametreServiceInvocable* GetParametreGenre() const { return FParametreGenre; }

 private:
  // The table of kind G; nil for a kind without table; refuses a kind beyond the array.
  TXiClientServeur_* TableDuGenre(Byte genre) const;

  TInfoParametreServiceInvocable* FParametreGenre = nullptr;  // not owned
  String FNomCompletGenre;
  std::vector<TXiClientServeur_*> FTables;  // not owned
};

// A whole record of a table, sent in its stored form (identifiers for references, stored string
// forms) through the table's file table.
class TSerialisateurArticle : public TSerialisateurParametreRaw {
  QL_OBJET_SERIALISABLE(TSerialisateurArticle, TSerialisateurParametreRaw)

 public:
  explicit TSerialisateurArticle(bool liberationAutomatique) : TSerialisateurParametreRaw(0) {}
  // The raw size is the table's record size.
  explicit TSerialisateurArticle(TXiClientServeur_* table);

  // The raw part, then the table's class name; read back, the table of that name in the base
  // being read.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // The table's own record copy, initialisation and destruction (managed fields included).
  void Copier(const void* source, void* destination, bool liberer) override;
  void Vider(void* adresse, bool liberer) override;
  void InitialiserValeur(void* adresse) override;
  void FinaliserValeur(void* adresse) override;
  // Converted to the stored form and written through the file table; a conversion error raises.
  void SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur, bool contenuSeul) override;
  void DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur, bool contenuSeul) override;
  Integer TailleMinimaleMessage(bool contenuSeul) override { return 0; }
  // The raw part, then "NomNetTable".
  void Tracer(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // The table's record as a signature describes it (its fields, strings included); plain bytes
  // without a table.
  ISerialisateurParametre* Disposition() override;

  TXiClientServeur_* GetTable() const { return FTable; }

 private:
  // The table's file table; raises when the table has none.
  TNetXi& NetXi() const;

  TXiClientServeur_* FTable = nullptr;  // not owned
  IPtr<ISerialisateurParametre> FDisposition;
  TXiClientServeur_* FTableDisposition = nullptr;  // the table FDisposition describes
};

namespace SerialisateursParametresServices {
inline constexpr StringView RS_GenreHorsTables_DD = u"Genre d'article %d hors des %d tables déclarées";
inline constexpr StringView RS_MethodeInconnue_SS = u"Méthode %s inconnue du service %s";
inline constexpr StringView RS_ParametreInconnu_SS = u"Paramètre %s inconnu de la méthode %s";

// Start-up: declares the serialiser classes so that proxies can be read back.
void Initialiser();
}  // namespace SerialisateursParametresServices

// The number parameter found by its path in the method becomes a record number of the table.
// EListError when the method or the parameter does not exist (a mistake of the registration).
void DeclarerParametreNumeroArticle(TProxyGeneriqueServiceInvocable* proxy, const String& methode,
                                    const String& parametre, TXiClientServeur_* table);
// The same with its table chosen by the kind parameter named (tables indexed by kind value).
void DeclarerParametreNumeroEtGenreArticle(TProxyGeneriqueServiceInvocable* proxy, const String& methode,
                                           const String& parametre, const String& parametreGenre,
                                           std::vector<TXiClientServeur_*> tables);

}  // namespace ql
