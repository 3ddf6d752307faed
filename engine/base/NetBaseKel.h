// The base object of the family's school base: it declares the parameter unit with its parameter
// objects and every table of the family's data model, in a fixed order, decides in which data
// file each table is stored, and puts the per-table files of the old multi-file format in their
// order.
//
// The tables and their file formats belong to the table units above the engine: each table is
// reached through the instantiator registered under its tag, and each parameter object through
// the creation registered under its class name. A tag or a class without registration declares
// nothing.
#pragma once

#include <span>
#include <vector>

#include "engine/base/NetBaseMonoFichier.h"
#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TBaseXiKel;
class TNetBaseKel;
class TNetDonneeParametresBaseKel;

// One call of the family's declaration order: the table's tag (the name of its data unit) and
// the extension of the file of its own in the multi-file format (empty when it had none).
struct TDeclarationTableKel {
  StringView Tag;
  StringView Extension;
};

// Declares the table's file object for the base (DeclarerTable with the declaration's tag and
// extension) and answers it, or nil when the base's data version does not store the table. A tag
// declared twice in the order (two stored layouts) reaches its instantiator once per declaration.
using TInstanciateurTableKel = TNetXi* (*)(TNetBaseKel* base,
                                           const TDeclarationTableKel& declaration);
// Makes the persistent block of one parameter set over the base and the base's parameter set of
// its tables; the parameter unit takes it. Nil for none.
using TCreationNetParametresKel = TNetParametresBase* (*)(TNetBaseKel* base);

namespace NetBaseKel {

// The kind of the family's files.
inline constexpr Integer GenreFichierKel = 3;

// The 344 declarations, in the order of the instantiators' calls. One of them names an
// instantiator that declares nothing: its tag is empty.
std::span<const TDeclarationTableKel> OrdreDeclaration();
// The 175 extensions of the multi-file format in file order; the first stands for the main file.
std::span<const StringView> OrdreFichiers();
// The class names of the 21 parameter objects, in the order they join the parameter unit.
std::span<const StringView> OrdreParametres();

// Registration by tag (the table units register their instantiators at start-up). Answers the
// previous one; nil removes.
TInstanciateurTableKel DefinirInstanciateur(StringView tag, TInstanciateurTableKel instanciateur);
TInstanciateurTableKel GetInstanciateur(StringView tag);
// Registration by the parameter object's class name; answers the previous one; nil removes.
TCreationNetParametresKel DefinirCreationParametres(StringView nomClasse,
                                                    TCreationNetParametresKel creation);
TCreationNetParametresKel GetCreationParametres(StringView nomClasse);

// Makes the receiver of the old layouts' values for a base (the parameter sets' layer installs
// it at start-up); a base without one of its own asks it when first needed. Answers the previous
// one; nil removes.
using TFabriqueRecepteurParametresAnciens = IRecepteurParametresAnciens* (*)(TNetBaseKel* base);
TFabriqueRecepteurParametresAnciens DefinirFabriqueRecepteur(TFabriqueRecepteurParametresAnciens fabrique);

// Tells the external-file table of the tables the base's file name, so that the folders of
// external files follow the base (installed by the table units; nothing by default).
using TNomBaseFichierExterne = void (*)(TBaseXi* tables, const String& nomFichier);
TNomBaseFichierExterne DefinirNomBaseFichierExterne(TNomBaseFichierExterne procedure);
void DonnerNomBaseFichierExterne(TBaseXi* tables, const String& nomFichier);

}  // namespace NetBaseKel

class TNetBaseKel : public TNetBaseMonoFichier, public virtual INetBaseParametres {
  QL_CLASS(TNetBaseKel, TNetBaseMonoFichier)

 public:
  // The single-file base whose data files use the binary formatter. Tables given here must be a
  // TBaseXiKel (EInvalidCast otherwise).
  TNetBaseKel(Integer numeroBase, TClasseSessionDeTravail classeSession = nullptr,
              TClasseNetFichier classeFichier = nullptr,
              TMulticastEventsManager* evenementsProgramme = nullptr,
              IPersonnalisationNetBase* instanciateur = nullptr, Cardinal options = 0,
              TBaseXi* tables = nullptr);
  ~TNetBaseKel() override;

  // The inherited step, then the tables are kept as TBaseXiKel (EInvalidCast for another class).
  void SetBaseXi(TBaseXi* tables) override;
  TBaseXiKel* GetBaseXiKel() const { return FBaseXiKel; }

  // The inherited step (the parameter unit), then every instantiator in the declaration order;
  // a base of kind 3 and data version 10.0 then puts its files in the multi-file order.
  void DeclarerDonnees() override;
  // The parameter unit "PARAMBASE" in the main file, then the registered parameter objects.
  void DeclarerParametres() override;
  // The inherited declaration into the data file that GetFichierTable chooses.
  TNetXi* DeclarerTable(TInstanciationNetXi instanciation, TClass classeTable,
                        TOpenArray<Byte> version, const String& extension,
                        const String& parametre) override;

  // The table's own file (its extension) for a base of kind 3 whose data version is below 11
  // and which is not a teachers' grade-file base; the main file otherwise. A table without an
  // extension of its own always goes into the main file.
  virtual void GetFichierTable(const String& extension, String& fichier);
  // The data files in the multi-file order; a file whose predecessor in the list is absent goes
  // after the nearest present one.
  virtual void OrdonnerFichiers();

  // The file object kept for the declaration of that tag (the last one when the tag is declared
  // twice); nil when none was declared or the data were declared again since.
  TNetXi* GetTableDeclaree(StringView tag) const;
  // The parameter unit "PARAMBASE"; nil before the data are declared.
  TNetDonneeParametresBaseKel* GetDonneeParametres();

  // The receiver of the old layouts' values (the parameter sets', made by the factory the
  // database layer installs); nil drops them.
  void SetRecepteurParametresAnciens(IRecepteurParametresAnciens* recepteur);

  // ---- INetBaseParametres ----
  TNetParametresBase* GetNetParametres(const String& tag) override;
  // The receiver set, else the one the installed factory makes (kept), else nil.
  IRecepteurParametresAnciens* GetRecepteurParametresAnciens() override;
  // The family's bases are the product's own (3).
  Integer GetCodeProduit() override { return NetBaseKel::GenreFichierKel; }
  // Kept for the property parameters.
  void DonnerVersionBase(const TypeVersion& version) override { FVersionBaseParametres = version; }
  void ApresLectureParametres() override {}
  const TypeVersion& GetVersionBaseParametres() const { return FVersionBaseParametres; }

 protected:
  TNetBase* CreerInstance(Integer numeroBase, TClasseSessionDeTravail classeSession,
                          TClasseNetFichier classeFichier,
                          TMulticastEventsManager* evenementsProgramme,
                          IPersonnalisationNetBase* instanciateur, TClasseFormatter classeFormatter,
                          Cardinal options, TBaseXi* tables) override;

 private:
  // On a new file name, unless this base is a copy, the folders of external files follow it.
  void SurEvenementBase(TNetBase* base, TypeEvenementNetBase evenement);

  TBaseXiKel* FBaseXiKel = nullptr;                          // not owned
  // One per declaration, in the declaration order; owned by the base's data units.
  std::vector<TNetXi*> FTablesDeclarees;
  IPtr<IRecepteurParametresAnciens> FRecepteur;
  TypeVersion FVersionBaseParametres;
};

}  // namespace ql
