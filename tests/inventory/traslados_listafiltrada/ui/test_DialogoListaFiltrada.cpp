// The shared pick-one list over a source of rows of our own: its count
// line, the page after page reading with the filter it started with, a
// source that fails (the list says why and chooses nothing), Enter with the
// typing not yet read, and the right-aligned columns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "listas/ui/DialogoListaFiltrada.h"

namespace {

// Rows 1..total, the newest (highest) first, cells "N", "Renglón N" and an
// amount; the filter keeps the rows whose second cell holds it. Pages of
// `pagina` rows when paged; a set `falla` fails the next readings.
class ListaDePrueba : public DialogoListaFiltrada {
 public:
  // Belongs to the test and is held by the list by reference, so a test can set or clear `falla`
  // between readings and see the effect on the next one. It has to be declared before the dialog,
  // to outlive it. `textosPedidos` records the filter of each reading, failed ones included, which
  // lets a test prove that no reading took place.
  struct Fuente {
    qint32 total = 0;
    qint32 pagina = 0;  // 0: read whole
    QString falla;
    QStringList textosPedidos;
  };

  // `ajustar` is static and gets the source as an argument because it runs before `f_` is set. The
  // first reading is made in this body, not left to the base constructor: there a virtual call
  // would not reach the overrides below, and `f_` and `siguiente_` would not be ready.
  ListaDePrueba(Fuente& f, Presentacion p) : DialogoListaFiltrada(ajustar(std::move(p), f), nullptr), f_(f) {
    Refrescar();
  }

  qint32 Abrir(QString* error) { return Mostrar(error); }

 protected:
  // Reads from the top whatever was read before; with `pagina` at 0 the loop in `leer` has no
  // limit and runs down to row 1.
  bool LeerTodas(const QString& texto, QList<Fila>& filas, QString& error) override {
    return leer(texto, true, filas, error);
  }

  bool LeerFilas(const QString& texto, bool desdeElPrincipio, QList<Fila>& filas, bool& completa,
                 QString& error) override {
    // Unpaged: the shared reading of a whole list.
    if (f_.pagina == 0) return DialogoListaFiltrada::LeerFilas(texto, desdeElPrincipio, filas, completa, error);
    if (!leer(texto, desdeElPrincipio, filas, error)) return false;
    // The list is complete once the cursor has passed row 1. With 25 rows in pages of 10 the
    // cursor goes 25, 15, 5, 0, so the third page completes it. A failed reading returns earlier
    // and leaves `completa` as it was.
    completa = siguiente_ == 0;
    return true;
  }

 private:
  bool leer(const QString& texto, bool desdeElPrincipio, QList<Fila>& filas, QString& error) {
    f_.textosPedidos << texto;
    // Failing before the cursor moves means that a retry goes on at the same row, with none
    // skipped or repeated.
    if (!f_.falla.isEmpty()) {
      error = f_.falla;
      return false;
    }
    if (desdeElPrincipio) siguiente_ = f_.total;
    // The page limit counts the rows kept, not the rows looked at. With 25 rows, pages of 10 and
    // the filter "Renglón 1", the first page skips 25 to 20 and keeps 19 to 10, leaving the cursor
    // at 9; the next skips 9 to 2 and keeps only row 1.
    while (siguiente_ > 0 && (f_.pagina == 0 || filas.size() < f_.pagina)) {
      const qint32 n = siguiente_--;
      const QString nombre = QStringLiteral("Renglón %1").arg(n);
      if (!texto.isEmpty() && !nombre.contains(texto)) continue;
      // The row number is also the id, which the tests read back from Qt::UserRole and from
      // Elegido(). Row 7 has the cells "7", "Renglón 7" and "70,00".
      filas << Fila{n, {QString::number(n), nombre, QStringLiteral("%1,00").arg(n * 10)}};
    }
    return true;
  }

  static Presentacion ajustar(Presentacion p, const Fuente& f) {
    p.columnas = {QStringLiteral("Número"), QStringLiteral("Descripción"), QStringLiteral("Monto")};
    // Has to agree with `pagina`, since LeerFilas chooses between whole and paged reading by that
    // same value.
    p.porPaginas = f.pagina > 0;
    return p;
  }

