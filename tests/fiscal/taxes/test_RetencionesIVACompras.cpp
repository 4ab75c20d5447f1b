// The VAT withholding vouchers of purchases on each engine: which rows a
// fortnight lists, the numbers proposed and their states, the confirmation
// that takes them from the company's counter (also with two stations at
// once), the issue that marks a voucher only once it was printed, undoing
// it and the end-of-batch mark.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <atomic>
#include <functional>
#include <thread>

#include "ComprasRetencionIVA.h"
#include "EstacionEnHilo.h"
#include "ImpuestosDelPais.h"
#include "PaisDePrueba.h"
#include "IServicioReportes.h"
#include "ValoresReporte.h"
#include "SeguridadRetencionesIVA.h"
#include "clsRecordset.h"
#include "taxes/RetencionesIVACompras.h"

namespace {

using Estado = RenglonRetencionIVA::Estado;
using R = RetencionesIVACompras::Resultado;

// Stands in for the report service and keeps each request it gets, in order. Reporte records
// first, then runs the hook, then answers with imprime, so a test can look at the database at the
// very moment of printing and still choose whether the print succeeds.
class ReportesGrabados : public IServicioReportes {
 public:
  bool disponible = true;
  bool imprime = true;
  std::vector<Solicitud> pedidos;
  // May stay empty, hence the test before the call: calling an empty std::function throws.
  std::function<void(const Solicitud&)> alImprimir;
  bool Disponible() const override { return disponible; }
  bool Reporte(const Solicitud& s) override {
    pedidos.push_back(s);
    if (alImprimir) alImprimir(s);
    return imprime;
  }
};

class PruebaRetencionesIVA : public PruebaComprasRetencion {
 protected:
  // Returns an engine with its fortnight set but no list yet, so a test calls
  // GenerarListaRetenciones before it reads rows or confirms. Any day of the month will do for
  // mes, since the fortnight takes only its year and month.
  RetencionesIVACompras motor(const QDate& mes, int mitad, const char* compania = "ACME") {
    RetencionesIVACompras m(db_, QString::fromLatin1(compania));
    m.Periodo(QuincenaRetencion(mes, mitad));
    return m;
  }
  // The number each listed row ends with and its state.
  static std::vector<std::pair<QString, Estado>> numeros(const RetencionesIVACompras& m) {
    std::vector<std::pair<QString, Estado>> r;
    // An empty propuesto means the row keeps the number it has stored, so guardado is taken
    // instead. That gives kept and proposed numbers one shape to compare.
    for (const auto& f : m.Renglones()) r.emplace_back(f.propuesto.isEmpty() ? f.guardado : f.propuesto, f.estado);
    return r;
  }
  // Reads the number from the table and not from the engine's list, so it shows what was really
  // written. NULL comes back as QString(), which Qt compares equal to an empty text: the checks
  // against QString() mean "no number" in either form.
  QString guardado(qint32 idCompra) {
    const QVariant v = valor(QStringLiteral("SELECT ComprobanteRetencion FROM Compras WHERE idCompra = ") +
                             QString::number(idCompra));
    return v.isNull() ? QString() : v.toString();
  }
  // Decides for each test which permits are granted (concedidos) and whether writing the event
  // fails (fallarEvento), and keeps the events written. Tests change it half way, so the order of
  // those assignments matters. With 26122 alone, confirming, issuing, undoing and toggling the
  // mark answer SinPermiso.
  SeguridadRetencionesIVA seguridad_;
};

TEST_P(PruebaRetencionesIVA, LaQuincenaVaDelDiaUnoAlDieciseisYDelDieciseisAlPrimeroDelMesSiguiente) {
  // Both fortnights come from the 20th, a day outside the first one, to show that the half chosen
  // decides and not the day. Hasta is exclusive: the first half ends on the 16th, where the second
  // one starts, so no moment falls in both or in neither.
  const QuincenaRetencion seg(QDate(2024, 2, 20), 2), prim(QDate(2024, 2, 20), 1);
  EXPECT_EQ(seg.Desde(), QDate(2024, 2, 16));
  EXPECT_EQ(seg.Hasta(), QDate(2024, 3, 1));
  EXPECT_EQ(prim.Desde(), QDate(2024, 2, 1));
  EXPECT_EQ(prim.Hasta(), QDate(2024, 2, 16));
  // The end of a second half in December has to carry into January of the next year.
  EXPECT_EQ(QuincenaRetencion(QDate(2024, 12, 3), 2).Hasta(), QDate(2025, 1, 1));
}

// One run of the list: the purchases stored, the fortnight asked for and what must come out. Rows
// are compared in the order listed.
struct CasoLista {
  const char* nombre;
  std::vector<CompraRetencion> compras;
  QDate mes;
  int mitad;
  const char* tecleado;  // start sequence typed, or null
  std::vector<std::pair<const char*, Estado>> esperado;
  // nuevos counts vouchers that need a new number, not rows: two purchases sharing one proposal
  // count 1. The replacement of an irregular number counts here as well as in irregulares, so one
  // row without number plus one irregular row give 2 and 1.
  qint32 nuevos, irregulares;
  // Empty when no purchase was issued. A number that is stored but not issued does not count here,
  // though its sequence still pushes the proposals up.
  const char* ultimoEmitido;
};

// The hour defaults to nine in the morning, well away from midnight. The cases on the edges of a
// fortnight give it, as 23:59 on the 15th against 00:00 on the 16th.
QDateTime F(int a, int m, int d, int h = 9, int mi = 0) { return QDateTime(QDate(a, m, d), QTime(h, mi)); }

// A number is the year, the month and an eight-digit sequence that does not restart with the
// month: after 20240300120045 April opens with 20240400120046. Consecutive purchases of one
// supplier share a number until the supplier changes or the end-of-batch mark is met. Suppliers
// are told apart by their code, so P1 and P4 get two numbers although their names match.
TEST_P(PruebaRetencionesIVA, CasosDeLaListaYSusPropuestas) {
  const Estado S = Estado::SinNumero, O = Estado::EnOrden, I = Estado::Irregular;
  const QDate abril(2024, 4, 10), febrero(2024, 2, 10);
  // Proposals start above the highest sequence in use, even one on an irregular row. With 5 stored
  // for April and 6 stored under March, the April row keeps 5, the purchase without number gets 7
  // and the March one is replaced by 8. Highest means by sequence: as text 20240400000009 sorts
  // after 20240300000012, yet 12 is the last issued and 13 comes next. A typed start can only
  // raise the first number: 100 is used as it is, while 3 becomes 11 when 10 is already taken.
  const std::vector<CasoLista> casos = {
      {"la secuencia sigue en abril tras el último emitido de marzo",
       {{.proveedor = "P1", .fecha = F(2024, 3, 5), .numero = "20240300120045", .emitido = true},
        {.proveedor = "P2", .fecha = F(2024, 4, 2)},
        {.proveedor = "P3", .fecha = F(2024, 4, 3)},
        {.proveedor = "P1", .fecha = F(2024, 4, 4)}},
       abril, 1, nullptr,
       {{"20240400120046", S}, {"20240400120047", S}, {"20240400120048", S}}, 3, 0, "20240300120045"},
      {"dos compras seguidas del mismo proveedor comparten número",
       {{.proveedor = "P1", .fecha = F(2024, 4, 2)}, {.proveedor = "P1", .fecha = F(2024, 4, 3)}},
       abril, 1, nullptr, {{"20240400000001", S}, {"20240400000001", S}}, 1, 0, ""},
      {"la marca de fin de lote abre otro número",
       {{.proveedor = "P1", .fecha = F(2024, 4, 2), .corte = true}, {.proveedor = "P1", .fecha = F(2024, 4, 3)}},
       abril, 1, nullptr, {{"20240400000001", S}, {"20240400000002", S}}, 2, 0, ""},
      {"una compra con dos impuestos retenidos da dos renglones de un número",
       {{.proveedor = "P1", .fecha = F(2024, 4, 2), .retenciones = {{"IVA_16.0", "12"}, {"IVA_8.0", "4"}}}},
       abril, 1, nullptr, {{"20240400000001", S}, {"20240400000001", S}}, 1, 0, ""},
      {"dos proveedores del mismo nombre son dos comprobantes",
       {{.proveedor = "P1", .fecha = F(2024, 4, 2)}, {.proveedor = "P4", .fecha = F(2024, 4, 3)}},
       abril, 1, nullptr, {{"20240400000001", S}, {"20240400000002", S}}, 2, 0, ""},
      {"notas de débito, compras no fiscales, sin retención o de otra compañía no se listan",
       {{.proveedor = "P1", .fecha = F(2024, 4, 2), .tipo = 5},
        {.proveedor = "P1", .fecha = F(2024, 4, 2), .fiscal = false},
        {.proveedor = "P1", .fecha = F(2024, 4, 2), .retenciones = {{"IVA_16.0", "0"}}},
        {.proveedor = "P1", .fecha = F(2024, 4, 2), .compania = "OTRA"},
        {.proveedor = "P2", .fecha = F(2024, 4, 3), .tipo = 6},
        {.proveedor = "P3", .fecha = F(2024, 4, 4), .tipo = 1}},
       abril, 1, nullptr, {{"20240400000001", S}, {"20240400000002", S}}, 2, 0, ""},
      {"la segunda quincena de febrero de 2024 va del 16 a las 00:00 al 1 de marzo sin incluirlo",
       {{.proveedor = "P1", .fecha = F(2024, 2, 15, 23, 59)},
        {.proveedor = "P2", .fecha = F(2024, 2, 16, 0, 0)},
        {.proveedor = "P3", .fecha = F(2024, 2, 29, 23, 59)},
        {.proveedor = "P1", .fecha = F(2024, 3, 1, 0, 0)}},
       febrero, 2, nullptr, {{"20240200000001", S}, {"20240200000002", S}}, 2, 0, ""},
      {"la primera quincena termina antes del 16 a las 00:00",
       {{.proveedor = "P1", .fecha = F(2024, 2, 15, 23, 59)}, {.proveedor = "P2", .fecha = F(2024, 2, 16, 0, 0)}},
       febrero, 1, nullptr, {{"20240200000001", S}}, 1, 0, ""},
      {"con 46 tecleado y el 46 emitido en la quincena el primero sin número lleva el 47",
       {{.proveedor = "P1", .fecha = F(2024, 4, 2), .numero = "20240400000046", .emitido = true},
        {.proveedor = "P2", .fecha = F(2024, 4, 3)}},
       abril, 1, "46", {{"20240400000046", O}, {"20240400000047", S}}, 1, 0, "20240400000046"},
      {"un correlativo tecleado por encima del contador se respeta",
       {{.proveedor = "P1", .fecha = F(2024, 4, 2)}}, abril, 1, "100", {{"20240400000100", S}}, 1, 0, ""},
      {"un correlativo tecleado por debajo del último dado sube a él",
       {{.proveedor = "P1", .fecha = F(2024, 3, 2), .numero = "20240300000010", .emitido = true},
        {.proveedor = "P2", .fecha = F(2024, 4, 2)}},
       abril, 1, "3", {{"20240400000011", S}}, 1, 0, "20240300000010"},
      {"un número guardado que calza queda; sin número no está en orden; de otro mes es irregular",
       {{.proveedor = "P1", .fecha = F(2024, 4, 2), .numero = "20240400000005"},
        {.proveedor = "P2", .fecha = F(2024, 4, 3)},
        {.proveedor = "P3", .fecha = F(2024, 4, 4), .numero = "20240300000006"}},
       abril, 1, nullptr, {{"20240400000005", O}, {"20240400000007", S}, {"20240400000008", I}}, 2, 1, ""},
      {"un número confirmado de otra quincena no se propone otra vez",
       {{.proveedor = "P1", .fecha = F(2024, 3, 5), .numero = "20240300000010", .emitido = true},
        {.proveedor = "P1", .fecha = F(2024, 3, 20), .numero = "20240300000011"},
        {.proveedor = "P2", .fecha = F(2024, 4, 2)}},
       abril, 1, nullptr, {{"20240400000012", S}}, 1, 0, "20240300000010"},
      {"el último emitido se toma por secuencia y no como texto",
       {{.proveedor = "P1", .fecha = F(2024, 4, 1), .numero = "20240400000009", .emitido = true},
        {.proveedor = "P2", .fecha = F(2024, 3, 3), .numero = "20240300000012", .emitido = true},
        {.proveedor = "P3", .fecha = F(2024, 4, 5)}},
       abril, 1, nullptr, {{"20240400000009", O}, {"20240400000013", S}}, 1, 0, "20240300000012"},
      {"un número compartido por dos proveedores es irregular",
       {{.proveedor = "P1", .fecha = F(2024, 4, 2), .numero = "20240400000004"},
        {.proveedor = "P2", .fecha = F(2024, 4, 3), .numero = "20240400000004"}},
       abril, 1, nullptr, {{"20240400000005", I}, {"20240400000006", I}}, 2, 2, ""},
  };
  for (const CasoLista& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The cases share one database, so the purchases of the case before must go or they would be
    // listed and counted again. Listing takes nothing from the counter, so there is no counter to
    // reset.
    sql(QStringLiteral("DELETE FROM Compras"));
    for (const auto& compra : c.compras) this->compra(compra);
    auto m = motor(c.mes, c.mitad);
    ASSERT_TRUE(m.GenerarListaRetenciones(true));
    // The start is typed over a list already made, as in a window, and takes effect when the list
    // is made again with false.
    if (c.tecleado) {
      m.CorrelativoDesdeTexto(QString::fromLatin1(c.tecleado));
      ASSERT_TRUE(m.GenerarListaRetenciones(false));
    }
    std::vector<std::pair<QString, Estado>> esperado;
    for (const auto& [n, e] : c.esperado) esperado.emplace_back(QString::fromLatin1(n), e);
    EXPECT_EQ(numeros(m), esperado);
    // This counts rows, one for each withheld tax, so a purchase with two taxes gives 2 here and
    // only 1 in nuevos.
    EXPECT_EQ(m.Totales().renglones, static_cast<qint32>(c.esperado.size()));
    EXPECT_EQ(m.Totales().nuevos, c.nuevos);
    EXPECT_EQ(m.Totales().irregulares, c.irregulares);
    EXPECT_EQ(m.UltimoEmitido(), QString::fromLatin1(c.ultimoEmitido));
  }
}

TEST_P(PruebaRetencionesIVA, UnCorrelativoQueNoEsNumeroCuentaComoUno) {
  auto m = motor(QDate(2024, 4, 1), 1);
  // The whole text must be a number: "12a" gives 1, not the 12 it begins with. Blanks around the
  // digits do no harm.
  m.CorrelativoDesdeTexto(QStringLiteral("12a"));
  EXPECT_EQ(m.CorrelativoDesde(), 1);
  m.CorrelativoDesdeTexto(QStringLiteral(" 46 "));
  EXPECT_EQ(m.CorrelativoDesde(), 46);
}

TEST_P(PruebaRetencionesIVA, ConfirmarEscribeUnaVezPorCompraTomaDelContadorYAnotaCadaNumero) {
  // Two withheld taxes make two list rows of one purchase. The number must still be written once,
  // and b, the next purchase of the same supplier, shares it. The fields named in these braces
  // must keep the order in which CompraRetencion declares them, or the code does not compile.
  const qint32 a = compra({.proveedor = "P1", .fecha = F(2024, 4, 2), .retenciones = {{"IVA_16.0", "12"}, {"IVA_8.0", "4"}}});
  const qint32 b = compra({.proveedor = "P1", .fecha = F(2024, 4, 3)});
  const qint32 c = compra({.proveedor = "P2", .fecha = F(2024, 4, 4)});
  const qint32 otra = compra({.proveedor = "P3", .fecha = F(2024, 4, 4), .compania = "OTRA"});
  auto m = motor(QDate(2024, 4, 1), 1);
  ASSERT_TRUE(m.GenerarListaRetenciones(true));
  EXPECT_EQ(m.ConfirmarCorrelativos(), R::Hecho);
  EXPECT_EQ(guardado(a), QStringLiteral("20240400000001"));
  EXPECT_EQ(guardado(b), QStringLiteral("20240400000001"));
  EXPECT_EQ(guardado(c), QStringLiteral("20240400000002"));
  EXPECT_EQ(guardado(otra), QString());
  // Three purchases of the company end in two vouchers, so the counter stands at 2 and two numbers
  // are on record. Counting purchases would give 3 and counting rows 4.
  EXPECT_EQ(valor(QStringLiteral("SELECT Ultimo FROM ContadoresRetencion WHERE idCompania = 'ACME'")).toInt(), 2);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ComprobantesRetencion WHERE idCompania = 'ACME'")).toInt(), 2);
  const auto ev = seguridad_.eventos();
  // One event covers the whole confirmation, not one for each voucher. It is written inside the
  // transaction so that a failure to write it can take the numbers back too.
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_TRUE(ev[0].enTransaccion);
  // Listed again everything is in order and nothing is left to write.
  ASSERT_TRUE(m.GenerarListaRetenciones(true));
  EXPECT_FALSE(m.HayFueraDeOrden());
  for (const auto& f : m.Renglones()) EXPECT_TRUE(f.propuesto.isEmpty());
  // A new purchase of the fortnight gets the next number of the counter.
  compra({.proveedor = "P3", .fecha = F(2024, 4, 5)});
  ASSERT_TRUE(m.GenerarListaRetenciones(true));
  // The purchase of the 5th is the latest of the fortnight and so the last row. It gets 3 because
  // the counter stands at 2.
  EXPECT_EQ(m.Renglones().back().propuesto, QStringLiteral("20240400000003"));
}

TEST_P(PruebaRetencionesIVA, UnNumeroTecleadoCortoCuentaIgualEnLaListaYAlConfirmar) {
  // Before the counter gave any, a short number typed by hand counts where
  // the counter will start: the list proposes what confirming gives.
  compra({.proveedor = "P1", .fecha = F(2024, 3, 5), .numero = "00000050", .emitido = true});
  const qint32 a = compra({.proveedor = "P2", .fecha = F(2024, 4, 2)});
  auto m = motor(QDate(2024, 4, 1), 1);
  ASSERT_TRUE(m.GenerarListaRetenciones(true));
  // The March purchase lies outside the fortnight and is not listed, yet its 50 still moves the
  // start to 51.
  ASSERT_EQ(m.Renglones().size(), 1);
  EXPECT_EQ(m.Renglones()[0].propuesto, QStringLiteral("20240400000051"));
  EXPECT_EQ(m.ConfirmarCorrelativos(), R::Hecho);
  EXPECT_EQ(guardado(a), QStringLiteral("20240400000051"));
}

// The three refusals come one after the other on the same engine, and the counts at the end cover
// them all: none may leave a number, a voucher record or a counter row behind.
TEST_P(PruebaRetencionesIVA, ConfirmarSinRenglonesSinPermisoOSinEventoNoEscribeNada) {
  auto m = motor(QDate(2024, 4, 1), 1);
  ASSERT_TRUE(m.GenerarListaRetenciones(true));
  EXPECT_EQ(m.ConfirmarCorrelativos(), R::SinRenglones);
  const qint32 a = compra({.proveedor = "P1", .fecha = F(2024, 4, 2)});
  // The list has to be made again, since the engine still holds the empty one from before the
  // purchase existed.
  ASSERT_TRUE(m.GenerarListaRetenciones(true));
  seguridad_.concedidos = {26122};
  EXPECT_EQ(m.ConfirmarCorrelativos(), R::SinPermiso);
  seguridad_.concedidos = {26122, 26123};
  // The permits are granted again first, so the event is the only thing left that can fail. The
  // result must be Fallido with everything undone.
  seguridad_.fallarEvento = true;
  EXPECT_EQ(m.ConfirmarCorrelativos(), R::Fallido);
  EXPECT_EQ(guardado(a), QString());
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ComprobantesRetencion")).toInt(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ContadoresRetencion")).toInt(), 0);
}

