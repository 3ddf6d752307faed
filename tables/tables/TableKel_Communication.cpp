#include "tables/tables/TableKel_Communication.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_LettreEnvoyee.h"
#include "tables/tables/TableKel_Media.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_SMSType.h"

namespace ql {
using namespace OutilsTables;
using TCom = TypeCommunication;

TXiCommunication_Base::TXiCommunication_Base(TXiEleve* AEleves, TXiLettreEnvoyee* ALettresEnvoyees, TXiMedia* AMedias,
                                             TXiPersonnel* APersonnels, TXiSMSType* ASMSTypes)
    : FEleves(AEleves),
      FLettresEnvoyees(ALettresEnvoyees),
      FMedias(AMedias),
      FPersonnels(APersonnels),
      FSMSTypes(ASMSTypes) {
  IndexDate = DeclarerIndex(false, {u"Date"});
  IndexEleveDate = DeclarerIndex(false, {u"NumeroEleve", u"Date"});
  IndexEleveLettreDate = DeclarerIndex(false, {u"NumeroEleve", u"NumeroLettreEnvoyee", u"Date"});
  IndexLettreEnvoyee = DeclarerIndex(false, {u"NumeroLettreEnvoyee"});
  IndexMedia = DeclarerIndex(false, {u"NumeroMedia"});
  IndexPersonnel = DeclarerIndex(false, {u"NumeroPersonnel"});
  IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiCommunication_Base::DeclarerReferences() {
  TXiClientServeur<TCom>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroLettreEnvoyee", FLettresEnvoyees, true);
  DeclarerReference(u"NumeroMedia", FMedias, true);
  DeclarerReference(u"NumeroPersonnel", FPersonnels, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

std::vector<Cardinal> TXiCommunication_Base::ListeParLettreEnvoyee(Cardinal ALettreEnvoyee) {
  return ListePar(IndexLettreEnvoyee, &TCom::NumeroLettreEnvoyee, ALettreEnvoyee);
}

void TXiCommunication::InitialiserArticle(TCom& AContenu) {
  TXiCommunication_Base::InitialiserArticle(AContenu);
  AContenu.NumeroMedia = 0;
  AContenu.NumeroPersonnel = 0;
  AContenu.NumeroSMSType = 0;
}

std::vector<Cardinal> TXiCommunication::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveLettreDate, &TCom::NumeroEleve, AEleve);
}
std::vector<Cardinal> TXiCommunication::ListeParMedia(Cardinal AMedia) {
  return ListePar(IndexMedia, &TCom::NumeroMedia, AMedia);
}
std::vector<Cardinal> TXiCommunication::ListeParPersonnel(Cardinal APersonnel) {
  return ListePar(IndexPersonnel, &TCom::NumeroPersonnel, APersonnel);
}

bool TXiCommunication::EstReception(Cardinal ANumero) const {
  const TCom* communication = ContenuSiExiste(*this, ANumero);
  const TypeMedia* media = communication ? ContenuSiExiste(*FMedias, communication->NumeroMedia) : nullptr;
  return media && !media->Envoi;
}

}  // namespace ql
