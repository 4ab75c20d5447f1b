/*
 * Checks that tax figures survive the trip between the calculation engine, clsImpuesto, and the
 * database, through the functions of AlmacenImpuestos. Most tests follow one path: load the rate
 * table into an engine, add lines, total them, save inside a transaction the test opens, then load
 * into a second engine and compare. Others write rows by hand, to fix what loading, rounding,
 * withholding and rate lookup must give. The last ones run the report's tax fields as a real
 * select. The fixture supplies three rates and one ledger row, and the macro at the end runs the
 * tests on the engines.
 */
#include <functional>
// The shipped rate table and a sale line's tax rows on a database made from
// the shipped scripts, on each engine: the rows come back with the amounts
// they were stored with, and they go with their ledger row.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <QLocale>
#include <QMap>
#include <QThread>

#include <future>

#include <map>
#include <vector>

#include "EstacionEnHilo.h"
#include "EsquemaDePrueba.h"
#include "clsRecordset.h"
#include "IListaSeleccion.h"
#include "ServiciosAlicuotas.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/CamposReporteImpuestos.h"
#include "taxes/ImpuestoAplicacion.h"
#include "taxes/clsImpuesto.h"

namespace {

// The text must be a valid number, because the result is dereferenced at once. Starting from text
// keeps figures such as 10.0001 exact, which a double literal would not.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
// A rate has its own type because it needs eight decimals; 0.31234567 would not fit the four
// decimals that the amounts here are rounded to.
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

class AlmacenImpuestosPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // The base fixture may have skipped or failed, and that only ended its own SetUp; without this
    // check the inserts would run on a database that is not ready.
    if (IsSkipped() || HasFatalFailure()) return;
    // The item comes before the ledger row that names it. The class index is what the tests pass
    // when they add a line: 0 is 16 %, 1 is 12.5 % and 2 is 31.234567 %, of which 0.1 is the
    // additional part.
    for (const char* s : {
             "INSERT INTO Items (idItem, Descripcion) VALUES ('A1', 'a')",
             "INSERT INTO MovimientoInventario_A (idItem, Cant) VALUES ('A1', 3)",
             "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
             "VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)",
             "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
             "VALUES ('IVA_12.5', 'IVA', 0.125, 'ALICUOTA REDUCIDA', 1, 1)",
             "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo, DesglosarAdicional, "
             "DenominacionDesgloseAdicional) VALUES ('IVA_31.0', 'IVA', 0.31234567, 'ALICUOTA GENERAL MAS ADICIONAL', "
             "2, 1, 0.1, 'IMPUESTO AL LUJO')",
         }) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << s << ": " << q.lastError().text().toStdString();
    }
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")) && q.next());
    // The highest ledger id is the anchor of the line tests: idMov_ exists, while idMov_ + 1000
    // surely does not.
    idMov_ = q.value(0).toInt();
  }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Returns -1 when there is no row to read, so a failed query cannot be taken for a count of 0.
  qint64 contar(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s)) << s.toStdString();
    return q.next() ? q.value(0).toLongLong() : -1;
  }
  // The id is read back as the highest one, so no other connection may insert a sale between the
  // two statements.
  qint32 nuevaVenta() {
    sql(QStringLiteral("INSERT INTO Ventas (Notas) VALUES ('X')"));
    return static_cast<qint32>(contar(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")));
  }
  // A sale of a 16 % line, a 12,5 % line, an eight-decimal luxury line and
  // an exempt one, under a scheme that withholds 75 % of the general tax.
  void documento(clsImpuesto& m) {
    ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, m));
    ASSERT_TRUE(m.AgregarEditarDatos_Item(false, M("77.16"), M("1"), 1, false, 0).has_value());
    ASSERT_TRUE(m.AgregarEditarDatos_Item(false, M("10.0001"), M("3"), 2, false, 1).has_value());
    ASSERT_TRUE(m.AgregarEditarDatos_Item(false, M("7"), M("3"), 3, false, 2).has_value());
    ASSERT_TRUE(m.AgregarEditarDatos_Item(false, M("9"), M("2"), 4, true, 0).has_value());
    ASSERT_TRUE(m.Totalizar());
    m.AplicarEsquemaRetencion(QStringLiteral("R75"), {{QStringLiteral("IVA_16.0"), T("0.75")}});
  }
  // The condition is appended as it stands, so it must bring its own WHERE; an empty text counts
  // the whole table.
  qint64 filas(const QString& donde) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_Impuestos_A ") + donde));
    return q.next() ? q.value(0).toLongLong() : -1;
  }
  qint32 idMov_ = 0;
};

// The rates are compared by exact value. A path through money or a short column would cut
// 0.31234567 to 0.3123 and fail here.
TEST_P(AlmacenImpuestosPrueba, TablaConTasasExactas) {
  clsImpuesto m;
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, m));
  EXPECT_EQ(m.NumeroImpuestos(), 3);
  EXPECT_EQ(m.AlicuotaPredeterminada(1), T("0.125"));
  EXPECT_EQ(m.AlicuotaPredeterminada(2), T("0.31234567"));
  const ImpuestoDocumento* lujo = m.Posicion(m.UbicarIndiceImpuestoPorID(QStringLiteral("IVA_31.0")));
  // Posicion gives a pointer, so the test must stop here if the id was not found, before the next
  // lines follow it.
  ASSERT_NE(lujo, nullptr);
  EXPECT_EQ(lujo->fila.desglosarAdicional, T("0.1"));
  EXPECT_EQ(lujo->fila.denominacionDesgloseAdicional, QStringLiteral("IMPUESTO AL LUJO"));
}

TEST_P(AlmacenImpuestosPrueba, RenglonIdaYVueltaYCascada) {
  struct Caso {
    qint32 clase;
    bool exento;
    const char* precio;
    const char* impuesto;
  };
  // With 3 units: 30.0003 x 0.16 = 4.800048 gives 4.8; 0.0009 x 0.125 = 0.0001125 gives 0.0001; 21
  // x 0.31234567 = 6.55925907 gives 6.5593. The last case is exempt, so its 27 counts as exempt
  // amount and the tax is 0.
  for (const Caso& c : {Caso{0, false, "10.0001", "4.8"}, Caso{1, false, "0.0003", "0.0001"},
                        Caso{2, false, "7", "6.5593"}, Caso{0, true, "9", "0"}}) {
    SCOPED_TRACE(c.clase);
    clsImpuesto m;
    ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, m));
    ASSERT_TRUE(m.AgregarEditarDatos_Item(false, M(c.precio), M("3"), 1, c.exento, c.clase).has_value());
    ASSERT_TRUE(db_.vBeginTrans());
    ASSERT_TRUE(AlmacenImpuestos::GuardarRenglon(db_, m, 1, idMov_));
    ASSERT_TRUE(db_.vCommitTrans());

    clsImpuesto cargado;
    ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, cargado));
    ASSERT_TRUE(AlmacenImpuestos::CargarRenglon(db_, cargado, 5, idMov_, M("3")));
    ASSERT_TRUE(AlmacenImpuestos::CargarRenglon(db_, cargado, 5, idMov_, M("3")));  // twice: not doubled
    ASSERT_TRUE(cargado.Totalizar());
    EXPECT_EQ(cargado.TotalImpuestoPorRenglon(5), M(c.impuesto));
    EXPECT_EQ(cargado.TotalImpuestoGlobal(), M(c.impuesto));
    // Taxable and exempt amounts are added so that one check serves all cases; the exempt one has
    // its whole amount in the second term.
    EXPECT_EQ(cargado.TotalBaseImponibleGlobal() + cargado.TotalExentoGlobal(), M(c.precio) * M("3"));
    QSqlQuery q(db());
    // The cases share one ledger row, so its tax rows are cleared before the next case saves its
    // own.
    ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM MovimientoInventario_Impuestos_A")));
  }
}

