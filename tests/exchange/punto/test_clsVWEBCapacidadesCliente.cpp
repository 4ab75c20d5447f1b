// The point's capabilities read from its branch row on each engine: every
// flag from its own column, texts with Null as empty, codes with quotes,
// a missing row or a failed read leaving the object as it was, and both
// summaries line by line.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "PruebaPunto.h"
#include "intercambio/clsVWEBCapacidadesCliente.h"

namespace {

using Lectura = bool (clsVWEBCapacidadesCliente::*)() const;

// Each flag with the column that feeds it.
const struct {
  // The name goes into the UPDATE text as an identifier, through QString::fromLatin1, so it must
  // be plain ASCII and match the column exactly.
  const char* columna;
  // A pointer to a const reader, called as (c.*b.lectura)(), so one loop can check every flag
  // without naming it.
  Lectura lectura;
} kBanderas[] = {
    {"PtoCerrarLoteSiempreAntesDeTransmitir", &clsVWEBCapacidadesCliente::PtoCerrarLoteSiempreAntesDeTransmitir},
    {"PtoConectarDespuesDeEmitirDocumentoDeVenta",
     &clsVWEBCapacidadesCliente::PtoConectarDespuesDeEmitirDocumentoDeVenta},
    {"PtoHomologadoVelmoraCloud", &clsVWEBCapacidadesCliente::PtoVCLOUDHomologado},
    {"PtoSoloListasDePreciosVWEB", &clsVWEBCapacidadesCliente::PtoVelmoraSoloListaDePreciosVWEB},
    {"PtoPerteneceAOrganizacion", &clsVWEBCapacidadesCliente::PtoPerteneceAOrganizacion},
    {"PtoEnviaCompraProductos", &clsVWEBCapacidadesCliente::PtoEnviaCompraProductos},
    {"PtoEnviaPedidosInventario", &clsVWEBCapacidadesCliente::PtoEnviaPedidosInventario},
    {"PtoVelmoraEnviaReporteDiarioVentas", &clsVWEBCapacidadesCliente::PtoVelmoraEnviaReporteDiarioVentas},
    {"PtoVelmoraEnviaReporteDiarioInventario", &clsVWEBCapacidadesCliente::PtoVelmoraEnviaReporteDiarioInventario},
    {"PtoVelmoraEnviaInfoItems", &clsVWEBCapacidadesCliente::PtoVelmoraEnviaInfoItems},
    {"PtoVelmoraRecibeUnificacionCodigos", &clsVWEBCapacidadesCliente::PtoVelmoraRecibeUnificacionCodigos},
    {"PtoVelmoraRecibeUnificacionSeguridad", &clsVWEBCapacidadesCliente::PtoVelmoraRecibeUnificacionSeguridad},
    {"PtoVelmoraRecibeUnificacionMenuBoard", &clsVWEBCapacidadesCliente::PtoVelmoraRecibeUnificacionMenuBoard},
    {"PtoVelmoraRecibeCompraProductos", &clsVWEBCapacidadesCliente::PtoVelmoraRecibeCompraProductos},
    {"PtoVelmoraRecibePedidosInventario", &clsVWEBCapacidadesCliente::PtoVelmoraRecibePedidosInventario},
    {"PtoVelmoraEsLegacy", &clsVWEBCapacidadesCliente::PtoVelmoraEsLegacy},
};

// Splits on CRLF and keeps empty parts: a blank line takes up an index, and a text that ends in
// CRLF gives a last empty entry.
QStringList lineas(const QString& t) { return t.split(QStringLiteral("\r\n")); }

// Gives each case one branch, O'NEIL / S'1, whose codes both hold a quote, so every read made
// through leer() also exercises the quoting of the key.
class CapacidadesPunto : public PruebaPunto {
 protected:
  // A skip or a fatal failure in the base SetUp only returns to here, so it must be checked before
  // anything is inserted.
  void SetUp() override {
    PruebaPunto::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sedeNueva(QStringLiteral("O'NEIL"), QStringLiteral("S'1"));
  }
  // The company goes in before the branch that names it. The codes are bound as values, so their
  // quotes need no escaping. No flag is given, so the flags start at the table's defaults.
  void sedeNueva(const QString& compania, const QString& sede) {
    sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES (?, 'x')"), {compania});
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES (?, ?, 'DEF')"),
        {compania, sede});
  }
  // Reads the fixture's branch into a new object, so nothing from an earlier read can hide a
  // column that was not loaded. It uses EXPECT because gtest's ASSERT cannot be used in a function
  // that returns a value.
  clsVWEBCapacidadesCliente leer(bool esperado = true) {
    clsVWEBCapacidadesCliente c;
    bool encontrado = false;
    QString error;
    EXPECT_TRUE(c.Refrescar(punto_, QStringLiteral("O'NEIL"), QStringLiteral("S'1"), encontrado, &error))
        << error.toStdString();
    EXPECT_EQ(encontrado, esperado);
    return c;
  }
};

