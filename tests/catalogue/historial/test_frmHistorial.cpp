// The history card offscreen on both engines: the right it asks for is the
// scope's own card's, the tabs each scope shows, the movement filters and
// margin list reloading the list, and the charts read back point by point:
// the stock of two inventories kept apart, the sales chart switching
// between amounts and units, and a ranking as bars and as a pie.
#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLegend>
#include <QPieSeries>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QXYSeries>

#include <memory>

#include "IServicioReportes.h"
#include "ValoresReporte.h"
#include "PruebaCatalogo.h"
#include "PruebaHistorial.h"
#include "ServicioPrestado.h"
#include "historial/ui/frmHistorial.h"

namespace {

class frmHistorialPrueba : public PruebaHistorial {
 protected:
  void SetUp() override {
    PruebaHistorial::SetUp();
    // A skip or fatal failure in the base SetUp ends that function alone, so this one has to stop
    // by itself before it inserts anything.
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    seguridad_.permisos = {25009, 20005, 26100, 20007};
    venta(1, "2024-03-02 09:00:00", "CLI1");
    venta(2, "2024-03-20 09:00:00");
    linea({.id = 1, .tipo = 0, .fecha = "2024-03-01 10:00:00", .item = "A", .unidad = "UND", .cant = "10",
           .costo = "5", .ingreso = 11});
    // The discount comes off the price: 10 - 2 = 8 net, so the sale is worth 2 x 8 = 16 against a
    // cost of 2 x 6 = 12. The chart, ranking and margin tests all expect figures worked out from
    // this line.
    linea({.id = 2, .tipo = 2, .fecha = "2024-03-02 09:00:00", .item = "A", .unidad = "UND", .cant = "2",
           .costo = "6", .precio = "10", .descuento = "2", .venta = 1});
    // An hour before midnight on the last day of the range that abrir sets, so the line is listed
    // only if the end date takes in the whole day.
    linea({.id = 3, .tipo = 1, .fecha = "2024-03-31 23:00:00", .item = "A", .unidad = "CAJA", .cant = "1",
           .egreso = 21});
    linea({.id = 4, .tipo = 2, .fecha = "2024-03-20 09:00:00", .item = "B", .unidad = "UND", .cant = "5",
           .costo = "1", .precio = "2", .venta = 2});
    linea({.id = 5, .tipo = 2, .fecha = "2024-03-20 09:00:00", .item = "C", .unidad = "UND", .cant = "2",
           .costo = "1", .precio = "40", .venta = 2});
    // Both inventories use the same warehouse name, so stock matched by idDeposito alone would mix
    // them.
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Tipo, ExistenciaReal) VALUES ('DEF', 'PRINCIPAL', "
                       "0, 1), ('INV2', 'PRINCIPAL', 0, 1)"));
    sql(QStringLiteral("INSERT INTO InstantaneasInventario (Codigo, Dia, Inv) VALUES (1, '2024-03-01 00:00:00', "
                       "'DEF'), (2, '2024-03-01 00:00:00', 'INV2'), (3, '2024-03-03 00:00:00', 'DEF')"));
    // These rows carry no inventory of their own; it is reached through Codigo and the snapshot's
    // header. Item A holds 10 UND and 1 CAJA in DEF on 1 March, 4 UND there on 3 March, and 100
    // UND in INV2.
    sql(QStringLiteral("INSERT INTO InstantaneasInventario_Detalle (Codigo, idItem, idUnidad, idDeposito, Cantidad) "
                       "VALUES (1, 'A', 'UND', 'PRINCIPAL', 10), (1, 'A', 'CAJA', 'PRINCIPAL', 1), (2, 'A', 'UND', "
                       "'PRINCIPAL', 100), (3, 'A', 'UND', 'PRINCIPAL', 4)"));
  }
  void TearDown() override {
    // The window was built on db_ and the lent rights, so it goes before the service is withdrawn
    // and before the base class tears down its part. After a skipped SetUp the pointer is null and
    // the reset does nothing.
    ventana_.reset();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaHistorial::TearDown();
  }

  // Replaces the window with a new one, sets the scope and the March 2024 range first and then
  // fills it, so that the fill works on both. The former window dies on the assignment: the
  // returned reference and the pointers got from hijo are good only until the next call. Pass
  // esperado as false when the fill has to be refused.
  frmHistorial& abrir(int ambito, const char* codigo, bool esperado = true, const char* inventario = "DEF") {
    ventana_ = std::make_unique<frmHistorial>(&db_, QStringLiteral("C1"), QString::fromLatin1(inventario));
    ventana_->RegistroUnico(true);
    ventana_->show();
    ventana_->local_InfoAdicional(ambito);
    ventana_->findChild<QDateEdit*>(QStringLiteral("dtFechaDesde"))->setDate(QDate(2024, 3, 1));
    ventana_->findChild<QDateEdit*>(QStringLiteral("dtFechaHasta"))->setDate(QDate(2024, 3, 31));
    ventana_->cmbCodigo()->setEditText(QString::fromLatin1(codigo));
    ArgumentosLlenarForm a;
    a.id = QString::fromLatin1(codigo);
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and do not
    // compile in a function that returns one.
    EXPECT_EQ(ventana_->Local_LlenarForm(a), esperado);
    return *ventana_;
  }
  template <class T>
  T* hijo(const char* nombre) {
    T* w = ventana_->findChild<T*>(QString::fromLatin1(nombre));
    // Callers use the result without checking it, so the name has to belong to an existing child
    // of the type asked for; a wrong one is logged here first.
    EXPECT_NE(w, nullptr) << nombre;
    return w;
  }
  QStringList columna(const char* lista, int col) {
    QStringList r;
    QTreeWidget* l = hijo<QTreeWidget>(lista);
    for (int i = 0; i < l->topLevelItemCount(); ++i) r << l->topLevelItem(i)->text(col);
    return r;
  }
  // The points of each XY series of a chart: "name: value, value...".
  QStringList series(const char* grafico) {
    QStringList r;
    for (QAbstractSeries* s : hijo<QChartView>(grafico)->chart()->series()) {
      auto* xy = qobject_cast<QXYSeries*>(s);
      // Bar and pie series are passed over, so an empty list can also mean a chart of another
      // kind.
      if (!xy) continue;
      QStringList v;
      // The x value is a moment in milliseconds. Only its local date is kept, so two points of the
      // same day would print the same date.
      for (const QPointF& p : xy->points())
        v << QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(p.x())).date().toString(Qt::ISODate) +
                 QLatin1Char('=') + QString::number(p.y());
      r << xy->name() + QStringLiteral(": ") + v.join(QStringLiteral(", "));
    }
    return r;
  }

  // Lent by address, so a test changes the rights in force by assigning permisos, without lending
  // the service again.
  SeguridadConcedida seguridad_;
  std::unique_ptr<frmHistorial> ventana_;
};

