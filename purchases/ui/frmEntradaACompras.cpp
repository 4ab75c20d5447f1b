/*
 * Fills a checkable list with the goods receipts that ConversionEntradasCompras reports as pending
 * and hands the checked ones back to it for conversion. The constructor builds the controls, reads
 * the display masks and loads the list; Refresh repeats that load. Apply asks for the right first,
 * then for confirmation, gathers the checked ids, converts them behind a progress caption, reloads
 * the list and reports. The conversion object lives as long as the window, and its last result
 * stays in resultado_.
 */
#include "ui/frmEntradaACompras.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "campos/AjustesCampos.h"
#include "clientes/ClientesVenta.h"
#include "clsZelVuzazir.h"
#include "companias/CorrelativosSede.h"
#include "companias/TextosPais.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/clsCaptionFormProgreso.h"

namespace {

// The column of a supplier document's control number: a Dominican
// supplier's NCF.
QString RotuloControlPendiente() {
  // An empty name means the company's country has no word of its own for this number, so the
  // heading falls back to "Control".
  const QString ncf = CorrelativosSede::NombreNumeroComprobante(TextosPais::PaisCompania());
  return ncf.isEmpty() ? QStringLiteral("Control") : ncf;
}

// The columns' default widths in twips, at 15 a pixel.
const QList<int> kAnchos = {1140 / 15, 1214 / 15, 3344 / 15, 1574 / 15, 1200 / 15, 1379 / 15};

QString tituloAplicacion() { return QCoreApplication::applicationName(); }

}  // namespace

// Options given by the caller win as a whole, their session included: sesion is used only when
// posteo is empty. The session has to be settled first, because the default permission check is
// built from its user.
PosteoCompra::Opciones frmEntradaACompras::opcionesDe(const SesionCaja& sesion,
                                                      std::optional<PosteoCompra::Opciones> posteo) {
  // Moving out of *posteo leaves the optional engaged, so the test on the next line still tells
  // whether options were passed.
  PosteoCompra::Opciones o = posteo ? std::move(*posteo) : PosteoCompra::Opciones{};
  if (!posteo) o.sesion = sesion;
  if (!o.permiso) {
    const QString usuario = o.sesion.usuario;
    // The user is captured by value because the function is kept in the options and runs long
    // after this method has returned.
    o.permiso = [usuario](qint32 p) {
      return Servicio<ServiciosSeguridad>()->VerificarPermiso(p, usuario, QString(), false, false);
    };
  }
  if (!o.nombreTipoDocumento) o.nombreTipoDocumento = &ClientesVenta::NombreTipoDocumentoCompra;
  return o;
}

frmEntradaACompras::frmEntradaACompras(clsDB& db, SesionCaja sesion, QWidget* parent,
                                       std::optional<PosteoCompra::Opciones> posteo)
    : QDialog(parent), conversion_(db, opcionesDe(sesion, std::move(posteo))) {
  setObjectName(QStringLiteral("frmEntradaACompras"));
  setWindowTitle(QStringLiteral("Convertir entrada a compras"));
  mascaraMoneda_ = AjustesCampos::regionales().sDefaultMascaraMoneda;
  mascaraFecha_ = AplicacionActual::mascaraFechaCorta();

  explicacion_ = new QLabel(QStringLiteral("Esta ventana permite convertir las entradas pendientes de inventario a "
                                           "compras. Debe tildar las entradas que desea convertir y lugo hacer click "
                                           "en Aplicar."),
                            this);
  explicacion_->setObjectName(QStringLiteral("lblExplicacion"));
  explicacion_->setWordWrap(true);

  lista_ = new QTreeWidget(this);
  lista_->setObjectName(QStringLiteral("lvEntradaPendiente"));
  lista_->setRootIsDecorated(false);
  lista_->setAllColumnsShowFocus(true);
  lista_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Fecha"), QStringLiteral("Proveedor"),
                           QStringLiteral("Documento"), RotuloControlPendiente(), QStringLiteral("Monto")});
  // The widths follow the order of the Columna enum, and the division drops fractions: 1140 / 15
  // gives 76 pixels for the code, 3344 / 15 gives 222 for the supplier.
  for (int i = 0; i < kAnchos.size(); ++i) lista_->setColumnWidth(i, kAnchos[i]);
  lista_->headerItem()->setTextAlignment(cMonto, Qt::AlignRight | Qt::AlignVCenter);

  bRefrescar_ = new QPushButton(QStringLiteral("&Refrescar"), this);
  bRefrescar_->setObjectName(QStringLiteral("bRefrescar"));
  bRefrescar_->setAutoDefault(false);
  bAplicar_ = new QPushButton(QStringLiteral("&Aplicar"), this);
  bAplicar_->setObjectName(QStringLiteral("bAplicar"));
  bAplicar_->setAutoDefault(false);

  auto* botones = new QHBoxLayout;
  botones->addWidget(bRefrescar_);
  botones->addStretch(1);
  botones->addWidget(bAplicar_);
  auto* v = new QVBoxLayout(this);
  v->addWidget(explicacion_);
  v->addWidget(lista_, 1);
  v->addLayout(botones);
  resize(720, 420);

  connect(bRefrescar_, &QPushButton::clicked, this, &frmEntradaACompras::CargarLista);
  connect(bAplicar_, &QPushButton::clicked, this, &frmEntradaACompras::bAplicar_Click);
  // Loading comes last, since it needs the list widget and both masks. A failed load shows its
  // message from here, before the window itself is on screen.
  CargarLista();
}