TEST_P(PruebaRetencionesIVA, UnNumeroYaDadoNuncaSeDaOtraVezAunqueElContadorLoOfrezca) {
  const qint32 a = compra({.proveedor = "P1", .fecha = F(2024, 4, 2)});
  // A counter set back by hand offers a number that was already given.
  sql(QStringLiteral("INSERT INTO ContadoresRetencion (idCompania, Tipo, Periodo, Ultimo) VALUES ('ACME', 1, '', 4)"));
  // The counter at 4 offers 5, and 5 is already on record. The list does not look at that record,
  // so it proposes 5 all the same; the clash only shows when confirming.
  sql(QStringLiteral("INSERT INTO ComprobantesRetencion (idCompania, Tipo, Numero) VALUES ('ACME', 1, "
                     "'20240400000005')"));
  auto m = motor(QDate(2024, 4, 1), 1);
  ASSERT_TRUE(m.GenerarListaRetenciones(true));
  ASSERT_EQ(m.Renglones()[0].propuesto, QStringLiteral("20240400000005"));
  EXPECT_EQ(m.ConfirmarCorrelativos(), R::Fallido);
  EXPECT_EQ(guardado(a), QString());
  // Still 4: the step to 5 was undone along with the rest, and no event tells of a confirmation
  // that did not happen.
  EXPECT_EQ(valor(QStringLiteral("SELECT Ultimo FROM ContadoresRetencion")).toInt(), 4);
  EXPECT_TRUE(seguridad_.eventos().empty());
}

