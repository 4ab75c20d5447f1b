#include "mantenimiento/ui/frmTareasDB.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"

frmTareasDB::frmTareasDB(clsDB& db, clsZelVuzazir& zel, QWidget* parent) : QDialog(parent), db_(db), zel_(zel) {
  setObjectName(QStringLiteral("frmTareasDB"));
  setWindowTitle(QStringLiteral("Tareas de Base de Datos"));
  setWindowIcon(QApplication::windowIcon());

  for (int i = 0; i < 2; ++i) {
    pbEtapa_[i] = new QWidget(this);
    pbEtapa_[i]->setObjectName(QStringLiteral("pbEtapa_%1").arg(i));
  }

  auto* e0 = new QVBoxLayout(pbEtapa_[0]);
  lblTitulo1_ = new QLabel(pbEtapa_[0]);
  lblTitulo1_->setObjectName(QStringLiteral("lblTitulo1"));
  QFont grande = lblTitulo1_->font();
  grande.setBold(true);
  lblTitulo1_->setFont(grande);
  txtDescripcion_ = new QPlainTextEdit(pbEtapa_[0]);
  txtDescripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  txtDescripcion_->setReadOnly(true);
  txtRequisitos_ = new QPlainTextEdit(pbEtapa_[0]);
  txtRequisitos_->setObjectName(QStringLiteral("txtRequisitos"));
  txtRequisitos_->setReadOnly(true);
  lblNumero_ = new QLabel(pbEtapa_[0]);
  lblNumero_->setObjectName(QStringLiteral("lblNumero"));
  lblNumero_->setWordWrap(true);
  txtNumero_ = new QLineEdit(pbEtapa_[0]);
  txtNumero_->setObjectName(QStringLiteral("txtNumero"));
  e0->addWidget(lblTitulo1_);
  e0->addWidget(new QLabel(QStringLiteral("Descripción:"), pbEtapa_[0]));
  e0->addWidget(txtDescripcion_, 1);
  e0->addWidget(new QLabel(QStringLiteral("Requisitos:"), pbEtapa_[0]));
  e0->addWidget(txtRequisitos_, 1);
  e0->addWidget(lblNumero_);
  e0->addWidget(txtNumero_);

  auto* e1 = new QVBoxLayout(pbEtapa_[1]);
  auto* lblProceso = new QLabel(pbEtapa_[1]);
  lblProceso->setObjectName(QStringLiteral("lblProceso"));
  auto* txtProceso = new QPlainTextEdit(pbEtapa_[1]);
  txtProceso->setObjectName(QStringLiteral("txtProceso"));
  txtProceso->setReadOnly(true);
  auto* pbBarraProgreso = new QWidget(pbEtapa_[1]);
  pbBarraProgreso->setObjectName(QStringLiteral("pbBarraProgreso"));
  auto* barra = new QHBoxLayout(pbBarraProgreso);
  barra->setContentsMargins(0, 0, 0, 0);
  auto* pBar01 = new QProgressBar(pbBarraProgreso);
  pBar01->setObjectName(QStringLiteral("pBar01"));
  barra->addWidget(pBar01);
  pbBarraProgreso->setVisible(false);
  e1->addWidget(lblProceso);
  e1->addWidget(txtProceso, 1);
  e1->addWidget(pbBarraProgreso);

  bSiguiente_ = new QPushButton(QStringLiteral("&Siguiente"), this);
  bSiguiente_->setObjectName(QStringLiteral("bSiguiente"));
  bSiguiente_->setEnabled(false);
  bCerrar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCerrar_->setObjectName(QStringLiteral("bCerrar"));
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bSiguiente_);
  botones->addWidget(bCerrar_);

  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(pbEtapa_[0], 1);
  raiz->addWidget(pbEtapa_[1], 1);
  raiz->addLayout(botones);
  resize(520, 400);

  connect(txtNumero_, &QLineEdit::textChanged, this, &frmTareasDB::numeroCambiado);
  connect(bSiguiente_, &QPushButton::clicked, this, &frmTareasDB::siguiente);
  connect(bCerrar_, &QPushButton::clicked, this, &QDialog::accept);

  numero_ = TareasDB::SortearNumeroConfirmacion();
  progreso_.SetForm(this);
  progreso_.Titulo(QString());
  mostrarEtapa(0);
}

void frmTareasDB::TipoOperacion(qint32 Tipo) {
  tipo_ = Tipo;
  TareasDB::PresentacionTarea(Tipo, zel_.NombreProducto(), presentacion_);
  lblTitulo1_->setText(presentacion_.Titulo);
  txtDescripcion_->setPlainText(presentacion_.Descripcion);
  txtRequisitos_->setPlainText(presentacion_.Requisitos);
  lblNumero_->setText(QStringLiteral("Para continuar esta operación tipee el número ") + QString::number(numero_) +
                      QStringLiteral(" en el siguiente campo y haga clic en Siguiente"));
}

void frmTareasDB::reject() {
  // Escape or the title bar's close must not leave while the task runs.
  if (!ejecutando_) QDialog::reject();
}

void frmTareasDB::mostrarEtapa(qint32 etapa) {
  etapa_ = etapa;
  for (int i = 0; i < 2; ++i) {
    pbEtapa_[i]->setVisible(i == etapa);
    pbEtapa_[i]->setEnabled(i == etapa);
  }
}

void frmTareasDB::numeroCambiado(const QString& texto) {
  if (etapa_ != 0 || ejecutada_) return;
  bSiguiente_->setEnabled(TareasDB::NumeroConfirmado(texto, numero_));
}

void frmTareasDB::siguiente() {
  if (etapa_ != 0 || ejecutada_ || !TareasDB::NumeroConfirmado(txtNumero_->text(), numero_)) return;
  bSiguiente_->setEnabled(false);
  mostrarEtapa(1);
  ejecutar();
}

void frmTareasDB::ejecutar() {
  ejecutada_ = true;
  ejecutando_ = true;
  progreso_.HabilitarSalida(false);
  const bool hecha = TareasDB::EjecutarTarea(tipo_, db_, progreso_);
  archivoLog_ = TareasDB::GuardarLog(zel_.RutaArchivoDatos(true), presentacion_.Titulo, progreso_.TextoLog(),
                                     QDateTime::currentDateTime());
  progreso_.HabilitarSalida(true);
  ejecutando_ = false;
  listo_ = hecha;
  ServicioMensajes::MsgBox(hecha ? QStringLiteral("Transacción realizada con éxito")
                                 : QStringLiteral("Transacción NO realizada"),
                           vb::Information, zel_.NombreProducto());
}
