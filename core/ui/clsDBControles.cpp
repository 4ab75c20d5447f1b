#include "ui/clsDBControles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "datos/clsDB.h"
#include "formato/FormatoValores.h"

namespace {

void limpiar(QWidget* C) {
  if (auto* cb = qobject_cast<QComboBox*>(C)) cb->clear();
  else if (auto* lw = qobject_cast<QListWidget*>(C)) lw->clear();
}

void agregar(QWidget* C, const QString& texto, const QVariant& dato) {
  if (auto* cb = qobject_cast<QComboBox*>(C)) {
    cb->addItem(texto, dato);
  } else if (auto* lw = qobject_cast<QListWidget*>(C)) {
    auto* item = new QListWidgetItem(texto, lw);
    if (dato.isValid()) item->setData(Qt::UserRole, dato);
  }
}

void seleccionarPrimero(QWidget* C) {
  if (auto* cb = qobject_cast<QComboBox*>(C)) {
    if (cb->count() > 0) cb->setCurrentIndex(0);
  } else if (auto* lw = qobject_cast<QListWidget*>(C)) {
    if (lw->count() > 0) lw->setCurrentRow(0);
  }
}

}  // namespace

bool clsDBControles::LlenarComboBox_ListBox(const QString& vOrigen, QWidget* C, const QString& Clave,
                                            bool UsarItemData, const QString& CampoItemData, bool LimpiarLista,
                                            bool PosicionarInicial, qint32 LimiteListadoLlenar,
                                            bool NoLlenarSiTraspasaLimite, bool Asincrono) {
  Q_UNUSED(Clave);
  // The fetch window of the asynchronous fill is not there yet: the list is
  // filled the same way, synchronously.
  Q_UNUSED(Asincrono);
  const bool conLimite = LimiteListadoLlenar >= 1;
  if (conLimite && db_.OptimizarConexionRemota()) {
    if (LimpiarLista) limpiar(C);
    return true;
  }
  clsRecordset rs;
  qint32 cuenta = conLimite ? 0 : -1;
  if (!db_.AbrirRs(rs, vOrigen, 3, 3, -1, true, &cuenta)) return false;
  if (LimpiarLista) limpiar(C);
  if (conLimite && cuenta > LimiteListadoLlenar && NoLlenarSiTraspasaLimite) return true;
  if (rs.NumeroCampos() == 0) return true;
  const QString primera = rs.NombreCampo(0);
  int agregados = 0;
  for (; !rs.Eof(); rs.MoveNext()) {
    if (conLimite && agregados >= LimiteListadoLlenar) break;
    agregar(C, rs.Texto(primera), UsarItemData ? QVariant(rs.Largo(CampoItemData)) : QVariant());
    ++agregados;
  }
  if (PosicionarInicial) seleccionarPrimero(C);
  return true;
}

void clsDBControles::EnlazarCampo_TextBox(QWidget* T, clsRecordset& rs, const QString& F, bool EnBlanco) {
  auto* t = qobject_cast<QLineEdit*>(T);
  if (!t) return;
  const int tipo = rs.Tipo(F);
  if (tipo == clsRecordset::adChar || tipo == clsRecordset::adVarChar || tipo == clsRecordset::adLongVarChar ||
      tipo == clsRecordset::adVarWChar || tipo == clsRecordset::adLongVarWChar) {
    if (rs.DefinedSize(F) > 0) t->setMaxLength(rs.DefinedSize(F));
  }
  t->setText(EnBlanco ? QString() : rs.Texto(F));
}

void clsDBControles::EnlazarCampo_TextBox_Numero(QWidget* T, clsRecordset& rs, const QString& F, bool EnBlanco,
                                                 qint32 ValorSiEsNulo) {
  auto* t = qobject_cast<QLineEdit*>(T);
  if (!t) return;
  const QString mascara = t->property("DataField").toString();
  Monto valor;
  if (EnBlanco) valor = Monto();
  else if (rs.EsNulo(F)) valor = Monto(static_cast<int>(ValorSiEsNulo));
  else valor = rs.MontoCampo(F);
  t->setText(FormatoValores::formatear(valor, mascara));
}
