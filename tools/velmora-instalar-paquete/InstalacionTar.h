#pragma once
#include <string>
#include <vector>

#include "LectorTar.h"

// Unpacks what LectorTar accepted into the installation prefix, from the
// checked bytes in memory. Every folder on the way is opened without
// following links; each file is written beside its place under a
// temporary name and renamed over the old one, so that a running program
// keeps its old file and nobody sees half a file. Files get mode 0755 or
// 0644, folders 0755: no set-id bits from the archive.
class InstalacionTar {
 public:
  static bool Instalar(const unsigned char* datos, const std::vector<EntradaTar>& entradas,
                       const std::string& prefijo, std::string& error);
};
