#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One member of a tarball: a plain file or a folder.
struct EntradaTar {
  std::string nombre;  // relative, "/"-separated, without "." parts
  bool carpeta = false;
  bool ejecutable = false;
  size_t desplazamiento = 0;  // where its bytes start in the archive
  size_t tamano = 0;
};

// Reads an uncompressed POSIX (ustar) tarball held in memory and accepts
// it only when every member is a plain file or a folder with a relative
// name that stays inside the folder it is unpacked into. Nothing is
// written: the installation unpacks what this reader accepted.
class LectorTar {
 public:
  enum class Resultado {
    Valido,
    NoEsTar,         // no ustar header, or a header whose checksum fails
    Truncado,        // a member's bytes run past the end
    NombreAbsoluto,  // a name starting with "/"
    NombreConPuntos, // a ".." part
    Enlace,          // a hard or symbolic link
    Dispositivo,     // a character or block device, or a FIFO
    TipoDesconocido, // any other member type (GNU long names, pax headers...)
    NombreInvalido,  // an empty name, or one with control characters
  };

  static bool PareceTar(const unsigned char* datos, size_t tamano);
  static Resultado Leer(const unsigned char* datos, size_t tamano, std::vector<EntradaTar>& entradas);
  static const char* Describir(Resultado r);
};
