// Every establishment the base knows: the school itself and those pupils come from or go to.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/SetOf.h"

namespace ql {

class TXiCoordonnees;
class TXiGenreEtablissement;
class TXiZone;

enum class TypeUtilisationEtablissement : Byte { UE_Eleve, UE_Accueil, UE_VSprof };
QL_ENUM(TypeUtilisationEtablissement, UE_Eleve, UE_Accueil, UE_VSprof)
using TypeUtilisationsEtablissement = SetOf<TypeUtilisationEtablissement, 0, 2>;
enum class TypeStatutEtablissement : Byte { SE_Public, SE_Prive };
QL_ENUM(TypeStatutEtablissement, SE_Public, SE_Prive)

struct TypeEtablissement {
  Cardinal Ident = 0;
  String Nom;
  String Abreviation;
  String Sigle;
  TypeUtilisationsEtablissement Utilisation;
  Cardinal NumeroCoordonnees = 0;
  Cardinal NumeroGenreEtablissement = 0;
  String NumeroRNE;
  String Academie;
  Cardinal NumeroZone = 0;
  TypeStatutEtablissement Statut{};
};
QL_RECORD(TypeEtablissement, Ident, Nom, Abreviation, Sigle, Utilisation, NumeroCoordonnees, NumeroGenreEtablissement,
          NumeroRNE, Academie, NumeroZone, Statut)

class TXiEtablissement_Base : public TXiClientServeur<TypeEtablissement> {
  QL_CLASS(TXiEtablissement_Base, TXiClientServeur<TypeEtablissement>)

 public:
  TXiEtablissement_Base(TXiCoordonnees* ACoordonnees, TXiGenreEtablissement* AGenres, TXiZone* AZones);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreNumeroRNE(const TypeEtablissement& AContenu) = 0;

 protected:
  TXiCoordonnees* FCoordonnees;
  TXiGenreEtablissement* FGenres;
  TXiZone* FZones;
  TIndexComparaison<TypeEtablissement>* IndexRNE;           // by filter (NumeroRNE)
  TIndexComparaison<TypeEtablissement>* IndexNom;           // N (Nom)
  TIndexComparaison<TypeEtablissement>* IndexCoordonnees;   // N (NumeroCoordonnees)
  TIndexComparaison<TypeEtablissement>* IndexGenre;         // N (NumeroGenreEtablissement)
  TIndexComparaison<TypeEtablissement>* IndexZone;          // N (NumeroZone)
};

class TXiEtablissement : public TXiEtablissement_Base {
  QL_CLASS(TXiEtablissement, TXiEtablissement_Base)

 public:
  using TXiEtablissement_Base::TXiEtablissement_Base;
  // A non-empty national number enters as a unique entry, an empty one as a non-unique entry.
  TypeModeIndexation FiltreNumeroRNE(const TypeEtablissement& AContenu) override;

  // 0 for an empty number: empty numbers are not searched.
  Cardinal ChercherParRNE(const String& ARNE);
  std::vector<Cardinal> ListeParNom(const String& ANom);
  std::vector<Cardinal> ListeParCoordonnees(Cardinal ACoordonnees);
  std::vector<Cardinal> ListeParGenreEtablissement(Cardinal AGenre);
  std::vector<Cardinal> ListeParZone(Cardinal AZone);
};

}  // namespace ql
