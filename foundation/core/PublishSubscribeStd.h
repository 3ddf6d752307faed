// The publisher with the standard paths of table operations, the inhibition of display
// notifications and the blocking of table-operation notifications.
#pragma once

#include <vector>

#include "foundation/core/PublishSubscribe.h"
#include "foundation/core/Type_PublishSubscribeStd.h"

namespace ql {

using TypeChemin = std::vector<String>;

class TPublisherStd : public TPublisher {
  QL_CLASS(TPublisherStd, TPublisher)

 public:
  // "API", the object's class name (when an object is given), the operation's text when the
  // operation is not the generic one or a number is given, then the number when not 0.
  static TypeChemin EvenementApi(const TObject* reference, TypeOperation operation,
                                 Cardinal numero);
  static TypeChemin EvenementApi(std::initializer_list<String> elements);
  void NotifierApi(const TObject* reference, TypeOperation operation, void* argument,
                   Cardinal numero);

  static TypeChemin EvenementApiHebdo(TypeOperationAPIHebdo operation, Cardinal numero);
  static TypeChemin EvenementApiHebdo(TypeOperationAPIHebdo operation, Cardinal numero1,
                                      Cardinal numero2);
  void NotifierApiHebdo(TypeOperationAPIHebdo operation, Cardinal numero, void* argument);
  void NotifierApiHebdo(TypeOperationAPIHebdo operation, Cardinal numero1, Cardinal numero2,
                        void* argument);

  // Nesting is counted here; the "API" path is deactivated once at the tree level.
  void InhiberAffichage();
  void DesinhiberAffichage();
  void BloquerApi() { ++FCompteurBlocageApi; }
  void DebloquerApi() {
    if (FCompteurBlocageApi > 0) --FCompteurBlocageApi;
  }
  bool GetBlocageApi() const { return FCompteurBlocageApi > 0; }
  Integer CompteurInhibationAffichage() const { return FCompteurInhibationAffichage; }

  // Decoding of a received path.
  static TypeOperation QuelleOperation(StringView element);
  static Cardinal QuelArticle(StringView element);
  static Cardinal Article(TypeCheminEvenement chemin);
  static TypeOperation OpEtArticle(TypeCheminEvenement chemin, Cardinal& numero);
  static TypeOperation NetXiOpEtArticle(TypeCheminEvenement chemin, Cardinal& numero,
                                        String& nomTable);
  static TypeOperation OpEtParametre(TypeCheminEvenement chemin, String& parametre);

 protected:
  // Whether table-operation notifications are blocked; descendants answer it.
  virtual bool NotificationsBloquees() const = 0;

 private:
  Integer FCompteurInhibationAffichage = 0;
  Integer FCompteurBlocageApi = 0;
};

}  // namespace ql
