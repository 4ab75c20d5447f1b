// Every column a station's identifier, a user's code, a company's, a lot's,
// an item's, a customer's or a supplier's code, a serial or a document's
// series and prefix is written to takes the widest of them the program
// writes, on a database made from the scripts and on one upgraded from the
// version before the last, on both engines: the server refuses a text
// longer than its column, and a shop would see its document refused. The
// upgrade runs again without harm.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <vector>

#include "BloqueActualizacionEsquema.h"
#include "IdentificadoresReales.h"
#include "PruebaEsquemaMotor.h"

namespace {

// Pairs each kind of code with the columns that must hold it, and tries every pair on a real
// database by writing the code into an empty copy of the column and reading it back. The same
// sweep runs on a database made new and on one made from narrowed scripts and then upgraded, so a
// column widened in only one of the two ways shows up. A separate test measures the codes
// themselves, because the sweep proves nothing if they are shorter than what the program writes.
struct Ancho {
  QString valor;
  std::vector<const char*> columnas;  // "Tabla.Columna"
};

// What the program writes, and each column it writes it to.
const std::vector<Ancho>& anchos() {
  // Built on the first call and shared by the later ones. A new column goes into the group of the
  // value it receives. Keep each table's letter case as it stands in the schema (both RptTemporal_
  // and rptTemporal_ occur), since a MariaDB server can treat table names as case-sensitive.
  static const std::vector<Ancho> a{
      // The station a document, a line, a queue or a hidden record was made at.
      {reales::Estacion(),
       {"AjusteInventario.Estacion", "Ambientes_EDT.idEstacion", "ColaImpresionFiscal.idEstacion",
        "Comandas.Estacion", "Comandas_Areas.Estacion", "EgresoMercancia.Estacion", "EstacionesDeTrabajo.idEstacion",
        "IngresoMercancia.Estacion", "IngresoProductos.idEstacion", "Items.OcultoDesde", "MovimientoCaja.Estacion",
        "MovimientoInventario_A.QuitadoDesde", "Personal.OcultoDesde", "RenglonesQuitadosVenta.idEstacion",
        "SerialesGuardados.idEstacion", "SerialesGuardados2.idEstacion", "Ventas.Estacion"}},
      // The user who made, changed, authorised or closed it.
      {reales::Usuario(),
       {"AjusteInventario.RealizadoPor", "AjusteInventarioHojas.idUsuario", "ArchivosTransporteXML.AbiertoPor",
        "AseguradorasClaves.AsignadoPor", "AseguradorasClaves.CreadoPor", "AseguradorasPlanes.CreadoPor",
        "CalculosDeComisionesMensuales.GeneradoPor", "CambiosPorGarantia.RealizadoPor",
        "CandidatosPuntos.ModificadoPor", "Cantidades.idUsuario", "ChequeoInventario.RealizadoPor",
        "CiclosSeriales.CreadoPor", "ClientesPacientes.ModificadoPor", "ClientesPacientesArchivos.CreadoPor",
        "CompaniasUsuarios.idUsuario", "Compras.RealizadoPor", "Documentos.UltimoUsuario",
        "EgresoMercancia.idUsuario", "Eventos.AutorizadoPor", "Eventos.RealizadoPor", "IngresoMercancia.idUsuario",
        "ItemModificadoPunto.ModificadoPor", "Items.OcultoPor", "JornadaBancos.RealizadoPor",
        "JornadaCaja.CierreRealizadoPor", "MaterialTecnico.CreadoPor", "MesasOcupadas.idUsuario",
        "MovimientoBancos.ConciliadoPor", "MovimientoBancos.RealizadoPor", "MovimientoCaja.RealizadoPor",
        "MovimientoCuenta.DescuentoPrPRealizadoPor", "MovimientoCuenta.RealizadoPor",
        "MovimientoInventario_A.QuitadoPor", "OrdenServicios.AbiertoPor", "OrdenServicios.CerradoPor",
        "OrdenServicios.ModificadoPor", "OrdenServiciosDetalleAnotaciones.RealizadoPor",
        "OrdenServiciosDetalleInstalaciones.DespieceRealizadoPor", "OrdenServiciosEventos.RealizadoPor",
        "OrdenServiciosStatusHistorial.RealizadoPor", "PagoInsumosServicios.RealizadoPor", "PagosCuenta.RealizadoPor",
        "Personal.OcultoPor", "Precios.idUsuario", "PuntosUsuarioDNN.ModificadoPor",
        "RenglonesQuitadosVenta.AutorizadoPor", "RenglonesQuitadosVenta.idUsuario",
        "RptTemporal_CantidadItems.idUsuario", "ServiciosHistorias.ModificadoPor", "TasasDeCambio.CreadoPor",
        "tlvAnotacionesPaciente.RealizadoPor", "tlvOdontograma.ModificadoPor", "tlvOdontograma.RealizadoPor",
        "TrasladoMercancia.idUsuario", "Usuarios.idUsuario", "UsuariosDepositos.idUsuario",
        "UsuariosPuntos.idUsuario", "Ventas.AnuladoPor", "Ventas.ComprobanteRetencionRegistradoPor",
        "Ventas.idUsuario", "Ventas.RealizadoPor", "vwebCarritoPedidos.ProcesadoPor"}},
      // The company it belongs to.
      {reales::Compania(),
       {"AjusteInventario.idCompania", "AtencionClientePaciente.idCompania", "BonificacionesPersonal.idCompania",
        "CajasEstado.idCompania", "CalculosDeComisionesMensuales.idCompania", "ChequeoInventario.idCompania",
        "Companias.idCompania", "CompaniasSede.idCompania", "CompaniasUsuarios.idCompania", "Compras.idCompania",
        "ComprobantesRetencion.idCompania", "ContadoresRetencion.idCompania", "Correlativo.idCompania",
        "CuentasBancos.idCompania", "DeclaracionIVA.idCompania", "DepartamentosCompanias.idCompania",
        "Documentos.idCompania", "EgresoMercancia.idCompania", "Eventos.idCompania", "IngresoMercancia.idCompania",
        "JornadaCaja.idCompania", "LoteTransporteSubida.idCompania", "MovimientoBancos.idCompania",
        "MovimientoCaja.idCompania", "MovimientoCuenta.idCompania", "MovimientoInventario_A.idCompania",
        "MXPAC.idCompania", "PagoInsumosServicios.idCompania", "PagosComisiones.idCompania", "PagosCuenta.idCompania",
        "PagosCuentaRetenciones.idCompania", "PlanesDeCuentaDetalleEnlaces.idCompania",
        "PreAsientosContables.idCompania", "PreAsientosContablesDetalle.idCompania",
        "PreAsientosContablesDetalleAsientos.idCompania", "Puntos.idCompania", "SaldosClientes.idCompania",
        "SaldosPersonal.idCompania", "SaldosProveedores.idCompania", "tlvCitas.idCompania",
        "TrasladoMercancia.idCompania", "ValoresCompaniaSede.idCompania", "Ventas.idCompania"}},
      // The lot of stock it moves.
      {reales::Lote(),
       {"AjusteInventario.Inv", "AjusteInventarioHojas.Inv", "AjusteInventarioTomas.Inv", "CambiosPorGarantia.Inv",
        "Cantidades.Inv", "ChequeoInventario.Inv", "CiclosSeriales.Inv", "CompaniasSede.Inv", "Compras.Inv",
        "Depositos.Inv", "EgresoMercancia.Inv", "GruposDepositos.Inv", "IngresoMercancia.Inv", "IngresoProductos.Inv",
        "InstantaneasInventario.Inv", "ItemsUnidadesInv.Inv", "ItemsUnidadesInvCapas.Inv",
        "MovimientoInventario_A.Inv", "MovimientoInventario_CompuestoDetalle_A.Inv",
        "MovimientoInventario_Seriales_A.Inv", "Precios.Inv", "ProveedoresItem.Inv", "TrasladoMercancia.Inv",
        "UsuariosDepositos.Inv", "Ventas.Inv"}},
      // The item.
      {reales::Item(),
       {"AjusteInventarioTomas.idItem", "Barcodes.idItem", "CambiosPorGarantia_Detalle.idItem", "Cantidades.idItem",
        "CiclosSeriales.idItem", "DatosItemsB2B.idItem", "IngresoProductos_Detalle.idItem",
        "InstalacionDefinicionesDetalle.idItemInstalacion", "InstalacionDefinicionesDetalleItems.idItem",
        "InstalacionDefinicionesDetalleItems.idItemInstalacion", "InstantaneasInventario_Detalle.idItem",
        "ItemCompuestoDetalle.idItem", "ItemCompuestoDetalleOpciones.idItem", "ItemContenidoVWEB.idItem",
        "ItemMateriaPrima.idItem", "ItemMateriaPrima.idItemMP", "ItemModificadoPunto.idItem", "Items.idItem",
        "Items_Tags.idItem", "ItemServicios.idItem", "ItemsUnidades.idItem", "ItemsUnidadesInv.idItem",
        "ItemsUnidadesInvCapas.idItem", "MaterialTecnico_Items.idItem", "MovimientoInventario_A.idItem",
        "MovimientoInventario_CompuestoDetalle_A.idItem", "MovimientoInventario_Seriales_A.idItemCompuesto",
        "OrdenServiciosDetalle.CambioItemEntra", "OrdenServiciosDetalle.CambioItemSale",
        "OrdenServiciosDetalle.idItem", "OrdenServiciosDetalleInstalaciones.idItem",
        "OrdenServiciosDetalleInsumos.idItem", "Pos03Botones.idItem", "Pos03Botones_Relacionados.idItem",
        "Precios.idItem", "ProveedoresItem.idItem", "RenglonesQuitadosVenta.idItem",
        "RptTemporal_CantidadItems.idItem", "RptTemporal_Etiquetas.cpoCODIGOITEM",
        "rptTemporal_ResumenKardexInventario.idItem", "RptTemporal_SerialesCategorias.idItem",
        "RptTemporal_SerialesMostrar.idItem", "rptTemporal_TablaPrecios.idItem", "SalidaBotones.idItem",
        "vwebCarritoPedidosCarrito.idItem"}},
      // The customer.
      {reales::Cliente(),
       {"Aseguradoras.idCliente", "AseguradorasClaves.idCliente", "AtencionClientePaciente.idCliente",
        "Clientes.idCliente", "Clientes_Tags.idCliente", "ClientesPacientes.idCliente",
        "ClientesPacientesArchivos.idCliente", "ClientesPacientesDatosPersonales.idCliente",
        "ClientesPacientesHistoriaMedica.idCliente", "ClientesPacientesHistoriaOdontologica.idCliente",
        "ClientesSedes.idCliente", "ClientesSedesDirecciones.idCliente", "CompaniasSede.VinculadoCliente",
        "MovimientoCuenta.idCliente", "MovimientoInventario_A.idCliente",
        "MovimientoInventario_A_Apartado.idClienteApartado", "MovimientoInventario_A_KardeX.idCliente",
        "MovimientoInventario_A_ServicioCuota.idClienteOrden", "OrdenServicios.idCliente", "PagosCuenta.idCliente",
        "PreAsientosContablesDetalleAsientos.AuxCliente", "Puntos.idCliente", "ServiciosHistorias.idCliente",
        "tlvAnotacionesPaciente.idCliente", "tlvCitas.idCliente", "tlvOdontograma.idCliente", "Ventas.idCliente"}},
      // The supplier.
      {reales::Proveedor(),
       {"CambiosPorGarantia.idProveedor", "Compras.idProveedor", "EgresoMercancia.idProveedor",
        "IngresoMercancia.idProveedor", "ItemsUnidadesInvCapas.UltimoProveedor", "MovimientoCaja.idProveedor",
        "MovimientoCuenta.idProveedor", "MovimientoInventario_A_KardeX.idProveedor",
        "PagoInsumosServicios.idProveedor", "PagosCuenta.idProveedor", "PagosCuentaRetenciones.idProveedor",
        "PlanesDeCuentaDetalle.idProveedor", "PreAsientosContablesDetalleAsientos.AuxProveedor",
        "Proveedores.idProveedor", "ProveedoresItem.idProveedor"}},
      // The serial.
      {reales::Serial(),
       {"CambiosPorGarantia_Detalle.SerialEntrada", "CambiosPorGarantia_Detalle.SerialSalida",
        "CiclosSeriales.Serial", "InfoSeriales.Serial", "MovimientoInventario_Seriales_A.Serial",
        "RptTemporal_SerialesCategorias.Serial", "RptTemporal_SerialesMostrar.Serial", "SerialesGuardados.Serial",
        "SerialesGuardados2.Serial"}},
      // The series a document is numbered in.
      {reales::Serie(),
       {"Correlativo.Serie", "Documentos.Serie"}},
      // The prefix its numbers carry.
      {reales::Prefijo(),
       {"Correlativo.Prefijo", "Documentos.PrefijoNumero", "Documentos.PrefijoNumeroControl"}},
  };
  return a;
}

// The tests are parametrised by engine. A width is enforced by MariaDB alone; on SQLite the sweep
// still shows that the column exists and gives the text back unchanged.
class AnchosColumnas : public PruebaEsquemaMotor {
 protected:
  // The value written into a column of the table's own declaration (a
  // temporary copy of the column without its table's keys and rules) and
  // read back whole; the engine's refusal otherwise.
  ::testing::AssertionResult cabe(const QString& tabla, const QString& columna, const QString& valor) {
    // The table and column names are joined into the SQL, because a placeholder can stand for a
    // value but not for a name. They must therefore be plain identifiers, as the literals in
    // anchos() are.
    QSqlQuery q(db());
    const QString copia = QStringLiteral("AnchoDePrueba");
    // A temporary table lasts as long as its connection, and every call uses the same name.
    // Without this drop the CREATE of the second call would fail on the copy left by the first.
    q.exec(QStringLiteral("DROP TABLE IF EXISTS ") + copia);
    // The condition 1 = 0 selects no rows, so only the column's definition is copied: on MariaDB a
    // column 12 wide gives a Valor 12 wide. Writing to the real table instead would need values
    // for its other required columns and rows for its foreign keys. A misspelt or dropped table or
    // column fails here, with the engine's own message.
    if (!q.exec(QStringLiteral("CREATE TEMPORARY TABLE ") + copia + QStringLiteral(" AS SELECT ") + columna +
                QStringLiteral(" AS Valor FROM ") + tabla + QStringLiteral(" WHERE 1 = 0")))
      return ::testing::AssertionFailure() << "no column: " << q.lastError().text().toStdString();
    if (!q.prepare(QStringLiteral("INSERT INTO ") + copia + QStringLiteral(" (Valor) VALUES (?)")))
      return ::testing::AssertionFailure() << q.lastError().text().toStdString();
    q.addBindValue(valor);
    // A server in strict mode refuses a text that is too long at this point, and the failure
    // carries its error.
    if (!q.exec()) return ::testing::AssertionFailure() << q.lastError().text().toStdString();
    if (!q.exec(QStringLiteral("SELECT Valor FROM ") + copia) || !q.next())
      return ::testing::AssertionFailure() << q.lastError().text().toStdString();
    // A server that is not in strict mode cuts the text and still reports success. A 20-character
    // item code in a column 12 wide would come back with 12 characters, and only this comparison
    // would notice.
    if (q.value(0).toString() != valor)
      return ::testing::AssertionFailure() << "kept as " << q.value(0).toString().toStdString();
    return ::testing::AssertionSuccess();
  }
  // Uses EXPECT and not ASSERT, so one run reports every column that is too narrow instead of
  // stopping at the first. A failure is not fatal, so the caller goes on after it.
  void todasCaben() {
    for (const Ancho& a : anchos())
      for (const char* c : a.columnas) {
        // The part before the first dot is the table and the rest is the column: Ventas.Estacion
        // gives Ventas and Estacion.
        const QString nombre = QString::fromLatin1(c);
        EXPECT_TRUE(cabe(nombre.section(u'.', 0, 0), nombre.section(u'.', 1), a.valor)) << c;
      }
  }
  // The scripts of the version before the last: the station of a counted
  // adjustment as narrow as it was.
  QString guionesVersionAnterior() {
    // The value returned here is what the caller hands to ejecutor() to create the older database.
    const QString c = copiarGuiones();
    // The pattern is a regular expression, hence the escaped brackets. It has to be found: if the
    // script's wording changes, the expectation fails, rather than the test running on scripts
    // that were never narrowed.
    cambiar("schema_14f_ajustes.cm", [](QString& t) {
      EXPECT_TRUE(
          quitar(t, R"(ADD \[Estacion\] \[nvarchar\] \(38\))", QStringLiteral("ADD [Estacion] [nvarchar] (12)")));
    });
    // The pattern takes any number after DBVERSION, so this edit keeps working when the current
    // scripts move on to a higher one; the copy always says 89.
    cambiar("defaults.cm", [](QString& t) {
      EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 89)")));
    });
    return c;
  }
};

