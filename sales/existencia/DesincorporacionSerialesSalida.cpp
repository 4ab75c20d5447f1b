#include "existencia/DesincorporacionSerialesSalida.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "texto/TablaCadenas.h"

namespace {
QString Cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }
constexpr qint32 kPermisoDesincorporar = 301;
constexpr int kAdvertencia = 35286;  // "Advertencia: Esta transacción no se podrá deshacer."
constexpr int kPregunta = 37169;     // "¿Seguro desea desincorporar los seriales ...?"
constexpr int kLiberados = 37171;    // "Seriales liberados con éxito"
}  // namespace

DesincorporacionSerialesSalida::DesincorporacionSerialesSalida(clsDB& db) : db_(db) {
  Permiso = [](qint32 permiso) {
    return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, QString(), QString(), false, false);
  };
}

bool DesincorporacionSerialesSalida::DesincorporarSerialesSalida(qint32 idEgreso) {
  liberados_ = 0;
  if (!Permiso || !Permiso(kPermisoDesincorporar)) return false;
  // The serials are kept by their own area; without its table there is
  // nothing to release.
  if (!db_.ExisteTabla(QStringLiteral("MovimientoInventario_Seriales_A"))) {
    ServicioMensajes::MsgBox(QStringLiteral("El control de seriales no está disponible en esta instalación."),
                             vb::Information, Seguridad::NombreProducto());
    return false;
  }
  if (ServicioMensajes::MsgBox(Cadena(kAdvertencia) + QStringLiteral("\r\n") + Cadena(kPregunta),
                               vb::YesNo | vb::DefaultButton2 | vb::Exclamation) != vb::Yes)
    return false;
  if (!db_.vBeginTrans()) return false;
  // Only the rows of this exit's lines: the serial numbers keep the rest of
  // their history.
  qint32 n = 0;
  const bool ok = (!AlPaso || AlPaso(Borrar)) &&
                  db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoInventario_Seriales_A WHERE "
                                                      "idMovimientoInventario IN (SELECT idMovimientoInventario FROM "
                                                      "MovimientoInventario_A WHERE idEgreso = ?)"),
                                       &n, {idEgreso}) &&
                  (!AlPaso || AlPaso(Confirmar));
  if (!ok) {
    db_.vRollBackTrans();
    return false;
  }
  if (!db_.vCommitTrans()) return false;
  liberados_ = n;
  Servicio<ServiciosSeguridad>()->RegistrarEvento(
      15, QStringLiteral("DESER"), QStringLiteral("Serial desincorporado Salida: ") + QString::number(idEgreso),
      idEgreso, {}, 1, &db_);
  ServicioMensajes::MsgBox(Cadena(kLiberados), vb::Information, Seguridad::NombreProducto());
  return true;
}