TEST_P(PruebaRetencionesIVA, ConfirmarReemplazaLosIrregularesConNumerosNuevos) {
  // The number carries March on an April purchase, which makes it irregular. Its sequence 6 counts
  // as used, so the replacement is 7 and not 6 under the right month.
  const qint32 a = compra({.proveedor = "P1", .fecha = F(2024, 4, 2), .numero = "20240300000006"});
  auto m = motor(QDate(2024, 4, 1), 1);
  ASSERT_TRUE(m.GenerarListaRetenciones(true));
  ASSERT_EQ(m.Totales().irregulares, 1);
  EXPECT_EQ(m.ConfirmarCorrelativos(), R::Hecho);
  EXPECT_EQ(guardado(a), QStringLiteral("20240400000007"));
}

TEST_P(PruebaRetencionesIVA, UnaListaViejaNoSeConfirmaYNoDaUnNumeroDosVeces) {
  const qint32 a = compra({.proveedor = "P1", .fecha = F(2024, 4, 2)});
  // Two engines on one connection act as two open windows. Both must list before either confirms;
  // otherwise the second would see the number already written and its list would not be out of
  // date.
  auto primera = motor(QDate(2024, 4, 1), 1);
  auto segunda = motor(QDate(2024, 4, 1), 1);
  ASSERT_TRUE(primera.GenerarListaRetenciones(true));
  ASSERT_TRUE(segunda.GenerarListaRetenciones(true));
  ASSERT_EQ(primera.ConfirmarCorrelativos(), R::Hecho);
  // The other window still shows the purchase without a number.
  const qint32 b = compra({.proveedor = "P2", .fecha = F(2024, 4, 3)});
  // Cambiaron means the purchases no longer match the list, and nothing at all is written. Even b,
  // which was never numbered, stays without one until the list is made again.
  EXPECT_EQ(segunda.ConfirmarCorrelativos(), R::Cambiaron);
  EXPECT_EQ(guardado(a), QStringLiteral("20240400000001"));
  EXPECT_EQ(guardado(b), QString());
  // With a fresh list the first purchase keeps 1 and only b needs a number, so the same engine can
  // go on and gives 2.
  ASSERT_TRUE(segunda.GenerarListaRetenciones(true));
  EXPECT_EQ(segunda.ConfirmarCorrelativos(), R::Hecho);
  EXPECT_EQ(guardado(b), QStringLiteral("20240400000002"));
}