// The identifiers are of the widths the program writes.
TEST(IdentificadoresReales, TienenElAnchoQueElProgramaEscribe) {
  // These lengths are what gives the column tests their force. If a code became shorter, a column
  // that is too narrow would accept it and the sweep would pass without testing anything.
  EXPECT_EQ(reales::Estacion().size(), reales::kAnchoEstacion);
  // The argument must change the identifier, so two stations never share one here.
  EXPECT_NE(reales::Estacion(1), reales::Estacion(2));
  // The codes of 12 and of 20 characters are measured in separate loops; the failure prints the
  // code, which tells which of the group is wrong.
  for (const QString& codigo : {reales::Usuario(), reales::Compania(), reales::Lote(), reales::Serie()})
    EXPECT_EQ(codigo.size(), 12) << codigo.toStdString();
  for (const QString& codigo : {reales::Item(), reales::Cliente(), reales::Proveedor(), reales::Prefijo()})
    EXPECT_EQ(codigo.size(), 20) << codigo.toStdString();
  // The serial is the longest of the codes measured here against a literal width.
  EXPECT_EQ(reales::Serial().size(), 75);
  // The document number is measured here only; anchos() has no group for it.
  EXPECT_EQ(reales::NumeroDocumento().size(), 30);
}

// Covers the creation scripts by themselves, with no upgrade involved.
TEST_P(AnchosColumnas, UnaBaseNuevaTomaLosCodigosMasAnchos) {
  crearNueva();
  // An ASSERT that fails inside a helper returns from that helper only, so the test has to stop
  // itself; otherwise the sweep would report every column of a database that was not made.
  if (HasFatalFailure()) return;
  todasCaben();
}

