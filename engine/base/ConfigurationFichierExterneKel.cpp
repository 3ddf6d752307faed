#include "engine/base/ConfigurationFichierExterneKel.h"

#include "engine/base/DisqueVolumeInformations.h"
#include "foundation/containers/AssociationCardinalObjet.h"

namespace ql {

using namespace ConfigurationFichierExterneKel;

void TConfigurationFichierExterneKEL::Initialiser(const String&) {
  FRepertoireApplication = TDisqueInfos::GetRepertoireApplication();
  FGenres->Vider();  // a rebuilt configuration keeps no kind of the former one
  PreparerRepertoireRacineParDefaut();
  EnregistrerGenre(GenreCourrier, GetRepertoireRacineCourrier(), GetSousRepertoireCourrier(),
                   GetRepertoireOriginauxCourrier());
  EnregistrerGenre(GenreCourrierEnvoye, GetRepertoireRacineCourrierEnvoye(),
                   GetSousRepertoireCourrierEnvoye(), String());
  EnregistrerGenre(GenreRapportImport, GetRepertoireRacineRapportsImport(),
                   GetSousRepertoireRapportsImport(), String());
}

void TConfigurationFichierExterneKEL::PreparerRepertoireRacineParDefaut() {
  FRepertoireRacineParDefaut = TDisqueInfos::GetRepertoireApplication();
}

String TConfigurationFichierExterneKEL::GetRepertoireRacineCourrier() {
  return FRepertoireRacineParDefaut;
}
String TConfigurationFichierExterneKEL::GetSousRepertoireCourrier() { return u"Courrier"; }
String TConfigurationFichierExterneKEL::GetRepertoireOriginauxCourrier() { return u"Originaux"; }
String TConfigurationFichierExterneKEL::GetRepertoireRacineCourrierEnvoye() {
  return FRepertoireRacineParDefaut;
}
String TConfigurationFichierExterneKEL::GetSousRepertoireCourrierEnvoye() {
  return u"Courriers envoyés";
}
String TConfigurationFichierExterneKEL::GetRepertoireRacineRapportsImport() {
  return FRepertoireRacineParDefaut;
}
String TConfigurationFichierExterneKEL::GetSousRepertoireRapportsImport() {
  return u"Rapports import";
}

IPtr<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneKEL::Instancier() {
  return IPtr<IConfigurationFichierExterne>(Construire<TConfigurationFichierExterneKEL>(FTables));
}

namespace ConfigurationFichierExterneKel {
Integer ChoisirPalier(Integer AValeur, const std::array<Integer, 10>& APaliers) {
  Integer r = 1;
  Integer meilleur = 0;
  bool trouve = false;
  for (std::size_t i = 0; i < APaliers.size(); ++i) {
    if (APaliers[i] <= AValeur && (!trouve || APaliers[i] >= meilleur)) {
      meilleur = APaliers[i];
      r = static_cast<Integer>(i) + 1;
      trouve = true;
    }
  }
  return r;
}
}  // namespace ConfigurationFichierExterneKel

}  // namespace ql
