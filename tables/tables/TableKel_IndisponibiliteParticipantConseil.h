// The places of a council session at which a participant (teacher, pupil, guardian, staff) is
// unavailable.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_ParticipantConseil.h"

namespace ql {

class TXiEleve;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
class TXiSessionConseil;

struct TypeIndisponibiliteParticipantConseil {
  Cardinal Ident = 0;
  Cardinal NumeroSession = 0;
  Cardinal PlaceDebut = 0;
  Cardinal PlaceFin = 0;
  TypeParticipantConseil GenreParticipant{};
  Cardinal NumeroParticipant = 0;  // in the table of its kind
};
QL_RECORD(TypeIndisponibiliteParticipantConseil, Ident, NumeroSession, PlaceDebut, PlaceFin, GenreParticipant,
          NumeroParticipant)

class TXiIndisponibiliteParticipantConseil_Base : public TXiClientServeur<TypeIndisponibiliteParticipantConseil> {
  QL_CLASS(TXiIndisponibiliteParticipantConseil_Base, TXiClientServeur<TypeIndisponibiliteParticipantConseil>)

 public:
  TXiIndisponibiliteParticipantConseil_Base(TXiEleve* AEleves, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                            TXiResponsable* AResponsables, TXiSessionConseil* ASessions);
  void DeclarerReferences() override;

 protected:
  TXiEleve* FEleves;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiResponsable* FResponsables;
  TXiSessionConseil* FSessions;
  using TIndex = TIndexComparaison<TypeIndisponibiliteParticipantConseil>;
  TIndex* IndexSessionParticipant;  // N (NumeroSession, GenreParticipant, NumeroParticipant, PlaceFin)
  TIndex* IndexParticipant;         // N (GenreParticipant, NumeroParticipant)
};

class TXiIndisponibiliteParticipantConseil : public TXiIndisponibiliteParticipantConseil_Base {
  QL_CLASS(TXiIndisponibiliteParticipantConseil, TXiIndisponibiliteParticipantConseil_Base)

 public:
  using TXiIndisponibiliteParticipantConseil_Base::TXiIndisponibiliteParticipantConseil_Base;

  // By participant kind, participant and end place.
  std::vector<Cardinal> ListeParSession(Cardinal ASession);
  std::vector<Cardinal> ListeParGenreParticipantParticipant(Cardinal AParticipant, TypeParticipantConseil AGenre);
  // The participant's unavailabilities in the session; all of them for session 0.
  std::vector<Cardinal> SelectionParGenreParticipantParticipant(Cardinal AParticipant, TypeParticipantConseil AGenre,
                                                                Cardinal ASession);
};

}  // namespace ql
