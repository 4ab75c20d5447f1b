// The search list and the number correction windows on each engine: the
// list shows what the search finds and follows the filter typed; the
// correction stores trimmed upper-case numbers only after a yes, and a no
// leaves the database alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "PruebaGuardado.h"
#include "mercancia/ui/DialogoBusquedaMercancia.h"
#include "mercancia/ui/DialogoCorreccionNumerosMercancia.h"

namespace {

// Both tests store entries through the fixture, open a window on the same database and drive its
// fields by code, without exec(). What the window did is then read from its widgets and, for the
// correction, from the table itself. The correction test depends on its order: refusal, save,
// second save and outside change all act on one window and one row, each starting from what the
// last one left.
class DialogosMercanciaPrueba : public PruebaGuardado {};

TEST_P(DialogosMercanciaPrueba, LaListaSigueAlFiltroYDevuelveElDocumentoElegido) {
  const qint32 a = guardar(true, {linea("A", "1", true)});
  // The doubled quote is SQL escaping, so the stored number is F'99. The second entry keeps its
  // own number, which lets the filter F'9 tell the two apart.
  sql(QStringLiteral("UPDATE IngresoMercancia SET Documento = 'F''99' WHERE idIngreso = %1").arg(a));
  const qint32 b = guardar(true, {linea("B", "1", true)});
  BusquedaMercancia::Criterio c;
  c.Compania = c.Sede = QStringLiteral("DEF");
  DialogoBusquedaMercancia d(db_, c);
  EXPECT_EQ(d.Filas(), 2);
  // The later entry is expected on top, with its id padded to five digits: id 2 would show as
  // 00002.
  EXPECT_EQ(d.Lista()->topLevelItem(0)->text(0), QStringLiteral("%1").arg(b, 5, 10, QLatin1Char('0')));
  EXPECT_EQ(d.Lista()->headerItem()->text(1), QStringLiteral("Proveedor:"));
  EXPECT_EQ(d.Estado()->text(), QStringLiteral("Elementos Encontrados: 2"));
  d.Filtro()->setText(QStringLiteral("F'9"));
  ASSERT_TRUE(d.Refrescar());
  ASSERT_EQ(d.Filas(), 1);
  d.Lista()->setCurrentItem(d.Lista()->topLevelItem(0));
  QTest::keyClick(d.Filtro(), Qt::Key_Return);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.Elegido(), a);
  DialogoBusquedaMercancia vacio(db_, c);
  // No stored number holds this text. Zero rows with the no-results label, rather than a failed
  // Refrescar, shows the quote and the dashes were searched for as text.
  vacio.Filtro()->setText(QStringLiteral("%' --"));
  ASSERT_TRUE(vacio.Refrescar());
  EXPECT_EQ(vacio.Filas(), 0);
  EXPECT_EQ(vacio.Estado()->text(), QStringLiteral("La búsqueda no arrojo resultados"));
  EXPECT_FALSE(vacio.findChildren<QPushButton*>().isEmpty());
}

TEST_P(DialogosMercanciaPrueba, LaCorreccionPreguntaYGuardaEnMayusculas) {
  const qint32 id = guardar(true, {linea("A", "1", true)});
  DialogoCorreccionNumerosMercancia d(db_, true, id, false, nullptr, permisos());
  EXPECT_EQ(d.Campo(0)->text(), QStringLiteral("F-100"));
  QStringList preguntas;
  bool si = false;
  // The answer is captured by reference, so setting si later changes the reply of the same window.
  d.EstablecerPreguntar([&](QWidget*, const QString& p) {
    preguntas << p;
    return si;
  });
  d.Campo(0)->setText(QStringLiteral("  f-7 "));
  const QString antes = foto();
  EXPECT_FALSE(d.GuardarNumeros());
  // The field is already trimmed and in upper case after a no, while the table still holds the old
  // number.
  EXPECT_EQ(d.Campo(0)->text(), QStringLiteral("F-7"));
  EXPECT_EQ(foto(), antes);
  si = true;
  d.Campo(2)->setText(QStringLiteral("p-1 "));
  EXPECT_TRUE(d.GuardarNumeros());
  EXPECT_EQ(valor(QStringLiteral("SELECT Documento FROM IngresoMercancia WHERE idIngreso = %1").arg(id)),
            QStringLiteral("F-7"));
  EXPECT_EQ(valor(QStringLiteral("SELECT NumeroPedido FROM IngresoMercancia WHERE idIngreso = %1").arg(id)),
            QStringLiteral("P-1"));
  EXPECT_EQ(preguntas.first(), QStringLiteral("¿Seguro desea actualizar los campos Documento/Control/Pedido de esta ficha?"));
  // A second correction from the same window after its own save.
  d.Campo(1)->setText(QStringLiteral("c"));
  // This succeeds only if the window took over the row's new RWVS from its own save; with the
  // stamp it was opened with, it would meet the conflict checked below.
  EXPECT_TRUE(d.GuardarNumeros()) << d.Aviso()->text().toStdString();
  // Another station changed the document meanwhile.
  sql(QStringLiteral("UPDATE IngresoMercancia SET RWVS = RWVS + 1 WHERE idIngreso = %1").arg(id));
  d.Campo(1)->setText(QStringLiteral("d"));
  EXPECT_FALSE(d.GuardarNumeros());
  EXPECT_TRUE(d.Aviso()->text().startsWith(QStringLiteral("Conflicto de concurrencia")));
  // C is from the save before the conflict; the refused D must not reach the row.
  EXPECT_EQ(valor(QStringLiteral("SELECT NumeroControl FROM IngresoMercancia WHERE idIngreso = %1").arg(id)),
            QStringLiteral("C"));
  DialogoCorreccionNumerosMercancia web(db_, true, id, true, nullptr, permisos());
  EXPECT_EQ(web.Pregunta(),
            QStringLiteral("¿Seguro desea actualizar los campos Documento/Control/Pedido/Punto de esta ficha?"));
}

VELMORA_EN_CADA_MOTOR(DialogosMercanciaPrueba);

}  // namespace
