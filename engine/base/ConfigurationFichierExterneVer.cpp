#include "engine/base/ConfigurationFichierExterneVer.h"

#include "engine/base/DisqueVolumeInformations.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

using namespace ConfigurationFichierExterneVer;

String TConfigurationFichierExterneVer::GetRepertoireRacine(const String& ACle) {
  const IPtr<IRepertoireRacineParCle> service =
      TSingletonDictionnaireExtensions::Extension<IRepertoireRacineParCle>();
  String r = service ? service->GetRepertoireRacine(ACle) : String();
  return r.empty() ? TDisqueInfos::GetRepertoireApplication() : r;
}

String TConfigurationFichierExterneVer::GetIdentificateurBase() {
  if (FIdentifiantBase) return UIntToStr(FIdentifiantBase());
  auto* tables = dynamic_cast<IIdentificateurBase*>(FTables);
  return UIntToStr(tables ? tables->GetIdentificateurBase() : 0);
}

void TConfigurationFichierExterneVer::Initialiser(const String& ACheminBase) {
  TConfigurationFichierExterneKEL::Initialiser(ACheminBase);
  const String n = GetIdentificateurBase();
  EnregistrerGenre(GenreDocumentJoint, GetRepertoireRacine(u"DOCUMENTJOINT"), u"DocJoint/" + n,
                   String());
  EnregistrerGenre(GenreInternetCategorie, GetRepertoireRacine(u"INTERNETCATEGORIE"),
                   u"InternetCategorie/" + n, String());
  EnregistrerGenre(GenreDocumentEtablissement, GetRepertoireRacine(u"DOCJOINTETABLISSEMENT"),
                   u"DocJointEtablissement/" + n, String());
}

void TConfigurationFichierExterneVer::PreparerRepertoireRacineParDefaut() {
  FRepertoireRacineParDefaut = GetRepertoireRacine(String());
}

String TConfigurationFichierExterneVer::GetSousRepertoireCourrier() { return u"Courrier/"; }

String TConfigurationFichierExterneVer::GetRepertoireOriginauxCourrier() {
  return IncludeTrailingPathDelimiter(FRepertoireRacineParDefaut) + u"Originaux/";
}

String TConfigurationFichierExterneVer::GetRepertoireRacineCourrierEnvoye() {
  return GetRepertoireRacine(u"COURRIERARCHIVES");
}

String TConfigurationFichierExterneVer::GetSousRepertoireCourrierEnvoye() {
  return u"Archive/" + GetIdentificateurBase();
}

String TConfigurationFichierExterneVer::GetRepertoireRacineRapportsImport() {
  return TDisqueInfos::GetRepertoireApplication();
}

IPtr<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneVer::Instancier() {
  return IPtr<IConfigurationFichierExterne>(Construire<TConfigurationFichierExterneVer>(FTables, FIdentifiantBase));
}

}  // namespace ql
