// The order finder's queries on each engine: what every search kind lists
// and in which order, the columns of the list, the neighbour of the order
// shown, and which menu index of each window is which search.
#include "PruebaBuscador.h"
#include "ordenes/BuscadorServicios.h"

namespace {

using B = BusquedaServicio;

// Results are compared as letters: listadas turns the rows of a query into one letter per order, A
// the oldest and F the newest. "FBA" therefore checks both which orders come back and their
// sequence, and an empty string means no rows.
class BuscadorServiciosPrueba : public PruebaBuscador {
 protected:
  QString lista(B b, const ContextoBusquedaServicio& ctx) { return listadas(BuscadorServicios(db_).Consulta(b, ctx)); }
  // The patient defaults to empty, which the cases use for a client chosen with no patient.
  ContextoBusquedaServicio cliente(const char* c, const char* p = "") {
    ContextoBusquedaServicio ctx;
    ctx.idCliente = QString::fromUtf8(c);
    ctx.idPaciente = QString::fromUtf8(p);
    return ctx;
  }
  // The one field serves several searches: the tests pass an order's id to PorNumero and
  // PorDetalle, an invoice such as 77 to PorFactura and a sale such as 600 to PorVenta.
  ContextoBusquedaServicio numero(qint32 n) {
    ContextoBusquedaServicio ctx;
    ctx.numero = n;
    return ctx;
  }
};

// Runs each search on the same orders, with and without the correlative column, and compares the
// whole sequence, so a missing, extra or misplaced order fails. The extra column must change
// neither the rows nor their order.
TEST_P(BuscadorServiciosPrueba, CadaBusquedaListaSusOrdenesDeLaMasNueva) {
  struct Caso {
    const char* nombre;
    B busqueda;
    ContextoBusquedaServicio ctx;
    const char* ordenes;  // newest first
  };
  // Some cases only make sense together. For CLI1, order A has patient PAC1, F has PAC2 and B has
  // none: ClientePaciente with PAC1 gives "BA", because B counts for whichever patient is chosen,
  // and without a patient only "B". FinanciadosPreset is stricter and gives "A" or "F" by patient,
  // and nothing without one. The client O'NEIL% fails if its quote ends the SQL literal early, and
  // its % must be matched as plain text.
  const Caso casos[] = {
      {"todos", B::Todos, {}, "FEDCBA"},
      {"a domicilio (any visit kind)", B::ADomicilio, {}, "DB"},
      {"no a domicilio", B::NoADomicilio, {}, "FECA"},
      {"insumos por definir", B::InsumosPorDefinir, {}, "DB"},
      {"por cliente", B::PorCliente, cliente("CLI1"), "FBA"},
      {"por cliente con comilla y %, sin comodín", B::PorCliente, cliente("O'NEIL%"), "C"},
      {"por cliente cancelado", B::PorCliente, cliente(""), ""},
      {"por abrir", B::PorAbrir, {}, "FA"},
      {"por cerrar", B::PorCerrar, {}, "B"},
      {"cerrados por facturar", B::CerradosPorFacturar, {}, "C"},
      {"facturados", B::Facturados, {}, "ED"},
      {"financiados del cliente", B::FinanciadosCliente, cliente("CLI1"), "FA"},
      {"financiados del cliente con comilla", B::FinanciadosCliente, cliente("O'NEIL%"), "C"},
      {"financiados sin cliente", B::FinanciadosCliente, cliente(""), ""},
      {"financiados del cliente y paciente", B::FinanciadosPreset, cliente("CLI1", "PAC1"), "A"},
      {"financiados, el otro paciente", B::FinanciadosPreset, cliente("CLI1", "PAC2"), "F"},
      {"financiados sin paciente: Null no iguala", B::FinanciadosPreset, cliente("CLI1"), ""},
      {"por número", B::PorNumero, numero(id("C")), "C"},
      {"por número inexistente", B::PorNumero, numero(0), ""},
      {"por factura", B::PorFactura, numero(77), "E"},
      {"por otra factura", B::PorFactura, numero(88), "D"},
      {"por factura inexistente", B::PorFactura, numero(99), ""},
      {"por venta", B::PorVenta, numero(600), "D"},
      {"cliente y paciente, o sin paciente", B::ClientePaciente, cliente("CLI1", "PAC1"), "BA"},
      {"cliente sin paciente elegido", B::ClientePaciente, cliente("CLI1"), "B"},
      {"cliente con comilla y paciente", B::ClientePaciente, cliente("O'NEIL%", "PAC1"), "C"},
      {"por detalle", B::PorDetalle, numero(id("E")), "E"},
      {"por detalle sin elegir", B::PorDetalle, numero(0), ""},
  };
  for (const bool correlativo : {false, true})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.nombre) + (correlativo ? " (con correlativo)" : ""));
      // The table is const and each case is used in both passes, so the flag is set on a copy.
      ContextoBusquedaServicio ctx = c.ctx;
      ctx.conCorrelativo = correlativo;
      EXPECT_EQ(lista(c.busqueda, ctx), QString::fromLatin1(c.ordenes));
    }
}

