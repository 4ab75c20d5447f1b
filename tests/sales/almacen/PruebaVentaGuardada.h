/*
 * Sets up what the tests of a stored sale share and gives them ways to write and inspect one.
 * SetUp inserts the master rows and opens a header, llenar fills a collection in memory, and
 * guardar sends it through GuardadoRenglones within a transaction on db_. The tests then read the
 * tables with plain SQL through valor, cuantos, filas and huerfanos, so that what they check does
 * not depend on the load code. The header number idVenta_ and the tax object tasas_ are shared by
 * the whole fixture. A derived fixture has to run this SetUp before its own inserts.
 */
#pragma once
// A database from the shipped scripts with the master rows a sale needs,
// a sale header, and a small sale of three lines that carries every kind of
// companion row the save writes.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

#include "EsquemaDePrueba.h"
#include "almacen/GuardadoRenglones.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/LineaVenta.h"
#include "lineas/RenglonQuitadoVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "IdentificadoresReales.h"

// The result of leerInvariante is dereferenced without a test, so pass only literals it can read,
// with a point for decimals, such as "10.5" or "-3.25".
inline Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class PruebaVentaGuardada : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function; without this
    // check the inserts would run with no usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    // These are the items and kitchen areas that llenar refers to. The department DEF is used but
    // not inserted here, so it must already exist.
    for (const char* s : {"INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('A1', 'ARROZ', 'DEF')",
                          "INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('P1', 'PAPAS', 'DEF')",
                          "INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('C1', 'COMBO', 'DEF')",
                          "INSERT INTO AreasComanda (idAreaComanda) VALUES ('COCINA')",
                          "INSERT INTO AreasComanda (idAreaComanda) VALUES ('BARRA')"})
      sql(QString::fromLatin1(s));
    idVenta_ = nuevaVenta();
  }

  // ASSERT_TRUE leaves only this helper, not the test that called it. A caller that cannot go on
  // after a failed statement has to check HasFatalFailure itself.
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // First column of the first row. A failed query and an empty result both give an invalid
  // QVariant, which reads as 0 or as empty text.
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  // The argument is all that follows FROM, so it may carry an alias, a join and a WHERE.
  int cuantos(const QString& desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + desde).toInt(); }
  bool esMariaDB() const { return motor() == MotorPrueba::MariaDB; }

  int nuevaVenta() {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, Notas) "
                                      "VALUES ('DEF', 'DEF', 'DEF', 'DEF', 'PRUEBA')")));
    // Takes the highest number as the header just inserted, which holds while ids grow and nobody
    // else inserts a sale in between.
    return valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  }

  // A trigger that refuses every insert into (or delete from) the table.
  void rechazar(const QString& tabla, const char* operacion = "INSERT") {
    // The name depends on the table alone: a test can drop the trigger by it, but a table can hold
    // just one of these at a time.
    const QString nombre = QStringLiteral("trg_rechaza_") + tabla;
    // The engines refuse a row with different syntax, but both raise the same text, which the
    // tests look for in the messages.
    if (esMariaDB())
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW SIGNAL SQLSTATE '45000' "
                         "SET MESSAGE_TEXT = 'rechazado en la prueba'")
              .arg(nombre, QLatin1String(operacion), tabla));
    else
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'rechazado en la prueba'); END")
              .arg(nombre, QLatin1String(operacion), tabla));
  }

  // The rows a sale has in the ledger and in each companion table.
  struct Filas {
    // Tests fill this by position, so the order of the fields matters. After saving what llenar
    // builds it is {3, 2, 2, 3, 3, 1, 1}: three ledger lines, tax rows for the two live ones, two
    // components, three variants, three kitchen areas, one pattern and one logged removal.
    int lineas, impuestos, componentes, variantes, comanderas, patrones, quitados;
    bool operator==(const Filas&) const = default;
  };
  Filas filas(int idVenta) {
    // Companion rows do not carry the sale, so they are reached through their ledger row. One
    // whose ledger row is gone is not counted here; huerfanos finds those.
    const QString de = QStringLiteral(" C INNER JOIN MovimientoInventario_A M ON C.idMovimientoInventario = "
                                      "M.idMovimientoInventario WHERE M.idVenta = %1")
                           .arg(idVenta);
    return {cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1").arg(idVenta)),
            cuantos(QStringLiteral("MovimientoInventario_Impuestos_A") + de),
            cuantos(QStringLiteral("MovimientoInventario_CompuestoDetalle_A") + de),
            cuantos(QStringLiteral("MovimientoInventario_A_Variantes") + de),
            cuantos(QStringLiteral("MovimientoInventario_A_ComanderasDestino") + de),
            cuantos(QStringLiteral("MovimientoInventario_Patrones_A") + de),
            cuantos(QStringLiteral("RenglonesQuitadosVenta WHERE idVenta = %1").arg(idVenta))};
  }
  // Companion rows whose ledger row is gone.
  int huerfanos() {
    // Counts over the whole database, not over one sale.
    int n = 0;
    for (const char* t : {"MovimientoInventario_Impuestos_A", "MovimientoInventario_CompuestoDetalle_A",
                          "MovimientoInventario_A_Variantes", "MovimientoInventario_A_ComanderasDestino",
                          "MovimientoInventario_Patrones_A"})
      n += cuantos(QLatin1String(t) + QStringLiteral(" C WHERE NOT EXISTS (SELECT 1 FROM MovimientoInventario_A M "
                                                     "WHERE M.idMovimientoInventario = C.idMovimientoInventario)"));
    return n;
  }

  ContextoGuardadoRenglones contexto() const {
    ContextoGuardadoRenglones c;
    c.idUsuario = QStringLiteral("CAJERO1");
    c.idEstacion = reales::Estacion(1);
    return c;
  }

  // The save inside its own transaction, committed on success and rolled
  // back on failure, as the posting runs it.
  bool guardar(GuardadoRenglones& g, clsRenglonFactura& lineas, int idVenta, bool* pendiente = nullptr) {
    if (!db_.vBeginTrans()) return false;
    bool p = false;
    // The empty text stands for no layaway customer. The two flags ask for a real save, not a
    // dummy one, and for serials not to be closed.
    const bool ok = g.AgregarRenglones(lineas, idVenta, QDateTime(QDate(2026, 3, 14), QTime(10, 30)), QString(),
                                       false, false, p);
    if (ok)
      db_.vCommitTrans();
    else
      db_.vRollBackTrans();
    // Handed over after a failed save too, but left untouched when the transaction could not
    // begin.
    if (pendiente) *pendiente = p;
    return ok;
  }
  // The writer is local, so its Motivo is lost; use the other overload to read the reason or to
  // install hooks.
  bool guardar(clsRenglonFactura& lineas, int idVenta) {
    GuardadoRenglones g(db_, contexto());
    return guardar(g, lineas, idVenta);
  }

  // Collections built with this pointer share one tax object. A test that compares the tax rows of
  // two collections must give one of them its own.
  std::shared_ptr<ImpuestoLineasPorClase> tasas_ =
      std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31"));

  static LineaVenta linea(const char* item, const char* descripcion, const char* cant, const char* precio) {
    LineaVenta l;
    l.idItem = QString::fromLatin1(item);
    l.Descripcion = QString::fromLatin1(descripcion);
    l.idDepartamento = QStringLiteral("DEF");
    l.idUnidad = QStringLiteral("UND");
    l.idDeposito = QStringLiteral("DEF");
    l.idLista = QStringLiteral("1");
    l.ItemCapaCodigo = QStringLiteral("DEF");
    l.Ext_FactorCambio = Monto(1);
    l.Cant = M(cant);
    l.PrecioUnitario = M(precio);
    l.CostoUnitario = M("4.1234");
    l.CostoUnitarioProm = M("4.5");
    l.CalcularTotales();
    // The cost totals are worked out here by hand: 2 units at 4.1234 give 8.2468, and at the
    // average cost of 4.5 give 9.
    l.CostoTotalNeto = l.CostoUnitario * l.Cant;
    l.CostoTotalNetoProm = l.CostoUnitarioProm * l.Cant;
    return l;
  }

  // Three lines: a composite restaurant line with variants, kitchen areas,
  // the same item as fixed component and as option, a warranty, read-only
  // and with a foreign price typed by hand; a removed line sent to the
  // kitchen; a tip line with package and presentation data. One removal
  // logged.
  void llenar(clsRenglonFactura& lineas) {
    bool no = false;
    LineaVenta a = linea("C1", "COMBO", "2", "10.5");
    a.DescuentoUnitario = M("0.5");
    // The discount came after linea had already worked out the totals, so they are worked out
    // again.
    a.CalcularTotales();
    a.Garantia = 12;
    a.Ext_PrecioModificadoManual = true;
    a.Ext_Moneda = QStringLiteral("USD");
    a.Ext_PrecioUnitario = M("0.25");
    a.CategoriaRenglon = QStringLiteral("ENTRADA");
    a.Variante.Agregar(QStringLiteral("SIN SAL"));
    // An empty variant between two others must keep its place; the stored summary reads "SIN SAL,
    // , BIEN COCIDO".
    a.Variante.Agregar(QString());
    a.Variante.Agregar(QStringLiteral("BIEN COCIDO"));
    a.Comandera.Agregar(QStringLiteral("COCINA"));
    a.Comandera.Agregar(QStringLiteral("BARRA"));
    // Both components have the same item, so the item code alone does not tell them apart. Only
    // the second has an option, which gives the summary "2 DOBLE".
    a.Componentes = {ComponenteCompuesto{QStringLiteral("P1"), M("1"), QStringLiteral("DEF"), QString(), Monto(),
                                         QStringLiteral("DEF"), false, Monto()},
                     ComponenteCompuesto{QStringLiteral("P1"), M("2"), QStringLiteral("DEF"), QStringLiteral("DOBLE"),
                                         Monto(), QStringLiteral("DEF"), true, M("7.5")}};
    a.NumeroComponentes = 2;
    a.idComanda = QStringLiteral("41");
    lineas.AgregarLinea(a, no);
    lineas.LineaEditable(1).SoloLectura = true;
    lineas.LineaEditable(1).RenglonProtegido = true;

    LineaVenta b = linea("A1", "ARROZ", "1", "3");
    b.Comandera.Agregar(QStringLiteral("COCINA"));
    // This line is removed below, and a removed line stores no variants: the sale keeps three
    // variant rows, not four.
    b.Variante.Agregar(QStringLiteral("NO DEBE GUARDARSE"));
    lineas.AgregarLinea(b, no);
    // User and station differ from those of contexto(), so the signature of the removal can be
    // told from that of the save.
    lineas.MarcarQuitado(2, QStringLiteral("MESERO"), reales::Estacion(2),
                         QDateTime(QDate(2026, 3, 14), QTime(10, 5)));
    lineas.AgregarRenglonQuitado(
        RenglonQuitadoVenta::DeLinea(lineas.Linea(2), QStringLiteral("GERENTE"), 3, QStringLiteral("FRIO"), 2));

    LineaVenta c = linea("P1", "PROPINA", "1", "5");
    c.TieneDescripcionPersonal = true;
    c.Exento = true;
    c.ClaseI = 1;
    c.TienePorcentajeTip = true;
    c.PorcentajeTip = M("10");
    c.ItemCapaCodigo.clear();
    // The title has 24 characters and comes back cut to 20, as "CAJA DE VEINTICUATRO".
    c.InfoBulto = {true, 2, QStringLiteral("CAJA DE VEINTICUATRO UNI")};
    c.ContieneInfoPresentacion = true;
    c.InfoPresentacionUnidad = QStringLiteral("DOC");
    c.InfoPresentacionPzas = M("12");
    c.TieneSaldoExistencia = true;
    c.SaldoExistencia = M("-3.25");
    // With these measures the stored text is "120x80 mm".
    c.ModoCant.UtilizaBalanzaVenta = DatosModoCantidad::kModoArea;
    c.ModoCant.ModoCantX1 = M("120");
    c.ModoCant.ModoCantY2 = M("80");
    // A size pattern without its master row is still kept, with no text.
    c.Patron.idPatron = QStringLiteral("TALLAS");
    // The cells add up to Cantidad: 2 + 1 = 3.
    c.Patron.celda(1) = 2;
    c.Patron.celda(36) = 1;
    c.Patron.Cantidad = 3;
    lineas.AgregarLinea(c, no);
  }

  int idVenta_ = 0;
};
