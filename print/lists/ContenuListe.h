// The content model of printed lists: the columns a list block lays out across the page, the
// list objects whose rows a printable list consumes block after block, and the queue of lists
// one printable prints one after the other.
#pragma once

#include <set>
#include <vector>

#include "platform/rtl/Object.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/String.h"
#include "print/engine/ImpressionBloc.h"
#include "print/engine/ImpressionMecanisme.h"

namespace ql {

enum class TypeOptionColonne : Byte { impLargeurAdaptative, impHorsCadreAutorise };
using TypeOptionsColonne = SetOf<TypeOptionColonne, 0, 7>;

class TColonne : public TObject {
  QL_CLASS(TColonne, TObject)

 public:
  Integer FIdentifiant = 0;
  Integer FLargeurEnPixels = 0;
  TypeOptionsColonne FOptionsColonne;
};

class TColonnesImprimableListe : public TColonnesImprimable {
  QL_CLASS(TColonnesImprimableListe, TColonnesImprimable)

 public:
  Integer GetNbColonnes() const override { return static_cast<Integer>(FColonnes.size()); }
  Integer PositionColonne(Integer ANumCol) const override;
  Integer LargeurColonne(Integer ANumCol) const override;
  Integer LargeurDesColonnes() const { return PositionColonne(GetNbColonnes()); }
  // Tenths of a millimetre to pixels through the print engine's current converter.
  virtual Integer LargeurMMEnPixels(Extended ALargeurMM) const;
  virtual TColonne* CreerColonne() { return Construire<TColonne>(); }
  virtual void SupprimerColonnes() { FColonnes.clear(); }

  // The width is cut to what is left of the visible width unless the column may go outside.
  TColonne* AjouterColonne(Integer AIdentifiant, Integer ALargeurPixel, TypeOptionsColonne AOptionsColonne = {});
  TColonne* AjouterColonneMM(Integer AIdentifiant, Extended ALargeurMM, TypeOptionsColonne AOptionsColonne = {}) {
    return AjouterColonne(AIdentifiant, LargeurMMEnPixels(ALargeurMM), AOptionsColonne);
  }
  Integer GetNumColonneParIdent(Integer AIdent) const;
  TColonne* GetColonneParNum(Integer ANum) const;

 private:
  std::vector<Possede<TColonne>> FColonnes;
};

class TListe : public TObject {
  QL_CLASS(TListe, TObject)

 public:
  TListe();
  explicit TListe(Integer ANombreElementsVertical);

  virtual void Vider();
  virtual bool EstEpuiseVertical() const;
  // Lists printed across several blocks of columns are not walked here: a list is one slice.
  virtual bool EstEpuiseHorizontal() const { return true; }
  virtual void Avancer() { AvancerVertical(); }
  virtual void AvancerVertical() { ++FIndiceParcoursVertical; }
  virtual bool ListeDeDocumentIdentique(const TListe& AListe) const { return true; }
  virtual String GetNomDocument() const { return String(); }
  virtual String StrTitreListe() const { return String(); }

  void InitialiserParcours() { FIndiceParcoursVertical = 0; }
  bool EstEpuise() const { return FIgnorerListe || (EstEpuiseVertical() && EstEpuiseHorizontal()); }
  // The walk has begun: the list continues from an earlier block.
  bool ParcoursEnCours() const { return !EstEpuise() && FIndiceParcoursVertical > 0; }
  bool EstDernierVertical(bool AAvecPiedDeListe) const;
  TColonnesImprimableListe& Colonnes() const { return *FColonnes; }

  Possede<TColonnesImprimableListe> FColonnes;
  TypePositionnementBloc FPositionnementBloc{TypeActionBloc::impActionForcerUtilisationTotalBloc};
  bool FIgnorerListe = false;
  std::set<Integer> FPages;
  Integer FIndiceParcoursVertical = 0;
  Integer FNombreElementsVertical = 0;
  bool FAvecPiedDeListe = false;
};

class TListeSimple : public TListe {
  QL_CLASS(TListeSimple, TListe)

 public:
  explicit TListeSimple(Integer ANombreLignes) : FNombreLignes(ANombreLignes) {}
  bool EstEpuiseVertical() const override { return FIndiceParcoursVertical >= FNombreLignes; }

  Integer FNombreLignes;
};

class TSourcesListes : public TObject {
  QL_CLASS(TSourcesListes, TObject)

 public:
  void Vider() {
    FListes.clear();
    FIndiceParcours = -1;
  }
  void InitialiserParcours() { FIndiceParcours = 0; }
  // Takes the list; an exhausted one is freed at once when asked (-1).
  Integer AjouterListe(TListe* AListe, bool ASupprimerListeEpuise);
  bool EstEpuise() const { return FIndiceParcours < 0 || FIndiceParcours >= Count(); }
  TListe* GetListeCourante() const { return EstEpuise() ? nullptr : FListes[static_cast<std::size_t>(FIndiceParcours)].get(); }
  void AvancerListe() { ++FIndiceParcours; }
  // To the next list once the current one is exhausted.
  void Avancer();
  void AjouterNumeroPageDansListeCourante(Integer ANumeroPage);
  TListe* PremiereListePageNumero(Integer ANumeroPage) const;
  bool ListeCouranteEstNouveauDocument() const;
  Integer Count() const { return static_cast<Integer>(FListes.size()); }
  TListe* Items(Integer AIndice) const { return FListes[static_cast<std::size_t>(AIndice)].get(); }

 private:
  std::vector<Possede<TListe>> FListes;
  Integer FIndiceParcours = -1;
};

}  // namespace ql
