#include "huellas/ui/frmGuardar.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "huellas/ILectorHuellas.h"
#include "huellas/ui/clsZelBioID.h"
#include "mensajes/ServicioMensajes.h"

namespace {
const QString kCaption = QStringLiteral("Captura de Huellas Dactilares");
const QString kSeleccionar = QStringLiteral("Favor seleccionar un dedo para registrar");
const QString kInsertarLector = QStringLiteral("Favor inserte el lector de huellas dactilades");

const std::array<QString, 5>& nombresCortos() {
  static const std::array<QString, 5> n = {QStringLiteral("Meñique"), QStringLiteral("Anular"),
                                           QStringLiteral("Medio"), QStringLiteral("Indice"),
                                           QStringLiteral("Pulgar")};
  return n;
}
}  // namespace

QString frmGuardar::NombreDedo(int dedo) {
  if (dedo < 1 || dedo > kDedos) return QString();
  if (dedo <= 5) return nombresCortos()[static_cast<size_t>(dedo - 1)] + QStringLiteral(" Izquierdo");
  return nombresCortos()[static_cast<size_t>(dedo - 6)] + QStringLiteral(" Derecho");
}

QString frmGuardar::TextoSolicitudDedo(int dedo) {
  return QStringLiteral("Favor toque el lector de huellas con el dedo: ") + QLatin1Char(' ') + NombreDedo(dedo) +
         QStringLiteral("...");
}

frmGuardar::frmGuardar(std::unique_ptr<ILectorHuellas> lector, clsDB& db, QWidget* parent)
    : QDialog(parent), lector_(std::move(lector)), almacen_(db) {
  setObjectName(QStringLiteral("frmGuardar"));
  setWindowTitle(kCaption);
  setFont(QFont(QStringLiteral("Calibri"), font().pointSize()));

  auto* grupo = new QButtonGroup(this);
  grupo->setExclusive(true);
  auto mano = [&](const QString& titulo, const char* nombre, int primero) {
    auto* caja = new QGroupBox(titulo, this);
    caja->setObjectName(QLatin1String(nombre));
    auto* v = new QVBoxLayout(caja);
    for (int d = primero; d < primero + 5; ++d) {
      auto* op = new QRadioButton(nombresCortos()[static_cast<size_t>(d - primero)], caja);
      op->setObjectName(QStringLiteral("opDedo%1").arg(d));
      op->setEnabled(false);
      grupo->addButton(op, d);
      v->addWidget(op);
      opDedo_[static_cast<size_t>(d - 1)] = op;
      connect(op, &QRadioButton::clicked, this, [this, d] {
        pbHuella_->clear();
        SeleccionarDedo(d);
      });
    }
    v->addStretch();
    return caja;
  };

  pbHuella_ = new QLabel(this);
  pbHuella_->setObjectName(QStringLiteral("pbHuella"));
  pbHuella_->setFixedSize(120, 140);
  pbHuella_->setAlignment(Qt::AlignCenter);
  pbHuella_->setFrameShape(QFrame::StyledPanel);
  pbMuestras_ = new QProgressBar(this);
  pbMuestras_->setObjectName(QStringLiteral("pbMuestras"));
  pbMuestras_->setTextVisible(false);
  lblDedoSeleccionado_ = new QLabel(kSeleccionar, this);
  lblDedoSeleccionado_->setObjectName(QStringLiteral("lblDedoSeleccionado"));
  lblDedoSeleccionado_->setWordWrap(true);
  lblDedoSeleccionado_->setMinimumHeight(lblDedoSeleccionado_->fontMetrics().lineSpacing() * 3);
  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setDefault(true);
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));

  auto* manos = new QHBoxLayout;
  manos->addWidget(mano(QStringLiteral("Mano Izquierda"), "fraManoIzquierda", 1));
  manos->addWidget(pbHuella_, 0, Qt::AlignCenter);
  manos->addWidget(mano(QStringLiteral("Mano Derecha"), "fraManoDerecha", 6));
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  auto* v = new QVBoxLayout(this);
  v->addLayout(manos);
  v->addWidget(pbMuestras_);
  v->addWidget(lblDedoSeleccionado_);
  v->addLayout(botones);

  connect(bAceptar_, &QPushButton::clicked, this, &frmGuardar::aceptar);
  connect(bCancelar_, &QPushButton::clicked, this, &frmGuardar::reject);
  connect(this, &QDialog::finished, this, [this] { detener(); });

  if (lector_) {
    // Queued: each report is handled once the reader has finished raising
    // it, so the next operation can start from the handler.
    const auto q = Qt::QueuedConnection;
    connect(lector_.get(), &ILectorHuellas::SensorPlugged, this, &frmGuardar::alConectar, q);
    connect(lector_.get(), &ILectorHuellas::SensorUnPlugged, this, &frmGuardar::alDesconectar, q);
    connect(lector_.get(), &ILectorHuellas::FingerDown, this, &frmGuardar::alPisar, q);
    connect(lector_.get(), &ILectorHuellas::FingerUp, this, &frmGuardar::alRetirar, q);
    connect(lector_.get(), &ILectorHuellas::MuestraLeida, this, &frmGuardar::alLeerMuestra, q);
    connect(lector_.get(), &ILectorHuellas::MuestraRechazada, this, &frmGuardar::alRechazarMuestra, q);
    connect(lector_.get(), &ILectorHuellas::EnrolamientoTerminado, this, &frmGuardar::alTerminar, q);
  }
  MuestrasLeidas(0);
}

