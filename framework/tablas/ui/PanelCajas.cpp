/*
 * Edits a cash desk: its description, the account that receives its cash, and ticked lists of the
 * payment forms and points it is limited to. Cargar fills the lists first and then ticks the
 * stored rows. A save goes through Validar and TextoGuardar for the desk row, and through
 * DespuesDeGuardar for the limitation rows. Apart from that save, bFijarCaja_Click assigns the
 * desk on screen to this workstation at once, provided no shift is open on its present desk.
 */
#include "tablas/ui/PanelCajas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "clsDB.h"
#include "clsRecordset.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "fichas/TextosFichas.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "tablas/ReglasCajas.h"
#include "tablas/ui/IFichaTipo2.h"
#include "ui/clsDBControles.h"
#include "ServicioVecino.h"
#include "ServiciosCaja.h"

namespace {
// Fills the list from the query and leaves every row unticked. Setting a check state matters as
// well as the flag: a list item draws no checkbox until it has one.
void llenarMarcable(clsDB& db, QListWidget* lista, const QString& consulta, const QString& clave) {
  lista->clear();
  clsDBControles(db).LlenarComboBox_ListBox(consulta, lista, clave);
  for (int i = 0; i < lista->count(); ++i) {
    QListWidgetItem* it = lista->item(i);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Unchecked);
  }
}

// Rows whose code the list does not hold are left out.
void marcar(clsDB& db, QListWidget* lista, const QString& consulta, const QString& campo) {
  clsRecordset rs;
  if (!db.AbrirRs(rs, consulta)) return;
  for (; !rs.Eof(); rs.MoveNext()) {
    // Codes are compared with the row text without regard to case, so a stored "ef" ticks the row
    // "EF". The search stops at the first match.
    const QString codigo = rs.Texto(campo);
    for (int i = 0; i < lista->count(); ++i)
      if (lista->item(i)->text().compare(codigo, Qt::CaseInsensitive) == 0) {
        lista->item(i)->setCheckState(Qt::Checked);
        break;
      }
  }
}

// Returns the texts of the ticked rows in list order; these texts are the codes that get stored.
QStringList marcados(const QListWidget* lista) {
  QStringList r;
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->checkState() == Qt::Checked) r << lista->item(i)->text();
  return r;
}
}  // namespace

PanelCajas::PanelCajas(QWidget* parent) : PanelFichaTipo2(parent) {
  setObjectName(QStringLiteral("PanelCajas"));
  auto* l = new QFormLayout(this);
  descripcion_ = new QLineEdit(this);
  descripcion_->setObjectName(QStringLiteral("txtD1"));
  cuenta_ = new QComboBox(this);
  cuenta_->setObjectName(QStringLiteral("cmbCuentaBanco"));
  formas_ = new QListWidget(this);
  formas_->setObjectName(QStringLiteral("liMediosPago"));
  puntos_ = new QListWidget(this);
  puntos_->setObjectName(QStringLiteral("liPuntosPago"));
  lblCaja_ = new QLabel(this);
  lblCaja_->setObjectName(QStringLiteral("lblCaja"));
  fijar_ = new QPushButton(QStringLiteral("&Asignar esta caja a este equipo"), this);
  fijar_->setObjectName(QStringLiteral("bFijarCaja"));
  fijar_->setAutoDefault(false);
  l->addRow(TextosFichas::texto(TextosFichas::kCaptionDescripcion), descripcion_);
  l->addRow(QStringLiteral("Depositar Efectivo:"), cuenta_);
  l->addRow(new QLabel(QStringLiteral("Esta caja solo permite los siguientes Medios de Pago:"), this));
  l->addRow(formas_);
  l->addRow(new QLabel(QStringLiteral("Esta caja solo permite los siguientes Puntos de Pago:"), this));
  l->addRow(puntos_);
  l->addRow(lblCaja_);
  l->addRow(fijar_);
  // Both stay hidden until Cargar, through mostrarCajaEstacion, knows whether the record is a
  // stored desk.
  lblCaja_->hide();
  fijar_->hide();
  // Setting the text from code does not emit editingFinished, so this handler cannot set itself
  // off again.
  connect(descripcion_, &QLineEdit::editingFinished, descripcion_,
          [c = descripcion_] { c->setText(c->text().trimmed().toUpper()); });
  connect(fijar_, &QPushButton::clicked, this, [this] { bFijarCaja_Click(); });
}