TEST_P(AlmacenImpuestosPrueba, LasFilasVanConSuRenglonYUnFalloNoDejaNada) {
  clsImpuesto m;
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, m));
  ASSERT_TRUE(m.AgregarEditarDatos_Item(false, M("10"), M("1"), 1, false, 0).has_value());
  // A line that names no stored ledger row fails and the caller's rollback leaves nothing.
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(AlmacenImpuestos::GuardarRenglon(db_, m, 1, idMov_ + 1000));
  db_.vRollBackTrans();
  EXPECT_EQ(filas(QString()), 0);

  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(AlmacenImpuestos::GuardarRenglon(db_, m, 1, idMov_));
  ASSERT_TRUE(db_.vCommitTrans());
  EXPECT_EQ(filas(QString()), 1);
  QSqlQuery q(db());
  // The statement names only the ledger table, so the tax rows can go only if the database itself
  // removes them along with their parent.
  ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM MovimientoInventario_A")));
  EXPECT_EQ(filas(QString()), 0);
}

TEST_P(AlmacenImpuestosPrueba, ImpuestosDeLaVentaIdaYVuelta) {
  clsImpuesto m;
  documento(m);
  const qint32 venta = nuevaVenta();
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(AlmacenImpuestos::GuardarDocumento(db_, m, AlmacenImpuestos::kVenta, venta));
  ASSERT_TRUE(db_.vCommitTrans());
  // Four lines give three rows, one for each tax. The exempt line has no row of its own; its 18 is
  // kept with the general tax, whose class it was added under.
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Ventas_Impuestos WHERE idVenta = %1").arg(venta)), 3);
  // The rate is read straight from the column, apart from the loader, so that an error made alike
  // in saving and loading would still show. A missing row gives an invalid QVariant.
  EXPECT_EQ(TasaImpuesto::desdeVariant(
                [&] {
                  QSqlQuery q(db());
                  q.exec(QStringLiteral("SELECT Alicuota FROM Ventas_Impuestos WHERE idImpuesto = 'IVA_31.0'"));
                  return q.next() ? q.value(0) : QVariant();
                }()),
            T("0.31234567"));

  // A document opened without its lines shows the stored totals as they were.
  clsImpuesto leido;
  // This engine gets no lines, so the totals compared below can come only from the sale's stored
  // tax rows.
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, leido));
  ASSERT_TRUE(AlmacenImpuestos::CargarDocumento(db_, leido, AlmacenImpuestos::kVenta, venta, M("0")));
  ASSERT_TRUE(leido.Totalizar());
  EXPECT_EQ(leido.AlicuotasAplicadas(), 3);
  EXPECT_EQ(leido.TotalImpuestoGlobal(), m.TotalImpuestoGlobal());
  EXPECT_EQ(leido.TotalBaseImponibleGlobal(), m.TotalBaseImponibleGlobal());
  EXPECT_EQ(leido.TotalExentoGlobal(), M("18"));
  EXPECT_EQ(leido.TotalImpuestoClase(2), M("6.5593"));
  // The tax of 12.3456 is rounded to 12.35 before the 75 % is taken: 12.35 x 0.75 = 9.2625, where
  // the unrounded tax would give 9.2592. No scheme was applied to this engine, so the figure comes
  // from the stored rows.
  EXPECT_EQ(leido.TotalRetenciones(), M("9.2625"));
  EXPECT_EQ(leido.MontoTotalConImpuestosAplicados(true, true), m.MontoTotalConImpuestosAplicados(true, true));

  // Saved again with a line less, the rows are replaced, not added to.
  m.EliminarDetalle_Renglon(3);
  // The removed line was the only one under the luxury rate, so that tax no longer has anything to
  // store and two rows are expected.
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(AlmacenImpuestos::GuardarDocumento(db_, m, AlmacenImpuestos::kVenta, venta));
  ASSERT_TRUE(db_.vCommitTrans());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Ventas_Impuestos WHERE idVenta = %1").arg(venta)), 2);

  // The rounding adjustment set later is read back with the totals.
  sql(QStringLiteral("UPDATE Ventas_Impuestos SET RedImpuesto = 0.01 WHERE idImpuesto = 'IVA_16.0'"));
  clsImpuesto conRedondeo;
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, conRedondeo));
  ASSERT_TRUE(AlmacenImpuestos::CargarDocumento(db_, conRedondeo, AlmacenImpuestos::kVenta, venta, M("0")));
  // The flag asks for the total with the rounding adjustment; without it the stored tax is given
  // unadjusted.
  EXPECT_EQ(conRedondeo.TotalImpuestoGlobal(true), conRedondeo.TotalImpuestoGlobal() + M("0.01"));

  // The adjustment of one rate: the tax the document must show less the
  // stored one; a base of 0 asks for no base adjustment. A rate the
  // document lacks changes nothing.
  ASSERT_TRUE(AlmacenImpuestos::EstablecerRedondeo(db_, AlmacenImpuestos::kVenta, venta, T("0.16"), M("0"),
                                                   M("12.35")));
  // The adjustment is 12.35 - 12.3456 = 0.0044. It replaces the 0.01 written above; added to it,
  // the tax would read 12.36.
  clsImpuesto ajustado;
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, ajustado));
  ASSERT_TRUE(AlmacenImpuestos::CargarDocumento(db_, ajustado, AlmacenImpuestos::kVenta, venta, M("0")));
  EXPECT_EQ(ajustado.TotalImpuestoClase(0, true), M("12.35"));
  EXPECT_EQ(ajustado.TotalBaseImponibleGlobal(true), ajustado.TotalBaseImponibleGlobal());
  // The luxury rate left the document with its line, and the next call names a sale without rows.
  // Both must return false, although the rate itself still exists in the table.
  EXPECT_FALSE(AlmacenImpuestos::EstablecerRedondeo(db_, AlmacenImpuestos::kVenta, venta, T("0.31234567"),
                                                    M("1"), M("1")));
  EXPECT_FALSE(AlmacenImpuestos::EstablecerRedondeo(db_, AlmacenImpuestos::kVenta, venta + 1, T("0.16"), M("1"),
                                                    M("1")));

  // The rows go with their sale.
  sql(QStringLiteral("DELETE FROM Ventas WHERE idVenta = %1").arg(venta));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Ventas_Impuestos")), 0);
}