// Raises one column at a time and reads every flag. If two columns were crossed, the pass would
// fail twice: the flag's own reader gives false and another gives true.
TEST_P(CapacidadesPunto, CadaBanderaSaleDeSuPropiaColumna) {
  for (const auto& b : kBanderas) {
    SCOPED_TRACE(b.columna);
    // A column name cannot be a bound value, so it is put in with arg(), while the company code
    // stays bound.
    sql(QStringLiteral("UPDATE CompaniasSede SET %1 = 1 WHERE idCompania = ?").arg(QString::fromLatin1(b.columna)),
        {QStringLiteral("O'NEIL")});
    const clsVWEBCapacidadesCliente c = leer();
    // Both references point into the same array, so equal addresses mean the same flag. With 16
    // entries that makes 256 checks, of which 16 expect true.
    for (const auto& otra : kBanderas) EXPECT_EQ((c.*otra.lectura)(), &otra == &b) << otra.columna;
    // Lowered again before the next column; otherwise the next pass would find two flags raised.
    sql(QStringLiteral("UPDATE CompaniasSede SET %1 = 0").arg(QString::fromLatin1(b.columna)));
  }
}

TEST_P(CapacidadesPunto, TextosNumeroYCodigosConComillas) {
  const struct {
    // QVariant lets a case send Null. An invalid QVariant gives an empty text from toString(), so
    // the same comparisons serve both cases.
    QVariant nombre, compania, sede, inventario;
    qint32 conexiones;
  } casos[] = {
      {QStringLiteral("Punto Ñ"), QStringLiteral("NUBE"), QStringLiteral("S1"), QStringLiteral("I'1"), 7},
      {QVariant(), QVariant(), QVariant(), QVariant(), 0},
  };
  for (const auto& c : casos) {
    // With no WHERE the update reaches every branch row, the fixture's among them.
    sql(QStringLiteral("UPDATE CompaniasSede SET PtoNombre = ?, PtoCompania = ?, PtoSede = ?, PtoInv = ?, "
                       "NumeroConexionesVelmoraWeb = ?"),
        {c.nombre, c.compania, c.sede, c.inventario, c.conexiones});
    const clsVWEBCapacidadesCliente x = leer();
    EXPECT_EQ(x.PtoVCLOUDCompania(), c.compania.toString());
    EXPECT_EQ(x.PtoVCLOUDSede(), c.sede.toString());
    EXPECT_EQ(x.PtoVCLOUDInventario(), c.inventario.toString());
    EXPECT_EQ(x.NumeroConexiones(), c.conexiones);
    // The names are the codes the row was asked for, not the PtoCompania and PtoSede columns: the
    // first case stores NUBE and S1 there and still expects O'NEIL and S'1.
    EXPECT_EQ(x.NombreCompania(), QStringLiteral("O'NEIL"));
    EXPECT_EQ(x.NombreSede(), QStringLiteral("S'1"));
    // With a Null name the heading still ends in its colon and space, followed directly by the
    // line end and the blank line.
    EXPECT_TRUE(x.SumarioFriendly({}, {}, {}).startsWith(QStringLiteral("Conexión asignada al punto: ") +
                                                         c.nombre.toString() + QStringLiteral("\r\n\r\n")));
  }
}

