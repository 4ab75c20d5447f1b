// The VAT return's month rows on each engine: the previous month read, or
// typed once when it is missing and stored flagged as typed; the return
// stored as one row per company and month, replaced whole by every later
// generation; nothing stored when the previous month is not known, a book
// cannot be read or any step of the store fails.
#include <gtest/gtest.h>

#include <atomic>

#include <QTemporaryDir>

#include "BloqueActualizacionEsquema.h"
#include "EjecutorAccionesSQL.h"
#include "EstacionEnHilo.h"
#include "PruebaDeclaracion.h"
#include "UbicacionScripts.h"

using prueba_declaracion::guionOpciones;
using prueba_declaracion::guionVentana;
using prueba_declaracion::m;

// The first return of a company: the prompt offers to declare the previous
// month first (preselected) or to type its amounts; the typed amounts are
// stored as that month's row, flagged, and carried in.
TEST_P(PruebaDeclaracion, PrimeraDeclaracionPideElMesAnterior) {
  guionOpciones().respuestas = {2};
  guionVentana().respuestas = {std::pair{m("10"), m("5")}};
  clsReporteDeclaracionIVA d(estacion_);
  d.Preparar(QStringLiteral("DEF"), QDate(2026, 4, 23));
  ASSERT_EQ(guionOpciones().preguntas.size(), 1u);
  const auto &p = guionOpciones().preguntas.front();
  EXPECT_EQ(p.opciones, 2);
  EXPECT_EQ(p.predeterminada, 1);
  EXPECT_EQ(p.titulo,
            QStringLiteral("No se encontraron datos del periodo anterior"));
  EXPECT_EQ(p.opcion1, QStringLiteral("Declarar primero el periodo anterior"));
  EXPECT_EQ(p.opcion2,
            QStringLiteral("Introducir datos requeridos manualmente"));
  ASSERT_TRUE(d.DatosAnterioresListos());
  EXPECT_EQ(guardada(marzo()), "10 5 1");

  ASSERT_TRUE(d.Generar());
  EXPECT_EQ(d.ExcedenteCreditosFiscalesMesAnterior(), m("10"));
  EXPECT_EQ(d.RetencionesAcumuladasPorDescontar(), m("5"));
  EXPECT_EQ(guardada(abril()), "58 5 0");
  EXPECT_EQ(guardada(marzo()), "10 5 1");
  EXPECT_EQ(filas(), 2);
}

// Declaring the previous month first, cancelling the prompt or the window
// (after typing): nothing stored, nothing read, and the next run asks again.
TEST_P(PruebaDeclaracion, SinMesAnteriorNadaSeGenera) {
  struct Caso {
    const char *nombre;
    std::deque<qint32> opciones;
    int ventanas;
  };
  const Caso casos[] = {
      {"declarar primero el periodo anterior", {1}, 0},
      {"prompt cancelled", {0}, 0},
      {"window cancelled after typing", {2}, 1},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nombre);
    guionOpciones() = {};
    guionOpciones().respuestas = c.opciones;
    guionVentana() = {};
    guionVentana().respuestas = {std::nullopt};
    MensajesGuionados mensajes;
    clsReporteDeclaracionIVA d(estacion_);
    d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 2));
    EXPECT_FALSE(d.DatosAnterioresListos());
    EXPECT_EQ(guionVentana().mostradas, c.ventanas);
    // Generar stops at once: even an unreadable book would show nothing.
    sql("ALTER TABLE Compras_Impuestos RENAME TO Compras_Impuestos_X");
    EXPECT_FALSE(d.Generar());
    sql("ALTER TABLE Compras_Impuestos_X RENAME TO Compras_Impuestos");
    EXPECT_TRUE(mensajes.preguntas().empty());
    EXPECT_EQ(filas(), 0);
  }
  // Asked again on the next run.
  guionOpciones() = {};
  clsReporteDeclaracionIVA d(estacion_);
  d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 2));
  EXPECT_EQ(guionOpciones().preguntas.size(), 1u);
  // Never while a transaction of the caller's is open.
  guionOpciones() = {};
  guionOpciones().respuestas = {2};
  guionVentana().respuestas = {std::pair{m("10"), m("5")}};
  ASSERT_TRUE(estacion_.vBeginTrans());
  clsReporteDeclaracionIVA enTransaccion(estacion_);
  enTransaccion.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 2));
  estacion_.vRollBackTrans();
  EXPECT_FALSE(enTransaccion.DatosAnterioresListos());
  EXPECT_TRUE(guionOpciones().preguntas.empty());
  EXPECT_EQ(filas(), 0);
}