TEST_P(AlmacenImpuestosPrueba, ImpuestosDeLaVentaTodoONada) {
  clsImpuesto m;
  documento(m);
  const qint32 venta = nuevaVenta();
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(AlmacenImpuestos::GuardarDocumento(db_, m, AlmacenImpuestos::kVenta, venta));
  ASSERT_TRUE(db_.vCommitTrans());

  // A rewrite that fails half-way (the old rows deleted, one new row in,
  // the next refused: two taxes of one id) is rolled back by the caller:
  // the rows stored before stay exactly as they were.
  clsImpuesto roto;
  // The two taxes differ only in class index, so the engine holds them as two taxes, while the
  // sale's table sees the same id twice and refuses the second.
  FilaImpuesto general;
  general.idImpuesto = QStringLiteral("IVA_16.0");
  general.alicuota = T("0.16");
  FilaImpuesto repetido = general;
  repetido.indiceClase = 1;
  ASSERT_TRUE(roto.Inicializar({general, repetido}));
  // One line under each class makes both taxes carry an amount, so that both rows are attempted
  // and the failure comes after the first one was written.
  ASSERT_TRUE(roto.AgregarEditarDatos_Item(false, M("1"), M("1"), 1, false, 0).has_value());
  ASSERT_TRUE(roto.AgregarEditarDatos_Item(false, M("1"), M("1"), 2, false, 1).has_value());
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(AlmacenImpuestos::GuardarDocumento(db_, roto, AlmacenImpuestos::kVenta, venta));
  // The saver reports the failure but leaves the transaction to its caller; without this rollback
  // the deletion of the old rows would still be pending.
  db_.vRollBackTrans();
  // The amount tells the old row from the new one: the original tax is 12.3456, while the broken
  // document would have stored 1 x 0.16 = 0.16.
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Ventas_Impuestos WHERE idVenta = %1 AND idImpuesto = "
                                  "'IVA_16.0' AND Impuesto = 12.3456")
                       .arg(venta)),
            1);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Ventas_Impuestos")), 3);
  // A sale that does not exist takes no tax rows.
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(AlmacenImpuestos::GuardarDocumento(db_, m, AlmacenImpuestos::kVenta, venta + 1000));
  db_.vRollBackTrans();
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Ventas_Impuestos")), 3);

  // A document taxed as a whole with nothing under a tax keeps its amount
  // as exempt under the default tax.
  clsImpuesto global;
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, global));
  ASSERT_TRUE(global.EstablecerMontoGlobal(M("50"), false));
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(AlmacenImpuestos::GuardarDocumento(db_, global, AlmacenImpuestos::kVenta, venta));
  ASSERT_TRUE(db_.vCommitTrans());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Ventas_Impuestos WHERE idVenta = %1 AND idImpuesto = "
                                  "'IVA_16.0' AND Exento = 50 AND BaseImponible = 0")
                       .arg(venta)),
            1);
  // Saving replaced the three earlier rows with this single one, although the new document has no
  // lines at all.
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Ventas_Impuestos")), 1);
  EXPECT_FALSE(AlmacenImpuestos::GuardarDocumento(db_, global, 9, venta)) << "no table for that kind";
}

// A station that stops half-way through the posting (its connection goes
// without a commit) leaves the sale's taxes as they were; two stations
// saving the same sale at once leave one station's rows, never a mix.
TEST_P(AlmacenImpuestosPrueba, EstacionQueSeCaeYDosEstacionesALaVez) {
  clsImpuesto tres;
  documento(tres);
  const qint32 venta = nuevaVenta();
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(AlmacenImpuestos::GuardarDocumento(db_, tres, AlmacenImpuestos::kVenta, venta));
  ASSERT_TRUE(db_.vCommitTrans());

  // One tax against the three of the other document, so the row count alone tells whose save is in
  // the table.
  clsImpuesto uno;
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, uno));
  ASSERT_TRUE(uno.AgregarEditarDatos_Item(false, M("50"), M("1"), 1, false, 1).has_value());
  // The callback returns with its transaction still open, and the connection ends there. That
  // stands for a station that dies after writing and before committing.
  EnConexionPropia(base(), [&](clsDB& caida) {
    ASSERT_TRUE(caida.vBeginTrans());
    ASSERT_TRUE(AlmacenImpuestos::GuardarDocumento(caida, uno, AlmacenImpuestos::kVenta, venta));
  });
  // A fatal assertion inside the callback only leaves the callback, so the test has to look for it
  // here.
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Ventas_Impuestos WHERE idVenta = %1").arg(venta)), 3);

  // The promise lets this thread go on only when the other station has written its rows and still
  // holds its transaction open.
  std::promise<bool> escrito;
  std::future<bool> enCurso = escrito.get_future();
  bool otraOk = false;
  EstacionEnHilo otra;
  otra.Lanzar(base(), [&](clsDB& db2) {
    const bool ok = db2.vBeginTrans() && AlmacenImpuestos::GuardarDocumento(db2, tres, AlmacenImpuestos::kVenta, venta);
    // The result is passed on in case of failure too; otherwise the thread waiting on the future
    // would not be told that the write went wrong.
    escrito.set_value(ok);
    // The pause keeps the transaction open long enough for this station to start its own save
    // against rows that are written but not committed.
    QThread::msleep(600);
    if (ok)
      otraOk = db2.vCommitTrans();
    else
      db2.vRollBackTrans();
  });
  ASSERT_TRUE(enCurso.get());
  // This station waits for the other one's commit, then replaces its rows.
  bool aqui = db_.vBeginTrans() && AlmacenImpuestos::GuardarDocumento(db_, uno, AlmacenImpuestos::kVenta, venta);
  aqui = aqui && db_.vCommitTrans();
  // A failed save is rolled back before waiting for the other station, so that this one does not
  // hold locks that the other may need.
  if (!aqui) db_.vRollBackTrans();
  otra.Esperar();
  // The flag is written by the other thread without a lock, so it may be read only after Esperar
  // has returned.
  EXPECT_TRUE(otraOk);
  EXPECT_TRUE(aqui);
  // Both saves succeed and the later commit decides: one row under the 12.5 % tax with a base of
  // 50. Four rows, or three, would mean that the saves were mixed or made in the wrong order.
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Ventas_Impuestos WHERE idVenta = %1").arg(venta)), 1);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Ventas_Impuestos WHERE idVenta = %1 AND idImpuesto = "
                                  "'IVA_12.5' AND BaseImponible = 50")
                       .arg(venta)),
            1);
}

// A list in memory that behaves like a selection control: a position out of range is refused and
// leaves the selection as it was, and clearing it also drops the selection.
class ListaDePrueba : public IListaSeleccion {
 public:
  void Limpiar() override { textos.clear(), seleccionado = -1; }
  void Agregar(const QString& t) override { textos << t; }
  bool Seleccionar(int p) override {
    if (p < 0 || p >= textos.size()) return false;
    seleccionado = p;
    return true;
  }
  int Seleccionado() const override { return seleccionado; }
  int Cantidad() const override { return static_cast<int>(textos.size()); }
  // The list starts with an old entry, so filling it without clearing first would show up in the
  // comparison of texts.
  QStringList textos{QStringLiteral("viejo")};
  int seleccionado = -1;
};

