// The options window: its tree and panels, the Ferrow settings it loads and
// saves, the folder and file choices, and what Aceptar runs and tells.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

#include "AyudaOpciones.h"
#include "clsImpExp.h"
#include "archivos/FileTool.h"
#include "opciones/clsOpcionManager.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "ui/frmOpciones.h"

using impexp::frmOpciones;

namespace {
// Fixture that opens the window over a clsImpExp with a fixed date and the root "/datos", which
// makes the default folder predictable. The two choosers are replaced by lambdas returning
// carpetaElegida and archivoElegido, so a test scripts a dialog by assigning the field before the
// click. Settings a test stores with Establecer before abrir() are the ones Cargar reads. The
// lambdas capture the fixture, so a window must not outlive it.
class VentanaOpciones : public PruebaOpciones {
 protected:
  VentanaOpciones() : opciones(zel), impexp(opciones, QDate(2026, 3, 5), QStringLiteral("/datos")) {}

  std::unique_ptr<frmOpciones> abrir() {
    auto v = std::make_unique<frmOpciones>(impexp);
    // carpetaElegida is read when the chooser is called, not here, so a test can change the answer
    // between clicks; an empty text plays the cancelled dialog. The starting folder is noted in
    // inicios.
    v->EstablecerElegirCarpeta([this](const QString&, const QString& inicio) {
      inicios << inicio;
      return carpetaElegida;
    });
    v->EstablecerElegirArchivo([this](const QString&, const QString&) { return archivoElegido; });
    v->Cargar();
    return v;
  }
  // Emits the tree's signal directly, so the window needs neither to be shown nor a mouse event.
  // The argument is the position in the tree, not the category: position 2 holds key "_4" and
  // selects category 4.
  static void clicNodo(frmOpciones& v, int i) {
    auto* tv = v.findChild<QTreeWidget*>(QStringLiteral("tvOpciones"));
    QTreeWidgetItem* n = tv->topLevelItem(i);
    emit tv->itemClicked(n, 0);
  }
  // Leaves a one-byte file in the temporary folder, closed when f goes out of scope. The caller
  // has to remove it.
  QString archivoReal(const QString& nombre) {
    const QString ruta = QDir::temp().filePath(nombre);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    return ruta;
  }

