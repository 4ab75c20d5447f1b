// The fiscal movement ledger of a month on each engine, run by a station
// under the program's daily login: the rows of every kind of document with
// their data and balances, what stays out, a month rebuilt again, and the
// run as one transaction in the month's turn: a failure at any step, a
// killed station and two stations at once leave no row lost, doubled or
// half-written.
#include "PruebaKardex.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "EstacionMatable.h"
#include "clsRecordset.h"
#include "computed/BloqueoKardexFiscal.h"
#include "computed/ConstructorKardexFiscal.h"
#include "computed/ConstructoresReporteTemporal.h"
#include "computed/clsReporteTemporal.h"
#include "numeros/Monto.h"

namespace {

// How long a station waits for the other's signal before the test gives up.
constexpr std::chrono::seconds kEspera{120};

TEST(KardexFiscal, DocumentNumbersAreTrimmedAndKeepTheirLast25Characters) {
  const struct {
    const char* numero;
    const char* guardado;
  } casos[] = {
      {"  F-00000000000000000000000777", "0000000000000000000000777"},
      {"1234567890123456789012345", "1234567890123456789012345"},
      {" A-7 ", "A-7"},
      {"   ", ""},
      {"", ""},
  };
  for (const auto& k : casos)
    EXPECT_EQ(ConstructorKardexFiscal::NumeroDocumento(QString::fromLatin1(k.numero)), QString::fromLatin1(k.guardado))
        << k.numero;
}

TEST(KardexFiscal, TheLockNameFitsTheServerAndKeepsTheMonthAndCompany) {
  const QString largo(80, u'x');
  const QString n = BloqueoKardexFiscal::Nombre(largo, QStringLiteral("DEF"), 3, 2026);
  EXPECT_EQ(n.size(), 64);
  EXPECT_TRUE(n.startsWith(QStringLiteral("velmora_kardex_2026_3_DEF_"))) << n.toStdString();
  EXPECT_NE(BloqueoKardexFiscal::Nombre(QStringLiteral("b"), QStringLiteral("DEF"), 3, 2026),
            BloqueoKardexFiscal::Nombre(QStringLiteral("b"), QStringLiteral("DEF"), 4, 2026));
  EXPECT_NE(BloqueoKardexFiscal::Nombre(QStringLiteral("b"), QStringLiteral("DEF"), 3, 2026),
            BloqueoKardexFiscal::Nombre(QStringLiteral("b"), QStringLiteral("OTRA"), 3, 2026));
}

TEST(KardexFiscal, TheWindowFindsTheLedgerByItsAction) {
  ConstructoresReporteTemporal::RegistrarTodos();
  auto b = ConstructoresReporteTemporal::Crear(QStringLiteral("resumenkardexarticulo"));
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->TransaccionPropia());
  EXPECT_NE(dynamic_cast<ConstructorKardexFiscal*>(b.get()), nullptr);
}

// A station's progress whose cancel the test sets.
class ProgresoCancelable : public ProgresoReporteTemporalMudo {
 public:
  bool Cancelado() const override { return cancelado; }
  bool cancelado = false;
};

class KardexFiscalPrueba : public PruebaKardex {
 protected:
  void SetUp() override {
    PruebaKardex::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    llenar();
  }