frmEntradaACompras::~frmEntradaACompras() = default;

// The dialog lives on the stack and exec() blocks, so db has to stay valid only until the user
// closes the window.
void frmEntradaACompras::MostrarConversionEntradas(clsDB& db, const SesionCaja& sesion, QWidget* dueno) {
  frmEntradaACompras f(db, sesion, dueno);
  f.exec();
}

// The list is hidden while it is rebuilt, so each way out must show it again. If the read fails it
// stays empty, because the old rows were cleared before asking.
void frmEntradaACompras::CargarLista() {
  lista_->setVisible(false);
  lista_->clear();
  QList<ConversionEntradasCompras::Pendiente> pendientes;
  if (!conversion_.CargarPendientes(pendientes)) {
    lista_->setVisible(true);
    ServicioMensajes::MsgBox(conversion_.Motivo(), vb::Exclamation, windowTitle());
    return;
  }
  for (const auto& p : pendientes) {
    auto* it = new QTreeWidgetItem(lista_);
    // The id travels as text behind an underscore, and bAplicar_Click drops that first character:
    // receipt 125 is kept as "_125" and read back as 125. Change both places together.
    it->setData(cCodigo, Qt::UserRole, QStringLiteral("_") + QString::number(p.idIngreso));
    it->setText(cCodigo, QString::number(p.idIngreso));
    // Setting a state is what gives the row its checkbox. Rows are created anew on each load, so a
    // refresh forgets earlier checks.
    it->setCheckState(cCodigo, Qt::Unchecked);
    it->setText(cFecha, FormatoValores::formatear(p.fecha.startOfDay(), mascaraFecha_));
    it->setText(cProveedor, p.proveedor);
    it->setText(cDocumento, p.documento);
    it->setText(cControl, p.control);
    it->setText(cMonto, FormatoValores::formatear(p.monto, mascaraMoneda_));
    it->setTextAlignment(cMonto, Qt::AlignRight | Qt::AlignVCenter);
  }
  lista_->setVisible(true);
}

void frmEntradaACompras::bAplicar_Click() {
  // Without the right to book to payables nothing is converted, and
  // nothing is asked.
  if (!conversion_.PuedeConvertir()) {
    ServicioMensajes::MsgBox(conversion_.Motivo(), vb::Exclamation, windowTitle());
    return;
  }
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea procesar las entradas tildadas?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2, windowTitle()) != vb::Yes)
    return;
  QList<qint32> tildadas;
  for (int i = 0; i < lista_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* it = lista_->topLevelItem(i);
    if (it->checkState(cCodigo) == Qt::Checked)
      tildadas << it->data(cCodigo, Qt::UserRole).toString().mid(1).toInt();
  }
  if (tildadas.isEmpty()) {
    ServicioMensajes::MsgBox(QStringLiteral("Debe tildar al menos una entrada"), vb::Exclamation, windowTitle());
    return;
  }
  ConversionEntradasCompras::Resultado r;
  {
    // The inner block destroys the progress object before the list is reloaded and the closing
    // message appears.
    clsCaptionFormProgreso progreso;
    progreso.setVentana(this);
    progreso.setLS(static_cast<int>(tildadas.size()));
    progreso.setDescripcionProgreso(QStringLiteral("Procesando entradas"));
    // The callback ignores the id it receives and advances one step per call, measured against the
    // number of checked receipts.
    r = conversion_.Convertir(tildadas, [&](qint32) { progreso.IncrementarEstado(1); });
  }
  // Stored before the reload, so the result can be read even if CargarLista then fails and shows
  // its own message.
  resultado_ = r;
  // Reloading before the message means the list behind it already shows what is still pending.
  CargarLista();
  ServicioMensajes::MsgBox(ConversionEntradasCompras::TextoResultado(r),
                           r.fallidas.isEmpty() ? vb::Information : vb::Exclamation, tituloAplicacion());
}