  // Must stay declared before impexp: members are built in declaration order, and impexp takes
  // this one in its constructor.
  clsOpcionManager opciones;
  clsImpExp impexp;
  QString carpetaElegida;
  QString archivoElegido;
  QStringList inicios;
};

TEST_F(VentanaOpciones, ElArbolMuestraLasCincoCategoriasYCadaNodoSuPanel) {
  auto v = abrir();
  auto* tv = v->findChild<QTreeWidget*>(QStringLiteral("tvOpciones"));
  auto* titulo = v->findChild<QLabel*>(QStringLiteral("lblTituloCategoria"));
  auto* pbO = v->findChild<QStackedWidget*>(QStringLiteral("pbO"));
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Importar/Exportar Datos"));
  struct Nodo {
    const char* clave;
    const char* titulo;
  };
  // In tree order. The keys skip "_2", so from the second node on, the position and the category
  // number do not run in step.
  const Nodo nodos[] = {{"_1", "Archivo Ventas Ferrow"},
                        {"_3", "Precios Movilnet 2010"},
                        {"_4", "Terminal de Datos Velmora"},
                        {"_5", "Datos desde Hoja de Excel"},
                        {"_6", "RNC a Clientes (Rep. Dom.)"}};
  ASSERT_EQ(tv->topLevelItemCount(), 5);
  // Until a node is clicked the category is 0 and the heading repeats the window's title.
  EXPECT_EQ(v->CategoriaActual(), 0);
  EXPECT_EQ(titulo->text(), v->windowTitle());
  // Seeded with the introduction's page before any click. A set drops repeats, so two nodes
  // sharing a panel, or one showing the introduction, would leave fewer than six pages at the end.
  QSet<int> paginas{pbO->currentIndex()};
  for (int i = 0; i < 5; ++i) {
    const QString clave = QString::fromUtf8(nodos[i].clave);
    EXPECT_EQ(tv->topLevelItem(i)->data(0, Qt::UserRole).toString(), clave);
    EXPECT_EQ(tv->topLevelItem(i)->text(0), QString::fromUtf8(nodos[i].titulo));
    EXPECT_EQ(tv->topLevelItem(i)->childCount(), 0);
    clicNodo(*v, i);
    // The category is the key without its underscore: "_4" gives 4.
    EXPECT_EQ(v->CategoriaActual(), clave.mid(1).toInt());
    EXPECT_EQ(titulo->text(), QString::fromUtf8(nodos[i].titulo));
    paginas << pbO->currentIndex();
  }
  EXPECT_EQ(paginas.size(), 6);  // the introduction and one panel each
}

TEST_F(VentanaOpciones, CargaLosAjustesFerrowYLimpiaElNombreForzado) {
  ASSERT_TRUE(impexp.Establecer(clsImpExp::eCodigoTienda, QStringLiteral("T-9")));
  ASSERT_TRUE(impexp.Establecer(clsImpExp::eHoraFinalVentaHoras, 21));
  ASSERT_TRUE(impexp.Establecer(clsImpExp::eHoraFinalVentaMinutos, 30));
  // The colon and the space after it give a single underscore in the name expected below, not two.
  ASSERT_TRUE(impexp.Establecer(clsImpExp::eNombreArchivo, QStringLiteral("ventas del: dia.txt")));
  auto v = abrir();
  EXPECT_EQ(v->findChild<QLineEdit*>(QStringLiteral("txtC1_CodigoTienda"))->text(), QStringLiteral("T-9"));
  EXPECT_EQ(v->findChild<QLineEdit*>(QStringLiteral("txtC1_NombreArchivo"))->text(), QStringLiteral("ventas_del_dia.txt"));
  EXPECT_EQ(v->CarpetaDestino(), QStringLiteral("/datos/Exportar/Archivo Ventas Ferrow/"));
  struct Caso {
    const char* escrito;
    const char* forzado;
  };
  // Spaces and characters such as "/" and "?" turn into underscores, while the dot of the
  // extension stays. A name that comes down to a lone underscore counts as empty, which is why " "
  // and "_" both give "".
  for (const Caso& c : {Caso{"", ""}, Caso{" ", ""}, Caso{"a b.txt", "a_b.txt"}, Caso{"x/y?.csv", "x_y_.csv"},
                        Caso{"_", ""}})
    EXPECT_EQ(frmOpciones::NombreArchivoForzado(QString::fromUtf8(c.escrito)), QString::fromUtf8(c.forzado))
        << c.escrito;
}

TEST_F(VentanaOpciones, UnaCarpetaGuardadaVaciaVuelveALaPredeterminada) {
  // An empty stored folder is not shown as such: Cargar falls back to the folder built on the
  // fixture's "/datos".
  ASSERT_TRUE(impexp.Establecer(clsImpExp::eCarpetaDestino, QString()));
  EXPECT_EQ(abrir()->CarpetaDestino(), QStringLiteral("/datos/Exportar/Archivo Ventas Ferrow/"));
}

TEST_F(VentanaOpciones, CancelarLaCarpetaDejaLaAnterior) {
  auto v = abrir();
  const QString antes = v->CarpetaDestino();
  carpetaElegida.clear();
  v->bC1_AbrirCarpeta_Click();
  EXPECT_EQ(v->CarpetaDestino(), antes);
  // The chooser was called once and was offered the current folder as its starting point.
  EXPECT_EQ(inicios, QStringList{antes});
  carpetaElegida = QStringLiteral("/srv/ferrow");
  v->bC1_AbrirCarpeta_Click();
  // The chosen path had no final slash; the window adds it, so CarpetaDestino can be joined
  // directly with a file name.
  EXPECT_EQ(v->CarpetaDestino(), QStringLiteral("/srv/ferrow/"));
}

TEST_F(VentanaOpciones, CadaPanelGuardaSuPropioArchivo) {
  auto v = abrir();
  // One scripted chooser serves both panels, so its answer changes between the clicks. Reading
  // both back afterwards shows that the second choice did not overwrite the first, and panel 3,
  // never asked, stays empty.
  archivoElegido = QStringLiteral("/tmp/rnc.txt");
  v->bAbrirArchivo_Click(6);
  archivoElegido = QStringLiteral("/tmp/lista.xlsx");
  v->bAbrirArchivo_Click(5);
  EXPECT_EQ(v->ArchivoSeleccionado(6), QStringLiteral("/tmp/rnc.txt"));
  EXPECT_EQ(v->ArchivoSeleccionado(5), QStringLiteral("/tmp/lista.xlsx"));
  EXPECT_EQ(v->ArchivoSeleccionado(3), QString());
}

TEST_F(VentanaOpciones, AceptarGuardaYCorreLaCategoriaElegida) {
  auto v = abrir();
  QList<int> corridas;
  for (const int c : {1, 3, 4, 5, 6})
    v->EstablecerProcedimiento(c, [&corridas, c](frmOpciones&, bool) {
      corridas << c;
      return frmOpciones::Resultado{true, {}};
    });
  v->findChild<QLineEdit*>(QStringLiteral("txtC1_CodigoTienda"))->setText(QStringLiteral("NUEVO"));

  // No category: the prompt, nothing run; the settings are saved anyway.
  v->bGuardar_Click();
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("Seleccione primero una categoría")));
  EXPECT_TRUE(corridas.isEmpty());
  EXPECT_EQ(impexp.Texto(clsImpExp::eCodigoTienda, true), QStringLiteral("NUEVO"));
  // The report date is saved from the real current day, not from the 5 March given to the fixture.
  EXPECT_EQ(impexp.Numero(clsImpExp::eFechaReporteDia, true), QDate::currentDate().day());

  // Category 4's Aceptar runs the panel's export.
  clicNodo(*v, 2);
  v->bGuardar_Click();
  EXPECT_EQ(corridas, QList<int>{4});
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("La operación finalizó con éxito."));

  // A workbook panel with no file asks for one; cancelled, it fails.
  clicNodo(*v, 3);
  archivoElegido.clear();
  // ImpExp is called directly to read its result, which carries the bare reason without the
  // heading bGuardar_Click puts before it.
  const frmOpciones::Resultado sinArchivo = v->ImpExp(false);
  EXPECT_FALSE(sinArchivo.exito);
  EXPECT_EQ(sinArchivo.error, QStringLiteral("Debe seleccionar primero el archivo de Excel"));
  // A real one runs and is remembered as the last workbook.
  archivoElegido = archivoReal(QStringLiteral("impexp_lista.xlsx"));
  EXPECT_TRUE(v->ImpExp(false).exito);
  // The list goes from 4 straight to 4, 5: the cancelled attempt above never reached the
  // procedure.
  EXPECT_EQ(corridas, (QList<int>{4, 5}));
  EXPECT_EQ(impexp.Texto(clsImpExp::eRutaUltimoArchivo, true), archivoElegido);
  QFile::remove(archivoElegido);
}

