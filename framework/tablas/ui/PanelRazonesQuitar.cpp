/*
 * Edits one reason for removing a line or cancelling an account, identified by a whole number that
 * may be negative. Cargar binds the description and the two flags to the record, Validar checks
 * the number and the fields, and TextoGuardar parses the number again and has ReglasRazonesQuitar
 * write the SQL text. Everything but the constructor, Configuracion and PrimerCampo needs the card
 * from ficha().
 */
#include "tablas/ui/PanelRazonesQuitar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "tablas/ReglasRazonesQuitar.h"
#include "tablas/ui/CajasPanelTipo2.h"
#include "tablas/ui/CamposFichaTipo2.h"
#include "tablas/ui/IFichaTipo2.h"
#include "ui/clsDBControles.h"

PanelRazonesQuitar::PanelRazonesQuitar(QWidget* parent) : PanelFichaTipo2(parent) {
  setObjectName(QStringLiteral("pbCuerpoRazones"));
  using C = CajasPanelTipo2;
  auto* g = new QGridLayout(this);
  descripcion_ = C::Caja(this, QStringLiteral("txtDescripcion"), C::Salida::RecortarMayusculas);
  descripcion_->setMaxLength(100);
  lblDescripcion_ = C::Etiqueta(this, QStringLiteral("lblDescripcion"), QStringLiteral("Descripción:"), 35016);
  C::Fila(g, lblDescripcion_, descripcion_);
  aplicaRenglon_ = C::Casilla(this, QStringLiteral("chkAplicaRenglon"),
                              QStringLiteral("Se ofrece al cancelar un renglón de la cuenta"));
  aplicaVenta_ = C::Casilla(this, QStringLiteral("chkAplicaVenta"),
                            QStringLiteral("Se ofrece al anular una cuenta completa"));
  C::Fila(g, nullptr, aplicaRenglon_);
  C::Fila(g, nullptr, aplicaVenta_);
  auto* nota = new QLabel(QStringLiteral("El código es el número de la razón. La razón -1 exige un comentario al "
                                         "cancelar."),
                          this);
  nota->setObjectName(QStringLiteral("lblNota"));
  nota->setWordWrap(true);
  // Adding at rowCount() appends the note below the rows already placed, across both columns.
  g->addWidget(nota, g->rowCount(), 0, 1, 2);
  g->setColumnStretch(1, 1);
  // Must come after the last widget: the stretch goes to the empty row below it, which takes the
  // spare height and keeps the fields together at the top.
  g->setRowStretch(g->rowCount(), 1);
}

ConfiguracionFichaTipo2 PanelRazonesQuitar::Configuracion() const {
  ConfiguracionFichaTipo2 c;
  c.Ficha = ReglasRazonesQuitar::kFicha;
  c.Tabla = QStringLiteral("RazonesQuitarRenglonVenta");
  c.CampoClave = QStringLiteral("idRazon");
  c.ConsultaCodigos = QStringLiteral("SELECT idRazon FROM RazonesQuitarRenglonVenta");
  // A number keeps its sign: the code is not put through the normaliser.
  c.CodigoLibre = true;
  // A whole number of nine characters always fits a qint32: the largest, 999999999, is below
  // 2147483647.
  c.LongitudCodigo = 9;
  c.TituloFijo = QString::fromUtf8(ReglasRazonesQuitar::kTitulo);
  c.PermisoAbrir = ReglasRazonesQuitar::kPermisoAbrir;
  c.PermisoEditar = ReglasRazonesQuitar::kPermisoEditar;
  return c;
}

void PanelRazonesQuitar::Cargar(clsRecordset& rs, bool nuevo) {
  clsDBControles(ficha()->db()).EnlazarCampo_TextBox(descripcion_, rs, QStringLiteral("Descripcion"), nuevo);
  CajasPanelTipo2::EnlazarCasilla(aplicaRenglon_, rs, QStringLiteral("AplicaRenglon"), nuevo, true);
  CajasPanelTipo2::EnlazarCasilla(aplicaVenta_, rs, QStringLiteral("AplicaVenta"), nuevo, true);
}

bool PanelRazonesQuitar::Validar(bool nuevo) {
  Q_UNUSED(nuevo);
  // Runs before the required-field test, so that the test judges the same text that TextoGuardar
  // will read.
  CajasPanelTipo2::AplicarSalida(descripcion_);
  // Only the success of the conversion matters here; the number itself is dropped, since
  // TextoGuardar converts the code it is given.
  qint32 numero = 0;
  if (!ReglasRazonesQuitar::NumeroRazon(ficha()->CodigoActual(), numero)) {
    ServicioMensajes::MsgBox(ReglasRazonesQuitar::TextoNumeroInvalido(), vb::Exclamation, ficha()->Caption());
    return false;
  }
  if (!CamposFichaTipo2::Requerido(descripcion_, lblDescripcion_->text())) return false;
  // One ticked box is enough. With neither, the reason would be stored but marked for no use at
  // all.
  if (!aplicaRenglon_->isChecked() && !aplicaVenta_->isChecked()) {
    ServicioMensajes::MsgBox(QStringLiteral("La razón debe ofrecerse al cancelar un renglón, al anular una cuenta o "
                                            "en ambos casos"),
                             vb::Exclamation, ficha()->Caption());
    return false;
  }
  return true;
}

QString PanelRazonesQuitar::TextoGuardar(const QString& codigo, bool nuevo) {
  DatosRazonQuitar d;
  // NumeroRazon writes the number straight into d.idRazon. If the code is not valid, the user is
  // told and an empty text is returned in place of a statement.
  if (!ReglasRazonesQuitar::NumeroRazon(codigo, d.idRazon)) {
    ServicioMensajes::MsgBox(ReglasRazonesQuitar::TextoNumeroInvalido(), vb::Exclamation, ficha()->Caption());
    return {};
  }
  d.Descripcion = descripcion_->text();
  d.AplicaRenglon = aplicaRenglon_->isChecked();
  d.AplicaVenta = aplicaVenta_->isChecked();
  // The rules class receives nuevo and the database's syntax, so the form of the statement is
  // decided there and not in the panel.
  return ReglasRazonesQuitar::TextoGuardar(ficha()->db().Sintaxis(), d, nuevo);
}

QWidget* PanelRazonesQuitar::PrimerCampo() { return descripcion_; }
