// What each report carries, on each engine: the day's sales by item and
// unit with the day's totals of the client's own company and branch (sums
// in fixed point), the day's stock snapshot of the client's inventory, the
// real-time stock of the rows that changed (and the life of their flag),
// the pending responses, and the activity of several days with the run's
// one duplicate memory.
#include <gtest/gtest.h>

#include <QLocale>

#include "PruebaReportes.h"
#include "entorno/RegionalVelmora.h"
#include "intercambio/ReportesVWEB.h"

namespace {

using Paso = ProcesadorDias::Paso;

// Checks the requests the client posts by comparing them, element by element, with figures worked
// out by hand. A test writes its rows with SQL, scripts the answers in procesador_, calls the
// client or ReportesVWEB, and then reads what servicio_ received along with the database, the
// notices and the log. The script has to be set before the call, because answers are taken from it
// while the call runs. Requests and log lines pile up during a test, so a test that posts
// repeatedly notes the request count first and looks only at what came after it.
class ContenidoReportes : public PruebaReportes {
 protected:
  // Times are relative to kAyer, so the limits of the day are easy to state: en(0) is its first
  // instant, en(23, 59, 59) its last second, and en(0, 0, 0, 1) is midnight of 6 March, already
  // outside.
  QDateTime en(int hora, int minuto = 0, int segundo = 0, int dias = 0) const {
    return QDateTime(kAyer.addDays(dias), QTime(hora, minuto, segundo));
  }
  // Quantities and amounts are text so that the decimals reach the database as written; a double
  // would already have rounded 300000000000.0001 before the program saw it. The fields are filled
  // by position, and the defaults describe a line that counts: type 2, valid, not annulled, of the
  // client's own company and branch.
  struct Linea {
    const char* item;
    const char* cant;
    const char* precio;
    const char* descuento;
    const char* impuesto;
    QDateTime fecha;
    int tipo = 2;
    bool valido = true;
    bool anulado = false;
    const char* compania = "DEF";
    const char* sede = "DEF";
  };
  // The inventory is fixed at DEF even for lines of another branch or company, so only the company
  // and branch columns can keep those lines out of the report.
  void linea(const Linea& l) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Inv, Tipo, Fecha, idItem, "
                       "idDeposito, idUnidad, ItemCapaCodigo, Cant, PrecioTotalNeto, DescuentoTotalNeto, Impuesto, "
                       "Valido, Anulado) VALUES (?, ?, 'DEF', ?, ?, ?, 'DEF', 'DEF', 'DEF', ?, ?, ?, ?, ?, ?)"),
        {QString::fromLatin1(l.compania), QString::fromLatin1(l.sede), l.tipo, l.fecha, QString::fromLatin1(l.item),
         QString::fromLatin1(l.cant), QString::fromLatin1(l.precio), QString::fromLatin1(l.descuento),
         QString::fromLatin1(l.impuesto), l.valido ? 1 : 0, l.anulado ? 1 : 0});
  }
  // The amounts are stored exactly as given, with no check that they agree with each other, and
  // the defaults describe a sale that counts. dias moves the sale away from kAyer: -1 is the day
  // before.
  struct Venta {
    const char* subtotal;
    const char* descuentos;
    const char* otro;
    const char* neto;
    const char* impuestos;
    const char* total;
    int dias = 0;
    bool realizada = true;
    bool anulada = false;
    const char* compania = "DEF";
    const char* sede = "DEF";
  };
  // DiaValidacion gets midnight and FechaValidacion 11:00 of the same day, so the two columns
  // agree on the day whichever one a query filters by.
  void venta(const Venta& v) {
    sql(QStringLiteral("INSERT INTO Ventas (idCompania, idSedeCompania, Inv, VentaRealizada, Anulado, DiaValidacion, "
                       "FechaValidacion, SubTotal, Descuentos, OtroDescuento, Neto, Impuestos, GranTotal) VALUES (?, ?, "
                       "'DEF', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {QString::fromLatin1(v.compania), QString::fromLatin1(v.sede), v.realizada ? 1 : 0, v.anulada ? 1 : 0,
         QDateTime(kAyer.addDays(v.dias), QTime(0, 0)), QDateTime(kAyer.addDays(v.dias), QTime(11, 0)),
         QString::fromLatin1(v.subtotal), QString::fromLatin1(v.descuentos), QString::fromLatin1(v.otro),
         QString::fromLatin1(v.neto), QString::fromLatin1(v.impuestos), QString::fromLatin1(v.total)});
  }
  // The day's report posted alone; the content of what was posted.
  QStringList ventasDia(const QDate& dia) {
    // Taken before the call so that the check below counts only this call's requests, whatever
    // earlier cases have posted.
    const qsizetype antes = servicio_->Recibidas().size();
    bool hayMas = false;
    QDate fecha;
    // Unless the test has left steps in the script, the answer is the default Paso, an acceptance
    // with no further day, which is why success is expected here.
    EXPECT_TRUE(ReportesVWEB(*cliente_).ReportarVentasDia(dia, hayMas, fecha));
    // Stops here because last() would otherwise return an older request, or fail on an empty list.
    // The empty result also makes the caller's comparison fail.
    if (servicio_->Recibidas().size() != antes + 1) {
      ADD_FAILURE() << "one request expected";
      return {};
    }
    EXPECT_EQ(servicio_->Recibidas().last().Funcion(), QStringLiteral("RecibirVentas"));
    EXPECT_EQ(servicio_->Recibidas().last().encabezado.value(QStringLiteral("fecha")),
              dia.toString(QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(servicio_->Recibidas().last().encabezado.value(QStringLiteral("lote")), QStringLiteral("-1"));
    return contenido(servicio_->Recibidas().last());
  }
};

// The rows that must be left out carry figures (7 and 99) that would visibly change a sum if a
// filter let one of them through.
TEST_P(ContenidoReportes, LasVentasDelDiaPorItemYUnidadConLosTotalesDelPunto) {
  // A desktop in another language: the figures and days keep their form.
  struct OtroIdioma {
    // A default-constructed QLocale is a copy of the current default, and members are initialised
    // before the constructor body runs, so this holds the locale from before the change.
    const QLocale antes;
    OtroIdioma() {
      // US English writes 1,234.5 and puts the month first, the opposite of the 1234,5 and
      // 05/03/2024 expected below, so a figure or date formatted with the desktop's locale would
      // show up.
      const QLocale en(QLocale::English, QLocale::UnitedStates);
      RegionalVelmora::establecer(en);
      QLocale::setDefault(en);
    }
    // Both settings are process-wide; left in place, they would reach the tests that run
    // afterwards. Being a destructor, it also runs when the test ends early.
    ~OtroIdioma() {
      RegionalVelmora::restablecer();
      QLocale::setDefault(antes);
    }
  } idioma;
  otroPunto();
  sql(QStringLiteral("INSERT INTO Companias (idCompania) VALUES ('OTRA')"));
  // This branch has the same code, DEF, and the same inventory as the client's, so nothing but the
  // company tells its rows apart.
  sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('OTRA', 'DEF', 'DEF')"));
  item(QStringLiteral("A"), QStringLiteral("Azúcar <refinada>"));
  item(QStringLiteral("B"));
  item(QStringLiteral("C"));
  // Counted: the day's valid sale lines of the point, from midnight to the
  // last second.
  linea({"A", "1.5", "100.1234", "0.1234", "16.0001", en(0)});
  // The three counted lines of A give 1.5 + 2.25 + 1 = 4.75 units. Prices add up to 66666666766.79
  // (PVPSinDescuentos); less discounts of 0.1235 that is 66666666766.6665 (SinImpuesto); plus
  // taxes of 16.0004 it is 66666666782.6669 (Monto).
  linea({"A", "2.25", "33333333333.3333", "0.0001", "0.0003", en(23, 59, 59)});
  linea({"A", "1", "33333333333.3333", "0", "0", en(12)});
  linea({"B", "3", "0.1", "0", "0.2", en(10)});
  // Amounts whose sum a binary fraction cannot hold to the last decimal.
  for (int i = 0; i < 3; ++i) linea({"C", "1", "300000000000.0001", "0", "0", en(14)});
  // Left out: the next day, not valid, annulled, not a sale, another branch,
  // another company.
  linea({"A", "7", "7", "0", "0", en(0, 0, 0, 1)});
  // The trailing arguments are type, valid, annulled, company and branch. Each excluded line
  // departs from a counted one in a single respect, so a missing filter can be traced to its line.
  linea({"A", "7", "7", "0", "0", en(9), 2, false});
  linea({"A", "7", "7", "0", "0", en(9), 2, true, true});
  linea({"A", "7", "7", "0", "0", en(9), 1});
  linea({"A", "7", "7", "0", "0", en(9), 2, true, false, "DEF", "S2"});
  linea({"B", "7", "7", "0", "0", en(9), 2, true, false, "OTRA", "DEF"});
  // Neto is 8.4999 although 10.0001 - 1.0001 - 0.5 is 8.5. The expected total, 33333333341.8332,
  // therefore comes only from adding the Neto column; working it out from the subtotal and
  // discounts would give 33333333341.8333.
  venta({"10.0001", "1.0001", "0.5", "8.4999", "1.36", "9.8599"});
  venta({"33333333333.3333", "0", "0", "33333333333.3333", "0.0001", "33333333333.3334"});
  venta({"99", "99", "99", "99", "99", "99", 0, true, true});
  venta({"99", "99", "99", "99", "99", "99", 0, false});
  venta({"99", "99", "99", "99", "99", "99", -1});
  venta({"99", "99", "99", "99", "99", "99", 0, true, false, "DEF", "S2"});
  venta({"99", "99", "99", "99", "99", "99", 0, true, false, "OTRA", "DEF"});

  // A sum over no rows is NULL in SQL, yet a day without sales must still send each total as 0 and
  // not leave it empty.
  const QStringList totalesVacios = {"totales/SubTotal=0", "totales/Descuentos=0", "totales/OtrosDescuentos=0",
                                     "totales/Neto=0",     "totales/Impuestos=0",  "totales/GranTotal=0"};
  // For item C, doubles would hold 300000000000.0001 as about 300000000000.00012, and three of
  // them print as 900000000000.0004 with four decimals. The expected 900000000000,0003 needs exact
  // decimal sums. The order of the lines matters too, since the lists are compared whole.
  const struct {
    const char* caso;
    QDate dia;
    QStringList contenido;
  } casos[] = {
      {"a day with sales",
       kAyer,
       {"renglones=3",
        "totales/SubTotal=33333333343,3334",
        "totales/Descuentos=1,0001",
        "totales/OtrosDescuentos=0,5",
        "totales/Neto=33333333341,8332",
        "totales/Impuestos=1,3601",
        "totales/GranTotal=33333333343,1933",
        "detalle/renglon/idItem=A",
        "detalle/renglon/idUnidad=DEF",
        "detalle/renglon/Cantidad=4,75",
        "detalle/renglon/Monto=66666666782,6669",
        "detalle/renglon/SinImpuesto=66666666766,6665",
        "detalle/renglon/Descuentos=0,1235",
        "detalle/renglon/PVPSinDescuentos=66666666766,79",
        "detalle/renglon/TotalImpuestos=16,0004",
        "detalle/renglon/Descripcion=Azúcar <refinada>",
        "detalle/renglon/idMarca=DEF",
        "detalle/renglon/idDepartamento=DEF",
        "detalle/renglon/idItem=B",
        "detalle/renglon/idUnidad=DEF",
        "detalle/renglon/Cantidad=3",
        "detalle/renglon/Monto=0,3",
        "detalle/renglon/SinImpuesto=0,1",
        "detalle/renglon/Descuentos=0",
        "detalle/renglon/PVPSinDescuentos=0,1",
        "detalle/renglon/TotalImpuestos=0,2",
        "detalle/renglon/Descripcion=B",
        "detalle/renglon/idMarca=DEF",
        "detalle/renglon/idDepartamento=DEF",
        "detalle/renglon/idItem=C",
        "detalle/renglon/idUnidad=DEF",
        "detalle/renglon/Cantidad=3",
        "detalle/renglon/Monto=900000000000,0003",
        "detalle/renglon/SinImpuesto=900000000000,0003",
        "detalle/renglon/Descuentos=0",
        "detalle/renglon/PVPSinDescuentos=900000000000,0003",
        "detalle/renglon/TotalImpuestos=0",
        "detalle/renglon/Descripcion=C",
        "detalle/renglon/idMarca=DEF",
        "detalle/renglon/idDepartamento=DEF"}},
      {"a day without sales", kAyer.addDays(-10),
       QStringList{"renglones=0"} + totalesVacios + QStringList{"detalle="}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(ventasDia(c.dia), c.contenido);
  }
  // The day stays first in the log even under the US locale set above.
  EXPECT_TRUE(registro().contains(QStringLiteral("Reportar Ventas Dia 05/03/2024 : Enviando Consulta...")));
}

// One header per day and inventory, with lines under it; the expected quantity of an item is the
// sum over its deposits.
TEST_P(ContenidoReportes, ElInventarioDelDiaEsLaInstantaneaDelInventarioDelCliente) {
  otroPunto();
  item(QStringLiteral("A"));
  item(QStringLiteral("B"));
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'D2', 'x')"));
  sql(QStringLiteral("UPDATE ItemsUnidadesInv SET ExistenciaMinima = 4, ExistenciaMinima2 = 9 WHERE idItem = 'A' AND "
                     "Inv = 'DEF'"));
  // Minimums are kept per inventory. If the query matched them by item and unit alone, these 70s
  // would appear in M1 and M2 or the lines would be doubled.
  sql(QStringLiteral("UPDATE ItemsUnidadesInv SET ExistenciaMinima = 70, ExistenciaMinima2 = 70 WHERE Inv = 'OTRO'"));
  // Origen is 1 for a daily snapshot and 0 for one the report must ignore. The insert leaves
  // Codigo to the database, so the new one is read back as the maximum, which holds because
  // nothing else adds snapshots meanwhile.
  const auto cabecera = [this](const char* inv, int dias, int origen) {
    sql(QStringLiteral("INSERT INTO InstantaneasInventario (Dia, Inv, Fecha, Origen) VALUES (?, ?, ?, ?)"),
        {QDateTime(kAyer.addDays(dias), QTime(0, 0)), QString::fromLatin1(inv),
         QDateTime(kAyer.addDays(dias), QTime(7, 0)), origen});
    return valor(QStringLiteral("SELECT MAX(Codigo) FROM InstantaneasInventario")).toLongLong();
  };
  const auto detalle = [this](qint64 codigo, const char* deposito, const char* item, const char* cantidad) {
    sql(QStringLiteral("INSERT INTO InstantaneasInventario_Detalle (Codigo, idDeposito, idItem, idUnidad, Cantidad) "
                       "VALUES (?, ?, ?, 'DEF', ?)"),
        {codigo, QString::fromLatin1(deposito), QString::fromLatin1(item), QString::fromLatin1(cantidad)});
  };
  const qint64 hoyDEF = cabecera("DEF", 0, 1);
  // A lies in two deposits and must go as one line: 1.25 + 33333333333.3333 = 33333333334.5833.
  detalle(hoyDEF, "DEF", "A", "1.25");
  detalle(hoyDEF, "D2", "A", "33333333333.3333");
  detalle(hoyDEF, "DEF", "B", "2");
  detalle(hoyDEF, "DEF", "", "5");  // a line without an item
  const qint64 hoyOTRO = cabecera("OTRO", 0, 1);
  detalle(hoyOTRO, "DEF", "A", "100");
  detalle(cabecera("DEF", -1, 1), "DEF", "A", "100");
  cabecera("DEF", -2, 1);  // a snapshot without lines
  detalle(cabecera("DEF", -3, 0), "DEF", "A", "100");  // not a daily one

  // B never had minimums set and must report 0 for both. The last case does have a line for A, so
  // its empty detail shows that the origin is checked, not just the day.
  const struct {
    const char* caso;
    int dias;
    QStringList contenido;
  } casos[] = {
      {"the day's snapshot",
       0,
       {"renglones=2", "detalle/renglon/idItem=A", "detalle/renglon/idUnidad=DEF",
        "detalle/renglon/Cantidad=33333333334,5833", "detalle/renglon/M1=4", "detalle/renglon/M2=9",
        "detalle/renglon/idItem=B", "detalle/renglon/idUnidad=DEF", "detalle/renglon/Cantidad=2",
        "detalle/renglon/M1=0", "detalle/renglon/M2=0"}},
      {"a snapshot without lines", -2, {"renglones=0", "detalle="}},
      {"no daily snapshot", -3, {"renglones=0", "detalle="}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    bool hayMas = true;
    QDate fecha;
    // The answer announces a further day, and fecha starts out null, so finding kAyer in it
    // afterwards shows that the day was handed back from the answer.
    procesador_.guion = {{true, true, kAyer}};
    EXPECT_TRUE(ReportesVWEB(*cliente_).ReportarInventarioDia(kAyer.addDays(c.dias), hayMas, fecha));
    EXPECT_TRUE(hayMas);
    EXPECT_EQ(fecha, kAyer);
    ASSERT_FALSE(servicio_->Recibidas().isEmpty());
    EXPECT_EQ(servicio_->Recibidas().last().Funcion(), QStringLiteral("RecibirInventario"));
    EXPECT_EQ(contenido(servicio_->Recibidas().last()), c.contenido);
  }
}

// Follows EnviadoVWEB through its values: 0 for a row that changed, 2 for one sent and not yet
// confirmed, 1 for one confirmed.
TEST_P(ContenidoReportes, LasExistenciasCambiadasVanMarcadasYLasQueCambianEntretantoQuedanPendientes) {
  otroPunto();
  for (const char* i : {"A", "B", "C"}) item(QString::fromLatin1(i));
  // A second lot of A changed too: A goes once per lot.
  sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad) VALUES "
                     "('DEF', 'DEF', 'A', 'DEF', 'L2', 3)"));
  // Gives each row as inventory.item.lot=flag, for example DEF.A.L2=2, in a fixed order so that
  // whole lists can be compared.
  const auto banderas = [this]() {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT Inv, idItem, ItemCapaCodigo, EnviadoVWEB FROM Cantidades ORDER BY Inv, idItem, "
                          "ItemCapaCodigo"));
    QStringList r;
    while (q.next())
      r << q.value(0).toString() + u'.' + q.value(1).toString() + u'.' + q.value(2).toString() + u'=' +
               q.value(3).toString();
    return r;
  };
  // Sets the flag on all lots of the item in that inventory, so marking A touches both its DEF and
  // L2 rows.
  const auto marcar = [this](const char* inv, const char* itemCodigo, int v) {
    sql(QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = ? WHERE Inv = ? AND idItem = ?"),
        {v, QString::fromLatin1(inv), QString::fromLatin1(itemCodigo)});
  };
  // Everything sent and confirmed but A and B of the client's inventory,
  // and every row of the other inventory.
  sql(QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 1 WHERE Inv = 'DEF'"));
  marcar("DEF", "A", 0);
  marcar("DEF", "B", 0);
  // While the report is on its way, B changes again.
  procesador_.alProcesar = [&]() { marcar("DEF", "B", 0); };
  // B is reset to 0 while the answer is being processed and must still be 0 at the end. Setting
  // rows to 2 after the answer, without regard to that change, would lose B's new stock.
  EXPECT_TRUE(cliente_->TRProcesar_EnviarExistencia());
  ASSERT_EQ(servicio_->Recibidas().size(), 1);
  const auto& r = servicio_->Recibidas().last();
  EXPECT_EQ(r.Funcion(), QStringLiteral("TRExistencia"));
  // Real-time stock carries the server clock's day, 6 March, and not the day before as the daily
  // reports do.
  EXPECT_EQ(r.encabezado.value(QStringLiteral("fecha")), QStringLiteral("20240306"));
  QStringList items, cantidades;
  for (const QString& e : registros(r)) {
    if (e.startsWith(QLatin1String("ItemsPto:"))) items << e.mid(9);
    if (e.startsWith(QLatin1String("CantidadesPto:"))) cantidades << e.mid(14);
    EXPECT_FALSE(e.startsWith(QLatin1String("BarcodesPto"))) << "stock only";
  }
  // A has two changed lots but its item record goes once; C, already confirmed, does not go at
  // all.
  EXPECT_EQ(items, QStringList({"A", "B"}));
  for (const QString& c : cantidades) EXPECT_TRUE(c.startsWith(QLatin1String("DEF,"))) << c.toStdString();
  // Sent rows wait at 2 for the service's confirmation; B, changed
  // meanwhile, stays 0 for the next report; the other inventory untouched.
  EXPECT_EQ(banderas(), QStringList({"DEF.A.DEF=2", "DEF.A.L2=2", "DEF.B.DEF=0", "DEF.C.DEF=1", "OTRO.A.DEF=0",
                                     "OTRO.B.DEF=0", "OTRO.C.DEF=0"}));
  EXPECT_TRUE(registro().contains(QStringLiteral("TR Enviar Existencia: Verdadero")));

  // The cases run in order on the same rows, each starting from the flags the previous one left:
  // the first begins with A at 2 and B at 0. In the second, the other inventory's rows are still 0
  // and must not cause a post.
  const struct {
    const char* caso;
    std::function<void()> antes;
    bool ok;  // the service's answer
    bool resultado;
    int posts;
    QStringList banderas;
  } casos[] = {
      // Rows not confirmed (A) go again with the ones changed since (B).
      {"a failed post leaves every row marked", [] {}, false, false, 1,
       {"DEF.A.DEF=2", "DEF.A.L2=2", "DEF.B.DEF=2", "DEF.C.DEF=1", "OTRO.A.DEF=0", "OTRO.B.DEF=0", "OTRO.C.DEF=0"}},
      {"nothing changed: nothing posted",
       [&] { sql(QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 1 WHERE Inv = 'DEF'")); }, true, true, 0,
       {"DEF.A.DEF=1", "DEF.A.L2=1", "DEF.B.DEF=1", "DEF.C.DEF=1", "OTRO.A.DEF=0", "OTRO.B.DEF=0", "OTRO.C.DEF=0"}},
  };
  // Left in place, the hook would put B back to 0 during the failed post and the first case could
  // not end with B at 2.
  procesador_.alProcesar = nullptr;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    c.antes();
    procesador_.guion = {{c.ok, false, {}}};
    const qsizetype antes = servicio_->Recibidas().size();
    EXPECT_EQ(cliente_->TRProcesar_EnviarExistencia(), c.resultado);
    EXPECT_EQ(servicio_->Recibidas().size() - antes, c.posts);
    EXPECT_EQ(banderas(), c.banderas);
  }
}

// The rows are written with {B} at 8:00 and {A} at 9:00, so sorting by identifier would reverse
// the expected order.
TEST_P(ContenidoReportes, LasRespuestasPendientesVanEnElOrdenEnQueSeRegistraron) {
  const struct {
    const char* caso;
    bool conFilas;
    std::vector<Paso> guion;
    int posts;
    bool resultado;
  } casos[] = {
      {"none pending: no post", false, {}, 0, true},
      {"accepted at once", true, {{true, false, {}}}, 1, true},
      {"accepted at the third try", true, {{false, false, {}}, {false, false, {}}, {true, false, {}}}, 3, true},
      {"never accepted: four tries", true, {{false, false, {}}, {false, false, {}}, {false, false, {}}, {false, false, {}}},
       4, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Accepted answers do not remove the rows here, because the scripted processor only returns
    // results, so each case has to clear what the previous one left.
    sql(QStringLiteral("DELETE FROM ecRespuestaTransaccion"));
    if (c.conFilas) {
      sql(QStringLiteral("INSERT INTO ecRespuestaTransaccion (idRespuesta, Tipo, Resultado, CodigoLargo, CodigoString, "
                         "Fecha) VALUES ('{B}', '0', 1, 77, 'V-77', ?)"),
          {QDateTime(kAyer, QTime(8, 0))});
      // CodigoString is left out on purpose: a missing value must still go as an empty element.
      sql(QStringLiteral("INSERT INTO ecRespuestaTransaccion (idRespuesta, Tipo, Resultado, CodigoLargo, Fecha) "
                         "VALUES ('{A}', '3', -2, 0, ?)"),
          {QDateTime(kAyer, QTime(9, 0))});
    }
    procesador_.guion.assign(c.guion.begin(), c.guion.end());
    // Once the script runs out, answers are acceptances. A fifth try in the last case would thus
    // succeed and break both the expected count of 4 and the expected false.
    procesador_.siempre = Paso{};
    const qsizetype antes = servicio_->Recibidas().size();
    EXPECT_EQ(cliente_->VaciarRespuesta(), c.resultado);
    ASSERT_EQ(servicio_->Recibidas().size() - antes, c.posts);
    // Each retry must carry both responses again in full, not just the header or the rest.
    for (qsizetype i = antes; i < servicio_->Recibidas().size(); ++i) {
      const auto& r = servicio_->Recibidas()[i];
      EXPECT_EQ(r.Funcion(), QStringLiteral("respuestatransaccion"));
      EXPECT_EQ(r.encabezado.value(QStringLiteral("lote")), QStringLiteral("-1"));
      EXPECT_EQ(contenido(r), QStringList({"respuestas/respuesta/idRespuesta={B}", "respuestas/respuesta/Tipo=0",
                                           "respuestas/respuesta/Resultado=1", "respuestas/respuesta/CodigoLargo=77",
                                           "respuestas/respuesta/CodigoString=V-77",
                                           "respuestas/respuesta/idRespuesta={A}", "respuestas/respuesta/Tipo=3",
                                           "respuestas/respuesta/Resultado=-2", "respuestas/respuesta/CodigoLargo=0",
                                           "respuestas/respuesta/CodigoString="}));
    }
    // The rows stay until the service's confirmation removes them.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ecRespuestaTransaccion")).toInt(), c.conFilas ? 2 : 0);
  }
  // Checked after the loop because the log gathers all cases: the false result comes from the one
  // with four refusals, the true ones from the others.
  EXPECT_TRUE(avisos_.contains(QStringLiteral("Enviando respuestas")));
  EXPECT_TRUE(registro().contains(QStringLiteral("Vaciar Respuesta: Falso")));
  EXPECT_TRUE(registro().contains(QStringLiteral("Vaciar Respuesta: Verdadero")));

  // The alert request: the header alone.
  const qsizetype antes = servicio_->Recibidas().size();
  procesador_.guion = {{true, false, {}}};
  EXPECT_TRUE(cliente_->EnviarAlertas());
  EXPECT_EQ(recibidas(antes), QStringList({"enviaralertas 20240306"}));
  EXPECT_TRUE(contenido(servicio_->Recibidas().last()).isEmpty());
}

TEST_P(ContenidoReportes, LaActividadDeVariosDiasComparteLaMemoriaDeDuplicados) {
  otroPunto();
  item(QStringLiteral("A"));
  // The sale and its stock movement share the date and are tied by idVenta, which the database
  // assigns and is read back as the highest one.
  const auto ventaA = [this](int dias) {
    sql(QStringLiteral("INSERT INTO Ventas (idCompania, idSedeCompania, Inv, VentaRealizada, FechaValidacion) VALUES "
                       "('DEF', 'DEF', 'DEF', 1, ?)"),
        {QDateTime(kAyer.addDays(dias), QTime(10, 0))});
    const qint64 id = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toLongLong();
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Inv, Tipo, Fecha, idItem, "
                       "idDeposito, idUnidad, ItemCapaCodigo, idVenta, Cant) VALUES ('DEF', 'DEF', 'DEF', 2, ?, 'A', "
                       "'DEF', 'DEF', 'DEF', ?, 1)"),
        {QDateTime(kAyer.addDays(dias), QTime(10, 0)), id});
  };
  ventaA(0);
  ventaA(-1);
  // The first answer says there is more and names the day before, which is what leads to the
  // second request; the second answer ends the run.
  procesador_.guion = {{true, true, kAyer.addDays(-1)}, {true, false, {}}};
  EXPECT_TRUE(cliente_->ReportarPredataVWEB());
  ASSERT_EQ(recibidas(), QStringList({"SubirPredataDiario " + kAyer.toString(QStringLiteral("yyyyMMdd")),
                                      "SubirPredataDiario " + kAyer.addDays(-1).toString(QStringLiteral("yyyyMMdd"))}));
  // Picks the keys of the records with one name. The second section runs from the first colon to
  // the end, so keys that contain colons stay whole.
  const auto nombres = [](const QStringList& r, const QString& nombre) {
    QStringList x;
    for (const QString& e : r)
      if (e.section(u':', 0, 0) == nombre) x << e.section(u':', 1);
    return x;
  };
  const QStringList primero = registros(servicio_->Recibidas()[0]);
  const QStringList segundo = registros(servicio_->Recibidas()[1]);
  EXPECT_EQ(nombres(primero, QStringLiteral("ItemsPto")), QStringList({"A"}));
  EXPECT_TRUE(nombres(segundo, QStringLiteral("ItemsPto")).isEmpty()) << "the item went with the first day";
  // Only what was already sent is left out: the second day's own sale still goes, even though its
  // item does not.
  EXPECT_EQ(nombres(segundo, QStringLiteral("VentasPto")).size(), 1);
  for (const auto& r : servicio_->Recibidas()) {
    EXPECT_EQ(r.encabezado.value(QStringLiteral("lote")), QStringLiteral("-1"));
    EXPECT_TRUE(r.claveOK) << r.error.toStdString();
  }
  EXPECT_TRUE(avisos_.contains(QStringLiteral("Transmitiendo Actividad del Punto")));
  EXPECT_TRUE(registro().contains(QStringLiteral("Reportar Predata Dia 05/03/2024 : Enviando Consulta...")));
  EXPECT_TRUE(registro().contains(QStringLiteral("ReportarPredataVWEB: Verdadero")));
}

// TEST_P only defines the test bodies; they do not run until the suite is instantiated with its
// parameters.
VELMORA_EN_CADA_MOTOR(ContenidoReportes);

}  // namespace
