#include "engine/journal/ResultatOperationTableau.h"

#include <vector>

#include "engine/journal/ContexteSerialisation.h"
#include "engine/tables/BaseXi.h"
#include "engine/tables/XiCS.h"
#include "foundation/values/Erreur.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/Streams.h"

namespace ql {

namespace {

[[noreturn]] void ErreurLectureResultatOperationTableau() { throw EReadError(SErreurLectureFlux); }

// What is left to read on the formatter's stream; unbounded when it has none.
Int64 OctetsRestants(IFormatter* formateur) {
  TStream* flux = formateur->GetFlux();
  if (!flux) return INT64_MAX;
  const Int64 position = flux->GetPosition();
  const Int64 taille = flux->GetSize();
  return taille < position ? 0 : taille - position;
}

}  // namespace

// ---- TResultatOperationTableau ----

bool TResultatOperationTableau::EstAnnulation() {
  if (FNombreSucces != 0 || FElementsAnnules.Count() == 0) return false;
  for (Cardinal numero : FElementsEnErreur)
    if (!FElementsAnnules.Contient(numero)) return false;
  return true;
}

bool TResultatOperationTableau::AjouterException(const Exception& exception, Cardinal numero,
                                                 bool continuer) {
  IPtr<IResultat> resultat;
  if (const auto* avecResultat = dynamic_cast<const IExceptionAvecResultat*>(&exception))
    resultat = const_cast<IExceptionAvecResultat*>(avecResultat)->GetResultat();
  // An exception that carries no result is still a failure, never a success.
  if (!resultat) resultat = IPtr<IResultat>(Construire<TErreur>(exception.Message()));
  AjouterResultatElement(resultat.get(), numero, continuer);
  return true;
}

bool TResultatOperationTableau::AjouterResultatElement(IResultat* resultat, Cardinal numero,
                                                       bool continuer) {
  if (!resultat) {
    AjouterSucces();
    return true;
  }
  IResultat* const moi = this;
  if (!MemeObjet(resultat, moi)) AjouterResultat(resultat);
  bool succes = true;
  if (resultat->EstAnnulation()) {
    AjouterElementAnnule(numero);
    succes = false;
  }
  if (resultat->EstErreur()) {
    AjouterElementEnErreur(numero);
    if (!continuer) Declencher();
    succes = false;
  }
  if (succes) AjouterSucces();
  return succes;
}

bool TResultatOperationTableau::GetResultat(TypeOptionOperationTableau option,
                                            IPtr<IResultat>& resultat) {
  if (option == TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces ||
      NombreResultats() > 0) {
    resultat = IPtr<IResultat>(static_cast<IResultatOperationTableau*>(this));
    return true;
  }
  resultat = nullptr;
  return false;
}

void TResultatOperationTableau::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  // Every identifier is found before anything is written: a missing record then leaves no
  // half-written result behind it.
  auto identifiants = [this](const TypeListeCardinal& liste) {
    std::vector<Cardinal> r;
    r.reserve(std::size_t(liste.Count()));
    for (Cardinal numero : liste) {
      if (!FTable)
        r.push_back(numero);
      else if (FTolererArticlesInexistants)
        r.push_back(FTable->IdentDepuisNumero(numero));
      else
        r.push_back(FTable->IdentDepuisNumeroVerifie(numero));
    }
    return r;
  };
  const std::vector<Cardinal> enErreur = identifiants(FElementsEnErreur);
  const std::vector<Cardinal> annules = identifiants(FElementsAnnules);

  TResultat::Serialiser(formateur, format);
  formateur->EcrireString(FTable ? FTable->ClassName() : String());
  formateur->EcrireInteger(FNombreSucces);
  for (const std::vector<Cardinal>* liste : {&enErreur, &annules}) {
    formateur->EcrireInteger(Integer(liste->size()));
    for (Cardinal ident : *liste) formateur->EcrireCardinal(ident);
  }
}

void TResultatOperationTableau::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TResultat::Deserialiser(formateur, format);
  String nom;
  if (formateur->LireString(nom) < 0) return;
  FTable = ContexteSerialisation::TableDeNom(formateur, nom);
  if (formateur->LireInteger(FNombreSucces) < 0) return;
  for (TypeListeCardinal* liste : {&FElementsEnErreur, &FElementsAnnules}) {
    liste->Vider();
    Integer nombre = 0;
    if (formateur->LireInteger(nombre) < 0) return;
    // Each identifier takes four bytes: a count the stream cannot hold is a corrupt stream.
    if (nombre < 0 || nombre > OctetsRestants(formateur) / Int64(sizeof(Cardinal))) ErreurLectureResultatOperationTableau();
    for (Integer i = 0; i < nombre; ++i) {
      Cardinal ident = 0;
      if (formateur->LireCardinal(ident) < 0) return;
      // A record written as 0 (missing when written) or gone since stays 0.
      liste->Ajouter(!FTable || ident == 0 ? ident : FTable->NumeroDepuisIdent(ident));
    }
  }
}

namespace ResultatOperationTableau {

TCardinalDynArray ElementsEnErreurDeResultat(IResultat* resultat) {
  IPtr<IResultatOperationTableau> tableau;
  if (Supports<IResultatOperationTableau>(resultat, tableau)) return tableau->GetElementsEnErreur();
  return {};
}

void Initialiser() {
  TObjetSerialisable::GetMetaInfoClasse(TResultatOperationTableau::ClasseSerialisable());
}

}  // namespace ResultatOperationTableau

}  // namespace ql
