/*
 * Asks for the customers filter of a report and turns it into an SQL condition, a descriptor and
 * two small numbers. Pedir drives it: it resets checks, declines when no window may open, and
 * otherwise builds the window, whose constructor reads the zone and seller lists, runs it and
 * collects the answers if accepted. Filtro reads the widgets, and CondicionSQL passes that to
 * FiltroClientes together with the SQL dialect held in sql_. Closing by the window's own box goes
 * through SolicitarCierre and counts as a cancel.
 */
#include "frmQryClientes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CadenasReportes.h"
#include "PantallaDialogos.h"
#include "clsDB.h"
#include "engine/AyudasDialogosReporte.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "ui/clsDBControles.h"

// The database is needed only while constructing: the dialect goes into sql_ and the lists are
// read at the end, so CondicionSQL works later without it.
frmQryClientes::frmQryClientes(clsDB& db, QWidget* padre) : QDialog(padre), sql_(db.SintaxisSQL()) {
  setObjectName(QStringLiteral("frmQryClientes"));
  setWindowTitle(QStringLiteral("Seleccionar Cliente"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  static const char* const etiquetas[4] = {"Ordenar por:", "Especificar Zona:", "Vendedor predeterminado:",
                                           "Situación de Crédito:"};
  auto* todo = new QVBoxLayout(this);
  auto* rejilla = new QGridLayout;
  // One index ties label, combo and grid row together: 0 is the order, 1 the zone, 2 the seller
  // and 3 the credit situation. Filtro and Pedir rely on these positions.
  for (int i = 0; i < 4; ++i) {
    lbl_[i] = new QLabel(QString::fromUtf8(etiquetas[i]), this);
    lbl_[i]->setObjectName(QStringLiteral("lblOrdenar_%1").arg(i));
    cmb_[i] = new QComboBox(this);
    cmb_[i]->setObjectName(QStringLiteral("cmbFiltro_%1").arg(i));
    cmb_[i]->installEventFilter(this);
    lbl_[i]->setBuddy(cmb_[i]);
    rejilla->addWidget(lbl_[i], i, 0);
    rejilla->addWidget(cmb_[i], i, 1);
  }
  cmb_[0]->addItems(FiltroClientes::EntradasOrden());
  cmb_[3]->addItems(FiltroClientes::EntradasCredito());
  todo->addLayout(rejilla);
  chk_ = new QCheckBox(QStringLiteral("Mostrar dirección"), this);
  chk_->setObjectName(QStringLiteral("chk_0"));
  chk_->installEventFilter(this);
  todo->addWidget(chk_);
  auto* botones = new QHBoxLayout;
  aceptarBtn_ = new QPushButton(CadenasReportes::texto(101), this);
  aceptarBtn_->setObjectName(QStringLiteral("bAceptar"));
  cancelarBtn_ = new QPushButton(CadenasReportes::texto(102), this);
  cancelarBtn_->setObjectName(QStringLiteral("bCancelar"));
  aceptarBtn_->setAutoDefault(false);
  cancelarBtn_->setAutoDefault(false);
  botones->addStretch();
  botones->addWidget(aceptarBtn_);
  botones->addWidget(cancelarBtn_);
  todo->addLayout(botones);
  setTabOrder(cmb_[0], cmb_[1]);
  setTabOrder(cmb_[1], cmb_[2]);
  setTabOrder(cmb_[2], cmb_[3]);
  setTabOrder(cmb_[3], chk_);
  setTabOrder(chk_, aceptarBtn_);
  setTabOrder(aceptarBtn_, cancelarBtn_);
  connect(aceptarBtn_, &QPushButton::clicked, this, [this] {
    aceptar_ = true;
    done(QDialog::Accepted);
  });
  connect(cancelarBtn_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  PrepararForm(db);
}

// The zone list is read first and a failure there skips the sellers too, so preparado_ becomes
// true only after both fills succeeded.
void frmQryClientes::PrepararForm(clsDB& db) {
  cmb_[0]->setCurrentIndex(0);
  cmb_[3]->setCurrentIndex(0);
  clsDBControles controles(db);
  // A failing list is reported by the database layer; the later lists stay
  // empty and the window still opens.
  if (!controles.LlenarComboBox_ListBox(QStringLiteral("SELECT idZona FROM Zonas"), cmb_[1],
                                        QStringLiteral("idZona")))
    return;
  // Goes in after the fill to take row 0 and push the codes down: a single zone Z1 sits in row 1,
  // and index 0 means no restriction by zone.
  cmb_[1]->insertItem(0, QStringLiteral("(Todas)"));
  cmb_[1]->setCurrentIndex(0);
  if (!controles.LlenarComboBox_ListBox(QStringLiteral("SELECT idPersonal FROM Personal WHERE Estado_Venta = 1"),
                                        cmb_[2], QStringLiteral("idPersonal")))
    return;
  cmb_[2]->insertItem(0, QStringLiteral("(Todos)"));
  cmb_[2]->setCurrentIndex(0);
  preparado_ = true;
}

FiltroClientes frmQryClientes::Filtro() const {
  FiltroClientes f;
  // An unselected combo reports -1; qMax turns that into the first entry.
  f.orden = qMax(0, cmb_[0]->currentIndex());
  // A list left without its "all" entry (its fill failed) filters nothing.
  f.indiceZona = cmb_[1]->count() > 0 ? cmb_[1]->currentIndex() : 0;
  f.zona = cmb_[1]->currentText();
  // The seller list is also empty when the zone fill failed before it; its index would be -1, and
  // 0 is given instead.
  f.indiceVendedor = cmb_[2]->count() > 0 ? cmb_[2]->currentIndex() : 0;
  f.vendedor = cmb_[2]->currentText();
  f.credito = qMax(0, cmb_[3]->currentIndex());
  f.mostrarDireccion = chk_->isChecked();
  return f;
}

// Also rewrites descriptor_, so Descriptor() must be read after this call; before it, the
// descriptor is empty.
QString frmQryClientes::CondicionSQL(const QString& tabla, const QString& saldos) {
  QString condicion;
  Filtro().Condicion(tabla, saldos, sql_, condicion, descriptor_);
  return condicion;
}

bool frmQryClientes::Pedir(clsDB& db, const QString& tabla, QString& condicion, QString& descriptor,
                           QList<qint16>& checks, bool expreso, QWidget* padre) {
  // Done ahead of every return, so a declined or cancelled question still gives the caller two
  // zeros.
  checks = {0, 0};
  if (expreso) {
    qInfo().noquote() << "reportes: modo expreso, el filtro de clientes no se pregunta";
    return false;
  }
  if (!PantallaDialogos::Disponible("de clientes")) return false;
  frmQryClientes f(db, padre);
  f.exec();
  if (!f.Aceptar()) return false;
  condicion = f.CondicionSQL(tabla, QStringLiteral("S"));
  descriptor = f.Descriptor();
  // With addresses ticked and the third order selected this gives {1, 2}.
  checks = {static_cast<qint16>(f.chk0()->isChecked() ? 1 : 0), static_cast<qint16>(qMax(0, f.cmbFiltro(0)->currentIndex()))};
  return true;
}

bool frmQryClientes::eventFilter(QObject* objeto, QEvent* e) {
  // Enter in a list or the box moves on, as Tab does.
  if (ZelC_FuncionesControles::EnterComoTabEnEvento(objeto, e)) return true;
  return QDialog::eventFilter(objeto, e);
}

// When the helper answers true the close is treated as a cancel: the window is hidden through
// done, aceptar_ stays false, and the false returned here keeps the object loaded for its caller.
// Otherwise the helper's cancelar decides.
bool frmQryClientes::SolicitarCierre(qint32 modoCierre) {
  bool cancelar = false;
  if (AyudasDialogosReporte::ControlarCierreVentana(isVisible(), windowTitle(), cancelar, modoCierre)) {
    // Hidden and still loaded: a cancel.
    if (isVisible()) done(QDialog::Rejected);
    return false;
  }
  return !cancelar;
}

void frmQryClientes::closeEvent(QCloseEvent* e) {
  // A spontaneous event comes from the window system, as when the user presses the close box, and
  // is passed as 0; a close() made by the program is passed as 1.
  if (!SolicitarCierre(e->spontaneous() ? 0 : 1)) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}
