/*
 * Edits the single description of a staff bonus type. Cargar binds the box to the record, Validar
 * applies the box's exit rule, and TextoGuardar builds the save text from what the box then holds,
 * so Validar should run first.
 */
#include "tablas/ui/PanelTipoBonificacionPersonal.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "clsDB.h"
#include "tablas/ReglasTipoBonificacion.h"
#include "tablas/ui/CajasPanelTipo2.h"
#include "tablas/ui/IFichaTipo2.h"
#include "ui/clsDBControles.h"

PanelTipoBonificacionPersonal::PanelTipoBonificacionPersonal(QWidget* parent) : PanelFichaTipo2(parent) {
  setObjectName(QStringLiteral("pbCuerpo9"));
  using C = CajasPanelTipo2;
  auto* g = new QGridLayout(this);
  // The exit rule given here is the one Validar applies again through AplicarSalida.
  descripcion_ = C::Caja(this, QStringLiteral("txtD9"), C::Salida::RecortarMayusculas);
  C::Fila(g, C::Etiqueta(this, QStringLiteral("lbl21"), QStringLiteral("Descripción:"), 35016), descripcion_);
  g->setColumnStretch(1, 1);
  // rowCount() is the index just past the last row, so the stretch lands on an empty row below the
  // field.
  g->setRowStretch(g->rowCount(), 1);
}

ConfiguracionFichaTipo2 PanelTipoBonificacionPersonal::Configuracion() const {
  ConfiguracionFichaTipo2 c;
  c.Ficha = ReglasTipoBonificacion::kFicha;
  c.Tabla = QStringLiteral("TipoBonificacionPersonal");
  c.CampoClave = QStringLiteral("id");
  c.ConsultaCodigos = QStringLiteral("SELECT id FROM TipoBonificacionPersonal");
  c.TituloFijo = QString::fromUtf8(ReglasTipoBonificacion::kTitulo);
  // One right serves for both opening and editing. The card reads these two fields, and
  // TituloFijo, only when TituloCadena is -1; otherwise it derives the rights from the title's
  // number.
  c.PermisoAbrir = ReglasTipoBonificacion::kPermisoPagosComisiones;
  c.PermisoEditar = ReglasTipoBonificacion::kPermisoPagosComisiones;
  return c;
}

void PanelTipoBonificacionPersonal::Cargar(clsRecordset& rs, bool nuevo) {
  clsDBControles(ficha()->db()).EnlazarCampo_TextBox(descripcion_, rs, QStringLiteral("Descripcion"), nuevo);
}

bool PanelTipoBonificacionPersonal::Validar(bool nuevo) {
  Q_UNUSED(nuevo);
  // A save from the keyboard can happen with the focus still in the box, before its exit rule has
  // run.
  CajasPanelTipo2::AplicarSalida(descripcion_);
  return true;
}

QString PanelTipoBonificacionPersonal::TextoGuardar(const QString& codigo, bool nuevo) {
  return ReglasTipoBonificacion::TextoGuardar(ficha()->db().Sintaxis(), codigo, descripcion_->text(), nuevo);
}
