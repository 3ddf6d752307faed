// A table described as an SQL table: its fields with their SQL declaration and value literal, its
// indexes and primary key; and the values of one row, found by field name. A table file object
// declares its structure through IGestionStructure.
#pragma once

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

#include <initializer_list>

namespace ql {

class TArrayOfObject;
class TAssociationStringObject;
struct TypeDomaine;
class TypeEnsembleInteger;

enum class TypeFormatSpecifiqueSQL : Byte { FSSQL_Aucun = 0, FSSQL_MySQL = 1, FSSQL_Oracle = 2 };

class TStructureChamp : public TObject {
  QL_CLASS(TStructureChamp, TObject)

 public:
  explicit TStructureChamp(const String& ANom) : FNom(ANom) {}

  // The SQL type text, followed by " NOT NULL" when nulls are refused.
  virtual String GetDeclaration() const = 0;
  // The SQL literal of the value held.
  virtual String GetValeur() const = 0;
  // Each kind of field keeps the values it can hold; the others are ignored.
  virtual void SetValeur(const String& AValeur) {}
  virtual void SetValeur(Cardinal AValeur) {}
  virtual void SetValeur(Integer AValeur) {}
  virtual void SetValeur(Double AValeur) {}
  virtual void SetValeur(Int64 AValeur) {}
  virtual void SetValeur(const TypeDomaine& AValeur) {}
  virtual void SetValeur(const TypeEnsembleInteger& AValeur) {}

  const String& GetNom() const { return FNom; }
  bool GetNullInterdit() const { return FNullInterdit; }
  void SetNullInterdit(bool AValeur) { FNullInterdit = AValeur; }
  TypeFormatSpecifiqueSQL GetFormatSQLST() const { return FFormatSQLST; }
  void SetFormatSQLST(TypeFormatSpecifiqueSQL AValeur) { FFormatSQLST = AValeur; }

 protected:
  String AvecNullInterdit(const String& ADeclaration) const;

 private:
  String FNom;
  bool FNullInterdit = false;
  TypeFormatSpecifiqueSQL FFormatSQLST = TypeFormatSpecifiqueSQL::FSSQL_Aucun;
};

class TStructureChampChaine : public TStructureChamp {
  QL_CLASS(TStructureChampChaine, TStructureChamp)

 public:
  TStructureChampChaine(const String& ANom, Integer ATaille) : TStructureChamp(ANom), FTaille(ATaille) {}
  String GetDeclaration() const override;
  // Between single quotes, quotes doubled (and backslashes too for MySQL).
  String GetValeur() const override;
  using TStructureChamp::SetValeur;
  void SetValeur(const String& AValeur) override { FValeurChaine = AValeur; }
  Integer GetTaille() const { return FTaille; }

 private:
  Integer FTaille;
  String FValeurChaine;
};

class TStructureChampCardinal : public TStructureChamp {
  QL_CLASS(TStructureChampCardinal, TStructureChamp)

 public:
  using TStructureChamp::TStructureChamp;
  String GetDeclaration() const override;
  String GetValeur() const override;
  using TStructureChamp::SetValeur;
  void SetValeur(Cardinal AValeur) override { FValeur = AValeur; }

 private:
  Cardinal FValeur = 0;
};

class TStructureChampInteger : public TStructureChamp {
  QL_CLASS(TStructureChampInteger, TStructureChamp)

 public:
  using TStructureChamp::TStructureChamp;
  String GetDeclaration() const override;
  String GetValeur() const override;
  using TStructureChamp::SetValeur;
  void SetValeur(Integer AValeur) override { FValeur = AValeur; }
  // Sizes of files are 64-bit: kept whole rather than cut to 32 bits.
  void SetValeur(Int64 AValeur) override { FValeur = AValeur; }

 private:
  Int64 FValeur = 0;
};

// The fields are the table's (not owned by the index).
class TStructureIndex : public TObject {
  QL_CLASS(TStructureIndex, TObject)

 public:
  TStructureIndex(const String& ANom, bool AUnique, std::initializer_list<TStructureChamp*> AChamps);
  ~TStructureIndex() override;
  const String& GetNom() const { return FNom; }
  bool GetUnique() const { return FUnique; }
  Integer NombreChamps() const;
  TStructureChamp* GetChamp(Integer AIndice) const;

 private:
  String FNom;
  Possede<TArrayOfObject> FChamps;
  bool FUnique;
};

class TStructureContraintePK : public TObject {
  QL_CLASS(TStructureContraintePK, TObject)

 public:
  TStructureContraintePK(const String& ANom, std::initializer_list<TStructureChamp*> AChamps);
  ~TStructureContraintePK() override;
  const String& GetNom() const { return FNom; }
  Integer NombreChamps() const;
  TStructureChamp* GetChamp(Integer AIndice) const;

 private:
  String FNom;
  Possede<TArrayOfObject> FChamps;
};

// Owns its fields, indexes and primary key.
class TStructureTable : public TObject {
  QL_CLASS(TStructureTable, TObject)

 public:
  explicit TStructureTable(TypeFormatSpecifiqueSQL AFormatSQL = TypeFormatSpecifiqueSQL::FSSQL_Aucun);
  ~TStructureTable() override;

  // Appends the field and gives it the structure's dialect.
  void AjouterChamp(TStructureChamp* AChamp);
  void AjouterIndex(TStructureIndex* AIndex);
  // Frees the previous key.
  void DefinirClePrimaire(TStructureContraintePK* ACle);

  const String& GetNom() const { return FNom; }
  void SetNom(const String& ANom) { FNom = ANom; }
  TypeFormatSpecifiqueSQL GetFormatSQL() const { return FFormatSQL; }
  Integer NombreChamps() const;
  TStructureChamp* GetChamp(Integer AIndice) const;
  // Nil when no field has that name.
  TStructureChamp* ChampParNom(const String& ANom) const;
  Integer NombreIndex() const;
  TStructureIndex* GetIndex(Integer AIndice) const;
  TStructureContraintePK* GetClePrimaire() const { return FClePrimaire.get(); }

 private:
  String FNom;
  Possede<TArrayOfObject> FChamps;
  Possede<TArrayOfObject> FIndex;
  TypeFormatSpecifiqueSQL FFormatSQL;
  Possede<TStructureContraintePK> FClePrimaire;
};

// The values of one row: the fields registered by name (owned).
class TValeursStructure : public TObject {
  QL_CLASS(TValeursStructure, TObject)

 public:
  TValeursStructure();
  ~TValeursStructure() override;
  void AjouterChamp(TStructureChamp* AChamp);
  // Nil when no field is registered under that name.
  TStructureChamp* ChampParNom(const String& ANom) const;

 private:
  Possede<TAssociationStringObject> FChamps;
};

}  // namespace ql