TEST_P(PruebaRetencionesIVA, DosEstacionesConfirmandoLaMismaQuincenaNoDanUnNumeroDosVeces) {
  std::vector<qint32> compras;
  // Neighbours always differ, so no two purchases can share a voucher. P1 and P2 come back later
  // and still get a number of their own, hence six vouchers from four suppliers.
  const char* proveedores[] = {"P1", "P2", "P3", "P4", "P1", "P2"};
  for (int i = 0; i < 6; ++i) compras.push_back(compra({.proveedor = proveedores[i], .fecha = F(2024, 4, 2 + i)}));
  // Holds both stations until each has its list, so that both confirm from the same starting
  // picture. Without it one could finish before the other listed, and the race would not be
  // tested.
  std::atomic<int> listas{0};
  // Starts as Fallido so that a station that could not list counts neither as Hecho nor as
  // Cambiaron, and the checks below fail. Each thread writes only its own element, so no lock is
  // needed.
  std::vector<R> resultados(2, R::Fallido);
  EstacionesALaVez(base(), 2, [&](int i, clsDB& d) {
    // Each station builds its engine on the database object handed to its thread, not on the
    // fixture's db_.
    RetencionesIVACompras m(d, QStringLiteral("ACME"));
    m.Periodo(QuincenaRetencion(QDate(2024, 4, 1), 1));
    const bool ok = m.GenerarListaRetenciones(true);
    // Counted even when the list failed: otherwise the other station would wait in the loop for
    // ever.
    ++listas;
    while (listas.load() < 2) std::this_thread::yield();
    if (ok) resultados[i] = m.ConfirmarCorrelativos();
  });
  const int hechos = std::count(resultados.begin(), resultados.end(), R::Hecho);
  // Exactly one station wins, whichever it is. The other must notice the change, not fail for some
  // other reason.
  EXPECT_EQ(hechos, 1);
  EXPECT_EQ(std::count(resultados.begin(), resultados.end(), R::Cambiaron), 1);
  // Six suppliers' purchases in turn: six vouchers, each of one supplier.
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT ComprobanteRetencion, COUNT(DISTINCT idProveedor), COUNT(*) FROM Compras "
                                    "GROUP BY ComprobanteRetencion")));
  int comprobantes = 0;
  while (q.next()) {
    ++comprobantes;
    // Purchases without number would form a group of their own under NULL, so this also proves
    // that all six were numbered.
    EXPECT_FALSE(q.value(0).isNull());
    EXPECT_EQ(q.value(1).toInt(), 1) << q.value(0).toString().toStdString();
  }
  EXPECT_EQ(comprobantes, 6);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ComprobantesRetencion")).toInt(), 6);
  // Six and not twelve: the station that lost left no trace in the counter.
  EXPECT_EQ(valor(QStringLiteral("SELECT Ultimo FROM ContadoresRetencion")).toInt(), 6);
}

