// The receipt of a payment on account (70) and the subreports that list
// what the payment did: its bank movements (69), the movements it settled
// (71), its cash movements (72) and the advances it used (77), on each
// engine's database made from the shipped scripts, read through a station
// of the program (on MariaDB under the daily login the program creates).
// The withholdings (119) belong to the later builders: a stand-in plays
// them here.
#include <QRegularExpression>
#include <QCoreApplication>
#include <QSet>

#include <functional>
#include <map>

#include "../querybuilder_marco/PruebaMarco.h"
#include "RegistroServicios.h"
#include "componente/ArchivoDiseno.h"
#include "componente/DisenoReporte.h"
#include "designs/CatalogoDisenos.h"
#include "engine/CaptionsReporte.h"
#include "componente/ReporteGrafico.h"
#include "engine/ConstructorDatosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DisenosIntegrados.h"
#include "engine/EleccionDisenoReporte.h"
#include "engine/EstadoReportes.h"
#include "engine/VentanasReportes.h"
#include "numeros/Monto.h"
#include "querybuilder/ConstructorDatosReporte1.h"

namespace {

QString Clave(int n) { return RegistroConstructoresReporte::ClaveNumerada(n); }

// A design of one title label and a detail band.
std::shared_ptr<const DisenoReporte> DisenoMinimo(const QString& nombre) {
  // Built as mutable and returned as shared const, so a registered factory can hand it out while
  // no caller can alter it afterwards.
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = nombre;
  SeccionReporte cabeza;
  cabeza.nombre = QStringLiteral("ReportHeader");
  cabeza.tipo = TipoSeccion::ReportHeader;
  cabeza.alto = 240;
  ControlReporte titulo;
  titulo.nombre = QStringLiteral("lblTitulo");
  titulo.ancho = 4000;
  titulo.alto = 240;
  cabeza.controles << titulo;
  d->secciones << cabeza;
  SeccionReporte detalle;
  detalle.nombre = QStringLiteral("Detail");
  detalle.alto = 100;
  d->secciones << detalle;
  return d;
}

// A value as the tests compare it: NULL, a day and time, an amount read
// back half to even with its four decimals, or the text.
QString Texto(const QVariant& v) {
  // NULL is tested before the type, so an empty date or amount prints as NULL instead of as an
  // empty or zero value.
  if (v.isNull()) return QStringLiteral("NULL");
  const int t = v.metaType().id();
  if (t == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  const QString s = v.toString();
  // A driver may hand a date back as text, as SQLite does. The first 16 characters are kept and a
  // T becomes a space, so "2026-05-04T10:00:00" and a real QDateTime both print "2026-05-04
  // 10:00".
  static const QRegularExpression fecha(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[ T]\\d{2}:\\d{2}"));
  if (fecha.match(s).hasMatch()) return s.left(16).replace(u'T', u' ');
  // A floating value or a Monto goes through Monto, so 250.5 prints "250.5000" on every engine. If
  // the conversion fails, the code falls through to the plain text.
  if (t == QMetaType::Double || t == QMetaType::Float || v.metaType() == QMetaType::fromType<Monto>()) {
    if (const std::optional<Monto> m = Monto::desdeVariant(v)) return m->toStringFijo();
  }
  // Only text with a decimal point counts as an amount here. An id such as "11" stays "11", and so
  // does a whole amount that came back as an integer, which is why EsImporte decides by column
  // name.
  static const QRegularExpression numero(QStringLiteral("^-?\\d+\\.\\d+$"));
  if (numero.match(s).hasMatch()) {
    if (const std::optional<Monto> m = Monto::leerInvariante(s)) return m->toStringFijo();
  }
  return s;
}

// The amount columns: SQLite keeps a whole amount as an integer, so these
// are compared with their four decimals whatever type they come back as.
bool EsImporte(const QString& columna) {
  // The names are kept in lower case because the lookup lowers its argument, so cpoMonto and
  // cpoMONTO both match. An amount column added to the lists below belongs here too, or its whole
  // amounts would print without decimals on SQLite.
  static const QSet<QString> importes{"cpomonto",   "cposaldo",    "cpoapagar",         "cporesta",
                                      "cporetenciones", "cpototalmov", "cpoestepago", "cpomontoretencion"};
  return importes.contains(columna.toLower());
}

// The rows of an open recordset, those columns of each joined by "|".
QStringList FilasDe(clsRecordset& rs, const QStringList& columnas) {
  // Starts from the first row whatever the cursor's position, and leaves the recordset at its end.
  // A NULL amount keeps its NULL, since only non-null values go through MontoDe.
  QStringList r;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
    QStringList f;
    for (const QString& c : columnas) {
      // A missing column is reported by name without stopping the loop, so one run shows each
      // column that is absent.
      EXPECT_GE(rs.IndiceCampo(c), 0) << c.toStdString();
      const QVariant v = rs.Valor(c);
      f << (EsImporte(c) && !v.isNull() ? clsRecordset::MontoDe(v).toStringFijo() : Texto(v));
    }
    r << f.join(u'|');
  }
  return r;
}

// The order of names in each of these lists is the order of the fields in the expected rows, so a
// column inserted here must also be inserted in the rows below.
const QStringList kBancos{"cpoCodigo", "cpoCuenta", "cpoMonto", "cpoFecha", "cpoReferencia", "cpoDescripcion",
                          "Beneficiario"};
const QStringList kCuentas{"cpoCODIGO", "cpoFECHA",  "cpoDOCUMENTOS",  "cpoCONCEPTO", "cpoSALDO",
                           "cpoAPAGAR", "cpoRESTA",  "cpoRETENCIONES", "cpoDOCUMENTO"};
const QStringList kCaja{"cpoCODIGO", "cpoPUNTOCB", "cpoFECHA", "cpoFORMADEPAGO", "cpoNUMERO", "cpoMONTO"};
const QStringList kAdelantos{"cpoCODIGO", "cpoCONCEPTO", "cpoTOTALMOV", "cpoSALDO", "cpoESTEPAGO", "cpoRESTA"};
const QStringList kRecibo{"cpoTIPOActor",    "cpoNOMBREACTOR",    "cpoCODIGO", "cpoCOBRADOR", "cpoMONTO",
                          "cpoFECHA",        "cpoREALIZADOPOR",   "cpoMontoRetencion", "cpoResta"};
const QStringList kRetenciones{"cpoCODIGO"};

// Payment 1's rows under each subreport, in the order printed.
const QStringList kBancosPago1{"31|CB1|40.0000|2026-05-04 11:00|T-1|DEP: PAGO 1|ANA",
                               "30|CB1|60.0000|2026-05-05 09:00|T-2|DEP: |NULL"};
// The first row reads 300 due, 200 paid, 100 left, with withholdings 7 + 3 = 10. The second has no
// due date, document or withholdings in the data: its date and documents stay NULL while its
// withholdings print as 0.0000.
const QStringList kCuentasPago1{
    "11|2026-05-20 00:00|FCT A-00077|FACTURA 77|300.0000|200.0000|100.0000|10.0000|FCT A-00077",
    "12|NULL|NULL|NOTA DEBITO|50.0000|50.0000|0.0000|0.0000|NULL"};
// Movement 20 prints before 21 although it is inserted after it, and its date is five minutes
// earlier.
const QStringList kCajaPago1{"20|C1|2026-05-04 10:00|CHEQUE|CH-9|100.0000",
                             "21|C2|2026-05-04 10:05|EFECTIVO|NULL|150.0000"};
// The movement's own amount is stored as -100 while the balance on the payment line is 100; with
// 60 used by this payment, 40 is left.
const QStringList kAdelantosPago1{"13|ADELANTO|-100.0000|100.0000|60.0000|40.0000"};

// Builder II as the receipt meets it: the withholdings of the payment, or
// a refusal when the test asks for one.
class RetencionesDePrueba : public ConstructorDatosReporte {
 public:
  // What Preparar returns; a test sets it to false to play a builder that declines.
  bool resultado = true;
  // The mode and the payment id of each call, in call order, so a test can check both the values
  // passed and how many times the builder ran.
  std::vector<qint32> modos;
  std::vector<qint64> pagos;

  bool Prepara(const QString& modulo, const QString& clave) const override {
    return modulo == QLatin1String("REPORTES") && clave == Clave(119);
  }
  DeclaracionParametros Declaracion(const QString&, const QString&) const override {
    return DeclaracionParametros().Toma(QStringLiteral("idPagoCuenta"), ParametrosReporte::Tipo::Entero);
  }
  // The call is recorded and the query filled in before the result is returned, so a refusal still
  // leaves its trace in modos and pagos.
  bool Preparar(clsZelReportes&, ContextoCorridaReporte& c) override {
    modos.push_back(c.Modo);
    const qint64 id = c.Parametros.LeerEntero(QStringLiteral("idPagoCuenta"));
    pagos.push_back(id);
    // The query gives back the payment's own id, so a single row "1" in the slot proves that the
    // receipt's id reached this builder and that its query was run and bound.
    c.SQL = QStringLiteral("SELECT R.idPagoCuenta AS cpoCODIGO FROM PagosCuenta R WHERE R.idPagoCuenta = ?");
    c.Valores = {id};
    return resultado;
  }
};

// Notes the key it was asked to show and reports success without drawing anything, which lets a
// whole run finish without a window.
class VisorGrabado : public VentanasReportes {
 public:
  QStringList vistos;
  bool MostrarVisor(clsZelReportes&, const QString& clave, ReporteGrafico&, bool) override {
    vistos << clave;
    return true;
  }
};

class ComprobantePago : public PruebaMarco {
 protected:
  void SetUp() override {
    PruebaMarco::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before touching a database that may not be there.
    if (IsSkipped() || HasFatalFailure()) return;
    for (int n : {69, 70, 71, 72, 77, 119}) {
      const QString nombre = EleccionDisenoReporte::DisenoFijo(n);
      ASSERT_FALSE(nombre.isEmpty()) << n;
      // The name is captured by value because the factory is called long after this loop variable
      // is gone.
      DisenosIntegrados::Registrar(nombre, [nombre] { return DisenoMinimo(nombre); });
      disenos << nombre;
    }
    registro.Registrar(RegistroConstructoresReporte::Etapa::II, retenciones);
    Datos();
  }
  void TearDown() override {
    // The design registry outlives the test, so the names added in SetUp are taken out again.
    // After a skipped SetUp the list is empty and nothing is removed.
    for (const QString& n : disenos) DisenosIntegrados::Quitar(n);
    PruebaMarco::TearDown();
  }

  // Payment 1 settles two movements (the document-less one first in its
  // rows), was paid by cheque and cash (and an annulled cash row), went
  // through the bank twice and used an advance through payment 3, which
  // consumed it. Payment 2 has no movement of any kind and no collector.
  void Datos() {
    // The customers, collectors, payment forms, tills and bank accounts come first, so the later
    // rows that name them find them already there.
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'CLIENTE 1')");
    sql("INSERT INTO Personal (idPersonal, Descripcion, Nombre) VALUES ('COB1', 'COB1', 'JUAN COBRADOR')");
    sql("INSERT INTO FormasDePago (idFormaDePago, Descripcion) VALUES ('RCEFE', 'EFECTIVO'), ('RCCHQ', 'CHEQUE')");
    sql("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'CAJA 1'), ('C2', 'CAJA 2')");
    sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB1', 'DEF')");
    sql("INSERT INTO OperacionBancos (idOperacionBanco, Descripcion) VALUES ('DEP', 'DEPOSITO')");
    sql("INSERT INTO TiposDocumentosFiscales (Codigo, Descripcion, Abreviatura, EsFiscal) VALUES (98, 'FACTURA "
        "PRUEBA', 'FCT', 1)");
    sql("INSERT INTO Documentos (idFactura, Tipo, Numero, PrefijoNumero) VALUES (5, 98, 77, 'A-')");
    // The document text FCT A-00077 agrees with the fiscal document this row points to through
    // Doc1: abbreviation FCT, prefix A- and number 77 padded to five digits.
    sql("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, idCliente, Vencimiento, Documentos, Concepto, "
        "Monto, Doc1) VALUES (11, 'CXCOBRAR', 'C1', '2026-05-20 00:00:00', 'FCT A-00077', 'FACTURA 77', 300, 5)");
    sql("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, idCliente, Concepto, Monto) VALUES (12, "
        "'CXCOBRAR', 'C1', 'NOTA DEBITO', 50)");
    // An advance is a movement in the customer's favour, hence the negative amount.
    sql("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, idCliente, Concepto, Monto) VALUES (13, "
        "'CXCOBRAR', 'C1', 'ADELANTO', -100)");
    // The amount 250.5 differs from the 250 that the cash rows and the settled lines each add up
    // to, so a receipt that summed its details would not match. Net of the 10.25 withheld it gives
    // 240.25.
    sql("INSERT INTO PagosCuenta (idPagoCuenta, idCliente, Fecha, idCobrador, Monto, RealizadoPor, RetencionMonto) "
        "VALUES (1, 'C1', '2026-05-04 10:00:00', 'COB1', 250.5, 'ANA', 10.25)");
    // No idCobrador is given, so the receipt must still come out when there is no collector to
    // look up.
    sql("INSERT INTO PagosCuenta (idPagoCuenta, idCliente, Fecha, Monto, RealizadoPor, RetencionMonto) VALUES (2, "
        "'C1', '2026-05-06 08:00:00', 0, 'LUIS', 0)");
    // RebajaCreditoidPagoCuenta = 1 ties this credit payment to payment 1; the advances of payment
    // 1 are found through it and not among its own lines.
    sql("INSERT INTO PagosCuenta (idPagoCuenta, idCliente, Fecha, Monto, RebajaCredito, RebajaCreditoidPagoCuenta) "
        "VALUES (3, 'C1', '2026-05-04 10:00:00', 60, 1, 1)");
    sql("INSERT INTO PagosCuenta_Detalle (idPagosCuenta_Detalle, idPagoCuenta, idMovimientoCuenta, Saldo, "
        "MontoAPagar) VALUES (1, 1, 12, 50, 50)");
    sql("INSERT INTO PagosCuenta_Detalle (idPagosCuenta_Detalle, idPagoCuenta, idMovimientoCuenta, Saldo, "
        "MontoAPagar, Retencion, RetencionImpuesto) VALUES (2, 1, 11, 300, 200, 7, 3)");
    sql("INSERT INTO PagosCuenta_Detalle (idPagosCuenta_Detalle, idPagoCuenta, idMovimientoCuenta, Saldo, "
        "MontoAPagar) VALUES (3, 3, 13, 100, 60)");
    // In this table idCuenta carries the payment's id: 1 here, and 3 in the row that belongs to
    // the credit payment.
    sql("INSERT INTO MovimientoCaja (idMovimiento, idCaja, idCuenta, idFormaDePago, Documento, Monto, Fecha, "
        "Anulado) VALUES (21, 'C2', 1, 'RCEFE', NULL, 150, '2026-05-04 10:05:00', 0)");
    sql("INSERT INTO MovimientoCaja (idMovimiento, idCaja, idCuenta, idFormaDePago, Documento, Monto, Fecha, "
        "Anulado) VALUES (20, 'C1', 1, 'RCCHQ', 'CH-9', 100, '2026-05-04 10:00:00', 0)");
    // Annulled, and dated between the two valid rows of the same payment; if it were let in, its
    // 999 would show up in the middle of the list.
    sql("INSERT INTO MovimientoCaja (idMovimiento, idCaja, idCuenta, idFormaDePago, Documento, Monto, Fecha, "
        "Anulado) VALUES (22, 'C1', 1, 'RCEFE', NULL, 999, '2026-05-04 10:01:00', 1)");
    // Belongs to payment 3, so it checks that the cash of one payment does not leak into
    // another's.
    sql("INSERT INTO MovimientoCaja (idMovimiento, idCaja, idCuenta, idFormaDePago, Monto, Fecha, Anulado) VALUES "
        "(23, 'C1', 3, 'RCEFE', 5, '2026-05-04 10:02:00', 0)");
    sql("INSERT INTO MovimientoBancos (idMovimiento, idCB, idOperacionBanco, Monto, Fecha, Documento, InfoAdic, "
        "Beneficiario, idPagoCuenta) VALUES (30, 'CB1', 'DEP', 60, '2026-05-05 09:00:00', 'T-2', NULL, NULL, 1)");
    sql("INSERT INTO MovimientoBancos (idMovimiento, idCB, idOperacionBanco, Monto, Fecha, Documento, InfoAdic, "
        "Beneficiario, idPagoCuenta) VALUES (31, 'CB1', 'DEP', 40, '2026-05-04 11:00:00', 'T-1', 'PAGO 1', 'ANA', "
        "1)");
    // Tied to no payment and dated before the other two, so it would print first if the filter on
    // the payment were lost.
    sql("INSERT INTO MovimientoBancos (idMovimiento, idCB, idOperacionBanco, Monto, Fecha, Documento, idPagoCuenta) "
        "VALUES (32, 'CB1', 'DEP', 70, '2026-05-04 09:00:00', 'T-3', NULL)");
  }

  // Mode 1 is the graphic run and 0 the text run. The context keeps a plain pointer to the design,
  // so the caller must hold the design until its last check.
  ContextoCorridaReporte Contexto(int n, ReporteGrafico* diseno, qint32 modo = 1) {
    ContextoCorridaReporte c;
    c.Modulo = QStringLiteral("REPORTES");
    c.ClaveReporte = Clave(n);
    c.Modo = modo;
    c.Diseno = diseno;
    c.Alcance = std::make_shared<const AlcanceCompania>();
    return c;
  }
  // The id is set as an integer and the two texts as shown text. The kind matters: an id set as
  // shown text is refused.
  static void Recibo(ContextoCorridaReporte& c, qint64 id, const QString& etiqueta, const QString& nombre) {
    c.Parametros.Entero(QStringLiteral("idPagoCuenta"), id);
    c.Parametros.TextoMostrado(QStringLiteral("Etiqueta"), etiqueta);
    c.Parametros.TextoMostrado(QStringLiteral("Nombre"), nombre);
  }
  std::unique_ptr<ReporteGrafico> NuevoDiseno(int n = 70) {
    return std::make_unique<ReporteGrafico>(DisenoMinimo(EleccionDisenoReporte::DisenoFijo(n)));
  }
  // The tests number slots from 1 while the shared state counts from 0, so slot 5 is index 4. The
  // state is shared, so the answer reflects the latest run.
  std::shared_ptr<ReporteGrafico> Ranura(int n) { return EstadoReportes::Actual()->SubReporte(n - 1); }
  // The rows bound to a design.
  static QStringList Enlazadas(const ReporteGrafico* d, const QStringList& columnas) {
    // The marker keeps a design with nothing bound apart from one bound to an empty recordset,
    // which gives an empty list.
    if (!d || !d->Datos()) return {QStringLiteral("<nada enlazado>")};
    return FilasDe(*d->Datos(), columnas);
  }
  // The rows of the query a call left.
  QStringList Filas(const ContextoCorridaReporte& c, const QStringList& columnas) {
    // Runs the query again with its bound values on the test's own connection. On failure the
    // database error becomes the only row, so it appears in the failed comparison.
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, c.SQL, c.Valores)) return {QStringLiteral("<error> ") + db_.UltimoError().text()};
    return FilasDe(rs, columnas);
  }
  // Looks at all eleven slots in both places a subreport is kept, the shared state and the
  // context, since a leftover in either could be printed by a later report.
  void SinRanuras(const ContextoCorridaReporte& c) {
    for (int n = 1; n <= 11; ++n) {
      EXPECT_EQ(Ranura(n), nullptr) << n;
      EXPECT_EQ(c.Subreportes[static_cast<size_t>(n - 1)], nullptr) << n;
    }
  }

  // Must stay declared before marco, whose initializer takes its address; members are destroyed in
  // reverse order, so marco also goes before the registry it points to.
  RegistroConstructoresReporte registro;
  std::shared_ptr<RetencionesDePrueba> retenciones = std::make_shared<RetencionesDePrueba>();
  // The process's branches, with the test's later builders.
  std::shared_ptr<ConstructorDatosReporte1> marco = std::make_shared<ConstructorDatosReporte1>(nullptr, &registro);
  QStringList disenos;
};

