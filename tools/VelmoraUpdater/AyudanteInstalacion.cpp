#include "AyudanteInstalacion.h"

#include <QFileInfo>
#include <QProcess>

namespace {
bool ejecutable(const QString& ruta) {
  const QFileInfo fi(ruta);
  return fi.isAbsolute() && fi.isFile() && fi.isExecutable();
}
}  // namespace

AyudanteInstalacion::AyudanteInstalacion(const QString& pkexec, const QString& ayudante)
    : pkexec_(pkexec), ayudante_(ayudante) {}

bool AyudanteInstalacion::Disponible() const { return ejecutable(pkexec_) && ejecutable(ayudante_); }

QStringList AyudanteInstalacion::Argumentos(const QString& ayudante, const QString& paquete, const QByteArray& firma) {
  return {ayudante, QStringLiteral("--firma"), QString::fromLatin1(firma.toBase64()), paquete};
}

AyudanteInstalacion::Resultado AyudanteInstalacion::Ejecutar(const QString& paquete, const QByteArray& firma) const {
  Resultado r;
  QProcess p;
  p.setStandardInputFile(QProcess::nullDevice());
  // The helper's own messages go where this program's go (the journal of a
  // kiosk session); what counts is its exit status.
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  p.start(pkexec_, Argumentos(ayudante_, paquete, firma));
  if (!p.waitForStarted()) return r;
  r.iniciado = true;
  // An installation takes as long as it takes; the password request too.
  p.waitForFinished(-1);
  r.normal = p.exitStatus() == QProcess::NormalExit;
  r.codigo = r.normal ? p.exitCode() : -1;
  return r;
}
