// The result of an operation applied to each record of an array of record numbers: how many
// elements succeeded, which failed and which were cancelled, the failures' own results below it.
#pragma once

#include "foundation/core/ListeCardinal.h"
#include "foundation/values/Resultat.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

class TXiClientServeur_;

enum class TypeOptionOperationTableau : Byte {
  // The first element in error raises the result, which aborts the operation.
  OOT_AnnulerSiErreur,
  // Go on with the next element.
  OOT_ContinuerSiErreur,
  // Go on, and always hand the result back.
  OOT_ContinuerSiErreurRetourSucces
};
QL_ENUM(TypeOptionOperationTableau, OOT_AnnulerSiErreur, OOT_ContinuerSiErreur,
        OOT_ContinuerSiErreurRetourSucces)

struct IResultatOperationTableau : virtual IResultat {
  QL_INTERFACE(IResultatOperationTableau, "{936599E3-72BD-4AD9-BECD-C4E00036497F}")
  virtual Integer GetNombreSucces() = 0;
  virtual TCardinalDynArray GetElementsEnErreur() = 0;
  virtual TCardinalDynArray GetElementsAnnules() = 0;
  virtual Integer GetNombreElementsEnErreur() = 0;
};

// What the operation uses while it walks its elements.
struct IEditionResultatOperationTableau : virtual IInterface {
  QL_INTERFACE(IEditionResultatOperationTableau, "{FB5F824E-473C-45BC-8232-07B779DB1D13}")
  // The result the exception carries, else a new TErreur with its message, handed to
  // AjouterResultatElement. Always true: the exception has been dealt with.
  virtual bool AjouterException(const Exception& exception, Cardinal numero, bool continuer) = 0;
  // True when the element succeeded (nil counts as a success). An error is raised at once
  // through this result unless `continuer`.
  virtual bool AjouterResultatElement(IResultat* resultat, Cardinal numero, bool continuer) = 0;
  // True and this result when the option always returns it or when something was recorded.
  virtual bool GetResultat(TypeOptionOperationTableau option, IPtr<IResultat>& resultat) = 0;
  virtual void AjouterSucces() = 0;
  virtual void AjouterElementEnErreur(Cardinal numero) = 0;
  virtual void AjouterElementAnnule(Cardinal numero) = 0;
  virtual void AjouterResultat(IResultat* resultat) = 0;
  virtual void SetTolererArticlesInexistants(bool tolerer) = 0;
  virtual void SetTable(TXiClientServeur_* table) = 0;
};

class TResultatOperationTableau : public TResultat,
                                  public virtual IResultatOperationTableau,
                                  public virtual IEditionResultatOperationTableau {
  QL_OBJET_SERIALISABLE(TResultatOperationTableau, TResultat)

 public:
  using TResultat::TResultat;

  // The result's form, the table's class name, the success count, then both lists with each
  // record number written as its record's identifier.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // The table is looked up by name among the tables of the base being read (the object
  // "BaseXi" of the formatter's serialisation context); identifiers become record numbers again.
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;

  bool EstErreur() override { return FElementsEnErreur.Count() > 0; }
  // Nothing succeeded, something was cancelled and every element in error was cancelled too.
  bool EstAnnulation() override;

  // IResultatOperationTableau
  Integer GetNombreSucces() override { return FNombreSucces; }
  TCardinalDynArray GetElementsEnErreur() override { return FElementsEnErreur.EnTableau(); }
  TCardinalDynArray GetElementsAnnules() override { return FElementsAnnules.EnTableau(); }
  Integer GetNombreElementsEnErreur() override { return FElementsEnErreur.Count(); }

  // IEditionResultatOperationTableau
  bool AjouterException(const Exception& exception, Cardinal numero, bool continuer) override;
  bool AjouterResultatElement(IResultat* resultat, Cardinal numero, bool continuer) override;
  bool GetResultat(TypeOptionOperationTableau option, IPtr<IResultat>& resultat) override;
  void AjouterSucces() override { ++FNombreSucces; }
  void AjouterElementEnErreur(Cardinal numero) override { FElementsEnErreur.Ajouter(numero); }
  void AjouterElementAnnule(Cardinal numero) override { FElementsAnnules.Ajouter(numero); }
  void AjouterResultat(IResultat* resultat) override { TResultat::AjouterResultat(resultat); }
  void SetTolererArticlesInexistants(bool tolerer) override { FTolererArticlesInexistants = tolerer; }
  void SetTable(TXiClientServeur_* table) override { FTable = table; }

  TXiClientServeur_* GetTable() const { return FTable; }
  bool GetTolererArticlesInexistants() const { return FTolererArticlesInexistants; }

 private:
  Integer FNombreSucces = 0;
  TypeListeCardinal FElementsEnErreur;
  TypeListeCardinal FElementsAnnules;
  TXiClientServeur_* FTable = nullptr;  // not owned
  bool FTolererArticlesInexistants = false;
};

namespace ResultatOperationTableau {
// The elements in error of any result: those of an array result, none for anything else.
TCardinalDynArray ElementsEnErreurDeResultat(IResultat* resultat);
// Start-up: declares the metadata of TResultatOperationTableau, so that readers re-create it.
void Initialiser();
}  // namespace ResultatOperationTableau

}  // namespace ql