frmGuardar::~frmGuardar() {
  detener();
  if (lector_) lector_->Finalize();
}

bool frmGuardar::TodoOK() {
  if (!iniciado_) IniciarLector();
  return todoOK_;
}

void frmGuardar::IniciarLector() {
  iniciado_ = true;
  todoOK_ = false;
  requeridas_ = 1;
  leidas_ = 0;
  if (lector_) {
    const int codigo = lector_->Initialize();
    todoOK_ = lector_->IsInitialized();
    if (!todoOK_) textoError_ = ILectorHuellas::GetErrorMessage(codigo < 0 ? codigo : ILectorHuellas::kErrorIniciar);
  }
  SeleccionarDedo(0);
  registrados_.clear();
}

void frmGuardar::CargarDedosPermitidos(const std::array<bool, kDedos>& valores) {
  permitidos_ = valores;
  for (int d = 1; d <= kDedos; ++d) opDedo_[static_cast<size_t>(d - 1)]->setEnabled(valores[static_cast<size_t>(d - 1)]);
}

void frmGuardar::CargarDedosRequeridos(const std::array<bool, kDedos>& valores) {
  requeridos_ = valores;
  for (int d = 1; d <= kDedos; ++d) {
    QFont f = opDedo_[static_cast<size_t>(d - 1)]->font();
    f.setBold(valores[static_cast<size_t>(d - 1)]);
    opDedo_[static_cast<size_t>(d - 1)]->setFont(f);
  }
}

bool frmGuardar::HuellaID(const QString& codigo) {
  huellaID_ = codigo.trimmed();
  registrados_.clear();
  SeleccionarDedo(0);
  if (huellaID_.isEmpty()) return true;
  AlmacenHuellas::Dedos dedos;
  if (!almacen_.CargarDedos(huellaID_, dedos)) return false;
  registrados_ = std::move(dedos);
  return true;
}

bool frmGuardar::Registrado(int dedo) const { return registrados_.contains(dedo); }

void frmGuardar::MuestrasLeidas(int leidas) {
  leidas_ = std::max(0, leidas);
  if (leidas_ > requeridas_) requeridas_ = leidas_;
  pbMuestras_->setMaximum(std::max(1, requeridas_));
  pbMuestras_->setValue(leidas_);
}

void frmGuardar::TextoEstado(const QString& texto) {
  QString t = texto;
  if (leidas_ > 0)
    t = QStringLiteral("Muestras leidas: ") + QString::number(leidas_) + QStringLiteral(", faltan: ") +
        QString::number(requeridas_ - leidas_) + QLatin1Char('\n') + texto;
  lblDedoSeleccionado_->setText(t);
}

void frmGuardar::detener() {
  if (lector_ && lector_->Ocupado()) lector_->Cancelar();
}

void frmGuardar::SeleccionarDedo(int dedo) {
  detener();
  seleccionado_ = dedo;
  solicitudPendiente_.clear();
  if (dedo > 0 && !todoOK_) {
    ServicioMensajes::MsgBox(QStringLiteral("Error al inicializar dispositivo lector de huellas") + QLatin1Char('\n') +
                                 textoError_,
                             vb::Exclamation, kCaption);
    seleccionado_ = 0;
  }
  if (seleccionado_ > 0) {
    MuestrasLeidas(0);
    TextoEstado(TextoSolicitudDedo(seleccionado_));
    MostrarHuellaDedo(seleccionado_);
    empezarEnrolamiento();
    return;
  }
  MuestrasLeidas(0);
  TextoEstado(kSeleccionar);
  // No finger chosen: no option button stays set.
  if (auto* g = opDedo_[0]->group()) {
    g->setExclusive(false);
    for (QRadioButton* op : opDedo_) op->setChecked(false);
    g->setExclusive(true);
  }
}

void frmGuardar::empezarEnrolamiento() {
  if (!lector_ || seleccionado_ <= 0) return;
  if (!lector_->IsSensorPlugged()) {
    // It starts when the reader is plugged.
    TextoEstado(kInsertarLector);
    return;
  }
  requeridas_ = std::max(1, lector_->MuestrasRequeridas());
  MuestrasLeidas(0);
  const int codigo = lector_->Enrolar(seleccionado_);
  if (codigo < 0) TextoEstado(ILectorHuellas::GetErrorMessage(codigo));
}

void frmGuardar::SeleccionarSiguienteDedo() {
  for (int d = 1; d <= kDedos; ++d) {
    if (!permitidos_[static_cast<size_t>(d - 1)] || d == seleccionado_ || registrados_.contains(d)) continue;
    opDedo_[static_cast<size_t>(d - 1)]->setChecked(true);
    pbHuella_->clear();
    SeleccionarDedo(d);
    return;
  }
}

