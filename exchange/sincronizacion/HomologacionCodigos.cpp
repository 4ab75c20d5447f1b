#include "sincronizacion/HomologacionCodigos.h"

#include <QSqlField>
#include <QSqlRecord>

#include "RegistroServicios.h"
#include "TrabajoConexionPropia.h"
#include "mensajes/ServicioMensajes.h"
#include "ServiciosCompania.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "intercambio/clsVWEBCapacidadesCliente.h"
#include "seguridad/Seguridad.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/IProgresoProceso.h"
#include "sincronizacion/InterruptorClavesForaneas.h"
#include "sincronizacion/ProgresoEntreHilos.h"

namespace {
bool iguales(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}  // namespace

const QStringList& HomologacionCodigos::TablasInventario() {
  static const QStringList t = {
      QStringLiteral("Depositos"), QStringLiteral("Cantidades"), QStringLiteral("Precios"),
      QStringLiteral("vwebCarritoPedidosCarrito"), QStringLiteral("InstantaneasInventario_Detalle"),
      QStringLiteral("ProveedoresItem"), QStringLiteral("AjusteInventarioTomas"), QStringLiteral("CambiosPorGarantia"),
      QStringLiteral("Compras"), QStringLiteral("CiclosSeriales"), QStringLiteral("MovimientoInventario_CompuestoDetalle_A"),
      QStringLiteral("MovimientoInventario_Seriales_A"), QStringLiteral("ChequeoInventario"),
      QStringLiteral("TrasladoMercancia"), QStringLiteral("AjusteInventario"), QStringLiteral("EgresoMercancia"),
      QStringLiteral("IngresoMercancia"), QStringLiteral("Ventas"), QStringLiteral("MovimientoInventario_A"),
      QStringLiteral("InstantaneasInventario"), QStringLiteral("UsuariosDepositos"), QStringLiteral("CompaniasSede"),
      // Tables that came later.
      QStringLiteral("AjusteInventarioHojas"), QStringLiteral("GruposDepositos"), QStringLiteral("IngresoProductos"),
  };
  return t;
}

const QStringList& HomologacionCodigos::TablasCompaniaSede() {
  static const QStringList t = {
      QStringLiteral("ecTV"), QStringLiteral("Puntos"), QStringLiteral("LoteTransporteSubida"),
      QStringLiteral("MovimientoCuenta"), QStringLiteral("MovimientoBancos"), QStringLiteral("CompaniasUsuarios"),
      QStringLiteral("Ventas"), QStringLiteral("TrasladoMercancia"), QStringLiteral("MovimientoInventario_A"),
      QStringLiteral("MovimientoCaja"), QStringLiteral("JornadaCaja"), QStringLiteral("IngresoMercancia"),
      QStringLiteral("tlvPlanesDeTratamiento"), QStringLiteral("tlvCitas"),
      QStringLiteral("EgresoMercancia"), QStringLiteral("Correlativo"), QStringLiteral("Compras"),
      QStringLiteral("ChequeoInventario"), QStringLiteral("Cajas"), QStringLiteral("AtencionClientePaciente"),
      QStringLiteral("AjusteInventario"),
      // Tables that came later, and the balances by company and branch.
      QStringLiteral("SaldosClientes"), QStringLiteral("SaldosProveedores"), QStringLiteral("SaldosPersonal"),
      QStringLiteral("CajasEstado"), QStringLiteral("DepartamentosCompanias"), QStringLiteral("Documentos"),
      QStringLiteral("MXPAC"), QStringLiteral("MovimientoCajaConLlaves"), QStringLiteral("PagosCuenta"),
      QStringLiteral("ValoresCompaniaSede"),
  };
  return t;
}

const QStringList& HomologacionCodigos::TablasCompania() {
  static const QStringList t = {
      QStringLiteral("Bancos"), QStringLiteral("CalculosComisiones"), QStringLiteral("Cuentas"),
      QStringLiteral("CuentasBancos"), QStringLiteral("Zonas"), QStringLiteral("PagosCuentaRetenciones"),
      // The branch rows keep their company with it; the events carry the
      // company alone; tables that came later.
      QStringLiteral("CompaniasSede"), QStringLiteral("Eventos"), QStringLiteral("ComprobantesRetencion"), QStringLiteral("ContadoresRetencion"),
      QStringLiteral("DeclaracionIVA"), QStringLiteral("PlanesDeCuentaDetalleEnlaces"),
      QStringLiteral("PreAsientosContables"), QStringLiteral("PreAsientosContablesDetalle"),
      QStringLiteral("PreAsientosContablesDetalleAsientos"),
  };
  return t;
}

const QStringList& HomologacionCodigos::TablasCopiadasInventario() {
  static const QStringList t = {QStringLiteral("ItemsUnidadesInv"), QStringLiteral("ItemsUnidadesInvCapas")};
  return t;
}

bool HomologacionCodigos::HomologarCodigos() {
  if (UsuarioActual::nombre().trimmed().compare(Seguridad::kUsuarioDEF, Qt::CaseInsensitive) != 0) {
    progreso_.AgregarLog(QStringLiteral("Sólo el usuario DEF puede homologar los códigos"));
    return progreso_.LogOK(false);
  }
  progreso_.TituloProceso(QStringLiteral("Este proceso puede durar varios minutos, FAVOR ESPERE:"));
  Codigos c = Actuales;
  if (c.compania.isEmpty() && c.sede.isEmpty() && c.inventario.isEmpty()) {
    const typeDatosCompania d = Servicio<ServiciosCompania>()->DatosCompania();
    c = {d.idCompania, d.idCompaniaSede, d.Inv};
  }

  bool ok = false;
  const QString cadena = TrabajoConexionPropia::CadenaPara(db_);
  if (cadena.isEmpty()) {
    ok = homologar(c);
  } else {
    ProgresoEntreHilos relevo(progreso_);
    QString motivo;
    const bool corrio = TrabajoConexionPropia::Ejecutar(
        cadena, QStringLiteral("homologacion"),
        [&](clsDB& db) {
          HomologacionCodigos otra(db, relevo);
          otra.LeerAsignados = LeerAsignados;
          otra.AlCambiarTabla = AlCambiarTabla;
          otra.AntesDeConfirmar = AntesDeConfirmar;
          // An exception has already rolled the transaction back; it ends
          // the run as a failure, not the program.
          try {
            ok = otra.homologar(c);
          } catch (...) {
            ok = false;
          }
        },
        true, &motivo);
    if (!corrio) {
      progreso_.AgregarLog(motivo);
      return progreso_.LogOK(false);
    }
  }
  if (ok) notificar();
  return ok;
}

bool HomologacionCodigos::homologar(const Codigos& c) {
  progreso_.AgregarLog(QStringLiteral("Leer información"));
  Codigos n;
  bool homologado = false;
  bool leido = false;
  if (LeerAsignados) {
    leido = LeerAsignados(n, homologado);
  } else {
    clsVWEBCapacidadesCliente capacidades;
    bool encontrado = false;
    leido = capacidades.Refrescar(db_, c.compania, c.sede, encontrado) && encontrado;
    n = {capacidades.PtoVCLOUDCompania(), capacidades.PtoVCLOUDSede(), capacidades.PtoVCLOUDInventario()};
    homologado = capacidades.PtoVCLOUDHomologado();
  }
  if (!leido) return progreso_.LogOK(false);
  progreso_.LogOK(true);

  progreso_.AgregarLog(QStringLiteral("Validar información"));
  n = {n.compania.trimmed().toUpper(), n.sede.trimmed().toUpper(), n.inventario.trimmed().toUpper()};
  if (homologado || n.compania.isEmpty() || n.sede.isEmpty() || n.inventario.isEmpty() ||
      (iguales(n.compania, c.compania) && iguales(n.sede, c.sede) && iguales(n.inventario, c.inventario)))
    return progreso_.LogOK(false);
  progreso_.LogOK(true);

  // The switch goes around (MariaDB) or inside (SQLite) the transaction.
  InterruptorClavesForaneas interruptor(db_);
  progreso_.AgregarLog(QStringLiteral("Iniciar Transaccion"));
  if (!interruptor.AntesDeTransaccion()) return progreso_.LogOK(false);
  if (!db_.vBeginTrans()) {
    interruptor.Restablecer();
    return progreso_.LogOK(false);
  }
  bool ok = false;
  try {
    ok = interruptor.DentroDeTransaccion() && rekeyear(c, n);
    if (ok) {
      // No reference may point nowhere once the transaction commits.
      progreso_.AgregarLog(QStringLiteral("Restablecer la integridad referencial"));
      QStringList tablas = TablasInventario() + TablasCompaniaSede() + TablasCompania() + TablasCopiadasInventario();
      tablas << QStringLiteral("Inventarios") << QStringLiteral("Companias");
      QStringList huerfanos;
      ok = interruptor.BuscarHuerfanos(huerfanos, tablas) && huerfanos.isEmpty();
      progreso_.LogOK(ok);
      for (const QString& h : huerfanos) progreso_.AgregarLog(QStringLiteral("Referencia sin registro: ") + h);
    }
    progreso_.LogOK(ok);
    if (ok) {
      progreso_.AgregarLog(QStringLiteral("Guardar transacción"));
      ok = (!AntesDeConfirmar || AntesDeConfirmar()) && db_.vCommitTrans(true);
      if (!ok && db_.NivelTransaccion() > 0) db_.vRollBackTrans();
      progreso_.LogOK(ok);
    } else {
      progreso_.AgregarLog(QStringLiteral("Deshacer transacción"));
      db_.vRollBackTrans();
      progreso_.LogOK(true);
    }
  } catch (...) {
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    throw;
  }
  interruptor.Restablecer();
  return ok;
}

bool HomologacionCodigos::rekeyear(const Codigos& c, const Codigos& n) {
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  const QString C = sx.Strg(c.compania), S = sx.Strg(c.sede), I = sx.Strg(c.inventario);
  const QString C2 = sx.Strg(n.compania), S2 = sx.Strg(n.sede), I2 = sx.Strg(n.inventario);

  progreso_.AgregarLog(QStringLiteral("Verificar existencia registro de inventario"));
  bool exito = false;
  const bool existe =
      db_.HayRegistrosSQL(QStringLiteral("SELECT idInventario FROM Inventarios WHERE idInventario = ") + I2, &exito);
  if (!exito) return progreso_.LogOK(false);
  if (!existe && !ejecutar(QStringLiteral("INSERT INTO Inventarios ( idInventario, Descripcion ) VALUES (") + I2 +
                           QStringLiteral(", ") + sx.Strg(QStringLiteral("INVENTARIO")) + QStringLiteral(")")))
    return progreso_.LogOK(false);
  progreso_.LogOK(true);

  if (!iguales(n.inventario, c.inventario)) {
    progreso_.AgregarLog(QStringLiteral("Copiar tabla de Items en inventario"));
    if (!progreso_.LogOK(copiarFilasInventario(QStringLiteral("ItemsUnidadesInv"), I, I2))) return false;
    progreso_.AgregarLog(QStringLiteral("Copiar tabla de Items en inventario capas"));
    if (!progreso_.LogOK(copiarFilasInventario(QStringLiteral("ItemsUnidadesInvCapas"), I, I2))) return false;
    for (const QString& t : TablasInventario())
      if (!CambiarInventarioTabla(t, I, I2)) return false;
    progreso_.AgregarLog(QStringLiteral("Realizar limpieza de objetos temporales"));
    const bool limpio = ejecutar(QStringLiteral("DELETE FROM ItemsUnidadesInvCapas WHERE Inv=") + I) &&
                        ejecutar(QStringLiteral("DELETE FROM ItemsUnidadesInv WHERE Inv=") + I) &&
                        ejecutar(QStringLiteral("DELETE FROM Inventarios WHERE idInventario=") + I);
    if (!progreso_.LogOK(limpio)) return false;
  }

  // The references were let go when the transaction began.
  progreso_.AgregarLog(QStringLiteral("Liberar temporalmente la integridad referencial"));
  progreso_.LogOK(true);

  progreso_.AgregarLog(QStringLiteral("Renombrar registro de compañía sede"));
  const bool hay = db_.HayRegistrosSQL(
      QStringLiteral("SELECT idCompania FROM CompaniasSede WHERE idCompania = ") + C2 +
          QStringLiteral(" AND idCompaniaSede = ") + S2,
      &exito);
  if (!exito) return progreso_.LogOK(false);
  if (!hay && !ejecutar(QStringLiteral("UPDATE CompaniasSede SET idCompaniaSede = ") + S2 +
                        QStringLiteral(" WHERE idCompania = ") + C + QStringLiteral(" AND idCompaniaSede = ") + S))
    return progreso_.LogOK(false);
  progreso_.LogOK(true);

  progreso_.AgregarLog(QStringLiteral("Verificar si hay cambio de compañía o sede"));
  if (iguales(n.sede, c.sede) && iguales(n.compania, c.compania)) return progreso_.LogOK(true);
  progreso_.LogOK(true);

  if (!CambiarCompaniaTabla(QStringLiteral("Companias"), C, C2)) return false;
  for (const QString& t : TablasCompaniaSede())
    if (!CambiarCompaniaSedeTabla(t, C, S, C2, S2)) return false;
  for (const QString& t : TablasCompania())
    if (!CambiarCompaniaTabla(t, C, C2)) return false;
  return true;
}

bool HomologacionCodigos::copiarFilasInventario(const QString& tabla, const QString& anterior, const QString& nuevo) {
  if (!tieneColumnas(tabla, {QStringLiteral("Inv")})) return true;
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  const QSqlRecord r = db_.Conexion().record(tabla);
  QStringList columnas;
  for (int i = 0; i < r.count(); ++i)
    if (!iguales(r.fieldName(i), QStringLiteral("Inv"))) columnas << sx.nC(r.fieldName(i));
  const QString lista = columnas.join(QStringLiteral(", "));
  return ejecutar(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (Inv, ") + lista +
                  QStringLiteral(") SELECT ") + nuevo + QStringLiteral(", ") + lista + QStringLiteral(" FROM ") +
                  tabla + QStringLiteral(" WHERE Inv = ") + anterior);
}

bool HomologacionCodigos::tieneColumnas(const QString& tabla, const QStringList& columnas) const {
  if (!db_.ExisteTabla(tabla)) return false;
  const QSqlRecord r = db_.Conexion().record(tabla);
  for (const QString& c : columnas) {
    bool esta = false;
    for (int i = 0; i < r.count() && !esta; ++i) esta = iguales(r.fieldName(i), c);
    if (!esta) return false;
  }
  return true;
}

bool HomologacionCodigos::ejecutar(const QString& sql) { return db_.EjecutarSQL(sql); }

bool HomologacionCodigos::CambiarCodigoTabla(const QString& Tabla, const QString& Campo, const QString& Anterior,
                                             const QString& Nuevo) {
  progreso_.AgregarLog(QStringLiteral("Procesar Tabla: ") + Tabla);
  if (AlCambiarTabla && !AlCambiarTabla(db_, Tabla)) return progreso_.LogOK(false);
  // A table this database does not have holds no rows to move.
  if (!tieneColumnas(Tabla, {Campo})) return progreso_.LogOK(true);
  return progreso_.LogOK(ejecutar(QStringLiteral("UPDATE ") + Tabla + QStringLiteral(" SET ") + Campo +
                                  QStringLiteral(" = ") + Nuevo + QStringLiteral(" WHERE ") + Campo +
                                  QStringLiteral("  = ") + Anterior));
}

bool HomologacionCodigos::CambiarInventarioTabla(const QString& Tabla, const QString& Anterior, const QString& Nuevo) {
  return CambiarCodigoTabla(Tabla, QStringLiteral("Inv"), Anterior, Nuevo);
}

bool HomologacionCodigos::CambiarCompaniaTabla(const QString& Tabla, const QString& Anterior, const QString& Nuevo) {
  return CambiarCodigoTabla(Tabla, QStringLiteral("idCompania"), Anterior, Nuevo);
}

bool HomologacionCodigos::CambiarCompaniaSedeTabla(const QString& Tabla, const QString& CompaniaAnterior,
                                                   const QString& SedeAnterior, const QString& CompaniaNueva,
                                                   const QString& SedeNueva) {
  progreso_.AgregarLog(QStringLiteral("Procesar Tabla: ") + Tabla);
  if (AlCambiarTabla && !AlCambiarTabla(db_, Tabla)) return progreso_.LogOK(false);
  if (!tieneColumnas(Tabla, {QStringLiteral("idCompania"), QStringLiteral("idSedeCompania")}))
    return progreso_.LogOK(true);
  return progreso_.LogOK(ejecutar(QStringLiteral("UPDATE ") + Tabla + QStringLiteral(" SET idCompania = ") +
                                  CompaniaNueva + QStringLiteral(", idSedeCompania = ") + SedeNueva +
                                  QStringLiteral(" WHERE idCompania = ") + CompaniaAnterior +
                                  QStringLiteral(" And idSedeCompania = ") + SedeAnterior));
}

void HomologacionCodigos::notificar() {
  const bool notificada = NotificarHomologacion && NotificarHomologacion();
  const QString salto = QStringLiteral("\r\n");
  const QString texto =
      notificada ? QStringLiteral("La homologación se realizó con éxito y fue notificada con éxito al servidor")
                 : QStringLiteral("La homologación se realizó con éxito, pero no se pudo notificar el resultado al "
                                  "servidor VelmoraCloud") +
                       salto + salto +
                       QStringLiteral("A no poder notificar la homologación esta base de datos quedó nuevamente "
                                      "desautorizada.") +
                       salto +
                       QStringLiteral("Tendrá que volver a autorizar la base de datos en el servidor VelmoraCloud "
                                      "para completar el proceso");
  progreso_.Preguntar(texto, vb::Exclamation, Seguridad::NombreProducto());
}

namespace {
std::function<bool()>& notificador() {
  static std::function<bool()> n;
  return n;
}
}  // namespace

void HomologacionCodigos::EstablecerNotificador(std::function<bool()> notificar) {
  notificador() = std::move(notificar);
}

void HomologacionCodigos::Registrar() {
  CuerposSincronizacion::Registrar(CodigoProceso::HomologarVCloud, [](ContextoProceso& c, const ArgumentosProceso&) {
    HomologacionCodigos h(c.Local, c.Progreso);
    h.NotificarHomologacion = notificador();
    return h.HomologarCodigos();
  });
}
