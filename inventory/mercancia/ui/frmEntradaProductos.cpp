/*
 * Collects scanned product codes into a batch kept by the EntradaProductos engine. A reading
 * travels from the reader's signal through lecturaOK to ProcesarCodigoLeido, which passes it to
 * the engine and then brings the list and the totals up to date from the engine's state. The
 * engine's log lines come back through registrar into the event list. The reader starts only when
 * the user has permission, and it lives until the window is destroyed, since closing merely hides
 * the window.
 */
#include "mercancia/ui/frmEntradaProductos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "mensajes/ServicioMensajes.h"
#include "mercancia/EntradaProductos.h"
#include "ILectorBarras.h"
#include "ui/CamposFormulario.h"
#include "mercancia/ui/LectorBarrasTeclado.h"

namespace {

// Twips to pixels, at 15 a pixel.
int px(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }

// The reading that the "Probar lectura" button simulates.
const QString kCodigoPrueba = QStringLiteral("ACRI-021");

}  // namespace

frmEntradaProductos::frmEntradaProductos(EntornoEntradaProductos entorno, QWidget* parent)
    : FichaRegistro(parent), e_(std::move(entorno)) {
  setObjectName(QStringLiteral("frmEntradaProductos"));
  setWindowTitle(QStringLiteral("Entrada de Productos"));
  Ficha(kFicha);
  DejarRegistro(false);
  // The engine gets copies of these settings, because e_ is still needed later for the development
  // flag and the reader's factory.
  EntradaProductos::Entorno m;
  m.db = e_.db;
  m.inventario = e_.inventario;
  m.idEstacion = e_.idEstacion;
  m.ahora = e_.ahora;
  m.permiso = e_.permiso;
  m.pitar = [] { CamposFormulario::pitar(); };
  // The callback writes into eventos_, which construir creates, so no event may be logged before
  // construir has run.
  motor_ = std::make_unique<EntradaProductos>(std::move(m), [this](const QString& l) { registrar(l); });
  PermisoOK(motor_->PermisoOK());
  PermitirEdicion(motor_->PermitirEdicion());
  // Adding and deleting have no right of their own here: both follow the edit right set just
  // above.
  PermitirAgregar(PermitirEdicion());
  PermitirEliminar(PermitirEdicion());
  construir();
  // Without permission the controls exist but no reader is started, so no scan can reach the
  // engine.
  if (PermisoOK()) {
    local_MostrarCampos(false);
    motor_->RegistrarSuceso(QStringLiteral("Iniciando Ventana"), false);
    iniciarLector();
  }
}

frmEntradaProductos::~frmEntradaProductos() {
  // The reader goes first: nothing may arrive for a window being taken
  // apart.
  lector_.reset();
}

QAbstractButton* frmEntradaProductos::bGuardar() const { return guardar_; }

