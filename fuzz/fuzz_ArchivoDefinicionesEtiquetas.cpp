// The label definition files lie in the common data folder, where any user
// of the machine may have put anything; the label windows and printing read
// them. Whatever they hold, a read that fails leaves the caller's record and
// list as they were, and what was read writes back to a file that reads the
// same.
// Under a million runs: each input is written to a file, read as both label files, composed and read again.
#include <cstdlib>

#include "ApoyoFuzz.h"
#include "labels/ArchivoDefinicionesEtiquetas.h"

namespace {

bool igual(const typeModoImpresionEtiquetas& a, const typeModoImpresionEtiquetas& b) {
  return a.MaxColumnasPorPagina == b.MaxColumnasPorPagina && a.MaxFilasPorPagina == b.MaxFilasPorPagina &&
         a.EsFormaContinua == b.EsFormaContinua && a.vOffSetX == b.vOffSetX && a.vOffSetY == b.vOffSetY &&
         a.SeparacionVertical == b.SeparacionVertical && a.SeparacionHorizontal == b.SeparacionHorizontal &&
         a.AnchoImpresion == b.AnchoImpresion && a.AlturaImpresion == b.AlturaImpresion &&
         a.TrabajosSeparados == b.TrabajosSeparados && a.Papel_Tamano == b.Papel_Tamano &&
         a.NombreImpresora == b.NombreImpresora && a.BandejaImpresora == b.BandejaImpresora;
}

bool igual(const QList<typeModoImpresionEtiquetasN>& a, const QList<typeModoImpresionEtiquetasN>& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (a[i].Nombre != b[i].Nombre || a[i].Lenguaje != b[i].Lenguaje || a[i].Descripcion != b[i].Descripcion ||
        a[i].Ancho != b[i].Ancho || a[i].Alto != b[i].Alto || a[i].UbicacionArchivo != b[i].UbicacionArchivo ||
        a[i].Activo != b[i].Activo || a[i].NombreImpresora != b[i].NombreImpresora ||
        a[i].Emulacion != b[i].Emulacion)
      return false;
  return true;
}

typeModoImpresionEtiquetas previa() {
  typeModoImpresionEtiquetas t;
  t.MaxColumnasPorPagina = 3;
  t.AnchoImpresion = 3810;
  t.NombreImpresora = QStringLiteral("previa");
  return t;
}

QList<typeModoImpresionEtiquetasN> previaN() {
  typeModoImpresionEtiquetasN t;
  t.Nombre = QStringLiteral("previa");
  t.NombreImpresora = QStringLiteral("previa");
  t.Emulacion = 7;
  return {{}, t, t};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString ruta = ApoyoFuzz::Archivo(datos, tamano, QStringLiteral("EtiquetasW.dat"));

  typeModoImpresionEtiquetas t = previa();
  if (ArchivoDefinicionesEtiquetas::Leer(ruta, t)) {
    const QByteArray escrito = ArchivoDefinicionesEtiquetas::Componer(t);
    typeModoImpresionEtiquetas otra;
    if (!ArchivoDefinicionesEtiquetas::LeerContenido(escrito, otra)) std::abort();
    if (ArchivoDefinicionesEtiquetas::Componer(otra) != escrito) std::abort();
  } else if (!igual(t, previa())) {
    std::abort();
  }

  QList<typeModoImpresionEtiquetasN> l = previaN();
  if (ArchivoDefinicionesEtiquetas::LeerN(ruta, l)) {
    const QByteArray escrito = ArchivoDefinicionesEtiquetas::ComponerN(l);
    QList<typeModoImpresionEtiquetasN> otra;
    if (!ArchivoDefinicionesEtiquetas::LeerContenidoN(escrito, otra)) std::abort();
    if (!igual(otra, l)) std::abort();
    if (ArchivoDefinicionesEtiquetas::ComponerN(otra) != escrito) std::abort();
  } else if (!igual(l, previaN())) {
    std::abort();
  }
  return 0;
}