ConfiguracionFichaTipo2 PanelCajas::Configuracion() const {
  ConfiguracionFichaTipo2 c;
  c.Ficha = kFicha;
  c.Tabla = QStringLiteral("Cajas");
  c.CampoClave = QStringLiteral("idCaja");
  c.TituloCadena = kTitulo;
  return c;
}

// Shows which desk this workstation has and whether the one on screen can take its place. A new
// desk has no stored code to assign, so the label and the button are hidden and nothing is read.
void PanelCajas::mostrarCajaEstacion(bool nuevo) {
  lblCaja_->setVisible(!nuevo);
  fijar_->setVisible(!nuevo);
  if (nuevo) return;
  const QString actual = Servicio<ServiciosCaja>()->CajaEstacion(true);
  // A workstation no desk was assigned to yet is told so, not left with
  // a sentence that stops short.
  lblCaja_->setText(actual.trimmed().isEmpty() ? QString::fromUtf8(kSinCaja) : QString::fromUtf8(kAsignadoA) + actual);
  // Disabled when the desk on screen is already this workstation's, or when the card does not
  // allow edits.
  fijar_->setEnabled(ficha()->CodigoActual() != actual && ficha()->PermitirEdicion());
}

void PanelCajas::Cargar(clsRecordset& rs, bool nuevo) {
  clsDB& db = ficha()->db();
  const clsSQLSyntaxEngine& sql = db.Sintaxis();
  clsDBControles(db).EnlazarCampo_TextBox(descripcion_, rs, QStringLiteral("Descripcion"), nuevo);
  mostrarCajaEstacion(nuevo);
  // The lists must be filled before marcar runs below, since it only ticks rows that already
  // exist.
  llenarMarcable(db, formas_, ReglasCajas::ConsultaFormas(sql), QStringLiteral("idFormaDePago"));
  llenarMarcable(db, puntos_, ReglasCajas::ConsultaPuntos(), QStringLiteral("idPunto"));
  cuenta_->clear();
  // Every company's accounts: the cash of a desk may go to any of them.
  if (db.ExisteTabla(QStringLiteral("CuentasBancos")))
    clsDBControles(db).LlenarComboBox_ListBox(QStringLiteral("SELECT idCB FROM CuentasBancos"), cuenta_,
                                              QStringLiteral("idCB"));
  // Inserted after the accounts are loaded, so this choice holds index 0. TextoGuardar relies on
  // that: index 0 is saved as an empty account.
  cuenta_->insertItem(0, QString::fromUtf8(ReglasCajas::kPreguntarEnCierre));
  cuenta_->setCurrentIndex(0);
  // A new desk stops here, with index 0 chosen and no ticks.
  if (nuevo || rs.Eof()) return;
  if (!rs.EsNulo(QStringLiteral("CuentaBancariaEfectivo"))) {
    const QString c = rs.Texto(QStringLiteral("CuentaBancariaEfectivo"));
    const int i = cuenta_->findText(c, Qt::MatchFixedString);
    // Index 0 is the "ask" row and -1 means not found, so only values above 0 are real accounts. A
    // stored account missing from the list is appended and selected, so that saving the desk does
    // not lose it: with three accounts at 1 to 3, it goes to 4.
    if (i > 0) {
      cuenta_->setCurrentIndex(i);
    } else {
      cuenta_->addItem(c);
      cuenta_->setCurrentIndex(cuenta_->count() - 1);
    }
  }
  const QString codigo = sql.Strg(ficha()->CodigoActual());
  marcar(db, formas_, QStringLiteral("SELECT * FROM CajasFormasDePago WHERE idCaja = ") + codigo,
         QStringLiteral("idFormaDePago"));
  marcar(db, puntos_, QStringLiteral("SELECT * FROM CajasPuntosDePago WHERE idCaja = ") + codigo,
         QStringLiteral("idPuntoDePago"));
}