void frmEntradaProductos::construir() {
  auto* raiz = new QVBoxLayout(this);
  // It is never placed in the layout, so it gets the window as its parent here, which also makes
  // the window delete it.
  cmbCodigo_ = new QComboBox(this);
  cmbCodigo_->setObjectName(QStringLiteral("cmbCodigo"));
  cmbCodigo_->hide();

  lblIngreso_ = new QLabel(QStringLiteral("Esperando nuevos productos..."));
  lblIngreso_->setObjectName(QStringLiteral("lblIngreso"));
  QFont negrita = lblIngreso_->font();
  negrita.setBold(true);
  negrita.setPointSizeF(negrita.pointSizeF() * 1.3);
  lblIngreso_->setFont(negrita);
  raiz->addWidget(lblIngreso_);

  lista_ = new QTreeWidget;
  lista_->setObjectName(QStringLiteral("lvIngresoProductos"));
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Fecha / Hora")});
  lista_->setColumnWidth(0, px(1440));
  lista_->setColumnWidth(1, px(3043.843));
  lista_->setColumnWidth(2, px(870.2363));
  lista_->header()->setStretchLastSection(true);
  raiz->addWidget(lista_, 3);

  auto* sucesos = new QLabel(QStringLiteral("Sucesos Recientes"));
  sucesos->setObjectName(QStringLiteral("lblSucesos"));
  raiz->addWidget(sucesos);
  eventos_ = new QListWidget;
  eventos_->setObjectName(QStringLiteral("lEventos"));
  raiz->addWidget(eventos_, 2);

  auto* botones = new QHBoxLayout;
  prueba_ = new QPushButton(QStringLiteral("Probar lectura"));
  prueba_->setObjectName(QStringLiteral("Command2"));
  // Visible only when the environment says the program runs in development.
  prueba_->setVisible(e_.enDesarrollo);
  guardar_ = new QPushButton(QStringLiteral("&Guardar Lote"));
  guardar_->setObjectName(QStringLiteral("cmdGuardarLote"));
  cancelar_ = new QPushButton(QStringLiteral("&Cerrar"));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  botones->addWidget(prueba_);
  botones->addStretch(1);
  botones->addWidget(guardar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);
  barra_ = new QStatusBar(this);
  barra_->setObjectName(QStringLiteral("StatusBar1"));
  barra_->setSizeGripEnabled(false);
  // The card's status bar has nothing to say here.
  barra_->hide();

  // The reader types into the window: no control keeps the keyboard for
  // itself, so Enter never presses a button by accident.
  for (QWidget* w : {static_cast<QWidget*>(lista_), static_cast<QWidget*>(eventos_), static_cast<QWidget*>(guardar_),
                     static_cast<QWidget*>(cancelar_), static_cast<QWidget*>(prueba_)})
    w->setFocusPolicy(Qt::NoFocus);
  // Removing the focus is not enough: in a Qt dialog an auto-default button can answer Enter
  // without having it, and a keyboard reader may end a code with Enter.
  guardar_->setAutoDefault(false);
  cancelar_->setAutoDefault(false);
  prueba_->setAutoDefault(false);
  // With the controls out of the way the window itself takes the keys; showEvent gives it the
  // focus.
  setFocusPolicy(Qt::StrongFocus);

  connect(guardar_, &QPushButton::clicked, this, &frmEntradaProductos::cmdGuardarLote_Click);
  connect(cancelar_, &QPushButton::clicked, this, &QWidget::hide);
  // This enters below lecturaOK, so a test reading does not enable the reader again.
  connect(prueba_, &QPushButton::clicked, this, [this] { ProcesarCodigoLeido(kCodigoPrueba); });
  resize(640, 520);
}

// Every outcome is logged, so the event list tells the user whether scanning is possible. A
// failure here does not close the window.
void frmEntradaProductos::iniciarLector() {
  motor_->RegistrarSuceso(QStringLiteral("Iniciando Lector de Barras"), false);
  // The environment's factory takes precedence; the keyboard reader is the fallback when none is
  // set.
  lector_ = e_.crearLector ? e_.crearLector(this) : std::make_unique<LectorBarrasTeclado>(this);
  // The unique_ptr is the owner. Taking away the Qt parent keeps the window from owning the reader
  // as a child as well.
  if (lector_) lector_->setParent(nullptr);
  if (!lector_ || !lector_->DispositivoActivo()) {
    motor_->RegistrarSuceso(QStringLiteral("No se pudo Habilitar Lector de Barras"), true);
    return;
  }
  motor_->RegistrarSuceso(QStringLiteral("Lector de Barras Activo"), false);
  // The signals are connected before the reader is enabled, so that the first reading already
  // finds its handler.
  connect(lector_.get(), &ILectorBarras::LecturaOK, this, &frmEntradaProductos::lecturaOK);
  connect(lector_.get(), &ILectorBarras::LecturaError, this,
          [this] { motor_->RegistrarSuceso(QStringLiteral("Error de Lectura de Barras, Reintentando..."), true); });
  if (lector_->HabilitarDataEvent())
    motor_->RegistrarSuceso(QStringLiteral("Lector esperando primera lectura"), false);
}