TEST_P(PruebaRetencionesIVA, UnaCompraSinEmitirDeHastaDosMesesAntesBloquea) {
  auto m = motor(QDate(2024, 4, 1), 1);
  // The return value only tells whether the check could be made; the answer is here. True with an
  // empty optional means that nothing older is pending.
  std::optional<RetencionesIVACompras::Pendiente> p;
  // For the first fortnight of April, 20 January is too far back to block while 25 February still
  // does. The other two purchases do not block either: one is issued and one belongs to the
  // fortnight itself.
  const qint32 vieja = compra({.proveedor = "P1", .fecha = F(2024, 1, 20)});
  compra({.proveedor = "P2", .fecha = F(2024, 3, 1), .numero = "20240300000001", .emitido = true});
  compra({.proveedor = "P2", .fecha = F(2024, 4, 3)});
  ASSERT_TRUE(m.VerificarPeriodosAnteriores(p));
  EXPECT_FALSE(p.has_value()) << "three months before, issued or in the fortnight never block";
  const qint32 cinco = compra({.proveedor = "P3", .fecha = F(2024, 2, 25)});
  ASSERT_TRUE(m.VerificarPeriodosAnteriores(p));
  ASSERT_TRUE(p.has_value());
  // The purchase found is the one of February and not the older one of January, which proves that
  // the lower limit is applied.
  EXPECT_EQ(p->idCompra, cinco);
  EXPECT_EQ(p->fecha, QDate(2024, 2, 25));
  EXPECT_NE(vieja, cinco);
}

