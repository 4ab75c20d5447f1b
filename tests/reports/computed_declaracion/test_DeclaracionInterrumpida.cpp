// A station killed (kill -9) in the middle of storing a month's row, on
// each engine: before its statement, after it but before the commit, or
// once the store returned. The month keeps either its earlier row or the
// new one, whole, and the next station stores it without waiting.
#include <gtest/gtest.h>

#include "EstacionMatable.h"
#include "PruebaDeclaracion.h"

using prueba_declaracion::guionOpciones;
using prueba_declaracion::guionVentana;
using prueba_declaracion::m;

namespace {

// Where the station stands when it is killed: at a step of the store, or
// (none) once Generar has returned.
struct Corte {
  const char* nombre;
  std::optional<clsReporteDeclaracionIVA::Paso> paso;
  const char* queda;  // the month's row afterwards
};

}  // namespace

class DeclaracionInterrumpida : public PruebaDeclaracion {
 protected:
  // Runs `cuerpo` in a child process on a connection of the station's own
  // (the daily login on MariaDB), and kills it where it stands.
  void matarEn(const std::function<void(clsDB&, const std::function<void()>&)>& cuerpo) {
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
      QSqlDatabase q;
      QString nombre, error;
      if (!diaria_.Conectar(q, nombre, error)) return;
      clsDB db;
      db.Conexion(q);
      cuerpo(db, detenerse);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
  }
};

TEST_P(DeclaracionInterrumpida, LaFilaDelMesQuedaEnteraOAnterior) {
  fila("2026-04-01 00:00:00", "58", "5", 0);
  const Corte cortes[] = {
      {"before the statement", Paso::Fila, "7 8 1"},
      {"before the commit", Paso::Confirmacion, "7 8 1"},
      {"after the store", std::nullopt, "0 39 0"},
  };
  for (const Corte& c : cortes) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM DeclaracionIVA WHERE Periodo > '2026-04-30 00:00:00'");
    fila("2026-05-01 00:00:00", "7", "8", 1);
    matarEn([&](clsDB& db, const std::function<void()>& detenerse) {
      clsReporteDeclaracionIVA d(db);
      d.AlPaso = [&](Paso p) {
        if (c.paso && p == *c.paso) detenerse();
        return true;
      };
      d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 31));
      if (d.Generar()) detenerse();
    });
    EXPECT_EQ(guardada(mayo()), c.queda);
    EXPECT_EQ(filas(), 2);
    // The dead station holds nothing: this one stores the month at once.
    clsReporteDeclaracionIVA d(estacion_);
    d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 31));
    ASSERT_TRUE(d.Generar());
    EXPECT_EQ(guardada(mayo()), "0 39 0");
  }
}

// Killed while storing the typed amounts of the previous month: no typed
// row stays, so the next run asks for them again.
TEST_P(DeclaracionInterrumpida, LoTecleadoNoQuedaAMedias) {
  for (const Paso corte : {Paso::Fila, Paso::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(corte));
    guionOpciones() = {};
    guionOpciones().respuestas = {2};
    guionVentana() = {};
    guionVentana().respuestas = {std::pair{m("10"), m("5")}};
    matarEn([&](clsDB& db, const std::function<void()>& detenerse) {
      clsReporteDeclaracionIVA d(db);
      d.AlPaso = [&](Paso p) {
        if (p == corte) detenerse();
        return true;
      };
      d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 31));
    });
    EXPECT_EQ(filas(), 0);
  }
  guionOpciones() = {};
  guionOpciones().respuestas = {2};
  guionVentana() = {};
  guionVentana().respuestas = {std::pair{m("10"), m("5")}};
  clsReporteDeclaracionIVA d(estacion_);
  d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 31));
  EXPECT_EQ(guionOpciones().preguntas.size(), 1u);
  ASSERT_TRUE(d.DatosAnterioresListos());
  EXPECT_EQ(guardada(abril()), "10 5 1");
}

VELMORA_EN_CADA_MOTOR(DeclaracionInterrumpida);
