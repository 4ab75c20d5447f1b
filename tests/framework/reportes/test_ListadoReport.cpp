// The report-grid helpers on the grid model: column sets, columns and rows
// from a recordset of each engine, filtering, keeping the selection across
// a refill, reading it, colouring.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include <QColor>
#include <QSignalSpy>
#include <QSqlQuery>

#include "ImpresionQt.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "reportes/ListadoReport.h"
#include "reportes/ModeloReport.h"

namespace {

// A grid of `n` records with a key and a name.
void llenar(ModeloReport& g, int n) {
  if (g.CantidadColumnas() == 0) {
    g.AgregarColumna(0, QStringLiteral("Clave"), 80, false).visible = false;
    g.AgregarColumna(1, QStringLiteral("Nombre"), 200, true);
  }
  for (int i = 0; i < n; ++i) {
    RegistroReport& r = g.AgregarRegistro();
    r.AgregarItem(QStringLiteral("K%1").arg(i));
    r.AgregarItem(QStringLiteral("Nombre %1").arg(i));
  }
  g.Reconstruir();
}

TEST(ListadoReport, LaFilaSeleccionadaSoloCuentaSiEsUnaYElGridQuedaVacio) {
  const struct {
    QList<int> seleccion;
    int esperado;
  } casos[] = {{{3}, 3}, {{1, 2}, -1}, {{}, -1}};
  for (const auto& c : casos) {
    ModeloReport g;
    llenar(g, 5);
    for (int f : c.seleccion) g.SeleccionarFila(f);
    EXPECT_EQ(ListadoReport::FilaSeleccionada(g), c.esperado);
    EXPECT_EQ(g.CantidadRegistros(), 0);
    EXPECT_EQ(g.CantidadFilas(), 0);
    EXPECT_TRUE(g.FilasSeleccionadas().isEmpty());
  }
}

TEST(ListadoReport, SeleccionarFilaTrasRellenar) {
  ModeloReport g;
  llenar(g, 5);
  QSignalSpy desplazado(&g, &ModeloReport::desplazarA);

  // -1 after a refill: the first row, not scrolled to.
  const qint32 antes = ListadoReport::FilaSeleccionada(g);
  llenar(g, 5);
  ListadoReport::SeleccionarFila(g, antes, true);
  EXPECT_EQ(g.FilasSeleccionadas(), QList<int>{0});
  EXPECT_EQ(desplazado.count(), 0);

  // The remembered row, scrolled into view.
  ListadoReport::FilaSeleccionada(g);
  llenar(g, 5);
  ListadoReport::SeleccionarFila(g, 3, true);
  EXPECT_EQ(g.FilasSeleccionadas(), QList<int>{3});
  ASSERT_EQ(desplazado.count(), 1);
  EXPECT_EQ(desplazado.front().front().toInt(), 3);

  // Beyond the last row nothing is selected and nothing fails.
  ListadoReport::SeleccionarFila(g, 9, true);
  EXPECT_TRUE(g.FilasSeleccionadas().isEmpty());
  ModeloReport vacio;
  ListadoReport::SeleccionarFila(vacio, -1, true);
  EXPECT_TRUE(vacio.FilasSeleccionadas().isEmpty());
}

TEST(ListadoReport, ElFiltroEmpiezaPasadoElMinimoYNoReconstruyeSinCambio) {
  ModeloReport g;
  llenar(g, 12);
  QSignalSpy reconstrucciones(&g, &QAbstractItemModel::modelReset);
  const struct {
    const char* texto;
    int filas;
    int reconstrucciones;
  } pasos[] = {
      {"Nom", 12, 0},        // three characters: no filter, nothing to do
      {"Nombre 1", 3, 1},    // 1, 10, 11
      {" Nombre 1 ", 3, 1},  // the same text once trimmed
      {"nombre 11", 1, 2},   // without regard to case
      {"ab", 12, 3},         // short again: the filter goes
  };
  for (const auto& p : pasos) {
    ListadoReport::FiltrarReport(g, QString::fromLatin1(p.texto), 3);
    EXPECT_EQ(g.CantidadFilas(), p.filas) << p.texto;
    EXPECT_EQ(reconstrucciones.count(), p.reconstrucciones) << p.texto;
  }
  // Hidden columns do not count: no name holds "K1".
  ListadoReport::FiltrarReport(g, QStringLiteral("K11x"), 3);
  EXPECT_EQ(g.CantidadFilas(), 0);
}

TEST(ListadoReport, LeerLaSeleccionAvisaCuandoNoHayUna) {
  MensajesGuionados mensajes;
  ModeloReport g;
  llenar(g, 4);
  g.SeleccionarFila(2);
  EXPECT_EQ(ListadoReport::ValorFilaSeleccionada(g, true), QStringLiteral("K2"));
  EXPECT_EQ(ListadoReport::RegistroSeleccionado(g, true), 2);
  EXPECT_TRUE(mensajes.preguntas().empty());

  g.SeleccionarFila(3);
  EXPECT_EQ(ListadoReport::ValorFilaSeleccionada(g, false), QString());
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_EQ(ListadoReport::RegistroSeleccionado(g, true), -1);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Debe seleccionar un elemento de la lista"));
  EXPECT_EQ(mensajes.ultima().estilo & 0x70, vb::Exclamation);

  // A filtered-out record has no row to select.
  ListadoReport::FiltrarReport(g, QStringLiteral("Nombre 1"), 3);
  EXPECT_FALSE(ListadoReport::SeleccionarRegistro(g, 2));
  EXPECT_TRUE(g.FilasSeleccionadas().isEmpty());
  EXPECT_TRUE(ListadoReport::SeleccionarRegistro(g, 1));
  EXPECT_EQ(g.FilasSeleccionadas(), QList<int>{0});
}

TEST(ListadoReport, ColorearYAgregarMontos) {
  ModeloReport g;
  llenar(g, 2);
  QSignalSpy cambios(&g, &QAbstractItemModel::dataChanged);
  ListadoReport::ColorearRegistro(g, 1, ListadoReport::kRojoClaro);
  EXPECT_EQ(cambios.count(), 1);
  EXPECT_EQ(g.data(g.index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(255, 210, 210));
  EXPECT_FALSE(g.data(g.index(0, 1), Qt::BackgroundRole).isValid());

  AjustesCampos a;
  a.sDefaultMascaraMoneda = QStringLiteral("#,##0.00");
  ListadoReport::EstablecerAjustes(a);
  RegistroReport r;
  EXPECT_EQ(ListadoReport::AgregarItemMonto(r, Monto(), true).TextoMostrado(), QString());
  EXPECT_FALSE(ListadoReport::AgregarItemMonto(r, Monto(), false).TextoMostrado().isEmpty());
  ListadoReport::EstablecerAjustes(AjustesCampos::regionales());
}

TEST(ListadoReport, ColumnasDeRenglonesDeVentaSegunElPunto) {
  const struct {
    qint16 modo;
    QStringList visibles;
    int fuente;
  } casos[] = {
      {ListadoReport::kVentasOficina, {"Código", "Descripción", "Cant", "Unidad", "P Unit", "Importe", "%"}, 0},
      {ListadoReport::kPuntoDeVentaTeclado, {"Código", "Descripción", "Cant", "P Unit", "Importe", "%"}, 0},
      {ListadoReport::kPuntoDeVentaTouch, {"Descripción", "Importe"}, 11},
  };
  for (const auto& c : casos) {
    ModeloReport g;
    ListadoReport::ColumnasRenglonesVenta(g, c.modo);
    QStringList visibles;
    for (int i = 0; i < g.CantidadColumnas(); ++i)
      if (g.Columna(i).visible) visibles << g.Columna(i).caption;
    EXPECT_EQ(visibles, c.visibles) << c.modo;
    EXPECT_EQ(g.Ajustes().tamanoFuente, c.fuente) << c.modo;
    EXPECT_EQ(g.Columna(7).alineacion, ColumnaReport::kAlinearDerecha);
    EXPECT_EQ(g.Columna(1).alineacion == ColumnaReport::kAjustarPalabras, c.modo == ListadoReport::kPuntoDeVentaTouch);
    EXPECT_EQ(g.Ajustes().textoSinFilas, QStringLiteral("(Lista sin elementos)"));
  }
  ModeloReport pagos;
  ListadoReport::ColumnasFormasDePago(pagos, true);
  ASSERT_EQ(pagos.CantidadColumnas(), 4);
  EXPECT_EQ(pagos.Columna(3).caption, QStringLiteral("Monto"));
  EXPECT_EQ(pagos.Columna(3).alineacionEncabezado, ColumnaReport::kAlinearDerecha);
}

// --- From a recordset, on each engine.
class ListadoReportDesdeRecordset : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    QSqlQuery q(db());
    ASSERT_TRUE(
        q.exec(QStringLiteral("CREATE TABLE Articulos (Clave INTEGER NOT NULL PRIMARY KEY, "
                              "Nombre VARCHAR(50), Monto DECIMAL(19,4), Creado DATETIME)")));
    ASSERT_TRUE(
        q.exec(QStringLiteral("INSERT INTO Articulos (Clave, Nombre, Monto, Creado) VALUES "
                              "(1, 'Un nombre bastante largo para la columna', 1234.5, '2020-03-05 10:15:00'), "
                              "(2, 'Corto', 0, NULL), (3, NULL, NULL, '2021-12-31 00:00:00')")));
  }
  void TearDown() override {
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  clsDB db_;
};

TEST_P(ListadoReportDesdeRecordset, ColumnasYFilasDeLosCampos) {
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT Clave, Nombre, Monto, Creado FROM Articulos ORDER BY Clave"),
                          {.avisarError = false}));
  ModeloReport g;
  ListadoReport::ColumnasDesdeRecordset(g, rs, 1.0f);
  ASSERT_EQ(g.CantidadColumnas(), 4);
  // The key is never shown.
  EXPECT_FALSE(g.Columna(0).visible);
  EXPECT_TRUE(g.Columna(1).visible);
  // A text of 50: 450 wide, resizable, tagged for fitting.
  EXPECT_EQ(g.Columna(1).ancho, 450);
  EXPECT_TRUE(g.Columna(1).redimensionable);
  EXPECT_EQ(g.Columna(1).tag.toInt(), 50);
  // Money: 90 wide and right-aligned; the time stamp 120.
  EXPECT_EQ(g.Columna(2).ancho, 90);
  EXPECT_EQ(g.Columna(2).alineacion, ColumnaReport::kAlinearDerecha);
  EXPECT_FALSE(g.Columna(2).redimensionable);
  EXPECT_EQ(g.Columna(3).ancho, 120);
  EXPECT_EQ(ListadoReport::AnchoColumnaCampo(rs, 0, 1.2f), 96);
  EXPECT_EQ(ListadoReport::AnchoColumnaCampo(rs, 1, 1.2f), 540);

  ListadoReport::AgregarFilaRecordset(g, rs);
  ASSERT_EQ(g.CantidadRegistros(), 3);
  EXPECT_EQ(g.CantidadFilas(), 3);
  const RegistroReport& r = g.Registro(0);
  EXPECT_EQ(r.ItemEn(0)->valor.toString(), QStringLiteral("1"));
  // Money through the money mask; the time stamp with weekday and time.
  EXPECT_EQ(r.ItemEn(2)->TextoMostrado(), QStringLiteral("1.234,50"));
  EXPECT_EQ(r.ItemEn(3)->TextoMostrado(), QStringLiteral("jue 05/03/2020 10:15:00"));
  EXPECT_EQ(r.ItemEn(3)->valor.toDateTime().date(), QDate(2020, 3, 5));
  EXPECT_EQ(r.ItemEn(3)->valor.toDateTime().time(), QTime(10, 15));
  // Nulls are empty texts with no format.
  const RegistroReport& r3 = g.Registro(2);
  EXPECT_EQ(r3.ItemEn(1)->TextoMostrado(), QString());
  EXPECT_EQ(r3.ItemEn(2)->TextoMostrado(), QString());
  EXPECT_TRUE(g.Registro(1).ItemEn(3)->formato.isEmpty());

  // Only the text column is fitted, and only once.
  const int anchoMonto = g.Columna(2).ancho;
  ListadoReport::AjustarColumnas(g);
  EXPECT_NE(g.Columna(1).ancho, 450);
  EXPECT_EQ(g.Columna(1).tag.toString(), QString());
  EXPECT_EQ(g.Columna(2).ancho, anchoMonto);
  const int ajustado = g.Columna(1).ancho;
  g.ColumnaEditable(1).ancho = 10;
  ListadoReport::AjustarColumnas(g);
  EXPECT_EQ(g.Columna(1).ancho, 10);
  EXPECT_GT(ajustado, 10);
}

