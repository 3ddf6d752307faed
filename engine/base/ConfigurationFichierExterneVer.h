// The external-file folders of the product: the roots come from the application's folders by
// key, the kinds' sub-folders carry the base's identifier number.
#pragma once

#include "engine/base/ConfigurationFichierExterneKel.h"

namespace ql {

// The application service that gives a root folder for a key ("" for the default root); it
// answers "" when it has none.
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

class TConfigurationFichierExterneVer : public TConfigurationFichierExterneKEL {
  QL_CLASS(TConfigurationFichierExterneVer, TConfigurationFichierExterneKEL)

 public:
  using TConfigurationFichierExterneKEL::TConfigurationFichierExterneKEL;

  // The inherited kinds, then 1 (attached documents), 6 (web categories) and
  // 7 (establishment documents).
  void Initialiser() override;

  void PreparerRepertoireRacineParDefaut() override;
  String GetSousRepertoireCourrier() override;
  String GetRepertoireOriginauxCourrier() override;
  String GetRepertoireRacineCourrierEnvoye() override;
  String GetSousRepertoireCourrierEnvoye() override;
  String GetRepertoireRacineRapportsImport() override;

  // The root of a key from the application service; the program's folder when there is none.
  String GetRepertoireRacine(const String& ACle);
  // The base's identifier number as text ("0" when the tables do not give it).
  String GetIdentificateurBase();
};

class TInstanciateurConfigurationFichierExterneVer
    : public TInstanciateurConfigurationFichierExterne {
  QL_CLASS(TInstanciateurConfigurationFichierExterneVer, TInstanciateurConfigurationFichierExterne)

 public:
  using TInstanciateurConfigurationFichierExterne::TInstanciateurConfigurationFichierExterne;
  IPtr<IConfigurationFichierExterne> CreerConfiguration() override;
};

namespace ConfigurationFichierExterneVer {
inline constexpr Cardinal GenreDocumentJoint = 1;
inline constexpr Cardinal GenreInternetCategorie = 6;
inline constexpr Cardinal GenreDocumentEtablissement = 7;
}  // namespace ConfigurationFichierExterneVer

}  // namespace ql