TEST_P(PruebaRetencionesIVA, EmitirImprimePorNumeroYSoloTrasImprimirMarcaYFechaEnUnaTransaccion) {
  // A voucher whose purchases fall in two fortnights.
  const qint32 a = compra({.proveedor = "P1", .fecha = F(2024, 4, 14), .numero = "20240400000001"});
  // The engine is set to the first half of April, but a voucher is issued whole: this purchase of
  // the 17th goes with that of the 14th. The later of the two dates becomes the voucher's date.
  const qint32 b = compra({.proveedor = "P1", .fecha = F(2024, 4, 17), .numero = "20240400000001"});
  // Same number, other company: it must be neither printed nor marked.
  const qint32 otra = compra({.proveedor = "P1", .fecha = F(2024, 4, 14), .numero = "20240400000001", .compania = "OTRA"});
  auto m = motor(QDate(2024, 4, 1), 1);
  // The quotes in the address show that the header reaches the query as text and does not break
  // it.
  const RetencionesIVACompras::Cabecera cab{QStringLiteral("ACME, C.A."), QStringLiteral("J-123"), QStringLiteral("Calle 'A'")};
  ReportesGrabados rep;
  // Runs inside both prints, the one that fails and the one that succeeds, so all its checks hold
  // for each. An ASSERT in here leaves only this function, not the test.
  rep.alImprimir = [&](const IServicioReportes::Solicitud& s) {
    // No transaction may be open while the report prints, and no purchase may be marked yet. A
    // mark made earlier would stay on a voucher that never came out.
    EXPECT_EQ(db_.NivelTransaccion(), 0) << "printed inside a transaction";
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras WHERE ComprobanteRetencionEmitido = 1")).toInt(), 0);
    // The voucher goes by its number, company and date, never as a query;
    // those values make the rows the report prints.
    EXPECT_EQ(ValoresReporte(s.Parametros),
              (QStringList{"ComprobanteRetencion:Codigo=20240400000001", "cpoCOMPANIADIRECCION:ColumnaConstante=Calle 'A'",
                           "cpoCOMPANIANOMBRE:ColumnaConstante=ACME, C.A.", "cpoCOMPANIARIF:ColumnaConstante=J-123",
                           "FechaComprobante:Fecha=2024-04-17 00:00:00", "idCompania:Codigo=ACME"}));
    // Builds the query only from what travelled in the request, as the report has to, so a
    // parameter left out would show here.
    const RetencionesIVACompras::Consulta c = m.ConsultaComprobante(
        s.Parametros.LeerCodigo(QStringLiteral("ComprobanteRetencion")), cab,
        s.Parametros.LeerFecha(QStringLiteral("FechaComprobante")));
    clsRecordset rs;
    ASSERT_TRUE(db_.AbrirRs(rs, c.sql));
    // A set, because a purchase gives one row for each of its taxes and must count once.
    std::set<qint32> vistas;
    for (; !rs.Eof(); rs.MoveNext()) {
      vistas.insert(rs.Entero(QStringLiteral("cpoCODIGOCOMPRA")));
      EXPECT_EQ(rs.Texto(QStringLiteral("cpoCOMPANIADIRECCION")), QStringLiteral("Calle 'A'"));
      EXPECT_EQ(rs.FechaHora(QStringLiteral("cpoFECHACOMPROBANTE")).date(), QDate(2024, 4, 17));
      EXPECT_EQ(rs.Texto(QStringLiteral("cpoCOMPROBANTENUMEROTITULO")), QString::fromUtf8("Nº DE COMPROBANTE 20240400000001"));
    }
    EXPECT_EQ(vistas, (std::set<qint32>{a, b}));
  };
  // The failed print goes first, while nothing is marked, so the count of 0 after it shows that
  // NoImpreso leaves the voucher ready to be tried again.
  rep.imprime = false;
  EXPECT_EQ(m.EmitirComprobante(QStringLiteral("20240400000001"), cab, rep), R::NoImpreso);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras WHERE ComprobanteRetencionEmitido = 1")).toInt(), 0);
  rep.imprime = true;
  EXPECT_EQ(m.EmitirComprobante(QStringLiteral("20240400000001"), cab, rep), R::Hecho);
  // One request from the failed print and one from the good one. The later refusals must not add
  // to them, which the last check of the test repeats.
  ASSERT_EQ(rep.pedidos.size(), 2u);
  EXPECT_EQ(rep.pedidos[1].Numero, 99);
  EXPECT_EQ(rep.pedidos[1].Titulo, QString::fromUtf8("COMPROBANTE DE RETENCIÓN DEL IMPUESTO AL VALOR AGREGADO"));
  // Both purchases get the mark and the same date, the 17th, though one was bought on the 14th and
  // the other lies outside the engine's fortnight.
  for (qint32 id : {a, b}) {
    EXPECT_EQ(valor(QStringLiteral("SELECT ComprobanteRetencionEmitido FROM Compras WHERE idCompra = ") + QString::number(id)).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT FechaComprobanteRetencion FROM Compras WHERE idCompra = ") + QString::number(id)).toDateTime().date(),
              QDate(2024, 4, 17));
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT ComprobanteRetencionEmitido FROM Compras WHERE idCompra = ") + QString::number(otra)).toInt(), 0);
  // The voucher is marked by now, so the hook's check that nothing is marked would fail if it ran
  // again.
  rep.alImprimir = nullptr;
  rep.disponible = false;
  EXPECT_EQ(m.EmitirComprobante(QStringLiteral("20240400000001"), cab, rep), R::NoDisponible);
  // Available again, so that the refusal that follows can only come from the permit.
  rep.disponible = true;
  seguridad_.concedidos = {26122};
  EXPECT_EQ(m.EmitirComprobante(QStringLiteral("20240400000001"), cab, rep), R::SinPermiso);
  EXPECT_EQ(rep.pedidos.size(), 2u);
}

TEST_P(PruebaRetencionesIVA, LaConsultaDelComprobanteSeparaTercerosYCreditoFiscal) {
  compra({.proveedor = "PND", .fecha = F(2024, 4, 2), .numero = "20240400000001"});
  // Gives the tax line exempt amounts of 5 and 1, which the query must add: 6 in both cpoEXENTO
  // and cpoSDCF.
  sql(QStringLiteral("UPDATE Compras_Impuestos SET Exento = 5, RedExento = 1, RedBI = 0.5"));
  auto m = motor(QDate(2024, 4, 1), 1);
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, m.ConsultaComprobante(QString(), {}).sql));
  ASSERT_FALSE(rs.Eof());
  // For this supplier the amount withheld goes in the column for third parties and the usual one
  // stays NULL, not zero, so the 12 is never shown twice.
  EXPECT_TRUE(rs.EsNulo(QStringLiteral("cpoMONTORETENCION")));
  EXPECT_EQ(rs.MontoCampo(QStringLiteral("cpoMONTORETENCIONTERCEROS")), Monto(12));
  // A header left blank gives NULL in the query.
  EXPECT_TRUE(rs.EsNulo(QStringLiteral("cpoCOMPANIANOMBRE")));
  EXPECT_EQ(rs.MontoCampo(QStringLiteral("cpoSDCF")), Monto(6));
  EXPECT_EQ(rs.MontoCampo(QStringLiteral("cpoEXENTO")), Monto(6));
  EXPECT_EQ(rs.MontoCampo(QStringLiteral("cpoALICUOTA")), Monto(16));
  EXPECT_EQ(rs.Texto(QStringLiteral("cpoALICUOTADESC")), QStringLiteral("COMPRAS INTERNAS ALICUOTA GENERAL:"));
  EXPECT_EQ(rs.Texto(QStringLiteral("cpoNUMEROFACTURA")), QStringLiteral("F-1"));
  // The document is an invoice, so its number fills the invoice column and the credit note column
  // stays NULL.
  EXPECT_TRUE(rs.EsNulo(QStringLiteral("cpoNUMERONC")));
  rs.Close();
  // Without tax credit the base is the amount without right to it.
  sql(QStringLiteral("UPDATE Compras SET CreditoFiscal = 0"));
  ASSERT_TRUE(db_.AbrirRs(rs, m.ConsultaComprobante(QString(), {}).sql));
  ASSERT_FALSE(rs.Eof());
  // The whole base moves to the column without right to credit: the base drops to zero and cpoSDCF
  // goes from 6 to 75.5.
  EXPECT_EQ(rs.MontoCampo(QStringLiteral("cpoBASEIMPONIBLE")), Monto());
  EXPECT_EQ(rs.MontoCampo(QStringLiteral("cpoSDCF")), *Monto::leerInvariante(u"75.5"));
}

