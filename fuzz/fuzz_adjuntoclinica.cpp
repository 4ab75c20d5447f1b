// The names and bytes of files attached to a patient and handed back to the
// desktop: the first line is the name (as a path chosen on disk or as a
// row of the shared table holds it), the rest the file's bytes. Whatever
// passes must be a plain base name with an extension of the attach list
// and no program in it; whatever is previewed has a picture's extension.
// Under a million runs: each name and its base name are checked with the bytes (the content sniffed).
#include <cstdlib>

#include "ApoyoFuzz.h"
#include "clinica/ArchivosAdjuntos.h"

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

  for (const QString& nombre : {ruta, ArchivosAdjuntos::NombreDesdeRuta(ruta)}) {
    const ArchivosAdjuntos::Revision n = ArchivosAdjuntos::RevisarNombre(nombre);
    const ArchivosAdjuntos::Revision r = ArchivosAdjuntos::Revisar(nombre, bytes);
    exigir(n.Aceptado() || !r.Aceptado());
    exigir(r.Aceptado() == r.Mensaje().isEmpty());
    if (ArchivosAdjuntos::EsPrevisualizable(nombre))
      exigir(ArchivosAdjuntos::ExtensionesPrevisualizables().contains(ArchivosAdjuntos::ExtensionDe(nombre)) &&
             !nombre.contains(u'/') && !nombre.contains(u'\\'));
    if (!r.Aceptado()) continue;
    exigir(!nombre.contains(u'/') && !nombre.contains(u'\\') && !nombre.contains(QStringLiteral("..")));
    exigir(ArchivosAdjuntos::ExtensionesPermitidas().contains(r.extension));
    exigir(!nombre.endsWith(QStringLiteral(".desktop"), Qt::CaseInsensitive));
    exigir(!bytes.startsWith("\x7f" "ELF") && !bytes.startsWith("MZ") && !bytes.startsWith("#!"));
    exigir(bytes.size() <= ArchivosAdjuntos::kTamanoMaximoPredeterminado);
  }
  return 0;
}
