// The parameter file of the family's bases: the data file whose header holds the base's
// parameter blocks, read and written in one fixed order, the teachers' edition's block last when
// the base has that edition's hook.
#pragma once

#include <vector>

#include "engine/base/NetFichier.h"
#include "platform/rtl/Delegate.h"

namespace ql {

class TBaseXi;
class TNetParametresBase;
struct INetBaseParametres;

// Fired on the base's events once its parameters are read, with the school-base object.
using TNotifFinLireParametres = Delegate<void(TBaseXi* ABaseXi)>;

class TNetFichierParametresKelvra : public TNetFichierParametres {
  QL_CLASS(TNetFichierParametresKelvra, TNetFichierParametres)

 public:
  static constexpr StringView ExtensionBase = u".ver";
  static constexpr StringView RS_ErreurLectureParametres =
      u"Erreur lors de la lecture des paramètres de la base";

  // The file is named with ".ver" whatever the extension given (the form the base object's
  // class of main file uses).
  TNetFichierParametresKelvra(TNetBase* base, const String& extension,
                              TClasseFormatter classeFormatter);
  TNetFichierParametresKelvra(TNetBase* base, TClasseFormatter classeFormatter)
      : TNetFichierParametresKelvra(base, String(), classeFormatter) {}

  String GetExtension() override { return String(ExtensionBase); }

  // Refuses a base written by a later version (EExceptionAbandonLecture, VersionUlterieure,
  // with the base's text of that cause as its message: two numbers compared for a base with the teachers'-edition hook, three otherwise; no check
  // without the program's version), gives the base's version to the property parameters, reads
  // every block, fires TNotifFinLireParametres, runs the base's after-parameters step. Base-file
  // exceptions go through; any other becomes EExceptionLectureFichier carrying
  // "Erreur lors de la lecture des paramètres de la base: " + its message.
  void LireParametres(IFormatter* lecteur, IPtr<IErreur>& erreur) override;
  // Every block writes itself in the current order; blocks the base lacks are skipped.
  void EcrireParametres(IFormatter* ecrivain, IPtr<IErreur>& erreur) override;

  // The tags of the current order (without the teachers' edition's block).
  static const std::vector<String>& OrdreCourant();

 protected:
  virtual void LireTousLesParametres(IFormatter* lecteur);
  // The blocks of the tags in order (those the base lacks skipped), then the teachers'
  // edition's block when the base has the hook.
  void LireBlocs(IFormatter* lecteur, const std::vector<String>& tags);
  // The base's block of a tag, nil when none.
  TNetParametresBase* Bloc(const String& tag);
  // The teachers' edition's block when the base has the hook, else nil.
  TNetParametresBase* BlocQuillary();
  bool AvecCrochetQuillary();
  INetBaseParametres* ParametresBase();
};

}  // namespace ql