TEST_P(CapacidadesPunto, SinFilaOConUnaLecturaFallidaElObjetoQuedaComoEstaba) {
  sql(QStringLiteral("UPDATE CompaniasSede SET PtoPerteneceAOrganizacion = 1, PtoCompania = 'NUBE', "
                     "NumeroConexionesVelmoraWeb = 3"));
  // Filled from a known row first, so that later checks can tell kept values from the defaults of
  // a new object.
  clsVWEBCapacidadesCliente c = leer();
  bool encontrado = true;
  // A branch without a row: found is false and nothing changes.
  EXPECT_TRUE(c.Refrescar(punto_, QStringLiteral("O'NEIL"), QStringLiteral("OTRA"), encontrado));
  // A missing row is not an error: Refrescar returns true with found false, so a caller has to
  // look at both.
  EXPECT_FALSE(encontrado);
  EXPECT_TRUE(c.PtoPerteneceAOrganizacion());
  // The code asked for, OTRA, must not be taken over either when no row answers to it.
  EXPECT_EQ(c.NombreSede(), QStringLiteral("S'1"));
  // An older database without one of the columns: the read fails and the
  // object keeps the whole of its previous row.
  sql(QStringLiteral("ALTER TABLE CompaniasSede DROP COLUMN PtoHomologadoVelmoraCloud"));
  QString error;
  // Set back to true, since the call before left it false; the check below then proves that the
  // failed read writes it.
  encontrado = true;
  EXPECT_FALSE(c.Refrescar(punto_, QStringLiteral("O'NEIL"), QStringLiteral("S'1"), encontrado, &error));
  EXPECT_FALSE(encontrado);
  EXPECT_FALSE(error.isEmpty());
  // A flag, a text and a number from the first read are checked, so a partial overwrite of any of
  // these would show.
  EXPECT_TRUE(c.PtoPerteneceAOrganizacion());
  EXPECT_EQ(c.PtoVCLOUDCompania(), QStringLiteral("NUBE"));
  EXPECT_EQ(c.NumeroConexiones(), 3);
}

// A plain TEST, because a new object needs no database and so no engine.
TEST(CapacidadesPuntoNuevo, UnObjetoNuevoNoPermiteNadaYSusSumariosSeConstruyen) {
  const clsVWEBCapacidadesCliente c;
  for (const auto& b : kBanderas) EXPECT_FALSE((c.*b.lectura)()) << b.columna;
  EXPECT_EQ(c.NumeroConexiones(), 0);
  // The point belongs to no organisation, so the three codes passed in appear nowhere. The last
  // empty entry comes from the final line end.
  EXPECT_EQ(lineas(c.SumarioFriendly(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("DEF"))),
            QStringList({"Conexión asignada al punto: ", "", "Estado VelmoraCloud:", "Habilitado: NO", "",
                         "Estado VelmoraWeb: ", "Unificar códigos de Item: NO", "Descargar permisología: NO",
                         "Descargar pedidos de mercancía: NO", "Descargar configuracion botones MenuBoard: NO",
                         "Subir informes de venta e inventario: NO", "Permitir sólo precios descargados: NO",
                         "Siempre Cerrar lote antes de sincronizar: NO", "Transmitir luego de realizar una venta: NO",
                         ""}));
  const QStringList s = lineas(c.Sumario());
  // A title, a blank line, fifteen flags at 2 to 16 and one closing entry make 18. It is fatal
  // because the checks below index into the list.
  ASSERT_EQ(s.size(), 18);
  EXPECT_EQ(s[0], QStringLiteral("Resumen de Restricciones de este Punto VelmoraWeb: "));
  EXPECT_EQ(s[1], QString());
  EXPECT_EQ(s[2], QStringLiteral("Enviar Info Items: Falso"));
  EXPECT_EQ(s[16], QStringLiteral("Transmitir luego de realizar una venta: Falso"));
}

