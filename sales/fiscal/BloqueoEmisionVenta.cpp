/*
 * Names a lock file after the document and holds it from Tomar until the object is destroyed, when
 * QLockFile removes it.
 */
#include "fiscal/BloqueoEmisionVenta.h"

#include <QCryptographicHash>
#include <QLockFile>

#include "entorno/EntornoVelmora.h"

BloqueoEmisionVenta::BloqueoEmisionVenta(const QString& baseDatos, qint32 idVenta, qint32 tipo,
                                         const QString& carpeta) {
  const QString dir = carpeta.isEmpty() ? EntornoVelmora::carpetaMaquina() : carpeta;
  // Twelve hex digits of the hash keep the name short and free of characters such as the slash
  // between server and database.
  const QByteArray base =
      QCryptographicHash::hash(baseDatos.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
  ruta_ = dir + QStringLiteral("/EmisionFiscal-%1-%2-%3.lock")
                    .arg(QString::fromLatin1(base))
                    .arg(idVenta)
                    .arg(tipo);
}

BloqueoEmisionVenta::~BloqueoEmisionVenta() = default;

BloqueoEmisionVenta::Toma BloqueoEmisionVenta::Tomar() {
  // A repeated call on the same object keeps the lock it already has.
  if (bloqueo_ && bloqueo_->isLocked()) return Toma::Tomado;
  if (!EntornoVelmora::asegurarCarpeta(ruta_.left(ruta_.lastIndexOf(QLatin1Char('/'))))) return Toma::SinCarpeta;
  bloqueo_ = std::make_unique<QLockFile>(ruta_);
  // A file whose owner is alive is never stale, however long the print.
  bloqueo_->setStaleLockTime(0);
  if (bloqueo_->tryLock(0)) return Toma::Tomado;
  return bloqueo_->error() == QLockFile::LockFailedError ? Toma::Ocupado : Toma::SinCarpeta;
}
