// A school base with the product's base object over a single file, for the tests (and the
// benchmarks) that write and read whole school bases before the table file formats exist: every
// table whose name is a tag of the school base's declaration order is stored in a file form of
// its record, field by field through the record's description, unless a file format is
// registered for it (the format units' start-up registers theirs).
#pragma once

#include <utility>
#include <vector>

#include "database/base/BaseXiVer.h"
#include "engine/base/NetBaseKel.h"
#include "engine/base/NetXiKel.h"
#include "engine/tables/XiCS.h"
#include "engine/versions/NetBaseClientServeurVER.h"
#include "engine/versions/NetFichierParametresKelvra.h"
#include "engine/versions/VerFormattersVerdane.h"
#include "foundation/values/Resultat.h"
#include "platform/rtl/SysUtils.h"

namespace ql::essai_base_ecole {

class TNetXiEcoleEssai : public TNetXiKel {
  QL_OBJET_SERIALISABLE(TNetXiEcoleEssai, TNetXiKel)

 public:
  using TNetXiKel::TNetXiKel;
  Integer NumeroFormatArticle() const override { return 1; }

 protected:
  void CreerSerialisateur(const TypeOptionsFormat&, IPtr<ISerialisateurParametre>& s) override {
    const TypeDescripteurArticle& d = GetTable()->Descripteur();
    CreerSerialisateurChamp(u"Article", d.TypeInfo, d.TailleContenu, s);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur, bool) override {
    erreur = nullptr;
    GetTable()->Descripteur().Copier(fichier, article);
  }
  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&, bool) override {
    GetTable()->Descripteur().Copier(article, fichier);
  }
};

// While it lives, the school base stores its tables in that file form.
class TablesStockees {
 public:
  TablesStockees() {
    Possede<TBaseXiVer> modele(Construire<TBaseXiVer>(0));
    for (Integer i = 0; i < modele->NombreTables(); ++i) {
      const TXiClientServeur_* table = modele->GetTableParIndice(i);
      String tag = table->ClassName().substr(3);
      for (char16_t& c : tag)
        if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
      // A table whose file format is registered keeps it.
      if (NetBaseKel::GetInstanciateur(tag)) continue;
      for (const TDeclarationTableKel& d : NetBaseKel::OrdreDeclaration())
        if (d.Tag == tag) {
          Classes().emplace_back(tag, table->ClassType());
          break;
        }
    }
    for (const auto& [tag, classe] : Classes()) NetBaseKel::DefinirInstanciateur(tag, &Instancier);
  }
  ~TablesStockees() {
    for (const auto& [tag, classe] : Classes()) NetBaseKel::DefinirInstanciateur(tag, nullptr);
    Classes().clear();
  }
  TablesStockees(const TablesStockees&) = delete;
  TablesStockees& operator=(const TablesStockees&) = delete;

  static std::size_t Nombre() { return Classes().size(); }

 private:
  // The stored tables by the tag of their data unit (the table's name in capitals).
  static std::vector<std::pair<String, TClass>>& Classes() {
    static std::vector<std::pair<String, TClass>> classes;
    return classes;
  }
  static TNetXi* Instancier(TNetBaseKel* base, const TDeclarationTableKel& declaration) {
    for (const auto& [tag, classe] : Classes())
      if (tag == declaration.Tag)
        return base->DeclarerTable(&TNetXi::Instancier<TNetXiEcoleEssai>, classe, {},
                                   String(declaration.Extension), String(declaration.Tag));
    return nullptr;
  }
};

// One school base (number 0) with its product base object over the parameter file's class.
struct BaseEcole {
  Possede<TBaseXiVer> Tables{Construire<TBaseXiVer>(0)};
  Possede<TNetBaseClientServeurVER> Base{Construire<TNetBaseClientServeurVER>(
      0, nullptr, ClasseNetFichier<TNetFichierParametresKelvra>(), nullptr, nullptr, 0,
      static_cast<TBaseXi*>(Tables.get()))};
  BaseEcole() {
    Base->SetGestionnaireFichier(
        static_cast<IListeNetFormatterClass*>(Construire<TListeNetFormatterClassVerdane>()));
  }
  ~BaseEcole() {
    Base.reset();  // the base object leaves the tables first
    Tables.reset();
  }
  BaseEcole(const BaseEcole&) = delete;
  BaseEcole& operator=(const BaseEcole&) = delete;
};

// Every message of a result, for failure reports.
inline std::string Messages(IResultat* resultat) {
  if (!resultat) return {};
  std::string texte = StringToUtf8(resultat->GetMessage());
  for (const IPtr<IResultat>& r : resultat->GetTousLesResultats()) texte += " / " + StringToUtf8(r->GetMessage());
  return texte;
}

}  // namespace ql::essai_base_ecole
