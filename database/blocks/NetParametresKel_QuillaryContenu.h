// What the block "QUILLARY" holds (the engine's TNetParametresQuillary is its frame): from data
// version 12 its name; a canary; the origin counters and the deleted-article lists in their
// complete form; the modified flag; the export date; a canary. From 11 to below 12 the same
// without the name; below 11 two fixed 616-byte records, the second giving ten origin counters.
// Writing gives today's layout whatever the version of the file the base was read from. Reading
// rebuilds the edition's deleted-article copies from the lists at once.
//
// After a file stored below 11 is read, the live records listed in the deleted-record copies are
// deleted: ten tables in a fixed order (appreciations, annual appreciations, generic
// appreciations, assignments, generic families, coefficient sets, pupils' orientations,
// services, simulations, sub-subjects), each record found by its identifier and deleted through
// its table's deletion service.
#pragma once

#include <string_view>

#include "platform/rtl/Types.h"

namespace ql {

class TBaseXi;
class TNetBase;
class TNetParametresQuillary;
class TParametresQuillary;
class TXiClientServeur_;
struct IFormatter;

namespace NetParametresKel_QuillaryContenu {
void Lire(TNetParametresQuillary& bloc, IFormatter* lecteur);
void Ecrire(TNetParametresQuillary& bloc, IFormatter* ecrivain);

// The deletion of one live record through its table's service (which applies that service's own
// deletion rules; the generic appreciations' without forcing a default one).
using TSuppressionArticle = void (*)(TBaseXi& tables, TXiClientServeur_& table, Cardinal numero);
// Installs the deletion of a table class of the list (the services layer does); answers the
// previous one. Another class name raises EArgumentException.
TSuppressionArticle DefinirSuppression(std::string_view classeTable, TSuppressionArticle suppression);
// The ten table classes, in their order.
const std::string_view* ClassesSuppression();
inline constexpr Integer NombreClassesSuppression = 10;
// For each table of the list in order and each copy of its deleted records: the live record of
// that identifier (a copy without identifier matches nothing) is deleted. A live record to delete
// whose table has no deletion installed raises Exception; any deletion's error stops the walk
// and goes on.
void SupprimerArticlesListes(TBaseXi& tables, const TParametresQuillary& jeu);
// The base's step after reading: the walk above for a file stored below 11; nothing otherwise.
void AppliquerSuppressions(TNetBase* base, TNetParametresQuillary* bloc);
// Start-up: the engine's block reads and writes through the two above; the end puts it back.
void Initialiser();
void Finaliser();
}  // namespace NetParametresKel_QuillaryContenu

}  // namespace ql