// Never refuses the save. It repeats the clean-up of the description for saves that start while
// the cursor is still in the box.
bool PanelCajas::Validar(bool) {
  descripcion_->setText(descripcion_->text().trimmed().toUpper());
  return true;
}

QString PanelCajas::TextoGuardar(const QString& codigo, bool nuevo) {
  const clsSQLSyntaxEngine& sql = ficha()->db().Sintaxis();
  ReglasCajas::Datos d;
  d.Codigo = codigo;
  d.Descripcion = descripcion_->text();
  d.Cuenta = cuenta_->currentIndex() > 0 ? cuenta_->currentText() : QString();
  // RecibeEfectivo gets every payment form with its tick, unticked ones included, whereas
  // DespuesDeGuardar passes on only the ticked codes.
  QList<QPair<QString, bool>> formas;
  for (int i = 0; i < formas_->count(); ++i)
    formas << qMakePair(formas_->item(i)->text(), formas_->item(i)->checkState() == Qt::Checked);
  d.RecibeEfectivo = ReglasCajas::RecibeEfectivo(formas);
  return nuevo ? ReglasCajas::Insertar(sql, d) : ReglasCajas::Actualizar(sql, d);
}

// Inside the card's transaction: the desk and its limitation rows are
// stored together or not at all.
bool PanelCajas::DespuesDeGuardar(const QString& codigo, bool, QString&) {
  clsDB& db = ficha()->db();
  const clsSQLSyntaxEngine& sql = db.Sintaxis();
  // The statements for forms come before those for points, and the first one that fails ends the
  // loop with false.
  QStringList sentencias = ReglasCajas::RenglonesFormas(sql, codigo, marcados(formas_));
  sentencias << ReglasCajas::RenglonesPuntos(sql, codigo, marcados(puntos_));
  for (const QString& s : sentencias)
    if (!db.EjecutarSQL(s)) return false;
  return true;
}

// Names no field of this panel as the first one.
QWidget* PanelCajas::PrimerCampo() { return nullptr; }

void PanelCajas::bFijarCaja_Click() {
  IFichaTipo2* f = ficha();
  // Only a stored desk, shown on a card that allows edits, can be assigned.
  if (!f || !f->PermitirEdicion() || f->Agregar() || !f->CampoMostrar()) return;
  // The box this workstation has now, read again: the one whose open shift
  // forbids the change, whatever was read before.
  Servicio<ServiciosCaja>()->CajaEstacion(true);
  // There are three outcomes: no value means the state is unknown, true means a shift is open, and
  // false means the change may go on. The first two stop here, before anything is written.
  const std::optional<bool> abierta = Servicio<ServiciosCaja>()->EstadoCaja(QString());
  if (!abierta) {
    // Without the cash movements nobody can tell whether a shift is open.
    ServicioVecino::avisarNoDisponible(QStringLiteral("El estado de las cajas"));
    return;
  }
  if (*abierta) {
    ServicioMensajes::MsgBox(QString::fromUtf8(kCierreAntes), vb::Exclamation, TextosFichas::producto());
    return;
  }
  const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion();
  if (!estacion) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La estación de trabajo"));
    return;
  }
  // Moves the focus off the button before mostrarCajaEstacion gets the chance to disable it. A
  // window without a child of that name simply skips this step.
  if (QWidget* cancelar = f->Ventana()->findChild<QWidget*>(QStringLiteral("bCancelar")))
    cancelar->setFocus(Qt::OtherFocusReason);
  const QString codigo = f->CodigoActual();
  clsDB& db = f->db();
  // A failed statement ends here with no success message and with the label as it was.
  if (!db.EjecutarSQL(ReglasCajas::FijarCaja(db.Sintaxis(), codigo, estacion->idWS()))) return;
  // Reads the assignment again, so the label and the button follow what is now stored.
  mostrarCajaEstacion(false);
  ServicioMensajes::MsgBox(QStringLiteral("Caja ") + codigo + QStringLiteral(" fijada para este equipo ") +
                               estacion->NombreEquipo(),
                           vb::Information, f->Caption());
}
