/*
 * Fills the lists of the selection dialog from the database, reads the choices back as criteria
 * and has FiltroQueryItems turn them into SQL. The constructor builds the controls and loads the
 * lists at once; if a list fails, the preview and accept buttons are disabled and the criteria
 * hidden. Criterios() reads the controls on each call, so a caller can ask for CadenaSQL after
 * accepting, while the dialog is hidden but still exists.
 */
#include "items/ui/frmQueryItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "busqueda/basVentanaBusqueda.h"
#include "clsDB.h"
#include "codigos/ResolucionCodigoItem.h"
#include "fichas/TextosFichas.h"
#include "listas/ModeloListaPerezosa.h"
#include "listas/ui/ListasLargas.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"
#include "ui/clsDBControles.h"
#include "IImpuesto.h"

namespace {
QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

QComboBox* lista(const QString& nombre) {
  auto* c = new QComboBox;
  c->setObjectName(nombre);
  return c;
}

// 1 + the rate of the general tax class, as the preview adds it to prices.
Monto factorImpuestoGeneral() {
  // Without an application, a tax engine or a class the engine can resolve, the factor is 1, which
  // leaves a multiplied price as it was. A rate amount of 0.16 would give 1.16.
  Aplicacion* app = AplicacionActual::get();
  IImpuesto* impuesto = app ? app->clsImpuesto() : nullptr;
  if (!impuesto) return Monto(1);
  QString id, siglas, denominacion;
  TasaImpuesto tasa, desglose;
  bool predeterminado = false;
  qint32 clase = 0;
  if (!impuesto->ValoresImpuesto(id, siglas, tasa, predeterminado, false, clase, desglose, denominacion))
    return Monto(1);
  return Monto(1) + tasa.aMonto();
}
}  // namespace

frmQueryItems::frmQueryItems(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmQueryItems"));
  setWindowTitle(QStringLiteral("Seleccionar Items"));
  auto* raiz = new QVBoxLayout(this);
  criterios_ = new QWidget;
  criterios_->setObjectName(QStringLiteral("Picture1"));
  auto* f = new QFormLayout(criterios_);
  desde_ = lista(QStringLiteral("cmbCodigoDesde"));
  hasta_ = lista(QStringLiteral("cmbCodigoHasta"));
  deposito_ = lista(QStringLiteral("cmbDeposito"));
  marca_ = lista(QStringLiteral("cmbMarca"));
  clase_ = lista(QStringLiteral("cmbClase"));
  departamento_ = lista(QStringLiteral("cmbDepartamento"));
  f->addRow(cadena(36718), desde_);
  f->addRow(cadena(36719), hasta_);
  f->addRow(cadena(45124), deposito_);
  f->addRow(cadena(45159), marca_);
  f->addRow(QStringLiteral("Especificar Clase:"), clase_);
  f->addRow(cadena(45160), departamento_);
  serializados_ = new QCheckBox(QStringLiteral("Solo Serializados"));
  serializados_->setObjectName(QStringLiteral("chk_0"));
  f->addRow(serializados_);
  raiz->addWidget(criterios_);
  auto* botones = new QHBoxLayout;
  ver_ = new QPushButton(QStringLiteral("&Vista Previa"));
  ver_->setObjectName(QStringLiteral("bVer"));
  aceptar_ = new QPushButton(QStringLiteral("&Aceptar"));
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  for (QPushButton* b : {ver_, aceptar_, cancelar_}) {
    // Push buttons in a QDialog are auto-default, so without this Enter in one of the lists could
    // press one of them.
    b->setAutoDefault(false);
    botones->addWidget(b);
  }
  raiz->addLayout(botones);
  connect(ver_, &QPushButton::clicked, this, &frmQueryItems::bVer_Click);
  connect(aceptar_, &QPushButton::clicked, this, &frmQueryItems::bAceptar_Click);
  connect(cancelar_, &QPushButton::clicked, this, &frmQueryItems::bCancelar_Click);
  // Comes last because HabilitarAceptar touches both buttons and the criteria panel, which must
  // exist by then.
  HabilitarAceptar(LlenarCodigo());
}

bool frmQueryItems::llenar(QComboBox* c, const QString& sql, const QString& primero) {
  if (!clsDBControles(db_).LlenarComboBox_ListBox(sql, c, QString(), false, QString(), true, true)) return false;
  // The extra entry goes in front so that index 0 means no filter, which Criterios() relies on. It
  // is there and selected even when the table is empty.
  if (!primero.isEmpty()) c->insertItem(0, primero);
  c->setCurrentIndex(c->count() > 0 ? 0 : -1);
  return true;
}

