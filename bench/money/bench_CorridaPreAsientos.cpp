// The generation of a fortnight's pre-entries over about 20,000 source rows
// (sales with their stock lines, taxes, register money and receivables;
// purchases with their goods, taxes, payments and payables; staff expenses;
// advances of suppliers, customers and staff paid in cash or by bank;
// register cash deposited in the bank; customers' payments on account),
// every standard step in the run's one transaction, against the bare work:
// one plain SELECT of each source's rows of the fortnight, read through,
// and the same entries and lines written with one prepared INSERT each, in
// one transaction that replaces the period as the run does. The
// renumbering after the commit is measured on its own
// (bench_ReordenarAsientos) and left out of both; BM_CorridaConReorden
// gives the whole run with it. On SQLite and on MariaDB. Goal: within twice
// the bare work.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "InsercionEnBloque.h"
#include "asientos/CorridaPreAsientos.h"
#include "asientos/GeneradorPreAsientos.h"
#include "asientos/IObservadorCorridaPreAsientos.h"
#include "asientos/PasosPreAsientos.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "support/BancoDosMotores.h"

namespace {

// The filling's dates, the literals of the WHERE that reads the lines back and this key all name
// the same period. Change them together, or the run finds no rows or the read-back comes out
// empty.
const typePreAsiento kPeriodo{QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), 2026, 3, 1};

// With these counts 300 sales go on credit and 1,200 are paid at the register, and the 1,500 sales
// give 6,000 stock lines.
constexpr int kVentas = 1500;        // one in five on credit; 4 stock lines each
constexpr int kCompras = 400;        // two goods lines each; half paid in cash
constexpr int kGastosPersonal = 1200;
constexpr int kAnticiposProveedor = 250;
constexpr int kAnticiposCliente = 250;
constexpr int kAnticiposPersonal = 150;
constexpr int kDepositos = 1000;
constexpr int kCobros = 300;

// Ranges of the ledger movements' keys, one per kind.
constexpr int kMcVentas = 100000, kMcCompras = 150000, kMcPersonal = 200000, kMcAntProv = 300000,
              kMcAntCli = 310000, kMcAntPers = 320000, kMcCobros = 400000;

// A moment of the fortnight (1st to 15th of March 2026), spread by n.
QString momento(int n) {
  // For n = 20 the day is 20 % 15 + 1 = 6, the hour 8 + 0 = 8 and the minute 140 % 60 = 20, giving
  // 2026-03-06 08:20:00. Days stay within 1 to 15 and hours within 8 to 17, so no row leaves the
  // fortnight.
  return QStringLiteral("2026-03-%1 %2:%3:00")
      .arg(n % 15 + 1, 2, 10, QLatin1Char('0'))
      .arg(8 + n % 10, 2, 10, QLatin1Char('0'))
      .arg(n * 7 % 60, 2, 10, QLatin1Char('0'));
}
// Keeps the ten characters of the date and sets the time to midnight, for the columns that hold a
// day and not a moment.
QString dia(int n) { return momento(n).left(10) + QStringLiteral(" 00:00:00"); }

// The statement itself is passed as the abort text, so a failure in the fixed rows shows which one
// it was.
void sql(clsDB& db, const char* s) {
  if (!db.EjecutarSQL(QString::fromUtf8(s), nullptr, {.avisarError = false}))
    BancoDosMotores::Abortar(s, db);
}

// The lines the run wrote, read back once per engine: the bare work writes
// exactly these.
struct Escrito {
  // The placeholders of each INSERT follow the same column list as the SELECT that filled the
  // matching vector, so value i of a row belongs to placeholder i.
  QString sqlAsiento, sqlLinea;
  std::vector<QVariantList> asientos, lineas;
};
// Keyed by the address of the database object: llenar stores under &db and the benchmarks look up
// with their own pointer, so both must be the same object. The static lives until the program
// ends, after every benchmark has used it.
QHash<clsDB*, Escrito>& escritos() {
  static QHash<clsDB*, Escrito> e;
  return e;
}

// Serves both the SELECT that reads the lines back and the INSERT that writes them again, which
// keeps the two in the same order. insercion counts its commas, so an entry must be a plain name
// with no comma inside.
const char* const kColumnasLinea =
    "idCompania, InstanciaDB, Anno, Mes, Quincena, NumeroAsiento, NumeroSubAsiento, DireccionFlujo, TipoFlujo, "
    "Exacto, AsignarCuentaContable, EsReverso, idTipoHecho, idSubTipoHecho, AuxProveedor, AuxCliente, AuxPersonal, "
    "AuxSede, AuxDepartamento, DescripcionAuxiliar, NumeroDocumento, ControlDocumento, FechaDocumento, "
    "TipoDocumento, Concepto, TotalMonto, TotalISLRRetenido, TotalIVARetenido, TotalComisionBancaria, "
    "RetencionISLRSujetoConcepto, RetencionISLRSujetoPersona, RetencionISLRSujetoDomicilio, "
    "RetencionISLRBancoConcepto, DescuentoAplicado, Banco, CuentaBancaria";
