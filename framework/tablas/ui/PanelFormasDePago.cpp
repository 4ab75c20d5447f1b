/*
 * Edits a payment form: its description, what a payment in it requires, its foreign currency and
 * whether more than the amount owed may be paid. The last box has two sources, the user's own
 * choice and a rule worked out from the other fields, so excederElegido_ holds the choice apart
 * from what the box shows. Changes made in the fields run mostrarExceder, which applies the rule
 * again through datos(). TextoGuardar uses the same datos(), so the rule and the SQL work from one
 * reading of the controls.
 */
#include "tablas/ui/PanelFormasDePago.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "clsDB.h"
#include "clsRecordset.h"
#include "fichas/TextosFichas.h"
#include "tablas/ReglasFormasDePago.h"
#include "tablas/ui/CamposFichaTipo2.h"
#include "tablas/ui/EnlaceListaCodigos.h"
#include "tablas/ui/IFichaTipo2.h"
#include "ui/clsDBControles.h"
#include "ServiciosMonedas.h"

PanelFormasDePago::PanelFormasDePago(QWidget* parent) : PanelFichaTipo2(parent) {
  setObjectName(QStringLiteral("PanelFormasDePago"));
  auto* l = new QFormLayout(this);
  descripcion_ = new QLineEdit(this);
  descripcion_->setObjectName(QStringLiteral("txtD11"));
  numero_ = new QCheckBox(QStringLiteral("Requiere número de confirmación"), this);
  numero_->setObjectName(QStringLiteral("chkC022"));
  banco_ = new QCheckBox(QStringLiteral("Requiere cuenta bancaria destino"), this);
  banco_->setObjectName(QStringLiteral("chkC023"));
  punto_ = new QCheckBox(QStringLiteral("Requiere punto de pago bancario"), this);
  punto_->setObjectName(QStringLiteral("chkC024"));
  extranjera_ = new QCheckBox(QStringLiteral("Representa moneda extranjera"), this);
  extranjera_->setObjectName(QStringLiteral("chkC025"));
  lblMoneda_ = new QLabel(QStringLiteral("Moneda:"), this);
  lblMoneda_->setObjectName(QStringLiteral("lbl33"));
  moneda_ = new QComboBox(this);
  moneda_->setObjectName(QStringLiteral("cmbC012"));
  exceder_ = new QCheckBox(QStringLiteral("Permite pagar más del monto (el excedente se entrega en efectivo)"), this);
  exceder_->setObjectName(QStringLiteral("chkPermiteExceder"));
  exceder_->setToolTip(QStringLiteral("Vuelto en efectivo, o la propina que el cliente deja con su tarjeta"));
  l->addRow(TextosFichas::texto(TextosFichas::kCaptionDescripcion), descripcion_);
  l->addRow(numero_);
  l->addRow(banco_);
  l->addRow(punto_);
  l->addRow(extranjera_);
  l->addRow(lblMoneda_, moneda_);
  l->addRow(exceder_);
  // Leaving the box with " tarjeta " in it turns the text into "TARJETA".
  connect(descripcion_, &QLineEdit::editingFinished, descripcion_,
          [c = descripcion_] { c->setText(c->text().trimmed().toUpper()); });
  // The clicked signal comes from the user's clicks and not from setChecked, so code that ticks
  // the box, as Cargar does, must call these two methods itself.
  connect(extranjera_, &QCheckBox::clicked, this, [this] {
    mostrarMoneda();
    mostrarExceder();
  });
  for (QCheckBox* c : {numero_, banco_, punto_}) connect(c, &QCheckBox::clicked, this, [this] { mostrarExceder(); });
  connect(moneda_, &QComboBox::currentTextChanged, this, [this] { mostrarExceder(); });
  // The choice changes here only on a click, so a tick that mostrarExceder sets by the rule is not
  // taken for the user's.
  connect(exceder_, &QCheckBox::clicked, this, [this](bool marcado) { excederElegido_ = marcado; });
  mostrarMoneda();
  mostrarExceder();
}

// Codigo stays unset here because the rule does not wait for it; TextoGuardar adds it before
// building the SQL.
ReglasFormasDePago::Datos PanelFormasDePago::datos() const {
  ReglasFormasDePago::Datos d;
  d.Descripcion = descripcion_->text();
  d.RequiereNumero = numero_->isChecked();
  d.RequiereBanco = banco_->isChecked();
  d.UtilizaPunto = punto_->isChecked();
  d.Moneda = ReglasFormasDePago::MonedaGuardada(extranjera_->isChecked(), EnlaceListaCodigos::Texto(moneda_),
                                                Servicio<ServiciosMonedas>()->MonedaActual());
  // Takes the user's choice, not the box: the box may be ticked by the rule, and reading it would
  // turn that tick into a choice that outlives the rule.
  d.PermiteExceder = excederElegido_;
  return d;
}

