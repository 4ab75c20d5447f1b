// The review of the label choices on each engine: every line painted, the
// last one selected, a double click asks and stores the unit's default,
// and no answer changes nothing.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "PruebaLotes.h"
#include "mercancia/EtiquetasLoteMercancia.h"
#include "mercancia/clsRenglonESInventario.h"
#include "mercancia/ui/frmConfirmarImpresionEtiquetasLote.h"

namespace {

// Supplies the engine-parametrised database for these cases; VELMORA_EN_CADA_MOTOR at the end of
// the file instantiates them.
class RevisionEtiquetas : public PruebaLotes {};

TEST_P(RevisionEtiquetas, UnDobleClicCambiaLaLineaYSuUnidad) {
  clsRenglonESInventario c(nullptr, nullptr, QStringLiteral("DEF"));
  // Both lines carry the same item and differ only in unit, so the checks below can tell a default
  // stored per unit from one stored per item.
  for (const char* u : {"UND", "CJ"}) {
    LineaMovimientoInventario l;
    l.idItem = QStringLiteral("A");
    l.Descripcion = QStringLiteral("ITEM A");
    l.idUnidad = QString::fromLatin1(u);
    l.Cant = Ml("2.5");
    l.ImprimirEtiqueta = 1;
    c.AgregarT(l);
  }
  EtiquetasLoteMercancia e(db_, QStringLiteral("DEF"), {});
  frmConfirmarImpresionEtiquetasLote f;
  QStringList preguntas;
  qint32 respuesta = 2;
  // Takes the place of the option dialog: it records title, options and preselected number as one
  // string and returns respuesta. The capture is by reference, so assigning respuesta between
  // calls changes the next answer.
  f.EstablecerElegirOpcion([&](const QString& titulo, const QStringList& o, qint32 pre) {
    preguntas << titulo + QStringLiteral(": ") + o.join(QStringLiteral(", ")) + QStringLiteral(" (%1)").arg(pre);
    return respuesta;
  });
  f.Local_PrepararForm(c, e);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Seleccionar etiquetas a imprimir"));
  QTreeWidget* lv = f.lvVenta();
  ASSERT_EQ(lv->topLevelItemCount(), 2);
  EXPECT_EQ(lv->currentItem(), lv->topLevelItem(1));
  const QStringList cabeceras{"Artículo:", "Descripción:", "Unidad", "Etiquetas", "Imprimir?"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(lv->headerItem()->text(i), cabeceras[i]);
  EXPECT_EQ(lv->topLevelItem(1)->text(2), QStringLiteral("CJ"));
  EXPECT_EQ(lv->topLevelItem(1)->text(4), QStringLiteral("Todas"));

  // Tree rows count from 0 and collection lines from 1, so topLevelItem(1) is Linea(2), the CJ
  // line. Answer 2 must reach the line, its cell and the CJ row of ItemsUnidadesInv, while the UND
  // row keeps 1.
  f.CambiarRenglon(lv->topLevelItem(1));
  EXPECT_EQ(preguntas, QStringList({"Cambiar Renglón: Imprimir todas, Imprimir solo una, No imprimir (1)"}));
  EXPECT_EQ(lv->topLevelItem(1)->text(4), QStringLiteral("Sólo una"));
  EXPECT_EQ(c.Linea(2).ImprimirEtiqueta, 2);
  EXPECT_EQ(valor(QStringLiteral("SELECT ImprimirEtiqueta FROM ItemsUnidadesInv WHERE idItem = 'A' AND idUnidad = 'CJ'"))
                .toInt(),
            2);
  EXPECT_EQ(valor(QStringLiteral("SELECT ImprimirEtiqueta FROM ItemsUnidadesInv WHERE idItem = 'A' AND idUnidad = 'UND'"))
                .toInt(),
            1);
  // Answers are option positions, not stored values: 3 is "No imprimir", which the line holds as 0
  // and shows as "Ninguna".
  respuesta = 3;
  f.CambiarRenglon(lv->topLevelItem(0));
  EXPECT_EQ(lv->topLevelItem(0)->text(4), QStringLiteral("Ninguna"));
  EXPECT_EQ(lv->currentItem(), lv->topLevelItem(0));
  respuesta = 0;
  f.CambiarRenglon(lv->topLevelItem(0));
  EXPECT_EQ(c.Linea(1).ImprimirEtiqueta, 0);
  EXPECT_EQ(lv->topLevelItem(0)->text(4), QStringLiteral("Ninguna"));
  QTest::mouseClick(f.Command1(), Qt::LeftButton);
  EXPECT_EQ(f.result(), QDialog::Accepted);
}

VELMORA_EN_CADA_MOTOR(RevisionEtiquetas);

}  // namespace
