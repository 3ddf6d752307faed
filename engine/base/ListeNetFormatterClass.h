// The per-product list of net formatter classes: the class used for writing, and the classes
// able to read, each recognising its own files by their first 16-bit word and extension.
#pragma once

#include <vector>

#include "engine/base/NetFormatter.h"

namespace ql {

// What examining a file answers (ExaminerFichier, and the detections of the base built on it).
namespace DetectionFichier {
enum Code : Integer {
  VersionLue = 1,        // the version was read
  FichierInvalide = -1,  // no class recognises the file, or the class failed to read its version
  FichierUtilise = -2,   // another process's opening denies reading it
  FichierAbsent = -3,
};
}  // namespace DetectionFichier

struct IListeNetFormatterClass : virtual IInterface {
  QL_INTERFACE(IListeNetFormatterClass, "{F1B05C36-2A8E-4D79-9C40-E7D36A18B25F}")
  // Nil when the list has none.
  virtual TClasseNetFormatter GetClasseEcriture() = 0;
  // The reading class for an open data file (its extension and its open file's formatter).
  virtual TClasseNetFormatter TrouverClasseLecture(INetFichier* fichier) = 0;
  // The first reading class that recognises the stream's first word (0 for a stream of fewer
  // than 2 bytes) and the extension; nil when none does. The stream's position is kept.
  virtual TClasseNetFormatter TrouverClasseLectureDansFormatter(IFormatter* formatter,
                                                                const String& extension) = 0;
  // A DetectionFichier code. Any other failure to open or examine the file (no right to read
  // it, a read error) raises as itself. The version stays empty and the class nil unless the
  // version was read (the class is kept for FichierInvalide when one recognised the file).
  virtual Integer ExaminerFichier(const String& nomFichier, TClasseNetFormatter& classe,
                                  Byte& genre, TypeVersion& version) = 0;
  virtual Integer ExaminerFormatter(IBinaryFormatter* formatter, const String& extension,
                                    Byte& genre, TypeVersion& version,
                                    TClasseNetFormatter& classe) = 0;
};

// Filled once, by EnregistrerClasses, when construction completes.
class TListeNetFormatterClass : public TObjetInterfacable, public virtual IListeNetFormatterClass {
  QL_CLASS(TListeNetFormatterClass, TObjetInterfacable)

 public:
  // Frees itself on its last release.
  TListeNetFormatterClass() : TObjetInterfacable(true) {}

  // Calls EnregistrerClasses.
  void AfterConstruction() override;

  TClasseNetFormatter GetClasseEcriture() override { return FClasseEcriture; }
  TClasseNetFormatter TrouverClasseLecture(INetFichier* fichier) override;
  TClasseNetFormatter TrouverClasseLectureDansFormatter(IFormatter* formatter,
                                                        const String& extension) override;
  Integer ExaminerFichier(const String& nomFichier, TClasseNetFormatter& classe, Byte& genre,
                          TypeVersion& version) override;
  Integer ExaminerFormatter(IBinaryFormatter* formatter, const String& extension, Byte& genre,
                            TypeVersion& version, TClasseNetFormatter& classe) override;

 protected:
  // Each product's list sets the writing class and the reading classes, in the order they are
  // tried.
  virtual void EnregistrerClasses() = 0;

  TClasseNetFormatter FClasseEcriture = nullptr;
  std::vector<TClasseNetFormatter> FClassesLecture;
};

}  // namespace ql
