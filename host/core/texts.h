#pragma once
// The host's own failure texts that several parts give. They end without a full stop, like the
// system's and the engine's texts they stand beside: the page puts them inside its own sentences.
#include <string_view>

namespace dovrika::core {

inline constexpr std::string_view kDiskFullText =
    "Disk je pun, pa se podaci ne mogu zapisati; oslobodite prostor na disku i pokušajte ponovno";

inline constexpr std::string_view kBackupFolderReadOnlyText =
    "Mapa kopija je samo za čitanje, pa se kopija u nju ne može zapisati; odaberite drugu mapu";

// "Mapa kopija " + the folder + this.
inline constexpr std::string_view kNotAFolderText = " nije mapa";

}  // namespace dovrika::core