TEST_P(frmHistorialPrueba, PideElDerechoDeLaFichaDelAmbito) {
  struct Caso {
    int ambito;
    const char* codigo;
    qint32 permiso;
  };
  const QList<Caso> casos = {{0, "A", 25009}, {1, "D1", 20005}, {2, "CL1", 26100}, {3, "M1", 20007}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.ambito);
    EXPECT_EQ(frmHistorial::PermisoAmbito(k.ambito), k.permiso);
    // With this single right the card has to open, which shows that the scope asks for no other.
    seguridad_.permisos = {k.permiso};
    abrir(k.ambito, k.codigo, true);
    EXPECT_TRUE(ventana_->CampoMostrar());
    // Every right but the scope's own card's: nothing is read.
    seguridad_.permisos = {25009, 20005, 26100, 20007};
    seguridad_.permisos.erase(k.permiso);
    abrir(k.ambito, k.codigo, false);
    EXPECT_FALSE(ventana_->PermisoOK());
    EXPECT_FALSE(ventana_->CampoMostrar());
  }
  // The last turn of the loop took away 20007 alone, so the right for scope 0 is held here and the
  // refusal comes from the unknown code.
  abrir(0, "NOEXISTE", false);
}

TEST_P(frmHistorialPrueba, PestanasDeCadaAmbito) {
  struct Caso {
    int ambito;
    const char* codigo;
    QStringList pestanas;
    bool reportes;
  };
  // A scope gets no ranking by its own dimension: the department card has no department tab and
  // the brand card no brand tab, while the customer card has all three rankings. The order of the
  // titles is checked too.
  const QList<Caso> casos = {
      {0, "A", {"Movimientos Inventario", "Ventas", "Costos", "Monto/Piezas Vta", "Existencias"}, true},
      {1, "D1", {"Monto/Piezas Vta", "Ventas Artículo", "Ventas Marca"}, false},
      {2, "CL1", {"Monto/Piezas Vta", "Ventas Artículo", "Ventas Marca", "Ventas Departamento"}, false},
      {3, "M1", {"Monto/Piezas Vta", "Ventas Artículo", "Ventas Departamento"}, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.ambito);
    abrir(k.ambito, k.codigo);
    QTabWidget* t = hijo<QTabWidget>("tC");
    QStringList titulos;
    for (int i = 0; i < t->count(); ++i) titulos << t->tabText(i);
    EXPECT_EQ(titulos, k.pestanas);
    EXPECT_EQ(t->tabText(t->currentIndex()), k.ambito == 0 ? "Movimientos Inventario" : "Monto/Piezas Vta");
    // isHidden tells whether the widget itself was hidden. isVisible would also be false for a
    // widget whose parent is not showing, such as one on a tab that is not current.
    EXPECT_EQ(!hijo<QPushButton>("bReportes")->isHidden(), k.reportes);
    EXPECT_EQ(!hijo<QComboBox>("cmbPresentacion2")->isHidden(), k.ambito == 0);
  }
}