bool frmQueryItems::llenarCodigos() {
  // The catalogue can hold any number of items: both ends of the range read
  // their list a page at a time, and a typed code is looked up in the table.
  auto* modelo = new ModeloListaPerezosa(db_, QStringLiteral("Items"), QStringLiteral("idItem"));
  if (!modelo->Cargar()) {
    // No combo has taken the model yet, so it is freed here.
    delete modelo;
    return false;
  }
  ListasLargas::Instalar(desde_, modelo);
  ListasLargas::Instalar(hasta_, modelo->Clonar());
  desde_->setCurrentIndex(desde_->count() > 0 ? 0 : -1);
  // The range starts on the first and last rows; an empty list gives 0 - 1 = -1, no selection.
  hasta_->setCurrentIndex(hasta_->count() - 1);
  return true;
}

bool frmQueryItems::LlenarCodigo() {
  const QString todos = cadena(45130);
  // The && chain stops at the first list that fails, so the user gets one message and the later
  // lists stay unfilled.
  const bool ok = llenarCodigos() && llenar(deposito_, QStringLiteral("SELECT idDeposito FROM Depositos"), todos) &&
                  llenar(marca_, QStringLiteral("SELECT idMarca FROM Marcas"), cadena(45162)) &&
                  llenar(clase_, QStringLiteral("SELECT idClaseDepartamento FROM ClasesDepartamentos"), todos) &&
                  llenar(departamento_, QStringLiteral("SELECT idDepartamento FROM Departamentos"), todos);
  if (!ok) ServicioMensajes::MsgBox(cadena(45125), vb::Exclamation, TextosFichas::producto());
  return ok;
}

void frmQueryItems::HabilitarAceptar(bool habilitar) {
  aceptar_->setEnabled(habilitar);
  ver_->setEnabled(habilitar);
  criterios_->setVisible(habilitar);
}

FiltroQueryItems::Criterios frmQueryItems::Criterios() const {
  FiltroQueryItems::Criterios c;
  c.codigoDesde = desde_->currentText();
  c.codigoHasta = hasta_->currentText();
  c.desdeEsPrimero = desde_->currentIndex() == 0;
  c.hastaEsUltimo = hasta_->currentIndex() == hasta_->count() - 1;
  // Chosen by position, not by text: rows 0 (all) and -1 (nothing selected) give a null string, so
  // the translated caption never ends up as a filter value.
  auto elegido = [](QComboBox* l) { return l->currentIndex() > 0 ? l->currentText() : QString(); };
  c.deposito = elegido(deposito_);
  c.marca = elegido(marca_);
  c.clase = elegido(clase_);
  c.departamento = elegido(departamento_);
  c.soloSerializados = serializados_->isChecked();
  c.inventario = ResolucionCodigoItem::InventarioActual();
  return c;
}

QString frmQueryItems::CadenaSQL(bool vOrdenar, bool ParaReporte) const {
  // The tax engine is asked only for a report; other callers get a factor of 1.
  return FiltroQueryItems::CadenaSQL(Criterios(), db_.Sintaxis(), vOrdenar, ParaReporte,
                                     ParaReporte ? factorImpuestoGeneral() : Monto(1));
}

void frmQueryItems::bVer_Click() {
  ArgumentosVentanaBusqueda a;
  a.vSQL = CadenaSQL(false, true);
  a.TamanoColumna = QStringLiteral("-!--");
  a.FormOrigen = this;
  a.TituloVentana = QStringLiteral("Items Seleccionados");
  a.LimiteRegistro = 0;
  a.MostrarSiempre = true;
  a.NoAvisarSiNoSeEncontro = true;
  a.CaptionBotonCerrar = QStringLiteral("Cerrar");
  a.db = &db_;
  // Nothing reads r afterwards: the preview leaves the dialog's own choices as they were.
  ResultadoVentanaBusqueda r;
  basVentanaBusqueda::MostrarVentanaBusqueda(a, r);
}

void frmQueryItems::bAceptar_Click() {
  // Hiding ends exec() without setting a result code, so the caller has to check Aceptado() and
  // not exec()'s return value.
  aceptado_ = true;
  hide();
}

void frmQueryItems::bCancelar_Click() {
  // Clears the flag in case the same dialog was accepted before and shown again.
  aceptado_ = false;
  reject();
}
