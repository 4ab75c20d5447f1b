// The office sales window as the user reads it at 1366x768 (offscreen):
// no two captions over each other, none cut, every total under its
// caption, and the unit column naming the line's unit.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTableView>

#include "PruebaVentaOficina.h"
#include "listas/ui/DelegadoCodigoNombre.h"

namespace {

class frmVentaDisposicion : public PruebaVentaOficina {
 protected:
  frmVenta& conDosLineas() {
    frmVenta& f = ventanaConVenta();
    for (const char* item : {"A", "B"}) {
      LineaVenta& l = f.LineaActual;
      l = LineaVenta{};
      l.idItem = QString::fromLatin1(item);
      l.Descripcion = QStringLiteral("ITEM ") + l.idItem;
      l.idLista = l.idDeposito = QStringLiteral("DEF");
      l.idUnidad = QString::fromLatin1(item) == QLatin1String("A") ? QStringLiteral("DEF") : QStringLiteral("CAJ");
      l.Cant = Monto(1);
      l.PrecioUnitario = Monto(5);
      l.CalcularTotales();
      f.AgregarRenglonPendiente();
    }
    f.resize(1366, 768);
    QApplication::processEvents();
    return f;
  }
  static QRect enVentana(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }
};

TEST_P(frmVentaDisposicion, CaptionsApartWholeAndOverTheirTotals) {
  frmVenta& f = conDosLineas();
  std::vector<QLabel*> visibles;
  for (QLabel* l : f.findChildren<QLabel*>())
    if (l->isVisible() && !l->text().isEmpty() && l != f.lbIntro_) visibles.push_back(l);
  ASSERT_GT(visibles.size(), 10u);
  for (size_t i = 0; i < visibles.size(); ++i) {
    const QString a = visibles[i]->text();
    // Whole: the caption's own width fits in the label.
    EXPECT_GE(visibles[i]->width(), visibles[i]->minimumSizeHint().width()) << a.toStdString();
    for (size_t j = i + 1; j < visibles.size(); ++j)
      EXPECT_FALSE(enVentana(visibles[i]).intersects(enVentana(visibles[j])))
          << a.toStdString() << " / " << visibles[j]->text().toStdString();
  }
  // Each total has a caption right above it.
  for (QLabel* total : {f.txtSubtotal_, f.txtTDescuento_, f.txtTotalNeto_, f.txtImpuesto_, f.txtRetenciones_,
                        f.txtTotalGeneral_}) {
    SCOPED_TRACE(total->objectName().toStdString());
    const QRect t = enVentana(total);
    bool conTitulo = false;
    for (QLabel* l : visibles) {
      const QRect r = enVentana(l);
      conTitulo = conTitulo || (l != total && r.bottom() < t.top() && t.top() - r.bottom() < 20 &&
                                r.left() < t.right() && r.right() > t.left() && l->text().endsWith(QLatin1Char(':')));
    }
    EXPECT_TRUE(conTitulo);
  }
}

TEST_P(frmVentaDisposicion, TheUnitColumnNamesTheUnit) {
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral(
      "INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Mostrar) VALUES ('CAJ', 'CAJA', 'CAJA', 1)")));
  frmVenta& f = conDosLineas();
  QAbstractItemModel* m = f.rpVenta_->model();
  int unidad = -1;
  for (int c = 0; c < m->columnCount(); ++c)
    if (m->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Unidad")) unidad = c;
  ASSERT_GE(unidad, 0);
  EXPECT_FALSE(f.rpVenta_->isColumnHidden(unidad));
  // The default unit by its abbreviation; one without any by its code.
  EXPECT_EQ(m->index(0, unidad).data().toString(), QStringLiteral("Und."));
  EXPECT_EQ(m->index(1, unidad).data().toString(), QStringLiteral("CAJ"));
}

// The open lists of the salesperson, branch and warehouse boxes show each
// code with its name; the boxes keep the code.
TEST_P(frmVentaDisposicion, TheListsOfCodesShowTheNames) {
  for (const char* q :
       {"INSERT INTO Personal (idPersonal, Descripcion, Estado_Venta) VALUES ('ANA', 'ANA PÉREZ', 1)",
        "UPDATE ClientesSedes SET Descripcion = 'PRINCIPAL' WHERE idCliente = 'DEF' AND idSede = 'DEF'",
        "UPDATE Depositos SET Descripcion = 'ALMACÉN GENERAL' WHERE idDeposito = 'DEF'"})
    ASSERT_TRUE(db_.EjecutarSQL(QString::fromUtf8(q))) << q;
  frmVenta& f = ventanaConVenta();
  struct Caso {
    QComboBox* caja;
    const char* codigo;
    const char* mostrado;
  } casos[] = {{f.cmbVendedor_, "ANA", "ANA — ANA PÉREZ"},
               {f.cmbSede_, "DEF", "DEF — PRINCIPAL"},
               {f.cmbDeposito_, "DEF", "DEF — ALMACÉN GENERAL"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caja->objectName().toStdString());
    const int i = c.caja->findText(QString::fromUtf8(c.codigo));
    ASSERT_GE(i, 0);
    EXPECT_EQ(c.caja->itemText(i), QString::fromUtf8(c.codigo));
    EXPECT_EQ(DelegadoCodigoNombre::Texto(c.caja->model()->index(i, 0)), QString::fromUtf8(c.mostrado));
    EXPECT_TRUE(qobject_cast<DelegadoCodigoNombre*>(c.caja->itemDelegate()));
  }
}

// A warehouse added later that sorts before DEF does not take the new
// sale's place while the options name no warehouse of their own; one the
// options name does.
TEST_P(frmVentaDisposicion, ASecondWarehouseDoesNotTakeTheSale) {
  ASSERT_TRUE(db_.EjecutarSQL(
      QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'ALM2', 'TALLER')")));
  frmVenta& f = ventanaConVenta();
  ASSERT_GE(f.cmbDeposito_->findText(QStringLiteral("ALM2")), 0);
  EXPECT_EQ(f.cmbDeposito_->currentText(), QStringLiteral("DEF"));
}

VELMORA_EN_CADA_MOTOR(frmVentaDisposicion);

}  // namespace