// One month feeds the next: May reads April's stored amounts without a
// question; a typed row stands until its month is generated, which
// replaces it (flag back to 0) and leaves the later months alone.
TEST_P(PruebaDeclaracion, UnMesAlimentaAlSiguiente) {
  fila("2026-03-01 00:00:00", "10", "5", 1);
  clsReporteDeclaracionIVA abr(estacion_);
  abr.Preparar(QStringLiteral("DEF"), QDate(2026, 4, 30));
  ASSERT_TRUE(abr.DatosAnterioresListos());
  ASSERT_TRUE(abr.Generar());
  EXPECT_EQ(guardada(abril()), "58 5 0");

  clsReporteDeclaracionIVA may(estacion_);
  may.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 1));
  ASSERT_TRUE(may.Generar());
  EXPECT_EQ(may.ExcedenteCreditosFiscalesMesAnterior(), m("58"));
  EXPECT_EQ(may.RetencionesAcumuladasPorDescontar(), m("5"));
  EXPECT_EQ(may.TotalCuotaTributaria(), m("86"));
  EXPECT_EQ(guardada(mayo()), "0 39 0");
  EXPECT_TRUE(guionOpciones().preguntas.empty());

  // March generated at last: its typed row replaced, April and May kept.
  fila("2026-02-01 00:00:00", "0", "0", 1);
  clsReporteDeclaracionIVA mar(estacion_);
  mar.Preparar(QStringLiteral("DEF"), QDate(2026, 3, 15));
  ASSERT_TRUE(mar.Generar());
  EXPECT_EQ(guardada(marzo()), "0 0 0");
  EXPECT_EQ(guardada(abril()), "58 5 0");
  EXPECT_EQ(guardada(mayo()), "0 39 0");
  EXPECT_TRUE(guionOpciones().preguntas.empty());
}

// The same month generated twice keeps one row, the last generation's.
TEST_P(PruebaDeclaracion, GenerarDosVecesDejaUnaFila) {
  fila("2026-04-01 00:00:00", "58", "5", 0);
  clsReporteDeclaracionIVA d(estacion_);
  d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 9));
  ASSERT_TRUE(d.Generar());
  EXPECT_EQ(guardada(mayo()), "0 39 0");
  sql("UPDATE Compras_Impuestos SET Impuesto = 200 WHERE idCompra = 2");
  ASSERT_TRUE(d.Generar());
  EXPECT_EQ(guardada(mayo()), "98 125 0");
  EXPECT_EQ(filas(), 2);
}

// The store fails at each of its steps, or the database refuses the row:
// Generar is false and the month keeps its earlier row as it was.
TEST_P(PruebaDeclaracion, FalloEnCadaPasoDejaLaFilaAnterior) {
  fila("2026-04-01 00:00:00", "58", "5", 0);
  fila("2026-05-01 00:00:00", "7", "8", 1);
  for (const Paso falla : {Paso::Fila, Paso::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(falla));
    clsReporteDeclaracionIVA d(estacion_);
    d.AlPaso = [falla](Paso p) { return p != falla; };
    d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 9));
    ASSERT_TRUE(d.DatosAnterioresListos());
    EXPECT_FALSE(d.Generar());
    EXPECT_EQ(guardada(mayo()), "7 8 1");
    EXPECT_EQ(estacion_.NivelTransaccion(), 0);
  }
  // A company the database does not know: the row is refused, shown once.
  MensajesGuionados mensajes;
  clsReporteDeclaracionIVA d(estacion_);
  d.Preparar(QStringLiteral("NO'HAY"), QDate(2026, 5, 9));
  ASSERT_EQ(guionOpciones().preguntas.size(), 1u);
  d.EstablecerPeriodoAnterior(m("1"), m("2"));
  EXPECT_FALSE(d.Generar());
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(filas(), 2);
  EXPECT_EQ(estacion_.NivelTransaccion(), 0);
}

// A book or the previous month that cannot be read: the database error is
// shown once, nothing is stored; when the sales book fails the purchase
// book is not read.
TEST_P(PruebaDeclaracion, LecturaFallidaNoGuarda) {
  fila("2026-04-01 00:00:00", "58", "5", 0);
  fila("2026-05-01 00:00:00", "7", "8", 1);
  struct Caso {
    const char *nombre;
    std::vector<const char *> tablas; // made unreadable
    bool listos;
  };
  const Caso casos[] = {
      {"sales book", {"Ventas_Impuestos"}, true},
      {"both books: the purchases not read",
       {"Ventas_Impuestos", "Compras_Impuestos"},
       true},
      {"purchase book", {"Compras_Impuestos"}, true},
      {"previous month: no question, no book read",
       {"DeclaracionIVA", "Ventas_Impuestos"},
       false},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nombre);
    guionOpciones() = {};
    for (const char *t : c.tablas)
      sql(QStringLiteral("ALTER TABLE %1 RENAME TO %1_X")
              .arg(QLatin1String(t)));
    MensajesGuionados mensajes;
    clsReporteDeclaracionIVA d(estacion_);
    d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 9));
    EXPECT_EQ(d.DatosAnterioresListos(), c.listos);
    EXPECT_FALSE(d.Generar());
    EXPECT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_TRUE(guionOpciones().preguntas.empty());
    for (const char *t : c.tablas)
      sql(QStringLiteral("ALTER TABLE %1_X RENAME TO %1")
              .arg(QLatin1String(t)));
    EXPECT_EQ(guardada(mayo()), "7 8 1");
  }
}

