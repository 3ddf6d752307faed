// This product's external-file configuration: the kinds it declares and their directories, found
// through the directory provider registered as an extension (the program's directory when there
// is none). The base identifier separates the files of several bases beside one program.
#pragma once

#include <functional>
#include <vector>

#include "tables/I_ConfigurationFichierExterne.h"

namespace ql {

// The directory provider: a directory name to a path.
struct IRepertoiresFichiersExternes : virtual IInterface {
  QL_INTERFACE(IRepertoiresFichiersExternes, "{4CB5C01A-2CE1-4A6D-A918-1B2FACA6E636}")
  // The path of a named directory ("DOCUMENTJOINT", "COURRIERARCHIVES", ...).
  virtual String Repertoire(const String& ANom) = 0;
  virtual String RepertoireParDefaut() = 0;
};

// The base identifier, read when the configuration is (re)built.
using TLecteurIdentifiantBase = std::function<Cardinal()>;

class TConfigurationFichierExterneVer : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
  QL_CLASS(TConfigurationFichierExterneVer, TObjetInterfacable)

 public:
  explicit TConfigurationFichierExterneVer(TLecteurIdentifiantBase AIdentifiantBase);

  TInfosGenreFichierExterne* InfosGenre(Cardinal AGenre) override;
  const TGenresFichiersExternes& Genres() override { return FGenres; }
  // Kinds 2, 3 and 8, then 1, 6 and 7; the base's path is not used.
  void Initialiser(const String& ACheminBase) override;
  String RepertoireApplication() override { return FRepertoireApplication; }

 private:
  void Declarer(Cardinal AGenre, const String& ARepertoire, const String& ASousRepertoire,
                const String& ASousRepertoireOriginaux = String());

  TLecteurIdentifiantBase FIdentifiantBase;
  String FRepertoireApplication;
  std::vector<Possede<TInfosGenreFichierExterne>> FInfos;
  TGenresFichiersExternes FGenres;
};

class TInstanciateurConfigurationFichierExterneVer : public TInstanciateurConfigurationFichierExterne {
  QL_CLASS(TInstanciateurConfigurationFichierExterneVer, TInstanciateurConfigurationFichierExterne)

 public:
  TInstanciateurConfigurationFichierExterneVer(TBaseXi* ABase, TLecteurIdentifiantBase AIdentifiantBase)
      : TInstanciateurConfigurationFichierExterne(ABase), FIdentifiantBase(std::move(AIdentifiantBase)) {}
  IPtr<IConfigurationFichierExterne> Instancier() override;

 private:
  TLecteurIdentifiantBase FIdentifiantBase;
};

}  // namespace ql