void PanelFormasDePago::mostrarExceder() {
  // If the rule applies while the choice is false, the box is ticked and locked; once a changed
  // field ends the rule, it is enabled again and goes back to unticked.
  const bool propio = ReglasFormasDePago::VueltoPropio(datos());
  exceder_->setEnabled(!propio);
  exceder_->setChecked(propio || excederElegido_);
}

ConfiguracionFichaTipo2 PanelFormasDePago::Configuracion() const {
  ConfiguracionFichaTipo2 c;
  c.Ficha = kFicha;
  c.Tabla = QStringLiteral("FormasDePago");
  c.CampoClave = QStringLiteral("idFormaDePago");
  IFichaTipo2* f = ficha();
  // The first call comes before Preparar, when there is no card yet, so a default dialect stands
  // in for the connection's.
  c.ConsultaCodigos = ReglasFormasDePago::ConsultaCodigos(f ? f->db().Sintaxis() : clsSQLSyntaxEngine());
  c.TituloFijo = QStringLiteral("Configurar medios de pago");
  c.PermisoAbrir = kPermiso;
  c.PermisoEditar = kPermiso + 1;
  return c;
}

void PanelFormasDePago::mostrarMoneda() {
  lblMoneda_->setVisible(extranjera_->isChecked());
  moneda_->setVisible(extranjera_->isChecked());
}

void PanelFormasDePago::Cargar(clsRecordset& rs, bool nuevo) {
  clsDB& db = ficha()->db();
  clsDBControles(db).EnlazarCampo_TextBox(descripcion_, rs, QStringLiteral("Descripcion"), nuevo);
  const auto marcar = [&](QCheckBox* c, const char* campo) {
    c->setChecked(!nuevo && !rs.Eof() && rs.Logico(QLatin1String(campo)));
  };
  marcar(numero_, "RequiereNumero");
  marcar(banco_, "RequiereBanco");
  marcar(punto_, "UtilizaPunto");
  const QString local = Servicio<ServiciosMonedas>()->MonedaActual();
  QString consulta;
  // Without a Monedas table the query stays empty. Otherwise the list leaves out the local
  // currency, if one is known, since it is not foreign.
  if (db.ExisteTabla(QStringLiteral("Monedas"))) {
    consulta = QStringLiteral("SELECT idMoneda FROM Monedas");
    if (!local.isEmpty()) consulta += QStringLiteral(" WHERE idMoneda <> ") + db.Sintaxis().Strg(local);
  }
  EnlaceListaCodigos::Enlazar(db, moneda_, consulta, QStringLiteral("idMoneda"), rs,
                              QStringLiteral("MonedaExtranjera"), nuevo);
  extranjera_->setChecked(!nuevo && !rs.Eof() && !rs.EsNulo(QStringLiteral("MonedaExtranjera")));
  mostrarMoneda();
  // The order matters: with the other fields loaded and the choice cleared, this first pass shows
  // whether the rule locks the box. Only then can the stored permission be judged; if
  // PermiteVuelto is true but the box is locked, the choice stays false and the tick comes from
  // the rule.
  excederElegido_ = false;
  mostrarExceder();
  // A stored permission the form's own rule does not give was the user's.
  excederElegido_ = !nuevo && !rs.Eof() && rs.Logico(QStringLiteral("PermiteVuelto")) && exceder_->isEnabled();
  mostrarExceder();
}

bool PanelFormasDePago::Validar(bool) {
  descripcion_->setText(descripcion_->text().trimmed().toUpper());
  if (!CamposFichaTipo2::Requerido(descripcion_, QStringLiteral("Descripción"))) return false;
  bool banco = banco_->isChecked();
  // The need for a bank account is resolved against the use of a payment point, and the result is
  // put back in its box because datos() reads it from there when saving.
  ReglasFormasDePago::ResolverRequisitos(banco, punto_->isChecked());
  banco_->setChecked(banco);
  return true;
}

QString PanelFormasDePago::TextoGuardar(const QString& codigo, bool nuevo) {
  const clsSQLSyntaxEngine& sql = ficha()->db().Sintaxis();
  ReglasFormasDePago::Datos d = datos();
  d.Codigo = codigo;
  return nuevo ? ReglasFormasDePago::Insertar(sql, d) : ReglasFormasDePago::Actualizar(sql, d);
}

QWidget* PanelFormasDePago::PrimerCampo() { return descripcion_; }
