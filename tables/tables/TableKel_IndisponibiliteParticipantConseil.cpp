#include "tables/tables/TableKel_IndisponibiliteParticipantConseil.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Responsable.h"
#include "tables/tables/TableKel_SessionConseil.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TIPC = TypeIndisponibiliteParticipantConseil;

TXiIndisponibiliteParticipantConseil_Base::TXiIndisponibiliteParticipantConseil_Base(
    TXiEleve* AEleves, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables,
    TXiSessionConseil* ASessions)
    : FEleves(AEleves),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FResponsables(AResponsables),
      FSessions(ASessions) {
  IndexSessionParticipant =
      DeclarerIndex(false, {u"NumeroSession", u"GenreParticipant", u"NumeroParticipant", u"PlaceFin"});
  IndexParticipant = DeclarerIndex(false, {u"GenreParticipant", u"NumeroParticipant"});
}

void TXiIndisponibiliteParticipantConseil_Base::DeclarerReferences() {
  TXiClientServeur<TIPC>::DeclarerReferences();
  DeclarerReference(u"NumeroSession", FSessions, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeParticipantConseil>(), false, false, u"GenreParticipant",
                            u"NumeroParticipant");
}

std::vector<Cardinal> TXiIndisponibiliteParticipantConseil::ListeParSession(Cardinal ASession) {
  return ListePar(IndexSessionParticipant, &TIPC::NumeroSession, ASession);
}

std::vector<Cardinal> TXiIndisponibiliteParticipantConseil::ListeParGenreParticipantParticipant(
    Cardinal AParticipant, TypeParticipantConseil AGenre) {
  return ListePar(IndexParticipant, &TIPC::GenreParticipant, AGenre, &TIPC::NumeroParticipant, AParticipant);
}

std::vector<Cardinal> TXiIndisponibiliteParticipantConseil::SelectionParGenreParticipantParticipant(
    Cardinal AParticipant, TypeParticipantConseil AGenre, Cardinal ASession) {
  return SelectionPar(
      IndexParticipant,
      [&](Cardinal, const TIPC& AContenu) { return ASession == 0 || AContenu.NumeroSession == ASession; },
      &TIPC::GenreParticipant, AGenre, &TIPC::NumeroParticipant, AParticipant);
}

}  // namespace ql
