// The stage of the service orders a service report lists: the condition
// and the filter line of each answer in each dialect, the question as
// asked, and the Mexican company test.
#include <gtest/gtest.h>

#include "../support_consultas/OpcionesGuionadas.h"
#include "builders/EstadoServiciosReporte.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogos/DialogosInstalados.h"

namespace {

using consultas_prueba::OpcionesGuionadas;

// The engine is returned by value, so each test sets its own dialect without touching the engine
// of another.
clsSQLSyntaxEngine Dialecto(enumSintaxisSQL s) {
  clsSQLSyntaxEngine e;
  e.SintaxisSQL(s);
  return e;
}

// Condition and descriptor both start with text, so the comparisons show that each answer appends
// to what the caller had and keeps it.
TEST(EstadoServicios, CadaEstadoSuCondicionYSuLineaEnCadaDialecto) {
  // {T} and {F} stand for the dialect's true and false.
  const struct {
    // Only 1 to 4 narrow the listing; 0 and values out of range, such as 5 and -1, add no
    // condition but still get a filter line.
    qint32 opcion;
    const char* linea;
    // The blanks at both ends count: the text is joined straight onto a WHERE clause, and more may
    // follow it.
    const char* condicion;
    bool soloFacturados;
  } casos[] = {
      {1, "Servicios por abrir", " AND O.Abierto = {F} ", false},
      {2, "Servicios abiertos por cerrar", " AND O.Abierto = {T} AND O.Cerrado = {F} ", false},
      {3, "Servicios cerrados por facturar", " AND (O.Cerrado = {T} AND O.idVenta IS NULL) ", false},
      {4, "Servicios ya facturados", " AND (O.Cerrado = {T} AND O.idVenta IS NOT NULL) ", true},
      {0, "Todos los servicios", "", false},
      {5, "Todos los servicios", "", false},
      {-1, "Todos los servicios", "", false},
  };
  for (enumSintaxisSQL d : {esSQL_SQLite, esSQL_MySQL}) {
    const clsSQLSyntaxEngine s = Dialecto(d);
    for (const auto& c : casos) {
      SCOPED_TRACE(testing::Message() << "dialect " << d << ", answer " << c.opcion);
      const QString inicio = QStringLiteral("SELECT O.idOrden FROM OrdenServicios O WHERE O.Valido = 1");
      QString condicion = inicio;
      QString descriptor = QStringLiteral("Marzo 2026");
      // Starts as the opposite of the expected value, so a call that left the flag unwritten would
      // fail for every answer.
      bool solo = !c.soloFacturados;
      EstadoServiciosReporte::CondicionEstadoServicios(s, condicion, descriptor, c.opcion, solo);
      // On SQLite, answer 3 gives " AND (O.Cerrado = 1 AND O.idVenta IS NULL) ".
      const QString esperada = QString::fromUtf8(c.condicion)
                                   .replace(QStringLiteral("{T}"), s.sTrue())
                                   .replace(QStringLiteral("{F}"), s.sFalse());
      EXPECT_EQ(condicion, inicio + esperada);
      EXPECT_EQ(descriptor, QStringLiteral("Marzo 2026\r\n") + QString::fromUtf8(c.linea));
      EXPECT_EQ(solo, c.soloFacturados);
    }
  }
}

// The line break goes in front of the stage's line even when nothing precedes it.
TEST(EstadoServicios, UnDescriptorVacioRecibeIgualSuSaltoDeLinea) {
  const clsSQLSyntaxEngine s = Dialecto(esSQL_SQLite);
  QString condicion, descriptor;
  bool solo = true;
  EstadoServiciosReporte::CondicionEstadoServicios(s, condicion, descriptor, 0, solo);
  EXPECT_EQ(descriptor, QStringLiteral("\r\nTodos los servicios"));
  EXPECT_TRUE(condicion.isEmpty());
  EXPECT_FALSE(solo);
  // The second call reuses the same strings: the descriptor gathers both lines, while the
  // condition holds only answer 2's text because answer 0 added none.
  EstadoServiciosReporte::CondicionEstadoServicios(s, condicion, descriptor, 2, solo);
  EXPECT_EQ(descriptor, QStringLiteral("\r\nTodos los servicios\r\nServicios abiertos por cerrar"));
  // With 1 and 0 for the booleans, a blank at both ends.
  EXPECT_EQ(condicion, QStringLiteral(" AND O.Abierto = 1 AND O.Cerrado = 0 "));
}

TEST(EstadoServicios, LaPreguntaOfreceLosCuatroEstadosYDevuelveLaRespuesta) {
  OpcionesGuionadas::Limpiar();
  DialogosInstalados::InstalarOpciones(&OpcionesGuionadas::Responder);
  // Each answer differs from the default passed with it (3 against 2, 0 against 1), so returning
  // the default would not pass.
  OpcionesGuionadas::respuestas = {3, 0};
  EXPECT_EQ(EstadoServiciosReporte::PedirEstadoServicios(2), 3);
  EXPECT_EQ(EstadoServiciosReporte::PedirEstadoServicios(1), 0);
  // The responder is removed before the first ASSERT, which could leave the test early and keep it
  // installed for later ones.
  DialogosInstalados::InstalarOpciones(nullptr);
  ASSERT_EQ(OpcionesGuionadas::preguntas.size(), 2);
  const auto& p = OpcionesGuionadas::preguntas.front();
  EXPECT_EQ(p.titulo, QStringLiteral("Filtrar por Estado"));
  EXPECT_EQ(p.opciones, (QStringList{QStringLiteral("Servicios por Abrir"), QStringLiteral("Servicios por Cerrar"),
                                     QStringLiteral("Servicios Cerrados por Facturar"),
                                     QStringLiteral("Servicios ya Facturados")}));
  EXPECT_EQ(p.predeterminada, 2);
  EXPECT_EQ(OpcionesGuionadas::preguntas.back().predeterminada, 1);
  OpcionesGuionadas::Limpiar();
}

// The whole code must match: "mex" is no prefix match and the blank in " mx" is not trimmed.
TEST(EstadoServicios, SoloElCodigoMxEnCualquierCasoEsMexico) {
  const struct {
    const char* pais;
    bool mexico;
  } casos[] = {{"mx", true}, {"MX", true}, {"Mx", true}, {"mex", false}, {"", false}, {"ve", false}, {" mx", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    EXPECT_EQ(EstadoServiciosReporte::CompaniaEsMexico(QString::fromUtf8(c.pais)), c.mexico);
  }
}

}  // namespace