TEST_P(ComprobantePago, LosCincoSubreportesEnSusRanurasConSusFilasYLaFilaDelRecibo) {
  Reportes();
  const auto diseno = NuevoDiseno();
  ContextoCorridaReporte c = Contexto(70, diseno.get());
  // Quotes of every kind print as they are.
  Recibo(c, 1, QStringLiteral("Cliente:"), QStringLiteral("O'Brien \"Peña\" \\ C.A.'); DROP TABLE PagosCuenta; --"));
  ASSERT_TRUE(marco->Preparar(Reportes(), c)) << c.Motivo.toStdString();

  // The slot follows the order in which the receipt takes its subreports, not their numbers alone:
  // 71 goes to slot 2 because 70 is the receipt itself.
  const struct {
    int ranura, numero;
    QStringList columnas, filas;
  } casos[] = {
      {1, 69, kBancos, kBancosPago1},
      {2, 71, kCuentas, kCuentasPago1},
      {3, 72, kCaja, kCajaPago1},
      {4, 77, kAdelantos, kAdelantosPago1},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.numero);
    ASSERT_NE(Ranura(k.ranura), nullptr);
    // Both places must hold the same object, so that the rows bound through one are the rows seen
    // through the other.
    EXPECT_EQ(c.Subreportes[static_cast<size_t>(k.ranura - 1)], Ranura(k.ranura));
    EXPECT_EQ(Ranura(k.ranura)->NombreDiseno(), EleccionDisenoReporte::DisenoFijo(k.numero));
    EXPECT_EQ(Enlazadas(Ranura(k.ranura).get(), k.columnas), k.filas);
  }
  // The withholdings: the later builders, in the receipt's own mode, on
  // the fifth slot.
  ASSERT_NE(Ranura(5), nullptr);
  EXPECT_EQ(Ranura(5)->NombreDiseno(), EleccionDisenoReporte::DisenoFijo(119));
  // Comparing the whole list also proves that the builder was called exactly once.
  EXPECT_EQ(retenciones->modos, std::vector<qint32>{1});
  EXPECT_EQ(retenciones->pagos, std::vector<qint64>{1});
  EXPECT_EQ(Enlazadas(Ranura(5).get(), kRetenciones), QStringList{"1"});
  for (int n = 6; n <= 11; ++n) EXPECT_EQ(Ranura(n), nullptr) << n;

  const QStringList recibo{
      "Cliente:|O'Brien \"Peña\" \\ C.A.'); DROP TABLE PagosCuenta; --|1|JUAN COBRADOR|250.5000|2026-05-04 "
      "10:00|ANA|10.2500|240.2500"};
  // The same row is read two ways: from the recordset bound to the design, and by running again
  // the query left in the context.
  EXPECT_EQ(Enlazadas(diseno.get(), kRecibo), recibo);
  EXPECT_EQ(Filas(c, kRecibo), recibo);
  EXPECT_FALSE(c.SQL.contains(QStringLiteral("O'Brien"))) << "the texts are bound, never written";
}