  // March 2026 of company DEF, inventory DEF, whose first snapshot is taken
  // on the 3rd: A holds 12.5 in three lines there, B only in the snapshot
  // before (6.5), C in none. Another inventory's snapshot of the 2nd and
  // the month's later snapshot are not the start.
  void llenar() {
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'PROVEEDOR 1')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('CL1', 'CLIENTE 1')");
    // Item, hidden, kept in stock, type.
    for (const char* i : {"('A', 0, 1, 0)", "('B', 0, 1, 0)", "('C', 0, 1, 0)", "('H', 1, 1, 0)", "('N', 0, 0, 0)",
                          "('S', 0, 1, 1)"})
      sql(QStringLiteral("INSERT INTO Items (idItem, Oculto, Inventariar, TipoItem) VALUES ") + QString::fromLatin1(i));
    for (const char* s : {"(1, '2026-02-28 00:00:00', '2026-02-28 20:00:00', 'DEF')",
                          "(2, '2026-03-03 00:00:00', '2026-03-03 07:00:00', 'DEF')",
                          "(3, '2026-03-02 00:00:00', '2026-03-02 07:00:00', 'OTRO')",
                          "(4, '2026-03-20 00:00:00', '2026-03-20 07:00:00', 'DEF')"})
      sql(QStringLiteral("INSERT INTO InstantaneasInventario (Codigo, Dia, Fecha, Inv) VALUES ") + QString::fromLatin1(s));
    for (const char* s : {"(1, 'DEF', 'A', 'UND', 'DEF', 99)", "(1, 'DEF', 'B', 'UND', 'DEF', 6.5)",
                          "(2, 'DEF', 'A', 'UND', 'DEF', 10.25)", "(2, 'DEP2', 'A', 'UND', 'DEF', 1)",
                          "(2, 'DEP2', 'A', 'UND', 'L1', 1.25)", "(3, 'DEF', 'A', 'UND', 'DEF', 500)",
                          "(4, 'DEF', 'A', 'UND', 'DEF', 777)"})
      sql(QStringLiteral("INSERT INTO InstantaneasInventario_Detalle (Codigo, idDeposito, idItem, idUnidad, "
                         "ItemCapaCodigo, Cantidad) VALUES ") +
          QString::fromLatin1(s));

    // Purchases: id, fiscal, invoice date, number, type; their goods moves.
    sql("INSERT INTO Compras (idCompra, Fiscal, idCompania, idProveedor, FechaFactura, Documento, TipoDocumento) VALUES "
        "(1, 1, 'DEF', 'P1', '2026-03-05 09:00:00', '  F-00000000000000000000000777', 1), "
        "(2, 1, 'DEF', 'P1', '2026-03-06 00:00:00', 'NC-9', 3), "
        "(3, 1, 'DEF', 'P1', '2026-04-01 00:00:00', 'ABRIL', 1), "
        "(4, 0, 'DEF', 'P1', '2026-03-07 00:00:00', 'NOFISCAL', 1)");
    sql("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES (1, 11, 0), (2, 21, 1), (3, 13, 0), "
        "(4, 14, 0)");
    sql("INSERT INTO IngresoMercancia (idIngreso, idCompania, FechaValidacion, Documento) VALUES "
        "(11, 'DEF', '2026-03-05 09:00:00', 'E-11'), (12, 'DEF', '2026-03-10 15:00:00', 'ENT-12'), "
        "(13, 'DEF', '2026-04-01 00:00:00', 'E-13'), (14, 'DEF', '2026-03-07 00:00:00', 'E-14'), "
        "(15, 'DEF', '2026-03-02 10:00:00', 'ANTES'), (16, 'OTRA', '2026-03-20 00:00:00', 'OTRA')");
    sql("INSERT INTO EgresoMercancia (idEgreso, idCompania, FechaValidacion, Documento) VALUES "
        "(11, 'DEF', '2026-03-11 08:00:00', NULL), (21, 'DEF', '2026-03-06 00:00:00', 'S-21')");
    sql("INSERT INTO TrasladoMercancia (idTraslado, idCompania, DBDestino, FechaValidacion) VALUES "
        "(31, 'DEF', 'SUC2', '2026-03-12 00:00:00'), (32, 'DEF', NULL, '2026-03-12 00:00:00')");
    sql("INSERT INTO Ventas (idVenta, idCompania, idCliente, VentaRealizada, Anulado) VALUES "
        "(41, 'DEF', 'CL1', 1, 0), (42, 'DEF', 'CL1', 1, 1), (43, 'DEF', 'CL1', 1, 0), (44, 'DEF', 'CL1', 1, 0), "
        "(45, 'DEF', 'CL1', 1, 0), (46, 'DEF', 'CL1', 1, 0)");
    sql("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Fecha, Dia) VALUES "
        "(41, 0, 123, 'O''B-', '2026-03-15 10:00:00', '2026-03-15 00:00:00'), "
        "(42, 0, 124, NULL, '2026-03-16 10:00:00', '2026-03-16 00:00:00'), "
        "(43, 6, 7, NULL, '2026-03-20 10:00:00', '2026-03-20 00:00:00'), "
        "(44, 0, 8, NULL, '2026-03-31 23:00:00', '2026-03-31 00:00:00'), "
        "(45, 1, 9, NULL, '2026-03-17 10:00:00', '2026-03-17 00:00:00'), "
        "(46, 6, 11, NULL, '2026-03-19 10:00:00', '2026-03-19 00:00:00'), "
        "(46, 0, 10, NULL, '2026-03-18 10:00:00', '2026-03-18 00:00:00')");
    sql("INSERT INTO AjusteInventario (idAjuste, idCompania, Fecha) VALUES (51, 'DEF', '2026-03-25 12:00:00')");

