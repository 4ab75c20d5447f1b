// The report launcher offscreen, on each engine: the categories and their
// titles, the search over titles and descriptions, the company and branch
// lists each entry allows, what Seleccionar refuses and what it hands the
// command (the right first, then the chosen company for that run only),
// and Configurar.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "FixtureLanzador.h"
#include "engine/EstadoReportes.h"
#include "engine/ListasCompaniaLanzador.h"
#include "RegistroServicios.h"
#include "engine/VentanasReportes.h"
#include "engine/ui/VentanasLanzador.h"
#include "engine/ui/frmLanzadorReporte.h"

namespace {

// Both captions are asked of ListasCompaniaLanzador instead of being typed here, so the tests that
// pick these rows by their text follow a change of wording there.
const QString kTodas = ListasCompaniaLanzador::TextoTodasCompanias();
const QString kTodasSedes = ListasCompaniaLanzador::TextoTodasSedes();
// Row of "Ventas" counted from zero: Fiscales 0, Inventario 1, Ventas 2. A category added before
// it would shift this number and also the literal 5 that the tests use for Compras.
constexpr int kVentas = 2;

// Keeps the row order and any repeated texts, so comparing the result with a QStringList checks
// the order and the duplicates as well as the contents.
QStringList textos(QListWidget* l) {
  QStringList r;
  for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
  return r;
}

// Runs once per database engine over two companies with two branches each. The tests drive the
// real widgets by object name, while the commands are replaced by a recorder, so a press of
// Seleccionar ends as an entry in corridas_ and message boxes are answered and logged by guion_.
class Lanzador : public PruebaLanzador {
 protected:
  void SetUp() override {
    PruebaLanzador::SetUp();
    // A skip or fatal failure inside the base SetUp only returns from that function, so it has to
    // be looked at here; otherwise the inserts below would run without a usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    compania(QStringLiteral("C1"), QStringLiteral("EMPRESA UNO"));
    sede(QStringLiteral("C1"), QStringLiteral("S1"), QStringLiteral("FISCAL UNO"), true);
    sede(QStringLiteral("C1"), QStringLiteral("S2"), QStringLiteral("TIENDA UNO"), false, QStringLiteral("DEF"));
    compania(QStringLiteral("C2"), QStringLiteral("EMPRESA DOS"));
    // Branch code S1 exists in both companies, so a branch is only identified together with its
    // company. S2 exists in C1 alone, which shows whether a change of company really moved the
    // branch.
    sede(QStringLiteral("C2"), QStringLiteral("S1"), QStringLiteral("FISCAL DOS"), true);
    sede(QStringLiteral("C2"), QStringLiteral("S7"), QStringLiteral("TIENDA DOS"));
    // The report's right with a description of its own, in place of the
    // one a new database brings.
    sql("DELETE FROM DetalleArbol WHERE idModulo = 'REPORTES' AND idCategoria = 26048");
    // The title "Listado General de Clientes" has no "iva" in it, only this description has, so
    // the search test finds that entry through the description alone.
    sql("INSERT INTO DetalleArbol (idModulo, idCategoria, Padre, Nombre, Descripcion) VALUES ('REPORTES', 26048, 0, "
        "'Clientes', 'Los clientes con su condición ante el IVA')");
    // Bait for the search: the text contains IVA but the row belongs to module VENTAS. A lookup
    // that ignored the module could bring an extra title into the results for "iva".
    sql("INSERT INTO DetalleArbol (idModulo, idCategoria, Padre, Nombre, Descripcion) VALUES ('VENTAS', 26050, 0, "
        "'Otro', 'Servicios con IVA de otro módulo')");
  }

