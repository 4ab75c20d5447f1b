// How the selling windows show the sale lines: the text, alignment and
// colour of each cell in the list and in the report grid, and what each
// kind of repaint tells the views.
#include <gtest/gtest.h>

#include <QColor>

#include <memory>

#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/clsRenglonFactura.h"
#include "modelo/ModeloRenglonesVenta.h"
#include "servicios/IEditorRenglonServicio.h"

namespace {

// The result is dereferenced without a check, so pass only literals that are valid numbers with a
// decimal point.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

using Estilo = ModeloRenglonesVenta::Estilo;

// Puts the index it receives into the text, so a cell also shows which service line the model
// asked for.
class ServicioConTexto : public IEditorRenglonServicio {
 public:
  QString DescripcionRenglonVenta(qint32 indice) const override { return QStringLiteral("Técnico %1").arg(indice); }
};

class ModeloRenglones : public ::testing::Test {
 protected:
  // Declared before lineas because members are initialised in order of declaration and lineas
  // takes this pointer.
  std::shared_ptr<ImpuestoLineasPorClase> tasas =
      std::make_shared<ImpuestoLineasPorClase>(M("0.12"), Monto(), Monto());
  clsRenglonFactura lineas{tasas};

  // Adds a line and returns the one stored in the sale, not the local copy, so a test can go on
  // changing it. The totals are already computed; a later change of price or discount needs
  // CalcularTotales again.
  LineaVenta& Agregar(const char* cant = "2", const char* precio = "100") {
    LineaVenta l;
    l.idItem = QStringLiteral("A1");
    l.Descripcion = QStringLiteral("Martillo");
    l.DescripcionPatron = QStringLiteral("Tallas S: 2");
    l.idDeposito = QStringLiteral("PRINCIPAL");
    l.idLista = QStringLiteral("1");
    l.idUnidad = QStringLiteral("UND");
    l.Cant = M(cant);
    l.PrecioUnitario = M(precio);
    l.CalcularTotales();
    bool no = false;
    // AgregarLinea returns the line number that LineaEditable expects, which counts from 1.
    return lineas.LineaEditable(lineas.AgregarLinea(l, no));
  }
  static QVariant Celda(const ModeloRenglonesVenta& m, int columna, int role = Qt::DisplayRole, int fila = 0) {
    return m.data(m.index(fila, columna), role);
  }
};

// Colours by state: text colour in the list, background in the grid; the
// strongest state wins.
TEST_F(ModeloRenglones, ColoresSegunElEstadoDeLaLinea) {
  struct Caso {
    const char* nombre;
    bool quitado, protegido, soloLectura, sinExistencia;
    QColor texto, fondo;
    int estado;
  };
  // Each row keeps the flags of the one before and adds one more, so the expected colour shows
  // which state wins: removed over short of stock, over protected, over read-only. An empty
  // QColor() stands for no colour.
  const Caso casos[] = {
      {"normal", false, false, false, false, QColor(), QColor(), 0},
      {"solo lectura", false, false, true, false, QColor(0, 255, 0), QColor(210, 255, 210), 1},
      {"protegida de solo lectura", false, true, true, false, QColor(0, 0, 255), QColor(210, 210, 255), 2},
      {"sin existencia", false, true, true, true, QColor(255, 128, 0), QColor(255, 230, 200), 3},
      {"quitada", true, true, true, true, QColor(255, 0, 0), QColor(255, 210, 210), 4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    lineas.Limpiar();
    LineaVenta& l = Agregar();
    l.Quitado = c.quitado;
    l.RenglonProtegido = c.protegido;
    l.SoloLectura = c.soloLectura;
    // The marks on l are finished before this call, so the test does not depend on the reference
    // staying valid while the sale grows.
    Agregar();  // a second line, always normal
    // Holds the number of the line short of stock, counted from 1; 0 means none.
    lineas.ErrorRenglonCantidad = c.sinExistencia ? 1 : 0;
    ModeloRenglonesVenta lista(lineas, Estilo::Lista);
    ModeloRenglonesVenta reporte(lineas, Estilo::Reporte);
    for (int col : {ModeloRenglonesVenta::ColItem, ModeloRenglonesVenta::ColImporte}) {
      // An empty cell value converts to an invalid QColor, which equals the QColor() of the normal
      // row, so one comparison serves both cases.
      EXPECT_EQ(Celda(lista, col, Qt::ForegroundRole).value<QColor>(), c.texto);
      EXPECT_FALSE(Celda(lista, col, Qt::BackgroundRole).isValid());
      EXPECT_EQ(Celda(reporte, col, Qt::BackgroundRole).value<QColor>(), c.fondo);
      EXPECT_FALSE(Celda(reporte, col, Qt::ForegroundRole).isValid());
      // The second line has to stay without colour whatever the first one is, including when only
      // the first is short of stock.
      EXPECT_FALSE(Celda(lista, col, Qt::ForegroundRole, 1).isValid());
    }
    // The state is also given as a number, from 0 for normal to 4 for removed, in the same order
    // of strength as the colours.
    EXPECT_EQ(Celda(lista, 0, ModeloRenglonesVenta::EstadoRole).toInt(), c.estado);
  }
}

// The cells of one line of unit price 100, quantity 2, rate 0.12, in each
// look and mode.
TEST_F(ModeloRenglones, TextoDeCadaColumna) {
  using C = ModeloRenglonesVenta;
  struct Caso {
    const char* nombre;
    Estilo estilo;
    void (*preparar)(clsRenglonFactura& c, LineaVenta& l);
    int columna;
    const char* texto;
  };
  auto nada = [](clsRenglonFactura&, LineaVenta&) {};
  // With the tax added, the unit price is 100 x 1.12 = 112 and the amount 200 x 1.12 = 224.
  auto sumar = [](clsRenglonFactura& c, LineaVenta&) { c.SetSumarImpuestoAImporte(true); };
  // The sale still asks for the tax, but the exempt line keeps 200,00 in the list and its unit
  // price of 100,00 in the report, although its rate is 0.12.
  auto exenta = [](clsRenglonFactura& c, LineaVenta& l) {
    c.SetSumarImpuestoAImporte(true);
    l.Exento = true;
  };
  // Mode 1 shows the list in foreign currency: 2 x 2.5 = 5, written with three decimals as $5,000,
  // where the comma is the decimal sign. The report keeps the local 200,00.
  auto extranjera = [](clsRenglonFactura& c, LineaVenta& l) {
    c.SetModoMoneda(1);
    c.FormatoMonedaExt = QStringLiteral("$0.000");
    l.Ext_PrecioUnitario = M("2.5");
    l.CalcularTotales();
  };
  // The list shows the unit DEF as it is; the report leaves the cell blank.
  auto def = [](clsRenglonFactura&, LineaVenta& l) { l.idUnidad = QStringLiteral("DEF"); };
  auto botonera = [](clsRenglonFactura& c, LineaVenta&) { c.SetEsBotonera(true); };
  // 12.5 off 100 is 12.5 percent. The list writes the bare number with a point, the report formats
  // it as 12,50.
  auto descuento = [](clsRenglonFactura&, LineaVenta& l) {
    l.DescuentoUnitario = M("12.5");
    l.CalcularTotales();
  };
  // The same line in both looks. The list writes the plain quantity, leaves the warehouse and a
  // zero discount blank and joins the pattern text to the description. The report writes two
  // decimals, shows the warehouse and leaves the pattern out. In mode 2 the list has no unit price
  // at all.
  const Caso casos[] = {
      {"lista importe", Estilo::Lista, nada, C::ColImporte, "200,00"},
      {"lista con impuesto", Estilo::Lista, sumar, C::ColPrecioUnitario, "112,00"},
      {"lista importe con impuesto", Estilo::Lista, sumar, C::ColImporte, "224,00"},
      {"lista exenta", Estilo::Lista, exenta, C::ColImporte, "200,00"},
      {"reporte con impuesto", Estilo::Reporte, sumar, C::ColImporte, "224,00"},
      {"reporte exenta", Estilo::Reporte, exenta, C::ColPrecioUnitario, "100,00"},
      {"lista extranjera", Estilo::Lista, extranjera, C::ColImporte, "$5,000"},
      {"reporte siempre local", Estilo::Reporte, extranjera, C::ColImporte, "200,00"},
      {"lista otro modo sin precio", Estilo::Lista,
       [](clsRenglonFactura& c, LineaVenta&) { c.SetModoMoneda(2); }, C::ColPrecioUnitario, ""},
      {"lista unidad DEF", Estilo::Lista, def, C::ColUnidad, "DEF"},
      {"reporte unidad DEF vacia", Estilo::Reporte, def, C::ColUnidad, ""},
      {"lista cantidad", Estilo::Lista, nada, C::ColCantidad, "2"},
      {"reporte cantidad", Estilo::Reporte, nada, C::ColCantidad, "2,00"},
      {"lista sin deposito", Estilo::Lista, nada, C::ColDeposito, ""},
      {"reporte deposito", Estilo::Reporte, nada, C::ColDeposito, "PRINCIPAL"},
      {"lista sin descuento", Estilo::Lista, nada, C::ColPorcentajeDescuento, ""},
      {"lista descuento", Estilo::Lista, descuento, C::ColPorcentajeDescuento, "12.5"},
      {"reporte descuento", Estilo::Reporte, descuento, C::ColPorcentajeDescuento, "12,50"},
      {"lista descripcion con patron", Estilo::Lista, nada, C::ColDescripcion, "Martillo Tallas S: 2"},
      {"lista descripcion propia", Estilo::Lista,
       [](clsRenglonFactura&, LineaVenta& l) {
         // A description of its own is shown without the pattern text, and its line break becomes
         // a point so that it fits on one row.
         l.TieneDescripcionPersonal = true;
         l.Descripcion = QStringLiteral("Dos\nlineas");
       },
       C::ColDescripcion, "Dos.lineas"},
      {"lista descripcion con medidas", Estilo::Lista,
       [](clsRenglonFactura&, LineaVenta& l) {
         // Measures in area mode go before the description, without decimals: 800.5 is shown as
         // 800. The pattern text stays out here too.
         l.TieneDescripcionPersonal = true;
         l.ModoCant.UtilizaBalanzaVenta = DatosModoCantidad::kModoArea;
         l.ModoCant.ModoCantX1 = M("1200");
         l.ModoCant.ModoCantY2 = M("800.5");
       },
       C::ColDescripcion, "(1200x800 mm) Martillo"},
      {"reporte botonera", Estilo::Reporte, botonera, C::ColDescripcion, "2 Martillo"},
      {"reporte servicio", Estilo::Reporte, [](clsRenglonFactura&, LineaVenta& l) { l.IndiceServicio = 3; },
       C::ColDescripcion, "Martillo\r\nTécnico 3"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    lineas.Limpiar();
    // All cases share one sale and some of them switch these modes on, so each has to start with
    // them off.
    lineas.SetSumarImpuestoAImporte(false);
    lineas.SetModoMoneda(0);
    lineas.SetEsBotonera(false);
    LineaVenta& l = Agregar();
    // Set before preparar, so that every case starts from the same rate and may still change the
    // line.
    l.AlicuotaImpuesto = M("0.12");
    c.preparar(lineas, l);
    ModeloRenglonesVenta m(lineas, c.estilo);
    // Every case has an editor, but its text is expected only where the line has a service index.
    m.SetEditorServicios(std::make_shared<ServicioConTexto>());
    EXPECT_EQ(Celda(m, c.columna).toString(), QString::fromUtf8(c.texto));
  }
}

// Without a service-line editor of its own the list shows the text of the
// sale's own service lines, once the sale has them.
TEST_F(ModeloRenglones, ElTextoDelServicioEsElDeLaVenta) {
  LineaVenta& l = Agregar();
  l.IndiceServicio = 2;
  // The model is built before the sale has an editor and is not told about it later, so it has to
  // look the editor up in the sale each time a cell is read.
  ModeloRenglonesVenta m(lineas, Estilo::Reporte);
  // A service index without an editor is no error: the cell shows just the item's description.
  EXPECT_EQ(Celda(m, ModeloRenglonesVenta::ColDescripcion).toString(), QStringLiteral("Martillo"));
  lineas.SetEditorServicios(std::make_shared<ServicioConTexto>());
  EXPECT_EQ(Celda(m, ModeloRenglonesVenta::ColDescripcion).toString(), QStringLiteral("Martillo\r\nTécnico 2"));
}

// A visit's line the posting already wrote its patient and staff into
// (a sale validated, a kept sale reopened, a realised visit now pointing
// at the order it made) shows them once; a line that does not carry them
// yet shows them under its text.
TEST_F(ModeloRenglones, ElTextoGuardadoDelServicioNoSeRepite) {
  // Gives the two forms of one service text: the one to show, which starts with its own line
  // break, and the one the posting stores in the description. They differ in wording, so looking
  // for the shown form would not find the stored one.
  class ServicioVisita : public IEditorRenglonServicio {
   public:
    QString DescripcionRenglonVenta(qint32) const override {
      return QStringLiteral("\r\nPaciente: LUIS\r\nPor: DRA01 (ODONT).");
    }
    // This is what a stored description ends with: "Consulta" becomes "Consulta (LUIS)" and the
    // staff on the next line, without the final point.
    QString TextoGuardadoRenglonVenta(qint32) const override {
      return QStringLiteral(" (LUIS)\r\nPor: DRA01 (ODONT)");
    }
  };
  // Text is added only when the description does not carry it yet, whatever personal says:
  // "Consulta larga" is personal and still gets the patient and staff. For an order only the staff
  // counts: "Consulta (LUIS)" gets the "Por:" row, and the realised visit already ends with it and
  // stays the same.
  const struct {
    const char* caso;
    const char* descripcion;
    bool personal;
    const char* vista;
    // The line bills the order (its staff DRA01 (ODONT).) instead of a
    // service line of the sale.
    bool deOrden = false;
  } casos[] = {
      {"sin guardar", "Consulta", false, "Consulta\r\nPaciente: LUIS\r\nPor: DRA01 (ODONT)."},
      {"guardada", "Consulta (LUIS)\r\nPor: DRA01 (ODONT)", true, "Consulta (LUIS)\r\nPor: DRA01 (ODONT)"},
      {"texto propio", "Consulta larga", true, "Consulta larga\r\nPaciente: LUIS\r\nPor: DRA01 (ODONT)."},
      {"orden guardada", "Consulta (LUIS)", true, "Consulta (LUIS)\r\nPor: DRA01 (ODONT).", true},
      {"visita realizada", "Consulta\r\nPor: DRA01 (ODONT).", true, "Consulta\r\nPor: DRA01 (ODONT).", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    lineas.Limpiar();
    LineaVenta& l = Agregar();
    l.Descripcion = QString::fromUtf8(c.descripcion);
    l.TieneDescripcionPersonal = c.personal;
    // A line that bills an order has no service index, so the editor below has nothing to say
    // about it and the staff comes from InfoCuota.
    l.IndiceServicio = c.deOrden ? 0 : 1;
    if (c.deOrden) {
      l.InfoCuota.idOrden = 7;
      l.InfoCuota.Linea.Personal = QStringLiteral("DRA01 (ODONT).");
    }
    lineas.SetEditorServicios(std::make_shared<ServicioVisita>());
    ModeloRenglonesVenta m(lineas, Estilo::Reporte);
    EXPECT_EQ(Celda(m, ModeloRenglonesVenta::ColDescripcion).toString(), QString::fromUtf8(c.vista));
  }
}

TEST_F(ModeloRenglones, LosNumerosVanALaDerecha) {
  Agregar();
  ModeloRenglonesVenta m(lineas, Estilo::Reporte);
  // The role travels as a QVariant and is read back as Qt::Alignment. The checks use & because the
  // value may also carry a vertical flag.
  auto alineacion = [&](int col) { return Celda(m, col, Qt::TextAlignmentRole).value<Qt::Alignment>(); };
  for (int col : {ModeloRenglonesVenta::ColCantidad, ModeloRenglonesVenta::ColPrecioUnitario,
                  ModeloRenglonesVenta::ColImporte, ModeloRenglonesVenta::ColPorcentajeDescuento})
    EXPECT_TRUE(alineacion(col) & Qt::AlignRight) << col;
  for (int col : {ModeloRenglonesVenta::ColItem, ModeloRenglonesVenta::ColDescripcion})
    EXPECT_TRUE(alineacion(col) & Qt::AlignLeft) << col;
}

TEST_F(ModeloRenglones, CadaRepintadoAvisaLoQueCambio) {
  ModeloRenglonesVenta m(lineas, Estilo::Lista);
  // -1 is no valid row, so a dataChanged that never arrives cannot pass for a change in row 0.
  int insertadas = 0, reinicios = 0, cambiadaFila = -1;
  // Both ends of the range are included, so rows 0 to 1 count as two.
  QObject::connect(&m, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int a, int b) {
    insertadas += b - a + 1;
  });
  QObject::connect(&m, &QAbstractItemModel::modelReset, [&] { ++reinicios; });
  QObject::connect(&m, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& a, const QModelIndex&) { cambiadaFila = a.row(); });

  // An empty sale: nothing to select.
  EXPECT_FALSE(m.Repintar().isValid());
  EXPECT_EQ(m.rowCount(), 0);
  Agregar();
  Agregar("1", "5");
  // Two lines were added to the sale without telling the model. One call has to announce both, not
  // just the last, and return the index of the last one.
  const QModelIndex ultima = m.AgregarUltimo();
  EXPECT_EQ(insertadas, 2);
  EXPECT_EQ(ultima.row(), 1);
  // Changing the line through the sale sends no signal; RefrescarRenglon does. It takes the line
  // number, 2, and returns the model's row, 1.
  lineas.LineaEditable(2).Cant = M("7");
  EXPECT_EQ(m.RefrescarRenglon(2).row(), 1);
  EXPECT_EQ(cambiadaFila, 1);
  EXPECT_EQ(Celda(m, ModeloRenglonesVenta::ColCantidad, Qt::DisplayRole, 1).toString(), QStringLiteral("7"));
  // The sale shrank behind the model's back: everything again.
  lineas.Limpiar();
  Agregar();
  // Cleared so that only the resets of the next call are counted, not those of earlier repaints.
  reinicios = 0;
  // The model still counts two rows and the sale now has one, which cannot be told as an
  // insertion, so a single reset is expected and the selection goes to row 0.
  EXPECT_EQ(m.AgregarUltimo().row(), 0);
  EXPECT_EQ(m.rowCount(), 1);
  EXPECT_EQ(reinicios, 1);
  // A row past the end gives an empty value instead of reading a line that does not exist.
  EXPECT_EQ(m.data(m.index(5, 0)), QVariant());
}

}  // namespace
