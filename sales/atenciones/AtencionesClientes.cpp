/*
 * Reads an attention together with the state of its sale, and stores where and by whom it is
 * attended. AsignarUbicacionAtencion starts from the row CargarAtencion reads, replaces staff
 * member, ambient and table through the choosers, and writes them back in one UPDATE at the end.
 * Until that statement nothing is changed in the database, so leaving at any earlier step needs no
 * undoing.
 */
#include "atenciones/AtencionesClientes.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "restaurante/AmbientesRestaurante.h"
#include "texto/TablaCadenas.h"

namespace {

constexpr int kCadenaFavorAsignar = 90300;
constexpr int kCadenaSeleccionar = 90301;

QString cadena(int numero) { return TablaCadenas::zelVuzazir().texto(numero); }

}  // namespace

// When idVenta is present it decides alone: an open sale means not charged, even if
// idMovimientoCuenta is filled. The account movement counts only when idVenta is null, which after
// the join in CargarAtencion includes an annulled sale.
bool AtencionesClientes::AtencionFacturada(const clsRecordset& rs) {
  if (rs.EsNulo(QStringLiteral("idVenta"))) return !rs.EsNulo(QStringLiteral("idMovimientoCuenta"));
  return rs.Logico(QStringLiteral("VentaRealizada"));
}

bool AtencionesClientes::CargarAtencion(clsDB& db, qint32 idAtencion, DatosAtencion& datos) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  // The Anulado test belongs to the join, not to the WHERE: an annulled sale then leaves the V
  // columns null and the attention is still found. In the WHERE it would make the attention itself
  // disappear.
  if (!db.AbrirRs(rs,
                  QStringLiteral("SELECT A.idCliente, A.idPaciente, A.Posicion, A.Ambiente, A.PrepagarNivel, A.Mesa, "
                                 "A.Personal, V.idVenta, V.VentaRealizada, idServicio, idMovimientoCuenta FROM "
                                 "AtencionClientePaciente A LEFT JOIN Ventas V ON (A.idVenta = V.idVenta AND "
                                 "V.Anulado = ") +
                      s.sFalse() + QStringLiteral(") WHERE idAtencion = ") + QString::number(idAtencion),
                  {.soloAvance = true}) ||
      rs.Eof())
    return false;
  DatosAtencion d;
  d.idCliente = rs.Texto(QStringLiteral("idCliente"));
  d.idPaciente = rs.Texto(QStringLiteral("idPaciente"));
  d.Facturada = AtencionFacturada(rs);
  d.TieneVenta = !rs.EsNulo(QStringLiteral("idVenta"));
  d.TieneServicio = !rs.EsNulo(QStringLiteral("idServicio"));
  d.PrepagarNivel = rs.Entero(QStringLiteral("PrepagarNivel"));
  d.Posicion = rs.Entero(QStringLiteral("Posicion"));
  if (d.TieneServicio) d.idServicio = rs.Entero(QStringLiteral("idServicio"));
  if (d.TieneVenta) {
    // Just one of the two numbers is set: an open sale 120 gives VentaAbierta 120 and leaves
    // VentaRealizada at 0.
    const qint32 idVenta = rs.Entero(QStringLiteral("idVenta"));
    (rs.Logico(QStringLiteral("VentaRealizada")) ? d.VentaRealizada : d.VentaAbierta) = idVenta;
  }
  d.Ambiente = rs.Texto(QStringLiteral("Ambiente"));
  d.Mesa = rs.Texto(QStringLiteral("Mesa"));
  d.Personal = rs.Texto(QStringLiteral("Personal"));
  datos = d;
  return true;
}

QString AtencionesClientes::SQLPersonalAtencion(clsDB& db) {
  return QStringLiteral("SELECT idPersonal, Nombre FROM Personal WHERE Oculto = ") + db.Sintaxis().sFalse() +
         QStringLiteral(" AND (Estado_Venta = 1 OR Estado_Servicio = 1)");
}

bool AtencionesClientes::AsignarUbicacionAtencion(clsDB& db, qint32 idAtencion, bool pedirPersonal) {
  DatosAtencion a;
  if (!CargarAtencion(db, idAtencion, a)) return false;
  if (a.Personal.isEmpty() || pedirPersonal) {
    const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
    const QString nombre = ws ? ws->VentanaVentasAreaVendedorNombreSingular() : QString();
    QString elegido;
    if (!Core::PedirElementoLista(SQLPersonalAtencion(db), elegido, cadena(kCadenaFavorAsignar) + QLatin1Char(' ') + nombre,
                                  a.Personal, false, cadena(kCadenaSeleccionar) + QLatin1Char(' ') + nombre, &db) ||
        elegido.isEmpty())
      return false;
    // Held in memory only, so cancelling the table choice below drops this choice too.
    a.Personal = elegido;
  }
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // One row is enough to know that there are active tables.
  if (db.HayRegistrosSQL(s.LimitarRegistrosSQL(
          1, QStringLiteral("SELECT idMesa, idAmbiente FROM Mesas WHERE Activa = ") + s.sTrue()))) {
    QString mesa;
    if (!AmbientesRestaurante::AmbienteConMesas(db, QString(), a.Ambiente, mesa)) return false;
    a.Mesa = mesa;
  }
  // Without active tables, Ambiente and Mesa go back as they were read and only the staff member
  // can differ.
  return db.EjecutarSQL(QStringLiteral("UPDATE AtencionClientePaciente SET Ambiente = ") + s.Strg(a.Ambiente, true) +
                        QStringLiteral(", Mesa = ") + s.Strg(a.Mesa, true) + QStringLiteral(", Personal = ") +
                        s.Strg(a.Personal, true) + QStringLiteral(" WHERE idAtencion = ") +
                        QString::number(idAtencion));
}
