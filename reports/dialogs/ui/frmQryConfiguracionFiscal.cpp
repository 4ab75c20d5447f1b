/*
 * Shows a prepared filter of fiscal printers, lets the user change it and gives it back. The
 * constructor builds the boxes and the printer list and then loads the filter through Mostrar;
 * Filtro does the reverse, reading the widgets into a new filter. The accept button validates that
 * filter and writes a correction back to the window before closing, so the caller should check
 * Aceptar() and then call Filtro().
 */
#include "frmQryConfiguracionFiscal.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "CadenasReportes.h"
#include "listas/ui/ZelC_FuncionesControles.h"

frmQryConfiguracionFiscal::frmQryConfiguracionFiscal(const FiltroImpresorasFiscales& filtro, bool ofrecerNotas,
                                                     QWidget* padre)
    : QDialog(padre) {
  setObjectName(QStringLiteral("frmQryConfiguracionFiscal"));
  setWindowTitle(CadenasReportes::texto(36746));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  auto* todo = new QVBoxLayout(this);
  static const char* const textos[3] = {
      "Incluir documentos no emitidos en máquinas fiscales",
      "Incluir documentos emitidos en las siguientes máquinas fiscales:",
      "Colocar los registros de notas de crédito / débito al final del libro"};
  for (int i = 0; i < 3; ++i) {
    chk_[i] = new QCheckBox(QString::fromUtf8(textos[i]), this);
    chk_[i]->setObjectName(QStringLiteral("chk_%1").arg(i));
    chk_[i]->installEventFilter(this);
  }
  lista_ = new QTreeWidget(this);
  lista_->setObjectName(QStringLiteral("lvImpresoras"));
  lista_->setColumnCount(1);
  lista_->setHeaderLabels({QStringLiteral("Serial")});
  lista_->setRootIsDecorated(false);
  lista_->header()->setStretchLastSection(true);
  todo->addWidget(chk_[0]);
  todo->addWidget(chk_[1]);
  todo->addWidget(lista_);
  todo->addWidget(chk_[2]);
  // The box is hidden and not left out, so index 2 and the tab chain stay valid. Filtro looks at
  // this hidden state to ignore its tick.
  chk_[2]->setVisible(ofrecerNotas);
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
  setTabOrder(chk_[0], chk_[1]);
  setTabOrder(chk_[1], lista_);
  setTabOrder(lista_, chk_[2]);
  setTabOrder(chk_[2], aceptarBtn_);
  setTabOrder(aceptarBtn_, cancelarBtn_);
  connect(aceptarBtn_, &QPushButton::clicked, this, [this] {
    // Nothing included is never accepted as "everything": the documents
    // without a printer are ticked again.
    FiltroImpresorasFiscales f = Filtro();
    // Validar works on a copy taken from the widgets, so its correction has to be put back in the
    // box; otherwise the caller's later Filtro() would return the uncorrected choice.
    if (f.Validar()) chk_[0]->setChecked(f.sinImpresora);
    aceptar_ = true;
    done(QDialog::Accepted);
  });
  connect(cancelarBtn_, &QPushButton::clicked, this, [this] {
    // Clears a value that may have been set earlier through Aceptar(bool), so that cancelling does
    // not read as accepted.
    aceptar_ = false;
    done(QDialog::Rejected);
  });
  Mostrar(filtro);
}

void frmQryConfiguracionFiscal::Mostrar(const FiltroImpresorasFiscales& filtro) {
  chk_[0]->setChecked(filtro.sinImpresora);
  chk_[1]->setChecked(filtro.conImpresora);
  chk_[2]->setChecked(filtro.notasAlFinal);
  // Rows are appended below, so without this a second call would list the printers twice.
  lista_->clear();
  for (int i = 0; i < filtro.impresoras.size(); ++i) {
    auto* item = new QTreeWidgetItem(lista_, {filtro.impresoras.at(i).serial});
    // The key is made from the position, "_0" for the first printer and "_1" for the second.
    // Filtro does not use it: it goes by row order and by the serial shown.
    item->setData(0, Qt::UserRole, QStringLiteral("_%1").arg(i));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Setting a check state is what makes the row show a box; the flag above lets the user change
    // it.
    item->setCheckState(0, filtro.impresoras.at(i).marcada ? Qt::Checked : Qt::Unchecked);
  }
}

// Counts listed printers, whether ticked or not.
bool frmQryConfiguracionFiscal::TieneImpresorasFiscales() const { return lista_->topLevelItemCount() > 0; }

FiltroImpresorasFiscales frmQryConfiguracionFiscal::Filtro() const {
  FiltroImpresorasFiscales f;
  f.sinImpresora = chk_[0]->isChecked();
  f.conImpresora = chk_[1]->isChecked();
  // Tests isHidden and not isVisible, because a child is also not visible before the dialog opens
  // and after it closes, which is when callers read the answer. A notes box that was not offered
  // gives false even if the prepared filter had ticked it.
  f.notasAlFinal = !chk_[2]->isHidden() && chk_[2]->isChecked();
  for (int i = 0; i < lista_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = lista_->topLevelItem(i);
    // Keeps the order of the list, so printers come back in the positions in which Mostrar
    // received them, with the ticks as they now stand.
    f.impresoras.append({item->text(0), item->checkState(0) == Qt::Checked});
  }
  return f;
}

bool frmQryConfiguracionFiscal::eventFilter(QObject* objeto, QEvent* e) {
  // Enter in a box moves on, as Tab does.
  if (ZelC_FuncionesControles::EnterComoTabEnEvento(objeto, e)) return true;
  return QDialog::eventFilter(objeto, e);
}