  // A launcher prepared and filled for the user's company C1 and branch S2.
  std::unique_ptr<frmLanzadorReporte> abrir(bool p171 = true, bool p173 = true, bool p174 = false) {
    // The order matters: PrepararForm comes first, then the recorder is put into the form's
    // commands, then LlenarForm fills the lists. By the cases below, p171 opens the company list,
    // p173 the branch list, and p174 allows all branches in the sales book.
    auto f = std::make_unique<frmLanzadorReporte>();
    EXPECT_TRUE(f->PrepararForm(*reportes_));
    grabarCorridas(*f->Comandos());
    EXPECT_TRUE(f->LlenarForm(QStringLiteral("C1"), QStringLiteral("S2"), p171, p173, false, p174));
    return f;
  }
  // The name must be that of an existing list, because the callers use the returned pointer
  // without checking it for null.
  static QListWidget* lista(frmLanzadorReporte& f, const char* nombre) {
    return f.findChild<QListWidget*>(QString::fromLatin1(nombre));
  }
  // Takes the first row whose whole text matches and makes it current, which fires the same
  // signals as a user's choice. The ASSERT only leaves this helper: the failure is recorded, but
  // the calling test goes on.
  static void elegir(frmLanzadorReporte& f, const char* nombre, const QString& texto) {
    QListWidget* l = lista(f, nombre);
    const auto hallados = l->findItems(texto, Qt::MatchExactly);
    ASSERT_FALSE(hallados.isEmpty()) << nombre << ": " << texto.toStdString();
    l->setCurrentItem(hallados.first());
  }
  // The category has to be set first, since that refills liTitulo; looking for the title earlier
  // would search the previous category's rows.
  static void entrada(frmLanzadorReporte& f, int categoria, const QString& titulo) {
    lista(f, "liCategoria")->setCurrentRow(categoria);
    elegir(f, "liTitulo", titulo);
  }
  // Reads the selection and not the current row, because a list can have a current row with
  // nothing selected. The marker text keeps "nothing selected" apart from a row with an empty
  // text.
  static QString actual(frmLanzadorReporte& f, const char* nombre) {
    const auto elegidos = lista(f, nombre)->selectedItems();
    return elegidos.isEmpty() ? QStringLiteral("<ninguno>") : elegidos.first()->text();
  }
  // A click on a disabled button does nothing in Qt, so a test that expects no run should also
  // check the message or another effect.
  static void seleccionar(frmLanzadorReporte& f) { f.findChild<QPushButton*>(QStringLiteral("bSeleccionar"))->click(); }
};

TEST_P(Lanzador, AbreEnLaPrimeraCategoria) {
  auto f = abrir();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Reportes de Velmora"));
  EXPECT_EQ(textos(lista(*f, "liCategoria")),
            (QStringList{"Fiscales", "Inventario", "Ventas", "Caja y Bancos", "Cuentas", "Compras", "Servicios",
                         "Auditoría"}));
  EXPECT_EQ(lista(*f, "liCategoria")->currentRow(), 0);
  EXPECT_EQ(textos(lista(*f, "liTitulo")),
            (QStringList{"Resumen Declaración del IVA Periodo", "Libro de Compras IVA", "Libro de Ventas IVA",
                         "Relación Diaria de Ventas", "Resumen Ventas Impresora Fiscal", "Libro fiscal de licores",
                         "Rotación Inventario (Art. 177 Reg. I.S.L.R.)", "Resumen Movimiento Inventario",
                         "Relación Impuestos Municipales"}));
  // The form has not been shown here, so isVisible would be false for any child; isVisibleTo asks
  // whether the search panel would appear once the form does.
  EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("pBusqueda"))->isVisibleTo(f.get()));
  // Nothing chosen yet: no explanation and no company choice.
  EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lbExplicacion"))->text(), QString());
  EXPECT_FALSE(lista(*f, "liCompania")->isEnabled());

  lista(*f, "liCategoria")->setCurrentRow(kVentas);
  const QStringList ventas = textos(lista(*f, "liTitulo"));
  ASSERT_EQ(ventas.size(), 19);
  EXPECT_EQ(ventas.first(), QStringLiteral("Listado General de Clientes"));
  EXPECT_EQ(ventas.last(), QStringLiteral("Listado de Operaciones de Venta"));
  // The explanation comes from the DetalleArbol row written in SetUp, which proves that it is read
  // from the database for the chosen title.
  elegir(*f, "liTitulo", QStringLiteral("Listado General de Clientes"));
  EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lbExplicacion"))->text(),
            QStringLiteral("Los clientes con su condición ante el IVA"));
}

