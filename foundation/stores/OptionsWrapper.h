// Developer option sets: a wrapper mirrors a global option record in property trees (its current
// values and its defaults), lets the options dialog show and change them, and keeps them in an
// XML file named after the set, beside the executable. Normal installations have no such file.
#pragma once

#include <vector>

#include "foundation/core/ListeString.h"
#include "foundation/core/OptionsDynamiques.h"
#include "foundation/stores/SauvegardeurProprietes.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

// What the options dialog shows of an option besides its value.
struct TAutreInfo {
  String Description;
  String StrDuType;  // name of the enumeration or set type; empty for other types
  TypeListeString ListeEnum;  // names of the enumeration's values, in ordinal order
};

enum class TypeModeLiaison : Byte {
  mlInitWrapper,   // the global record's values are copied into the trees
  mlValidWrapper,  // the tree's values are copied into the global record
};

// The value editor the options dialog supplies: edits a value in place and answers whether the
// user validated.
struct IOptionSaisiesDiverses : virtual IInterface {
  QL_INTERFACE(IOptionSaisiesDiverses, "{22C682CB-B607-4D3A-8CAE-335E74F58EAD}")
  virtual bool SaisirValeur(TProprietes::TypeValeurProp& valeur, const String& titre,
                            const TypeListeString& nomsValeurs, TObject* parent) = 0;
};

// One option field of a record: its path, its description, where it lies in the record and
// its type.
struct TypeInfoOpt {
  String Name;
  String Descr;
  Integer Offset = 0;
  Integer Taille = 0;
  PTypeInfo TypeInf = nullptr;
};