TEST_P(ComprobantePago, EnModoTextoLosSubreportesSonGraficosYLasRetencionesDelModoDelRecibo) {
  Reportes();
  // With no design and mode 0 the receipt has nothing to bind itself to, so its row is checked
  // through the query alone.
  ContextoCorridaReporte c = Contexto(70, nullptr, 0);
  Recibo(c, 1, QStringLiteral("Acreedor:"), QStringLiteral("PROVEEDOR"));
  ASSERT_TRUE(marco->Preparar(Reportes(), c)) << c.Motivo.toStdString();
  EXPECT_EQ(Enlazadas(Ranura(2).get(), kCuentas), kCuentasPago1);
  EXPECT_EQ(retenciones->modos, std::vector<qint32>{0});
  EXPECT_EQ(Ranura(5)->Datos(), nullptr) << "text mode binds nothing";
  EXPECT_EQ(Filas(c, {"cpoTIPOActor", "cpoNOMBREACTOR", "cpoCODIGO"}), QStringList{"Acreedor:|PROVEEDOR|1"});
}

TEST_P(ComprobantePago, UnPagoSinMovimientosSaleConSusSubreportesVaciosYSinCobrador) {
  Reportes();
  const auto diseno = NuevoDiseno();
  ContextoCorridaReporte c = Contexto(70, diseno.get());
  Recibo(c, 2, QString(), QString());
  ASSERT_TRUE(marco->Preparar(Reportes(), c)) << c.Motivo.toStdString();
  // Indexed by slot minus one, so this order must match the slots: 69, 71, 72, 77.
  const QStringList* columnas[] = {&kBancos, &kCuentas, &kCaja, &kAdelantos};
  for (int ranura = 1; ranura <= 4; ++ranura) {
    SCOPED_TRACE(ranura);
    ASSERT_NE(Ranura(ranura), nullptr) << "present though empty";
    ASSERT_NE(Ranura(ranura)->Datos(), nullptr);
    EXPECT_EQ(Enlazadas(Ranura(ranura).get(), *columnas[ranura - 1]), QStringList{});
  }
  // Unset label and name print as empty fields while the missing collector is NULL, and 0 minus 0
  // leaves a net of 0.0000.
  EXPECT_EQ(Enlazadas(diseno.get(), kRecibo), QStringList{"||2|NULL|0.0000|2026-05-06 08:00|LUIS|0.0000|0.0000"});
}

