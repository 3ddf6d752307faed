#include "tables/tables/TableKel_PassageInfirmerie.h"

#include "tables/tables/TableKel_ActeMedical.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_SymptomeMedical.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TPI = TypePassageInfirmerie;

TXiPassageInfirmerie_Base::TXiPassageInfirmerie_Base(TXiActeMedical* AActes, TXiEleve* AEleves,
                                                     TXiSymptomeMedical* ASymptomes)
    : FActes(AActes), FEleves(AEleves), FSymptomes(ASymptomes) {
  IndexEleveDepart = DeclarerIndex(true, {u"NumeroEleve", u"HeureDepart"});
  IndexEleveRetourDepart = DeclarerIndex(false, {u"NumeroEleve", u"HeureRetour", u"HeureDepart"});
  IndexActe = DeclarerIndex(false, {u"NumeroActeMedical"});
  IndexAccompagnateur = DeclarerIndex(false, {u"NumeroAccompagnateur"});
  IndexSymptome = DeclarerIndex(false, {u"NumeroSymptomeMedical"});
}

void TXiPassageInfirmerie_Base::DeclarerReferences() {
  TXiClientServeur<TPI>::DeclarerReferences();
  DeclarerReference(u"NumeroActeMedical", FActes, true);
  DeclarerReference(u"NumeroAccompagnateur", FEleves, true);
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroSymptomeMedical", FSymptomes, true);
}

void TXiPassageInfirmerie::InitialiserArticle(TPI& AContenu) {
  TXiPassageInfirmerie_Base::InitialiserArticle(AContenu);
  AContenu.NumeroSymptomeMedical = 0;
  AContenu.NumeroActeMedical = 0;
}

std::vector<Cardinal> TXiPassageInfirmerie::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveRetourDepart, &TPI::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiPassageInfirmerie::ListeParEleveEntreDates(Cardinal AEleve, TDateTime ADebut,
                                                                    TDateTime AFin) {
  return SelectionPar(
      IndexEleveRetourDepart,
      [&](Cardinal, const TPI& p) { return p.HeureDepart < AFin && p.HeureRetour > ADebut; },
      &TPI::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiPassageInfirmerie::ListeParActeMedical(Cardinal AActe) {
  return ListePar(IndexActe, &TPI::NumeroActeMedical, AActe);
}

std::vector<Cardinal> TXiPassageInfirmerie::ListeParAccompagnateur(Cardinal AEleve) {
  return ListePar(IndexAccompagnateur, &TPI::NumeroAccompagnateur, AEleve);
}

std::vector<Cardinal> TXiPassageInfirmerie::ListeParSymptomeMedical(Cardinal ASymptome) {
  return ListePar(IndexSymptome, &TPI::NumeroSymptomeMedical, ASymptome);
}

}  // namespace ql
