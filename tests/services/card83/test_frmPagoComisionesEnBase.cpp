// The commission payment window on the payment store, on each engine, over
// the payments fixture (F earns 12.50 and 7.50 on two sold instalments, one
// more is pending; F has a bonus of 2 x 5.00): ticks on a sorted list pay
// exactly the rows ticked, a bonus or a line paid by another station
// meanwhile is told and nothing is paid twice, and no question is ever
// asked while the store's transaction is open.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "../pagos/PruebaPagos.h"
#include "ordenes/EntornoServicios.h"
#include "personal/ui/OrigenPagosComisiones.h"
#include "personal/ui/frmPagoComisiones.h"

namespace {

// The scripted prompts, noting for each question whether the station's
// connection had a transaction open.
class MensajesConTransaccion : public MensajesGuionados {
 public:
  explicit MensajesConTransaccion(clsDB& db) : db_(db) {}
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    if (db_.NivelTransaccion() > 0) enTransaccion << texto;
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
  QStringList enTransaccion;

 private:
  clsDB& db_;
};

// The new server and role the user picks.
class EntornoElegido : public EntornoServicios {
 public:
  QString servidor, rol;
  bool SeleccionarServidorRol(clsDB&, QString& s, QString& r, const QString&) override {
    s = servidor;
    r = rol;
    return true;
  }
};

class VentanaPagoEnBase : public PruebaPagos {
 protected:
  void SetUp() override {
    PruebaPagos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    mensajes_ = std::make_unique<MensajesConTransaccion>(estacion_);
  }
  void TearDown() override {
    ventana_.reset();
    mensajes_.reset();
    PruebaPagos::TearDown();
  }

  frmPagoComisiones& abrir() {
    ventana_ = std::make_unique<frmPagoComisiones>(std::make_shared<OrigenPagosComisiones>(&estacion_, sesion()),
                                                   entorno_);
    ventana_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(ventana_.get()));
    ventana_->cmbCodigo()->addItem(QStringLiteral("F"));
    ventana_->cmbCodigo()->setCurrentIndex(ventana_->cmbCodigo()->count() - 1);
    ArgumentosLlenarForm a;
    a.id = QStringLiteral("F");
    EXPECT_TRUE(ventana_->Local_LlenarForm(a));
    return *ventana_;
  }
  static QTreeWidgetItem* item(QTreeWidget* l, qint32 id) {
    for (int i = 0; i < l->topLevelItemCount(); ++i)
      if (l->topLevelItem(i)->data(0, Qt::UserRole).toString() == QStringLiteral("_%1").arg(id))
        return l->topLevelItem(i);
    return nullptr;
  }
  static QList<qint32> ids(QTreeWidget* l) {
    QList<qint32> r;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
      r << l->topLevelItem(i)->data(0, Qt::UserRole).toString().mid(1).toInt();
    return r;
  }
  static void tildar(QTreeWidget* l, QTreeWidgetItem* it) {
    ASSERT_NE(it, nullptr);
    const QRect r = l->visualItemRect(it);
    QStyleOptionViewItem o;
    o.initFrom(l);
    o.rect = r;
    o.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect casilla = l->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, l);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, casilla.center());
  }
  static void ordenarPor(QTreeWidget* l, int columna, Qt::SortOrder orden) {
    QHeaderView* h = l->header();
    const QPoint p(h->sectionViewportPosition(columna) + h->sectionSize(columna) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
    if (h->sortIndicatorOrder() != orden) QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
  }
  bool hubo(const QString& t) const {
    for (const auto& p : mensajes_->preguntas())
      if (p.texto.contains(t)) return true;
    return false;
  }
  static QString d(const char* m) { return frmPagoComisiones::Dinero(*Monto::leerInvariante(QString::fromLatin1(m))); }

  std::unique_ptr<MensajesConTransaccion> mensajes_;
  std::shared_ptr<EntornoElegido> entorno_ = std::make_shared<EntornoElegido>();
  std::unique_ptr<frmPagoComisiones> ventana_;
};