// The columns and their values as the search window shows them: the key
// first and hidden, marks as "Si" or nothing, the correlative only when
// asked for, a history only where the clinic keeps them.
TEST_P(BuscadorServiciosPrueba, LasColumnasDeLaLista) {
  // Order matters here: the expected names are compared position by position, and the correlative
  // is inserted by index below.
  const QStringList sinCorrelativo = {"idOrden",        "Codigo", "Numero",       "Cliente",
                                      "Nombre",         "Paciente", "Historia",   "Fecha",
                                      "Venta",          "Desde Venta", "Abierto", "Cerrado",
                                      "Costos por Definir", "Financiado", "Cuotas Facturadas", "Cuotas Abonadas"};
  for (const bool correlativo : {false, true}) {
    SCOPED_TRACE(correlativo);
    // D suits this check because it fills many columns: it has a sale, a patient and most marks
    // set, while its history, financing and instalments stay Null.
    ContextoBusquedaServicio ctx = numero(id("D"));
    ctx.conCorrelativo = correlativo;
    QSqlQuery qc(db());
    ASSERT_TRUE(qc.exec(BuscadorServicios(db_).Consulta(B::PorNumero, ctx))) << qc.lastError().text().toStdString();
    QStringList nombres;
    for (int i = 0; i < qc.record().count(); ++i) nombres << qc.record().fieldName(i);
    QStringList esperados = sinCorrelativo;
    // Index 3 puts the correlative between Numero and Cliente; the expected values further down
    // use the same index and must move with it.
    if (correlativo) esperados.insert(3, QStringLiteral("Correlativo"));
    EXPECT_EQ(nombres, esperados);
    ASSERT_TRUE(qc.next());
    QStringList valores;
    for (int i = 0; i < qc.record().count(); ++i) {
      const QVariant v = qc.value(i);
      // Null is spelled out so that it can't pass for an empty string. A date may arrive as a
      // QDateTime or as text depending on the driver, so both are brought to one form: "2026-05-04
      // 09:00:00.000" is cut to 19 characters and its space becomes T, giving
      // "2026-05-04T09:00:00".
      valores << (v.isNull() ? QStringLiteral("NULL")
                  : qc.record().fieldName(i) == QLatin1String("Fecha")
                      ? (v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().toString(Qt::ISODate)
                                                                    : v.toString().left(19).replace(u' ', u'T'))
                      : v.toString());
    }
    // The id appears twice, as the hidden key and as Codigo. D carries both the Abierto and the
    // Cerrado mark, which is why it is in neither the PorAbrir nor the PorCerrar list above.
    QStringList d = {QString::number(id("D")), QString::number(id("D")), "4", "CLI2", "NOMBRE CLI2", "PAC2", "NULL",
                     "2026-05-04T09:00:00", "600", "Si", "Si", "Si", "Si", "NULL", "NULL", "NULL"};
    if (correlativo) d.insert(3, QStringLiteral("S-04"));
    EXPECT_EQ(valores, d);
  }
  // An order neither open nor closed shows both marks empty (Null).
  QSqlQuery a(db());
  ASSERT_TRUE(a.exec(BuscadorServicios(db_).Consulta(B::PorNumero, numero(id("A")))));
  ASSERT_TRUE(a.next());
  EXPECT_TRUE(a.value(QStringLiteral("Abierto")).isNull());
  EXPECT_TRUE(a.value(QStringLiteral("Cerrado")).isNull());
  EXPECT_TRUE(a.value(QStringLiteral("Desde Venta")).isNull());
  EXPECT_EQ(a.value(QStringLiteral("Financiado")).toString(), QStringLiteral("Si"));
  // A second row would mean that a join had repeated the order.
  EXPECT_FALSE(a.next());
}

// Gives A an active history, B an inactive one and F none, then lists the three through their
// client.
TEST_P(BuscadorServiciosPrueba, LaHistoriaActivaDeLaClinica) {
  // A stand-in of the clinic's table with only the columns read here.
  sql("DROP TABLE IF EXISTS ServiciosHistorias");
  sql("CREATE TABLE ServiciosHistorias (CodigoHistoria INT NOT NULL, idHistoria VARCHAR(20), Activa INT NOT NULL)");
  sql("INSERT INTO ServiciosHistorias (CodigoHistoria, idHistoria, Activa) VALUES (7, 'H-7', 1)");
  sql("INSERT INTO ServiciosHistorias (CodigoHistoria, idHistoria, Activa) VALUES (8, 'H-8 VIEJA', 0)");
  // The order stores the numeric CodigoHistoria, while the list is expected to show the text
  // idHistoria: 7 on A must come out as "H-7".
  ejecutar(QStringLiteral("UPDATE OrdenServicios SET Historia = ? WHERE idOrden = ?"), {7, id("A")});
  ejecutar(QStringLiteral("UPDATE OrdenServicios SET Historia = ? WHERE idOrden = ?"), {8, id("B")});
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(BuscadorServicios(db_).Consulta(B::PorCliente, cliente("CLI1")))) << q.lastError().text().toStdString();
  QStringList r;
  // The first column is the hidden key, which nombres_ turns back into the order's letter.
  while (q.next())
    r << nombres_[q.value(0).toInt()] + u'|' +
             (q.value(QStringLiteral("Historia")).isNull() ? QStringLiteral("NULL")
                                                           : q.value(QStringLiteral("Historia")).toString());
  // B and F must keep their rows with a Null history. An inner join, or a filter on Activa applied
  // to the whole result, would drop them.
  EXPECT_EQ(r, (QStringList{"F|NULL", "B|NULL", "A|H-7"}));
}

