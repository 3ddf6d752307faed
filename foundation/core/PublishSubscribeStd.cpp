#include "foundation/core/PublishSubscribeStd.h"

#include <charconv>

namespace ql {
namespace {
String Decimal(Cardinal n) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, n);
  return String(buf, r.ptr);
}
TypeCheminEvenement Vue(const TypeChemin& c) { return TypeCheminEvenement(c.data(), c.size()); }
}  // namespace

TypeChemin TPublisherStd::EvenementApi(const TObject* reference, TypeOperation operation,
                                       Cardinal numero) {
  TypeChemin c{cEvtApi};
  if (reference) c.push_back(reference->ClassName());
  if (operation != TypeOperation::cNotifGenerique || numero != 0)
    c.push_back(Type_PublishSubscribeStd::TexteOperation(operation));
  if (numero != 0) c.push_back(Decimal(numero));
  return c;
}

TypeChemin TPublisherStd::EvenementApi(std::initializer_list<String> elements) {
  TypeChemin c{cEvtApi};
  c.insert(c.end(), elements.begin(), elements.end());
  return c;
}

void TPublisherStd::NotifierApi(const TObject* reference, TypeOperation operation, void* argument,
                                Cardinal numero) {
  if (NotificationsBloquees()) return;
  const TypeChemin c = EvenementApi(reference, operation, numero);
  Notifier(Vue(c), argument);
}

TypeChemin TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo operation, Cardinal numero) {
  TypeChemin c{cEvtHebdo, Type_PublishSubscribeStd::TexteOperation(operation)};
  if (numero != 0) c.push_back(Decimal(numero));
  return c;
}

TypeChemin TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo operation, Cardinal numero1,
                                            Cardinal numero2) {
  return {cEvtHebdo, Type_PublishSubscribeStd::TexteOperation(operation), Decimal(numero1),
          Decimal(numero2)};
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo operation, Cardinal numero,
                                     void* argument) {
  if (NotificationsBloquees()) return;
  const TypeChemin c = EvenementApiHebdo(operation, numero);
  Notifier(Vue(c), argument);
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo operation, Cardinal numero1,
                                     Cardinal numero2, void* argument) {
  if (NotificationsBloquees()) return;
  const TypeChemin c = EvenementApiHebdo(operation, numero1, numero2);
  Notifier(Vue(c), argument);
}

void TPublisherStd::InhiberAffichage() {
  if (FCompteurInhibationAffichage == 0) ActivationEvenement({String(cEvtApi)}, false);
  ++FCompteurInhibationAffichage;
}

void TPublisherStd::DesinhiberAffichage() {
  if (FCompteurInhibationAffichage == 0) return;
  --FCompteurInhibationAffichage;
  if (FCompteurInhibationAffichage == 0) ActivationEvenement({String(cEvtApi)}, true);
}

TypeOperation TPublisherStd::QuelleOperation(StringView element) {
  for (int i = 0; i <= static_cast<int>(TypeOperation::cNotifApresSuppression); ++i) {
    const auto op = static_cast<TypeOperation>(i);
    if (element == Type_PublishSubscribeStd::TexteOperation(op)) return op;
  }
  return TypeOperation::cNotifGenerique;
}

Cardinal TPublisherStd::QuelArticle(StringView element) {
  // Decimal digits only; anything else (sign, blanks, overflow) is not a record number.
  if (element.empty() || element.size() > 10) return 0;
  UInt64 v = 0;
  for (Char c : element) {
    if (c < u'0' || c > u'9') return 0;
    v = v * 10 + static_cast<UInt64>(c - u'0');
  }
  return v > 0xFFFFFFFFull ? 0 : static_cast<Cardinal>(v);
}

Cardinal TPublisherStd::Article(TypeCheminEvenement chemin) {
  return chemin.empty() ? 0 : QuelArticle(chemin[0]);
}

TypeOperation TPublisherStd::OpEtArticle(TypeCheminEvenement chemin, Cardinal& numero) {
  numero = chemin.size() > 1 ? QuelArticle(chemin[1]) : 0;
  return chemin.empty() ? TypeOperation::cNotifGenerique : QuelleOperation(chemin[0]);
}

TypeOperation TPublisherStd::NetXiOpEtArticle(TypeCheminEvenement chemin, Cardinal& numero,
                                              String& nomTable) {
  nomTable = chemin.empty() ? String() : chemin[0];
  numero = chemin.size() > 2 ? QuelArticle(chemin[2]) : 0;
  return chemin.size() > 1 ? QuelleOperation(chemin[1]) : TypeOperation::cNotifGenerique;
}

TypeOperation TPublisherStd::OpEtParametre(TypeCheminEvenement chemin, String& parametre) {
  parametre = chemin.size() > 1 ? chemin[1] : String();
  return chemin.empty() ? TypeOperation::cNotifGenerique : QuelleOperation(chemin[0]);
}

}  // namespace ql
