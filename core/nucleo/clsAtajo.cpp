#include "nucleo/clsAtajo.h"

#include "entorno/EntornoVelmora.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

bool tieneControl(const QString& s) {
  for (QChar c : s)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
  return false;
}

// One argument of the Exec key. Always quoted, so blanks and the reserved
// characters are literal; inside quotes '"', '`', '$' and '\' take a
// back-slash, and '%' doubles so it is never read as a field code.
QString argumentoExec(const QString& a) {
  QString r = QStringLiteral("\"");
  for (QChar c : a) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') r += u'\\';
    if (c == u'%') r += u'%';
    r += c;
  }
  return r + u'"';
}

// A value of type string: back-slashes are themselves escaped in the file.
QString cadenaEntrada(const QString& s) {
  QString r = s;
  return r.replace(u'\\', QStringLiteral("\\\\"));
}

bool nombreValido(const QString& n) {
  return !n.trimmed().isEmpty() && !n.contains(u'/') && n != QStringLiteral(".") && n != QStringLiteral("..") &&
         !tieneControl(n);
}

QString carpetaBajoHome(const QString& sub, QStandardPaths::StandardLocation donde, const QString& respaldo) {
  const QString home = EntornoVelmora::home();
  if (!home.isEmpty()) return QDir::cleanPath(home + u'/' + sub);
  const QString base = QStandardPaths::writableLocation(donde);
  return base.isEmpty() ? QDir::homePath() + respaldo : base;
}

}  // namespace

QString clsAtajo::CarpetaEscritorio() {
  return carpetaBajoHome(QStringLiteral("desktop"), QStandardPaths::DesktopLocation, QStringLiteral("/Desktop"));
}

QString clsAtajo::CarpetaAplicaciones() {
  return carpetaBajoHome(QStringLiteral("applications"), QStandardPaths::ApplicationsLocation,
                         QStringLiteral("/.local/share/applications"));
}

QString clsAtajo::LineaExec(const QString& programa, const QStringList& argumentos) {
  if (programa.isEmpty() || tieneControl(programa)) return {};
  QStringList partes{argumentoExec(programa)};
  for (const QString& a : argumentos) {
    if (tieneControl(a)) return {};
    partes << argumentoExec(a);
  }
  return cadenaEntrada(partes.join(u' '));
}

QString clsAtajo::ContenidoAtajo(const QString& RutaDestino, const QString& Argumentos, const QString& NombreAtajo) {
  if (!nombreValido(NombreAtajo) || tieneControl(Argumentos)) return {};
  const QString exec = LineaExec(RutaDestino, QProcess::splitCommand(Argumentos));
  if (exec.isEmpty()) return {};
  return QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=") + cadenaEntrada(NombreAtajo) +
         QStringLiteral("\nExec=") + exec + QStringLiteral("\nTerminal=false\n");
}

bool clsAtajo::CrearAtajoDesktop(const QString& RutaDestino, const QString& Argumentos,
                                 const QString& NombreAtajo) const {
  return CrearAtajoRuta(CarpetaEscritorio(), RutaDestino, Argumentos, NombreAtajo);
}

bool clsAtajo::CrearAtajoAplicaciones(const QString& RutaDestino, const QString& Argumentos,
                                      const QString& NombreAtajo) const {
  return CrearAtajoRuta(CarpetaAplicaciones(), RutaDestino, Argumentos, NombreAtajo);
}

bool clsAtajo::CrearAtajoRuta(const QString& Carpeta, const QString& RutaDestino, const QString& Argumentos,
                              const QString& NombreAtajo) const {
  const QString contenido = ContenidoAtajo(RutaDestino, Argumentos, NombreAtajo);
  if (contenido.isEmpty() || Carpeta.isEmpty() || !EntornoVelmora::asegurarCarpeta(Carpeta)) return false;
  QSaveFile archivo(QDir(Carpeta).filePath(NombreAtajo + QStringLiteral(".desktop")));
  if (!archivo.open(QIODevice::WriteOnly)) return false;
  const QByteArray utf8 = contenido.toUtf8();
  if (archivo.write(utf8) != utf8.size() || !archivo.commit()) return false;
  // Desktop launchers are only run when the file is executable.
  QFile::setPermissions(archivo.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadGroup | QFile::ReadOther);
  return true;
}