// A window that never got a scope (opened and closed at once) still owns
// every tab, and frees it with itself.
TEST_P(frmHistorialPrueba, SinAmbitoLasPestanasSonDeLaVentana) {
  ventana_ = std::make_unique<frmHistorial>(&db_, QStringLiteral("C1"), QStringLiteral("DEF"));
  // A QPointer turns null when its object is destroyed, so the charts can be checked after the
  // window is gone without touching freed memory.
  QList<QPointer<QChartView>> graficos;
  for (const char* nombre : {"chItemCostos", "chItemVentas", "chItemExistenciaDia", "chArticulosVendidos",
                             "chMarcasVendidas", "chDepartamentosVendidos"})
    graficos << hijo<QChartView>(nombre);
  ventana_.reset();
  // This proves something only because hijo already checked that each chart was found; a pointer
  // that was null from the start would pass as well.
  for (const QPointer<QChartView>& g : graficos) EXPECT_TRUE(g.isNull());
}

TEST_P(frmHistorialPrueba, FiltrosDeMovimientosYMargen) {
  abrir(0, "A");
  EXPECT_EQ(columna("lvItemMovInv", 0), (QStringList{"3", "2", "1"}));
  EXPECT_EQ(hijo<QLabel>("SumarioMovInv")->text(), "Total renglones entra: 1, Total renglones sale: 2");
  EXPECT_EQ(columna("lvItemMovInv", 6), (QStringList{"CAJA", " ", " "}));
  const QString sobrePrecio = columna("lvItemMovInv", 9)[1];
  hijo<QComboBox>("cmbMargen")->setCurrentIndex(1);
  EXPECT_NE(columna("lvItemMovInv", 9)[1], sobrePrecio);
  // The second choice measures the margin on cost: (8 - 6) / 6 = 33.33 %. The text is built with
  // the default locale, so the decimal sign may vary between machines.
  EXPECT_EQ(columna("lvItemMovInv", 9)[1], QLocale().toString(33.33, 'f', 2) + " %");
  struct Caso {
    const char* caja;
    QStringList filas;
    const char* sumario;
  };
  // Each click unticks one more box.
  const QList<Caso> casos = {
      {"chkTMV1", {"3", "1"}, "Total renglones entra: 1, Total renglones sale: 1"},
      {"chkTMV0", {"3"}, "Total renglones entra: 0, Total renglones sale: 1"},
      {"chkTMV3", {}, "Total renglones entra: 0, Total renglones sale: 0"},
  };
  // The cases build on each other and cannot be reordered. The number in a box's name is not the
  // tipo of the line it hides: chkTMV1 removes the sale, of tipo 2, and chkTMV3 the exit, of tipo
  // 1.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caja);
    QCheckBox* c = hijo<QCheckBox>(k.caja);
    QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
    EXPECT_EQ(columna("lvItemMovInv", 0), k.filas);
    EXPECT_EQ(hijo<QLabel>("SumarioMovInv")->text(), QString::fromLatin1(k.sumario));
  }
  // The sales list: the principal unit counts in simple units.
  EXPECT_EQ(columna("lvhVentas", 2), (QStringList{""}));
  // The sale was filtered out of the movements above and is still listed here, so the boxes do not
  // reach the sales list.
  EXPECT_EQ(columna("lvhVentas", 3), (QStringList{"CLI1"}));
  EXPECT_TRUE(hijo<QLabel>("SumarioItemVenta")->text().startsWith("Unidades Simples: 2."));
}

