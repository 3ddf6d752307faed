#include "formats/tables/NetTableCP_FichierExterne.h"

#include "engine/base/NetBase.h"
#include "formats/toolkit/StructureTable.h"
#include "engine/tables/BaseXi.h"
#include "foundation/core/Type_Version.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/toolkit/ServiceCP_FichierExterne.h"

namespace ql {

namespace {
bool ServiceFichierExterneRecense(TBaseXi* ATables) {
  TListeProxiesServicesInvocables* services = ATables ? ATables->GetServices() : nullptr;
  return services && services->ProxyRecense(IServiceFichierExterne::IID);
}
}  // namespace

void TNetFichierExterneCP::ApresLecture(IPtr<IErreur>& AErreur) {
  TParentNet::ApresLecture(AErreur);
  TNetBase* base = GetNetBase();
  if (!base || (base->GetOptions() & 0x800) != 0 || !ServiceFichierExterneRecense(GetBaseXi())) return;
  const TypeVersion fichier = Type_Version::TronquerVersion(base->GetVersionFichier(), 3);
  const TypeVersion programme = Type_Version::TronquerVersion(base->GetVersionApplication(), 3);
  if (Type_Version::ComparerVersions(fichier, programme) == 0)
    GetServiceFichierExterne(GetBaseXi()->GetServices())->RollBack();
}

void TNetFichierExterneCP::ApresEcriture(IPtr<IErreur>& AErreur) {
  TParentNet::ApresEcriture(AErreur);
  TNetBase* base = GetNetBase();
  if (base && (base->GetOptions() & 0x200) != 0) return;
  if (ServiceFichierExterneRecense(GetBaseXi()))
    GetServiceFichierExterne(GetBaseXi()->GetServices())->SupprimerRollBackInformations();
}

namespace {
void Renseigner(TValeursStructure* AValeurs, const String& ANom, auto AValeur) {
  if (TStructureChamp* champ = AValeurs->ChampParNom(ANom)) champ->SetValeur(AValeur);
}
}  // namespace

bool TNetFichierExterneCP::DeclarerStructure(TStructureTable* AStructure) {
  AStructure->SetNom(u"ZTR_FICHIEREXTERNE");
  auto* ident = Construire<TStructureChampCardinal>(u"IDENT");
  ident->SetNullInterdit(true);
  AStructure->AjouterChamp(ident);
  auto* genre = Construire<TStructureChampCardinal>(u"GENRE");
  genre->SetNullInterdit(true);
  AStructure->AjouterChamp(genre);
  auto* chemin = Construire<TStructureChampChaine>(u"CHEMINRELATIF", 255);
  chemin->SetNullInterdit(true);
  AStructure->AjouterChamp(chemin);
  AStructure->AjouterChamp(Construire<TStructureChampInteger>(u"TAILLE"));
  AStructure->AjouterChamp(Construire<TStructureChampChaine>(u"CHECKSUM", 65));
  AStructure->DefinirClePrimaire(Construire<TStructureContraintePK>(u"PK_ZTR_FICHIEREXTERNE", std::initializer_list<TStructureChamp*>{ident}));
  AStructure->AjouterIndex(Construire<TStructureIndex>(u"IX_ZTR_FICHIEREXTERNE", true, std::initializer_list<TStructureChamp*>{genre, chemin}));
  return true;
}

void TNetFichierExterneCP::RemplirValeurs(TValeursStructure* AValeurs, const void* AArticle) {
  const TypeNetFichierExterneCP article = *static_cast<const TypeNetFichierExterneCP*>(AArticle);
  Renseigner(AValeurs, u"IDENT", article.Ident);
  Renseigner(AValeurs, u"GENRE", article.Genre);
  Renseigner(AValeurs, u"CHEMINRELATIF", article.CheminRelatif);
  Renseigner(AValeurs, u"TAILLE", article.Taille);
  Renseigner(AValeurs, u"CHECKSUM", article.Checksum);
}

}  // namespace ql