const char* const kColumnasAsiento = "idCompania, InstanciaDB, Anno, Mes, Quincena, NumeroAsiento, FechaAsiento";

// Copies the whole result into memory, so that later the bare work spends its time on writing and
// not on reading these rows again.
std::vector<QVariantList> leer(clsDB& db, const QString& s) {
  std::vector<QVariantList> r;
  QSqlQuery q(db.Conexion());
  // Has to be set before exec. It lets the driver avoid caching rows that are read only once,
  // front to back.
  q.setForwardOnly(true);
  if (!q.exec(s)) BancoDosMotores::Abortar("reading the lines written", db);
  const int n = q.record().count();
  while (q.next()) {
    QVariantList v;
    for (int i = 0; i < n; ++i) v << q.value(i);
    r.push_back(std::move(v));
  }
  return r;
}

QString insercion(const char* tabla, const char* columnas) {
  // One more column than commas: the entry list has six commas and so gets seven question marks.
  const int n = static_cast<int>(QString::fromLatin1(columnas).count(u',')) + 1;
  QStringList marcas;
  for (int i = 0; i < n; ++i) marcas << QStringLiteral("?");
  return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
      .arg(QString::fromLatin1(tabla), QString::fromLatin1(columnas), marcas.join(QStringLiteral(", ")));
}

// One shared observer, so that the default argument of correr can bind to a reference that
// outlives the call.
IObservadorCorridaPreAsientos& sinObservador() {
  static IObservadorCorridaPreAsientos o;
  return o;
}

// The time of each step of a run, for the breakdown printed with the
// untimed run.
struct Cronometro : IObservadorCorridaPreAsientos {
  QElapsedTimer reloj;
  QString paso;
  QStringList tiempos;
  // A message with punto set names a step and starts the clock; the next one with ok or error
  // closes it and records the time. Messages with none of the three marks change nothing, so they
  // can arrive in the middle of a step.
  void AgregarLineaProceso(const QString& texto, bool punto, bool ok, bool error) override {
    if (punto) {
      paso = texto;
      reloj.start();
    } else if (ok || error) {
      tiempos << QStringLiteral("  %1: %2 ms").arg(paso).arg(reloj.elapsed());
    }
  }
};

// Builds a new run on each call, so no state of the run object passes from one iteration to the
// next. The reason of a failure goes to stderr, because the callers only learn true or false.
bool correr(clsDB& db, bool reordenar, IObservadorCorridaPreAsientos& o = sinObservador()) {
  // Without renumbering, the last step is replaced by one that does nothing and reports success,
  // so the run ends normally and the time of that step stays out of the measure.
  CorridaPreAsientos c(db, kPeriodo, PasosPreAsientos::Estandar(),
                       reordenar ? PasosPreAsientos::Reordenar() : PasoReordenarPreAsientos(
                                                                     [](GeneradorPreAsientos&) { return true; }));
  if (!c.Ejecutar(o)) {
    std::fprintf(stderr, "the run failed: %s\n", qPrintable(c.Motivo()));
    return false;
  }
  // Ejecutar can return true although the renumbering did not take place, so when it was asked for
  // it is checked separately.
  return !reordenar || c.Reordenada();
}