// Takes an older database through the upgrade. The column narrowed to 12 is checked before and
// after, so the change can be put down to the upgrade.
TEST_P(AnchosColumnas, UnaBaseActualizadaTomaLosCodigosMasAnchos) {
  const QString c = guionesVersionAnterior();
  // Checks for any failure, not just a fatal one, because the script edits report through EXPECT.
  // With HasFatalFailure an edit that found nothing would go unnoticed here.
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  // Everything below needs this database, so a failed creation ends the test and prints the
  // creator's log.
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  // Before the upgrade the server refuses a station's identifier there
  // (SQLite keeps any length).
  if (motor() == MotorPrueba::MariaDB)
    EXPECT_FALSE(cabe(QStringLiteral("AjusteInventario"), QStringLiteral("Estacion"), reales::Estacion()));
  // AjusteInventario.Estacion is also in the list of anchos(), so the sweep that follows has to
  // accept the same identifier that MariaDB has just refused.
  actualizar();
  if (HasFatalFailure()) return;
  todasCaben();
  // Run again, the upgrade changes nothing.
  const QStringList actualizada = estructura();
  // The structure was recorded just before this call; taken afterwards, it would already contain
  // whatever the repeated run altered and the comparison could not fail.
  EXPECT_TRUE(EjecutarBloqueDosVeces(93, db(), motor()));
  EXPECT_EQ(estructura(), actualizada);
  // The sweep is repeated because the columns must still take the codes after the repeated run,
  // whatever estructura() compares.
  todasCaben();
}

// A TEST_P body runs only for the parameters its suite is instantiated with, so the two tests
// above depend on this line. The test of the identifiers is a plain TEST and runs once, without a
// database.
VELMORA_EN_CADA_MOTOR(AnchosColumnas);

}  // namespace
