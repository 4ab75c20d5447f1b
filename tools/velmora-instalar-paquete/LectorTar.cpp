/*
 * Steps through a tar image header by header and records where each member's bytes lie, without
 * copying them. Leer checks a header's magic and checksum before it uses the other fields, then
 * the member type, the name through Normalizar, and the size against the bytes left. The first bad
 * member ends the read with its reason, and entradas may by then hold earlier members, so the list
 * counts only when the result is Valido.
 */
#include "LectorTar.h"

#include <cstring>

namespace {
constexpr size_t kBloque = 512;

bool BloqueVacio(const unsigned char* b) {
  for (size_t i = 0; i < kBloque; ++i)
    if (b[i] != 0) return false;
  return true;
}

// A NUL- or length-ended field.
std::string Campo(const unsigned char* b, size_t longitud) {
  size_t n = 0;
  while (n < longitud && b[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(b), n);
}

// An octal number, blank or NUL padded. Base-256 sizes (GNU, above 8 GB)
// are refused with the header.
bool Octal(const unsigned char* b, size_t longitud, uint64_t& valor) {
  valor = 0;
  size_t i = 0;
  while (i < longitud && b[i] == ' ') ++i;
  bool digitos = false;
  for (; i < longitud && b[i] >= '0' && b[i] <= '7'; ++i) {
    // The shift below would drop the top three bits, so they must still be clear.
    if (valor > (UINT64_MAX >> 3)) return false;
    valor = (valor << 3) | static_cast<uint64_t>(b[i] - '0');
    digitos = true;
  }
  // After the digits only blanks and NULs may follow, and a field without digits fails, so a blank
  // size is not read as 0.
  for (; i < longitud; ++i)
    if (b[i] != ' ' && b[i] != 0) return false;
  return digitos;
}

bool SumaCorrecta(const unsigned char* b) {
  uint64_t guardada = 0;
  if (!Octal(b + 148, 8, guardada)) return false;
  uint64_t suma = 0;
  // The sum counts the checksum's own eight bytes as blanks, 8 * 32 = 256, whatever they hold.
  for (size_t i = 0; i < kBloque; ++i) suma += (i >= 148 && i < 156) ? ' ' : b[i];
  return suma == guardada;
}

// "./a/b", "a//b/" and "a/./b" name the same member "a/b"; ".." never
// passes, wherever it stands.
LectorTar::Resultado Normalizar(const std::string& bruto, std::string& nombre) {
  if (bruto.empty()) return LectorTar::Resultado::NombreInvalido;
  if (bruto[0] == '/') return LectorTar::Resultado::NombreAbsoluto;
  for (unsigned char c : bruto)
    if (c < 0x20 || c == 0x7f) return LectorTar::Resultado::NombreInvalido;
  nombre.clear();
  size_t inicio = 0;
  while (inicio <= bruto.size()) {
    size_t fin = bruto.find('/', inicio);
    if (fin == std::string::npos) fin = bruto.size();
    const std::string parte = bruto.substr(inicio, fin - inicio);
    if (parte == "..") return LectorTar::Resultado::NombreConPuntos;
    // Empty and "." parts are dropped, so "./" ends as an empty nombre with Valido; Leer decides
    // whether that is allowed.
    if (!parte.empty() && parte != ".") {
      if (!nombre.empty()) nombre += '/';
      nombre += parte;
    }
    inicio = fin + 1;
  }
  return LectorTar::Resultado::Valido;
}
}  // namespace

bool LectorTar::PareceTar(const unsigned char* datos, size_t tamano) {
  // The length is tested first so that memcmp stays inside the data. Only five letters are
  // compared, which lets both the POSIX and the GNU ending of the magic pass.
  return tamano >= kBloque && std::memcmp(datos + 257, "ustar", 5) == 0;
}

LectorTar::Resultado LectorTar::Leer(const unsigned char* datos, size_t tamano, std::vector<EntradaTar>& entradas) {
  entradas.clear();
  if (!PareceTar(datos, tamano)) return Resultado::NoEsTar;
  size_t pos = 0;
  while (true) {
    // Two empty blocks end the archive; an archive cut right after its
    // last member (no end blocks) is taken as ended too.
    if (pos == tamano) break;
    // pos never exceeds tamano, so this subtraction cannot wrap.
    if (tamano - pos < kBloque) return Resultado::Truncado;
    const unsigned char* h = datos + pos;
    if (BloqueVacio(h)) break;
    if (std::memcmp(h + 257, "ustar", 5) != 0 || !SumaCorrecta(h)) return Resultado::NoEsTar;

    uint64_t tam = 0, modo = 0;
    if (!Octal(h + 124, 12, tam) || !Octal(h + 100, 8, modo)) return Resultado::NoEsTar;
    const char tipo = static_cast<char>(h[156]);
    switch (tipo) {
      case '0':
      case '\0':
      case '7':  // contiguous file: a plain file everywhere but on old Unix
      case '5':
        break;
      case '1':
      case '2':
        return Resultado::Enlace;
      case '3':
      case '4':
      case '6':
        return Resultado::Dispositivo;
      default:
        return Resultado::TipoDesconocido;
    }
    const std::string prefijo = Campo(h + 345, 155);
    const std::string corto = Campo(h, 100);
    // ustar splits a long name over two fields. They are joined before Normalizar, so a leading
    // "/" or a ".." is caught in either one.
    const std::string bruto = prefijo.empty() ? corto : prefijo + "/" + corto;
    EntradaTar e;
    const Resultado rn = Normalizar(bruto, e.nombre);
    if (rn != Resultado::Valido) return rn;
    e.carpeta = tipo == '5';
    e.ejecutable = (modo & 0111) != 0;
    pos += kBloque;
    // A folder has no data blocks here, whatever its size field says.
    const uint64_t ocupado = e.carpeta ? 0 : tam;
    // Compared with what is left, since pos + ocupado could overflow; it also ensures that the
    // cast to size_t below loses nothing.
    if (ocupado > tamano - pos) return Resultado::Truncado;
    e.desplazamiento = pos;
    e.tamano = static_cast<size_t>(ocupado);
    // Data fills whole blocks: 1000 bytes leave 488 in the last one and need 24 more. The outer
    // modulo turns 512 into 0 when the size is already a multiple.
    const size_t relleno = (kBloque - e.tamano % kBloque) % kBloque;
    if (relleno > tamano - pos - e.tamano) return Resultado::Truncado;
    pos += e.tamano + relleno;
    // The archive's own top folder ("./") names nothing to make.
    if (e.nombre.empty()) {
      // A file named "." or "./" has no name left to write to.
      if (!e.carpeta) return Resultado::NombreInvalido;
      continue;
    }
    entradas.push_back(std::move(e));
  }
  return Resultado::Valido;
}

// The texts have no capital or full stop because main sets them inside a sentence of its own.
const char* LectorTar::Describir(Resultado r) {
  switch (r) {
    case Resultado::Valido:
      return "válido";
    case Resultado::NoEsTar:
      return "no es un archivo tar sin comprimir";
    case Resultado::Truncado:
      return "el archivo está incompleto";
    case Resultado::NombreAbsoluto:
      return "contiene un nombre absoluto";
    case Resultado::NombreConPuntos:
      return "contiene un nombre con \"..\"";
    case Resultado::Enlace:
      return "contiene un enlace";
    case Resultado::Dispositivo:
      return "contiene un dispositivo";
    case Resultado::TipoDesconocido:
      return "contiene un miembro de un tipo no admitido";
    case Resultado::NombreInvalido:
      return "contiene un nombre no válido";
  }
  return "";
}