// Fills one engine in three stages: the fixed master rows, the bulk rows in one transaction, and
// one untimed run whose output is kept for the bare work. The bulk rows name the codes of the
// first stage, so the master rows must come first.
void llenar(clsDB& db) {
  sql(db, "INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion) VALUES ('DEF', '002', 'DEF', "
          "'SUCURSAL')");
  sql(db, "INSERT INTO Clientes (idCliente, Descripcion) VALUES ('CLI-1', 'CLIENTE UNO')");
  sql(db, "INSERT INTO Proveedores (idProveedor, Descripcion, AsignarCuentaContable) VALUES ('PRO-1', "
          "'PROVEEDOR UNO', 1)");
  sql(db, "INSERT INTO Personal (idPersonal, Nombre) VALUES ('EMP-1', 'EMPLEADO UNO')");
  // The two departments differ in AsignarCuentaContable, and the items below are shared between
  // them, so the stock lines carry both values of the flag.
  sql(db, "INSERT INTO Departamentos (idDepartamento, Descripcion, AsignarCuentaContable) VALUES ('01', 'VIVERES', 1)");
  sql(db, "INSERT INTO Departamentos (idDepartamento, Descripcion, AsignarCuentaContable) VALUES ('02', 'LIMPIEZA', "
          "0)");
  sql(db, "INSERT INTO Items (idItem, Descripcion, idDepartamento, Inventariar) VALUES ('A1', 'ARROZ', '01', 1)");
  // The one item with Inventariar at 0; its sale lines are given a cost of 0 further down.
  sql(db, "INSERT INTO Items (idItem, Descripcion, idDepartamento, Inventariar) VALUES ('S1', 'ENTREGA', '01', 0)");
  sql(db, "INSERT INTO Items (idItem, Descripcion, idDepartamento, Inventariar) VALUES ('B1', 'JABON', '02', 1)");
  sql(db, "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES ('IVA', 'IVA', "
          "16, 0, 0, 1)");
  sql(db, "INSERT INTO PuntosDePago (idPunto, idFormaDePago) VALUES ('P1', 'TCREDITO')");
  sql(db, "INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-1', 'DEF')");

  // One transaction for all the bulk rows spares a commit per block of inserts.
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling's transaction", db);
  // Each table is written whole before the ones that refer to it.
  const QVariant nulo{QMetaType(QMetaType::QString)};
  // Every fourth sale belongs to the branch '002' inserted above. The sale, its stock lines, its
  // register money and its receivable all ask this function, so they agree on the branch.
  auto sede = [](int v) { return v % 4 == 0 ? QStringLiteral("002") : QStringLiteral("DEF"); };
  // Decides which of two rows a sale gets, register money or a receivable. Both loops below use
  // it, so no sale gets both or neither.
  auto credito = [](int v) { return v % 5 == 0; };
  // Indexed by the line number l, 0 to 3. Position 2 is the item without stock, which is why the
  // insert of the lines tests l == 2 for the cost.
  const char* const items[] = {"A1", "B1", "S1", "A1"};
  // Prices run from 100 to 106. Sale 1 has lines of 101, 102, 103 and 104.
  auto precio = [](int v, int l) { return 100 + (v + l) % 7; };
  // The net total plus its tax, where each line's discount equals its number l. For sale 1 the net
  // is 101 + 101 + 101 + 101 = 404, the tax 404 * 16 / 100 = 64 in integer division, and the
  // result "468.00".
  auto cobrado = [&](int v) {
    int total = 0;
    for (int l = 0; l < 4; ++l) total += precio(v, l) - l;
    return QString::number(total + total * 16 / 100) + QStringLiteral(".00");
  };
  // Must repeat the sum and the truncation of cobrado, so that net plus tax equals the money
  // exactly: for sale 1 it gives "64.00", and 404 + 64 = 468.
  auto impuestoVenta = [&](int v) {
    int total = 0;
    for (int l = 0; l < 4; ++l) total += precio(v, l) - l;
    return QString::number(total * 16 / 100) + QStringLiteral(".00");
  };
  // Sales: the document, four stock lines, the tax and the register money,
  // or the receivable of one in five.
  {
    InsercionEnBloqueDe<200> t(db,
                               QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, idCliente, "
                                              "VentaRealizada, Anulado, EsNota, FechaCreacion) VALUES"),
                               QStringLiteral("(?, 'DEF', ?, ?, 1, 0, 0, ?)"));
    for (int v = 1; v <= kVentas; ++v)
      t.agregar({v, sede(v), credito(v) ? QStringLiteral("CLI-1") : QStringLiteral("DEF"), momento(v)});
  }
  {
    InsercionEnBloqueDe<200> t(db, QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Fecha, Dia) VALUES"),
                               QStringLiteral("(?, 0, ?, ?, ?)"));
    // The document's date is what the sales queries filter by, so it uses the same moment as the
    // sale.
    for (int v = 1; v <= kVentas; ++v) t.agregar({v, 100000 + v, momento(v), dia(v)});
  }
  {
    InsercionEnBloqueDe<200> t(
        db,
        QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Fecha, idItem, idVenta, Cant, "
                       "PrecioTotalNeto, DescuentoTotalNeto, CostoTotalNeto, Valido) VALUES"),
        QStringLiteral("('DEF', ?, ?, ?, ?, 1, ?, ?, ?, 1)"));
    // Four rows per sale, with l as both item index and discount. The third line has cost 0 and
    // the others 60.
    for (int v = 1; v <= kVentas; ++v)
      for (int l = 0; l < 4; ++l)
        t.agregar({sede(v), momento(v), QString::fromLatin1(items[l]), v, precio(v, l), l, l == 2 ? 0 : 60});
  }
  {
    InsercionEnBloqueDe<200> t(
        db, QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, Impuesto, RedImpuesto) VALUES"),
        QStringLiteral("(?, 'IVA', ?, 0)"));
    for (int v = 1; v <= kVentas; ++v) t.agregar({v, impuestoVenta(v)});
  }
  {
    InsercionEnBloqueDe<200> t(db,
                               QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, Entrada, idVenta, "
                                              "Monto, Fecha, idPuntoVenta, idCompania, idSedeCompania) VALUES"),
                               QStringLiteral("('DEF', ?, 1, ?, ?, ?, ?, 'DEF', ?)"));
    for (int v = 1; v <= kVentas; ++v) {
      // Credit sales leave no money in the register; their amount goes to the ledger in the next
      // block.
      if (credito(v)) continue;
      // Of the 1,200 sales not on credit, the 400 with a multiple of 3 are paid by card and the
      // other 800 in cash.
      const bool tarjeta = v % 3 == 0;
      // Only card rows name a point of payment. Cash rows carry a null, which the LEFT JOIN of the
      // bare query keeps in the result.
      t.agregar({tarjeta ? QStringLiteral("TCREDITO") : QStringLiteral("EFECTIVO"), v, cobrado(v), momento(v),
                 tarjeta ? QVariant(QStringLiteral("P1")) : nulo, sede(v)});
    }
  }
  {
    InsercionEnBloqueDe<200> t(
        db,
        QStringLiteral("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, Fecha, Concepto, idCliente, "
                       "idOrigenMovimientoCuenta, CodigoOrigen, Monto, Valido, Anulado, idCompania, idSedeCompania) "
                       "VALUES"),
        QStringLiteral("(?, 'CXCOBRAR', ?, ?, 'CLI-1', 'VENTA', ?, ?, 1, 0, 'DEF', ?)"));
    // Sale 5 has a net of 406 and a tax of 64, so it gets movement 100005 with an amount of
    // "-470.00". CodigoOrigen holds the sale's number, which ties the movement back to it.
    for (int v = 1; v <= kVentas; ++v)
      if (credito(v))
        t.agregar({kMcVentas + v, momento(v), QStringLiteral("Venta código %1").arg(v), v,
                   QStringLiteral("-") + cobrado(v), sede(v)});
  }
  // Purchases: the goods entry with two stock lines, the tax, the payable
  // and, for half of them, the register money that paid it.
  {
    // Every purchase has a subtotal of 500. With the tax of 80 inserted below it comes to 580, the
    // amount used by both the payable and the payment, so these figures must change together.
    InsercionEnBloqueDe<200> t(
        db,
        QStringLiteral("INSERT INTO Compras (idCompra, idCompania, idProveedor, Fiscal, TipoHechoEconomicoCompra, "
                       "SubTipoHechoEconomicoCompra, TipoDocumento, Documento, NumeroControl, SubTotal, FechaCreacion, "
                       "FechaFactura, Descripcion) VALUES"),
        QStringLiteral("(?, 'DEF', 'PRO-1', 1, 'CMP', 'MER', 0, ?, ?, 500, ?, ?, ?)"));
    for (int c = 1; c <= kCompras; ++c)
      t.agregar({c, QStringLiteral("F-%1").arg(c), QStringLiteral("C-%1").arg(c), momento(c), dia(c),
                 QStringLiteral("COMPRA %1").arg(c)});
  }
  {
    // The goods entry takes the purchase's own number as its key, which lets the stock lines and
    // the link table below use c for both sides.
    InsercionEnBloqueDe<200> t(db,
                               QStringLiteral("INSERT INTO IngresoMercancia (idIngreso, idCompania, idProveedor) VALUES"),
                               QStringLiteral("(?, 'DEF', 'PRO-1')"));
    for (int c = 1; c <= kCompras; ++c) t.agregar({c});
  }
  {
    InsercionEnBloqueDe<200> t(
        db,
        QStringLiteral(
            "INSERT INTO MovimientoInventario_A (idItem, idIngreso, Cant, CostoTotalNeto, idCompania) VALUES"),
        QStringLiteral("(?, ?, 1, 150, 'DEF')"));
    // A1 belongs to the department with the account flag set and B1 to the one without it, so each
    // purchase has one line of either kind.
    for (int c = 1; c <= kCompras; ++c) {
      t.agregar({QStringLiteral("A1"), c});
      t.agregar({QStringLiteral("B1"), c});
    }
  }
  {
    InsercionEnBloqueDe<200> t(db,
                               QStringLiteral("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES"),
                               QStringLiteral("(?, ?, 0)"));
    // The bare query of purchased goods reaches the stock lines only through this row: idCompra to
    // idMovimiento, and from there to idIngreso.
    for (int c = 1; c <= kCompras; ++c) t.agregar({c, c});
  }
  {
    InsercionEnBloqueDe<200> t(
        db,
        QStringLiteral(
            "INSERT INTO Compras_Impuestos (idCompra, idImpuesto, Impuesto, RedImpuesto, MontoRetencion) VALUES"),
        QStringLiteral("(?, 'IVA', 80, 0, 0)"));
    for (int c = 1; c <= kCompras; ++c) t.agregar({c});
  }
  {
    InsercionEnBloqueDe<200> t(
        db,
        QStringLiteral(
            "INSERT INTO MovimientoCaja (idCaja, idFormaDePago, Monto, idCompra, idCompania, Fecha) VALUES"),
        QStringLiteral("('DEF', 'EFECTIVO', -580, ?, 'DEF', ?)"));
    // Starting at 2 and stepping by 2 pays the even purchases, 200 of the 400. The amount is
    // negative because the money leaves the register.
    for (int c = 2; c <= kCompras; c += 2) t.agregar({c, momento(c)});
  }
  {
    InsercionEnBloqueDe<200> t(
        db,
        QStringLiteral("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, Fecha, Concepto, idProveedor, "
                       "idOrigenMovimientoCuenta, CodigoOrigen, Monto, Valido, Anulado, idCompania) VALUES"),
        QStringLiteral("(?, 'CXPAGAR', ?, ?, 'PRO-1', 'COMPRA', ?, 580, 1, 0, 'DEF')"));
    // Paid purchases get a payable too, so an even purchase has both a ledger movement and a
    // register row.
    for (int c = 1; c <= kCompras; ++c) t.agregar({kMcCompras + c, momento(c), QStringLiteral("Compra %1").arg(c), c});
  }
  // Ledger movements of their own: staff expenses and the advances, these
  // with the cash or the bank transfer that carried them.
  {
    // One column list serves five kinds of movement, so each row fills one of customer, supplier
    // and staff and passes nulo for the other two. Each kind adds its index to its own base, and
    // its count must stay below the gap to the next base or keys would collide.
    InsercionEnBloqueDe<200> t(
        db,
        QStringLiteral("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, Fecha, Concepto, idCliente, "
                       "idProveedor, idPersonal, idOrigenMovimientoCuenta, Monto, Valido, Anulado, idCompania) VALUES"),
        QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 0, 'DEF')"));
    for (int i = 1; i <= kGastosPersonal; ++i)
      t.agregar({kMcPersonal + i, QStringLiteral("PERSONAL"), momento(i), QStringLiteral("GASTO %1").arg(i), nulo,
                 nulo, QStringLiteral("EMP-1"), QStringLiteral("GASTO"), 50});
    // The base kMcAntProv gives advance 1 the key 300001. The register rows below repeat the same
    // sum to point at it, so the base and the loop limits must match in both places.
    for (int i = 1; i <= kAnticiposProveedor; ++i)
      t.agregar({kMcAntProv + i, QStringLiteral("CXPAGAR"), momento(i), QStringLiteral("ANTICIPO %1").arg(i), nulo,
                 QStringLiteral("PRO-1"), nulo, QStringLiteral("ADELANTO"), 200});
    for (int i = 1; i <= kAnticiposCliente; ++i)
      t.agregar({kMcAntCli + i, QStringLiteral("CXCOBRAR"), momento(i), QStringLiteral("ANTICIPO %1").arg(i),
                 QStringLiteral("CLI-1"), nulo, nulo, QStringLiteral("ADELANTO"), 300});
    for (int i = 1; i <= kAnticiposPersonal; ++i)
      t.agregar({kMcAntPers + i, QStringLiteral("PERSONAL"), momento(i), QStringLiteral("ANTICIPO %1").arg(i), nulo,
                 nulo, QStringLiteral("EMP-1"), QStringLiteral("ADELANTO"), 100});
    // The receivables of February that the payments on account settle.
    for (int p = 1; p <= kCobros; ++p)
      t.agregar({kMcCobros + p, QStringLiteral("CXCOBRAR"), QStringLiteral("2026-02-10 10:00:00"),
                 QStringLiteral("NOTA DE DEBITO"), QStringLiteral("CLI-1"), nulo, nulo, QStringLiteral("NDEBITO"),
                 -100});
  }
  {
    // Advances to suppliers and staff go out in cash, hence the negative amounts, each equal in
    // size to its movement: 200 and 100.
    InsercionEnBloqueDe<200> t(
        db,
        QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, Monto, idMovimientoCuenta, idCompania, "
                       "Fecha) VALUES"),
        QStringLiteral("('DEF', 'EFECTIVO', ?, ?, 'DEF', ?)"));
    for (int i = 1; i <= kAnticiposProveedor; ++i) t.agregar({-200, kMcAntProv + i, momento(i)});
    for (int i = 1; i <= kAnticiposPersonal; ++i) t.agregar({-100, kMcAntPers + i, momento(i)});
  }
  {
    InsercionEnBloqueDe<200> t(
        db,
        QStringLiteral("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Monto, Documento, Fecha, idCuenta, "
                       "idCompania, Anulado) VALUES"),
        QStringLiteral("('CB-1', 'TRA', 300, ?, ?, ?, 'DEF', 0)"));
    // Customers' advances arrive by transfer, so here the amount is positive. idCuenta holds the
    // key of the ledger movement, 310001 for the first.
    for (int i = 1; i <= kAnticiposCliente; ++i) t.agregar({QStringLiteral("T-%1").arg(i), momento(i), kMcAntCli + i});
  }
  // Register cash deposited in the bank.
  {
    InsercionEnBloqueDe<200> t(
        db,
        QStringLiteral("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Monto, Documento, Fecha, idCaja, "
                       "idCompania, Anulado, InfoAdic) VALUES"),
        QStringLiteral("('CB-1', 'DEPEFE', 1000, ?, ?, -1, 'DEF', 0, ?)"));
    // These rows leave idCuenta out, as no ledger movement stands behind a deposit.
    for (int i = 1; i <= kDepositos; ++i)
      t.agregar({QStringLiteral("D-%1").arg(i), momento(i), QStringLiteral("PLANILLA %1").arg(i)});
  }
  // Customers' payments on account of February's receivables, in cash.
  {
    InsercionEnBloqueDe<200> t(
        db,
        QStringLiteral("INSERT INTO PagosCuenta (idPagoCuenta, idCliente, Fecha, Monto, RetencionMonto, Valido, "
                       "Anulado, RebajaCredito, idCompania) VALUES"),
        QStringLiteral("(?, 'CLI-1', ?, 100, 0, 1, 0, 0, 'DEF')"));
    // The payments are dated in the fortnight although the receivables they settle are of
    // February, so the run meets them through the payment and not through the date of the debt.
    for (int p = 1; p <= kCobros; ++p) t.agregar({p, momento(p)});
  }
  {
    InsercionEnBloqueDe<200> t(
        db,
        QStringLiteral("INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta, MontoAPagar) VALUES"),
        QStringLiteral("(?, ?, 100)"));
    // Payment p settles movement 400000 + p in full, 100 against -100, one to one.
    for (int p = 1; p <= kCobros; ++p) t.agregar({p, kMcCobros + p});
  }
  {
    InsercionEnBloqueDe<200> t(
        db,
        QStringLiteral(
            "INSERT INTO MovimientoCaja (idCaja, idFormaDePago, Monto, idCuenta, idCompania, Fecha) VALUES"),
        QStringLiteral("('DEF', 'EFECTIVO', 100, ?, 'DEF', ?)"));
    // Here idCuenta carries the payment's number p, the same value as idPagoCuenta above, and not
    // a ledger key. The amount is positive since the cash comes in.
    for (int p = 1; p <= kCobros; ++p) t.agregar({p, momento(p)});
  }
  // The rows are committed before the run below starts, because the run works in a transaction of
  // its own.
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the filling's commit", db);

  // One run, untimed: the lines the bare work is to write.
  Cronometro cronometro;
  // Nothing can be measured without these lines, as the bare work writes them again, so a failed
  // run ends the program. The renumbering is off, as in the run that is compared with the bare
  // work.
  if (!correr(db, false, cronometro)) std::abort();
  // Spells out kPeriodo in literals; a change of that constant must be repeated here.
  const QString donde = QStringLiteral(
      " WHERE idCompania = 'DEF' AND InstanciaDB = 'PRINCIPAL' AND Anno = 2026 AND Mes = 3 AND Quincena = 1 ");
  Escrito e;
  e.sqlAsiento = insercion("PreAsientosContablesDetalle", kColumnasAsiento);
  e.sqlLinea = insercion("PreAsientosContablesDetalleAsientos", kColumnasLinea);
  // Ordered by number, so the bare work inserts the entries in ascending order on each engine.
  e.asientos = leer(db, QStringLiteral("SELECT %1 FROM PreAsientosContablesDetalle").arg(QLatin1String(kColumnasAsiento)) +
                            donde + QStringLiteral("ORDER BY NumeroAsiento"));
  e.lineas = leer(db, QStringLiteral("SELECT %1 FROM PreAsientosContablesDetalleAsientos")
                              .arg(QLatin1String(kColumnasLinea)) +
                          donde + QStringLiteral("ORDER BY NumeroAsiento, NumeroSubAsiento"));
  // Goes to stderr so that the benchmark's report on stdout stays free of it.
  std::fprintf(stderr, "%s: %zu entries, %zu lines written\n", qPrintable(db.Conexion().driverName()),
               e.asientos.size(), e.lineas.size());
  std::fprintf(stderr, "%s\n", qPrintable(cronometro.tiempos.join(u'\n')));
  // The rows are moved and not copied, so e must not be used after this line.
  escritos().insert(&db, std::move(e));
}

