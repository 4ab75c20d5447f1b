// The names and bytes of files taken into the technical library and
// handed back to the desktop: the first line is the name (as a path chosen
// on disk or as a stored row holds it), the rest the file's bytes. Whatever
// passes must be a plain base name with an allowed extension and no
// program in it.
// Under a million runs: each name and its base name are checked with the bytes (the content sniffed).
#include <cstdlib>

#include "ApoyoFuzz.h"
#include "catalogo/RevisionArchivoMaterial.h"

namespace {
void exigir(bool condicion) {
  if (!condicion) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray todo = ApoyoFuzz::Bytes(datos, tamano);
  const qsizetype fin = todo.indexOf('\n');
  const QString ruta = QString::fromUtf8(fin < 0 ? todo : todo.left(fin));
  const QByteArray bytes = fin < 0 ? QByteArray() : todo.mid(fin + 1);

  for (const QString& nombre : {ruta, RevisionArchivoMaterial::NombreDesdeRuta(ruta)}) {
    const RevisionArchivoMaterial::Resultado n = RevisionArchivoMaterial::RevisarNombre(nombre);
    const RevisionArchivoMaterial::Resultado r = RevisionArchivoMaterial::Revisar(nombre, bytes);
    exigir(n.Aceptado() || !r.Aceptado());
    exigir(r.Aceptado() == r.Mensaje().isEmpty());
    if (!r.Aceptado()) continue;
    exigir(!nombre.contains(u'/') && !nombre.contains(u'\\') && !nombre.contains(QStringLiteral("..")));
    exigir(RevisionArchivoMaterial::ExtensionesPermitidas().contains(r.extension));
    exigir(!bytes.startsWith("\x7f" "ELF") && !bytes.startsWith("MZ") && !bytes.startsWith("#!"));
  }
  return 0;
}
