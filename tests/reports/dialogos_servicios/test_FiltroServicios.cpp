/*
 * Checks how a set of filter choices becomes an SQL condition and a readable description, with no
 * window or database involved. Each table case starts from a default Seleccion and a Contexto,
 * lets a small function change them, and compares the whole resulting string, spaces included. The
 * same two structures feed Condicion and Descriptor, so both have to agree on which filters apply
 * and which date is used. AplicarPreset changes a selection by name and returns what the form
 * should lock, and Columna settles which column names may enter the SQL.
 */
#include <gtest/gtest.h>

#include <functional>

#include "clsSQLSyntaxEngine.h"
#include "dialogs/FiltroServicios.h"

namespace {

using F = FiltroServicios;

// Both ends are 5 March 2026, a one-day period, which the condition turns into a range from that
// midnight up to midnight on 6 March.
F::Contexto contexto(bool subSelect = false) {
  F::Contexto c;
  c.desde = QDate(2026, 3, 5);
  c.hasta = QDate(2026, 3, 5);
  c.subSelect = subSelect;
  return c;
}

// The default date filter accepts a row when either the receipt date or the sale date is in the
// period. The outer parentheses keep the OR from mixing with the filters joined by AND.
const QString kRangoVentas = QStringLiteral(
    "( (MC.Fecha>='2026-03-05 00:00:00' AND MC.Fecha<'2026-03-06 00:00:00')  OR  "
    "(V2.FechaValidacion>='2026-03-05 00:00:00' AND V2.FechaValidacion<'2026-03-06 00:00:00') ) ");
// The same period over the order's creation date, used when the order date is chosen, forced, or
// the only one that applies.
const QString kRangoOrden =
    QStringLiteral(" (O.FechaCreacion>='2026-03-05 00:00:00' AND O.FechaCreacion<'2026-03-06 00:00:00') ");

TEST(FiltroServicios, LaCondicionSigueLaSeleccion) {
  const clsSQLSyntaxEngine sql(esSQL_SQLite);
  struct Caso {
    const char* nombre;
    std::function<void(F::Seleccion&, F::Contexto&)> preparar;
    QString esperado;
  };
  // Position 0 means no filter. For lists with codes any other position uses the code, and for
  // yes/no boxes 1 is yes and 2 is no. Open orders start at 1, so most cases set kAbierta to 0 to
  // keep that clause out of the expected text.
  const Caso casos[] = {
      {"sin tocar nada: solo órdenes abiertas, fecha de cuotas", [](F::Seleccion&, F::Contexto&) {},
       QStringLiteral(" (O.Abierto = 1  AND ") + kRangoVentas + QStringLiteral(") ")},
      {"servicio, servidor y rol directos",
       [](F::Seleccion& s, F::Contexto&) {
         // The position, 3 here, only says that something is chosen; the SQL is built from the
         // code.
         s.posicion[F::kItem] = 3, s.codigo[F::kItem] = QStringLiteral("CONSULTA");
         // The quote inside the code must come out doubled, 'O''NEIL', or the literal would end
         // early.
         s.posicion[F::kServidor] = 1, s.codigo[F::kServidor] = QStringLiteral("O'NEIL");
         s.posicion[F::kRol] = 2, s.codigo[F::kRol] = QStringLiteral("MED");
         s.posicion[F::kAbierta] = 0;
       },
       QStringLiteral(" (D.idItem = 'CONSULTA' AND P.idPersonal = 'O''NEIL' AND P.idRol = 'MED' AND ") +
           kRangoVentas + QStringLiteral(") ")},
      {"sub-select solo con servidor",
       [](F::Seleccion& s, F::Contexto& c) {
         // In this mode the person is looked up in a subquery on the order detail instead of
         // through a direct condition on P.
         c.subSelect = true;
         s.posicion[F::kServidor] = 1, s.codigo[F::kServidor] = QStringLiteral("P1");
         s.posicion[F::kAbierta] = 0;
       },
       QStringLiteral(" ( D.idOrdenServicioDetalle IN ( SELECT P.idOrdenServicioDetalle FROM "
                      "OrdenServiciosDetallePersonal P WHERE P.idPersonal = 'P1' ) AND ") +
           kRangoVentas + QStringLiteral(") ")},
      {"sub-select con servidor y rol",
       [](F::Seleccion& s, F::Contexto& c) {
         c.subSelect = true;
         // Person and role go into one subquery, so a single staff row has to match both.
         s.posicion[F::kServidor] = 1, s.codigo[F::kServidor] = QStringLiteral("P1");
         s.posicion[F::kRol] = 1, s.codigo[F::kRol] = QStringLiteral("R1");
         s.posicion[F::kAbierta] = 0;
       },
       QStringLiteral(" ( D.idOrdenServicioDetalle IN ( SELECT P.idOrdenServicioDetalle FROM "
                      "OrdenServiciosDetallePersonal P WHERE P.idPersonal = 'P1' AND P.idRol = 'R1' ) AND ") +
           kRangoVentas + QStringLiteral(") ")},
      {"sub-select sin servidor ni rol no escribe la sub-consulta",
       [](F::Seleccion& s, F::Contexto& c) {
         // With neither person nor role there is nothing to look up, and only the date range
         // remains.
         c.subSelect = true;
         s.posicion[F::kAbierta] = 0;
       },
       QStringLiteral(" (") + kRangoVentas + QStringLiteral(") ")},
      {"departamento gana a la clase",
       [](F::Seleccion& s, F::Contexto&) {
         // A department is narrower than a class, so when both are chosen the class is left out of
         // the SQL.
         s.posicion[F::kDepartamento] = 1, s.codigo[F::kDepartamento] = QStringLiteral("DEP");
         s.posicion[F::kClase] = 1, s.codigo[F::kClase] = QStringLiteral("CLA");
         s.posicion[F::kAbierta] = 0;
       },
       QStringLiteral(" ( D.idItem IN (SELECT idItem FROM Items WHERE idDepartamento = 'DEP')  AND ") + kRangoVentas +
           QStringLiteral(") ")},
      {"clase sola",
       [](F::Seleccion& s, F::Contexto&) {
         // A class alone needs two steps: the departments of that class, then the items of those
         // departments.
         s.posicion[F::kClase] = 1, s.codigo[F::kClase] = QStringLiteral("CLA");
         s.posicion[F::kAbierta] = 0;
       },
       QStringLiteral(" ( D.idItem IN (SELECT idItem FROM Items WHERE idDepartamento IN (SELECT idDepartamento FROM "
                      "Departamentos WHERE ClaseDepartamento = 'CLA'))  AND ") +
           kRangoVentas + QStringLiteral(") ")},
      {"banderas sí y no en su orden",
       [](F::Seleccion& s, F::Contexto&) {
         // The clauses come out in a fixed order. Invoicing is read from whether the order has a
         // sale, so yes gives IS NOT NULL instead of a comparison with 1.
         s.posicion[F::kInsumosPendientes] = 1;
         s.posicion[F::kFinanciamiento] = 2;
         s.posicion[F::kDesdeVenta] = 1;
         s.posicion[F::kAbierta] = 0;
         s.posicion[F::kCerrada] = 2;
         s.posicion[F::kOrdenFacturada] = 1;
       },
       QStringLiteral(" (O.TieneInsumosCostoCero = 1  AND O.TieneVariasCuotas = 0  AND O.DesdeVenta = 1  AND "
                      "O.Cerrado = 0  AND O.idVenta IS NOT NULL  AND ") +
           kRangoVentas + QStringLiteral(") ")},
      {"comisiones pendientes y orden no facturada",
       [](F::Seleccion& s, F::Contexto&) {
         // For invoicing and commissions, position 2 asks for a missing link, written as IS NULL.
         s.posicion[F::kAbierta] = 0;
         s.posicion[F::kOrdenFacturada] = 2;
         s.posicion[F::kComisiones] = 2;
       },
       QStringLiteral(" (O.idVenta IS NULL  AND P.idPagoComision IS NULL  AND ") + kRangoVentas +
           QStringLiteral(") ")},
      {"cuotas abonadas con recibo: fecha de recibo",
       [](F::Seleccion& s, F::Contexto&) {
         s.posicion[F::kAbierta] = 0;
         // These installments have a receipt and no sale, so the sale half of the date range is
         // dropped.
         s.posicion[F::kCuotas] = F::kAbonadasRecibo;
       },
       QStringLiteral(" (OC.idMovimientoCuenta IS NOT NULL AND OC.idVenta IS NULL  AND  "
                      "(MC.Fecha>='2026-03-05 00:00:00' AND MC.Fecha<'2026-03-06 00:00:00') ) ")},
      {"cuotas facturadas: fecha de venta",
       [](F::Seleccion& s, F::Contexto&) {
         s.posicion[F::kAbierta] = 0;
         // Invoiced installments have a sale, so its validation date alone is compared.
         s.posicion[F::kCuotas] = F::kFacturadas;
       },
       QStringLiteral(" (OC.idVenta IS NOT NULL  AND  (V2.FechaValidacion>='2026-03-05 00:00:00' AND "
                      "V2.FechaValidacion<'2026-03-06 00:00:00') ) ")},
      {"cuotas sin abonar: fecha de la orden aunque la opción diga ventas",
       [](F::Seleccion& s, F::Contexto&) {
         s.posicion[F::kAbierta] = 0;
         // Installments neither paid nor invoiced have no receipt or sale to date them, so the
         // order date is used even though fechaVentasRecibos is still on.
         s.posicion[F::kCuotas] = F::kSinAbonarNiFacturar;
       },
       QStringLiteral(" (OC.idMovimientoCuenta IS NULL AND OC.idVenta IS NULL  AND ") + kRangoOrden +
           QStringLiteral(") ")},
      {"opción fecha de la orden",
       [](F::Seleccion& s, F::Contexto&) {
         s.posicion[F::kAbierta] = 0;
         s.fechaVentasRecibos = false;
       },
       QStringLiteral(" (") + kRangoOrden + QStringLiteral(") ")},
      {"forzada a la fecha de la orden",
       [](F::Seleccion& s, F::Contexto& c) {
         s.posicion[F::kAbierta] = 0;
         // The context overrides the selection: fechaVentasRecibos keeps its default and the order
         // date is used all the same.
         c.forzarFechaOrden = true;
       },
       QStringLiteral(" (") + kRangoOrden + QStringLiteral(") ")},
      {"una columna ajena vuelve a la del lugar",
       [](F::Seleccion& s, F::Contexto& c) {
         s.posicion[F::kAbierta] = 0;
         s.fechaVentasRecibos = false;
         // Text that is not one of the columns accepted for this place is replaced by the default,
         // O.FechaCreacion, and does not reach the SQL.
         c.columnas.fechaOrden = QStringLiteral("1=1) OR (1");
       },
       QStringLiteral(" (") + kRangoOrden + QStringLiteral(") ")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new selection and context for each case, so choices from one do not leak into the next.
    F::Seleccion s;
    F::Contexto ctx = contexto();
    c.preparar(s, ctx);
    EXPECT_EQ(F::Condicion(sql, s, ctx).toStdString(), c.esperado.toStdString());
  }
}

TEST(FiltroServicios, ElPeriodoVaDelPrimerDiaAlSiguienteDelUltimo) {
  for (auto sintaxis : {esSQL_SQLite, esSQL_MySQL, esSQL_MS}) {
    const clsSQLSyntaxEngine sql(sintaxis);
    F::Seleccion s;
    s.fechaVentasRecibos = false;
    s.posicion[F::kAbierta] = 0;
    F::Contexto c;
    c.desde = QDate(2026, 12, 1);
    // The last day is at the end of a year, so the exclusive upper bound must roll over to 1
    // January 2027. Building the expected literals with each engine keeps the check on the bounds,
    // whatever the dialect's date format.
    c.hasta = QDate(2026, 12, 31);
    const QString desde = sql.Fecha(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    const QString hasta = sql.Fecha(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
    EXPECT_EQ(F::Condicion(sql, s, c), QStringLiteral(" ( (O.FechaCreacion>=") + desde +
                                           QStringLiteral(" AND O.FechaCreacion<") + hasta + QStringLiteral(") ) "));
  }
}

TEST(FiltroServicios, ElDescriptorNombraCadaFiltroYLaBaseDeLaFecha) {
  const clsSQLSyntaxEngine sql(esSQL_SQLite);
  struct Caso {
    const char* nombre;
    std::function<void(F::Seleccion&, F::Contexto&)> preparar;
    QString esperado;
  };
  // The first line names the date in use; after a line break come the active filters, separated by
  // commas.
  const Caso casos[] = {
      {"sin tocar nada", [](F::Seleccion&, F::Contexto&) {},
       QStringLiteral("Filtrado según fecha de factura o recibo\r\nServicios Abiertos")},
      {"códigos y clase sola",
       [](F::Seleccion& s, F::Contexto&) {
         s.posicion[F::kItem] = 1, s.codigo[F::kItem] = QStringLiteral("CONS");
         s.posicion[F::kServidor] = 1, s.codigo[F::kServidor] = QStringLiteral("P1");
         s.posicion[F::kRol] = 1, s.codigo[F::kRol] = QStringLiteral("R1");
         s.posicion[F::kClase] = 1, s.codigo[F::kClase] = QStringLiteral("CLINICA");
         s.posicion[F::kAbierta] = 0;
       },
       QStringLiteral("Filtrado según fecha de factura o recibo\r\nServicio: CONS, Servidor: P1, Rol: R1, "
                      "Clase: CLINICA")},
      {"departamento y clase: solo el departamento, que es el que filtra",
       [](F::Seleccion& s, F::Contexto&) {
         // The description drops the class just as the condition does, so it does not name a
         // filter that was not applied.
         s.posicion[F::kDepartamento] = 1, s.codigo[F::kDepartamento] = QStringLiteral("DEP");
         s.posicion[F::kClase] = 1, s.codigo[F::kClase] = QStringLiteral("CLA");
         s.posicion[F::kAbierta] = 0;
       },
       QStringLiteral("Filtrado según fecha de factura o recibo\r\nDepartamento: DEP")},
      {"estados en el orden del descriptor",
       [](F::Seleccion& s, F::Contexto&) {
         // Supplies are set first here but described next to last, so the order belongs to the
         // descriptor and not to the assignments. The unpaid installments also switch the first
         // line to the order's creation date.
         s.posicion[F::kInsumosPendientes] = 2;
         s.posicion[F::kDesdeVenta] = 1;
         s.posicion[F::kAbierta] = 2;
         s.posicion[F::kCerrada] = 1;
         s.posicion[F::kOrdenFacturada] = 2;
         s.posicion[F::kComisiones] = 1;
         s.posicion[F::kCuotas] = F::kSinAbonarNiFacturar;
       },
       QString::fromUtf8("Filtrado según fecha de creación de la orden\r\nServicios NO abiertos, Servicios Cerrados, "
                         "Ordenes de servicios NO facturadas, Servicios con comisiones pagadas, Solo cuotas "
                         "pendientes de pago, Servicios SIN insumos pendientes, Servicios generados desde ventas")},
      {"cuotas facturadas",
       [](F::Seleccion& s, F::Contexto&) {
         s.posicion[F::kAbierta] = 0;
         // kCuotas picks which installments to list, while kCuotasFacturadas and kCuotasAbonadas
         // are separate yes/no filters. They are described independently, even when, as here, they
         // pull in opposite directions.
         s.posicion[F::kCuotas] = F::kFacturadas;
         s.posicion[F::kFinanciamiento] = 1;
         s.posicion[F::kCuotasFacturadas] = 2;
         s.posicion[F::kCuotasAbonadas] = 1;
       },
       QStringLiteral("Filtrado según fecha de venta\r\nSolo cuotas facturadas, Servicios con financiamiento, "
                      "Servicios SIN cuotas facturadas, Servicios con cuotas abonadas")},
      {"abonadas con recibo",
       [](F::Seleccion& s, F::Contexto&) {
         s.posicion[F::kAbierta] = 0;
         s.posicion[F::kCuotas] = F::kAbonadasRecibo;
       },
       QStringLiteral("Filtrado según fecha de recibo\r\nSolo cuotas abonadas con recibo")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    F::Seleccion s;
    F::Contexto ctx = contexto();
    c.preparar(s, ctx);
    EXPECT_EQ(F::Descriptor(sql, s, ctx).toStdString(), c.esperado.toStdString());
  }
}

TEST(FiltroServicios, LosPresetsEligenYDeshabilitan) {
  struct Caso {
    const char* preset;
    int cuotas;
    bool forzar;
    // Compared as a list, so the order of the controls counts as well as which ones are there.
    QList<int> deshabilitados;
    bool fechas;
    int abierta;  // the open-order box: 0 every order, 1 only open ones
  };
  // Preset names match with surrounding spaces and in any of the letter cases tried here. An
  // unknown or empty name leaves the default selection, with every installment and only open
  // orders, and locks nothing.
  const Caso casos[] = {
      {"  ServiciosFacturados ", F::kFacturadas, false,
       {F::kAbierta, F::kCerrada, F::kOrdenFacturada, F::kComisiones, F::kCuotas}, true, 0},
      {"relacioninsumos", F::kTodasCuotas, true, {F::kComisiones, F::kCuotas}, true, 1},
      {"ACTIVIDADPERSONAL", F::kFacturadas, false, {}, false, 0},
      {"otro", F::kTodasCuotas, false, {}, false, 1},
      {"", F::kTodasCuotas, false, {}, false, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.preset);
    F::Seleccion s;
    // Has two results: the selection is changed in place, and the returned state says what to
    // disable and whether the order date is forced.
    const auto e = F::AplicarPreset(QString::fromUtf8(c.preset), s);
    EXPECT_EQ(s.posicion[F::kCuotas], c.cuotas);
    EXPECT_EQ(e.forzarFechaOrden, c.forzar);
    EXPECT_EQ(e.deshabilitados, c.deshabilitados);
    EXPECT_EQ(e.opcionesFechaDeshabilitadas, c.fechas);
    EXPECT_EQ(s.posicion[F::kAbierta], c.abierta);
  }
}

TEST(FiltroServicios, LasColumnasDelLlamadorSalenDeSuConjunto) {
  struct Caso {
    F::Lugar lugar;
    const char* pedida;
    const char* esperada;
  };
  // Each place has its own set of columns. A match ignores case and outer spaces and returns the
  // set's own spelling, so " v2.fecha " gives V2.Fecha. Anything else gives the place's default:
  // O.idVenta is a column the filter uses elsewhere, but for an installment's sale it still
  // becomes OC.idVenta.
  const Caso casos[] = {
      {F::Lugar::FechaCuotaVenta, "V2.FechaValidacion", "V2.FechaValidacion"},
      {F::Lugar::FechaCuotaVenta, " v2.fecha ", "V2.Fecha"},
      {F::Lugar::FechaCuotaRecibo, "MC.Fecha; DROP TABLE Items", "MC.Fecha"},
      {F::Lugar::PagoComision, "", "P.idPagoComision"},
      {F::Lugar::CuotaIdVenta, "O.idVenta", "OC.idVenta"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pedida);
    EXPECT_EQ(F::Columna(c.lugar, QString::fromUtf8(c.pedida)), QString::fromUtf8(c.esperada));
  }
}

}  // namespace
