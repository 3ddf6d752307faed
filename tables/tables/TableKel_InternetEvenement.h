// Agenda events of the web space: ordinary events and class councils, with their audiences and
// author.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Graphics.h"
#include "tables/types/Type_GenreIndividu.h"
#include "tables/types/Type_GenreInternetEvenement.h"
#include "tables/types/Type_InternetPublic.h"

namespace ql {

class TXiInspecteurPedagogique;
class TXiPersonnel;
class TXiProfesseur;

struct TypeInternetEvenement {
  Cardinal Ident = 0;
  String Titre;
  TDateTime DateDeDebut;
  TDateTime DateDeFin;
  TDateTime HeureDeDebut;
  TDateTime HeureDeFin;
  ByteBool SansHoraire;
  TColor Couleur = 0;
  String Commentaire;
  ByteBool Publie;
  TypeGenreInternetEvenement Genre{};
  Cardinal IdentTYMSession = 0;  // the council session it was imported from; 0 for none
  TypeListeInternetPublics ListePublics;
  TypeGenreIndividu GenreIndividu{};
  Cardinal NumeroIndividu = 0;  // the author, in the table of its kind
  ByteBool Verrouille;
};
QL_RECORD(TypeInternetEvenement, Ident, Titre, DateDeDebut, DateDeFin, HeureDeDebut, HeureDeFin, SansHoraire, Couleur,
          Commentaire, Publie, Genre, IdentTYMSession, ListePublics, GenreIndividu, NumeroIndividu, Verrouille)

namespace TableKel_InternetEvenement {
inline constexpr StringView RS_ConseilDeClasse = u"Conseil de classe";
}  // namespace TableKel_InternetEvenement

class TXiInternetEvenement_Base : public TXiClientServeur<TypeInternetEvenement> {
  QL_CLASS(TXiInternetEvenement_Base, TXiClientServeur<TypeInternetEvenement>)

 public:
  TXiInternetEvenement_Base(TXiInspecteurPedagogique* AInspecteurs, TXiPersonnel* APersonnels,
                            TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;

 protected:
  TXiInspecteurPedagogique* FInspecteurs;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  using TIndex = TIndexComparaison<TypeInternetEvenement>;
  TIndex* IndexDebut;       // N (DateDeDebut)
  TIndex* IndexGenreDebut;  // N (Genre, DateDeDebut)
  TIndex* IndexSession;     // N (IdentTYMSession)
  TIndex* IndexIndividu;    // N (GenreIndividu, NumeroIndividu)
};

class TXiInternetEvenement : public TXiInternetEvenement_Base {
  QL_CLASS(TXiInternetEvenement, TXiInternetEvenement_Base)

 public:
  using TXiInternetEvenement_Base::TXiInternetEvenement_Base;

  // An ordinary event, imported from no session.
  void InitialiserArticle(TypeInternetEvenement& AContenu) override;

  std::vector<Cardinal> ListeParGenreIndividuIndividu(Cardinal AIndividu, TypeGenreIndividu AGenre);
  std::vector<Cardinal> ListeParTYMSession(Cardinal AIdentSession);
  // By start date.
  std::vector<Cardinal> ListeParGenre(TypeGenreInternetEvenement AGenre);
  std::vector<Cardinal> ListeConseilsDeClasse();
  static TColor CouleurConseilDeClasse() { return TColor(0xACA0FF); }
  static String LibelleConseilDeClasse() { return String(TableKel_InternetEvenement::RS_ConseilDeClasse); }
};

}  // namespace ql
