#include "IValidadorConexion.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <atomic>

#include "AperturaConexion.h"
#include "CadenasDBCnxManager.h"
#include "EstadoDBCnxManager.h"
#include "clsSchemaCheck.h"
#include "mensajes/ServicioMensajes.h"

namespace {
std::atomic<int> contador{0};
}  // namespace

IValidadorConexion::~IValidadorConexion() = default;

bool IValidadorConexion::ValidarConexion(const QString& cadena, const QString&) {
  const QString producto = EstadoDBCnxManager::actual().NombreProducto;
  const QString nombreQt = QStringLiteral("zel_dbcnx_validar_%1").arg(++contador);
  QString texto;
  {
    QSqlDatabase db;
    QSqlError e;
    if (!AperturaConexion::abrir(db, nombreQt, cadena, &e)) {
      texto = CadenasDBCnxManager::TextoRecurso(36587) + QStringLiteral("\r\n\r\n") + AperturaConexion::textoError(e);
    } else {
      if (!clsSchemaCheck::EsquemaOK(db, false)) texto = CadenasDBCnxManager::TextoRecurso(63701);
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(nombreQt);
  if (texto.isEmpty()) return true;
  ServicioMensajes::MsgBox(texto, vb::Exclamation, producto);
  return false;
}

bool IValidadorConexion::RestaurarRespaldo(const QString&, const QString&) {
  ServicioMensajes::MsgBox(CadenasDBCnxManager::TextoRecurso(36901) + QStringLiteral(" (RestaurarRespaldo)"),
                           vb::Information, EstadoDBCnxManager::actual().NombreProducto);
  return false;
}