void frmEntradaProductos::lecturaOK(const QString& resultado) {
  ProcesarCodigoLeido(resultado);
  // The reader is enabled again after each reading, once the code has been processed and whether
  // or not the engine accepted it.
  if (lector_ && !lector_->HabilitarDataEvent())
    motor_->RegistrarSuceso(QStringLiteral("No se pudo reactivar el lector"), true);
}

void frmEntradaProductos::registrar(const QString& linea) {
  eventos_->addItem(linea);
  // Selecting the newest entry keeps it in view as the list grows.
  eventos_->setCurrentRow(eventos_->count() - 1);
}

// The list is touched only when the engine reports success, but the totals are refreshed in either
// case.
void frmEntradaProductos::ProcesarCodigoLeido(const QString& codigo) {
  if (motor_->ProcesarCodigoLeido(codigo)) sincronizarLista();
  MostrarTotalesLote();
}

void frmEntradaProductos::sincronizarLista() {
  const auto& lecturas = motor_->Lecturas();
  // A new batch starts an empty list.
  if (lista_->topLevelItemCount() > lecturas.size()) lista_->clear();
  QTreeWidgetItem* ultimo = nullptr;
  // Only the missing rows are added: with 3 rows and 5 readings, indexes 3 and 4 get the keys "_4"
  // and "_5". Rows already shown are not redrawn.
  for (qsizetype i = lista_->topLevelItemCount(); i < lecturas.size(); ++i) {
    const auto& l = lecturas[i];
    ultimo = new QTreeWidgetItem(
        lista_, {l.idItem, l.Descripcion, l.Momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))});
    ultimo->setData(0, Qt::UserRole, QStringLiteral("_") + QString::number(i + 1));
  }
  if (ultimo) {
    lista_->setCurrentItem(ultimo);
    lista_->scrollToItem(ultimo);
  }
}

void frmEntradaProductos::MostrarTotalesLote() {
  // Until there is a batch or a reading, the label keeps its waiting text.
  if (motor_->Lote() > 0 || !motor_->Lecturas().isEmpty()) lblIngreso_->setText(motor_->TextoTotales());
}

void frmEntradaProductos::cmdGuardarLote_Click() {
  // Without a batch number there is nothing to close, so the button does nothing.
  if (motor_->Lote() <= 0) return;
  motor_->CerrarLoteIngreso();
}

void frmEntradaProductos::OfrecerCerrarLotesVarados() {
  for (const auto& l : motor_->LotesVarados()) {
    const qint32 lecturas = motor_->Lotes()->Lecturas(l.id);
    const QString texto =
        QStringLiteral("El lote de ingreso número %1 de esta estación quedó abierto, con %2 productos escaneados.")
            .arg(l.id)
            .arg(qMax(lecturas, 0)) +
        QStringLiteral("\n\n¿Desea guardarlo ahora para que pueda cargarse en una entrada de mercancía?");
    // Any answer but Yes leaves that batch open, and the loop goes on to the next one.
    if (ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Question, windowTitle()) == vb::Yes)
      motor_->CerrarLoteVarado(l.id);
  }
}

void frmEntradaProductos::showEvent(QShowEvent* e) {
  FichaRegistro::showEvent(e);
  // The keys must reach the window each time it is shown again, not just the first time.
  setFocus();
  if (!variosOfrecidos_ && PermisoOK() && PermitirEdicion()) {
    // Set before asking, so a show event that arrives while a question is open does not start the
    // questions again. The offer is made once per window.
    variosOfrecidos_ = true;
    OfrecerCerrarLotesVarados();
  }
}

void frmEntradaProductos::closeEvent(QCloseEvent* e) {
  // Only hidden: the reader and the open batch go on.
  e->ignore();
  hide();
}

// Hides instead of ending the dialog, as closeEvent does, so Escape does not stop the scanning
// either.
void frmEntradaProductos::reject() { hide(); }