TEST_P(PruebaRetencionesIVA, DeshacerLiberaLasComprasDeSuCompaniaYElNumeroNoVuelve) {
  const qint32 a = compra({.proveedor = "P1", .fecha = F(2024, 4, 2)});
  const qint32 otra = compra({.proveedor = "P1", .fecha = F(2024, 4, 2), .compania = "OTRA"});
  auto m = motor(QDate(2024, 4, 1), 1);
  // A second company with the same supplier and date, so both vouchers carry the very same number
  // and only the company tells them apart.
  auto o = motor(QDate(2024, 4, 1), 1, "OTRA");
  ASSERT_TRUE(m.GenerarListaRetenciones(true));
  ASSERT_EQ(m.ConfirmarCorrelativos(), R::Hecho);
  ASSERT_TRUE(o.GenerarListaRetenciones(true));
  ASSERT_EQ(o.ConfirmarCorrelativos(), R::Hecho);
  // Each company has its own sequence.
  EXPECT_EQ(guardado(a), QStringLiteral("20240400000001"));
  EXPECT_EQ(guardado(otra), QStringLiteral("20240400000001"));
  ReportesGrabados rep;
  // Issued before it is undone, so that undoing has both the number and the issued mark to clear.
  ASSERT_EQ(m.EmitirComprobante(QStringLiteral("20240400000001"), {}, rep), R::Hecho);
  seguridad_.concedidos = {26122};
  EXPECT_EQ(m.DeshacerEmisionComprobante(QStringLiteral("20240400000001")), R::SinPermiso);
  seguridad_.concedidos = {26122, 26123};
  EXPECT_EQ(m.DeshacerEmisionComprobante(QStringLiteral("20240400000001")), R::Hecho);
  EXPECT_EQ(guardado(a), QString());
  EXPECT_EQ(valor(QStringLiteral("SELECT ComprobanteRetencionEmitido FROM Compras WHERE idCompra = ") + QString::number(a)).toInt(), 0);
  EXPECT_EQ(guardado(otra), QStringLiteral("20240400000001"));
  // A number handed out once is never given again.
  ASSERT_TRUE(m.GenerarListaRetenciones(true));
  ASSERT_EQ(m.Renglones().size(), 1);
  // The purchase is free again, but 1 stays used up: the counter does not go back, and the new
  // proposal is 2.
  EXPECT_EQ(m.Renglones()[0].propuesto, QStringLiteral("20240400000002"));
}