    // Stock-ledger rows: id, document column and id, type, item, quantity,
    // adjustment difference, unit cost.
    const struct {
      int id;
      const char* columna;
      int documento;
      int tipo;
      const char* item;
      const char* cant;
      const char* diferencia;
      const char* costo;
    } filas[] = {
        {101, "idIngreso", 11, 0, "A", "5.5", "0", "10"},   {102, "idIngreso", 11, 0, "H", "1", "0", "10"},
        {103, "idIngreso", 11, 0, "B", "2", "0", "3.5"},    {104, "idEgreso", 21, 1, "A", "1", "0", "-10"},
        {105, "idIngreso", 13, 0, "A", "50", "0", "10"},    {106, "idIngreso", 14, 0, "A", "40", "0", "10"},
        {107, "idIngreso", 12, 0, "A", "3", "0", "10"},     {108, "idIngreso", 12, 0, "C", "1.5", "0", "2"},
        {109, "idIngreso", 15, 0, "A", "60", "0", "10"},    {110, "idIngreso", 16, 0, "A", "70", "0", "10"},
        {111, "idEgreso", 11, 1, "A", "0.5", "0", "-10"},   {112, "idTraslado", 31, 4, "A", "99", "4", "10"},
        {113, "idTraslado", 32, 4, "A", "99", "80", "10"},  {114, "idVenta", 41, 2, "A", "2", "0", "10"},
        {115, "idVenta", 41, 2, "N", "1", "0", "10"},       {116, "idVenta", 41, 2, "S", "1", "0", "10"},
        {117, "idVenta", 42, 2, "A", "90", "0", "10"},      {118, "idVenta", 43, 3, "A", "-1", "0", "0"},
        {119, "idVenta", 44, 2, "B", "1", "0", "0"},        {120, "idVenta", 45, 2, "A", "95", "0", "10"},
        {121, "idAjuste", 51, 5, "A", "7", "-0.25", "10"},  {122, "idVenta", 46, 2, "B", "1", "0", "0"},
    };
    for (const auto& f : filas)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, idCompania, Inv, %1, Tipo, "
                         "idItem, idUnidad, Cant, DiferenciaAjuste, CostoUnitario) VALUES (%2, 'DEF', 'DEF', %3, %4, "
                         "'%5', 'UND', %6, %7, %8)")
              .arg(QString::fromLatin1(f.columna), QString::number(f.id), QString::number(f.documento),
                   QString::number(f.tipo), QString::fromLatin1(f.item), QString::fromLatin1(f.cant),
                   QString::fromLatin1(f.diferencia), QString::fromLatin1(f.costo)));

    // Rows an earlier run left: of a hidden item's line, of a document
    // rebuilt now, of the next month and of a non-fiscal purchase.
    sql("INSERT INTO MovimientoInventario_A_KardeX (idMovimientoInventario, Instancia, EsEntrada, Fecha, Cantidad, "
        "SaldoCantidad, SaldoOK) VALUES (102, 'VIEJA', 1, '2026-03-05 00:00:00', 1, 5, 1), "
        "(107, 'VIEJA', 1, '2026-03-10 00:00:00', 1000, 1000, 1), (105, 'VIEJA', 1, '2026-04-01 00:00:00', 50, 999, "
        "1), (106, 'VIEJA', 1, '2026-03-07 00:00:00', 40, 40, 1)");
  }

  // Every row of the ledger as text, in key order.
  QStringList huella() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM MovimientoInventario_A_KardeX ORDER BY idMovimientoInventario")));
    while (q.next()) {
      QStringList campos;
      for (int i = 0; i < q.record().count(); ++i) campos << q.value(i).toString();
      r << campos.join(u'|');
    }
    return r;
  }

  // The rows of one run: id, entry, supplier, customer, ledger type, date,
  // document type and number, quantity, cost, internal, label, balance.
  QStringList filasDe(const QString& instancia) {
    QStringList r;
    QSqlQuery q(db());
    q.prepare(QStringLiteral(
        "SELECT idMovimientoInventario, EsEntrada, idProveedor, idCliente, TipoMovimiento, Fecha, TipoDocumento, "
        "NumeroDocumento, Cantidad, CostoUnitario, Interno, Observaciones, SaldoCantidad FROM "
        "MovimientoInventario_A_KardeX WHERE Instancia = ? ORDER BY idMovimientoInventario"));
    q.addBindValue(instancia);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    auto texto = [](const QVariant& v) { return v.isNull() ? QStringLiteral("-") : v.toString(); };
    while (q.next())
      r << QStringList{q.value(0).toString(),
                       QString::number(q.value(1).toInt()),
                       texto(q.value(2)),
                       texto(q.value(3)),
                       q.value(4).toString(),
                       clsRecordset::FechaHoraDe(q.value(5)).toString(QStringLiteral("yyyy-MM-dd")),
                       q.value(6).toString(),
                       texto(q.value(7)),
                       clsRecordset::MontoDe(q.value(8)).toString(),
                       clsRecordset::MontoDe(q.value(9)).toString(),
                       QString::number(q.value(10).toInt()),
                       texto(q.value(11)),
                       q.value(12).toString()}
               .join(u'|');
    return r;
  }

  static QStringList esperadas() {
    return {
        "101|1|P1|-|0|2026-03-05|1|0000000000000000000000777|5.5|10|0|-|18",
        "103|1|P1|-|0|2026-03-05|1|0000000000000000000000777|2|3.5|0|-|8",
        "104|0|P1|-|1|2026-03-06|3|NC-9|1|-10|0|-|17",
        "107|1|-|-|0|2026-03-10|-1|ENT-12|3|10|1|(Entrada uso interno)|20",
        "108|1|-|-|0|2026-03-10|-1|ENT-12|1.5|2|1|(Entrada uso interno)|2",
        "111|0|-|-|1|2026-03-11|-1|-|0.5|-10|1|(Salida uso interno)|20",
        "112|0|-|-|4|2026-03-12|-1|31|4|10|1|(Traslado a otra sucursal)|16",
        // A sale's document as the till and the sales book spell it.
        "114|0|-|CL1|2|2026-03-15|0|O'B-00123|2|10|0|-|14",
        "118|0|-|CL1|3|2026-03-20|6|00007|-1|0|0|-|14",
        "119|0|-|CL1|2|2026-03-31|0|00008|1|0|0|-|6",
        "121|1|-|-|5|2026-03-25|-1|51|-0.25|10|1|(Ajuste inventario por conteo físico)|14",
        // Invoiced and credited in the month: the credit note's data.
        "122|0|-|CL1|2|2026-03-19|6|00011|1|0|0|-|8",
    };
  }

  // One run of the station's builder on a connection of the caller's.
  QString correr(clsDB& d, ConstructorKardexFiscal& k, QStringList* errores = nullptr, QString* descriptor = nullptr) {
    ProgresoReporteTemporalMudo p;
    ContextoReporteTemporal c = contexto(d, p);
    c.IdInstancia = clsReporteTemporal::NuevoGUID();
    const QString id = k.Ejecutar(c);
    if (errores) *errores = c.Errores;
    if (descriptor) *descriptor = c.Descriptor;
    EXPECT_EQ(d.NivelTransaccion(), 0) << "a run leaves no transaction open";
    if (!id.isEmpty()) {
      EXPECT_EQ(id, c.IdInstancia);
    }
    return id;
  }
  QString correr(QStringList* errores = nullptr, QString* descriptor = nullptr) {
    ConstructorKardexFiscal k;
    return correr(estacion, k, errores, descriptor);
  }

  // After a first run, a quantity changes: the next run would change rows.
  QStringList despuesDeUnaCorrida() {
    EXPECT_FALSE(correr().isEmpty());
    sql("UPDATE MovimientoInventario_A SET Cant = 6.5 WHERE idMovimientoInventario = 101");
    return huella();
  }
};

