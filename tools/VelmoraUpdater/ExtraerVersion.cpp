#include "ExtraerVersion.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "entorno/EntornoVelmora.h"

QString ExtraerVersion::RutaProgramaPrincipal() {
  return EntornoVelmora::carpetaPrograma() + QStringLiteral("/Velmora");
}

std::optional<VersionPrograma> ExtraerVersion::VersionProgramaPrincipal() {
  return VersionArchivo(RutaProgramaPrincipal());
}

std::optional<VersionPrograma> ExtraerVersion::VersionArchivo(const QString& ruta) {
  const QFileInfo fi(ruta);
  if (!fi.isFile() || !fi.isExecutable()) return std::nullopt;
  QProcess p;
  p.setProcessChannelMode(QProcess::SeparateChannels);
  p.setStandardInputFile(QProcess::nullDevice());
  p.start(fi.absoluteFilePath(), {QStringLiteral("--version")});
  if (!p.waitForFinished(kEsperaMs)) {
    p.kill();
    p.waitForFinished();
    return std::nullopt;
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
  // A sane answer is one short line; anything longer is not one.
  return LeerRespuesta(p.readAllStandardOutput().left(200));
}

std::optional<VersionPrograma> ExtraerVersion::LeerRespuesta(const QByteArray& salida) {
  static const QRegularExpression forma(QStringLiteral("^Velmora (\\d{1,9})\\.(\\d{1,9})\\.(\\d{1,9})\\n?$"));
  const auto m = forma.match(QString::fromLatin1(salida));
  if (!m.hasMatch()) return std::nullopt;
  return VersionPrograma{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
}
