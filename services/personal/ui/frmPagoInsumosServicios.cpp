#include "personal/ui/frmPagoInsumosServicios.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosFichas.h"
#include "clsDB.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "personal/AlmacenPagoInsumos.h"
#include "personal/ui/frmNuevoPagoInsumos.h"
#include "reportes/ListadoReport.h"
#include "ui/ventanas/IconosForm.h"

namespace {

QString dinero(const std::optional<Monto>& m) {
  return m ? FormatoValores::formatear(*m, ListadoReport::Ajustes().sDefaultMascaraMoneda) : QString();
}

}  // namespace

frmPagoInsumosServicios::frmPagoInsumosServicios(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPagoInsumosServicios"));
  setWindowTitle(QStringLiteral("Pagos de Insumos Servicios"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* raiz = new QVBoxLayout(this);
  // Widths in twips at 15 a pixel.
  const double anchos[] = {1140.095, 883.2756, 1213.228, 2775.118, 1425.26, 3270.047, 599.2441, 975.1182, 1018.205};
  for (int i = 0; i < 2; ++i) {
    titulos_[i] = new QLabel;
    titulos_[i]->setObjectName(QStringLiteral("Titulo%1").arg(i + 1));
    raiz->addWidget(titulos_[i]);
    auto* l = new QTreeWidget;
    l->setObjectName(QStringLiteral("lvInsumosPendientes%1").arg(i));
    l->setRootIsDecorated(false);
    l->setColumnCount(9);
    l->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Servicio"), QStringLiteral("Personal"),
                        QStringLiteral("Paciente"), QStringLiteral("Item"), QStringLiteral("Descripción"),
                        QStringLiteral("Cant"), QStringLiteral("Costo Unit."), QStringLiteral("Total")});
    for (int c = 0; c < 9; ++c) l->setColumnWidth(c, static_cast<int>(anchos[c] / 15));
    connect(l, &QTreeWidget::itemDoubleClicked, this, [this, l] { AbrirOrden(l); });
    listas_[i] = l;
    raiz->addWidget(l, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(new QLabel(QStringLiteral("Total Listado:")));
    totales_[i] = new QLabel;
    totales_[i]->setObjectName(QStringLiteral("lblTotal%1").arg(i));
    totales_[i]->setMinimumWidth(100);
    totales_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pie->addWidget(totales_[i]);
    raiz->addLayout(pie);
  }
  auto* botones = new QHBoxLayout;
  marcar_ = new QPushButton(QStringLiteral("&Marcar como Pagado"));
  marcar_->setObjectName(QStringLiteral("cmdMarcarComoPagado"));
  refrescar_ = new QPushButton(QStringLiteral("&Refrescar"));
  refrescar_->setObjectName(QStringLiteral("bRefrescar"));
  cerrar_ = new QPushButton(QStringLiteral("&Cerrar"));
  cerrar_->setObjectName(QStringLiteral("bCerrar"));
  for (QPushButton* b : {marcar_, refrescar_, cerrar_}) b->setAutoDefault(false);
  botones->addWidget(marcar_);
  botones->addStretch();
  botones->addWidget(refrescar_);
  botones->addWidget(cerrar_);
  raiz->addLayout(botones);
  connect(marcar_, &QPushButton::clicked, this, [this] { cmdMarcarComoPagado_Click(); });
  connect(refrescar_, &QPushButton::clicked, this, [this] { CargarInsumos(); });
  connect(cerrar_, &QPushButton::clicked, this, [this] { hide(); });
  resize(1100, 620);
  CargarInsumos();
}

void frmPagoInsumosServicios::MostrarPagoInsumos(QWidget* padre) {
  frmPagoInsumosServicios v(padre);
  v.exec();
}

bool frmPagoInsumosServicios::CargarInsumos() {
  Monto totales[2];
  int cuantos[2] = {0, 0};
  for (QTreeWidget* l : listas_) l->clear();
  clsDB* db = Core::BaseDatosAplicacion();
  QList<InsumoPendiente> insumos;
  const bool ok = db && AlmacenPagoInsumos(*db).Pendientes(insumos);
  for (const InsumoPendiente& p : insumos) {
    const int i = p.CostoFinal ? 0 : 1;
    auto* item = new QTreeWidgetItem(listas_[i]);
    item->setData(cCodigo, Qt::UserRole, QStringLiteral("_%1").arg(p.id));
    item->setText(cCodigo, QString::number(p.id));
    item->setText(cServicio, QString::number(p.idOrden));
    item->setText(cPersonal, p.Personal);
    item->setText(cPaciente, p.Paciente);
    item->setText(cItem, p.idItem);
    item->setText(cDescripcion, p.Descripcion);
    item->setText(cCant, p.Cant.aTextoLocal());
    item->setText(cCostoUnitario, dinero(p.CostoUnitario));
    item->setText(cTotal, dinero(p.Total));
    for (int c : {cCant, cCostoUnitario, cTotal}) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    if (i == 0) item->setCheckState(cCodigo, Qt::Unchecked);
    if (p.Total) totales[i] += *p.Total;
    ++cuantos[i];
  }
  titulos_[0]->setText(QStringLiteral("Insumos con costos definidos (%1):").arg(cuantos[0]));
  titulos_[1]->setText(QStringLiteral("Insumos con costos pendientes por definir (%1):").arg(cuantos[1]));
  for (int i = 0; i < 2; ++i) totales_[i]->setText(dinero(totales[i]));
  return ok;
}

QList<qint32> frmPagoInsumosServicios::Tildados() const {
  QList<qint32> ids;
  for (int i = 0; i < listas_[0]->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* it = listas_[0]->topLevelItem(i);
    if (it->checkState(cCodigo) == Qt::Checked) ids << it->data(cCodigo, Qt::UserRole).toString().mid(1).toInt();
  }
  return ids;
}

void frmPagoInsumosServicios::cmdMarcarComoPagado_Click() {
  const QString titulo = QApplication::applicationName();
  const QList<qint32> ids = Tildados();
  if (ids.isEmpty()) {
    ServicioMensajes::MsgBox(QStringLiteral("Favor tilde uno o más elementos de la lista"), vb::Exclamation, titulo);
    return;
  }
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea marcar los insumos tildados como pagados?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2, titulo) != vb::Yes)
    return;
  frmNuevoPagoInsumos d(ids, this);
  d.exec();
  if (d.idPago() > 0)
    ServicioMensajes::MsgBox(QStringLiteral("Nuevo pago registrado con éxito"), vb::Information, titulo);
  // A cancelled dialog keeps the ticks; a payment refused because its
  // lines were paid elsewhere shows the lists as they are now.
  if (d.idPago() > 0 || d.NadaQuePagar()) CargarInsumos();
}

void frmPagoInsumosServicios::AbrirOrden(QTreeWidget* lista) {
  const QTreeWidgetItem* it = lista ? lista->currentItem() : nullptr;
  const qint32 orden = it ? it->text(cServicio).toInt() : 0;
  if (orden < 1) {
    ServicioMensajes::MsgBox(
        QStringLiteral("No se encontró la orden de servicios solicitada, favor seleccione otro renglón"),
        vb::Exclamation, QApplication::applicationName());
    return;
  }
  PeticionFicha p;
  p.numero = kFichaOrden;
  p.clave = QStringLiteral(" ") + QString::number(orden);  // a stored order, not a new one
  p.registroUnico = true;
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}
