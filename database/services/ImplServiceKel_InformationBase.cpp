#include "database/services/ImplServiceKel_InformationBase.h"

#include "database/services/ResultatsServices.h"
#include "database/services/SerialisateursParametresServices.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "platform/rtl/Exception.h"

namespace ql {

TXiInformationBase* TServiceInformationBase::Table() const {
  // Registered with every school base: one without the log refuses the operations.
  TXiInformationBase* table = GetBase()->GetTable<TXiInformationBase>();
  if (!table) throw EInvalidOperation(u"Journal des opérations absent de la base");
  return table;
}

TXiInformationBase* TServiceInformationBase::TableSiPresente() const {
  return GetBase()->GetTable<TXiInformationBase>();
}

void TServiceInformationBase::EnregistrerProxies() {
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceInformationBase>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  TXiInformationBase* table = TableSiPresente();
  if (table) {
    const IPtr<ISerialisateurParametre> article(Construire<TSerialisateurArticle>(table));
    proxy->GetMethode(u"CreerSurModele")->AffecterSerialisateurParametre(u"AInformationBase", article.get());
    DeclarerParametreNumeroArticle(proxy, u"CreerSurModele", u"ANumeroCree", table);
    DeclarerParametreNumeroArticle(proxy, u"Creer", u"ANumeroCree", table);
    DeclarerParametreNumeroArticle(proxy, u"ModifierResultatOperation", u"ANumeroInformationBase", table);
    DeclarerParametreNumeroArticle(proxy, u"Supprimer", u"ANumeroInformationBase", table);
    DeclarerParametreNumeroArticle(proxy, u"SupprimerTableau", u"ATableauInformationsBase.Elements", table);
  }
  EnregistrerProxy(IServiceInformationBase::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceInformationBase::CreerSurModele(const TypeInformationBase& AInformationBase, bool AVraimentSurModele,
                                             Cardinal& ANumeroCree) {
  TypeInformationBase contenu = Table()->NouvelArticle();
  if (AVraimentSurModele) {
    const Cardinal ident = contenu.Ident;
    contenu = AInformationBase;
    contenu.Ident = ident;
  } else {
    contenu.Operation = AInformationBase.Operation;
    contenu.ResultatOperation = AInformationBase.ResultatOperation;
    contenu.ComplementInfo = AInformationBase.ComplementInfo;
    contenu.BaseInfo = AInformationBase.BaseInfo;
  }
  ANumeroCree = Table()->Creer(contenu);
}

void TServiceInformationBase::Creer(TypeInfoBaseOperation AOperation, Cardinal& ANumeroCree) {
  TypeInformationBase contenu = Table()->NouvelArticle();
  contenu.Operation = AOperation;
  ANumeroCree = Table()->Creer(contenu);
}

void TServiceInformationBase::ModifierResultatOperation(Cardinal ANumeroInformationBase,
                                                        TypeInfoBaseResultatOperation AResultatOperation) {
  VerifierArticleModifiable(Table(), ANumeroInformationBase);
  TypeInformationBase contenu;
  Table()->LireVerifie(ANumeroInformationBase, contenu);
  contenu.ResultatOperation = AResultatOperation;
  Table()->Modifier(ANumeroInformationBase, contenu);
}

void TServiceInformationBase::Supprimer(Cardinal ANumeroInformationBase) {
  Table()->VerifierArticleExiste(ANumeroInformationBase, false);
  Table()->TXiClientServeur_::Supprimer(ANumeroInformationBase);
}

IPtr<IResultat> TServiceInformationBase::SupprimerTableau(TOpenArray<Cardinal> ATableauInformationsBase,
                                                          TypeOptionOperationTableau AOption) {
  IPtr<IEditionResultatOperationTableau> resultat;
  CreerResultatSuppressionTableau(false, resultat);
  resultat->SetTable(Table());
  return ExecuterOperationTableau(resultat.get(), ATableauInformationsBase, AOption,
                                  [this](Cardinal numero) { Supprimer(numero); });
}

IPtr<IResultat> TServiceInformationBase::SupprimerToutes(TypeOptionOperationTableau AOption) {
  const std::vector<Cardinal> numeros = Table()->ListeNumerosArticles();
  return SupprimerTableau(TOpenArray<Cardinal>(numeros.data(), numeros.size()), AOption);
}

}  // namespace ql
