// The product's parameter file: the family's, plus the reading of the older layouts of the
// product's bases (major version below 20) and of the old teacher grade file.
#pragma once

#include <array>
#include <vector>

#include "engine/base/I_FormatterQuillaryAncien.h"
#include "engine/versions/NetFichierParametresKelvra.h"

namespace ql {

struct IRecepteurParametresAnciens;

class TNetFichierParametresVER : public TNetFichierParametresKelvra {
  QL_CLASS(TNetFichierParametresVER, TNetFichierParametresKelvra)

 public:
  using TNetFichierParametresKelvra::TNetFichierParametresKelvra;

  // The tags of layouts 11 and 12; "TYM" and "IET" are the old blocks the reader makes itself.
  static const std::vector<String>& OrdreVersion11();
  static const std::vector<String>& OrdreVersion12();

  // Block A of the oldest layout (64 bytes), its values in order to their sets.
  static void AppliquerBlocA(IRecepteurParametresAnciens* recepteur, const Byte* blocA);
  // Block B of the oldest layout (64 bytes); the grid duration only below 11.0.
  static void AppliquerBlocB(IRecepteurParametresAnciens* recepteur, const Byte* blocB,
                             const TypeVersion& version);

 protected:
  // In state 0 (reading) meanwhile: the old teacher file's reader, else by the file's major
  // version below 20 (below 11 the oldest layout, 11 layout 11, 12 to 19 layout 12), else the
  // current order.
  void LireTousLesParametres(IFormatter* lecteur) override;

 private:
  void LireOrdre(IFormatter* lecteur, const std::vector<String>& tags);
  void LireOrdreAncien(IFormatter* lecteur);
};

}  // namespace ql
