// What an order window holds of an order: the header as the loader reads it
// from rows with and without their optional columns, the rights read once
// in their fixed places, the customer's mobile number, the state notice's
// mail and the history look-up.
#include <functional>
#include <map>

#include "PruebaOrdenesServicio.h"
#include "ordenes/typePermisosServicio.h"

namespace {

class DatosServicio : public PruebaOrdenesServicio {};

// The cases update one and the same order without undoing anything, so the freshly inserted one
// must stay first. Each of the others checks only columns that it sets itself.
TEST_P(DatosServicio, ElCargadorLeeCadaColumnaYSusNulos) {
  // State 3 exists for the case that finds its title; the code 8 used by the next case has no row.
  sql("INSERT INTO OrdenServiciosStatus (idEstado, Titulo, Explicacion) VALUES (3, 'EN TALLER', NULL)");
  struct Caso {
    const char* nombre;
    const char* asignaciones;  // applied to the fixture's order; empty: as inserted
    std::function<void(const typeDatosServicio&)> comprobar;
  };
  const Caso casos[] = {
      {"recien insertada", "",
       [](const typeDatosServicio& d) {
         EXPECT_EQ(d.idCliente, "CLI1");
         EXPECT_EQ(d.idPaciente, "PAC1");
         EXPECT_EQ(d.Referencia, "REF-9");
         EXPECT_TRUE(d.Valido);
         EXPECT_FALSE(d.Abierto);
         EXPECT_FALSE(d.AbiertoAlCargar);
         EXPECT_FALSE(d.Cerrado);
         EXPECT_FALSE(d.FacturarSimple);
         EXPECT_TRUE(d.SePuedeReAbrir);
         EXPECT_FALSE(d.EstaFacturado);
         EXPECT_EQ(d.idVenta, 0);
         EXPECT_FALSE(d.TieneEstadoActual);
         EXPECT_TRUE(d.TituloEstadoActual.isEmpty());
         EXPECT_TRUE(d.Descripcion.isEmpty());
         EXPECT_TRUE(d.idHistoria().isEmpty());
         EXPECT_EQ(d.FechaCreacion, QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
         // An order stored without a PctAbono loads as 1, not as 0.
         EXPECT_EQ(d.PctAbono, Monto(1));
         // The loader has to capture the stamp, because a header without one cannot be used to
         // change the order.
         EXPECT_TRUE(d.Sello.Capturado());
         EXPECT_FALSE(d.TieneCuotasFacturadas || d.TieneCuotasAbonadas || d.TieneInsumosCostoPorDefinir);
       }},
      {"marcas y textos", "Abierto = 1, Cerrado = 1, PuedeReAbrir = 0, FacturarSimple = 1, Descripcion = 'D', "
                          "Historia = 12, Observaciones = 'O', NumeroGarantia = 'G1', EsGarantia = 1, "
                          "TiempoDeEntrega = '3 dias', PieDocumento = 'pie', Correlativo = 'A-7', PctAbono = 0.5",
       [](const typeDatosServicio& d) {
         EXPECT_TRUE(d.Abierto);
         // Takes the value Abierto has at the moment of loading.
         EXPECT_TRUE(d.AbiertoAlCargar);
         EXPECT_TRUE(d.Cerrado);
         EXPECT_FALSE(d.SePuedeReAbrir);
         EXPECT_TRUE(d.FacturarSimple);
         EXPECT_EQ(d.Descripcion, "D");
         // Stored as the number 12 and handed out as text.
         EXPECT_EQ(d.idHistoria(), "12");
         EXPECT_EQ(d.Observaciones, "O");
         EXPECT_TRUE(d.EsGarantia);
         EXPECT_EQ(d.NumeroGarantia, "G1");
         EXPECT_EQ(d.TiempoDeEntrega, "3 dias");
         EXPECT_EQ(d.PieDocumento, "pie");
         EXPECT_EQ(d.Correlativo, "A-7");
         EXPECT_EQ(d.PctAbono, *Monto::leerInvariante(QStringLiteral("0.5")));
       }},
      {"estado que existe", "ServicioAbiertoEstadoActual = 3",
       [](const typeDatosServicio& d) {
         EXPECT_TRUE(d.TieneEstadoActual);
         EXPECT_EQ(d.ServicioAbiertoEstadoActual, 3);
         EXPECT_EQ(d.TituloEstadoActual, "EN TALLER");
       }},
      {"estado borrado", "ServicioAbiertoEstadoActual = 8",
       [](const typeDatosServicio& d) {
         // The order still counts as having a state although the row of that state is missing, and
         // it must load all the same, with an empty title.
         EXPECT_TRUE(d.TieneEstadoActual);
         EXPECT_TRUE(d.TituloEstadoActual.isEmpty());
       }},
      {"sin visita con fecha guardada", "ADomicilio = 0, FechaVisitaADomicilio = '2026-05-06 08:00:00', "
                                        "ServidorAsignadoVisitaDomicilio = 'TEC1'",
       [](const typeDatosServicio& d) {
         // The row does hold a date and a technician, but ADomicilio is 0, so the loader leaves
         // them out of the header.
         EXPECT_FALSE(d.FechaVisitaADomicilio.isValid());
         EXPECT_TRUE(d.ServidorAsignadoVisitaDomicilio.isEmpty());
       }},
      {"con visita", "ADomicilio = 2, FechaVisitaADomicilio = '2026-05-06 08:00:00', "
                     "ServidorAsignadoVisitaDomicilio = NULL",
       [](const typeDatosServicio& d) {
         EXPECT_EQ(d.ADomicilio, 2);
         EXPECT_EQ(d.FechaVisitaADomicilio, QDateTime(QDate(2026, 5, 6), QTime(8, 0)));
         EXPECT_TRUE(d.ServidorAsignadoVisitaDomicilio.isEmpty());
       }},
      {"agenda sin marcar con fechas", "Agenda = 0, AgendaFecha = '2026-05-06 00:00:00', AgendaFin = 0, "
                                       "AgendaFinFecha = '2026-05-07 00:00:00'",
       [](const typeDatosServicio& d) {
         // As with the visit, the stored dates count only when their own flag is set.
         EXPECT_FALSE(d.AgendaFecha.isValid());
         EXPECT_FALSE(d.AgendaFinFecha.isValid());
       }},
      {"agenda marcada", "Agenda = 1, AgendaFecha = '2026-05-06 00:00:00', AgendaFin = 1, "
                         "AgendaFinFecha = '2026-05-07 00:00:00'",
       [](const typeDatosServicio& d) {
         EXPECT_EQ(d.AgendaFecha.date(), QDate(2026, 5, 6));
         EXPECT_EQ(d.AgendaFinFecha.date(), QDate(2026, 5, 7));
       }},
      {"facturada, sin paciente ni referencia", "idVenta = 41, idPaciente = NULL, Referencia = NULL",
       [](const typeDatosServicio& d) {
         // Follows from idVenta: 41 means invoiced, while the fresh order of the first case has 0
         // and is not.
         EXPECT_TRUE(d.EstaFacturado);
         EXPECT_EQ(d.idVenta, 41);
         EXPECT_TRUE(d.idPaciente.isEmpty());
         EXPECT_TRUE(d.Referencia.isEmpty());
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The first case has no assignments, and an UPDATE with nothing after SET would not be valid
    // SQL.
    if (*c.asignaciones)
      sql(QStringLiteral("UPDATE OrdenServicios SET %1 WHERE idOrden = %2").arg(QLatin1String(c.asignaciones)).arg(idOrden_));
    // A new header in each turn, so that no value read in an earlier case can hide one that was
    // not loaded.
    typeDatosServicio d;
    ASSERT_TRUE(CargarServicio(db_, idOrden_, d));
    EXPECT_EQ(d.idServicio(), idOrden_);
    c.comprobar(d);
  }
  // Loading moves no stamp.
  const QVariant sello = columna("RWVS");
  typeDatosServicio d;
  ASSERT_TRUE(CargarServicio(db_, idOrden_, d));
  EXPECT_EQ(columna("RWVS"), sello);
  EXPECT_EQ(d.Sello.Sello().toLongLong(), sello.toLongLong());
  EXPECT_FALSE(CargarServicio(db_, idOrden_ + 100, d));
}

// Each right is asked once, silently; each flag sits at its place and
// follows exactly its right.
TEST(PermisosServicio, CadaBanderaSigueSuPermisoYCadaPermisoSePideUnaVez) {
  // Counts how often each right is asked and refuses a single one. negado at 0 refuses nothing, as
  // 0 is not a right of the table below.
  class Entorno : public EntornoOrdenServicio {
   public:
    std::map<qint32, int> pedidos;
    qint32 negado = 0;
    bool Permiso(qint32 p, bool mostrar) override {
      EXPECT_FALSE(mostrar);
      ++pedidos[p];
      return p != negado;
    }
  };
  // Pairs of position and right. There are 21 positions but 20 rights, because 422 serves both 14
  // and 15. Position 1 and those from 20 to 26 depend on no right and are checked apart.
  const std::pair<int, qint32> lugares[] = {{0, 434},  {2, 417},  {3, 507},  {4, 419},  {5, 435},  {6, 418},
                                            {7, 508},  {8, 420},  {9, 602},  {10, 604}, {11, 603}, {12, 605},
                                            {13, 421}, {14, 422}, {15, 422}, {16, 423}, {17, 426}, {18, 424},
                                            {19, 425}, {27, 515}, {28, 516}};
  Entorno todos;
  const typePermisosServicio p = typePermisosServicio::Leer(todos);
  for (const auto& [lugar, permiso] : lugares) {
    EXPECT_EQ(typePermisosServicio::PermisoDePosicion(lugar), permiso) << lugar;
    EXPECT_TRUE(p.Posicion(lugar)) << lugar;
  }
  // The count must be 1 for 422 as well: it is asked once and its answer used in two places.
  for (const auto& [permiso, veces] : todos.pedidos) EXPECT_EQ(veces, 1) << permiso;
  EXPECT_TRUE(p.Posicion(1));  // services of a new order: always
  for (int lugar = 20; lugar <= 26; ++lugar) EXPECT_FALSE(p.Posicion(lugar)) << lugar;

  // Refuses one right at a time and looks at all positions, so a flag tied to the wrong right
  // shows up as well as one that does not react. For 422 the positions 14 and 15 must both turn
  // false, and the others must stay as they were.
  for (const auto& [lugar, permiso] : lugares) {
    Entorno e;
    e.negado = permiso;
    const typePermisosServicio q = typePermisosServicio::Leer(e);
    for (int otro = 0; otro < typePermisosServicio::kPosiciones; ++otro) {
      const bool esperado = otro == 1 ? true
                                      : (otro >= 20 && otro <= 26) ? false
                                                                   : typePermisosServicio::PermisoDePosicion(otro) != permiso;
      EXPECT_EQ(q.Posicion(otro), esperado) << "right " << permiso << " position " << otro;
    }
  }
  // The same through the named flags: 422 takes away marking and unmarking for open orders
  // together, and leaves marking closed ones alone.
  Entorno e;
  e.negado = 422;
  const typePermisosServicio q = typePermisosServicio::Leer(e);
  EXPECT_FALSE(q.MarcarAbiertos);
  EXPECT_FALSE(q.DesmarcarAbiertos);
  EXPECT_TRUE(q.MarcarCerrados);
}

// Dashes, dots and outer spaces are dropped, and exactly eleven digits must remain. Two numbers
// separated by a comma give nothing, nor do ten or twelve digits, or letters in between. The last
// case has eleven Arabic-Indic digits: they are digits to Unicode, but only 0 to 9 count here.
TEST(TelefonoServicio, SoloOnceDigitosDanUnNumeroMovil) {
  const std::pair<const char*, const char*> casos[] = {
      {"0414-123.45.67", "04141234567"}, {" 04141234567 ", "04141234567"}, {"0414-1234567, 0212-5551234", ""},
      {"0414123456", ""},                {"041412345678", ""},            {"0414-ABC-4567", ""},
      {"", ""},                          {"٠٤١٤١٢٣٤٥٦٧", ""}};
  // The input is read as UTF-8 because of the Arabic-Indic digits; the expected texts are plain
  // ASCII.
  for (const auto& [telefonos, esperado] : casos)
    EXPECT_EQ(basServicios::TelefonoMovil(QString::fromUtf8(telefonos)), QString::fromLatin1(esperado)) << telefonos;
}

// Only the values passed in are escaped; the bold tags of the fixed labels stay. A missing
// explanation keeps its paragraph with nothing after the label, whereas a missing patient drops
// the whole paragraph, which leaves 5 instead of 6.
TEST(AvisoCorreoServicio, ElAvisoDeEstadoEscapaLoQueVieneDeLaBase) {
  const AvisoCorreoServicio a = AvisoCorreoServicio::Armar(
      41, QStringLiteral("CLI1"), QStringLiteral("P<1>"), QStringLiteral("Paciente:"),
      QStringLiteral("Listo & <b>entregado</b>"), QString());
  EXPECT_EQ(a.idCliente, "CLI1");
  EXPECT_EQ(a.Asunto, "Notificación servicio #41");
  EXPECT_EQ(a.Parrafos, QStringList({"Le notificamos que su servicio tiene un nuevo estado:",
                                     "<b>Número de servicio: </b> 41", "<b>Paciente:</b> P&lt;1&gt;",
                                     "<b>Nuevo estado: </b> Listo &amp; &lt;b&gt;entregado&lt;/b&gt;",
                                     "<b>Explicación: </b> ",
                                     "Los próximos cambios de estado serán notificados por esta via. Cualquier duda "
                                     "puede comunicarse con nosotros."}));
  const AvisoCorreoServicio sin = AvisoCorreoServicio::Armar(41, QStringLiteral("CLI1"), QString(),
                                                             QStringLiteral("Paciente:"), QStringLiteral("X"),
                                                             QStringLiteral("Y"));
  EXPECT_EQ(sin.Parrafos.size(), 5);
}

// The history code is a number, bound as one: any other text finds nothing.
TEST_P(DatosServicio, LaHistoriaSeBuscaPorSuCodigoNumerico) {
  // A stand-in of the clinic's table with only the columns read here.
  sql("DROP TABLE IF EXISTS ServiciosHistorias");
  sql("CREATE TABLE ServiciosHistorias (idHistoria INTEGER, CodigoHistoria INTEGER, idCliente VARCHAR(20), "
      "idPaciente VARCHAR(20))");
  // The internal number differs from the code, 501 against 12, so returning the code itself would
  // not pass.
  sql("INSERT INTO ServiciosHistorias VALUES (501, 12, 'CLI1', 'PAC1')");
  sql("INSERT INTO ServiciosHistorias VALUES (502, 13, 'CLI1', 'PAC2')");
  basServicios s = operaciones(db_);
  // Spaces around the number are accepted. "0x0C" would be 12 in hexadecimal and must still find
  // nothing, so only decimal digits count. Text after the digits makes the whole code invalid; it
  // is not read as 12.
  const std::pair<const char*, const char*> casos[] = {
      {"12", "501"}, {" 13 ", "502"}, {"", ""}, {"14", ""}, {"12 OR 1=1", ""}, {"12'", ""}, {"0x0C", ""}};
  for (const auto& [codigo, esperado] : casos)
    EXPECT_EQ(s.IdHistoriaServicio(QString::fromLatin1(codigo)), QString::fromLatin1(esperado)) << codigo;
}

// Only this suite uses a database. The tests of rights, telephone and mail are plain TEST cases
// and run once, whatever the engine.
VELMORA_EN_CADA_MOTOR(DatosServicio);

}  // namespace
