// The shared query runner and filler on a list that is not the generic
// window (as the record cards' browse list uses them): no automatic choice,
// the selected row kept across a new run, and what a failed query leaves.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include "ImpresionQt.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "busqueda/VentanaBusquedaBase.h"
#include "busqueda/basVentanaBusqueda.h"
#include "clsDB.h"
#include "reportes/ListadoReport.h"

namespace {

// A browse list without widgets: it records what the runner asks of it.
class ListaDePrueba : public VentanaBusquedaBase {
 public:
  // The tests below build the list with false and see no row chosen for the user, not even when
  // the query finds a single one.
  ListaDePrueba() : VentanaBusquedaBase(false) {}
  void ModoCarga(bool v) override { cargando = v; }
  QString CaptionVentana() const override { return caption; }
  void CaptionVentana(const QString& v) override { caption = v; }
  void CaptionBotonCerrar(const QString&) override {}
  void Mostrar(QObject*) override {}
  void CaptionCantidad(const QString& v) override { cantidad = v; }
  void Refrescar() override {}
  void HabilitarMostrarTodo(bool v) override { mostrarTodo = v; }
  // Both ways of closing add to the same counter, so cierres == 0 shows that the runner asked for
  // neither.
  void CerrarSiEstaVisible() override { ++cierres; }
  void CerrarVentana() override { ++cierres; }
  void ConsultaFallida() override { ++fallos; }

  bool cargando = false;
  QString caption = QStringLiteral("Lista");
  QString cantidad;
  bool mostrarTodo = false;
  int cierres = 0;
  int fallos = 0;
};

class ListaBusqueda : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    QSqlQuery q(db());
    ASSERT_TRUE(
        q.exec(QStringLiteral("CREATE TABLE Marcas (idMarca VARCHAR(10) NOT NULL PRIMARY KEY, Nombre VARCHAR(30))")));
    ASSERT_TRUE(q.exec(
        QStringLiteral("INSERT INTO Marcas VALUES ('M1', 'Uno'), ('M2', 'Dos'), ('M3', 'Tres'), ('M4', 'Cuatro')")));
    lista.BaseDatos(&db_);
  }
  void TearDown() override {
    // The order matters: wait for the background work, deliver what it queued, and only then take
    // the connection away from db_.
    ConsultaBusqueda::EsperarSegundoPlano();
    QCoreApplication::processEvents();
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  // Runs a query to its end. False means it did not open; true says nothing of its success, since
  // a query the engine rejects also gets this far and fails on delivery.
  bool correr(const QString& sql) {
    if (!basVentanaBusqueda::AbrirConsultaBusqueda(lista, sql, QString())) return false;
    // Checked before events are processed, while the rows cannot have been delivered yet.
    EXPECT_TRUE(lista.cargando);
    ConsultaBusqueda::EsperarSegundoPlano();
    QCoreApplication::processEvents();
    return true;
  }

  // Declared before lista, which holds on to its address: members are destroyed in reverse order,
  // so the list goes first.
  clsDB db_;
  MensajesGuionados mensajes;
  ListaDePrueba lista;
};

TEST_P(ListaBusqueda, LaFilaSeleccionadaSigueTrasConsultarOtraVez) {
  const QString sql = QStringLiteral("SELECT idMarca, Nombre FROM Marcas ORDER BY idMarca");
  ASSERT_TRUE(correr(sql));
  EXPECT_FALSE(lista.cargando);
  EXPECT_EQ(lista.TotalRegistros(), 4);
  EXPECT_EQ(lista.cantidad, QStringLiteral("Elementos Encontrados: 4"));
  // Nothing chosen for the user, the first row selected.
  EXPECT_EQ(lista.cierres, 0);
  EXPECT_EQ(lista.ReportBusqueda().FilasSeleccionadas(), QList<int>{0});
  EXPECT_EQ(lista.Recordset(), nullptr);

  // Row 2 is M3. It differs from the default row 0, so a kept selection can be told from a fresh
  // one.
  ListadoReport::SeleccionarFila(lista.ReportBusqueda(), 2, false);
  ASSERT_TRUE(correr(sql));
  EXPECT_EQ(lista.CacheReportFila(), 2);
  EXPECT_EQ(lista.ReportBusqueda().FilasSeleccionadas(), QList<int>{2});

  // One row is not chosen either.
  ASSERT_TRUE(correr(QStringLiteral("SELECT idMarca, Nombre FROM Marcas WHERE idMarca = 'M3'")));
  EXPECT_EQ(lista.cierres, 0);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(ListaBusqueda, ElLimiteYLasColumnasOcultas) {
  lista.LimiteRegistro(3);
  // Column 0 is hidden anyway; the 1 hides one more, Codigo, and leaves Nombre as the first
  // visible column.
  lista.ColumnasOcultar(1);
  ASSERT_TRUE(correr(QStringLiteral("SELECT idMarca, idMarca AS Codigo, Nombre FROM Marcas ORDER BY idMarca")));
  EXPECT_EQ(lista.cantidad, QStringLiteral("Mostrando primeros 3 elementos."));
  EXPECT_TRUE(lista.mostrarTodo);
  const ModeloReport& g = lista.ReportBusqueda();
  EXPECT_FALSE(g.Columna(0).visible);
  EXPECT_FALSE(g.Columna(1).visible);
  EXPECT_TRUE(g.Columna(2).visible);
}

TEST_P(ListaBusqueda, UnaConsultaQueFallaSeMuestraYSeLeDiceALaLista) {
  ASSERT_TRUE(correr(QStringLiteral("SELECT idMarca FROM Marcas ORDER BY idMarca")));
  // There is no column nada, yet correr returns true: the error arrives with the delivery, through
  // ConsultaFallida.
  ASSERT_TRUE(correr(QStringLiteral("SELECT nada FROM Marcas")));
  EXPECT_EQ(lista.fallos, 1);
  // It had listed before: not a failure to open.
  EXPECT_FALSE(lista.FalloAlAbrir());
  // The runner does not take the list out of loading mode after a failure.
  EXPECT_TRUE(lista.cargando);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Error"));

  // A new list has no earlier result, so the same failing query now counts as a failure to open.
  ListaDePrueba nueva;
  nueva.BaseDatos(&db_);
  ASSERT_TRUE(basVentanaBusqueda::AbrirConsultaBusqueda(nueva, QStringLiteral("SELECT nada FROM Marcas"), QString()));
  ConsultaBusqueda::EsperarSegundoPlano();
  QCoreApplication::processEvents();
  EXPECT_TRUE(nueva.FalloAlAbrir());
}

TEST_P(ListaBusqueda, SinBaseDeDatosNoSeAbre) {
  ListaDePrueba sinBase;
  // The refusal is immediate, so there is no background work to wait for.
  EXPECT_FALSE(basVentanaBusqueda::AbrirConsultaBusqueda(sinBase, QStringLiteral("SELECT 1"), QString()));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Error"));
}

VELMORA_EN_CADA_MOTOR(ListaBusqueda);

}  // namespace
