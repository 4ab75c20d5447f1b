#include "ui/frmDiagnosticoConexion.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "CadenasDBCnxManager.h"

frmDiagnosticoConexion::frmDiagnosticoConexion(QWidget* parent) : QDialog(parent) {
  setWindowTitle(CadenasDBCnxManager::texto(36604));
  setModal(true);
  setFont(QFont(QStringLiteral("Calibri")));
  auto* capa = new QVBoxLayout(this);
  // The lines scroll when what they tell does not fit the window (a
  // server's long warnings on a 768-pixel screen), never cut at its foot.
  auto* desplazable = new QScrollArea(this);
  desplazable->setWidgetResizable(true);
  desplazable->setFrameShape(QFrame::NoFrame);
  auto* lineas = new QWidget(desplazable);
  auto* rejilla = new QGridLayout(lineas);
  rejilla->setContentsMargins(0, 0, 0, 0);
  rejilla->setRowStretch(8, 1);
  desplazable->setWidget(lineas);
  lblServidor_ = new QLabel(this);
  for (int i = 0; i < 4; ++i) {
    auto* titulo = new QLabel(DiagnosticoConexion::Titulo(i), lineas);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    lblResultado_[i] = new QLabel(lineas);
    lblResultado_[i]->setObjectName(QStringLiteral("bRes%1").arg(i));
    lblResultado_[i]->setFixedSize(24, 24);
    lblCampo_[i] = new QLabel(lineas);
    lblCampo_[i]->setObjectName(QStringLiteral("lblCampo%1").arg(i));
    lblCampo_[i]->setWordWrap(true);
    lblCampo_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rejilla->addWidget(lblResultado_[i], i * 2, 0, 2, 1, Qt::AlignTop);
    rejilla->addWidget(titulo, i * 2, 1);
    rejilla->addWidget(lblCampo_[i], i * 2 + 1, 1);
  }
  capa->addWidget(lblServidor_);
  capa->addWidget(desplazable, 1);
  bReintentar_ = new QPushButton(CadenasDBCnxManager::texto(63637), this);
  bCancelar_ = new QPushButton(CadenasDBCnxManager::texto(102), this);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bReintentar_);
  botones->addWidget(bCancelar_);
  capa->addLayout(botones);
  resize(640, 480);
  connect(bReintentar_, &QPushButton::clicked, this, &frmDiagnosticoConexion::EjecutarDiagnostico);
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);
  ReiniciarPruebas();
}

void frmDiagnosticoConexion::ReiniciarPruebas() {
  resultados_.clear();
  for (int i = 0; i < 4; ++i) {
    lblResultado_[i]->clear();
    lblResultado_[i]->hide();
    lblCampo_[i]->clear();
  }
}

void frmDiagnosticoConexion::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The run starts once the window is on screen, and only once per
  // showing; a second activation while it runs is ignored.
  if (mostrado_) return;
  mostrado_ = true;
  QTimer::singleShot(0, this, &frmDiagnosticoConexion::EjecutarDiagnostico);
}

void frmDiagnosticoConexion::MostrarResultadoPrueba(const DiagnosticoConexion::Prueba& p) {
  QLabel* l = lblResultado_[p.numero];
  const QStyle::StandardPixmap icono = p.exito ? QStyle::SP_DialogApplyButton : QStyle::SP_MessageBoxCritical;
  l->setPixmap(style()->standardIcon(icono).pixmap(20, 20));
  l->setProperty("exito", p.exito);
  l->setVisible(p.ejecutada);
  lblCampo_[p.numero]->setText(p.detalle);
}

void frmDiagnosticoConexion::EjecutarDiagnostico() {
  if (enCurso_) return;
  enCurso_ = true;
  ReiniciarPruebas();
  bReintentar_->hide();
  bCancelar_->hide();
  DiagnosticoConexion d(CadenaConexion);
  d.TiempoEsperaMs(tiempoMs_);
  auto correr = [&](int numero) {
    lblCampo_[numero]->setText(CadenasDBCnxManager::texto(63636));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    DiagnosticoConexion::Prueba p;
    switch (numero) {
      case DiagnosticoConexion::kInternet: p = d.PruebaInternet(); break;
      case DiagnosticoConexion::kResolucionNombre: p = d.PruebaResolucionNombre(); break;
      case DiagnosticoConexion::kConexionIP: p = d.PruebaConexionIP(); break;
      default: p = d.PruebaConexionBaseDeDatos(); break;
    }
    resultados_ << p;
    MostrarResultadoPrueba(p);
    return p.exito;
  };
  correr(DiagnosticoConexion::kInternet);
  const bool nombre = correr(DiagnosticoConexion::kResolucionNombre);
  const DiagnosticoConexion::DatosServidor& s = d.Servidor();
  lblServidor_->setText(QStringLiteral("Dirección del Servidor a conectar: ") +
                        (s.Socket.isEmpty() ? s.Servidor : s.Socket));
  bool respondio = false;
  if (nombre) {
    correr(DiagnosticoConexion::kConexionIP);
    respondio = correr(DiagnosticoConexion::kBaseDeDatos);
  }
  enCurso_ = false;
  if (respondio) {
    // The database answers: the program goes on (to the login), the lines
    // left on screen a moment for the person to see them.
    lblServidor_->setText(lblServidor_->text() + QStringLiteral("\n") + TextoContinua());
    QTimer::singleShot(esperaCierreMs_, this, &QDialog::accept);
    return;
  }
  bReintentar_->show();
  bCancelar_->show();
}
