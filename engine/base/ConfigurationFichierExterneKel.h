// The external-file folders shared by the school products: letters, sent letters and import
// reports, under the folder of the program.
#pragma once

#include <array>

#include "engine/base/ConfigurationFichierExterne.h"

namespace ql {

class TConfigurationFichierExterneKEL : public TConfigurationFichierExterne {
  QL_CLASS(TConfigurationFichierExterneKEL, TConfigurationFichierExterne)

 public:
  using TConfigurationFichierExterne::TConfigurationFichierExterne;

  // Fixes the program's directory, drops the kinds, prepares the default root, then registers
  // kinds 2 (letters), 3 (sent letters) and 8 (import reports). The base's path is not used.
  void Initialiser(const String& ACheminBase) override;

  virtual void PreparerRepertoireRacineParDefaut();
  virtual String GetRepertoireRacineCourrier();
  virtual String GetSousRepertoireCourrier();
  virtual String GetRepertoireOriginauxCourrier();
  virtual String GetRepertoireRacineCourrierEnvoye();
  virtual String GetSousRepertoireCourrierEnvoye();
  virtual String GetRepertoireRacineRapportsImport();
  virtual String GetSousRepertoireRapportsImport();
};

class TInstanciateurConfigurationFichierExterneKEL
    : public TInstanciateurConfigurationFichierExterne {
  QL_CLASS(TInstanciateurConfigurationFichierExterneKEL, TInstanciateurConfigurationFichierExterne)

 public:
  using TInstanciateurConfigurationFichierExterne::TInstanciateurConfigurationFichierExterne;
  IPtr<IConfigurationFichierExterne> Instancier() override;
};

namespace ConfigurationFichierExterneKel {
inline constexpr Cardinal GenreCourrier = 2;
inline constexpr Cardinal GenreCourrierEnvoye = 3;
inline constexpr Cardinal GenreRapportImport = 8;

// The index (1 to 10) of the largest threshold not above the value, a later index winning on
// equal thresholds; 1 when none is.
Integer ChoisirPalier(Integer AValeur, const std::array<Integer, 10>& APaliers);
}  // namespace ConfigurationFichierExterneKel

}  // namespace ql