TEST_P(AlmacenImpuestosPrueba, ListaZonaLibreYContrato) {
  // The first added rate is inactive but visible, the second neither. The first is therefore
  // expected in the list and the second not.
  sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, IndiceClase, Activo, Visible) VALUES "
                     "('IVA_12.0', 'IVA', 0.12, 0, 0, 1), ('OCULTO', 'IVA', 0.2, -1, 0, 0)"));
  clsImpuesto m;
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, m));
  ListaDePrueba l;
  ASSERT_TRUE(AlmacenImpuestos::LlenarLista(db_, m, l));
  // Active rates come first, in order of id, and the inactive one follows them, although IVA_12.0
  // would sort before all of them by id alone.
  EXPECT_EQ(l.textos, (QStringList{"IVA_12.5", "IVA_16.0", "IVA_31.0", "IVA_12.0"}));
  // Position 1 is IVA_16.0, the engine's default rate.
  EXPECT_EQ(l.seleccionado, 1);
  m.EstablecerImpuestoPredeterminado(QStringLiteral("NO_EXISTE"));
  ASSERT_TRUE(AlmacenImpuestos::LlenarLista(db_, m, l));
  EXPECT_EQ(l.seleccionado, -1) << "a default not listed selects nothing";

  // The free-zone setting: missing reads off; saving does not change a loaded engine.
  EXPECT_FALSE(m.ZonaLibre());
  ASSERT_TRUE(AlmacenImpuestos::GuardarZonaLibre(db_, true));
  EXPECT_FALSE(m.ZonaLibre());
  // Only loading the table again brings the stored setting into an engine that already exists.
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, m));
  EXPECT_TRUE(m.ZonaLibre());
  ASSERT_TRUE(AlmacenImpuestos::GuardarZonaLibre(db_, false));
  // Starts as true so that the expected false must have been written by the call.
  bool zl = true;
  ASSERT_TRUE(AlmacenImpuestos::LeerZonaLibre(db_, zl));
  EXPECT_FALSE(zl);

  // What the windows read through the contract is the exact rate.
  ImpuestoAplicacion app(&db_);
  const QLocale ve(QLocale::Spanish, QLocale::Venezuela);
  struct Caso {
    const char* id;
    qint32 clase;
    const char* idEsperado;
    const char* impreso;
  };
  // With no id and class -1 the default rate is given; with no id and class 1, that class's rate.
  // In the last case the id wins over the class: IVA_31.0 belongs to class 2, yet it is found with
  // class 0.
  for (const Caso& c : {Caso{"", -1, "IVA_16.0", "16"}, Caso{"", 1, "IVA_12.5", "12,5"},
                        Caso{"IVA_31.0", 0, "IVA_31.0", "31,234567"}}) {
    SCOPED_TRACE(c.idEsperado);
    // The id is both input and output: it goes in empty in two of the cases and must come back as
    // the rate that was chosen.
    QString id = QString::fromLatin1(c.id), siglas, denominacion;
    TasaImpuesto tasa, desglose;
    bool predeterminado = false;
    qint32 clase = c.clase;
    ASSERT_TRUE(app.ValoresImpuesto(id, siglas, tasa, predeterminado, false, clase, desglose, denominacion));
    EXPECT_EQ(id, QString::fromLatin1(c.idEsperado));
    // The Venezuelan locale prints a decimal comma, so 0.125 reads 12,5. All the decimals of the
    // rate are shown and none are added, hence a plain 16.
    EXPECT_EQ(tasa.textoPorcentaje(ve), QString::fromLatin1(c.impreso));
    EXPECT_EQ(siglas, QStringLiteral("IVA"));
  }
  QString id = QStringLiteral("NO_EXISTE"), siglas, denominacion;
  TasaImpuesto tasa, desglose;
  bool predeterminado = false;
  qint32 clase = -1;
  EXPECT_FALSE(app.ValoresImpuesto(id, siglas, tasa, predeterminado, false, clase, desglose, denominacion));
  EXPECT_EQ(app.SiglasPredeterminadas(), QStringLiteral("IVA"));
}

TEST_P(AlmacenImpuestosPrueba, ElMotorHechoAntesDeLasTasasLasLeeAlRecargar) {
  // The program's engine is made at start-up; on a new database the first
  // company writes its rates only afterwards.
  sql(QStringLiteral("DELETE FROM Impuestos"));
  // Built while the table is empty, so the first query must fail instead of giving a made-up rate.
  ImpuestoAplicacion app(&db_);
  QString id, siglas, denominacion;
  TasaImpuesto tasa, desglose;
  bool predeterminado = false;
  qint32 clase = -1;
  EXPECT_FALSE(app.ValoresImpuesto(id, siglas, tasa, predeterminado, false, clase, desglose, denominacion));
  sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, IndiceClase, Activo, Visible) VALUES "
                     "('IVA_160', 'IVA', 0.16, 0, 1, 1)"));
  // The reload goes through the interface, as a caller that knows only the contract would do it,
  // and must take effect in the same object.
  IImpuesto& contrato = app;
  ASSERT_TRUE(contrato.Recargar());
  // The class is passed as a variable the call can write to, so it is set again and the second
  // query does not depend on the first.
  clase = -1;
  ASSERT_TRUE(app.ValoresImpuesto(id, siglas, tasa, predeterminado, false, clase, desglose, denominacion));
  EXPECT_EQ(id, QStringLiteral("IVA_160"));
  EXPECT_EQ(siglas, QStringLiteral("IVA"));
}

TEST_P(AlmacenImpuestosPrueba, TasaDeClaseParaLosPrecios) {
  ServiciosAlicuotas s;
  EXPECT_EQ(s.AlicuotaClase(2, db_), T("0.31234567")) << "eight decimals reach the price engine";
  EXPECT_EQ(s.AlicuotaClase(1, db_), T("0.125"));
  sql(QStringLiteral("UPDATE Impuestos SET Activo = 0 WHERE IndiceClase = 1"));
  EXPECT_EQ(s.AlicuotaClase(1, db_), std::nullopt) << "rates exist, none for the class";
  // This function gives a zero rate where AlicuotaClase gives no value, so a caller that must tell
  // an unset class from a true 0 % needs AlicuotaClase.
  EXPECT_EQ(s.AlicuotaActualSegunClase(1, db_), TasaImpuesto());
  // An installation whose rates were never set has no taxes: every class is 0.
  sql(QStringLiteral("DELETE FROM Impuestos"));
  // With the table empty the answer is a real zero and not a missing value, unlike above, where
  // other rates still existed.
  EXPECT_EQ(s.AlicuotaClase(0, db_), TasaImpuesto());
  EXPECT_EQ(s.AlicuotaClase(1, db_), TasaImpuesto());
}

TEST_P(AlmacenImpuestosPrueba, RetencionDelCliente) {
  sql(QStringLiteral("INSERT INTO EsquemaRetencionesImpuestos (idEsquema, Descripcion) VALUES ('R75', '75'), "
                     "('R100', '100')"));
  sql(QStringLiteral("INSERT INTO EsquemaRetencionesImpuestos_Detalle (idEsquema, idImpuesto, Porcentaje) VALUES "
                     "('R75', 'IVA_16.0', 0.75), ('R100', 'IVA_16.0', 1), ('R100', 'IVA_12.5', 1)"));
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, EsquemaRetencion) VALUES ('AGENTE', 'R75'), ('COMUN', 'DEF'), "
                     "('SINESQ', NULL)"));
  clsImpuesto m;
  documento(m);
  // The document already has a scheme that withholds; it is replaced by one without rates so that
  // the first case starts from nothing withheld.
  m.AplicarEsquemaRetencion(QStringLiteral("DEF"), {});

  // The first flag is the return value, whether the party was read. The scheme must be right in
  // both situations, since a party that is not found still resets it to DEF.
  struct Caso {
    const char* cliente;
    bool leido;
    const char* esquema;
    const char* retenido;
  };
  // The cases share one engine and the order matters: the customer with a scheme comes first, so
  // the next one proves that the earlier withholding is dropped. A scheme of NULL is read as DEF.
  for (const Caso& c : {Caso{"AGENTE", true, "R75", "9.2625"}, Caso{"COMUN", true, "DEF", "0"},
                        Caso{"SINESQ", true, "DEF", "0"}, Caso{"NADIE", false, "DEF", "0"},
                        Caso{"", false, "DEF", "0"}}) {
    SCOPED_TRACE(c.cliente);
    EXPECT_EQ(AlmacenImpuestos::RefrescarRetencion(db_, m, 0, QString::fromLatin1(c.cliente)), c.leido);
    EXPECT_EQ(m.EsquemaRetencionActual(), QString::fromLatin1(c.esquema));
    EXPECT_EQ(m.TotalRetenciones(), M(c.retenido));
  }
  EXPECT_FALSE(AlmacenImpuestos::RefrescarRetencion(db_, m, 77, QStringLiteral("AGENTE"))) << "card without a table";

  // The party read last with a scheme is not read again: a scheme changed
  // meanwhile applies once the scheme is refreshed.
  ASSERT_TRUE(AlmacenImpuestos::RefrescarRetencion(db_, m, 0, QStringLiteral("AGENTE")));
  sql(QStringLiteral("UPDATE Clientes SET EsquemaRetencion = 'R100' WHERE idCliente = 'AGENTE'"));
  ASSERT_TRUE(AlmacenImpuestos::RefrescarRetencion(db_, m, 0, QStringLiteral("AGENTE")));
  // The call succeeds and still keeps R75, because the same party is not looked up twice in a row.
  EXPECT_EQ(m.EsquemaRetencionActual(), QStringLiteral("R75"));
  m.EstablecerEsquemaRetencionActual(QStringLiteral("R100"));
  ASSERT_TRUE(AlmacenImpuestos::RefrescarEsquema(db_, m));
  // R100 withholds the whole tax of two rates: 12.3456 rounded to 12.35, plus 3.75, makes 16.10.
  // The luxury rate has no row in the scheme and adds nothing.
  EXPECT_EQ(m.TotalRetenciones(), M("12.35") + m.TotalImpuestoClase(1).redondear(2));

  // A scheme goes with its rates.
  sql(QStringLiteral("DELETE FROM Impuestos WHERE idImpuesto = 'IVA_16.0'"));
  // Two of the three detail rows name the deleted rate; only the row of R100 for IVA_12.5 is left.
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM EsquemaRetencionesImpuestos_Detalle")), 1);
}