TEST_P(frmHistorialPrueba, ExistenciasDeCadaInventarioPorSeparado) {
  abrir(0, "A");
  // On 1 March the 10 UND and the CAJA, counted as 6, add up to 16.
  EXPECT_EQ(series("chItemExistenciaDia"), (QStringList{"Existencias Día: 2024-03-01=16, 2024-03-03=4"}));
  hijo<QComboBox>("cmbPresentacion0")->setCurrentText("CAJA");
  // A chosen presentation counts its own rows in its own unit: 1 CAJA, not 16 units converted. The
  // snapshot of 3 March has no CAJA row and so gives no point.
  EXPECT_EQ(series("chItemExistenciaDia"), (QStringList{"Existencias Día: 2024-03-01=1"}));
  abrir(0, "A", true, "INV2");
  // If the inventories were mixed, 1 March would read 116.
  EXPECT_EQ(series("chItemExistenciaDia"), (QStringList{"Existencias Día: 2024-03-01=100"}));
}

TEST_P(frmHistorialPrueba, VentasPorPeriodoEntreMontosYUnidades) {
  abrir(1, "D1");
  QComboBox* intervalo = hijo<QComboBox>("cmbIntervalo0");
  intervalo->setCurrentIndex(0);
  // The lines of a day are added up. On 20 March the cost is 5 x 1 + 2 x 1 = 7 and the net 5 x 2 +
  // 2 x 40 = 90.
  EXPECT_EQ(series("chItemVentas"),
            (QStringList{"Costo: 2024-03-02=12, 2024-03-20=7", "Neto sin IVA: 2024-03-02=16, 2024-03-20=90"}));
  EXPECT_TRUE(hijo<QChartView>("chItemVentas")->chart()->legend()->isVisible());
  hijo<QComboBox>("cmbMostrar0")->setCurrentIndex(1);
  EXPECT_EQ(series("chItemVentas"), (QStringList{"Existencia: 2024-03-02=2, 2024-03-20=7"}));
  EXPECT_FALSE(hijo<QChartView>("chItemVentas")->chart()->legend()->isVisible());
  // The wider interval joins both days, 2 + 7 = 9, in one point placed on the first day of the
  // month.
  intervalo->setCurrentIndex(1);
  EXPECT_EQ(series("chItemVentas"), (QStringList{"Existencia: 2024-03-01=9"}));
}

