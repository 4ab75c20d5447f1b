#include "impresora/ui/frmImpresoraFiscal.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "impresora/ControladorImpresoraFiscal.h"

frmImpresoraFiscal::frmImpresoraFiscal(ControladorImpresoraFiscal& controlador, QWidget* parent)
    : QDialog(parent), c_(controlador) {
  text1_ = new QPlainTextEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setReadOnly(true);
  text1_->setMinimumSize(420, 260);
  progreso_ = new QProgressBar(this);
  progreso_->setRange(0, 1);
  progreso_->setValue(0);
  bCerrar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bComando_ = new QPushButton(QStringLiteral("C&omandos"), this);
  bConfigurar_ = new QPushButton(this);
  bX_ = new QPushButton(QStringLiteral("X"), this);
  bZ_ = new QPushButton(QStringLiteral("Z"), this);
  // The quick reports are for touch stations; the report commands come
  // with the maintenance menu.
  bX_->setVisible(false);
  bZ_->setVisible(false);

  auto* botones = new QHBoxLayout;
  botones->addWidget(bComando_);
  botones->addWidget(bConfigurar_);
  botones->addWidget(bX_);
  botones->addWidget(bZ_);
  botones->addStretch(1);
  botones->addWidget(bCerrar_);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(text1_, 1);
  raiz->addWidget(progreso_);
  raiz->addLayout(botones);

  // The printer commands: the reports and copies, then the maintenance
  // commands under "&Avanzado".
  mnuComando_ = new QMenu(QStringLiteral("Comandos"), this);
  PrepararMenuComandos();
  mnuComando_->addSeparator();
  PrepararMenuAvanzado(mnuComando_->addMenu(QStringLiteral("&Avanzado")));
  bComando_->setMenu(mnuComando_);

  connect(bCerrar_, &QPushButton::clicked, this, &frmImpresoraFiscal::Cerrar);
  connect(bConfigurar_, &QPushButton::clicked, this, [this] {
    if (c_.ConfigurarImpresora()) PrepararModoVentana();
  });
  connect(&c_, &ControladorImpresoraFiscal::LogReiniciado, text1_, &QPlainTextEdit::clear);
  connect(&c_, &ControladorImpresoraFiscal::LogAgregado, this, [this](const QString& t) {
    QTextCursor cur = text1_->textCursor();
    cur.movePosition(QTextCursor::End);
    cur.insertText(t);
    text1_->verticalScrollBar()->setValue(text1_->verticalScrollBar()->maximum());
  });
  connect(&c_, &ControladorImpresoraFiscal::RequiereMostrarseEnPantalla, this, [this] {
    if (!isVisible()) show();
  });
  connect(&c_, &ControladorImpresoraFiscal::Progreso, this, [this](int hecho, int total) {
    progreso_->setRange(0, total > 0 ? total : 1);
    progreso_->setValue(hecho);
  });
  connect(&c_, &ControladorImpresoraFiscal::ImpresionIniciada, this, [this] {
    bCerrar_->setEnabled(false);
    progreso_->setRange(0, 1);
    progreso_->setValue(0);
  });
  connect(&c_, &ControladorImpresoraFiscal::ImpresionTerminada, this, [this](bool ok) {
    bCerrar_->setEnabled(true);
    bCerrar_->setFocus();
    // A failed print keeps its log on screen until the user closes it.
    if (ok && isVisible()) Cerrar();
  });
  PrepararModoVentana();
}

void frmImpresoraFiscal::PrepararModoVentana() {
  const bool mantenimiento = c_.Accion() == ControladorImpresoraFiscal::kMantenimiento;
  bComando_->setVisible(mantenimiento);
  bComando_->setEnabled(c_.Habilitado());
  if (mantenimiento) {
    setWindowTitle(QStringLiteral("Opciones Impresora Fiscal"));
    bConfigurar_->setEnabled(true);
    bConfigurar_->setText(QStringLiteral("Co&nfigurar Impresora fiscal"));
  } else {
    setWindowTitle(QStringLiteral("Documento Fiscal"));
    bConfigurar_->setEnabled(false);
    bConfigurar_->setText(QString());
  }
}

void frmImpresoraFiscal::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (activado_) return;
  activado_ = true;
  // After the window is on screen, so the log shows as it grows.
  QTimer::singleShot(0, this, &frmImpresoraFiscal::Activar);
}

void frmImpresoraFiscal::Activar() {
  PrepararModoVentana();
  if (c_.Accion() == ControladorImpresoraFiscal::kImprimirVenta) {
    c_.ImprimirFiscal();
  } else if (c_.Accion() == ControladorImpresoraFiscal::kImprimirNoFiscal) {
    // Printed once; the caller, waiting on this window, reads the serial
    // when it hides. A failure keeps the log on screen.
    if (c_.ImprimirDNF()) Cerrar();
  } else if (c_.Accion() == ControladorImpresoraFiscal::kMantenimiento) {
    // A printer not enabled yet has nothing to command: straight to its
    // configuration.
    if (c_.Habilitado()) {
      bComando_->setFocus();
    } else {
      bConfigurar_->setFocus();
      if (c_.ConfigurarImpresora()) PrepararModoVentana();
    }
  }
}

void frmImpresoraFiscal::Cerrar() {
  activado_ = false;
  hide();
}
