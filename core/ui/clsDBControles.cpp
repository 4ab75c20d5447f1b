/*
 * Moves data from the database layer into Qt widgets: a list of entries into a combo or list box,
 * or one recordset field into a line edit. The list filler hands the whole read to LecturaLista
 * and touches the widget once that has succeeded, through three helpers that pick the widget class
 * at run time. A widget of another class is left untouched.
 */
#include "ui/clsDBControles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardItemModel>

#include "LecturaLista.h"
#include "clsDB.h"
#include "formato/FormatoValores.h"

namespace {

void limpiar(QWidget* C) {
  if (auto* cb = qobject_cast<QComboBox*>(C)) {
    // A combo showing a long list on a model of its own gets a plain list
    // again; that model cannot take entries one by one.
    if (!qobject_cast<QStandardItemModel*>(cb->model())) cb->setModel(new QStandardItemModel(cb));
    cb->clear();
  } else if (auto* lw = qobject_cast<QListWidget*>(C)) {
    lw->clear();
  }
}

void agregar(QWidget* C, const QString& texto, const QVariant& dato) {
  if (auto* cb = qobject_cast<QComboBox*>(C)) {
    cb->addItem(texto, dato);
  } else if (auto* lw = qobject_cast<QListWidget*>(C)) {
    // Naming the list as the item's parent already appends it, so no addItem call follows.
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
  LecturaLista::Peticion p;
  p.origen = vOrigen;
  p.clave = Clave;
  p.usarItemData = UsarItemData;
  p.campoItemData = CampoItemData;
  p.limite = LimiteListadoLlenar;
  p.noLlenarSiTraspasaLimite = NoLlenarSiTraspasaLimite;
  p.asincrono = Asincrono;
  LecturaLista::Contenido c;
  if (!LecturaLista::Leer(db_, p, c, db_.OptimizarConexionRemota())) return false;
  if (LimpiarLista) limpiar(C);
  // value(i) yields a default that converts to 0 if datos is shorter than textos. Without
  // UsarItemData the QVariant is invalid, and a list item then gets no user data.
  for (qsizetype i = 0; i < c.textos.size(); ++i)
    agregar(C, c.textos[i], UsarItemData ? QVariant(c.datos.value(i).toLongLong()) : QVariant());
  if (PosicionarInicial) seleccionarPrimero(C);
  return true;
}

void clsDBControles::EnlazarCampo_TextBox(QWidget* T, clsRecordset& rs, const QString& F, bool EnBlanco) {
  auto* t = qobject_cast<QLineEdit*>(T);
  if (!t) return;
  const int tipo = rs.Tipo(F);
  if (tipo == clsRecordset::adChar || tipo == clsRecordset::adVarChar || tipo == clsRecordset::adLongVarChar ||
      tipo == clsRecordset::adVarWChar || tipo == clsRecordset::adLongVarWChar) {
    // A size of 0 or less sets no limit, since a maximum length of 0 would leave the box unable to
    // hold text. The limit also cuts the text set below: with size 5, "ABCDEFG" shows as "ABCDE".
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
  // EnBlanco is tested first, so the field is not read at all in that case.
  if (EnBlanco) valor = Monto();
  else if (rs.EsNulo(F)) valor = Monto(static_cast<int>(ValorSiEsNulo));
  else valor = rs.MontoCampo(F);
  t->setText(FormatoValores::formatear(valor, mascara));
}