void frmGuardar::MostrarHuellaDedo(int dedo) {
  // No picture of a finger is kept: a registered finger shows the mark.
  if (dedo > 0 && registrados_.contains(dedo)) {
    const QIcon icono = QIcon::fromTheme(QStringLiteral("auth-fingerprint"), style()->standardIcon(QStyle::SP_DialogApplyButton));
    pbHuella_->setPixmap(icono.pixmap(96, 96));
  } else {
    pbHuella_->clear();
  }
}

void frmGuardar::alConectar(const QString&) {
  if (seleccionado_ <= 0 || !lector_ || lector_->Ocupado()) return;
  SeleccionarDedo(seleccionado_);
}

void frmGuardar::alDesconectar(const QString&) {
  if (seleccionado_ <= 0) return;
  // The samples of an enrolment cut short are lost: it starts again.
  MuestrasLeidas(0);
  TextoEstado(kInsertarLector);
}

void frmGuardar::alPisar(const QString&) {
  if (seleccionado_ <= 0) return;
  TextoEstado(QStringLiteral("Lectura detectada. Si no valida en unos segundos intente de nuevo."));
}

void frmGuardar::alRetirar(const QString&) {
  if (solicitudPendiente_.isEmpty()) return;
  TextoEstado(solicitudPendiente_);
  solicitudPendiente_.clear();
}

void frmGuardar::alLeerMuestra(const QString&, int leidas, int requeridas) {
  if (seleccionado_ <= 0) return;
  if (requeridas > 0) requeridas_ = requeridas;
  MuestrasLeidas(leidas);
  pbHuella_->clear();
  solicitudPendiente_ = TextoSolicitudDedo(seleccionado_);
  TextoEstado(QStringLiteral("Favor retire el dedo del lector"));
}

void frmGuardar::alRechazarMuestra(const QString&, int reintento) {
  if (seleccionado_ <= 0) return;
  const QString texto = ILectorHuellas::TextoReintento(reintento);
  pbHuella_->clear();
  TextoEstado(texto);
}

void frmGuardar::alTerminar(const QString&, int codigo, const QByteArray& plantilla) {
  const int dedo = seleccionado_;
  if (dedo <= 0) return;
  if (codigo == ILectorHuellas::kSensorNoCaptura) {
    // The reader was lost: the finger is taken again once it is back.
    MuestrasLeidas(0);
    TextoEstado(kInsertarLector);
    return;
  }
  if (codigo < 0 || plantilla.isEmpty()) {
    ServicioMensajes::MsgBox(
        QStringLiteral("Error al crear la información digital de la huella, favor intente de nuevo"), vb::Exclamation,
        clsZelBioID::kTitulo);
    if (seleccionado_ == dedo && isVisible()) SeleccionarDedo(dedo);
    return;
  }
  MuestrasLeidas(requeridas_);
  registrados_.insert(dedo, plantilla);
  MostrarHuellaDedo(dedo);
  MuestrasLeidas(0);
  const QString m = QStringLiteral("Dedo ") + NombreDedo(dedo) + QStringLiteral(" registrado con éxito");
  TextoEstado(m + QLatin1Char('\n') + QStringLiteral("Haga click en otro dedo para registrarlo o en Aceptar para cerrar"));
  ServicioMensajes::MsgBox(m + QStringLiteral("\n\n") +
                               QStringLiteral("Puede seleccionar otro dedo para registrarlo o salir de esta ventana"),
                           vb::Information, m);
  if (seleccionado_ == dedo) SeleccionarSiguienteDedo();
}

bool frmGuardar::Verificar() {
  QStringList faltan;
  for (int d = 1; d <= kDedos; ++d)
    if (requeridos_[static_cast<size_t>(d - 1)] && !registrados_.contains(d)) faltan << NombreDedo(d);
  if (faltan.isEmpty()) return true;
  ServicioMensajes::MsgBox(QStringLiteral("Debe registrar los dedos requeridos antes de aceptar: ") +
                               faltan.join(QStringLiteral(", ")),
                           vb::Exclamation, kCaption);
  return false;
}

bool frmGuardar::Guardar() {
  QString codigo = huellaID_;
  if (!almacen_.Guardar(modulo_, codigo, registrados_)) return false;
  huellaID_ = codigo;
  ServicioMensajes::MsgBox(QStringLiteral("Huellas registradas con éxito"), vb::Information, kCaption);
  return true;
}

void frmGuardar::aceptar() {
  detener();
  if (!Verificar()) {
    // Back to the finger that is missing.
    if (seleccionado_ > 0) SeleccionarDedo(seleccionado_);
    return;
  }
  seAcepto_ = Guardar();
  if (seAcepto_)
    accept();
  else
    reject();
}

void frmGuardar::closeEvent(QCloseEvent* e) {
  detener();
  QDialog::closeEvent(e);
}
