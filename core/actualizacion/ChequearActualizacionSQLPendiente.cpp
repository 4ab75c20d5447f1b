#include "actualizacion/ChequearActualizacionSQLPendiente.h"

#include <QFileInfo>
#include <QVariant>

#include "actualizacion/IActualizadorBaseDeDatos.h"
#include "clsZelVuzazir.h"

const QString ChequearActualizacionSQLPendiente::kValorRegistro = QStringLiteral("ActualizadorSQLPendiente");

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
  QString sigue;
  const bool aunPendiente = LeerActualizacionSQLPendiente(sigue);
  return lineaComandos.trimmed().isEmpty() && !aunPendiente;
}