// The typed row's store fails at each step: the run is not ready, nothing
// stays, and the next run asks again.
TEST_P(PruebaDeclaracion, FalloAlGuardarLoTecleado) {
  for (const Paso falla : {Paso::Fila, Paso::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(falla));
    guionOpciones() = {};
    guionOpciones().respuestas = {2};
    guionVentana() = {};
    guionVentana().respuestas = {std::pair{m("10"), m("5")}};
    clsReporteDeclaracionIVA d(estacion_);
    d.AlPaso = [falla](Paso p) { return p != falla; };
    d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 9));
    EXPECT_FALSE(d.DatosAnterioresListos());
    EXPECT_EQ(d.ExcedenteCreditosFiscalesMesAnterior(), m("0"));
    EXPECT_EQ(filas(), 0);
    EXPECT_EQ(estacion_.NivelTransaccion(), 0);
  }
}

// Another station declared the previous month while the user was typing:
// its row holds and its amounts are carried, the typed ones are dropped.
TEST_P(PruebaDeclaracion, FilaDeOtraEstacionMientrasSeTeclea) {
  guionOpciones().respuestas = {2};
  guionVentana().respuestas = {std::pair{m("10"), m("5")}};
  guionVentana().mientras = [this] {
    fila("2026-04-01 00:00:00", "58", "5", 0);
  };
  clsReporteDeclaracionIVA d(estacion_);
  d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 9));
  ASSERT_TRUE(d.DatosAnterioresListos());
  EXPECT_EQ(d.ExcedenteAnterior(), m("58"));
  EXPECT_EQ(d.RetencionAnterior(), m("5"));
  EXPECT_EQ(guardada(abril()), "58 5 0");
  EXPECT_EQ(filas(), 1);
}

// Stations storing the same month at once: each store succeeds and the
// month keeps one row (a delete and an insert would collide on the key).
TEST_P(PruebaDeclaracion, EstacionesALaVezDejanUnaFila) {
  fila("2026-04-01 00:00:00", "58", "5", 0);
  constexpr int kEstaciones = 4;
  constexpr int kVeces = 5;
  std::atomic<int> fallos{0};
  EnHilosALaVez(kEstaciones, [&](int) {
    EnConexionPropia(
        [this](QSqlDatabase &q) {
          QString nombre, error;
          return diaria_.Conectar(q, nombre, error);
        },
        [&](clsDB &db) {
          for (int i = 0; i < kVeces; ++i) {
            clsReporteDeclaracionIVA d(db);
            d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 20));
            if (!d.Generar())
              ++fallos;
          }
        });
  });
  EXPECT_EQ(fallos.load(), 0);
  EXPECT_EQ(guardada(mayo()), "0 39 0");
  EXPECT_EQ(filas(), 2);
}

// A database made before the table: the upgrade block adds it (and runs
// again harmlessly), with its key and its company reference.
TEST_P(PruebaDeclaracion, BloqueDeActualizacionAgregaLaTabla) {
  estacion_.Conexion(QSqlDatabase());
  diaria_.Cerrar(db());
  sql("DROP TABLE DeclaracionIVA");
  // The upgrade block that brings the table.
  ASSERT_TRUE(EjecutarBloqueDosVeces(63, db(), motor()));
  clsReporteDeclaracionIVA d(db_);
  d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 3));
  d.EstablecerPeriodoAnterior(m("58"), m("5"));
  ASSERT_TRUE(d.Generar());
  ASSERT_TRUE(d.Generar());
  EXPECT_EQ(guardada(mayo()), "0 39 0");
  EXPECT_EQ(filas(), 1);
  MensajesGuionados mensajes;
  clsReporteDeclaracionIVA otra(db_);
  otra.Preparar(QStringLiteral("OTRA"), QDate(2026, 5, 3));
  otra.EstablecerPeriodoAnterior(m("1"), m("1"));
  EXPECT_FALSE(otra.Generar());
  EXPECT_EQ(filas(), 1);
}

VELMORA_EN_CADA_MOTOR(PruebaDeclaracion);