  Fuente& f_;
  // The next row to look at, counting down; 0 means none left. It starts at 0, so the first
  // reading must ask to begin from the top or it would find nothing.
  qint32 siguiente_ = 0;
};

// "Seleccionar", the button that chooses.
QAbstractButton* seleccionar(QDialog& d) {
  // Looks the button up by its role, so the tests don't depend on its caption. Gives nullptr if no
  // button has that role.
  const auto* caja = d.findChild<QDialogButtonBox*>();
  for (QAbstractButton* b : caja->buttons())
    if (caja->buttonRole(b) == QDialogButtonBox::AcceptRole) return b;
  return nullptr;
}

TEST(DialogoListaFiltrada, LaLineaDeCuentaDiceLoQueSeEncontro) {
  struct Caso {
    const char* nombre;
    qint32 total;
    QString textoVacio;
    QString textoCuenta;
    QString esperado;
  };
  const DialogoListaFiltrada::Presentacion porOmision;
  const Caso casos[] = {
      {"ninguno, textos de búsqueda", 0, porOmision.textoVacio, porOmision.textoCuenta,
       QStringLiteral("La búsqueda no arrojo resultados")},
      {"tres, textos de búsqueda", 3, porOmision.textoVacio, porOmision.textoCuenta,
       QStringLiteral("Elementos Encontrados: 3")},
      {"ninguno, textos propios", 0, QStringLiteral("No hay nada"), QStringLiteral("Hay: "),
       QStringLiteral("No hay nada")},
      {"dos, textos propios", 2, QStringLiteral("No hay nada"), QStringLiteral("Hay: "), QStringLiteral("Hay: 2")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ListaDePrueba::Fuente f;
    f.total = c.total;
    DialogoListaFiltrada::Presentacion p;
    p.textoVacio = c.textoVacio;
    p.textoCuenta = c.textoCuenta;
    ListaDePrueba d(f, p);
    EXPECT_EQ(d.Filas(), c.total);
    EXPECT_TRUE(d.Completa());
    EXPECT_EQ(d.Estado()->text(), c.esperado);
    ASSERT_NE(seleccionar(d), nullptr);
    EXPECT_EQ(seleccionar(d)->isEnabled(), c.total > 0);
    // A list read whole has nothing more to read.
    EXPECT_FALSE(d.MasFilas());
    // Still the one reading made by the constructor: MasFilas() answered false without asking the
    // source.
    EXPECT_EQ(f.textosPedidos.size(), 1);
  }
}

TEST(DialogoListaFiltrada, LasPaginasSiguenConElFiltroConQueEmpezo) {
  ListaDePrueba::Fuente f;
  f.total = 25;
  f.pagina = 10;
  ListaDePrueba d(f, {});
  EXPECT_EQ(d.Filas(), 10);
  EXPECT_FALSE(d.Completa());
  // The "+" says that the count is only what has been read so far; it goes away when the last page
  // is in.
  EXPECT_EQ(d.Estado()->text(), QStringLiteral("Elementos Encontrados: 10+"));
  EXPECT_EQ(d.Lista()->currentItem(), d.Lista()->topLevelItem(0));
  EXPECT_EQ(d.Lista()->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 25);

  // Typed but not yet read: the next page still belongs to the list shown.
  d.Filtro()->setText(QStringLiteral("Renglón 1"));
  EXPECT_TRUE(d.MasFilas());
  EXPECT_EQ(d.Filas(), 20);
  EXPECT_EQ(f.textosPedidos.last(), QString());
  // Two pages hold rows 25 to 6, so index 19 is row 25 - 19 = 6.
  EXPECT_EQ(d.Lista()->topLevelItem(19)->data(0, Qt::UserRole).toInt(), 6);
  EXPECT_TRUE(d.MasFilas());
  EXPECT_EQ(d.Filas(), 25);
  EXPECT_TRUE(d.Completa());
  EXPECT_EQ(d.Estado()->text(), QStringLiteral("Elementos Encontrados: 25"));
  EXPECT_FALSE(d.MasFilas());
  // The constructor's reading and two pages; the refused call before this did not reach the
  // source.
  EXPECT_EQ(f.textosPedidos.size(), 3);

  // Read again from the top with the filter: rows 19..10 and 1.
  EXPECT_TRUE(d.Refrescar());
  EXPECT_EQ(f.textosPedidos.last(), QStringLiteral("Renglón 1"));
  EXPECT_EQ(d.Filas(), 10);
  EXPECT_EQ(d.Lista()->topLevelItemCount(), 10);
  EXPECT_EQ(d.Lista()->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 19);
  EXPECT_TRUE(d.MasFilas());
  EXPECT_EQ(d.Filas(), 11);
  EXPECT_EQ(d.Lista()->topLevelItem(10)->text(1), QStringLiteral("Renglón 1"));
  EXPECT_EQ(f.textosPedidos.last(), QStringLiteral("Renglón 1"));
}

TEST(DialogoListaFiltrada, ElFinDeLaListaEnPantallaLeeLaSiguientePagina) {
  ListaDePrueba::Fuente f;
  f.total = 300;
  f.pagina = 100;
  ListaDePrueba d(f, {});
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  QScrollBar* barra = d.Lista()->verticalScrollBar();
  ASSERT_GT(barra->maximum(), 0);
  // Halfway down must not read; only reaching the end does.
  barra->setValue(barra->maximum() / 2);
  EXPECT_EQ(d.Filas(), 100);
  barra->setValue(barra->maximum());
  // One page for one arrival at the end: 200 rows, not all 300.
  EXPECT_EQ(d.Filas(), 200);
  EXPECT_EQ(d.Estado()->text(), QStringLiteral("Elementos Encontrados: 200+"));
}

TEST(DialogoListaFiltrada, UnaListaEnteraNoLeeAlLlegarAlFin) {
  ListaDePrueba::Fuente f;
  f.total = 300;
  ListaDePrueba d(f, {});
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  QScrollBar* barra = d.Lista()->verticalScrollBar();
  ASSERT_GT(barra->maximum(), 0);
  barra->setValue(barra->maximum());
  EXPECT_EQ(d.Filas(), 300);
  EXPECT_EQ(f.textosPedidos.size(), 1);
}

TEST(DialogoListaFiltrada, UnaFuenteQueFallaLoDiceYNoEligeNada) {
  ListaDePrueba::Fuente f;
  f.total = 5;
  // Set before the dialog is built, so the constructor's own reading is the one that fails.
  f.falla = QStringLiteral("Error al intentar ejecutar busqueda");
  ListaDePrueba d(f, {});
  EXPECT_EQ(d.Filas(), 0);
  EXPECT_EQ(d.Estado()->text(), f.falla);
  EXPECT_FALSE(seleccionar(d)->isEnabled());
  QString error;
  // Not shown: the caller hears why.
  EXPECT_EQ(d.Abrir(&error), 0);
  EXPECT_EQ(error, f.falla);
  EXPECT_FALSE(d.isVisible());

  // Mended, it reads; a later failure leaves nothing stale behind.
  f.falla.clear();
  EXPECT_TRUE(d.Refrescar());
  EXPECT_EQ(d.Filas(), 5);
  EXPECT_TRUE(seleccionar(d)->isEnabled());
  f.falla = QStringLiteral("Sin conexión");
  EXPECT_FALSE(d.Refrescar());
  // A failed reading from the top empties the list, unlike a failed next page, which keeps the
  // rows already shown.
  EXPECT_EQ(d.Filas(), 0);
  EXPECT_EQ(d.Lista()->topLevelItemCount(), 0);
  EXPECT_EQ(d.Estado()->text(), QStringLiteral("Sin conexión"));
  EXPECT_FALSE(seleccionar(d)->isEnabled());
}

TEST(DialogoListaFiltrada, UnaPaginaQueFallaDejaLoLeido) {
  ListaDePrueba::Fuente f;
  f.total = 25;
  f.pagina = 10;
  ListaDePrueba d(f, {});
  f.falla = QStringLiteral("Sin conexión");
  EXPECT_FALSE(d.MasFilas());
  EXPECT_EQ(d.Filas(), 10);
  EXPECT_EQ(d.Lista()->topLevelItemCount(), 10);
  EXPECT_EQ(d.Estado()->text(), QStringLiteral("Sin conexión"));
  EXPECT_FALSE(d.Completa());
  f.falla.clear();
  EXPECT_TRUE(d.MasFilas());
  // The retry continues where the failed page would have begun, with rows 15 to 6, and brings the
  // list to 20.
  EXPECT_EQ(d.Filas(), 20);
}

TEST(DialogoListaFiltrada, EnterLeeLoTecleadoAntesDeElegir) {
  ListaDePrueba::Fuente f;
  f.total = 12;
  ListaDePrueba d(f, {});
  d.show();
  QApplication::setActiveWindow(&d);
  // The list starts on the newest row; what was typed picks another.
  QTest::keyClicks(d.Filtro(), QStringLiteral("7"));
  // The typing has not been read yet, so all 12 rows are still listed and row 12 is the one a
  // hasty Enter would choose.
  EXPECT_EQ(d.Filas(), 12);
  QTest::keyClick(d.Filtro(), Qt::Key_Return);
  EXPECT_EQ(d.Filas(), 1);
  EXPECT_EQ(d.Elegido(), 7);
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST(DialogoListaFiltrada, EnterSinFilasNoEligeNiCierra) {
  ListaDePrueba::Fuente f;
  f.total = 3;
  ListaDePrueba d(f, {});
  d.show();
  QApplication::setActiveWindow(&d);
  // No "Renglón N" contains this text, so the reading that Enter makes finds no row to choose.
  QTest::keyClicks(d.Filtro(), QStringLiteral("nada"));
  QTest::keyClick(d.Filtro(), Qt::Key_Return);
  EXPECT_EQ(d.Filas(), 0);
  EXPECT_EQ(d.Elegido(), 0);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.Estado()->text(), QStringLiteral("La búsqueda no arrojo resultados"));
}

TEST(DialogoListaFiltrada, PresentaSusCaptionsYAlineaLasColumnasPedidas) {
  ListaDePrueba::Fuente f;
  f.total = 4;
  f.pagina = 2;
  DialogoListaFiltrada::Presentacion p;
  p.nombre = QStringLiteral("DialogoDePrueba");
  p.titulo = QStringLiteral("Búsqueda de prueba");
  p.ayudaFiltro = QStringLiteral("Número o descripción");
  p.nombreLista = QStringLiteral("lstPrueba");
  // Column indexes start at 0, so 2 is "Monto", the last of the three that `ajustar` sets.
  p.columnasDerecha = {2};
  ListaDePrueba d(f, p);
  EXPECT_EQ(d.objectName(), QStringLiteral("DialogoDePrueba"));
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Búsqueda de prueba"));
  EXPECT_EQ(d.Filtro()->placeholderText(), QStringLiteral("Número o descripción"));
  EXPECT_EQ(d.Lista()->objectName(), QStringLiteral("lstPrueba"));
  EXPECT_EQ(d.Lista()->columnCount(), 3);
  EXPECT_EQ(d.Lista()->headerItem()->text(2), QStringLiteral("Monto"));
  // Brings in the second page of 2, so the loop checks the alignment of rows added later as well
  // as those of the first reading.
  ASSERT_TRUE(d.MasFilas());
  for (int i = 0; i < d.Lista()->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* it = d.Lista()->topLevelItem(i);
    EXPECT_EQ(it->textAlignment(2), int(Qt::AlignRight | Qt::AlignVCenter)) << i;
    EXPECT_NE(it->textAlignment(1) & int(Qt::AlignRight), int(Qt::AlignRight)) << i;
  }
}

}  // namespace
