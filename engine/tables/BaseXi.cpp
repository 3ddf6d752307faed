#include "engine/tables/BaseXi.h"

#include <exception>
#include <utility>

#include "engine/tables/XiCS.h"
#include "foundation/core/ObjetTransactionnel.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {
inline constexpr StringView BaseXi_RS_AucunGestionnaireTransactions =
    u"Aucun gestionnaire de transactions pour cette base";

// Runs `action` on every element even when one raises; the first exception is raised again once
// every element was served, so that no table is left with a level open.
template <typename C, typename F>
void PourChacunPuisRelancer(C& elements, F action) {
  std::exception_ptr premiere;
  for (auto& e : elements) {
    try {
      action(e);
    } catch (...) {
      if (!premiere) premiere = std::current_exception();
    }
  }
  if (premiere) std::rethrow_exception(premiere);
}
}  // namespace

// ---- TPublisherBaseXi ----

TypeChemin TPublisherBaseXi::EvenementTable(const TXi* table, TypeOperation operation,
                                            Cardinal numero) {
  TypeChemin chemin{String(cEvtXics)};
  if (table) chemin.push_back(table->ClassName());
  if (operation != TypeOperation::cNotifGenerique || numero != 0)
    chemin.push_back(Type_PublishSubscribeStd::TexteOperation(operation));
  if (numero != 0) chemin.push_back(IntToStr(static_cast<Int64>(numero)));
  return chemin;
}

bool TPublisherBaseXi::AbonnerTable(const TXi* table, TypeOperation operation, Cardinal numero,
                                    const TypeCallbackNotification& callback) {
  const TypeChemin chemin = EvenementTable(table, operation, numero);
  if (!Abonner(chemin, callback)) return false;
  ++FAbonnementsTables[table];
  return true;
}

bool TPublisherBaseXi::DesabonnerTable(const TXi* table, TypeOperation operation,
                                       Cardinal numero, const TypeCallbackNotification& callback) {
  const TypeChemin chemin = EvenementTable(table, operation, numero);
  if (!Desabonner(chemin, callback)) return false;
  const auto it = FAbonnementsTables.find(table);
  if (it != FAbonnementsTables.end() && --it->second <= 0) FAbonnementsTables.erase(it);
  return true;
}

void TPublisherBaseXi::NotifierTable(const TXi* table, TypeOperation operation, void* argument,
                                     Cardinal numero) {
  if (NotificationsBloquees()) return;
  if (!FAbonnementsTables.count(table) && !FAbonnementsTables.count(nullptr)) return;
  Notifier(EvenementTable(table, operation, numero), argument);
}

Integer TPublisherBaseXi::NombreAbonnementsTable(const TXi* table) const {
  const auto it = FAbonnementsTables.find(table);
  return it == FAbonnementsTables.end() ? 0 : it->second;
}

bool TPublisherBaseXi::NotificationsBloquees() const {
  return FBaseXi && FBaseXi->BlocageNotifications();
}

// ---- TypeTransactionXi / TypeTransactionBaseXi ----

void TypeTransactionXi::Valider() {
  if (Table) Table->ValiderTransaction();
}

void TypeTransactionXi::Annuler() {
  if (Table) Table->AnnulerTransaction();
}

void TypeTransactionBaseXi::Fermer(bool valider) {
  // Emptied first: the record is empty afterwards whatever happens.
  std::vector<TypeTransactionXi> tables = std::move(Tables);
  Tables.clear();
  TCollectionSingletonsTransactionnels* singletons = std::exchange(Singletons, nullptr);
  std::exception_ptr premiere;
  try {
    PourChacunPuisRelancer(tables, [valider](TypeTransactionXi& t) {
      if (valider)
        t.Valider();
      else
        t.Annuler();
    });
  } catch (...) {
    premiere = std::current_exception();
  }
  if (singletons) {
    if (valider)
      singletons->Commit();
    else
      singletons->Rollback();
  }
  if (premiere) std::rethrow_exception(premiere);
}

void TypeTransactionBaseXi::Abandonner() {
  Tables.clear();
  Singletons = nullptr;
}

// ---- TBaseXi ----