TEST_F(VentanaOpciones, SinBaseDeDatosLasExportacionesFallanConSuMotivo) {
  auto v = abrir();
  // Positions 0 and 2 are categories 1 and 4. No procedure is replaced in this test, so the window
  // runs its own.
  for (const int nodo : {0, 2}) {
    clicNodo(*v, nodo);
    // Each pass starts without messages; otherwise the second could succeed on the text left by
    // the first.
    mensajes.limpiar();
    v->bGuardar_Click();
    ASSERT_FALSE(mensajes.preguntas().empty());
    EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("Ocurrió uno o más errores en la operación:\n")))
        << nodo;
    // The Ferrow file and the collector package need the database.
    EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("base de datos"))) << nodo;
  }
}
// The window opens where and as large as it was left, under the utility's
// own value names; the first time it is centred.
TEST_F(VentanaOpciones, VuelveALaPosicionYTamanoDeLaVezAnterior) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // Reads the stored value itself instead of asking a window, so the saving is checked apart from
  // the restoring.
  auto guardado = [](const char* nombre) {
    QVariant v;
    ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                              QStringLiteral("Ventanas"), QString::fromLatin1(nombre), v, eNumerico,
                                              -99);
    return v.toInt();
  };
  QSize tamano;
  {
    // This window is destroyed at the end of the block, so the second one can take its place and
    // size only from what was stored.
    auto v = abrir();
    v->show();
    // Within the smallest screen the tests run on (800 by 600).
    tamano = v->size() + QSize(10, 12);
    // Left and top move by different amounts, and the width and height grew by different ones, so
    // swapped values would show.
    v->move(area.left() + 10, area.top() + 20);
    v->resize(tamano);
    v->hide();
  }
  EXPECT_EQ(guardado("IMPEXP50001_W"), tamano.width());
  EXPECT_EQ(guardado("IMPEXP50001_H"), tamano.height());
  auto otra = abrir();
  otra->show();
  EXPECT_EQ(otra->pos(), QPoint(area.left() + 10, area.top() + 20));
  EXPECT_EQ(otra->size(), tamano);
}
}  // namespace