TEST_P(frmHistorialPrueba, RankingEnBarrasYEnTorta) {
  abrir(1, "D1");
  QChart* c = hijo<QChartView>("chArticulosVendidos")->chart();
  ASSERT_EQ(c->series().size(), 1);
  auto* barras = qobject_cast<QBarSeries*>(c->series()[0]);
  ASSERT_NE(barras, nullptr);
  ASSERT_EQ(barras->barSets().size(), 1);
  QBarSet* b = barras->barSets()[0];
  EXPECT_EQ(b->label(), "Unidades");
  // B 5 units, A 2, C 2: the tie goes by code.
  ASSERT_EQ(b->count(), 3);
  EXPECT_EQ((QList<double>{b->at(0), b->at(1), b->at(2)}), (QList<double>{5, 2, 2}));
  EXPECT_FALSE(c->legend()->isVisible());

  // The chart object stays and its series is replaced, so c can still be used while barras and b
  // no longer belong to it.
  hijo<QComboBox>("cmbFormato0")->setCurrentIndex(1);
  hijo<QComboBox>("cmbMostrar1")->setCurrentIndex(0);
  ASSERT_EQ(c->series().size(), 1);
  auto* torta = qobject_cast<QPieSeries*>(c->series()[0]);
  ASSERT_NE(torta, nullptr);
  QStringList porciones;
  for (QPieSlice* p : torta->slices()) porciones << p->label() + QLatin1Char('=') + QString::number(p->value());
  // By amount the order turns round: C 2 x 40 = 80, A 2 x 8 = 16, B 5 x 2 = 10. The label carries
  // the code, a two-digit rank and the description.
  EXPECT_EQ(porciones, (QStringList{"C: 01 ITEM C=80", "A: 02 ITEM A=16", "B: 03 ITEM B=10"}));
  EXPECT_TRUE(torta->slices()[0]->isExploded());
  EXPECT_TRUE(c->legend()->isVisible());

  // The brand ranking keeps C, whose brand has no row.
  QChart* marcas = hijo<QChartView>("chMarcasVendidas")->chart();
  auto* bm = qobject_cast<QBarSeries*>(marcas->series().value(0));
  ASSERT_NE(bm, nullptr);
  QBarSet* m = bm->barSets()[0];
  // A and B add up to 2 + 5 = 7, and C keeps its 2. The chart still has bars, so the combos
  // changed above act on the item ranking without touching this one.
  EXPECT_EQ((QList<double>{m->at(0), m->at(1)}), (QList<double>{7, 2}));
}

// Stands in for the report engine: it runs nothing and keeps a copy of each request, which can be
// read after the click has returned.
class ReportesDePrueba : public IServicioReportes {
 public:
  std::vector<Solicitud> pedidas;
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& s) override {
    pedidas.push_back(s);
    return true;
  }
};

TEST_P(frmHistorialPrueba, ElReporteDelItemOAvisoDeQueNoEstaDisponible) {
  abrir(0, "A");
  QPushButton* b = hijo<QPushButton>("bReportes");
  // Nobody installed the report engine: the user is told, nothing runs.
  mensajes_.limpiar();
  // The answer has to be queued before the click, since the message is asked while the click is
  // being handled.
  mensajes_.responder(vb::OK);
  QTest::mouseClick(b, Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("no está disponible")));

  ReportesDePrueba reportes;
  PrestarServicio<IServicioReportes>(&reportes);
  QTest::mouseClick(b, Qt::LeftButton);
  // Withdrawn before the checks: a failed ASSERT leaves the test at once, and the registry would
  // keep the address of a local object that no longer exists.
  RegistroServicios::Retirar<IServicioReportes>();
  ASSERT_EQ(reportes.pedidas.size(), 1u);
  EXPECT_EQ(reportes.pedidas[0].Numero, 93);
  EXPECT_EQ(reportes.pedidas[0].Titulo, QStringLiteral("Histórico Ingresos y Ventas del Item"));
  EXPECT_EQ(ValoresReporte(reportes.pedidas[0].Parametros), QStringList{"idItem:Codigo=A"});
  EXPECT_TRUE(reportes.pedidas[0].VistaPrevia);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(frmHistorialPrueba);