// A search over a join, its columns named by captions (as the sale search
// names them): the money and the date are shown in the regional form on
// every engine, not as the text SQLite keeps them in.
TEST_P(ListadoReportDesdeRecordset, UnaConsultaConAliasMuestraMontosYFechasComoLaTabla) {
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Etiquetas (Clave INTEGER NOT NULL PRIMARY KEY, Texto VARCHAR(20))")));
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Etiquetas (Clave, Texto) VALUES (1, 'UNO')")));
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs,
                          QStringLiteral("SELECT A.Clave, E.Texto AS ") + s.nC(QStringLiteral("Etiqueta:")) +
                              QStringLiteral(", ") + s.FormatoFecha(QStringLiteral("A.Creado"), s.nC(QStringLiteral("Fecha:"))) +
                              QStringLiteral(", A.Monto AS ") + s.nC(QStringLiteral("Total:")) +
                              QStringLiteral(" FROM Articulos A LEFT JOIN Etiquetas E ON E.Clave = A.Clave ORDER BY A.Clave"),
                          {.avisarError = false}));
  EXPECT_EQ(rs.Tipo(QStringLiteral("Total:")), clsRecordset::adCurrency);
  EXPECT_EQ(rs.Tipo(QStringLiteral("Fecha:")), clsRecordset::adDBTimeStamp);
  ModeloReport g;
  ListadoReport::ColumnasDesdeRecordset(g, rs, 1.0f);
  ListadoReport::AgregarFilaRecordset(g, rs);
  ASSERT_EQ(g.CantidadRegistros(), 3);
  EXPECT_EQ(g.Registro(0).ItemEn(1)->TextoMostrado(), QStringLiteral("UNO"));
  EXPECT_EQ(g.Registro(0).ItemEn(2)->TextoMostrado(), QStringLiteral("jue 05/03/2020 10:15:00"));
  EXPECT_EQ(g.Registro(0).ItemEn(3)->TextoMostrado(), QStringLiteral("1.234,50"));
  EXPECT_EQ(g.Columna(3).alineacion, ColumnaReport::kAlinearDerecha);
}

