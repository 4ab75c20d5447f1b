/*
 * Builds the window with the fields, notice and buttons, then fills it from the stored header.
 * That read also yields rwvs_, which is handed to the correction at save time. Guardar runs
 * GuardarNumeros, which normalises the fields, asks, stores through CorreccionNumerosMercancia and
 * closes the window only on success. Refusals and read errors both end up in the notice label.
 */
#include "mercancia/ui/DialogoCorreccionNumerosMercancia.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "companias/CorrelativosSede.h"
#include "companias/TextosPais.h"
#include "mercancia/LecturaEncabezadoMercancia.h"

DialogoCorreccionNumerosMercancia::DialogoCorreccionNumerosMercancia(clsDB& db, bool entrada, qint32 id, bool modoWeb,
                                                                     QWidget* padre,
                                                                     PermisosMercancia::Verificar permiso)
    : QDialog(padre), db_(db), entrada_(entrada), id_(id), modoWeb_(modoWeb), permiso_(std::move(permiso)) {
  setWindowTitle(QStringLiteral("Corregir números del documento ") + QString::number(id));
  auto* v = new QVBoxLayout(this);
  auto* f = new QFormLayout;
  // The index is shared by labels and fields throughout the class: 0 document, 1 control, 2 order.
  // Loading and saving address campos_ by these positions, so a reordering must be made in all of
  // them.
  const char* rotulos[] = {"Num. Doc:", "Control:", "Pedido:"};
  for (int i = 0; i < 3; ++i) {
    campos_[i] = new QLineEdit(this);
    campos_[i]->setMaxLength(50);
    // A Dominican supplier's document carries its NCF as its control number.
    const QString ncf = i == 1 ? CorrelativosSede::NombreNumeroComprobante(TextosPais::PaisCompania()) : QString();
    f->addRow(ncf.isEmpty() ? QString::fromUtf8(rotulos[i]) : ncf + u':', campos_[i]);
  }
  v->addLayout(f);
  aviso_ = new QLabel(this);
  aviso_->setWordWrap(true);
  v->addWidget(aviso_);
  auto* botones = new QDialogButtonBox(this);
  guardar_ = botones->addButton(QStringLiteral("&Guardar"), QDialogButtonBox::AcceptRole);
  botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
  v->addWidget(botones);
  // A false result, from a "No" or a refused correction, leaves the window open with the fields as
  // they are, so the user can try again.
  connect(botones, &QDialogButtonBox::accepted, this, [this] {
    if (GuardarNumeros()) accept();
  });
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // "No" is the default button, so pressing Enter by habit stores nothing. EstablecerPreguntar can
  // replace this question after construction.
  preguntar_ = [](QWidget* dueno, const QString& pregunta) {
    return QMessageBox::question(dueno, dueno->windowTitle(), pregunta, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
  };
  EncabezadoMercanciaLeido e;
  QString error;
  if (LecturaEncabezadoMercancia::Leer(db_, entrada_, id_, e, error)) {
    campos_[0]->setText(e.Documento);
    campos_[1]->setText(e.NumeroControl);
    campos_[2]->setText(e.NumeroPedido);
    // Kept from the same read as the texts, so that the correction is given the value belonging to
    // the numbers the user saw.
    rwvs_ = e.RWVS;
    guardados_ = {e.Documento, e.NumeroControl, e.NumeroPedido};
  } else {
    aviso_->setText(error);
    // Without a header read there is no rwvs_ to save against, so the window can only be
    // cancelled.
    guardar_->setEnabled(false);
  }
  resize(420, sizeHint().height());
}

QString DialogoCorreccionNumerosMercancia::Pregunta() const {
  return QStringLiteral("¿Seguro desea actualizar los campos Documento/Control/Pedido") +
         (modoWeb_ ? QStringLiteral("/Punto") : QString()) + QStringLiteral(" de esta ficha?");
}

bool DialogoCorreccionNumerosMercancia::GuardarNumeros() {
  // The fields take their stored form whatever the answer.
  for (QLineEdit* c : campos_) c->setText(CorreccionNumerosMercancia::Normalizar(c->text()));
  if (preguntar_ && !preguntar_(this, Pregunta())) return false;
  const CorreccionNumerosMercancia::Numeros n{campos_[0]->text(), campos_[1]->text(), campos_[2]->text()};
  CorreccionNumerosMercancia corr(db_, permiso_);
  QString error;
  if (!corr.Corregir(entrada_, id_, rwvs_, n, error)) {
    aviso_->setText(error);
    return false;
  }
  // Moves on by one with each successful save, so that a second GuardarNumeros on the same object
  // passes the new value without reading the header again.
  ++rwvs_;
  guardados_ = n;
  aviso_->setText(corr.ComprasCorregidas() > 0
                      ? QStringLiteral("Números guardados en el documento y en la compra vinculada.")
                      : QStringLiteral("Números guardados."));
  return true;
}