TEST_P(CapacidadesPunto, ElSumarioAmigableSegunPertenenciaYHomologacion) {
  const struct {
    // Only the inventory report is varied; the sales report column stays unset, so the "Subir
    // informes" line must turn to SI for one of the two alone.
    bool pertenece, homologado, inventarioDiario;
    QStringList esperado;
  } casos[] = {
      {false, false, true, {"Habilitado: NO"}},
      {true, true, false, {"Habilitado: SI", "Conexión VelmoraCloud homologada: SI"}},
      {true, false, false,
       {"Habilitado: SI", "Conexión VelmoraCloud homologada: NO", "", "   Sucursal Punto: NUBE\\NS\\NI",
        "   Sucursal Conexión: CLI\\SED\\INV", "   La conexión VelmoraCloud se debe homologar."}},
  };
  for (const auto& c : casos) {
    // All three flags are written in every pass, so no case inherits a value from the one before.
    sql(QStringLiteral("UPDATE CompaniasSede SET PtoNombre = 'P1', PtoCompania = 'NUBE', PtoSede = 'NS', PtoInv = "
                       "'NI', PtoPerteneceAOrganizacion = ?, PtoHomologadoVelmoraCloud = ?, "
                       "PtoVelmoraEnviaReporteDiarioInventario = ?"),
        {c.pertenece, c.homologado, c.inventarioDiario});
    const QStringList l =
        lineas(leer().SumarioFriendly(QStringLiteral("CLI"), QStringLiteral("SED"), QStringLiteral("INV")));
    // Three heading lines come first, then the block, then a blank line. For the last case that is
    // 3 + 6 + 1 = 10 entries, so index 9 can be read below.
    ASSERT_GE(l.size(), 4 + c.esperado.size());
    EXPECT_EQ(l.mid(3, c.esperado.size()), c.esperado);
    // The blank line right after the block shows that nothing more was printed: a point outside
    // the organisation gets no line about homologation.
    EXPECT_EQ(l[3 + c.esperado.size()], QString());
    EXPECT_TRUE(l.contains(QStringLiteral("Subir informes de venta e inventario: ") +
                           (c.inventarioDiario ? "SI" : "NO")));
  }
}

TEST_P(CapacidadesPunto, ElSumarioTecnicoEnSuOrden) {
  // Two flags far apart in the text, at entries 5 and 16, so a value printed beside the wrong
  // label is noticed.
  sql(QStringLiteral("UPDATE CompaniasSede SET PtoVelmoraEsLegacy = 1, PtoConectarDespuesDeEmitirDocumentoDeVenta = "
                     "1"));
  const QStringList s = lineas(leer().Sumario());
  // Skips the title and the blank line and compares the fifteen flag lines, label and order
  // included.
  EXPECT_EQ(s.mid(2, 15),
            QStringList({"Enviar Info Items: Falso", "Enviar Reporte Diario Inventario: Falso",
                         "Enviar Reporte Diario Ventas: Falso", "Compatible Viejo B2B: Verdadero",
                         "Recibir Compra Productos: Falso", "Recibir Pedidos Inventario: Falso",
                         "Recibir Unificación Códigos: Falso", "Recibir Actualizaciones Menu Board: Falso",
                         "Recibir Actualizaciones Seguridad: Falso", "Enviar Compra de Articulos: Falso",
                         "Enviar Pedidos de Articulos: Falso", "Solo precios del servidor: Falso",
                         "Pertenece a la organización: Falso", "Cerrar Lote Antes de Transmitir: Falso",
                         "Transmitir luego de realizar una venta: Verdadero"}));
}

VELMORA_EN_CADA_MOTOR(CapacidadesPunto);

}  // namespace
