// Innenleben von SicherSchreiben, das nur Tests brauchen.
#pragma once

#include <unistd.h>

// Bringt eine Datei oder einen Ordner auf den Datenträger (fsync). Ein Test
// setzt hier eine Fassung ein, die scheitert: Ein echter Ein- oder
// Ausgabefehler lässt sich ohne besondere Rechte nicht herbeiführen.
inline int (*SicherSchreibenFsync)(int fd) = ::fsync;
