// The external-file folders of the product: the roots come from the application's folders by
// key, the kinds' sub-folders carry the base's identifier number.
#pragma once

#include <functional>

#include "engine/base/ConfigurationFichierExterneKel.h"

namespace ql {

// The application service that gives a root folder for a key ("DOCUMENTJOINT",
// "COURRIERARCHIVES"..., "" for the default root); it answers "" when it has none.
struct IRepertoireRacineParCle : virtual IInterface {
  QL_INTERFACE(IRepertoireRacineParCle, "{4CB5C01A-2CE1-4A6D-A918-1B2FACA6E636}")
  virtual String GetRepertoireRacine(const String& ACle) = 0;
};

// What the folders need of the base's tables: the base's identifier number (the value
// "PARIDENTIFICATEUR" of its property parameters). The product's tables object implements it.
struct IIdentificateurBase : virtual IInterface {
  QL_INTERFACE(IIdentificateurBase, "{76F5DA5F-473F-4FCA-83A7-77588398A07F}")
  virtual Cardinal GetIdentificateurBase() = 0;
};

// The base's identifier number, read each time the configuration is (re)built; given by the
// layers that hold the base's property parameters.
using TLecteurIdentifiantBase = std::function<Cardinal()>;

class TConfigurationFichierExterneVer : public TConfigurationFichierExterneKEL {
  QL_CLASS(TConfigurationFichierExterneVer, TConfigurationFichierExterneKEL)

 public:
  // ATables: the tables of the base (not owned); AIdentifiantBase, when given, reads the base's
  // identifier instead of the tables.
  explicit TConfigurationFichierExterneVer(TObject* ATables, TLecteurIdentifiantBase AIdentifiantBase = {})
      : TConfigurationFichierExterneKEL(ATables), FIdentifiantBase(std::move(AIdentifiantBase)) {}

  // The inherited kinds, then 1 (attached documents), 6 (web categories) and
  // 7 (establishment documents).
  void Initialiser(const String& ACheminBase) override;

  void PreparerRepertoireRacineParDefaut() override;
  String GetSousRepertoireCourrier() override;
  String GetRepertoireOriginauxCourrier() override;
  String GetRepertoireRacineCourrierEnvoye() override;
  String GetSousRepertoireCourrierEnvoye() override;
  String GetRepertoireRacineRapportsImport() override;

  // The root of a key from the application service; the program's folder when there is none.
  String GetRepertoireRacine(const String& ACle);
  // The base's identifier number as text: the reader's, else the tables' ("0" when neither
  // gives it).
  String GetIdentificateurBase();

 private:
  TLecteurIdentifiantBase FIdentifiantBase;
};

class TInstanciateurConfigurationFichierExterneVer
    : public TInstanciateurConfigurationFichierExterne {
  QL_CLASS(TInstanciateurConfigurationFichierExterneVer, TInstanciateurConfigurationFichierExterne)

 public:
  explicit TInstanciateurConfigurationFichierExterneVer(TObject* ATables,
                                                        TLecteurIdentifiantBase AIdentifiantBase = {})
      : TInstanciateurConfigurationFichierExterne(ATables), FIdentifiantBase(std::move(AIdentifiantBase)) {}
  IPtr<IConfigurationFichierExterne> Instancier() override;

 private:
  TLecteurIdentifiantBase FIdentifiantBase;
};

namespace ConfigurationFichierExterneVer {
inline constexpr Cardinal GenreDocumentJoint = 1;
inline constexpr Cardinal GenreInternetCategorie = 6;
inline constexpr Cardinal GenreDocumentEtablissement = 7;
}  // namespace ConfigurationFichierExterneVer

}  // namespace ql
