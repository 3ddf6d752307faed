// Parent-teacher meetings: one teacher and the guardians of one pupil of a class, for a few
// minutes of a session; the placing gives each a start time (minutes from midnight).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_EtatCours.h"
#include "tables/types/Type_GenreRencontre.h"
#include "tables/types/Type_VoeuRencontre.h"

namespace ql {

class TXiClasse;
class TXiEleve;
class TXiProfesseur;
class TXiSessionRencontre;

struct TypeRencontre {
  Cardinal Ident = 0;
  Cardinal NumeroSessionRencontre = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroProfesseur = 0;
  Cardinal RaisonEchec = 0;
  Cardinal Place = 0;           // minutes from midnight; Type_GenreRencontre::HoraireAucun when not placed
  Cardinal Duree = 0;           // minutes
  Cardinal MeilleurePlace = 0;  // as Place
  Integer NonUrgence = 0;
  TypeEtatCours Etat{};
  TypeVoeuRencontre VoeuEleve{};
  TypeVoeuRencontre VoeuProfesseur{};
  ByteBool EstExtraite;
  ByteBool EstIndispensable;
  ByteBool CreationManuelle;
};
QL_RECORD(TypeRencontre, Ident, NumeroSessionRencontre, NumeroEleve, NumeroClasse, NumeroProfesseur, RaisonEchec,
          Place, Duree, MeilleurePlace, NonUrgence, Etat, VoeuEleve, VoeuProfesseur, EstExtraite, EstIndispensable,
          CreationManuelle)

class TXiRencontre_Base : public TXiClientServeur<TypeRencontre> {
  QL_CLASS(TXiRencontre_Base, TXiClientServeur<TypeRencontre>)

 public:
  TXiRencontre_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiProfesseur* AProfesseurs,
                    TXiSessionRencontre* ASessions);
  void DeclarerReferences() override;
  // A loaded base forbids the default teacher in a meeting.
  void ApresChargement() override;

 protected:
  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiProfesseur* FProfesseurs;
  TXiSessionRencontre* FSessions;
  using TIndex = TIndexComparaison<TypeRencontre>;
  TIndex* IndexSessionEleveProfesseur;  // N (NumeroSessionRencontre, NumeroEleve, NumeroProfesseur)
  TIndex* IndexEleveSession;            // N (NumeroEleve, NumeroSessionRencontre, NumeroProfesseur)
  TIndex* IndexProfesseurSession;       // N (NumeroProfesseur, NumeroSessionRencontre, NumeroEleve)
  TIndex* IndexClasseSession;           // N (NumeroClasse, NumeroSessionRencontre)
  TIndex* IndexSessionEtat;             // N (NumeroSessionRencontre, !EstExtraite, Etat, NonUrgence)
};

class TXiRencontre : public TXiRencontre_Base {
  QL_CLASS(TXiRencontre, TXiRencontre_Base)

 public:
  using TXiRencontre_Base::TXiRencontre_Base;

  static constexpr Cardinal DureeParDefaut = 5;

  // Not placed, to be placed, five minutes, extracted and compulsory, both wishes "Souhaite";
  // the default class and the default teacher, which the caller replaces.
  void InitialiserArticle(TypeRencontre& AContenu) override;

  // Extracted first, then by state and non-urgency.
  std::vector<Cardinal> ListeParSessionRencontre(Cardinal ASession);
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);
  std::vector<Cardinal> ListeParClasse(Cardinal AClasse);
  // With any teacher when AProfesseur is 0.
  std::vector<Cardinal> ListeParSessionEleveProfesseur(Cardinal ASession, Cardinal AEleve, Cardinal AProfesseur);
  std::vector<Cardinal> ListeParEleveSession(Cardinal AEleve, Cardinal ASession);
  Integer NombreIndispensables() const;
  // Raises EExceptionArticleInexistant when the meeting or its session does not exist.
  TDateTime JourDeLaRencontre(Cardinal ARencontre) const;
  // Whether the meeting ends after the end of the hour it starts in; false when the meeting or
  // its session does not exist.
  bool DepasseLHeure(Cardinal ARencontre) const;
  // Whether a placed (imposed or placed) meeting does not fit inside [ADebut, AFin].
  bool EstPlaceeHorsPlage(Cardinal ARencontre, Cardinal ADebut, Cardinal AFin) const;
};

}  // namespace ql