// Describes one field of an option record `r` (nested paths allowed, e.g. SMS.ModeTest).
#define QL_INFO_OPTION(r, champ, texte)                                                      \
  ::ql::TypeInfoOpt {                                                                        \
    ::ql::Utf8ToString(#champ), ::ql::S(texte),                                              \
        static_cast<::ql::Integer>(reinterpret_cast<const ::ql::Byte*>(&(r).champ) -         \
                                   reinterpret_cast<const ::ql::Byte*>(&(r))),               \
        static_cast<::ql::Integer>(sizeof((r).champ)), ::ql::TypeInfoOf<decltype((r).champ)>() \
  }

class TOptionsWrapper : public TObject {
  QL_CLASS(TOptionsWrapper, TObject)

 public:
  TOptionsWrapper();
  ~TOptionsWrapper() override;

  virtual void BindOptions(TypeModeLiaison mode) = 0;

  // Vider, then the global record's values into the trees.
  void Initialiser();
  // The current values into the global record.
  void Valider();
  // Empties both trees and the other information.
  void Vider();

  // mlInitWrapper: the variable's value goes to the current values, the default's to the
  // defaults, and the description is recorded. mlValidWrapper: the variable takes the current
  // value when the path exists.
  void Bind(StringView path, Integer& variable, TypeModeLiaison mode, StringView description,
            Integer& defaut);
  void Bind(StringView path, Cardinal& variable, TypeModeLiaison mode, StringView description,
            Cardinal& defaut);
  void Bind(StringView path, Int64& variable, TypeModeLiaison mode, StringView description,
            Int64& defaut);
  void Bind(StringView path, Extended& variable, TypeModeLiaison mode, StringView description,
            Extended& defaut);
  void Bind(StringView path, TDateTime& variable, TypeModeLiaison mode, StringView description,
            TDateTime& defaut);
  void Bind(StringView path, String& variable, TypeModeLiaison mode, StringView description,
            String& defaut);
  void Bind(StringView path, Boolean& variable, TypeModeLiaison mode, StringView description,
            Boolean& defaut);
  // Sub-trees are mirrored as copies both ways: the record never shares a tree with the
  // wrapper. A null variable receives a new tree, which the caller then owns.
  void Bind(StringView path, TProprietes*& variable, TypeModeLiaison mode,
            StringView description, TProprietes*& defaut);
  // The ordinal is stored as an integer; with a type, its name and value names are recorded.
  void BindEnum(StringView path, Byte& variable, TypeModeLiaison mode, PTypeInfo typeEnum,
                StringView description, Byte& defaut);
  // `taille` bytes of set; with a type, its name and its elements' names are recorded.
  void BindSet(StringView path, void* variable, TypeModeLiaison mode, PTypeInfo typeSet,
               Integer taille, StringView description, void* defaut);
  void BindSet(StringView path, void* variable, TypeModeLiaison mode, Integer taille,
               StringView description, void* defaut);

  // An empty sub-tree of that name in each tree that lacks it.
  void AddSubTree(StringView nom);

  // Options are numbered from 0, leaves of the current values depth first in name order.
  Integer GetNbOptions();
  void GetOption(Integer n, String& path, TProprietes::TypeValeurProp& valeur);
  String GetNomOption(Integer n);
  String GetDescriptionOption(Integer n);
  // Raises EExceptionProprieteInexistante when the option has no default.
  bool EstValeurParDefaut(Integer n);
  String GetTypeOption(Integer n);
  String GetValeurOption(Integer n);
  // A Boolean toggles at once; another kind goes to the value editor. False when there is no
  // value editor to ask.
  bool EditerOptionNumero(Integer n, TObject* parent);
  bool AffecterValeurParDefautAOptionNumero(Integer n);

  // The folder of the options files, a delimiter, the set's name and ".xml"; empty when the
  // folder is unknown.
  String FichierSauvegarde() const;
  // Creates a wrapper of that class, reads its file (FromFile) and frees it.
  static void ChargerDepuisFichier(TClass classe);
  // When the file exists and the user does not answer No, its values replace the global
  // record's; a file that cannot be read is renamed with ".illisible" added (a number after it
  // when that name is taken) and the user is told.
  void FromFile();
  // Saves the current values; failures are ignored.
  void ToFile();
  // Failures are ignored.
  void DeleteFile();

  const String& NomOptions() const { return FNomOptions; }
  TProprietes& ValeurOptions() { return *FValeurOptions; }
  TProprietes& ValeursParDefaut() { return *FValeursParDefaut; }
  void SetOptionSaisiesDiverses(IPtr<IOptionSaisiesDiverses> editeur) {
    FOptionSaisiesDiverses = std::move(editeur);
  }

 protected:
  // Binds every option of the list whose type can be bound (Boolean, Cardinal, Integer, string,
  // one-byte enumeration, set) on the fields of both records.
  void BindChamps(void* globale, void* defauts, const std::vector<TypeInfoOpt>& options,
                  TypeModeLiaison mode);

  String FNomOptions;
  Possede<TProprietes> FValeurOptions;
  Possede<TProprietes> FValeursParDefaut;
  std::vector<std::pair<String, TAutreInfo>> FAutresInfos;
  IPtr<IOptionSaisiesDiverses> FOptionSaisiesDiverses;

 private:
  template <typename T>
  void BindValeur(StringView path, T& variable, TypeModeLiaison mode, StringView description,
                  T& defaut);
  void AjouterInfo(StringView path, StringView description, String type,
                   TypeListeString noms);
  const TAutreInfo* Info(StringView path) const;
};

// The wrapper of a global record of type T, described by its option fields.
template <typename T>
class TOptionsWrapperRTTI : public TOptionsWrapper {
  QL_CLASS(TOptionsWrapperRTTI, TOptionsWrapper)

 public:
  TOptionsWrapperRTTI(T* globale, const T& defauts, String nomOptions,
                      std::vector<TypeInfoOpt> options)
      : FAddrGlobale(globale), FOptionsDef(defauts), FOpts(std::move(options)) {
    FNomOptions = std::move(nomOptions);
  }

  void BindOptions(TypeModeLiaison mode) override {
    BindChamps(FAddrGlobale, &FOptionsDef, FOpts, mode);
  }

 protected:
  T* FAddrGlobale;
  T FOptionsDef;
  std::vector<TypeInfoOpt> FOpts;
};

namespace OptionsWrapper {

// The option fields of a record described by its option attributes.
std::vector<TypeInfoOpt> DecrireOptions(const TypeDescriptionOptions& description);
// Where options files are looked for; empty means the executable's folder. Answers the
// previous folder (tests point it at a temporary folder).
String DefinirDossierOptions(String dossier);

}  // namespace OptionsWrapper
}  // namespace ql