// Each iteration replaces the same period, so the tables don't grow from one to the next.
void corrida(benchmark::State& state, clsDB* db) {
  for (auto _ : state)
    if (!correr(*db, false)) {
      state.SkipWithError("the run failed");
      return;
    }
  // The count comes from the untimed run of the filling, not from a new count after the loop.
  state.counters["lineas"] = static_cast<double>(escritos().value(db).lineas.size());
}

// Differs from corrida only in asking for the renumbering, so the difference between their times
// is roughly the cost of that step.
void corridaConReorden(benchmark::State& state, clsDB* db) {
  for (auto _ : state)
    if (!correr(*db, true)) {
      state.SkipWithError("the run or its renumbering failed");
      return;
    }
}

// The plain SELECTs of the sources' rows of the fortnight, each read to
// its last column.
QStringList consultasFuentes(clsDB& db) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // The pieces that precede the condition end in a bare AND or WHERE, so the text it returns has
  // to begin with something that separates it from the keyword. Taking the condition from the
  // generator makes the bare queries cut the fortnight as the run's own helper does.
  auto periodo = [&](const char* c) {
    return GeneradorPreAsientos::CondicionFechasPeriodo(s, QString::fromLatin1(c), kPeriodo);
  };
  // Nine statements, one per kind of source row. Taxes and goods are filtered by the date of the
  // purchase or document they belong to, through a join. Documents of movements and points of
  // payment use LEFT JOIN, since many rows have neither and would otherwise be lost.
  return {
      QStringLiteral("SELECT M.idMovimientoCuenta, M.idCuenta, M.Monto, M.Fecha, M.Concepto, M.idProveedor, "
                     "M.idCliente, M.idPersonal, M.idOrigenMovimientoCuenta, M.CodigoOrigen, Doc.PrefijoNumero, "
                     "Doc.Numero, Doc.NumeroControl, Doc.PrefijoNumeroControl, Doc.Tipo FROM MovimientoCuenta M LEFT "
                     "JOIN Documentos Doc ON M.Doc1 = Doc.idFactura WHERE M.idCompania = 'DEF' AND M.Valido = 1 AND") +
          periodo("M.Fecha"),
      QStringLiteral("SELECT M.idMovimiento, M.idFormaDePago, M.idPuntoVenta, M.CBDestino, M.Documento, M.Monto, "
                     "M.Fecha, M.idVenta, M.idCompra, M.idCuenta, M.idMovimientoCuenta, PP.Comision, "
                     "PP.RetISLRConcepto, PP.RetISLRPersoneria, PP.RetISLRDomicilio, PP.idCBDestino FROM "
                     "MovimientoCaja M LEFT JOIN PuntosDePago PP ON M.idPuntoVenta = PP.idPunto WHERE") +
          periodo("M.Fecha"),
      QStringLiteral("SELECT M.idMovimiento, M.idOperacionBanco, M.idCB, M.Monto, M.Documento, M.InfoAdic, M.Fecha, "
                     "M.idCuenta, M.idPagoCuenta, M.idCaja FROM MovimientoBancos M WHERE M.idCompania = 'DEF' AND "
                     "M.Anulado = 0 AND") +
          periodo("M.Fecha"),
      QStringLiteral("SELECT C.idCompra, C.idProveedor, C.Fiscal, C.TipoHechoEconomicoCompra, "
                     "C.SubTipoHechoEconomicoCompra, C.TipoDocumento, C.Documento, C.NumeroControl, C.SubTotal, "
                     "C.FechaCreacion, C.FechaFactura, C.Descripcion, P.AsignarCuentaContable, P.Descripcion FROM "
                     "Compras C INNER JOIN Proveedores P ON C.idProveedor = P.idProveedor WHERE C.idCompania = 'DEF' "
                     "AND") +
          periodo("C.FechaCreacion"),
      QStringLiteral("SELECT CI.idCompra, CI.Impuesto, CI.RedImpuesto, CI.MontoRetencion FROM Compras_Impuestos CI "
                     "INNER JOIN Compras C ON C.idCompra = CI.idCompra WHERE") +
          periodo("C.FechaCreacion"),
      QStringLiteral("SELECT E.idCompra, I.idDepartamento, Dep.AsignarCuentaContable, M.CostoTotalNeto FROM "
                     "ComprasInventario E INNER JOIN Compras C ON C.idCompra = E.idCompra INNER JOIN "
                     "MovimientoInventario_A M ON M.idIngreso = E.idMovimiento INNER JOIN Items I ON M.idItem = "
                     "I.idItem INNER JOIN Departamentos Dep ON I.idDepartamento = Dep.idDepartamento WHERE E.Tipo = 0 "
                     "AND") +
          periodo("C.FechaCreacion"),
      QStringLiteral("SELECT V.idVenta, D.Fecha, V.idSedeCompania, I.idDepartamento, Dep.AsignarCuentaContable, "
                     "I.Inventariar, M.CostoTotalNeto, M.PrecioTotalNeto, M.DescuentoTotalNeto FROM "
                     "MovimientoInventario_A M INNER JOIN Items I ON M.idItem = I.idItem INNER JOIN Ventas V ON "
                     "M.idVenta = V.idVenta INNER JOIN Documentos D ON D.idVenta = V.idVenta INNER JOIN Departamentos "
                     "Dep ON I.idDepartamento = Dep.idDepartamento WHERE M.Valido = 1 AND V.idCompania = 'DEF' AND "
                     "V.VentaRealizada = 1 AND V.Anulado = 0 AND") +
          periodo("D.Fecha"),
      QStringLiteral("SELECT VI.idVenta, VI.Impuesto, VI.RedImpuesto, VI.MontoRetencion FROM Ventas_Impuestos VI "
                     "INNER JOIN Documentos D ON D.idVenta = VI.idVenta WHERE") +
          periodo("D.Fecha"),
      QStringLiteral("SELECT PA.idPagoCuenta, PA.Monto, PA.idCliente, PA.idProveedor, PA.idPersonal, PA.Fecha, "
                     "PA.RetencionMonto, PCD.idMovimientoCuenta FROM PagosCuenta PA INNER JOIN PagosCuenta_Detalle "
                     "PCD ON PCD.idPagoCuenta = PA.idPagoCuenta WHERE PA.Valido = 1 AND") +
          periodo("PA.Fecha"),
  };
}

