#include "tables/tables/TableKel_CoursPrevisionnel.h"

#include "tables/tables/TableKel_AlignementPrevisionnel.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_ServicePrevisionnel.h"

namespace ql {
using namespace OutilsTables;
using TCPr = TypeCoursPrevisionnel;

TXiCoursPrevisionnel_Base::TXiCoursPrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements, TXiNiveau* ANiveaux,
                                                     TXiServicePrevisionnel* AServices)
    : FAlignements(AAlignements), FNiveaux(ANiveaux), FServices(AServices) {
  IndexServiceAlignement = DeclarerIndex(true, {u"NumeroServicePrev", u"NumeroAlignementPrev"});
  IndexAlignementService = DeclarerIndex(false, {u"NumeroAlignementPrev", u"NumeroServicePrev"});
  IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiCoursPrevisionnel_Base::DeclarerReferences() {
  TXiClientServeur<TCPr>::DeclarerReferences();
  DeclarerReference(u"NumeroAlignementPrev", FAlignements, true);
  DeclarerReference(u"NumeroNiveau", FNiveaux, true);
  DeclarerReference(u"NumeroServicePrev", FServices, true);
}

std::vector<Cardinal> TXiCoursPrevisionnel::ListeParAlignementPrev(Cardinal AAlignement) {
  return ListePar(IndexAlignementService, &TCPr::NumeroAlignementPrev, AAlignement);
}

std::vector<Cardinal> TXiCoursPrevisionnel::ListeParNiveau(Cardinal ANiveau) {
  return ListePar(IndexNiveau, &TCPr::NumeroNiveau, ANiveau);
}

Cardinal TXiCoursPrevisionnel::LireParServicePrevAlignementPrev(Cardinal AService, Cardinal AAlignement) {
  return ChercherPar(IndexServiceAlignement, &TCPr::NumeroServicePrev, AService, &TCPr::NumeroAlignementPrev,
                     AAlignement);
}

Cardinal TXiCoursPrevisionnel::LireParAlignementPrevSansService(Cardinal AAlignement) {
  return LireParServicePrevAlignementPrev(0, AAlignement);
}

Cardinal TXiCoursPrevisionnel::NumeroPonderation(const TCPr& AContenu) {
  if (AContenu.NumeroServicePrev != 0)
    return Champ(*FServices, AContenu.NumeroServicePrev, &TypeServicePrevisionnel::NumeroPonderation);
  const std::vector<Cardinal> services = FServices->ListeServicesAlignementPrev(AContenu.NumeroAlignementPrev);
  return services.empty() ? 0 : Champ(*FServices, services.front(), &TypeServicePrevisionnel::NumeroPonderation);
}

bool TXiCoursPrevisionnel::AjouterComposition(const TypeCompositionCoursPrev& AComposition, TCPr& AContenu) {
  if (AComposition.NombreCours == 0 || !(AComposition.DureeCours > 0.0)) return false;
  TypeListeCompositionCoursPrev& liste = AContenu.ListeCompositions;
  for (Integer i = 0; i < liste.Count(); ++i) {
    if (liste.GetItem(i).EstDeMemeGenre(AComposition)) {
      TypeCompositionCoursPrev composition = liste.GetItem(i);
      composition.NombreCours += AComposition.NombreCours;
      liste.SetItem(i, composition);
      return true;
    }
  }
  liste.Ajouter(AComposition);
  return true;
}

void TXiCoursPrevisionnel::CalculerCompositions(const TypeListeCompositionCoursPrev& AListe1,
                                                const TypeListeCompositionCoursPrev& AListe2,
                                                const TypeListeCompositionCoursPrev& AListe3, TCPr& AContenu) {
  // The lists may be the course's own: they are read from copies.
  const std::vector<TypeCompositionCoursPrev> listes[] = {AListe1.EnTableau(), AListe2.EnTableau(),
                                                          AListe3.EnTableau()};
  AContenu.ListeCompositions.Vider();
  for (const auto& liste : listes)
    for (const TypeCompositionCoursPrev& composition : liste) AjouterComposition(composition, AContenu);
}

}  // namespace ql