// A stored document reads back as it was stored: each line its own amounts
// (3 units of a base of 10.00 stay 10.00, not 3 x 3.3333), each tax the
// total it was printed with even where the lines would give another cent.
TEST_P(AlmacenImpuestosPrueba, RecargaIgualAlGuardado) {
  const qint32 venta = nuevaVenta();
  sql(QStringLiteral("INSERT INTO MovimientoInventario_Impuestos_A (idMovimientoInventario, idImpuesto, Exento, "
                     "BaseImponible, Impuesto, Alicuota) VALUES (%1, 'IVA_16.0', 0, 10, 1.6, 0.16)")
          .arg(idMov_));
  // The sale's row differs from its line on purpose: a tax of 1.61 against 1.60, adjustments of
  // 0.02 and -0.01, and the id in lower case. Each difference has its own check below.
  sql(QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, Exento, BaseImponible, Impuesto, Alicuota, "
                     "RedBI, RedImpuesto, DenominacionDesgloseAdicional) VALUES (%1, 'iva_16.0', 0, 10, 1.61, 0.16, "
                     "0.02, -0.01, NULL)")
          .arg(venta));
  clsImpuesto m;
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, m));
  ASSERT_TRUE(AlmacenImpuestos::CargarRenglon(db_, m, 1, idMov_, M("3")));
  ASSERT_TRUE(AlmacenImpuestos::CargarDocumento(db_, m, AlmacenImpuestos::kVenta, venta, Monto()));
  ASSERT_TRUE(m.Totalizar());
  EXPECT_EQ(m.TotalBaseImponibleGlobal(), M("10"));
  EXPECT_EQ(m.TotalImpuestoGlobal(), M("1.61")) << "the stored tax, not the lines' 1.60";
  // The adjustment of -0.01 is added to the stored 1.61, just as 0.02 is added to the base of 10.
  EXPECT_EQ(m.TotalImpuestoGlobal(true), M("1.6"));
  EXPECT_EQ(m.TotalBaseImponibleGlobal(true), M("10.02"));
  EXPECT_EQ(m.TotalImpuestoPorRenglon(1), M("1.6"));
  EXPECT_EQ(m.NumeroImpuestos(), 3) << "the id in another case is the same tax";

  // Once a line changes, the tax is computed from the lines again.
  ASSERT_TRUE(m.AgregarEditarDatos_Item(false, M("5"), M("2"), 2, false, 0).has_value());
  ASSERT_TRUE(m.Totalizar());
  EXPECT_EQ(m.TotalBaseImponibleGlobal(), M("20"));
  EXPECT_EQ(m.TotalImpuestoGlobal(), M("3.2"));

  // A line stored with quantity 0 loads without error and keeps its amounts.
  clsImpuesto cero;
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, cero));
  // With a quantity of 0 no unit price can be worked out by division, so the amounts must come
  // from the stored rows themselves.
  ASSERT_TRUE(AlmacenImpuestos::CargarRenglon(db_, cero, 1, idMov_, Monto()));
  ASSERT_TRUE(cero.Totalizar());
  EXPECT_EQ(cero.TotalImpuestoPorRenglon(1), M("1.6"));
  EXPECT_EQ(cero.TotalBaseImponibleGlobal(), M("10"));

  // Many lines read together give each line its own rows; a line without
  // rows has none, and loading again replaces instead of adding.
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, Cant) VALUES ('A1', 1), ('A1', 1)"));
  // The ids idMov_ + 1 and + 2 belong to the two ledger rows just added, which relies on them
  // being numbered one after another. Only the first gets tax rows, two of them.
  sql(QStringLiteral("INSERT INTO MovimientoInventario_Impuestos_A (idMovimientoInventario, idImpuesto, Exento, "
                     "BaseImponible, Impuesto, Alicuota) VALUES (%1, 'IVA_12.5', 0, 8, 1, 0.125), "
                     "(%1, 'IVA_16.0', 0, 1, 0.16, 0.16)")
          .arg(idMov_ + 1));
  clsImpuesto juntos;
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, juntos));
  const std::vector<AlmacenImpuestos::RenglonGuardado> renglones = {
      {1, idMov_, M("3")}, {2, idMov_ + 1, M("1")}, {3, idMov_ + 2, M("1")}};
  ASSERT_TRUE(AlmacenImpuestos::CargarRenglones(db_, juntos, renglones));
  // The second load is the test: if it added to the first, the total of 1.60 + 1.16 = 2.76 would
  // double to 5.52.
  ASSERT_TRUE(AlmacenImpuestos::CargarRenglones(db_, juntos, renglones));
  ASSERT_TRUE(juntos.Totalizar());
  EXPECT_EQ(juntos.TotalImpuestoPorRenglon(1), M("1.6"));
  EXPECT_EQ(juntos.TotalImpuestoPorRenglon(2), M("1.16"));
  // A line without tax rows is no error; it simply has no details.
  EXPECT_EQ(juntos.DetallesRenglon(3).size(), 0u);
  EXPECT_EQ(juntos.TotalImpuestoGlobal(), M("2.76"));
}

// Lines read together take their own rows and only theirs, whether their
// ids come one after another, leave another document's line between them,
// come in any order or lie far apart.
TEST_P(AlmacenImpuestosPrueba, RenglonesJuntosTomanSoloSusFilas) {
  // Wide enough that movements 1 and 60 lie far apart, with 58 rows between them that must not be
  // picked up.
  constexpr int kMovimientos = 60;
  QStringList movimientos, filas;
  for (int k = 1; k <= kMovimientos; ++k) {
    movimientos << QStringLiteral("('A1', 1)");
    // Movement k keeps a base of 100 k and a tax of 16 k.
    filas << QStringLiteral("(%1, 'IVA_16.0', 0, %2, %3, 0.16)").arg(idMov_ + k).arg(100 * k).arg(16 * k);
  }
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, Cant) VALUES ") + movimientos.join(u','));
  // The amounts differ for each movement, so a row given to the wrong line changes that line's
  // tax. The row of idMov_ itself gets no tax here, as k starts at 1.
  sql(QStringLiteral("INSERT INTO MovimientoInventario_Impuestos_A (idMovimientoInventario, idImpuesto, Exento, "
                     "BaseImponible, Impuesto, Alicuota) VALUES ") +
      filas.join(u','));
  struct Caso {
    const char* nombre;
    std::vector<int> movimientos;  // line n + 1 is movement movimientos[n] of those above
  };
  const Caso casos[] = {
      {"one after another", {1, 2, 3, 4}},
      {"another document's lines between", {1, 2, 5, 6, 9}},
      {"in any order", {7, 3, 5, 4}},
      {"far apart", {1, 60}},
      {"far apart among near ones", {2, 3, 4, 58, 59}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<AlmacenImpuestos::RenglonGuardado> renglones;
    qint64 total = 0;
    for (size_t n = 0; n < c.movimientos.size(); ++n) {
      renglones.push_back({qint32(n + 1), idMov_ + c.movimientos[n], M("1")});
      total += 16 * c.movimientos[n];
    }
    clsImpuesto m;
    ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, m));
    ASSERT_TRUE(AlmacenImpuestos::CargarRenglones(db_, m, renglones));
    ASSERT_TRUE(m.Totalizar());
    for (size_t n = 0; n < c.movimientos.size(); ++n) {
      EXPECT_EQ(m.DetallesRenglon(qint32(n + 1)).size(), 1u) << "line " << n + 1;
      EXPECT_EQ(m.TotalImpuestoPorRenglon(qint32(n + 1)), Monto(16 * c.movimientos[n])) << "line " << n + 1;
    }
    // The checks by line cannot see a foreign row that was loaded under some other line number;
    // the totals can.
    EXPECT_EQ(m.TotalImpuestoGlobal(), Monto(int(total)));
    // The total is a sum of multiples of 16, so the division is exact: movements 7, 3, 5 and 4
    // give 304 in tax and 1900 in base.
    EXPECT_EQ(m.TotalBaseImponibleGlobal(), Monto(int(100 * total / 16)));
  }
}

