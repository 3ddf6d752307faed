#include "tables/tables/TableKel_Devoir.h"

#include <algorithm>

#include "engine/journal/OvFactoryGUID.h"
#include "platform/rtl/BoucleEvenements.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {
using namespace OutilsTables;
using TDev = TypeDevoir;

TXiDevoir_Base::TXiDevoir_Base(TXiService* AServices) : FServices(AServices) {
  IndexServiceDate = DeclarerIndex(false, {u"NumeroService", u"DateDevoir"});
  IndexDate = DeclarerIndex(false, {u"DateDevoir"});
  IndexExtraits = DeclarerIndex(false, {u"!EstExtraitPeriode", u"!EstExtraitListe"});
  IndexDateCreationService = DeclarerIndex(false, {u"DateCreation", u"NumeroService"});
  IndexGUID = DeclarerIndex(true, {u"IdentifiantGUID"});
}

void TXiDevoir_Base::DeclarerReferences() {
  TXiClientServeur<TDev>::DeclarerReferences();
  DeclarerReference(u"NumeroService", FServices, false);
}

Cardinal TXiDevoir_Base::ChercherParDateCreationService(Cardinal AService, TDateTime ADateCreation) {
  return ChercherPar(IndexDateCreationService, &TDev::DateCreation, ADateCreation, &TDev::NumeroService, AService);
}

void TXiDevoir::InitialiserArticle(TDev& AContenu) {
  TXiDevoir_Base::InitialiserArticle(AContenu);
  AContenu.IdentifiantGUID = TOvFactoryGUID::CreateTGUID();
  AContenu.Moyenne = NoteVide;
  AContenu.EcartSup = 0;
  AContenu.EcartInf = 0;
  AContenu.EstExtraitListe = true;
  AContenu.EstExtraitPeriode = true;
}

std::vector<Cardinal> TXiDevoir::ListeParService(Cardinal AService) {
  return ListePar(IndexServiceDate, &TDev::NumeroService, AService);
}

Integer TXiDevoir::NombreDevoirsDuService(Cardinal AService) {
  return CompterPar(IndexServiceDate, &TDev::NumeroService, AService);
}

bool TXiDevoir::ServiceAvecDevoirs(Cardinal AService) {
  if (!FServices->ArticleExiste(AService)) return false;
  if (NombreDevoirsDuService(AService) > 0) return true;
  if (!FServices->EstServiceMatiereNumero(AService)) return false;
  const std::vector<Cardinal> sousServices = FServices->ListeServicesSousMatiere(AService);
  return std::any_of(sousServices.begin(), sousServices.end(),
                     [this](Cardinal s) { return NombreDevoirsDuService(s) > 0; });
}

void TXiDevoir::RendreDateCreationUnique(TDev& AContenu, Cardinal ANumero) {
  // Each step moves the moment strictly forward, so the search ends.
  static constexpr Double UneMilliseconde = 1.0 / (24.0 * 60 * 60 * 1000);
  auto enConflit = [&] {
    const std::vector<Cardinal> memes = ListePar(IndexDateCreationService, &TDev::DateCreation, AContenu.DateCreation,
                                                 &TDev::NumeroService, AContenu.NumeroService);
    return std::any_of(memes.begin(), memes.end(), [ANumero](Cardinal n) { return n != ANumero; });
  };
  while (enConflit()) {
    const Double maintenant = BoucleEvenements::Maintenant().Valeur;
    AContenu.DateCreation = TDateTime(std::max(maintenant, AContenu.DateCreation.Valeur + UneMilliseconde));
  }
}

Cardinal TXiDevoir::ChercherParGUID(const TGUID& AGUID) { return ChercherPar(IndexGUID, &TDev::IdentifiantGUID, AGUID); }

}  // namespace ql
