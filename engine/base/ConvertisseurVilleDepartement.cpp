#include "engine/base/ConvertisseurVilleDepartement.h"

#include <algorithm>

#include "engine/base/ServiceKel_Departement.h"
#include "engine/base/ServiceKel_Ville.h"
#include "engine/tables/BaseXi.h"
#include "foundation/values/ProxyServiceInvocable.h"

namespace ql {

namespace ConvertisseurVilleDepartement {

namespace {

TRecherchesTables& Recherches() {
  static TRecherchesTables recherches;
  return recherches;
}

String NormaliserInstalle(const String& code) {
  const auto& f = Recherches().NormaliserCodeDepartement;
  return f ? f(code) : NormaliserCode(code);
}

Cardinal DepartementParCode(TBaseXi& tables, const String& code) {
  const auto& f = Recherches().ChercherDepartementParCode;
  return f ? f(tables, code) : 0;
}

Cardinal VilleParLibelle(TBaseXi& tables, const String& libelle, Cardinal departement) {
  const auto& f = Recherches().ChercherVilleParLibelle;
  return f ? f(tables, libelle, departement) : 0;
}

}  // namespace

TRecherchesTables DefinirRecherchesTables(TRecherchesTables ARecherches) {
  std::swap(Recherches(), ARecherches);
  return ARecherches;
}

String NormaliserCode(const String& ACode) {
  String code = UpperCase(Trim(ACode));
  const bool chiffres = !code.empty() && std::all_of(code.begin(), code.end(), [](Char c) {
    return c >= u'0' && c <= u'9';
  });
  if (chiffres && code.size() < 3) code.insert(0, 3 - code.size(), u'0');
  return code;
}

}  // namespace ConvertisseurVilleDepartement

using namespace ConvertisseurVilleDepartement;

void TConvertisseurVilleDepartement::ConvertirDepuisLibelles(const String& ACodeDepartement,
                                                             const String& ALibelleVille,
                                                             Cardinal& ANumeroVille,
                                                             Cardinal& ANumeroDepartement) {
  ANumeroVille = 0;
  ANumeroDepartement = 0;
  if (!FBaseXiKel) return;
  TBaseXi& tables = *FBaseXiKel;
  const TListeProxiesServicesInvocables* services = tables.GetServices();

  // A blank code names no department: it must not find or create the one without code.
  const String code = NormaliserInstalle(ACodeDepartement);
  if (!code.empty()) {
    ANumeroDepartement = DepartementParCode(tables, code);
    if (ANumeroDepartement == 0) {
      try {
        if (const IPtr<IServiceDepartement> service = GetServiceDepartement(services)) {
          Cardinal cree = 0;
          service->Creer(code, String(), cree);
          ANumeroDepartement = cree;
        }
      } catch (...) {
        ANumeroDepartement = 0;
      }
    }
  }

  if (ALibelleVille.empty()) return;
  ANumeroVille = VilleParLibelle(tables, ALibelleVille, ANumeroDepartement);
  if (ANumeroVille != 0) return;
  ANumeroVille = VilleParLibelle(tables, ALibelleVille, 0);
  if (ANumeroVille != 0) {
    if (ANumeroDepartement == 0) return;
    try {
      if (const IPtr<IServiceVille> service = GetServiceVille(services))
        service->ModifierDepartement(ANumeroVille, ANumeroDepartement);
    } catch (...) {
      // The town keeps its department.
    }
    return;
  }
  try {
    if (const IPtr<IServiceVille> service = GetServiceVille(services)) {
      Cardinal cree = 0;
      service->Creer(ALibelleVille, ANumeroDepartement, cree);
      ANumeroVille = cree;
    }
  } catch (...) {
    ANumeroVille = 0;
  }
}

void TConvertisseurVilleDepartement::ConvertirDepuisLieu(const String& ALieu,
                                                         Cardinal& ANumeroDepartement,
                                                         Cardinal& ANumeroVille) {
  ANumeroDepartement = 0;
  ANumeroVille = 0;
  String ville;
  String code;
  if (DecomposerLieu(ALieu, ville, code))
    ConvertirDepuisLibelles(code, ville, ANumeroVille, ANumeroDepartement);
}

bool TConvertisseurVilleDepartement::DecomposerLieu(const String& ALieu, String& ALibelleVille,
                                                    String& ACodeDepartement) {
  ALibelleVille.clear();
  ACodeDepartement.clear();
  if (ALieu.empty()) return false;
  const std::size_t ouvrante = ALieu.find(u'(');
  if (ouvrante == String::npos) {
    ALibelleVille = Trim(ALieu);
  } else {
    ALibelleVille = Trim(StringView(ALieu).substr(0, ouvrante));
    const std::size_t fermante = ALieu.find(u')', ouvrante + 1);
    if (fermante != String::npos)
      ACodeDepartement = Trim(StringView(ALieu).substr(ouvrante + 1, fermante - ouvrante - 1));
  }
  return !ALibelleVille.empty();
}

IPtr<IServiceIntegriteVille> GetServiceIntegriteVille(
    const TListeProxiesServicesInvocables* AServices) {
  if (!AServices || !AServices->ProxyRecense(IServiceIntegriteVille::IID)) return nullptr;
  return AServices->GetService<IServiceIntegriteVille>(IServiceIntegriteVille::IID);
}

}  // namespace ql