// The rounding adjustment lands on one row: by its tax id, or by a rate
// only when a single row of the document has it.
TEST_P(AlmacenImpuestosPrueba, RedondeoDeUnaSolaFila) {
  // The second 16 % rate has class index -1, so class 0 still has a single active rate while two
  // tax ids share the same percentage.
  sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
                     "VALUES ('IVA_16.X', 'IVA', 0.16, 'OTRA', -1, 1)"));
  const qint32 venta = nuevaVenta();
  sql(QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, Alicuota) VALUES "
                     "(%1, 'IVA_16.0', 10, 1.6, 0.16), (%1, 'IVA_16.X', 20, 3.2, 0.16), "
                     "(%1, 'IVA_12.5', 8, 1, 0.125)")
          .arg(venta));
  // Reads the adjustment as a whole number of ten-thousandths, so 0.01 becomes 100 and can be
  // compared as an integer on each engine.
  const auto red = [&](const char* id) {
    return contar(QStringLiteral("SELECT CAST(RedImpuesto * 10000 AS INTEGER) FROM Ventas_Impuestos WHERE idVenta = "
                                 "%1 AND idImpuesto = '%2'")
                      .arg(venta)
                      .arg(QString::fromLatin1(id)));
  };
  struct Caso {
    const char* nombre;
    // The calls are only stored here and run inside the loop, each just before the columns it may
    // change are read.
    std::function<bool()> llamada;
    bool resultado;
    qint64 red160, red16X, red125;  // ten-thousandths
  };
  // The cases work on the same rows one after another, so the expected figures accumulate. 1.01 -
  // 1 = 0.01 gives the 100 that stays in the later cases, and 3.19 - 3.20 = -0.01 gives the -100.
  const Caso casos[] = {
      {"a rate two rows share changes neither",
       [&] {
         return AlmacenImpuestos::EstablecerRedondeo(db_, AlmacenImpuestos::kVenta, venta, T("0.16"), M("0"),
                                                     M("1.61"));
       },
       false, 0, 0, 0},
      {"a rate of one row",
       [&] {
         return AlmacenImpuestos::EstablecerRedondeo(db_, AlmacenImpuestos::kVenta, venta, T("0.125"), M("0"),
                                                     M("1.01"));
       },
       true, 0, 0, 100},
      {"one of the two by its id",
       [&] {
         return AlmacenImpuestos::EstablecerRedondeoImpuesto(db_, AlmacenImpuestos::kVenta, venta,
                                                             QStringLiteral("IVA_16.X"), M("0"), M("3.19"));
       },
       true, 0, -100, 100},
      {"an id the document lacks",
       [&] {
         return AlmacenImpuestos::EstablecerRedondeoImpuesto(db_, AlmacenImpuestos::kVenta, venta,
                                                             QStringLiteral("IVA_31.0"), M("1"), M("1"));
       },
       false, 0, -100, 100},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(c.llamada(), c.resultado);
    EXPECT_EQ(red("IVA_16.0"), c.red160);
    EXPECT_EQ(red("IVA_16.X"), c.red16X);
    EXPECT_EQ(red("IVA_12.5"), c.red125);
  }
}

// Should a class have two active rows (a database from before the rule
// that keeps one per class, not yet upgraded), the price engine and the
// tax engine take the same one as the class's rate.
TEST_P(AlmacenImpuestosPrueba, TasaDeClaseComoElMotor) {
  // A unique index stops two active rates in one class, so it must go before the rows below can be
  // stored. The other engine also has a column of the same name, which is dropped after its index.
  if (motor() == MotorPrueba::SQLite) {
    sql(QStringLiteral("DROP INDEX UX_Impuestos_ClaseActiva"));
  } else {
    sql(QStringLiteral("DROP INDEX UX_Impuestos_ClaseActiva ON Impuestos"));
    sql(QStringLiteral("ALTER TABLE Impuestos DROP COLUMN UX_Impuestos_ClaseActiva"));
  }
  // With the shipped 12.5 % rate, class 1 now has three active rows, two visible and one not.
  sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo, Visible) "
                     "VALUES ('IVA_08.0', 'IVA', 0.08, 'ALICUOTA REDUCIDA', 1, 1, 0), "
                     "('IVA_09.0', 'IVA', 0.09, 'ALICUOTA REDUCIDA', 1, 1, 1)"));
  clsImpuesto m;
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, m));
  ServiciosAlicuotas s;
  // The price engine and the tax engine are compared for the three classes; agreement alone does
  // not tell which row was taken, so the figure for class 1 is fixed after the loop.
  for (qint32 c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(s.AlicuotaActualSegunClase(c, db_), m.AlicuotaPredeterminada(c));
  }
  EXPECT_EQ(m.AlicuotaPredeterminada(1), T("0.08")) << "the invisible row comes last in the load order";
  // The rate of an id, in any case; none for an id not stored.
  EXPECT_EQ(AlmacenImpuestos::Alicuota(db_, QStringLiteral("iva_31.0")), T("0.31234567"));
  EXPECT_EQ(AlmacenImpuestos::Alicuota(db_, QStringLiteral("IVA_99")), TasaImpuesto());
  // The quotes count as part of the id, so the text matches no rate and gives zero like any other
  // unknown id.
  EXPECT_EQ(AlmacenImpuestos::Alicuota(db_, QStringLiteral("x' OR '1'='1")), TasaImpuesto());
}

// An account document keeps its taxes like a sale: withholding, rounding
// adjustment and the additional part come back as stored, and a tax is
// carried once.
TEST_P(AlmacenImpuestosPrueba, DocumentoDeCuentaComoLaVenta) {
  sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente) VALUES ('CXCOBRAR', 'DEF')"));
  // The highest id is that of the document just inserted, its tax rows' parent.
  const qint32 id = static_cast<qint32>(contar(QStringLiteral("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta")));
  clsImpuesto m;
  documento(m);
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(AlmacenImpuestos::GuardarDocumento(db_, m, AlmacenImpuestos::kMovimientoCuenta, id));
  ASSERT_TRUE(db_.vCommitTrans());
  // The rate is left out and the row is found by tax id; the adjustment becomes 12.35 - 12.3456 =
  // 0.0044 and shows in the adjusted class total below.
  ASSERT_TRUE(AlmacenImpuestos::EstablecerRedondeoImpuesto(db_, AlmacenImpuestos::kMovimientoCuenta, id,
                                                           QStringLiteral("IVA_16.0"), Monto(), M("12.35")));
  clsImpuesto leido;
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, leido));
  ASSERT_TRUE(AlmacenImpuestos::CargarDocumento(db_, leido, AlmacenImpuestos::kMovimientoCuenta, id, Monto()));
  EXPECT_EQ(leido.TotalRetenciones(), M("9.2625"));
  EXPECT_EQ(leido.TotalImpuestoClase(0, true), M("12.35"));
  // Without the flag the total leaves out the adjustment, so it still equals the total of the
  // document that was saved.
  EXPECT_EQ(leido.TotalImpuestoGlobal(), m.TotalImpuestoGlobal());
  // Only the luxury rate has an additional part, so exactly one of the three rows holds 0.1.
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta_Impuestos WHERE DesglosarAdicional = 0.1")),
            1);
  sql(QStringLiteral("DELETE FROM MovimientoCuenta_Impuestos"));
  sql(QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto) VALUES (%1, 'IVA_16.0')")
          .arg(id));
  // Run directly and not through sql, which would fail the test for the very refusal that is
  // expected here. The rows are written by hand so that the table's own rule is tested and not the
  // saver.
  QSqlQuery q(db());
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto) VALUES "
                                     "(%1, 'IVA_16.0')")
                          .arg(id)))
      << "the same tax twice";
}