TBaseXi::TBaseXi(Integer numeroBase)
    : FSingletons(CreerPossede<TCollectionSingletonsTransactionnels>()),
      FNumeroBase(numeroBase),
      FAssoc(CreerPossede<TAssocParGenreValeurEtTable>()),
      FPublisher(CreerPossede<TPublisherBaseXi>(this)) {}

TBaseXi::~TBaseXi() {
  FGestionnairesArticlesInitiaux.clear();
  FSingletons.reset();
  FRequetes.clear();
  FTablesParClasse.clear();
  FTablesParClasseAncetre.clear();
  // Last registered first: a table may refer to the tables registered before it.
  while (!FTables.empty()) FTables.pop_back();
  while (!FParametres.empty()) FParametres.pop_back();
  FPublisher.reset();
  FAssoc.reset();
  FObjetsParClasse.clear();
  FObjetsPossedes.clear();
}

void TBaseXi::AfterConstruction() {
  TObject::AfterConstruction();
  try {
    CreerParametres();
    CreerTables();
    AssocierGenresEtTables();
    DeclarerReferencesTables();
    CreerRequetes();
    CreerRequetesVisu();
  } catch (...) {
    // A failed assembly leaves the construction: what was made is freed with the object, which
    // the caller never receives.
    TObject::Free(this);
    throw;
  }
}

void TBaseXi::Purger() {
  for (TClass classe : ClassesAPurger()) {
    TXiClientServeur_* table = GetTable(classe);
    if (!table) continue;
    for (Cardinal numero : table->ListeNumerosArticles()) {
      if (table->NombreReferences(numero) != 0) continue;
      try {
        table->Supprimer(numero);
      } catch (...) {
        // The record stays; the purge goes on.
      }
    }
  }
}

void TBaseXi::AjouterParametres(TParametresBase* parametres) {
  if (!parametres) return;
  FParametres.emplace_back(parametres);
  parametres->SetPublisher(FPublisher.get());
}

void TBaseXi::AjouterTable(TXiClientServeur_* table) {
  if (!table) return;
  FTables.emplace_back(table);
  FTablesParClasse[table->ClassType()] = table;
}

void TBaseXi::AjouterRequetes(TRequetesXi* requetes) {
  if (requetes) FRequetes.emplace_back(requetes);
}

void TBaseXi::AjouterObjetParClasse(TClass classe, TObject* objet) {
  FObjetsParClasse[classe].reset(objet);
}

TObject* TBaseXi::GetObjetParClasse(TClass classe) const {
  const auto it = FObjetsParClasse.find(classe);
  return it == FObjetsParClasse.end() ? nullptr : it->second.get();
}

void TBaseXi::AjouterObjetPossede(TObject* objet) {
  if (objet) FObjetsPossedes.emplace_back(objet);
}

TXiClientServeur_* TBaseXi::GetTableParIndice(Integer indice) const {
  if (indice < 0 || indice >= NombreTables()) return nullptr;
  return FTables[static_cast<std::size_t>(indice)].get();
}

TXiClientServeur_* TBaseXi::GetTable(TClass classe) const {
  const auto it = FTablesParClasse.find(classe);
  return it == FTablesParClasse.end() ? nullptr : it->second;
}

TXiClientServeur_* TBaseXi::GetTableHeritee(TClass classe) {
  if (TXiClientServeur_* exacte = GetTable(classe)) return exacte;
  const auto it = FTablesParClasseAncetre.find(classe);
  if (it != FTablesParClasseAncetre.end()) return it->second;
  if (!classe) return nullptr;
  for (const auto& table : FTables) {
    if (table->InheritsFrom(classe)) {
      FTablesParClasseAncetre[classe] = table.get();
      return table.get();
    }
  }
  return nullptr;
}

TParametresBase* TBaseXi::GetParametresParIndice(Integer indice) const {
  if (indice < 0 || indice >= NombreParametres()) return nullptr;
  return FParametres[static_cast<std::size_t>(indice)].get();
}

TRequetesXi* TBaseXi::GetRequetesParIndice(Integer indice) const {
  if (indice < 0 || indice >= NombreRequetes()) return nullptr;
  return FRequetes[static_cast<std::size_t>(indice)].get();
}