// A text the query composes (a document's kind and whole number, a date
// spelled as text) has no size an engine gives: it is fitted to what it
// shows like any text column, never left cut at a fixed width.
TEST_P(ListadoReportDesdeRecordset, UnTextoCompuestoSeAjustaASuContenido) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs,
                          QStringLiteral("SELECT A.Clave, ") +
                              s.Concat({s.Strg(QStringLiteral("ND ")), s.Strg(QStringLiteral("B03")),
                                        s.FormatoNumero_Ceros(QStringLiteral("A.Clave"), {}, 8)}) +
                              QStringLiteral(" AS ") + s.nC(QStringLiteral("Docum 1")) +
                              QStringLiteral(" FROM Articulos A ORDER BY A.Clave"),
                          {.avisarError = false}));
  ModeloReport g;
  ListadoReport::ColumnasDesdeRecordset(g, rs, 1.0f);
  ListadoReport::AgregarFilaRecordset(g, rs);
  ASSERT_EQ(g.CantidadRegistros(), 3);
  EXPECT_EQ(g.Registro(0).ItemEn(1)->TextoMostrado(), QStringLiteral("ND B0300000001"));
  ListadoReport::AjustarColumnas(g);
  const QFontMetrics fm(g.FuenteTexto());
  EXPECT_GE(g.Columna(1).ancho, fm.horizontalAdvance(QStringLiteral("ND B0300000001")));
  EXPECT_LE(g.Columna(1).ancho, 450) << "fitted wider than a text of 50";
}

VELMORA_EN_CADA_MOTOR(ListadoReportDesdeRecordset);

}  // namespace