// The report's tax fields run as a select list on each engine and read
// back as the document's figures.
TEST_P(AlmacenImpuestosPrueba, CamposReporteSeLeenEnCadaMotor) {
  clsImpuesto m;
  documento(m);
  // The field list ends in a comma and a space, so a closing column has to follow it to make a
  // valid select. A fatal assertion in here only ends the lambda. Running it again replaces the
  // values held by the query.
  const auto leer = [&](const OpcionesCamposReporte& o, QSqlQuery& q) {
    const QString campos = CamposReporteImpuestos::Componer(m, db_.Sintaxis(), nullptr, o);
    EXPECT_TRUE(campos.endsWith(QStringLiteral(", ")));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT ") + campos + QStringLiteral("1 AS fin")))
        << q.lastError().text().toStdString() << "\n" << campos.toStdString();
    ASSERT_TRUE(q.next());
  };
  const QLocale l;
  OpcionesCamposReporte o;
  o.retencionISLR = M("2");
  o.siglasISLR = QStringLiteral("ISLR");
  o.adicionar = QStringLiteral("7 AS antes");
  QSqlQuery q(db());
  leer(o, q);
  const auto monto = [&](const char* campo) { return clsRecordset::MontoDe(q.value(QString::fromLatin1(campo))); };
  const auto texto = [&](const char* campo) { return clsRecordset::TextoDe(q.value(QString::fromLatin1(campo))); };
  EXPECT_EQ(q.value(QStringLiteral("antes")).toInt(), 7);
  // 001 the general rate, 002 general plus additional, 003 reduced: the engine's order.
  struct Caso {
    const char* campo;
    const char* valor;
  };
  // The luxury tax is split in two: 21 x 0.21234567 = 4.4593 and 21 x 0.1 = 2.1. The general total
  // is 128.1603 of base + 18 exempt + 22.6549 of tax = 168.8152. Less the 2 of ISLR it is
  // 166.8152, and less the 9.2625 withheld, 157.5527.
  for (const Caso& c : {Caso{"cpoIMPUESTO_BI_001", "77.16"}, Caso{"cpoIMPUESTO_EXE_001", "18"},
                        Caso{"cpoIMPUESTO_IMP_001", "12.3456"}, Caso{"cpoIMPUESTORET_RET_001", "9.2625"},
                        Caso{"cpoIMPUESTO_BI_002", "21"}, Caso{"cpoIMPUESTO_IMP_002", "4.4593"},
                        Caso{"cpoIMPUESTO_ADICIONAL_002", "2.1"}, Caso{"cpoIMPUESTO_IMP_003", "3.75"},
                        Caso{"cpoIMPUESTORET_ISLR", "2"}, Caso{"cpoIMPUESTO_TOTALGENERAL", "168.8152"},
                        Caso{"cpoIMPUESTO_TOTALGENERAL_RETISLR", "166.8152"},
                        Caso{"cpoIMPUESTO_TOTALGENERAL_RETIVA_RETISLR", "157.5527"}}) {
    SCOPED_TRACE(c.campo);
    EXPECT_EQ(monto(c.campo), M(c.valor));
  }
  // The first field holds the rate without its additional part, 0.31234567 - 0.1, as a fraction;
  // the second holds the same rate as a percentage.
  EXPECT_EQ(TasaImpuesto::desdeVariant(q.value(QStringLiteral("cpoIMPUESTO_ALIC1_002"))), T("0.21234567"));
  EXPECT_EQ(TasaImpuesto::desdeVariant(q.value(QStringLiteral("cpoIMPUESTO_ALIC2_002"))), T("21.234567"));
  // The expected percentage is made with the default locale, so the check does not depend on the
  // decimal sign of the machine that runs it.
  EXPECT_EQ(texto("cpoIMPUESTO_SIG2_001"), QStringLiteral("IVA (") + T("0.16").textoPorcentaje(l) + QStringLiteral("%):"));
  EXPECT_EQ(texto("cpoIMPUESTO_SIG_ADICIONAL_002"), QStringLiteral("IMPUESTO AL LUJO:"));
  EXPECT_TRUE(q.value(QStringLiteral("cpoIMPUESTO_SIG_ADICIONAL_001")).isNull());
  EXPECT_TRUE(q.value(QStringLiteral("cpoIMPUESTORET_SIG1_003")).isNull()) << "the reduced rate withholds nothing";
  EXPECT_EQ(texto("cpoIMPUESTORET_ISLR_SIG1"), QStringLiteral("ISLR RETENIDO:"));

  // A return: the figures of each tax negated, the totals as they are.
  OpcionesCamposReporte devolucion;
  devolucion.cambiarSigno = true;
  leer(devolucion, q);
  EXPECT_EQ(monto("cpoIMPUESTO_BI_001"), M("-77.16"));
  EXPECT_EQ(monto("cpoIMPUESTORET_RET_001"), M("-9.2625"));
  EXPECT_EQ(monto("cpoIMPUESTO_ADICIONAL_002"), M("-2.1"));
  EXPECT_EQ(monto("cpoIMPUESTO_TOTALGENERAL"), M("168.8152"));
  // These options set no ISLR amount, so the field is present but Null, and not 0.
  EXPECT_TRUE(q.value(QStringLiteral("cpoIMPUESTORET_ISLR")).isNull());

  // A blank form: the first tax's items, all Null, and no other tax.
  OpcionesCamposReporte blanco;
  blanco.enBlanco = true;
  leer(blanco, q);
  EXPECT_TRUE(q.value(QStringLiteral("cpoIMPUESTO_BI_001")).isNull());
  EXPECT_TRUE(q.value(QStringLiteral("cpoIMPUESTO_SIG1_001")).isNull());
  // A position of -1 means that the column does not exist at all, which is stricter than a column
  // holding Null.
  EXPECT_EQ(q.record().indexOf(QStringLiteral("cpoIMPUESTO_BI_002")), -1);
}

