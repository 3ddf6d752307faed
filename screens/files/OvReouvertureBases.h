// The reopen part of the File menu: the bases opened last, kept tidy in the per-user settings
// ("Base 1" to "Base N", most recent first, " " for an empty place), then the item that sets how
// many the menu shows.
#pragma once

#include <array>
#include <functional>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"

namespace ql {

class TMenuItem;

namespace OvReouvertureBases {

inline constexpr Integer NombreMaxItems = 22;
// The items the menu owns through their parent; empty places are nil.
using TItemsRouvrir = std::array<TMenuItem*, NombreMaxItems>;

inline constexpr StringView RS_Parametrage = u"Paramétrage";

// Frees the items of the array (up to its first empty place), then adds to AParent N hidden
// entries (N the number of bases the menu shows), whose click runs ASurClic with their position
// 1..N, a separator when N is at least 1, and the item "Paramétrage...", whose click runs
// AParametrage (an item without handler when none).
void CreerMenuRouvrir(TItemsRouvrir& AItems, TMenuItem* AParent, std::function<void(Integer APosition)> ASurClic,
                      std::function<void()> AParametrage);
// Shows the stored bases that can be reached, in order, each with its date ("%s - %s") or its
// number ("%d:  %s", with a leading space for 1 to 9 when N is 10 or more); an entry that
// cannot be reached is hidden and the stored list is compacted to the entries shown.
void MettreAJourMenuRouvrir(TItemsRouvrir& AItems, bool AAvecDates);
// False for a base on a removable volume; otherwise whether the file exists.
bool EstBaseAccessible(const String& ANom);
// The file's last modification (local time); empty when it cannot be read.
TDateTime DateFichierBase(const String& ANom);

}  // namespace OvReouvertureBases

}  // namespace ql