TEST_P(ComprobantePago, UnSubreporteQueFallaONoSeCreaDejaTodasLasRanurasVacias) {
  // Each case breaks one condition through preparar just before the run; motivo is the text that
  // the refusal reason must contain.
  struct Caso {
    const char* que;
    std::function<void()> preparar;
    const char* motivo;
  } casos[] = {
      {"the withholdings decline", [this] { retenciones->resultado = false; }, ""},
      {"no later builder for the withholdings", [this] { registro.Retirar(retenciones.get()); }, "REPORTES_119"},
      {"a design that cannot be created",
       [] { DisenosIntegrados::Quitar(EleccionDisenoReporte::DisenoFijo(77)); }, ""},
  };
  Reportes();
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    // A design an earlier report left behind.
    EstadoReportes::Actual()->SubReporte(8, std::make_shared<ReporteGrafico>(DisenoMinimo(QStringLiteral("viejo"))));
    k.preparar();
    const auto diseno = NuevoDiseno();
    ContextoCorridaReporte c = Contexto(70, diseno.get());
    Recibo(c, 1, QStringLiteral("Cliente:"), QStringLiteral("X"));
    EXPECT_FALSE(marco->Preparar(Reportes(), c));
    // Beyond the five slots of the receipt, this also covers slot 9, where the loop put a leftover
    // design, so a failed run must clear slots it never filled.
    SinRanuras(c);
    EXPECT_EQ(diseno->Datos(), nullptr) << "nothing bound";
    EXPECT_TRUE(c.Motivo.contains(QString::fromLatin1(k.motivo))) << c.Motivo.toStdString();
    // Ends the refusal set by the first case, so that the next one does not fail for that reason.
    retenciones->resultado = true;
  }
}