TEST_P(PruebaRetencionesIVA, LaMarcaDeFinDeLoteSeAlternaSoloEnLaCompraDeSuCompania) {
  const qint32 a = compra({.proveedor = "P1", .fecha = F(2024, 4, 2)});
  const qint32 otra = compra({.proveedor = "P1", .fecha = F(2024, 4, 2), .compania = "OTRA"});
  auto m = motor(QDate(2024, 4, 1), 1);
  // Reads the mark as a number from the table, so each toggle is checked by what was stored.
  auto corte = [&](qint32 id) {
    return valor(QStringLiteral("SELECT CorteComprobanteRetencion FROM Compras WHERE idCompra = ") + QString::number(id)).toInt();
  };
  EXPECT_EQ(m.AlternarFinDeLote(a), R::Hecho);
  EXPECT_EQ(corte(a), 1);
  EXPECT_EQ(m.AlternarFinDeLote(a), R::Hecho);
  EXPECT_EQ(corte(a), 0);
  // A purchase of another company counts as not found: the answer is Fallido and its mark does not
  // move. An id of 0 means no row was chosen and gets its own answer, SinRenglones.
  EXPECT_EQ(m.AlternarFinDeLote(otra), R::Fallido);
  EXPECT_EQ(corte(otra), 0);
  EXPECT_EQ(m.AlternarFinDeLote(0), R::SinRenglones);
  seguridad_.concedidos = {26122};
  EXPECT_EQ(m.AlternarFinDeLote(a), R::SinPermiso);
}

TEST_P(PruebaRetencionesIVA, LaBusquedaCubreTodasLasSedesYTomaLosComodinesAlPieDeLaLetra) {
  const qint32 a = compra({.proveedor = "P1", .fecha = F(2024, 4, 2), .numero = "20240400000001", .documento = "50%_A"});
  // If % and _ worked as wildcards, "50%_" would also match 50XXA. The third purchase has the same
  // document as the first but belongs to another company and must not appear.
  const qint32 b = compra({.proveedor = "P2", .fecha = F(2024, 4, 2), .numero = "20240400000002", .documento = "50XXA"});
  compra({.proveedor = "P2", .fecha = F(2024, 4, 2), .numero = "20240400000003", .compania = "OTRA", .documento = "50%_A"});
  // Moves the purchase to another branch, so finding it proves that the search is not held to one.
  sql(QStringLiteral("UPDATE Compras SET idSedeCompania = 'S2' WHERE idCompra = ") + QString::number(a));
  auto m = motor(QDate(2024, 4, 1), 1);
  auto encontrados = [&](const QString& t) {
    std::set<qint32> r;
    clsRecordset rs;
    // EXPECT and not ASSERT, because ASSERT needs a function that returns nothing. It also makes
    // the text with a quote prove that its query still runs.
    EXPECT_TRUE(db_.AbrirRs(rs, m.ConsultaBusqueda(t)));
    for (; !rs.Eof(); rs.MoveNext()) r.insert(rs.Entero(QStringLiteral("idCompra")));
    return r;
  };
  EXPECT_EQ(encontrados(QStringLiteral("50%_")), std::set<qint32>{a});
  EXPECT_EQ(encontrados(QStringLiteral("beta")), std::set<qint32>{b});
  // The quote stays part of the text sought. Had it closed the literal, the condition after it
  // would hold for each row and the result would not be empty.
  EXPECT_EQ(encontrados(QStringLiteral("' OR 1=1 --")), std::set<qint32>{});
  EXPECT_EQ(m.ComprobanteDeCompra(b), QStringLiteral("20240400000002"));
}

}  // namespace

// Runs the fixture's tests once on each engine. The test further down is included too: the unnamed
// namespace opened again below is the same one.
VELMORA_EN_CADA_MOTOR(PruebaRetencionesIVA);

namespace {

// A voucher of a company of each country names the purchase's rate class
// in the country's words, from the rows its first-company wizard gave it;
// a Venezuelan company's voucher keeps the rows' own names.
TEST_P(PruebaRetencionesIVA, ElComprobanteNombraLaClaseEnLasPalabrasDelPais) {
  const struct {
    const char* pais;
    const char* reducida;  // the wizard's rate row of the second class
    const char* texto;
  } casos[] = {
      {"VE", "IVA_080", "COMPRAS INTERNAS ALICUOTA REDUCIDA:"},
      {"DO", "ITBIS_160", "COMPRAS INTERNAS TASA REDUCIDA:"},
      {"MX", "IVA_080", "COMPRAS INTERNAS TASA REGIÓN FRONTERIZA:"},
      {"CO", "IVA_050", "COMPRAS INTERNAS TARIFA DIFERENCIAL:"},
      {"PA", "ITBMS_100", "COMPRAS INTERNAS TARIFA LICORES Y HOSPEDAJE:"},
  };
  // One object for all the countries; its pais changes on each turn, before the company is
  // registered.
  PaisDePrueba compania;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    compania.pais = QString::fromLatin1(c.pais);
    // Clears what the country before left: first the tax lines, then the purchases, then the
    // rates. Registering the company comes after, because it brings the rate rows that the new
    // purchase names.
    sql(QStringLiteral("DELETE FROM Compras_Impuestos"));
    sql(QStringLiteral("DELETE FROM Compras"));
    sql(QStringLiteral("DELETE FROM Impuestos"));
    sql(QStringLiteral("UPDATE Companias SET Descripcion = NULL"));
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, compania.pais));
    compra({.fecha = F(2024, 4, 2), .retenciones = {{c.reducida, "12"}}, .numero = "20240400000001"});
    auto m = motor(QDate(2024, 4, 1), 1);
    clsRecordset rs;
    ASSERT_TRUE(db_.AbrirRs(rs, m.ConsultaComprobante(QString(), {}).sql));
    ASSERT_FALSE(rs.Eof());
    // The expected texts are read as UTF-8 because one of them has an accent, which fromLatin1
    // would garble.
    EXPECT_EQ(rs.Texto(QStringLiteral("cpoALICUOTADESC")), QString::fromUtf8(c.texto));
  }
}

}  // namespace
