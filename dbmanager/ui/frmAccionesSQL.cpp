#include "ui/frmAccionesSQL.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "CadenasDBCnxManager.h"
#include "EstadoDBCnxManager.h"
#include "UbicacionScripts.h"
#include "mensajes/ServicioMensajes.h"

frmAccionesSQL::frmAccionesSQL(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Acciones SQL"));
  setModal(true);
  lblProceso_ = new QLabel(QStringLiteral("Proceso de Creación / Actualización de la Base de Datos"), this);
  QFont negrita = lblProceso_->font();
  negrita.setBold(true);
  lblProceso_->setFont(negrita);
  txtProceso_ = new QPlainTextEdit(this);
  txtProceso_->setReadOnly(true);
  txtProceso_->setMinimumSize(520, 260);
  Picture1_ = new QWidget(this);
  Label1_ = new QLabel(QStringLiteral("Progreso de la operación actual:"), Picture1_);
  lblComando_ = new QLabel(QStringLiteral("Estado Comando Actual:"), Picture1_);
  pBar01_ = new QProgressBar(Picture1_);
  auto* capaProgreso = new QVBoxLayout(Picture1_);
  capaProgreso->setContentsMargins(0, 0, 0, 0);
  capaProgreso->addWidget(Label1_);
  capaProgreso->addWidget(lblComando_);
  capaProgreso->addWidget(pBar01_);
  Picture1_->setVisible(false);
  bCerrar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCerrar_->setEnabled(false);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(lblProceso_);
  capa->addWidget(txtProceso_, 1);
  capa->addWidget(Picture1_);
  capa->addWidget(bCerrar_, 0, Qt::AlignRight);
  connect(bCerrar_, &QPushButton::clicked, this, &QDialog::accept);
}

frmAccionesSQL::~frmAccionesSQL() = default;

void frmAccionesSQL::Preparar(const ParametrosAccionesSQL& p) {
  parametros_ = p;
  const QString carpeta = p.CarpetaScripts.isEmpty() ? UbicacionScripts::Carpeta() : p.CarpetaScripts;
  ejecutor_ = std::make_unique<EjecutorAccionesSQL>(p.Conexion, carpeta);
  ejecutor_->EstablecerPresentacion(this);
  ejecutor_->EsDatabaseMSJET = p.EsDatabaseMSJET;
  ejecutor_->DatabaseEstaCreadaYEnBlanco = p.DatabaseEstaCreadaYEnBlanco;
  ejecutor_->Desatendido = ServicioMensajes::desatendido();
  if (p.NombreDado || p.DatabaseEstaCreadaYEnBlanco) ejecutor_->NombreDB = p.NombreDB;
  if (p.SoloActualizarDB && ejecutor_->NombreDB.isEmpty()) {
    // The database of connection ContadorActDB of the list.
    const auto& lista = EstadoDBCnxManager::actual().Conexiones;
    if (p.ContadorActDB >= 1 && p.ContadorActDB <= lista.CantidadConexiones())
      ejecutor_->NombreDB = lista.Lista[p.ContadorActDB - 1].Catalogo;
    if (ejecutor_->NombreDB.isEmpty()) ejecutor_->NombreDB = p.NombreDB;
  }
}

bool frmAccionesSQL::HuboComandoEjecutado() const { return ejecutor_ && ejecutor_->HuboComandoEjecutado; }

const QString& frmAccionesSQL::NombreDatabase() const {
  static const QString vacio;
  return ejecutor_ ? ejecutor_->NombreDB : vacio;
}

void frmAccionesSQL::Dale() {
  if (iniciado_ || !ejecutor_) return;
  iniciado_ = true;
  enCurso_ = true;
  QString descripcion;
  bool ok = false;
  if (parametros_.SoloActualizarDB) {
    ok = ejecutor_->ActualizarBaseDeDatos();
  } else if (parametros_.SoloRealizarMantenimiento) {
    lblProceso_->setText(QStringLiteral("Rutinas de mantenimiento de Base de Datos"));
    ejecutor_->AgregarLinea(CadenasDBCnxManager::TextoRecurso(36901));
    ok = false;
  } else {
    ok = ejecutor_->CrearBaseDeDatos(descripcion);
  }
  exito_ = ok;
  enCurso_ = false;
  if (ok && !parametros_.NoConfirmar)
    ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(35038) + descripcion, vb::Information, windowTitle());
  if (isVisible()) {
    if (parametros_.CerrarAlSalir) {
      accept();
    } else {
      bCerrar_->setEnabled(true);
      bCerrar_->setFocus();
    }
  }
}

bool frmAccionesSQL::EjecutarAccionesSQL(ParametrosAccionesSQL& p) {
  p.HuboComandoEjecutado = false;
  frmAccionesSQL f;
  f.Preparar(p);
  const bool mostrar = (!p.SoloRealizarMantenimiento || p.Interactivo) && !p.SinMostrar &&
                       !ServicioMensajes::desatendido();
  if (mostrar)
    f.exec();
  else
    f.Dale();
  p.CerradoSinIniciar = !f.iniciado_;
  p.NombreDB = f.NombreDatabase();
  p.ApagarEquipo = false;
  p.HuboComandoEjecutado = f.HuboComandoEjecutado();
  p.Log = f.ejecutor_->Log();
  p.UltimoError = f.ejecutor_->UltimoError();
  return f.exito_;
}

void frmAccionesSQL::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!iniciado_) QTimer::singleShot(0, this, [this] { Dale(); });
}

void frmAccionesSQL::closeEvent(QCloseEvent* e) {
  // While the run goes on the window stays; afterwards closing only hides.
  if (enCurso_) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void frmAccionesSQL::reject() {
  if (!enCurso_) QDialog::reject();
}

void frmAccionesSQL::procesarEventos() {
  if (procesando_ || !isVisible()) return;
  procesando_ = true;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  procesando_ = false;
}

void frmAccionesSQL::MostrarLog(const QString& log) {
  txtProceso_->setPlainText(log.right(45000));
  txtProceso_->verticalScrollBar()->setValue(txtProceso_->verticalScrollBar()->maximum());
  procesarEventos();
}

void frmAccionesSQL::MostrarComando(const QString& texto) {
  lblComando_->setText(texto);
  procesarEventos();
}

void frmAccionesSQL::PrepararProgreso(int minimo, int maximo, bool ocultar) {
  if (ocultar) {
    Picture1_->setVisible(false);
    return;
  }
  Picture1_->setVisible(true);
  pBar01_->setVisible(true);
  pBar01_->setMinimum(minimo);
  pBar01_->setMaximum(maximo == minimo ? maximo + 1 : maximo);
  pBar01_->setValue(minimo);
}

void frmAccionesSQL::AvanzarProgreso(int valor) {
  pBar01_->setValue(qBound(pBar01_->minimum(), valor, pBar01_->maximum()));
  procesarEventos();
}
