#include "formats/toolkit/StructureTable.h"

#include "foundation/containers/ArrayOfObject.h"
#include "foundation/containers/AssociationStringObject.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

Possede<TArrayOfObject> NouveauTableau(bool ALibererElements) {
  Possede<TArrayOfObject> tableau(Construire<TArrayOfObject>(0, 16));
  tableau->SetLibererElements(ALibererElements);
  return tableau;
}

Possede<TArrayOfObject> TableauDeChamps(std::initializer_list<TStructureChamp*> AChamps) {
  Possede<TArrayOfObject> tableau = NouveauTableau(false);
  for (TStructureChamp* champ : AChamps) tableau->Ajouter(champ);
  return tableau;
}

TStructureChamp* ChampA(const TArrayOfObject* ATableau, Integer AIndice) {
  return static_cast<TStructureChamp*>(ATableau->GetElement(AIndice));
}

}  // namespace

String TStructureChamp::AvecNullInterdit(const String& ADeclaration) const {
  return FNullInterdit ? ADeclaration + u" NOT NULL" : ADeclaration;
}

String TStructureChampChaine::GetDeclaration() const {
  return AvecNullInterdit(Format(u"VARCHAR (%d)", {FTaille}));
}

String TStructureChampChaine::GetValeur() const {
  String valeur = FValeurChaine;
  if (GetFormatSQLST() == TypeFormatSpecifiqueSQL::FSSQL_MySQL)
    valeur = StringReplace(valeur, u"\\", u"\\\\", ReplaceFlags::All);
  return u"'" + StringReplace(valeur, u"'", u"''", ReplaceFlags::All) + u"'";
}

String TStructureChampCardinal::GetDeclaration() const {
  return AvecNullInterdit(GetFormatSQLST() == TypeFormatSpecifiqueSQL::FSSQL_MySQL ? String(u"INTEGER UNSIGNED")
                                                                                  : String(u"INTEGER"));
}

String TStructureChampCardinal::GetValeur() const { return UIntToStr(FValeur); }

String TStructureChampInteger::GetDeclaration() const { return AvecNullInterdit(u"INTEGER"); }

String TStructureChampInteger::GetValeur() const { return IntToStr(FValeur); }

TStructureIndex::TStructureIndex(const String& ANom, bool AUnique, std::initializer_list<TStructureChamp*> AChamps)
    : FNom(ANom), FChamps(TableauDeChamps(AChamps)), FUnique(AUnique) {}

TStructureIndex::~TStructureIndex() = default;

Integer TStructureIndex::NombreChamps() const { return FChamps->GetNombreElements(); }

TStructureChamp* TStructureIndex::GetChamp(Integer AIndice) const { return ChampA(FChamps.get(), AIndice); }

TStructureContraintePK::TStructureContraintePK(const String& ANom, std::initializer_list<TStructureChamp*> AChamps)
    : FNom(ANom), FChamps(TableauDeChamps(AChamps)) {}

TStructureContraintePK::~TStructureContraintePK() = default;

Integer TStructureContraintePK::NombreChamps() const { return FChamps->GetNombreElements(); }

TStructureChamp* TStructureContraintePK::GetChamp(Integer AIndice) const { return ChampA(FChamps.get(), AIndice); }

TStructureTable::TStructureTable(TypeFormatSpecifiqueSQL AFormatSQL)
    : FChamps(NouveauTableau(true)), FIndex(NouveauTableau(true)), FFormatSQL(AFormatSQL) {}

TStructureTable::~TStructureTable() {
  // The key and the indexes name the fields: they go first.
  FClePrimaire = nullptr;
  FIndex = nullptr;
  FChamps = nullptr;
}

void TStructureTable::AjouterChamp(TStructureChamp* AChamp) {
  AChamp->SetFormatSQLST(FFormatSQL);
  FChamps->Ajouter(AChamp);
}

void TStructureTable::AjouterIndex(TStructureIndex* AIndex) { FIndex->Ajouter(AIndex); }

void TStructureTable::DefinirClePrimaire(TStructureContraintePK* ACle) {
  if (ACle == FClePrimaire.get()) return;
  FClePrimaire = Possede<TStructureContraintePK>(ACle);
}

Integer TStructureTable::NombreChamps() const { return FChamps->GetNombreElements(); }

TStructureChamp* TStructureTable::GetChamp(Integer AIndice) const { return ChampA(FChamps.get(), AIndice); }

TStructureChamp* TStructureTable::ChampParNom(const String& ANom) const {
  for (Integer i = 0; i < FChamps->GetNombreElements(); ++i)
    if (ChampA(FChamps.get(), i)->GetNom() == ANom) return ChampA(FChamps.get(), i);
  return nullptr;
}

Integer TStructureTable::NombreIndex() const { return FIndex->GetNombreElements(); }

TStructureIndex* TStructureTable::GetIndex(Integer AIndice) const {
  return static_cast<TStructureIndex*>(FIndex->GetElement(AIndice));
}

TValeursStructure::TValeursStructure() : FChamps(Construire<TAssociationStringObject>(nullptr, true)) {}

TValeursStructure::~TValeursStructure() = default;

void TValeursStructure::AjouterChamp(TStructureChamp* AChamp) {
  // A second field under one name replaces the first (freed by the map).
  FChamps->Associer(AChamp->GetNom(), AChamp);
}

TStructureChamp* TValeursStructure::ChampParNom(const String& ANom) const {
  return static_cast<TStructureChamp*>(FChamps->GetValeur(ANom));
}

}  // namespace ql
