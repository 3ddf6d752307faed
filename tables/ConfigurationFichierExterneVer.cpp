#include "tables/ConfigurationFichierExterneVer.h"

#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"

namespace ql {

TConfigurationFichierExterneVer::TConfigurationFichierExterneVer(TLecteurIdentifiantBase AIdentifiantBase)
    : TObjetInterfacable(true), FIdentifiantBase(std::move(AIdentifiantBase)) {}

TInfosGenreFichierExterne* TConfigurationFichierExterneVer::InfosGenre(Cardinal AGenre) {
  const auto infos = FGenres.find(AGenre);
  return infos == FGenres.end() ? nullptr : infos->second;
}

void TConfigurationFichierExterneVer::Declarer(Cardinal AGenre, const String& ARepertoire,
                                               const String& ASousRepertoire,
                                               const String& ASousRepertoireOriginaux) {
  Possede<TInfosGenreFichierExterne> infos = CreerPossede<TInfosGenreFichierExterne>();
  infos->FGenre = AGenre;
  infos->FRepertoireRacinePrincipal = ARepertoire;
  infos->FSousRepertoireGenre = ASousRepertoire;
  infos->FSousRepertoireOriginaux = ASousRepertoireOriginaux;
  FGenres[AGenre] = infos.get();
  FInfos.push_back(std::move(infos));
}

void TConfigurationFichierExterneVer::Initialiser(const String&) {
  FGenres.clear();
  FInfos.clear();
  FRepertoireApplication = IncludeTrailingPathDelimiter(ExtractFilePath(Systeme::FichierProgramme()));
  IPtr<IRepertoiresFichiersExternes> fournisseur =
      TSingletonDictionnaireExtensions::Extension<IRepertoiresFichiersExternes>();
  auto repertoire = [&](const String& ANom) {
    const String chemin = fournisseur ? fournisseur->Repertoire(ANom) : String();
    return chemin.empty() ? FRepertoireApplication : chemin;
  };
  const String parDefaut = fournisseur && !fournisseur->RepertoireParDefaut().empty()
                               ? fournisseur->RepertoireParDefaut()
                               : FRepertoireApplication;
  const String identifiant = UIntToStr(FIdentifiantBase ? FIdentifiantBase() : 0);
  Declarer(2, parDefaut, u"Courrier/", IncludeTrailingPathDelimiter(parDefaut) + u"Originaux/");
  Declarer(3, repertoire(u"COURRIERARCHIVES"), u"Archive/" + identifiant);
  Declarer(8, FRepertoireApplication, u"Rapports import");
  Declarer(1, repertoire(u"DOCUMENTJOINT"), u"DocJoint/" + identifiant);
  Declarer(6, repertoire(u"INTERNETCATEGORIE"), u"InternetCategorie/" + identifiant);
  Declarer(7, repertoire(u"DOCJOINTETABLISSEMENT"), u"DocJointEtablissement/" + identifiant);
}

IPtr<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneVer::Instancier() {
  return IPtr<IConfigurationFichierExterne>(Construire<TConfigurationFichierExterneVer>(FIdentifiantBase));
}

}  // namespace ql
