/*
 * Creates a temporary folder the first time a copy is written and places each copy in a numbered
 * subfolder. Escribir calls Preparar itself, so no set-up call is needed, and it records a path in
 * extraidos_ only after the file is complete.
 */
#include "catalogo/CarpetaTemporalMaterial.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

CarpetaTemporalMaterial& CarpetaTemporalMaterial::Proceso() {
  static CarpetaTemporalMaterial carpeta;
  return carpeta;
}

CarpetaTemporalMaterial::CarpetaTemporalMaterial() = default;
CarpetaTemporalMaterial::~CarpetaTemporalMaterial() = default;

bool CarpetaTemporalMaterial::Preparar() {
  // A valid folder is kept, because replacing the QTemporaryDir would delete it together with the
  // copies inside.
  if (carpeta_ && carpeta_->isValid()) return true;
  // QTemporaryDir makes the folder for its owner alone (0700).
  auto c = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velmora-material-XXXXXX"));
  if (!c->isValid()) return false;
  carpeta_ = std::move(c);
  return true;
}

QString CarpetaTemporalMaterial::Ruta() const {
  if (!carpeta_ || !carpeta_->isValid()) return {};
  return carpeta_->path() + u'/';
}

bool CarpetaTemporalMaterial::Escribir(const QString& nombre, const QByteArray& bytes, QString& rutaCompleta,
                                       QString* error) {
  rutaCompleta.clear();
  if (!Preparar()) {
    if (error) *error = QStringLiteral("No se pudo crear la carpeta temporal.");
    return false;
  }
  // The number rises before the write, so a failed attempt uses it up. Two copies named plano.pdf
  // end as 1/plano.pdf and 2/plano.pdf.
  const QString sub = Ruta() + QString::number(++serie_);
  if (!QDir().mkpath(sub) ||
      !QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
    if (error) *error = QStringLiteral("No se pudo crear la carpeta temporal.");
    return false;
  }
  const QString ruta = sub + u'/' + nombre;
  QSaveFile f(ruta);
  // A short write stops before commit, and QSaveFile then leaves nothing under the final name.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
    if (error) *error = f.errorString();
    return false;
  }
  // Readable by the user's viewer, executable by nobody.
  QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
  extraidos_ << ruta;
  rutaCompleta = ruta;
  return true;
}