TEST_P(VentanaPagoEnBase, LasMarcasDeUnaListaOrdenadaPaganLosRenglonesTildados) {
  auto& f = abrir();
  QTreeWidget* lv = f.lista(frmPagoComisiones::kComisiones);
  const qint32 f0 = fila("F", 0), f1 = fila("F", 1);
  ASSERT_EQ(ids(lv), (QList<qint32>{f0, f1}));
  EXPECT_EQ(f.Label1()->text(), QStringLiteral("Comisiones por servicios registrados en la ficha servicios (2):"));
  EXPECT_EQ(ids(f.lista(frmPagoComisiones::kPendientes)), QList<qint32>{fila("F", 2)});
  EXPECT_EQ(ids(f.lista(frmPagoComisiones::kBonificaciones)), QList<qint32>{bonoF_});

  // Lowest commission first: the first row on screen is instalment 1 (7.50).
  ordenarPor(lv, frmPagoComisiones::sComision, Qt::AscendingOrder);
  ASSERT_EQ(ids(lv), (QList<qint32>{f1, f0}));
  tildar(lv, lv->topLevelItem(0));
  EXPECT_EQ(f.txtTotalAPagar()->text(), d("7.50"));
  f.tabComi()->setCurrentIndex(1);
  QTreeWidget* lb = f.lista(frmPagoComisiones::kBonificaciones);
  tildar(lb, item(lb, bonoF_));
  EXPECT_EQ(f.txtTotalAPagar()->text(), d("17.50"));

  mensajes_->responder(vb::Yes).responder(vb::No);
  f.bValidar()->click();
  const qint32 id = pagoDe(f1);
  ASSERT_GT(id, 0);
  EXPECT_EQ(pagoDe(f0), 0);
  EXPECT_EQ(pagoDeBono(bonoF_), id);
  EXPECT_EQ(movimientos(), QStringList{norma(QStringLiteral("PERSONAL|F|P.COMSERV|%1|%1|17.5|0|-17.5|-17.5|COMISION "
                                                            "SERVICIO %1|1")
                                                 .arg(id))});
  // The window shows the stored payment: its lines, its bonus, its amount.
  EXPECT_FALSE(f.Agregar());
  EXPECT_EQ(f.NumeroCC(), id);
  EXPECT_EQ(ids(lv), QList<qint32>{f1});
  EXPECT_EQ(f.txtTotalAPagar()->text(), d("17.50"));
  EXPECT_TRUE(hubo(QString::fromUtf8("Pago de comisión generada con éxito. ¿Desea emitir comprobante?")));
  EXPECT_EQ(mensajes_->enTransaccion, QStringList());

  // Escape goes back to the code box; F's unpaid line is still there.
  f.bCerrar_Click(false);
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("F");
  ASSERT_TRUE(f.Local_LlenarForm(a));
  EXPECT_EQ(ids(lv), QList<qint32>{f0});
  EXPECT_TRUE(f.lista(frmPagoComisiones::kBonificaciones)->topLevelItemCount() == 0);
  // The payment opened by a blank and its number, as an account movement does.
  f.bCerrar_Click(false);
  a.id = QStringLiteral(" %1").arg(id);
  ASSERT_TRUE(f.Local_LlenarForm(a));
  EXPECT_EQ(f.NumeroCC(), id);
  EXPECT_EQ(f.txtNombrePersonal()->text(), QStringLiteral("SERVIDOR F"));
  EXPECT_EQ(f.txtTotalAPagar()->text(), d("17.50"));
}

