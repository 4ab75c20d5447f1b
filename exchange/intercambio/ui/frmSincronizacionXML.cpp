#include "intercambio/ui/frmSincronizacionXML.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "intercambio/SincronizacionXML.h"
#include "registro/Fichas.h"
#include "texto/FuncionesTexto.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The string-table entry of the close button's caption ("&Cerrar").
constexpr const char* kTagCerrar = "103";

// The desktop session or the program is ending: a window must not hold it
// up.
bool terminando() {
  if (QCoreApplication::closingDown() || Fichas::AplicacionSaliendo()) return true;
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  return app && app->isSavingSession();
}

}  // namespace

frmSincronizacionXML::frmSincronizacionXML(SincronizacionXML* respuesta, QWidget* propietario)
    : QDialog(propietario) {
  // The progress travels through queued signals when the processor lives on
  // another thread.
  qRegisterMetaType<EstadoProgreso>("EstadoProgreso");

  setObjectName(QStringLiteral("frmSincronizacionXML"));
  setWindowTitle(QStringLiteral("Procesamiento de archivo de transporte"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);

  lblProceso_ = new QLabel(QStringLiteral("Detalle de las operaciones:"), this);
  lblProceso_->setObjectName(QStringLiteral("lblProceso"));
  txtProceso_ = new QPlainTextEdit(this);
  txtProceso_->setObjectName(QStringLiteral("txtProceso"));
  txtProceso_->setReadOnly(true);
  txtProceso_->setUndoRedoEnabled(false);
  txtProceso_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtProceso_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  lblProceso_->setBuddy(txtProceso_);

  Picture1_ = new QFrame(this);
  Picture1_->setObjectName(QStringLiteral("Picture1"));
  Label1_ = new QLabel(QStringLiteral("Progreso de la Operación:"), Picture1_);
  Label1_->setObjectName(QStringLiteral("Label1"));
  pBar01_ = new QProgressBar(Picture1_);
  pBar01_->setObjectName(QStringLiteral("pBar01"));
  pBar01_->setRange(0, 100);
  pBar01_->setValue(0);
  auto* panel = new QVBoxLayout(Picture1_);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->addWidget(Label1_);
  panel->addWidget(pBar01_);
  // No bar until the processing starts one.
  Picture1_->setVisible(false);

  bCerrar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCerrar_->setObjectName(QStringLiteral("bCerrar"));
  bCerrar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QString::fromLatin1(kTagCerrar));
  bCerrar_->setAutoDefault(false);
  bCerrar_->setEnabled(false);
  connect(bCerrar_, &QPushButton::clicked, this, &QWidget::hide);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bCerrar_);
  auto* v = new QVBoxLayout(this);
  v->addWidget(lblProceso_);
  v->addWidget(txtProceso_, 1);
  v->addWidget(Picture1_);
  v->addLayout(botones);

  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this);
  resize(560, 380);

  Presentar(respuesta);
}

frmSincronizacionXML::~frmSincronizacionXML() { desconectar(); }

void frmSincronizacionXML::desconectar() {
  for (const QMetaObject::Connection& c : conexiones_) disconnect(c);
  conexiones_.clear();
}

void frmSincronizacionXML::Presentar(SincronizacionXML* respuesta) {
  desconectar();
  respuesta_ = respuesta;
  activacionPedida_ = false;
  finalizada_ = false;
  txtProceso_->clear();
  Picture1_->setVisible(false);
  bCerrar_->setEnabled(false);
  if (!respuesta) return;

  // The default connection: direct on this thread, queued from another, so
  // the widgets are only ever touched here.
  conexiones_ << connect(respuesta, &SincronizacionXML::LineaProcesoAgregada, this,
                         &frmSincronizacionXML::agregarLinea)
              << connect(respuesta, &SincronizacionXML::ProgresoCambiado, this,
                         &frmSincronizacionXML::mostrarProgreso)
              << connect(respuesta, &SincronizacionXML::RespuestaFinalizada, this, &frmSincronizacionXML::finalizar);

  // What a processor on this thread has already done; one on another thread
  // is not read from here.
  if (respuestaEnEsteHilo()) {
    txtProceso_->setPlainText(respuesta->TextoProceso());
    txtProceso_->moveCursor(QTextCursor::End);
    mostrarProgreso(respuesta->Progreso());
    if (isVisible()) {
      activacionPedida_ = true;
      QTimer::singleShot(0, this, &frmSincronizacionXML::activar);
    }
  }
}

SincronizacionXML* frmSincronizacionXML::Respuesta() const { return respuesta_; }

bool frmSincronizacionXML::Mostrar(SincronizacionXML& respuesta, QWidget* propietario) {
  frmSincronizacionXML ventana(&respuesta, propietario);
  ventana.setModal(true);
  ventana.exec();
  return ventana.Finalizada();
}

bool frmSincronizacionXML::AbrirArchivoFueraDeLinea(SincronizacionXML& respuesta, QWidget* propietario) {
  respuesta.ModoExpreso = true;
  if (!respuesta.AbrirArchivoFueraDeLineaOK()) return false;
  Mostrar(respuesta, propietario);
  return true;
}

bool frmSincronizacionXML::respuestaEnEsteHilo() const {
  return respuesta_ && respuesta_->thread() == QThread::currentThread();
}

void frmSincronizacionXML::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The first show starts the processing, once the window is on screen.
  if (!activacionPedida_ && respuestaEnEsteHilo()) {
    activacionPedida_ = true;
    QTimer::singleShot(0, this, &frmSincronizacionXML::activar);
  }
}

void frmSincronizacionXML::activar() {
  // A processor that has moved to another thread meanwhile is started there.
  if (respuestaEnEsteHilo()) respuesta_->Activar();
}

void frmSincronizacionXML::agregarLinea(const QString& texto, bool nuevaLinea) {
  // As the processor keeps its own text: a line break before a new line
  // unless the box is empty, and a box grown too long starts again.
  QTextDocument* d = txtProceso_->document();
  if (d->characterCount() - 1 > FuncionesTexto::kMaxCaracteresCajaLog) txtProceso_->clear();
  const bool vacia = d->characterCount() <= 1;
  txtProceso_->moveCursor(QTextCursor::End);
  txtProceso_->insertPlainText(nuevaLinea && !vacia ? QStringLiteral("\n") + texto : texto);
  txtProceso_->verticalScrollBar()->setValue(txtProceso_->verticalScrollBar()->maximum());
  refrescarPantalla();
}

void frmSincronizacionXML::mostrarProgreso(const EstadoProgreso& estado) {
  Picture1_->setVisible(estado.visible);
  if (estado.visible) {
    const int maximo = std::max(estado.minimo, estado.maximo);
    pBar01_->setRange(estado.minimo, maximo);
    pBar01_->setValue(std::clamp(estado.valor, estado.minimo, maximo));
  }
  refrescarPantalla();
}

void frmSincronizacionXML::finalizar(bool mantenerVisible) {
  finalizada_ = true;
  // The button is enabled even on a hidden window: shown later, it closes.
  bCerrar_->setEnabled(true);
  if (!isVisible()) return;
  bCerrar_->setFocus();
  if (!mantenerVisible) hide();
}

void frmSincronizacionXML::refrescarPantalla() {
  if (isVisible() && respuestaEnEsteHilo()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmSincronizacionXML::closeEvent(QCloseEvent* e) {
  if (!isVisible()) {
    e->accept();
    return;
  }
  e->ignore();
  // The close box only hides; so does an ending session or program, which
  // the window then no longer holds up. The owner's close is refused.
  if (e->spontaneous() || terminando()) hide();
}