// Checks the step to the older and the newer neighbour, including both ends, where nothing is
// returned, and the start with no order shown, where only Anterior finds one.
TEST_P(BuscadorServiciosPrueba, LaOrdenAnteriorYLaSiguiente) {
  struct Caso {
    const char* nombre;
    B busqueda;
    const char* actual;  // null: no order shown
    const char* ordenes;
  };
  const Caso casos[] = {
      {"anterior sin orden: la más nueva", B::Anterior, nullptr, "F"},
      {"siguiente sin orden: ninguna", B::Siguiente, nullptr, ""},
      {"anterior", B::Anterior, "C", "B"},
      {"siguiente", B::Siguiente, "C", "D"},
      {"anterior de la más vieja", B::Anterior, "A", ""},
      {"siguiente de la más nueva", B::Siguiente, "F", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ContextoBusquedaServicio ctx;
    // Zero stands for no order shown.
    ctx.numeroActual = c.actual ? id(c.actual) : 0;
    const QString consulta = BuscadorServicios(db_).Consulta(c.busqueda, ctx);
    EXPECT_EQ(lista(c.busqueda, ctx), QString::fromLatin1(c.ordenes));
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(consulta));
    // The neighbour queries must keep Codigo in second place, as in the full list; lista alone
    // would not notice a change of columns.
    EXPECT_EQ(q.record().fieldName(1), QStringLiteral("Codigo"));
  }
  // A gap in the numbers is skipped.
  sql(QStringLiteral("DELETE FROM OrdenServicios WHERE idOrden = %1").arg(id("D")));
  ContextoBusquedaServicio ctx;
  ctx.numeroActual = id("C");
  // With D deleted, the step from C must land on E, so the neighbour has to be sought among the
  // existing rows and not by adding one to the number. This comes last because the cases above
  // expect D after C.
  EXPECT_EQ(lista(B::Siguiente, ctx), QStringLiteral("E"));
}

// A plain TEST, since the index mapping is called without an object or a database and needs no run
// per engine.
TEST(TiposBusquedaServicio, CadaIndiceDeCadaVentana) {
  using T = std::optional<B>;
  // An empty entry means that the index is no search. Indices just outside the used ones, such as
  // 9 and -12, are listed too, so that a mapping that is too wide fails.
  const std::map<qint32, T> completa = {
      {10, B::Todos},        {11, {}},                    {12, B::ADomicilio},       {13, B::NoADomicilio},
      {14, {}},              {15, B::InsumosPorDefinir},  {16, B::PorCliente},       {17, {}},
      {18, B::PorAbrir},     {19, B::PorCerrar},          {20, {}},                  {21, B::CerradosPorFacturar},
      {22, B::Facturados},   {23, {}},                    {24, B::FinanciadosCliente}, {25, B::FinanciadosPreset},
      {26, B::PorNumero},    {27, {}},                    {28, B::PorFactura},       {29, B::PorVenta},
      {30, {}},              {41, B::ClientePaciente},    {42, B::PorDetalle},       {43, {}},
      {-10, B::Anterior},    {-11, B::Siguiente},         {-1, {}},                  {0, {}},
      {9, {}},               {-12, {}},
  };
  for (const auto& [tipo, esperado] : completa) {
    SCOPED_TRACE(tipo);
    EXPECT_EQ(BuscadorServicios::TipoCompleta(tipo), esperado);
  }
  // The two windows number their searches differently: 12 is ADomicilio in the full one and
  // InsumosPorDefinir here, and 16 is PorCliente there and PorCerrar here. Only 10, -10 and -11
  // give the same search in both, so the functions can't be swapped.
  const std::map<qint32, T> simplificada = {
      {10, B::Todos},        {11, {}},                 {12, B::InsumosPorDefinir}, {13, B::PorCliente},
      {14, {}},              {15, B::PorAbrir},        {16, B::PorCerrar},         {17, {}},
      {18, B::CerradosPorFacturar}, {19, B::Facturados}, {20, {}},                {21, B::FinanciadosCliente},
      {22, B::FinanciadosPreset},   {23, {}},          {24, {}},                   {25, {}},
      {26, {}},              {28, {}},                 {29, {}},                   {41, {}},
      {42, {}},              {-10, B::Anterior},       {-11, B::Siguiente},        {-1, {}},
      {0, {}},
  };
  for (const auto& [tipo, esperado] : simplificada) {
    SCOPED_TRACE(tipo);
    EXPECT_EQ(BuscadorServicios::TipoSimplificada(tipo), esperado);
  }
}

// The TEST_P bodies above run only once their suite is instantiated with its engines.
VELMORA_EN_CADA_MOTOR(BuscadorServiciosPrueba);

}  // namespace