TEST_P(ComprobantePago, CadaSubreporteSoloConSuClaveDaSusFilasPorId) {
  Reportes();
  // Payment 3 appears under 71, 72 and 77 to show the two sides of a credit payment: its line is a
  // settled movement of its own, yet an advance only for payment 1.
  const struct {
    const char* que;
    int numero;
    qint64 pago;
    QStringList columnas, filas;
  } casos[] = {
      {"bank movements by date", 69, 1, kBancos, kBancosPago1},
      {"no bank movement", 69, 2, kBancos, {}},
      {"settled movements, one without a document", 71, 1, kCuentas, kCuentasPago1},
      {"the credit payment's own settled line", 71, 3, kCuentas,
       {"13|NULL|NULL|ADELANTO|100.0000|60.0000|40.0000|0.0000|NULL"}},
      {"cash rows, the annulled one left out", 72, 1, kCaja, kCajaPago1},
      {"another payment's cash", 72, 3, kCaja, {"23|C1|2026-05-04 10:02|EFECTIVO|NULL|5.0000"}},
      {"advances through the credit payment", 77, 1, kAdelantos, kAdelantosPago1},
      {"a credit payment's own lines are no advances of it", 77, 3, kAdelantos, {}},
      {"no advance", 77, 2, kAdelantos, {}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    const auto diseno = NuevoDiseno(k.numero);
    ContextoCorridaReporte c = Contexto(k.numero, diseno.get());
    // The id is the only parameter set; run alone, a subreport needs neither the label nor the
    // name of the receipt.
    c.Parametros.Entero(QStringLiteral("idPagoCuenta"), k.pago);
    ASSERT_TRUE(marco->Preparar(Reportes(), c)) << c.Motivo.toStdString();
    EXPECT_EQ(Enlazadas(diseno.get(), k.columnas), k.filas);
    // Without an explicit order the engines may return the rows differently, and a comparison
    // could pass by chance.
    EXPECT_TRUE(c.SQL.contains(QStringLiteral("ORDER BY"))) << c.SQL.toStdString();
  }
}

TEST_P(ComprobantePago, LosIdsQueNoSonEnterosSeRechazanSinEnlazarNada) {
  Reportes();
  // In order: an expression, an unset value, a fraction, a number of twenty digits that does not
  // fit in 64 bits, a valid number given as shown text, and no parameter at all.
  const std::function<void(ParametrosReporte&)> hostiles[] = {
      [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idPagoCuenta"), QStringLiteral("1 OR 1=1")); },
      [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idPagoCuenta"), QString()); },
      [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idPagoCuenta"), QStringLiteral("1.5")); },
      [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idPagoCuenta"), QStringLiteral("99999999999999999999")); },
      [](ParametrosReporte& p) { p.TextoMostrado(QStringLiteral("idPagoCuenta"), QStringLiteral("1")); },
      [](ParametrosReporte&) {},
  };
  for (int n : {70, 69, 71, 72, 77}) {
    int i = 0;
    for (const auto& poner : hostiles) {
      SCOPED_TRACE(testing::Message() << n << " case " << i++);
      const auto diseno = NuevoDiseno(n);
      ContextoCorridaReporte c = Contexto(n, diseno.get());
      poner(c.Parametros);
      EXPECT_FALSE(marco->Preparar(Reportes(), c));
      EXPECT_EQ(diseno->Datos(), nullptr);
      EXPECT_FALSE(c.Motivo.isEmpty());
      SinRanuras(c);
    }
  }
  // The list gathers the calls of every case above, so being empty means that the receipt checks
  // its own id before it prepares the withholdings.
  EXPECT_TRUE(retenciones->pagos.empty()) << "no subreport prepared";
}

TEST_P(ComprobantePago, PorLaCorridaDelServicioConValoresTipados) {
  auto visor = std::make_shared<VisorGrabado>();
  RegistroServicios::Instalar<VentanasReportes>(visor);
  typeConfiguracionReporte t;
  t.Clave = Clave(70);
  t.Modulo = QStringLiteral("REPORTES");
  t.NombreReporte = QStringLiteral("Comprobante");
  t.PreferirVersion = eUsarVersionWindows;
  ASSERT_TRUE(Reportes().RegistrarConfiguracionReporte(t, true));
  RegistroConstructoresReporte::Global().Registrar(RegistroConstructoresReporte::Etapa::I, marco);
  PeticionReporte p;
  p.Parametros.Entero(QStringLiteral("idPagoCuenta"), 1);
  p.Parametros.TextoMostrado(QStringLiteral("Etiqueta"), QStringLiteral("Cliente:"));
  p.Parametros.TextoMostrado(QStringLiteral("Nombre"), QStringLiteral("CLIENTE 1"));
  // The result is kept and checked only after both global registrations are withdrawn, so a failed
  // check cannot leave them behind for the next test.
  const bool hecho = Reportes().Reporte(70, p);
  RegistroConstructoresReporte::Global().Retirar(marco.get());
  RegistroServicios::RetirarSiEs<VentanasReportes>(visor.get());
  EXPECT_TRUE(hecho) << Reportes().MotivoUltimaCorrida().toStdString();
  EXPECT_EQ(visor->vistos, QStringList{Clave(70)});
  // Shows that the typed id went through the whole run, from the request to the last subreport.
  EXPECT_EQ(retenciones->pagos, std::vector<qint64>{1});
}

// The receipt's own design as the program installs it: the run writes its
// captions without the template message, the title and the company name
// print each on its own line, and the amount net of withholdings is printed
// as the payment's total, never as a remainder left to pay.
TEST_P(ComprobantePago, ConElDisenoInstaladoNoHayAvisoDePlantillaYElTituloNoPisaLaCompania) {
  const QString nombre = EleccionDisenoReporte::DisenoFijo(70);
  QString error;
  // The designs are read from the disenos folder beside the test program, so they must be deployed
  // there for this test to run.
  auto instalado = ArchivoDiseno::Leer(
      CatalogoDisenos::RutaDiseno(QCoreApplication::applicationDirPath() + QStringLiteral("/disenos"), nombre), error);
  ASSERT_TRUE(instalado) << error.toStdString();
  // Takes the name that SetUp gave to the minimal design, so the run draws the installed one;
  // TearDown removes it by that same name.
  DisenosIntegrados::Registrar(nombre, [instalado] { return instalado; });
  // Lays the report out when asked to show it and keeps the resulting document, because the checks
  // come after the run has ended. A report that cannot be laid out makes the run fail.
  struct Visor : VentanasReportes {
    DocumentoReporte documento;
    bool MostrarVisor(clsZelReportes&, const QString&, ReporteGrafico& r, bool) override {
      QString e;
      if (!r.Ejecutar(e)) return false;
      documento = r.Documento();
      return true;
    }
  };
  auto visor = std::make_shared<Visor>();
  RegistroServicios::Instalar<VentanasReportes>(visor);
  typeConfiguracionReporte t;
  t.Clave = Clave(70);
  t.Modulo = QStringLiteral("REPORTES");
  t.NombreReporte = QStringLiteral("Comprobante");
  t.PreferirVersion = eUsarVersionWindows;
  ASSERT_TRUE(Reportes().RegistrarConfiguracionReporte(t, true));
  RegistroConstructoresReporte::Global().Registrar(RegistroConstructoresReporte::Etapa::I, marco);
  PeticionReporte p;
  p.TituloR = QStringLiteral("Comprobante de Pago");
  p.Parametros.Entero(QStringLiteral("idPagoCuenta"), 1);
  p.Parametros.TextoMostrado(QStringLiteral("Etiqueta"), QStringLiteral("Cliente:"));
  p.Parametros.TextoMostrado(QStringLiteral("Nombre"), QStringLiteral("CLIENTE 1"));
  const bool hecho = Reportes().Reporte(70, p);
  RegistroConstructoresReporte::Global().Retirar(marco.get());
  RegistroServicios::RetirarSiEs<VentanasReportes>(visor.get());
  EXPECT_TRUE(hecho) << Reportes().MotivoUltimaCorrida().toStdString();
  for (const auto& m : mensajes.preguntas()) EXPECT_NE(m.texto, CaptionsReporte::MensajePlantillaIncorrecta());
  ASSERT_FALSE(visor->documento.paginas.isEmpty());
  // A rectangle that stays null means the control was not found on the first page, which the
  // assertions rule out before any positions are compared.
  QRectF titulo, compania;
  for (const ElementoPagina& e : visor->documento.paginas.first().elementos) {
    if (e.control == QLatin1String("lblTitulo")) titulo = e.caja;
    if (e.control == QLatin1String("lblCompania")) compania = e.caja;
  }
  ASSERT_FALSE(titulo.isNull());
  ASSERT_FALSE(compania.isNull());
  // The two-line title stands whole above the company line.
  EXPECT_LE(titulo.bottom(), compania.top());
  QRectF neto;
  QString textoNeto, rotuloNeto;
  for (const ElementoPagina& e : visor->documento.paginas.first().elementos) {
    // No element of the page may carry this caption, whichever control it comes from; trimming
    // keeps padding from hiding it.
    EXPECT_NE(e.texto.trimmed(), QStringLiteral("Resta:")) << e.control.toStdString();
    if (e.control == QLatin1String("fldcpoResta")) {
      neto = e.caja;
      textoNeto = e.texto;
    }
  }
  ASSERT_FALSE(neto.isNull());
  // The printed form has a decimal comma and two decimals, while the same value in the data reads
  // 240.2500.
  EXPECT_EQ(textoNeto, QStringLiteral("240,25"));
  // The caption is found by position and not by control name: a text with the same top edge as the
  // amount that ends at or before its left edge. If several fit, the last in page order is kept.
  for (const ElementoPagina& e : visor->documento.paginas.first().elementos)
    if (e.tipo == ElementoPagina::Tipo::Texto && e.caja.top() == neto.top() && e.caja.right() <= neto.left())
      rotuloNeto = e.texto;
  EXPECT_EQ(rotuloNeto, QStringLiteral("Total Pago:"));
}

// Parameterized tests run only once they are instantiated; this line gives each test above its run
// on each engine.
VELMORA_EN_CADA_MOTOR(ComprobantePago);

}  // namespace
