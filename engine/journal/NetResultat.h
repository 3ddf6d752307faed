// Results of refused table operations, returned by the table files and the services. All are
// errors (TErreur_) and serialisable.
#pragma once

#include "foundation/values/Erreur.h"

namespace ql {

struct IPersistanceXi;

// Marks a result that says the record does not exist; no operation.
struct IBaseArticleInexistant : virtual IInterface {
  QL_INTERFACE(IBaseArticleInexistant, "{B9EE6685-112B-4E2F-8082-A3BCE7AA4332}")
};

class TResultatBase : public TErreur_ {
  QL_OBJET_SERIALISABLE(TResultatBase, TErreur_)

 public:
  using TErreur_::TErreur_;
};

// A refusal concerning one table file. The table file is not owned: it is reached through the
// interface that names it (IPersistanceXi, which every table file answers), and its name is taken
// at creation, so that the message stays readable once the table file is gone.
class TResultatBaseOperationTable : public TResultatBase {
  QL_OBJET_SERIALISABLE(TResultatBaseOperationTable, TResultatBase)

 public:
  // The instantiators' constructor: no table file.
  explicit TResultatBaseOperationTable(bool liberationAutomatique)
      : TResultatBase(liberationAutomatique) {}
  explicit TResultatBaseOperationTable(IPersistanceXi* netXi);

  IPersistanceXi* GetNetXi() const { return FNetXi; }
  // The table file's name, or "???" without table file.
  const String& GetNomNetXi() const { return FNomNetXi; }

 protected:
  IPersistanceXi* FNetXi = nullptr;
  String FNomNetXi = u"???";
};

class TResultatBaseArticleInexistant : public TResultatBaseOperationTable,
                                       public virtual IBaseArticleInexistant {
  QL_OBJET_SERIALISABLE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)

 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  String GetMessage() override { return u"Article Inexistant"; }
};

// Carries the description of the index that refused the change (empty when none).
class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
  QL_OBJET_SERIALISABLE(TResultatBaseInfosIndex, TResultatBaseOperationTable)

 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  TResultatBaseInfosIndex(IPersistanceXi* netXi, String infosIndex)
      : TResultatBaseOperationTable(netXi), FInfosIndex(std::move(infosIndex)) {}

  const String& GetInfosIndex() const { return FInfosIndex; }
  void SetInfosIndex(const String& infos) { FInfosIndex = infos; }

  // The inherited form, then the index information as a string.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;

 protected:
  // `texte`, followed by ": <information> (<table file's name>)" when there is information.
  String TexteAvecInfos(const String& texte) const;
  String FInfosIndex;
};

// A refusal caused by a unique index counts as a cancellation.
class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
  QL_OBJET_SERIALISABLE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)

 public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  String GetMessage() override { return TexteAvecInfos(u"Cet article existe déjà"); }
  bool EstAnnulation() override { return !FInfosIndex.empty(); }
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
  QL_OBJET_SERIALISABLE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)

 public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  String GetMessage() override { return TexteAvecInfos(u"Modification impossible"); }
  bool EstAnnulation() override { return !FInfosIndex.empty(); }
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable {
  QL_OBJET_SERIALISABLE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)

 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  String GetMessage() override { return u"Suppression impossible"; }
};

class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable {
  QL_OBJET_SERIALISABLE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)

 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  String GetMessage() override {
    return u"Le traitement n'est pas autorisé sur un article par défaut";
  }
};

namespace NetResultat {
// Start-up: declares the serialisable result classes that travel.
void Initialiser();
}  // namespace NetResultat

}  // namespace ql