TEST_P(VentanaPagoEnBase, LoPagadoDesdeOtraEstacionSeAvisaYNoSePagaDosVeces) {
  auto& f = abrir();
  QTreeWidget* lv = f.lista(frmPagoComisiones::kComisiones);
  QTreeWidget* lb = f.lista(frmPagoComisiones::kBonificaciones);
  const qint32 f0 = fila("F", 0);
  tildar(lv, item(lv, f0));
  // Another station pays line 0 in payment 900 before this one validates.
  sql(QStringLiteral("INSERT INTO PagosComisiones (idCompania, idPersonal) VALUES ('DEF', 'F')"));
  const qint32 otro = valor(QStringLiteral("SELECT MAX(idPagoComision) FROM PagosComisiones")).toInt();
  sql(QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET idPagoComision = %1 WHERE "
                     "idOrdenServicioDetallePersonal = %2")
          .arg(otro)
          .arg(f0));
  mensajes_->responder(vb::Yes);
  f.bValidar()->click();
  EXPECT_TRUE(hubo(QStringLiteral("ya fueron incluidos en otro pago")));
  EXPECT_EQ(pagoDe(f0), otro);
  EXPECT_EQ(cuantos(QStringLiteral("PagosComisiones")), 1);
  EXPECT_EQ(movimientos(), QStringList());
  // The lists show what is still unpaid.
  EXPECT_TRUE(f.Agregar());
  EXPECT_EQ(item(lv, f0), nullptr);

  // The bonus paid meanwhile is not deleted, and the user is told.
  f.tabComi()->setCurrentIndex(1);
  sql(QStringLiteral("UPDATE BonificacionesPersonal SET idPagoComision = %1 WHERE id = %2").arg(otro).arg(bonoF_));
  lb->setCurrentItem(item(lb, bonoF_));
  mensajes_->limpiar();
  f.bQuitarBonificacion()->click();
  EXPECT_TRUE(hubo(QStringLiteral("ya fue incluida en un pago")));
  EXPECT_FALSE(hubo(QString::fromUtf8("eliminada con éxito")));
  EXPECT_EQ(pagoDeBono(bonoF_), otro);
  EXPECT_EQ(lb->topLevelItemCount(), 0);
  EXPECT_EQ(mensajes_->enTransaccion, QStringList());
}

TEST_P(VentanaPagoEnBase, RecalcularYCambiarDeServidorPreguntanAntesDeLaTransaccion) {
  auto& f = abrir();
  QTreeWidget* lv = f.lista(frmPagoComisiones::kComisiones);
  QTreeWidget* lp = f.lista(frmPagoComisiones::kPendientes);
  tildar(lv, item(lv, fila("F", 1)));
  tildar(lp, item(lp, fila("F", 2)));
  mensajes_->responder(vb::Yes);
  f.bRecalcular()->click();
  EXPECT_EQ(mensajes_->enTransaccion, QStringList());
  EXPECT_EQ(estacion_.NivelTransaccion(), 0);
  EXPECT_TRUE(f.Agregar());
  EXPECT_FALSE(f.ListaPago(frmPagoComisiones::kComisiones).HayMarcados());
  EXPECT_EQ(f.txtTotalAPagar()->text(), d("0.00"));

  // F's line moves to X: its rows leave F's lists, and X holds them.
  const qint32 f1 = fila("F", 1);
  entorno_->servidor = QStringLiteral("X");
  entorno_->rol = QStringLiteral("FIJO");
  lv->setCurrentItem(item(lv, f1));
  mensajes_->limpiar();
  mensajes_->responder(vb::Yes);
  f.CambiarServidor(frmPagoComisiones::kComisiones);
  EXPECT_TRUE(hubo(QString::fromUtf8("¿Seguro desea asignar este servicio al servidor X bajo el rol FIJO?")));
  EXPECT_TRUE(hubo(QString::fromUtf8("Cambios guardados con éxito. Renglones/Cuotas Modificadas: ")))
      << (mensajes_->preguntas().empty() ? std::string() : mensajes_->ultima().texto.toStdString());
  EXPECT_EQ(valor(QStringLiteral("SELECT idPersonal FROM OrdenServiciosDetallePersonal WHERE "
                                 "idOrdenServicioDetallePersonal = %1")
                      .arg(f1))
                .toString(),
            QStringLiteral("X"));
  EXPECT_EQ(item(lv, f1), nullptr);
  EXPECT_EQ(mensajes_->enTransaccion, QStringList());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentanaPagoEnBase);