TEST_P(Lanzador, BuscaEnTitulosYDescripciones) {
  auto f = abrir();
  QLineEdit* b = f->findChild<QLineEdit*>(QStringLiteral("B"));
  // The search ignores case and matches inside words: "iva" finds the three IVA titles,
  // "Comparativa" by its ending, and the customer list by its description. "Resumen Movimiento
  // Inventario" is expected twice because entries of different categories can share a title and
  // are not merged.
  struct Caso {
    const char* texto;
    QStringList titulos;
  } casos[] = {
      {"iva",
       {"Resumen Declaración del IVA Periodo", "Libro de Compras IVA", "Libro de Ventas IVA",
        "Comparativa de Precios", "Listado General de Clientes"}},
      {"MOVIMIENTO INV", {"Resumen Movimiento Inventario", "Resumen Movimiento Inventario",
                          "Movimiento Inventario por Item"}},
      {"zzz", {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.texto);
    // The same box serves all the cases and keyClicks adds to the text already there, so without
    // this the second case would search for "ivaMOVIMIENTO INV".
    b->clear();
    QTest::keyClicks(b, QString::fromUtf8(caso.texto));
    EXPECT_TRUE(f->BusquedaActiva());
    EXPECT_EQ(textos(lista(*f, "liCategoria")), QStringList{QStringLiteral("(Búsqueda activada)")});
    EXPECT_EQ(textos(lista(*f, "liTitulo")), caso.titulos);
  }
  // A click on the category list does nothing while searching.
  lista(*f, "liCategoria")->setCurrentRow(0);
  // The last case, "zzz", left the title list empty, so any title here could only have come from
  // the category click.
  EXPECT_TRUE(textos(lista(*f, "liTitulo")).isEmpty());

  b->clear();
  EXPECT_FALSE(f->BusquedaActiva());
  EXPECT_EQ(lista(*f, "liCategoria")->count(), 8);
  // Ending the search brings the eight categories back with none selected, so a category has to be
  // chosen again before titles appear; row 5 is Compras, with its single title.
  EXPECT_TRUE(lista(*f, "liCategoria")->selectedItems().isEmpty());
  lista(*f, "liCategoria")->setCurrentRow(5);
  EXPECT_EQ(textos(lista(*f, "liTitulo")), QStringList{QStringLiteral("Relación de Gastos y Egresos")});
}

TEST_P(Lanzador, LasListasDeCompaniaSegunLaEntrada) {
  struct Caso {
    const char* nombre;
    bool p171, p173;
    int categoria;
    const char* titulo;
    bool compania, sede;
  } casos[] = {
      {"daily sales with both rights", true, true, kVentas, "Resumen de ventas", true, true},
      {"daily sales without the branch right", true, false, kVentas, "Resumen de ventas", true, false},
      {"sales book with neither right", false, false, 0, "Libro de Ventas IVA", false, false},
      {"a report without choice", true, true, kVentas, "Listado General de Clientes", false, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    auto f = abrir(caso.p171, caso.p173);
    // The rights do not change what the lists hold: both companies are there in each case, with
    // the user's own selected. Rights and entry together only decide whether the lists are
    // enabled.
    EXPECT_EQ(textos(lista(*f, "liCompania")), (QStringList{kTodas, "EMPRESA UNO", "EMPRESA DOS"}));
    EXPECT_EQ(actual(*f, "liCompania"), QStringLiteral("EMPRESA UNO"));
    EXPECT_EQ(actual(*f, "liSede"), QStringLiteral("TIENDA UNO"));
    // One of the two rights is enough: true with 171 alone, false only in the case that has
    // neither.
    EXPECT_EQ(f->SePuedeMostrar(), caso.p171 || caso.p173);
    entrada(*f, caso.categoria, QString::fromUtf8(caso.titulo));
    EXPECT_EQ(lista(*f, "liCompania")->isEnabled(), caso.compania);
    EXPECT_EQ(lista(*f, "liSede")->isEnabled(), caso.sede);
  }

  // Leaving an entry that allowed the choice puts the user's company and
  // branch back.
  auto f = abrir();
  entrada(*f, kVentas, QStringLiteral("Resumen de ventas"));
  elegir(*f, "liCompania", QStringLiteral("EMPRESA DOS"));
  // Choosing a company refills the branch list with that company's branches. The user's S2 does
  // not exist in C2, so the selection lands on S1, the fiscal branch.
  EXPECT_EQ(textos(lista(*f, "liSede")), (QStringList{kTodasSedes, "FISCAL DOS", "TIENDA DOS"}));
  EXPECT_EQ(f->SedeSeleccionada(), QStringLiteral("S1"));
  // This entry offers no company choice, so moving to it must undo EMPRESA DOS; otherwise the
  // disabled lists would go on showing a company the user can no longer change.
  elegir(*f, "liTitulo", QStringLiteral("Ventas por Vendedor"));
  EXPECT_EQ(actual(*f, "liCompania"), QStringLiteral("EMPRESA UNO"));
  EXPECT_EQ(f->CompaniaSeleccionada(), QStringLiteral("C1"));
  EXPECT_EQ(f->SedeSeleccionada(), QStringLiteral("S2"));
  // Code can still set the row of a disabled list. "All companies" is reported as an empty code,
  // and the branch list shrinks to its "all" row.
  elegir(*f, "liCompania", kTodas);
  EXPECT_EQ(textos(lista(*f, "liSede")), QStringList{kTodasSedes});
  EXPECT_EQ(f->CompaniaSeleccionada(), QString());
}

TEST_P(Lanzador, SeleccionarRechazaLoQueElReporteNoAdmite) {
  // Both entries' rights are granted beforehand, so a refusal below can only come from the company
  // and branch chosen.
  app_->ConcederTodos({20049, 25032});
  struct Caso {
    const char* nombre;
    bool p174;
    int categoria;
    const char* titulo;
    QString compania, sede;
    QString mensaje;  // empty: it runs
  } casos[] = {
      {"daily sales for all branches", true, kVentas, "Resumen de ventas", "EMPRESA DOS", kTodasSedes,
       "No está permitido seleccionar la opción \"Todas las sucursales\" para este reporte\r\n\r\nFavor seleccione "
       "una sucursal"},
      {"sales book for all companies", true, 0, "Libro de Ventas IVA", kTodas, kTodasSedes,
       "No está permitido seleccionar la opción \"Todas las compañías\" para este reporte\r\n\r\nFavor seleccione "
       "una compañía"},
      {"sales book for all branches without 174", false, 0, "Libro de Ventas IVA", "EMPRESA DOS", kTodasSedes,
       "No está permitido seleccionar la opción \"Todas las sucursales\" para este reporte\r\n\r\nFavor seleccione "
       "una sucursal"},
      {"sales book for all branches with 174", true, 0, "Libro de Ventas IVA", "EMPRESA DOS", kTodasSedes, ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    corridas_.clear();
    guion_.limpiar();
    auto f = abrir(true, true, caso.p174);
    entrada(*f, caso.categoria, QString::fromUtf8(caso.titulo));
    // Company before branch, because choosing the company rebuilds the branch list and would drop
    // a branch picked earlier.
    elegir(*f, "liCompania", caso.compania);
    elegir(*f, "liSede", caso.sede);
    // The answer is queued before the click, since a message box is answered while the click is
    // still being handled.
    guion_.responder(caso.mensaje.isEmpty() ? vb::Cancel : vb::OK);
    seleccionar(*f);
    if (caso.mensaje.isEmpty()) {
      ASSERT_EQ(corridas_.size(), 1u);
      ASSERT_TRUE(corridas_[0].alcance);
      EXPECT_EQ(corridas_[0].alcance->CompaniaCodigo, QStringLiteral("C2"));
      // An empty branch code next to a filled company code stands for all the branches of that one
      // company.
      EXPECT_EQ(corridas_[0].alcance->CompaniaSede, QString());
    } else {
      EXPECT_TRUE(corridas_.empty());
      ASSERT_FALSE(guion_.preguntas().empty());
      EXPECT_EQ(guion_.preguntas()[0].texto, caso.mensaje);
      EXPECT_EQ(guion_.preguntas()[0].estilo, vb::Exclamation);
      EXPECT_EQ(guion_.preguntas()[0].titulo, QStringLiteral("Reportes de Velmora"));
    }
  }
}

// The company chosen limits the launcher's run only: the library keeps its
// own scope for every later run.
TEST_P(Lanzador, LaCompaniaElegidaEsSoloDeEsaCorrida) {
  app_->Conceder(20049);
  std::shared_ptr<EstadoReportes> estado = EstadoReportes::Actual();
  ASSERT_TRUE(estado);
  // A copy, not a reference: comparing it after the run shows whether the launcher wrote the
  // chosen company into the shared state.
  const AlcanceCompania antes = estado->AlcancePredeterminado();
  auto f = abrir();
  f->show();
  entrada(*f, kVentas, QStringLiteral("Resumen de ventas"));
  elegir(*f, "liCompania", QStringLiteral("EMPRESA DOS"));
  elegir(*f, "liSede", QStringLiteral("TIENDA DOS"));
  guion_.responder(vb::Cancel);
  seleccionar(*f);
  ASSERT_EQ(corridas_.size(), 1u);
  EXPECT_EQ(corridas_[0].numero, 5);
  ASSERT_TRUE(corridas_[0].alcance);
  EXPECT_EQ(corridas_[0].alcance->CompaniaCodigo, QStringLiteral("C2"));
  EXPECT_EQ(corridas_[0].alcance->CompaniaSede, QStringLiteral("S7"));
  EXPECT_EQ(corridas_[0].alcance->CompaniaNombre, QStringLiteral("EMPRESA DOS (TIENDA DOS)"));
  EXPECT_EQ(estado->AlcancePredeterminado(), antes);
  EXPECT_TRUE(f->isVisible()) << "the window stays for the next choice";

  // An entry without a choice runs in the library's scope.
  app_->Conceder(26028);
  // The first run is dropped, so the size check and index 0 below refer to the second run only.
  corridas_.clear();
  elegir(*f, "liTitulo", QStringLiteral("Ventas por Vendedor"));
  guion_.responder(vb::Cancel);
  seleccionar(*f);
  ASSERT_EQ(corridas_.size(), 1u);
  // No scope at all is handed over, which is different from a scope with empty codes: the latter
  // would mean "all".
  EXPECT_FALSE(corridas_[0].alcance);
}

TEST_P(Lanzador, SinElDerechoSeAvisaAntesDeLeerLaCompania) {
  auto f = abrir();
  entrada(*f, kVentas, QStringLiteral("Resumen de ventas"));
  elegir(*f, "liCompania", QStringLiteral("EMPRESA DOS"));
  elegir(*f, "liSede", QStringLiteral("TIENDA DOS"));
  // The branch goes away after the lists were filled: its scope cannot be
  // loaded any more.
  sql("DELETE FROM CompaniasSede WHERE idCompania = 'C2' AND idCompaniaSede = 'S7'");

  guion_.responder(vb::OK);
  seleccionar(*f);
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.preguntas()[0].texto, QStringLiteral("No se tiene los permisos requeridos para mostrar este "
                                                       "reporte. Puede seleccionar otro reporte."));
  EXPECT_EQ(guion_.preguntas()[0].titulo, QStringLiteral("Acceso denegado"));
  // One message and one question for the right: the denial came first, and the deleted branch was
  // never reported. If the scope were loaded before the right was checked, the click would end
  // without this message.
  EXPECT_EQ(app_->VecesPreguntado(20049), 1);

  // With the right, a scope that cannot be loaded stops quietly.
  app_->Conceder(20049);
  // Clears the denial of the first click, so the empty check below speaks only for the second one.
  guion_.limpiar();
  seleccionar(*f);
  EXPECT_TRUE(guion_.preguntas().empty());
  EXPECT_TRUE(corridas_.empty());
}

// Enter in the search box and the category list moves on and presses no
// button; in the title list, and a double click on a title, it selects.
TEST_P(Lanzador, EnterYDobleClic) {
  app_->Conceder(26022);
  auto f = abrir();
  f->show();
  // Key events reach the intended widget through focus, which needs a shown and active window.
  QApplication::setActiveWindow(f.get());
  QLineEdit* b = f->findChild<QLineEdit*>(QStringLiteral("B"));
  // The casts give the braced list a single element type; a QLineEdit pointer and a QListWidget
  // pointer alone would not deduce one.
  for (QWidget* w : {static_cast<QWidget*>(b), static_cast<QWidget*>(lista(*f, "liCategoria"))}) {
    SCOPED_TRACE(w->objectName().toStdString());
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_TRUE(f->isVisible());
    // Enter in a dialog normally presses the default button. With no title chosen Seleccionar
    // would warn and Cerrar would hide the window, so these two checks catch either one.
    EXPECT_TRUE(guion_.preguntas().empty()) << "no button was pressed";
  }
  entrada(*f, 5, QStringLiteral("Relación de Gastos y Egresos"));
  QListWidget* t = lista(*f, "liTitulo");
  // Two answers, one for the run started by Enter and one for the run started by the double click.
  guion_.responder(vb::Cancel).responder(vb::Cancel);
  t->setFocus();
  QTest::keyClick(t, Qt::Key_Return);
  ASSERT_EQ(corridas_.size(), 1u);
  EXPECT_EQ(corridas_[0].numero, 68);
  // visualItemRect gives viewport coordinates, so the mouse events below go to the viewport and
  // not to the list itself.
  const QRect r = t->visualItemRect(t->item(0));
  // The view takes a double click on the item its press landed on.
  QTest::mousePress(t->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, r.center());
  // The list was not cleared, so exactly two means one run from Enter and one from the double
  // click, with none added by the plain press.
  EXPECT_EQ(corridas_.size(), 2u);
}

TEST_P(Lanzador, SeleccionarSinReporteAvisa) {
  auto f = abrir();
  // Taken after opening, so rights asked while the form was being filled do not count; the
  // equality below shows that a missing title is noticed before any right is asked.
  const int antes = app_->PermisosPreguntados();
  guion_.responder(vb::OK);
  seleccionar(*f);
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.preguntas()[0].texto, QStringLiteral("Favor seleccione primero un reporte de la lista derecha"));
  EXPECT_EQ(guion_.preguntas()[0].estilo, vb::Exclamation);
  EXPECT_EQ(app_->PermisosPreguntados(), antes);
}

TEST_P(Lanzador, ConfigurarAbreLoElegidoYCierra) {
  // 20055 is granted and 25025 is not, so choosing the labels opens nothing, yet the launcher
  // still closes.
  app_->Conceder(20055);
  struct Caso {
    const char* nombre;
    qint32 opcion;
    QStringList ventanas;
    bool cierra;
  } casos[] = {
      {"cancelled", 0, {}, false},
      {"the report options", 1, {"opciones"}, true},
      {"the labels without their right", 2, {}, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    ventanas_.clear();
    auto f = abrir();
    QString titulo, uno, dos;
    // Stands in for the option box. It is called during the click, while the captured locals are
    // alive; 0 means cancelled, 1 the first text and 2 the second.
    f->PedirOpcion = [&](const QString& t, const QString& a, const QString& b) {
      titulo = t;
      uno = a;
      dos = b;
      return caso.opcion;
    };
    f->show();
    f->findChild<QPushButton*>(QStringLiteral("bConfigurar"))->click();
    EXPECT_EQ(titulo, QStringLiteral("¿Qué desea configurar?"));
    EXPECT_EQ(uno, QStringLiteral("Configurar Reportes"));
    EXPECT_EQ(dos, QStringLiteral("Configurar Etiquetas"));
    EXPECT_EQ(ventanas_, caso.ventanas);
    EXPECT_EQ(f->isVisible(), !caso.cierra);
  }
  // Counted over the three cases: only the labels case asks for 25025, so neither cancelling nor
  // the report options touch it.
  EXPECT_EQ(app_->VecesPreguntado(25025), 1);
}

// The service opens the launcher through its windows, on the library's
// company and branch and with the rights it read when it was made.
TEST_P(Lanzador, ElServicioAbreElLanzadorModal) {
  // Must come before the service is made, because it reads these rights in its construction; the
  // fixture's own service was built earlier and would not see them.
  app_->ConcederTodos({171, 173});
  auto r = std::make_unique<clsZelReportes>(std::make_shared<ConectorReportesDePrueba>(app_.get()));
  RegistroServicios::Instalar<VentanasReportes>(std::make_shared<VentanasLanzador>());
  QString compania, sede, caption;
  bool modal = false, mostrar = false;
  // Queued before the call that blocks: LanzadorReporte runs a modal loop, and the timer fires
  // inside it. The values are copied out because the form is not available afterwards, and the
  // click on bCerrar is what lets the call return.
  QTimer::singleShot(0, [&] {
    auto* f = qobject_cast<frmLanzadorReporte*>(QApplication::activeModalWidget());
    ASSERT_TRUE(f);
    modal = f->isModal();
    caption = f->windowTitle();
    compania = f->CompaniaSeleccionada();
    sede = f->SedeSeleccionada();
    mostrar = f->SePuedeMostrar();
    f->findChild<QPushButton*>(QStringLiteral("bCerrar"))->click();
  });
  r->LanzadorReporte();
  // The registry is shared by the whole process, so the windows are withdrawn to keep them out of
  // the following tests.
  RegistroServicios::Retirar<VentanasReportes>();
  EXPECT_TRUE(modal);
  EXPECT_EQ(caption, QStringLiteral("Reportes de Velmora"));
  EXPECT_EQ(compania, QStringLiteral("C1"));
  EXPECT_EQ(sede, QStringLiteral("S2"));
  EXPECT_TRUE(mostrar);
}

TEST_P(Lanzador, SinBaseNoSeMuestra) {
  clsDB sinConexion;
  AplicacionLanzador app(&sinConexion);
  clsZelReportes r(std::make_shared<ConectorReportesDePrueba>(&app));
  // Declared last so that it is destroyed first, before the service, application and connection it
  // was prepared with.
  frmLanzadorReporte f;
  // Preparing needs no connection; it is filling the lists that fails, with a message that needs
  // its OK queued first.
  ASSERT_TRUE(f.PrepararForm(r));
  guion_.responder(vb::OK);
  EXPECT_FALSE(f.LlenarForm(QStringLiteral("C1"), QStringLiteral("S1"), true, true, false, false));
}

VELMORA_EN_CADA_MOTOR(Lanzador);

}  // namespace
