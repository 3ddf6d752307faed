// What the block "QUILLARY" holds (the engine's TNetParametresQuillary is its frame): from data
// version 12 its name; a canary; the origin counters and the deleted-article lists in their
// complete form; the modified flag; the export date; a canary. From 11 to below 12 the same
// without the name; below 11 two fixed 616-byte records, the second giving ten origin counters.
// Writing gives today's layout whatever the version of the file the base was read from. Reading
// rebuilds the edition's deleted-article copies from the lists at once.
#pragma once

namespace ql {

class TNetParametresQuillary;
struct IFormatter;

namespace NetParametresKel_Quillary {
void Lire(TNetParametresQuillary& bloc, IFormatter* lecteur);
void Ecrire(TNetParametresQuillary& bloc, IFormatter* ecrivain);
// Start-up: the engine's block reads and writes through the two above; the end puts it back.
void Initialiser();
void Finaliser();
}  // namespace NetParametresKel_Quillary

}  // namespace ql