// The typed tax fields and the select-list text are one walk: the same
// aliases in the same order, and each value read back from the text is the
// typed one (texts as texts, amounts as money, rates with their eight
// decimals, Null as Null), for documents of one tax, two taxes, a rate
// with an additional part, a withholding, and a blank form.
TEST_P(AlmacenImpuestosPrueba, CamposReporteTipadosComoElTexto) {
  struct Renglon {
    const char* precio;
    const char* cant;
    bool exento;
    qint32 clase;
  };
  struct Esperado {
    const char* alias;
    const char* valor;  // nullptr: Null
    // There is a fourth mark, 'x': the field must hold a text, but its content is not compared.
    char tipo;          // 'm' amount, 't' rate, 's' text
  };
  struct Caso {
    const char* nombre;
    std::vector<Renglon> renglones;
    bool retencion;
    bool blanco;
    std::vector<Esperado> esperados;
    // Aliases that must not appear at all, such as those of a second tax in a document with one.
    std::vector<const char*> ausentes;
  };
  // The number in an alias is the tax's place in this document and not its class: alone in a
  // document, the luxury rate is 001. For the withholding, 77.16 + 12.3456 = 89.5056, less 9.2625
  // leaves 80.2431. The blank form has two taxed lines, yet shows only the first tax.
  const Caso casos[] = {
      {"un impuesto",
       {{"100", "2", false, 0}},
       false,
       false,
       {{"cpoIMPUESTO_SIG1_001", "IVA", 's'},
        {"cpoIMPUESTO_ALIC1_001", "0.16", 't'},
        {"cpoIMPUESTO_ALIC2_001", "16", 't'},
        {"cpoIMPUESTO_BI_001", "200", 'm'},
        {"cpoIMPUESTO_IMP_001", "32", 'm'},
        {"cpoIMPUESTO_SIG_ADICIONAL_001", nullptr, 's'},
        {"cpoIMPUESTORET_RET_001", nullptr, 'm'},
        {"cpoIMPUESTO_TOTALGENERAL", "232", 'm'}},
       {"cpoIMPUESTO_BI_002"}},
      {"dos impuestos",
       {{"100", "1", false, 0}, {"10.0001", "3", false, 1}, {"5", "1", true, 0}},
       false,
       false,
       {{"cpoIMPUESTO_BI_001", "100", 'm'},
        {"cpoIMPUESTO_EXE_001", "5", 'm'},
        {"cpoIMPUESTO_ALIC1_002", "0.125", 't'},
        {"cpoIMPUESTO_BI_002", "30.0003", 'm'},
        {"cpoIMPUESTO_IMP_002", "3.75", 'm'},
        {"cpoIMPUESTO_ALIC3_002", nullptr, 'x'}},
       {"cpoIMPUESTO_BI_003"}},
      {"desglose adicional",
       {{"7", "3", false, 2}},
       false,
       false,
       {{"cpoIMPUESTO_ALIC1_001", "0.21234567", 't'},
        {"cpoIMPUESTO_ALIC2_001", "21.234567", 't'},
        {"cpoIMPUESTO_SIG_ADICIONAL_001", "IMPUESTO AL LUJO:", 's'},
        {"cpoIMPUESTO_IMP_001", "4.4593", 'm'},
        {"cpoIMPUESTO_ADICIONAL_001", "2.1", 'm'}},
       {}},
      {"retencion",
       {{"77.16", "1", false, 0}},
       true,
       false,
       {{"cpoIMPUESTORET_SIG1_001", "IVA RETENIDO:", 's'},
        {"cpoIMPUESTORET_RET_001", "9.2625", 'm'},
        {"cpoIMPUESTO_TOTALGENERAL", "89.5056", 'm'},
        {"cpoIMPUESTO_TOTALGENERAL_RETIVA_RETISLR", "80.2431", 'm'}},
       {}},
      {"en blanco",
       {{"100", "1", false, 0}, {"10", "1", false, 1}},
       false,
       true,
       {{"cpoIMPUESTO_SIG1_001", nullptr, 's'},
        {"cpoIMPUESTO_ALIC1_001", nullptr, 't'},
        {"cpoIMPUESTO_BI_001", nullptr, 'm'},
        {"cpoIMPUESTORET_ISLR", nullptr, 'm'}},
       {"cpoIMPUESTO_BI_002"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    clsImpuesto m;
    ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, m));
    qint32 n = 0;
    for (const Renglon& r : c.renglones)
      ASSERT_TRUE(m.AgregarEditarDatos_Item(false, M(r.precio), M(r.cant), ++n, r.exento, r.clase).has_value());
    ASSERT_TRUE(m.Totalizar());
    // Applied after totalling, the same order the fixture's document uses.
    if (c.retencion) m.AplicarEsquemaRetencion(QStringLiteral("R75"), {{QStringLiteral("IVA_16.0"), T("0.75")}});
    OpcionesCamposReporte o;
    o.enBlanco = c.blanco;
    // Both forms are made from the same engine and the same options, so any difference found below
    // comes from how they are written out.
    const CamposReporteImpuestos::Lista tipados = CamposReporteImpuestos::Columnas(m, nullptr, o);
    const QString texto = CamposReporteImpuestos::Componer(m, db_.Sintaxis(), nullptr, o);
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT ") + texto + QStringLiteral("1 AS fin")))
        << q.lastError().text().toStdString() << "\n" << texto.toStdString();
    ASSERT_TRUE(q.next());
    const QSqlRecord registro = q.record();
    // The extra column is the closing one. The count must match before the loop, which pairs the
    // fields by position.
    ASSERT_EQ(registro.count(), tipados.size() + 1);
    QMap<QString, QVariant> porAlias;
    for (qsizetype k = 0; k < tipados.size(); ++k) {
      const auto& [alias, valor] = tipados[k];
      SCOPED_TRACE(alias.toStdString());
      // The case of the names is left out of the comparison, so only spelling and order matter.
      EXPECT_EQ(registro.fieldName(static_cast<int>(k)).toLower(), alias.toLower()) << "the same order";
      porAlias.insert(alias, valor);
      const QVariant leido = q.value(static_cast<int>(k));
      // Null has to be tested first, since an invalid value has no type to compare. After amounts
      // and rates only texts are left, and the last branch insists on that.
      if (!valor.isValid()) {
        EXPECT_TRUE(leido.isNull());
      } else if (valor.metaType() == QMetaType::fromType<Monto>()) {
        EXPECT_EQ(clsRecordset::MontoDe(leido), valor.value<Monto>());
      } else if (valor.metaType() == QMetaType::fromType<TasaImpuesto>()) {
        EXPECT_EQ(TasaImpuesto::desdeVariant(leido), valor.value<TasaImpuesto>());
      } else {
        ASSERT_EQ(valor.typeId(), QMetaType::QString);
        EXPECT_EQ(clsRecordset::TextoDe(leido), valor.toString());
      }
    }
    // The comparison above would also pass if both forms were wrong in the same way; this table
    // fixes the figures themselves.
    for (const Esperado& e : c.esperados) {
      const QString alias = QString::fromLatin1(e.alias);
      SCOPED_TRACE(e.alias);
      // A missing alias would come back as an invalid value and pass for an expected Null, so its
      // presence is checked first.
      ASSERT_TRUE(porAlias.contains(alias));
      const QVariant v = porAlias.value(alias);
      // Comes before the test for Null because such an entry has no expected value either, and
      // would otherwise be required to be blank.
      if (e.tipo == 'x') {
        EXPECT_EQ(v.typeId(), QMetaType::QString) << "a text, not blank";
        continue;
      }
      if (!e.valor) {
        EXPECT_FALSE(v.isValid());
        continue;
      }
      switch (e.tipo) {
        case 'm':
          // The type is checked before the value is taken out, because QVariant converts where it
          // can and gives a default value where it cannot.
          ASSERT_EQ(v.metaType(), QMetaType::fromType<Monto>());
          EXPECT_EQ(v.value<Monto>(), M(e.valor));
          break;
        case 't':
          ASSERT_EQ(v.metaType(), QMetaType::fromType<TasaImpuesto>()) << "a rate is never money";
          EXPECT_EQ(v.value<TasaImpuesto>(), T(e.valor));
          break;
        default:
          EXPECT_EQ(v.toString(), QString::fromUtf8(e.valor));
      }
    }
    for (const char* a : c.ausentes) EXPECT_FALSE(porAlias.contains(QString::fromLatin1(a))) << a;
  }
}

// A TEST_P body runs only when its suite is instantiated with parameters, so without this line
// none of the tests above would run.
VELMORA_EN_CADA_MOTOR(AlmacenImpuestosPrueba);

}  // namespace
