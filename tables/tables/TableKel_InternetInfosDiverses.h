// News items of the web space ("actualités"), sorted into categories, optionally asking their
// readers a question.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_GenreIndividu.h"
#include "tables/types/Type_GenreReponseInternetInfosDiverses.h"
#include "tables/types/Type_InternetPublic.h"

namespace ql {

class TXiInternetCategorie;
class TXiInternetEnumere;
class TXiPersonnel;
class TXiProfesseur;

struct TypeInternetInfosDiverses {
  Cardinal Ident = 0;
  Cardinal NumeroCategorie = 0;
  Cardinal NumeroEnumere = 0;  // the list of choices of an Enumere answer
  String Titre;
  String TitreQuestion;
  String Signataire;
  TypeGenreReponseInternetInfosDiverses GenreReponse{};
  TDateTime DateCreation;
  TDateTime DateDePublicationDebut;
  TDateTime DateDePublicationFin;
  ByteBool InfoPubliee;
  String TexteQuestion;
  Cardinal TailleReponse = 0;
  TypeListeInternetPublics ListePublics;
  TypeGenreIndividu GenreIndividu{};
  Cardinal NumeroIndividu = 0;  // the author, in the table of its kind
};
QL_RECORD(TypeInternetInfosDiverses, Ident, NumeroCategorie, NumeroEnumere, Titre, TitreQuestion, Signataire,
          GenreReponse, DateCreation, DateDePublicationDebut, DateDePublicationFin, InfoPubliee, TexteQuestion,
          TailleReponse, ListePublics, GenreIndividu, NumeroIndividu)

class TXiInternetInfosDiverses_Base : public TXiClientServeur<TypeInternetInfosDiverses> {
  QL_CLASS(TXiInternetInfosDiverses_Base, TXiClientServeur<TypeInternetInfosDiverses>)

 public:
  TXiInternetInfosDiverses_Base(TXiInternetCategorie* ACategories, TXiInternetEnumere* AEnumeres,
                                TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;

 protected:
  TXiInternetCategorie* FCategories;
  TXiInternetEnumere* FEnumeres;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  using TIndex = TIndexComparaison<TypeInternetInfosDiverses>;
  TIndex* IndexEnumere;      // N (NumeroEnumere)
  TIndex* IndexTitre;        // U (Titre)
  TIndex* IndexPublication;  // N (DateDePublicationDebut, DateDePublicationFin)
  TIndex* IndexCategorie;    // N (NumeroCategorie)
  TIndex* IndexIndividu;     // N (GenreIndividu, NumeroIndividu)
};

class TXiInternetInfosDiverses : public TXiInternetInfosDiverses_Base {
  QL_CLASS(TXiInternetInfosDiverses, TXiInternetInfosDiverses_Base)

 public:
  using TXiInternetInfosDiverses_Base::TXiInternetInfosDiverses_Base;

  std::vector<Cardinal> ListeParCategorie(Cardinal ACategorie);
  std::vector<Cardinal> ListeParEnumere(Cardinal AEnumere);
  std::vector<Cardinal> ListeParGenreIndividuIndividu(Cardinal AIndividu, TypeGenreIndividu AGenre);
};

}  // namespace ql
