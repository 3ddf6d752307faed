// The write-service kit: what every service of the teaching tables does the same way, each form
// written once. A service's operation is then one call with its own fields and tables.
//
//   (a) a setter "read, set one field, write", after no check, an existence check or the
//       modifiable check (ModifierChamp);
//   (b) the replacement of a whole record keeping its stored identifier (Remplacer);
//   (c) the creation of a whole record as given (CreerSurModele);
//   (d) the creation from the table's empty record (CreerDepuisVide);
//   (e) a cascade step into another service's array operation (Cascade);
//   (f) the array form over a single operation, with its result kind and counting flag (Tableau).
//
// Registration is a table: (operation, parameter path, table) for record numbers, (operation,
// parameter, table) for whole records (DeclarerNumeros, DeclarerArticles).
#pragma once

#include <initializer_list>

#include "database/services/ResultatsServices.h"
#include "database/services/ServicesBase.h"
#include "engine/tables/Xi.h"
#include "foundation/core/TypesUtiles.h"

namespace ql {

class TBaseXiVer;
class TProxyAutoServiceInvocable;
class TServiceKelvra;

namespace OutilsServices {

// The school base of a service of the teaching tables (raises when its base is another kind).
TBaseXiVer& BaseEcole(const TServiceKelvra& AService);

// --- Registration ------------------------------------------------------------------------------
struct TDeclarationNumero {
  const char16_t* Operation;
  const char16_t* Parametre;  // "ANumeroX", or "ATableauX.Elements" for an open array
  TXiClientServeur_* Table;
};
void DeclarerNumeros(TProxyAutoServiceInvocable* AProxy, std::initializer_list<TDeclarationNumero> ADeclarations);
// Whole records travel with their references as identifiers.
void DeclarerArticles(TProxyAutoServiceInvocable* AProxy, std::initializer_list<TDeclarationNumero> ADeclarations);

// --- (a) setters --------------------------------------------------------------------------------
enum class Verification : Byte { Aucune, Existence, Modifiable };

void Verifier(TXiClientServeur_* ATable, Cardinal ANumero, Verification AVerification);

template <typename T, typename X, typename V>
void ModifierChamp(X* ATable, Cardinal ANumero, V T::*AChamp, const V& AValeur,
                   Verification AVerification = Verification::Aucune) {
  Verifier(ATable, ANumero, AVerification);
  T contenu;
  ATable->LireVerifie(ANumero, contenu);
  contenu.*AChamp = AValeur;
  ATable->Modifier(ANumero, contenu);
}

// --- (b) replacement keeping the stored identifier (and the fields named) ------------------------
template <typename T, typename X, typename... C>
void Remplacer(X* ATable, Cardinal ANumero, T& AContenu, C T::*... AChampsGardes) {
  T stocke;
  ATable->LireVerifie(ANumero, stocke);
  AContenu.Ident = stocke.Ident;
  ((AContenu.*AChampsGardes = stocke.*AChampsGardes), ...);
  ATable->Modifier(ANumero, AContenu);
}

// --- (c) creation of the record as given --------------------------------------------------------
template <typename T, typename X>
Cardinal CreerSurModele(X* ATable, T& AContenu) {
  return ATable->Creer(AContenu);
}

// --- (d) creation from the table's empty record --------------------------------------------------
template <typename X, typename F>
Cardinal CreerDepuisVide(X* ATable, F&& ARemplir) {
  auto contenu = ATable->NouvelArticle();
  ARemplir(contenu);
  return ATable->Creer(contenu);
}

// --- (e) cascade ----------------------------------------------------------------------------------
// A cascade step's answer: a result that reports a failure is raised (as an EResultat carrying
// it), so the caller's transaction rolls back; nil or a success goes on.
void Cascade(const IPtr<IResultat>& AResultat);

// --- (f) array forms --------------------------------------------------------------------------------
enum class GenreResultat : Byte { Creation, Modification, Suppression };
enum class CompteSucces : Byte { Non, Oui };

// The array result of the kind, bound to the table, its records written as identifiers that
// must exist.
IPtr<IEditionResultatOperationTableau> CreerResultat(GenreResultat AGenre, TXiClientServeur_* ATable);

template <typename F>
IPtr<IResultat> Tableau(GenreResultat AGenre, TXiClientServeur_* ATable, TOpenArray<Cardinal> ANumeros,
                        TypeOptionOperationTableau AOption, CompteSucces ACompte, F&& AOperation) {
  const IPtr<IEditionResultatOperationTableau> resultat = CreerResultat(AGenre, ATable);
  return ExecuterOperationTableau(resultat.get(), ANumeros, AOption, ACompte == CompteSucces::Oui,
                                  static_cast<F&&>(AOperation));
}

// An index into an array a caller passed: ERangeError "Valeur hors limites" unless the array
// holds at least ANombre elements.
void VerifierLongueur(std::size_t ALongueur, std::size_t ANombre);

}  // namespace OutilsServices
}  // namespace ql
