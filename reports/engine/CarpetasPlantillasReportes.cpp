/*
 * Decides whether a configured template path leads to a file inside one of the permitted folders,
 * and gives its real path if so. Bare names are searched for folder by folder, while full paths
 * are compared with all the folders. Existing files are judged by their canonical path, with links
 * followed; only a path with no file behind it is judged by its text.
 */
#include "CarpetasPlantillasReportes.h"

#include <QDir>
#include <QFileInfo>

#include "entorno/EntornoVelmora.h"

namespace {
const QString kSubcarpeta = QStringLiteral("reportes/plantillas");

// Inside the folder, the folder itself excluded.
bool dentroDe(const QString& archivo, const QString& carpeta) {
  // A folder that does not exist has an empty canonical path. Without this test the base would
  // become "/" and every absolute Unix path would count as inside.
  if (carpeta.isEmpty()) return false;
  // The closing slash keeps a sibling out: "/a/plantillas2/x.vrd" does not start with
  // "/a/plantillas/".
  const QString base = carpeta.endsWith(u'/') ? carpeta : carpeta + u'/';
  return archivo.startsWith(base);
}

// Only the part after the last dot counts, in either case: "A.VRD" passes and "a.vrd.txt" does
// not.
bool esVrd(const QString& ruta) {
  return QFileInfo(ruta).suffix().compare(QLatin1String(CarpetasPlantillasReportes::kExtension),
                                          Qt::CaseInsensitive) == 0;
}
}  // namespace

QStringList CarpetasPlantillasReportes::Carpetas() {
  QStringList r;
  r << QDir::cleanPath(EntornoVelmora::carpetaPrograma() + QStringLiteral("/../share/velmora/") + kSubcarpeta);
  r << QDir::cleanPath(EntornoVelmora::carpetaDatosComun() + u'/' + kSubcarpeta);
  r << QDir::cleanPath(EntornoVelmora::carpetaDatosUsuario() + u'/' + kSubcarpeta);
  // Keeps the first of two equal folders, so the search order for bare names stays the same.
  r.removeDuplicates();
  return r;
}

CarpetasPlantillasReportes::Estado CarpetasPlantillasReportes::Resolver(const QString& rutaConfigurada,
                                                                        QString& resuelta, QString* motivo) {
  // Cleared at the start, so resuelta holds a path only when the answer is Admitida.
  resuelta.clear();
  auto con = [&](Estado e, const QString& m) {
    if (motivo) *motivo = m;
    return e;
  };
  QString ruta = rutaConfigurada.trimmed();
  // Done before the tests for a slash, so that a path written with backslashes is not taken for a
  // bare name.
  ruta.replace(u'\\', u'/');
  if (ruta.isEmpty()) return con(Estado::NoExiste, QStringLiteral("no hay plantilla"));
  if (!esVrd(ruta)) return con(Estado::Rechazada, QStringLiteral("no es un archivo de diseño (.vrd)"));
  const QStringList carpetas = Carpetas();

  if (!ruta.contains(u'/')) {
    if (ruta == QLatin1String(".") || ruta == QLatin1String(".."))
      return con(Estado::Rechazada, QStringLiteral("no es un nombre de archivo"));
    for (const QString& c : carpetas) {
      const QFileInfo fi(c + u'/' + ruta);
      // The first folder that has a file of this name decides. If that file leads outside, the
      // answer is Rechazada and later folders are not tried.
      if (!fi.isFile()) continue;
      // A link in a templates folder may still point elsewhere.
      const QString real = fi.canonicalFilePath();
      for (const QString& d : carpetas)
        if (dentroDe(real, QFileInfo(d).canonicalFilePath()) && esVrd(real)) {
          resuelta = real;
          return con(Estado::Admitida, {});
        }
      return con(Estado::Rechazada, QStringLiteral("el archivo lleva fuera de las carpetas de plantillas"));
    }
    return con(Estado::NoExiste, QStringLiteral("el archivo no existe"));
  }

  if (!QDir::isAbsolutePath(ruta)) return con(Estado::Rechazada, QStringLiteral("la ruta no es completa"));
  // Resolves ".." before the text comparison below: "/a/plantillas/../x.vrd" becomes "/a/x.vrd"
  // and no longer counts as inside "/a/plantillas".
  const QString limpia = QDir::cleanPath(ruta);
  const QFileInfo fi(limpia);
  // A missing file has no canonical path, so its cleaned text is compared instead. This separates
  // a template that is merely absent from a path that would be refused anyway.
  if (!fi.exists()) {
    for (const QString& c : carpetas)
      if (dentroDe(limpia, c)) return con(Estado::NoExiste, QStringLiteral("el archivo no existe"));
    return con(Estado::Rechazada, QStringLiteral("está fuera de las carpetas de plantillas"));
  }
  const QString real = fi.canonicalFilePath();
  if (!fi.isFile() || real.isEmpty()) return con(Estado::Rechazada, QStringLiteral("no es un archivo"));
  // The extension is tested again on the real file, because a link named ".vrd" may point to a
  // file of another kind.
  if (!esVrd(real)) return con(Estado::Rechazada, QStringLiteral("no es un archivo de diseño (.vrd)"));
  for (const QString& c : carpetas)
    if (dentroDe(real, QFileInfo(c).canonicalFilePath())) {
      resuelta = real;
      return con(Estado::Admitida, {});
    }
  return con(Estado::Rechazada, QStringLiteral("está fuera de las carpetas de plantillas"));
}

QString CarpetasPlantillasReportes::MensajeRechazo(const QString& rutaConfigurada) {
  return QStringLiteral("La plantilla del reporte no se puede usar:\n") + rutaConfigurada +
         QStringLiteral("\n\nLas plantillas de los reportes se toman solamente de estas carpetas:\n") +
         Carpetas().join(u'\n');
}