bool TBaseXi::GetService(PTypeInfo typeInterface, void** service) const {
  *service = nullptr;
  if (!typeInterface || typeInterface->Kind != TTypeKind::tkInterface || !FServices) return false;
  const TGUID& guid = typeInterface->Guid;
  // The local implementation when the proxy has one, else the proxy itself.
  const IPtr<IInterface> objet = FServices->GetService(guid);
  if (!objet) return false;
  return objet->QueryInterface(guid, service) == S_OK && *service;
}

IPtr<ITransactionBase> TBaseXi::OuvrirTransaction(bool locale) {
  if (!FGestionnaireTransactions) throw Exception(String(BaseXi_RS_AucunGestionnaireTransactions));
  return FGestionnaireTransactions->OuvrirTransaction(locale);
}

bool TBaseXi::BlocageNotifications() const {
  return FGestionnaireTransactions && FGestionnaireTransactions->ExecutionLocale();
}

void TBaseXi::AjouterGestionnaireArticlesInitiaux(TClass classeTable,
                                                  IGestionnaireArticlesInitiaux* gestionnaire) {
  FGestionnairesArticlesInitiaux[classeTable] = IPtr<IGestionnaireArticlesInitiaux>(gestionnaire);
}

void TBaseXi::CreerArticlesInitiaux(TClass classeTable, bool sansCreation) {
  if (!classeTable) {
    // A manager may register tables; walk by index over the list as it stands.
    for (Integer i = 0; i < NombreTables(); ++i)
      CreerArticlesInitiaux(GetTableParIndice(i)->ClassType(), sansCreation);
    return;
  }
  const auto it = FGestionnairesArticlesInitiaux.find(classeTable);
  if (it == FGestionnairesArticlesInitiaux.end() || !it->second) return;
  TXiClientServeur_* table = GetTable(classeTable);
  if (!table) return;
  // Held here: a manager may replace its own registration while it runs.
  const IPtr<IGestionnaireArticlesInitiaux> gestionnaire = it->second;
  try {
    const Integer nombreAvant = table->NombreArticles();
    gestionnaire->CreerArticlesReserves(sansCreation);
    gestionnaire->CreerArticlesPredefinis(sansCreation);
    if (!sansCreation) gestionnaire->CreerArticlesParDefaut(nombreAvant);
  } catch (...) {
    // The records already made stay; the other tables are still served.
  }
}

void TBaseXi::DeclarerReferencesTables() {
  for (const auto& table : FTables) table->SetAssocGenres(FAssoc.get());
  for (Integer i = 0; i < NombreTables(); ++i) GetTableParIndice(i)->DeclarerReferences();
}

void TBaseXi::ApresChargementTables() {
  for (Integer i = 0; i < NombreTables(); ++i) GetTableParIndice(i)->ApresChargement();
}

void TBaseXi::ViderTables() {
  for (const auto& table : FTables) table->Vider();
  FSingletons->Initialiser();
}

// ---- TSetupBaseXi ----

void TSetupBaseXi::SetGestionnaireTransactions(TBaseXi& tables, IBaseTrans* gestionnaire) {
  tables.FGestionnaireTransactions = IPtr<IBaseTrans>(gestionnaire);
}

void TSetupBaseXi::SetServices(TBaseXi& tables, TListeProxiesServicesInvocables* services) {
  if (tables.FServices != services) tables.SetServices(services);
}

bool TSetupBaseXi::EnTransaction(const TBaseXi& tables) {
  return tables.FGestionnaireTransactions &&
         tables.FGestionnaireTransactions->GetTransactionCourante();
}

void TSetupBaseXi::DebuterTransaction(TBaseXi& tables, TypeTransactionBaseXi& transaction) {
  transaction.Abandonner();
  transaction.Tables.reserve(tables.FTables.size());
  for (const auto& table : tables.FTables)
    transaction.Tables.push_back(TypeTransactionXi{table->DebuterTransaction()});
  // Without a request of their own the singletons would take no copy, and a rollback could
  // not restore them.
  tables.FSingletons->InitTransaction();
  transaction.Singletons = tables.FSingletons.get();
}

}  // namespace ql