TEST_P(KardexFiscalPrueba, EveryKindOfDocumentGivesItsRowsWithTheBalanceCarriedExactly) {
  QStringList errores;
  QString descriptor;
  const QString id = correr(&errores, &descriptor);
  ASSERT_FALSE(id.isEmpty()) << errores.join(u'\n').toStdString();
  EXPECT_TRUE(errores.isEmpty()) << errores.join(u'\n').toStdString();
  EXPECT_EQ(descriptor, QStringLiteral("marzo 2026"));
  EXPECT_EQ(filasDe(id), esperadas());
  // The hidden item's row went with its document; the next month's and the
  // non-fiscal purchase's rows stay, the month's one unmarked.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A_KardeX WHERE idMovimientoInventario = 102")).toInt(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT SaldoOK FROM MovimientoInventario_A_KardeX WHERE idMovimientoInventario = 105")).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT SaldoCantidad FROM MovimientoInventario_A_KardeX WHERE idMovimientoInventario = 105")).toInt(), 999);
  EXPECT_EQ(valor(QStringLiteral("SELECT SaldoOK FROM MovimientoInventario_A_KardeX WHERE idMovimientoInventario = 106")).toInt(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT Instancia FROM MovimientoInventario_A_KardeX WHERE idMovimientoInventario = 106")).toString(), QStringLiteral("VIEJA"));
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A_KardeX")).toInt(), esperadas().size() + 2);
  EXPECT_TRUE(mensajes.preguntas().empty());

  // The month built again: the same rows under the new run's id only.
  const QString otra = correr();
  ASSERT_FALSE(otra.isEmpty());
  EXPECT_NE(otra, id);
  EXPECT_TRUE(filasDe(id).isEmpty());
  EXPECT_EQ(filasDe(otra), esperadas());

  // A stock-ledger row deleted takes its ledger row with it.
  sql("DELETE FROM MovimientoInventario_A WHERE idMovimientoInventario = 108");
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A_KardeX WHERE idMovimientoInventario = 108")).toInt(), 0);
}

TEST_P(KardexFiscalPrueba, ManyDocumentsAreWrittenAndBalancedInBlocksWithoutLosingOne) {
  // Two blocks of documents and one more; with the month's other rows,
  // more balances than one block holds.
  const int n = 2 * ConstructorKardexFiscal::kBloqueDocumentos + 1;
  ASSERT_GT(n + esperadas().size(), ConstructorKardexFiscal::kBloqueSaldos + 1);
  QStringList entradas, lineas;
  for (int i = 1; i <= n; ++i) {
    entradas << QStringLiteral("(%1, 'DEF', '2026-03-26 08:00:00', 'M-%2')").arg(2000 + i).arg(i);
    lineas << QStringLiteral("(%1, 'DEF', 'DEF', %2, 0, 'C', 'UND', 1, 0, 2)").arg(3000 + i).arg(2000 + i);
  }
  sql(QStringLiteral("INSERT INTO IngresoMercancia (idIngreso, idCompania, FechaValidacion, Documento) VALUES ") +
      entradas.join(QStringLiteral(", ")));
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, idCompania, Inv, idIngreso, Tipo, "
                     "idItem, idUnidad, Cant, DiferenciaAjuste, CostoUnitario) VALUES ") +
      lineas.join(QStringLiteral(", ")));
  // The second run finds every row of the first to delete.
  for (int corrida = 0; corrida < 2; ++corrida) {
    SCOPED_TRACE(corrida);
    QStringList errores;
    const QString id = correr(&errores);
    ASSERT_FALSE(id.isEmpty()) << errores.join(u'\n').toStdString();
    const QStringList filas = filasDe(id);
    ASSERT_EQ(filas.size(), esperadas().size() + n);
    for (const QString& f : esperadas()) EXPECT_TRUE(filas.contains(f)) << f.toStdString();
    // C starts at 1.5 from its own entry of the 10th: each later unit
    // keeps the half, rounded to even only where it is stored.
    for (int i = 1; i <= n; ++i) {
      const qint32 saldo = (Monto::leerInvariante(QStringLiteral("1.5")).value() + Monto(i)).aEntero32().value();
      EXPECT_TRUE(filas.contains(QStringLiteral("%1|1|-|-|0|2026-03-26|-1|M-%2|1|2|1|(Entrada uso interno)|%3")
                                     .arg(3000 + i)
                                     .arg(i)
                                     .arg(saldo)))
          << i;
    }
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A_KardeX")).toInt(),
            esperadas().size() + n + 2);
}

