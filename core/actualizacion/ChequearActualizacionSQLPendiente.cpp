/*
 * Finds out at start-up whether a database update script has to run, runs it and tells the caller
 * whether start-up may go on. Two registry values carry the state between runs: the pending script
 * path and the last block recorded as done. MarcarScriptsNuevos has to come before
 * AplicarActualizacionSQLPendiente on the same object, because it leaves behind both the path and
 * the block number that the latter uses.
 */
#include "actualizacion/ChequearActualizacionSQLPendiente.h"

#include <QFile>
#include <QFileInfo>
#include <QVariant>

#include <algorithm>

#include "ReconocimientoBaseDatos.h"
#include "actualizacion/IActualizadorBaseDeDatos.h"
#include "clsZelVuzazir.h"

const QString ChequearActualizacionSQLPendiente::kValorRegistro = QStringLiteral("ActualizadorSQLPendiente");
const QString ChequearActualizacionSQLPendiente::kValorVersionScripts = QStringLiteral("VersionScriptsDB");

namespace {
QString archivoActualizaciones(const QString& carpeta) {
  QString c = carpeta;
  if (!c.isEmpty() && !c.endsWith(u'/')) c += u'/';
  return c + QStringLiteral("updates.cm");
}
}  // namespace

int ChequearActualizacionSQLPendiente::VersionScripts(const QString& carpeta) {
  if (carpeta.isEmpty()) return 0;
  return std::max(0, ReconocimientoBaseDatos::VersionScripts(carpeta));
}

bool ChequearActualizacionSQLPendiente::MarcarScriptsNuevos(const QString& carpeta) {
  const int version = VersionScripts(carpeta);
  if (version <= 0) return false;
  QVariant guardada;
  const int hecha = zel_.Registro_GetValor(QString(), kValorVersionScripts, guardada, eCadena, QString())
                        ? guardada.toString().trimmed().toInt()
                        : 0;
  // With scripts that end at block 120, a stored "118" goes on to mark them and a stored "120"
  // stops here. A missing or non-numeric stored value counts as 0, so any block number read from
  // the scripts is then newer.
  if (version <= hecha) return false;
  QString ruta;
  // An update already pending keeps its path. versionMarcada_ is not set in that case, so this
  // block is not recorded when the other update clears.
  if (LeerActualizacionSQLPendiente(ruta)) return false;
  versionMarcada_ = version;
  return zel_.Registro_SetValor(QString(), kValorRegistro, archivoActualizaciones(carpeta), eCadena);
}

ChequearActualizacionSQLPendiente::ChequearActualizacionSQLPendiente(const clsZelVuzazir& zel,
                                                                     IActualizadorBaseDeDatos& actualizador,
                                                                     const VersionPrograma& versionPrograma,
                                                                     QString& ArchivoActualizacionDB)
    : zel_(zel), actualizador_(actualizador), version_(versionPrograma), archivo_(ArchivoActualizacionDB) {}

bool ChequearActualizacionSQLPendiente::LeerActualizacionSQLPendiente(QString& ruta) const {
  ruta.clear();
  QVariant valor;
  if (!zel_.Registro_GetValor(QString(), kValorRegistro, valor, eCadena, QString())) return false;
  ruta = valor.toString().trimmed();
  return !ruta.isEmpty();
}

bool ChequearActualizacionSQLPendiente::AplicarActualizacionSQLPendiente(const QString& lineaComandos) {
  QString ruta;
  if (!LeerActualizacionSQLPendiente(ruta)) return true;
  if (QFileInfo(ruta).isFile()) archivo_ = ruta;
  // The run goes ahead even when the file is gone: the connection manager
  // decides what a missing script means and whether the value is emptied.
  actualizador_.ActualizarDB(archivo_, version_);
  // The result of the run is not used; whether the registry value is still filled decides if the
  // update is done.
  QString sigue;
  const bool aunPendiente = LeerActualizacionSQLPendiente(sigue);
  // Recorded only after the pending value cleared, so that a block some database has not run is
  // not stored as done.
  if (!aunPendiente && versionMarcada_ > 0)
    zel_.Registro_SetValor(QString(), kValorVersionScripts, QString::number(versionMarcada_), eCadena);
  return lineaComandos.trimmed().isEmpty() && !aunPendiente;
}
