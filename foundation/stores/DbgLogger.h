// The debug logger: keeps everything in memory, can echo each line to the debugger, a message box
// or a memo, writes nested blocks in one of three styles and can restrict output to tagged
// objects.
#pragma once

#include <set>
#include <vector>

#include "foundation/core/ObjetInterfacable.h"
#include "foundation/stores/LoggerComposant.h"
#include "foundation/stores/Logger.h"

namespace ql {

// Held while a block is open; releasing it closes the block.
struct IIndentInterface : virtual IInterface {
  QL_INTERFACE(IIndentInterface, "{B8161AF8-D823-4768-8F59-DB83DC807CEA}")
};

class TBaseDbgLogger : public TLogger {
  QL_CLASS(TBaseDbgLogger, TLogger)

 public:
  TBaseDbgLogger();

  // Saves the whole memory record to the file as UTF-8 text; a failure is reported to the
  // debugger's output, never raised.
  void Dump(const String& nomFichier);
  // Choose where lines are echoed: nowhere, the debugger, a message box, a memo.
  void Silent();
  void ToDebugString();
  void ToDialog();
  void ToMemo(TAjoutMemo memo);

  TDbgStorage& DbgStorage() const { return *FDbgStorage; }

 protected:
  TDbgStorage* FDbgStorage;  // the logger's own storage
};

class TIndentObject;

class TDbgIndenter : public TBaseDbgLogger {
  QL_CLASS(TDbgIndenter, TBaseDbgLogger)

 public:
  enum class TypeIndentStyle : Byte { indArrow, indXML, indYAML };

  void IndentArrow() { FIndentStyle = TypeIndentStyle::indArrow; }
  void IndentXML() { FIndentStyle = TypeIndentStyle::indXML; }
  void IndentYAML() { FIndentStyle = TypeIndentStyle::indYAML; }

  // Opens a block; it closes when the returned object is released.
  IPtr<IIndentInterface> push(const String& nom);
  TLogger& log(const String& texte);
  TLogger& logln(const String& texte);
  TLogger& log_(const String& texte);

 protected:
  friend class TIndentObject;
  // Closes the innermost block; nothing when none is open.
  void pop();

  String FIndentStr;
  std::vector<String> FBlockNames;
  TypeIndentStyle FIndentStyle = TypeIndentStyle::indArrow;
};

// Output about objects is written only for tagged objects; the others' writes go to the shared
// null logger.
class TDbgTagLogger : public TDbgIndenter {
  QL_CLASS(TDbgTagLogger, TDbgIndenter)

 public:
  using TDbgIndenter::log;
  using TDbgIndenter::log_;
  using TDbgIndenter::logln;
  using TDbgIndenter::push;

  void Tag(const TObject* objet) { FTaggedObjects.insert(objet); }
  void Untag(const TObject* objet) { FTaggedObjects.erase(objet); }
  void ClearTags() { FTaggedObjects.clear(); }
  bool isTagged(const TObject* objet) const { return FTaggedObjects.count(objet) != 0; }
  bool isNotTagged(const TObject* objet) const { return !isTagged(objet); }

  // No block for an untagged object.
  IPtr<IIndentInterface> push(const TObject* objet, const String& nom);
  TLogger& log(const TObject* objet, const String& texte);
  TLogger& log_(const TObject* objet, const String& texte);
  TLogger& logln(const TObject* objet, const String& texte);

 protected:
  std::set<const TObject*> FTaggedObjects;
};

class TDebugLogger : public TDbgTagLogger {
  QL_CLASS(TDebugLogger, TDbgTagLogger)
};

class TIndentObject : public TObjetInterfacable, public IIndentInterface {
  QL_CLASS(TIndentObject, TObjetInterfacable)

 public:
  // The block is already open; the object closes it when its last reference goes.
  explicit TIndentObject(TDbgIndenter* logger);
  ~TIndentObject() override;

 protected:
  TDbgIndenter* fLogger;
};

namespace DbgLogger {

// The process-wide debug logger (YAML style); nullptr outside the unit's life.
TDebugLogger* DebugLogger();

void Initialiser();
void Finaliser();

}  // namespace DbgLogger
}  // namespace ql
