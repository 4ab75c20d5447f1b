#include "intercambio/CopiasXMLVWEB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "entorno/EntornoVelmora.h"
#include "texto/FuncionesTexto.h"

QString CopiasXMLVWEB::CarpetaPredeterminada() {
  return QDir(EntornoVelmora::carpetaDatosComun()).filePath(QStringLiteral("XMLVWEB"));
}

QString CopiasXMLVWEB::Guardar(const QString& prefijo, const QByteArray& contenido, const QDateTime& momento) const {
  if (!activas_ || carpeta_.isEmpty()) return {};
  constexpr QFile::Permissions kSoloDueno = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  QDir d(carpeta_);
  if (!d.exists() && !QDir().mkpath(carpeta_)) return {};
  // The copies may hold a point's data: only the owner reads them.
  QFile::setPermissions(carpeta_, kSoloDueno);
  const QString base = FuncionesTexto::NombreArchivoConFecha(momento, prefijo, QString());
  for (int n = 1; n < 1000; ++n) {
    const QString nombre = base + (n == 1 ? QString() : QStringLiteral(" (%1)").arg(n)) + QStringLiteral(".xml");
    QFile f(d.filePath(nombre));
    // NewOnly: an existing copy is never replaced, even by a racing writer.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      if (f.exists()) continue;
      return {};
    }
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const bool ok = f.write(contenido) == contenido.size();
    f.close();
    if (!ok) {
      f.remove();
      return {};
    }
    return f.fileName();
  }
  return {};
}