// Does in each iteration what the run can't avoid: replace the period row, read every source row,
// and write the stored entries and lines, all in one transaction. A database error aborts the
// program, so no time is reported for partial work.
void minimo(benchmark::State& state, clsDB* db) {
  // A reference, so the thousands of rows are not copied. llenar must have stored the entry
  // before: for an unknown key the operator would create an empty one, and the loop would write
  // nothing.
  const Escrito& e = escritos()[db];
  const QStringList consultas = consultasFuentes(*db);
  // Bound by position to both the DELETE and the INSERT of the period row, so its order has to
  // match the five columns in each.
  const QVariantList clave{kPeriodo.idCompania, kPeriodo.InstanciaDB, kPeriodo.Anno, kPeriodo.Mes,
                           kPeriodo.Quincena};
  const QString donde = QStringLiteral(" WHERE idCompania = ? AND InstanciaDB = ? AND Anno = ? AND Mes = ? AND "
                                       "Quincena = ?");
  qint64 filas = 0;
  for (auto _ : state) {
    if (!db->vBeginTrans()) BancoDosMotores::Abortar("the bare transaction", *db);
    // Only the period row is deleted by name. The inserts further down count on the entries and
    // lines of the previous iteration going with it.
    if (!db->EjecutarSQLParam(QStringLiteral("DELETE FROM PreAsientosContables") + donde, nullptr, clave,
                              {.avisarError = false}) ||
        !db->EjecutarSQLParam(QStringLiteral("INSERT INTO PreAsientosContables (idCompania, InstanciaDB, Anno, Mes, "
                                             "Quincena) VALUES (?, ?, ?, ?, ?)"),
                              nullptr, clave, {.avisarError = false}))
      BancoDosMotores::Abortar("the bare period row", *db);
    // Reset in each iteration, so the counter shows the rows of one pass and not the sum of all.
    filas = 0;
    for (const QString& c : consultas) {
      QSqlQuery q(db->Conexion());
      q.setForwardOnly(true);
      if (!q.exec(c)) BancoDosMotores::Abortar(qPrintable(c), *db);
      const int n = q.record().count();
      while (q.next()) {
        // Fetches every column, because advancing the cursor alone would leave out the cost of
        // converting the values. DoNotOptimize keeps the unused results from being dropped.
        for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(q.value(i));
        ++filas;
      }
    }
    // Prepared once per iteration and then reused for all the rows, so the cost of preparing is
    // counted but not repeated for each line.
    QSqlQuery asiento(db->Conexion());
    QSqlQuery linea(db->Conexion());
    if (!asiento.prepare(e.sqlAsiento) || !linea.prepare(e.sqlLinea))
      BancoDosMotores::Abortar("preparing the bare inserts", *db);
    // Entries are written before their lines, the order that a reference from line to entry would
    // need.
    for (const QVariantList& v : e.asientos) {
      for (int i = 0; i < v.size(); ++i) asiento.bindValue(i, v[i]);
      if (!asiento.exec()) BancoDosMotores::Abortar("a bare entry", *db);
    }
    for (const QVariantList& v : e.lineas) {
      // Position i works for both because the row was read with the same column list from which
      // the INSERT was built.
      for (int i = 0; i < v.size(); ++i) linea.bindValue(i, v[i]);
      if (!linea.exec()) BancoDosMotores::Abortar("a bare line", *db);
    }
    if (!db->vCommitTrans()) BancoDosMotores::Abortar("the bare commit", *db);
  }
  state.counters["filas_fuente"] = static_cast<double>(filas);
  state.counters["lineas"] = static_cast<double>(e.lineas.size());
}

// Fixes three iterations in place of the library's own estimate, since one run takes long. The
// second parameter is part of the expected signature and is not used.
void pocas(benchmark::internal::Benchmark* b, bool) { b->Iterations(3); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The scope closes the databases before Shutdown and before the application object goes, as
    // the Qt drivers need it alive. llenar is handed over here, and the three benchmarks depend on
    // the rows it leaves.
    BancoDosMotores bases("bench_CorridaPreAsientos", llenar);
    bases.Registrar("BM_CorridaAMano", minimo, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_CorridaPreAsientos", corrida, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_CorridaConReorden", corridaConReorden, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