TEST_P(KardexFiscalPrueba, AMonthWithoutASnapshotOfItsInventoryWritesNothing) {
  const QStringList antes = huella();
  for (int mes : {1, 4}) {
    SCOPED_TRACE(mes);
    ConstructorKardexFiscal k;
    ProgresoReporteTemporalMudo p;
    ContextoReporteTemporal c = contexto(estacion, p, mes);
    EXPECT_TRUE(k.Ejecutar(c).isEmpty());
    EXPECT_TRUE(c.Errores.isEmpty());
    EXPECT_EQ(huella(), antes);
  }
  // Nor does a month that cannot be.
  ConstructorKardexFiscal k;
  ProgresoReporteTemporalMudo p;
  ContextoReporteTemporal c = contexto(estacion, p, 13);
  EXPECT_TRUE(k.Ejecutar(c).isEmpty());
  EXPECT_FALSE(c.Errores.isEmpty());
  EXPECT_EQ(huella(), antes);
}

TEST_P(KardexFiscalPrueba, AFailureOrACancelAtAnyStepLeavesTheTableAsItWas) {
  const QStringList antes = despuesDeUnaCorrida();
  // The steps that come once per kind or block of documents fail on a
  // later call, with rows of the run already written.
  const std::map<QString, int> vez{{QStringLiteral("Seleccion"), 4}, {QStringLiteral("Borrar"), 4},
                                   {QStringLiteral("Insertar"), 6}};
  for (const bool cancelar : {false, true}) {
    for (const QString& paso : ConstructorKardexFiscal::Pasos()) {
      SCOPED_TRACE(paso.toStdString() + (cancelar ? " cancelled" : " failed"));
      ConstructorKardexFiscal k;
      ProgresoCancelable p;
      int n = 0;
      const int en = vez.count(paso) ? vez.at(paso) : 1;
      k.AntesDe = [&](const QString& x) {
        if (x != paso || ++n < en) return true;
        if (!cancelar) return false;
        p.cancelado = true;
        return true;
      };
      ContextoReporteTemporal c = contexto(estacion, p);
      EXPECT_TRUE(k.Ejecutar(c).isEmpty());
      EXPECT_EQ(n, en);
      EXPECT_EQ(cancelar, c.Errores.isEmpty()) << c.Errores.join(u'\n').toStdString();
      EXPECT_EQ(estacion.NivelTransaccion(), 0);
      EXPECT_EQ(huella(), antes);
    }
  }
  // Neither the turn nor the transaction was left behind: another
  // connection of the station rebuilds the month.
  EnConexionPropia(otraConexion(), [&](clsDB& d) {
    ConstructorKardexFiscal k;
    const QString id = correr(d, k);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(filasDe(id).first(), QStringLiteral("101|1|P1|-|0|2026-03-05|1|0000000000000000000000777|6.5|10|0|-|19"));
  });
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(KardexFiscalPrueba, ABalanceTheDatabaseRefusesFailsTheWholeRun) {
  const QStringList antes = despuesDeUnaCorrida();
  // After the change the transfer's balance is 16 (16.5, halves to even):
  // the database refuses that update half-way through the balances.
  if (motor() == MotorPrueba::SQLite)
    sql("CREATE TRIGGER KardexSaldoRechazado BEFORE UPDATE OF SaldoCantidad ON MovimientoInventario_A_KardeX "
        "WHEN NEW.SaldoCantidad = 16 AND OLD.SaldoCantidad <> 16 BEGIN SELECT RAISE(ABORT, 'saldo rechazado'); END");
  else
    sql("CREATE TRIGGER KardexSaldoRechazado BEFORE UPDATE ON MovimientoInventario_A_KardeX FOR EACH ROW BEGIN "
        "IF NEW.SaldoCantidad = 16 AND OLD.SaldoCantidad <> 16 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'saldo rechazado'; END IF; END");
  QStringList errores;
  EXPECT_TRUE(correr(&errores).isEmpty());
  EXPECT_TRUE(errores.join(u'\n').contains(QStringLiteral("saldo rechazado"))) << errores.join(u'\n').toStdString();
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(KardexFiscalPrueba, AStationKilledMidLedgerLeavesTheTableAsItWas) {
  const QStringList antes = despuesDeUnaCorrida();
  const struct {
    const char* paso;
    int vez;
  } casos[] = {{"Marca", 1}, {"Insertar", 6}, {"Saldo", 1}, {"Confirmar", 1}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.paso);
    EstacionMatable hijo;
    ASSERT_TRUE(hijo.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
      // The child's own connection under the station's login.
      EnConexionPropia(otraConexion(), [&](clsDB& d) {
        ConstructorKardexFiscal kardex;
        int n = 0;
        kardex.AntesDe = [&](const QString& x) {
          if (x == QLatin1String(k.paso) && ++n == k.vez) detenerse();
          return true;
        };
        ProgresoReporteTemporalMudo p;
        ContextoReporteTemporal c = contexto(d, p);
        kardex.Ejecutar(c);
      });
    }));
    ASSERT_TRUE(hijo.MatarAlDetenerse());
    EXPECT_EQ(huella(), antes);
  }
  // The killed station's turn ended with it.
  ConstructorKardexFiscal k;
  k.EsperaBloqueoSegundos = 5;
  QStringList errores;
  const QString id = correr(estacion, k, &errores);
  ASSERT_FALSE(id.isEmpty()) << errores.join(u'\n').toStdString();
  EXPECT_EQ(filasDe(id).size(), esperadas().size());
}

TEST_P(KardexFiscalPrueba, TwoStationsOnOneMonthTakeTurnsAndNoRowIsLostOrDoubled) {
  std::mutex m;
  std::condition_variable cambio;
  QStringList sucesos;
  bool primeraDentro = false;
  bool segundaEsperando = false;
  auto anotar = [&](const QString& s) {
    std::lock_guard<std::mutex> l(m);
    sucesos << s;
    if (s == QLatin1String("A:Saldo")) primeraDentro = true;
    if (s == QLatin1String("B:Bloqueo")) segundaEsperando = true;
    cambio.notify_all();
  };
  QString ids[2];
  QStringList errores[2];
  auto estacionDe = [&](int i) {
    EnConexionPropia(otraConexion(), [&, i](clsDB& d) {
      const QString nombre = i == 0 ? QStringLiteral("A:") : QStringLiteral("B:");
      ConstructorKardexFiscal k;
      bool primerSaldo = true;
      k.AntesDe = [&](const QString& paso) {
        if (paso == QLatin1String("Saldo") && !primerSaldo) return true;
        anotar(nombre + paso);
        if (i == 0 && paso == QLatin1String("Saldo")) {
          primerSaldo = false;
          // The first station holds its turn until the second is asking
          // for it, and a little longer.
          std::unique_lock<std::mutex> l(m);
          EXPECT_TRUE(cambio.wait_for(l, kEspera, [&] { return segundaEsperando; }));
          l.unlock();
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        return true;
      };
      ids[i] = correr(d, k, &errores[i]);
    });
  };
  std::thread a(estacionDe, 0);
  {
    std::unique_lock<std::mutex> l(m);
    EXPECT_TRUE(cambio.wait_for(l, kEspera, [&] { return primeraDentro; }));
  }
  std::thread b(estacionDe, 1);
  a.join();
  b.join();

  ASSERT_FALSE(ids[0].isEmpty()) << errores[0].join(u'\n').toStdString();
  ASSERT_FALSE(ids[1].isEmpty()) << errores[1].join(u'\n').toStdString();
  // The second station came in only once the first had finished.
  EXPECT_GT(sucesos.indexOf(QStringLiteral("B:Instantanea")), sucesos.indexOf(QStringLiteral("A:Confirmar")))
      << sucesos.join(u' ').toStdString();
  // Every row of the month once, under the later run, balances whole.
  EXPECT_TRUE(filasDe(ids[0]).isEmpty());
  EXPECT_EQ(filasDe(ids[1]), esperadas());
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A_KardeX")).toInt(), esperadas().size() + 2);
}

TEST_P(KardexFiscalPrueba, AStationKeptWaitingPastItsBoundIsToldAndWritesNothing) {
  const QStringList antes = huella();
  std::mutex m;
  std::condition_variable cambio;
  bool dentro = false;
  bool listo = false;
  QString primera;
  std::thread a([&] {
    EnConexionPropia(otraConexion(), [&](clsDB& d) {
      ConstructorKardexFiscal k;
      k.AntesDe = [&](const QString& paso) {
        if (paso != QLatin1String("Marca")) return true;
        std::unique_lock<std::mutex> l(m);
        dentro = true;
        cambio.notify_all();
        EXPECT_TRUE(cambio.wait_for(l, kEspera, [&] { return listo; }));
        return true;
      };
      primera = correr(d, k);
    });
  });
  {
    std::unique_lock<std::mutex> l(m);
    EXPECT_TRUE(cambio.wait_for(l, kEspera, [&] { return dentro; }));
  }
  ConstructorKardexFiscal k;
  k.EsperaBloqueoSegundos = 1;
  QStringList errores;
  EXPECT_TRUE(correr(estacion, k, &errores).isEmpty());
  EXPECT_TRUE(errores.join(u'\n').contains(QStringLiteral("Otra estación está generando el kardex de marzo 2026")))
      << errores.join(u'\n').toStdString();
  EXPECT_EQ(huella(), antes);
  {
    std::lock_guard<std::mutex> l(m);
    listo = true;
    cambio.notify_all();
  }
  a.join();
  EXPECT_FALSE(primera.isEmpty());
  EXPECT_EQ(filasDe(primera), esperadas());
}

VELMORA_EN_CADA_MOTOR(KardexFiscalPrueba);

}  // namespace
